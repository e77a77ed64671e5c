#pragma once
// InputFiles: panel 15. Lists the files of one kind (instrument software, module firmware, head
// data files) on three pages of eight buttons and does what the kind says with the chosen one:
// installs the software through the installer (which takes only a signed archive with a signed
// program), upgrades a module through the firmware upgrader (a signed HEX file checked before
// the module is touched), or copies one head file to or from the USB drive.
//
// While a file is worked on, waits included, touches are off, a second start is ignored and the
// list is not rebuilt; every way out switches touches on again. Each message selects the
// information panel again, so that the last one stays in view. Importing a head file replaces
// what the head editor guards behind the calibration password: only with the calibration
// unlock, checked when the import starts.
#include "instrument/install/pic-upgrade.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/error.h"
#include "instrument/utility/micro-second-timer.h"

#include <QWidget>

#include <array>
#include <deque>
#include <string>

class MDualTextPushButton;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

class InputFiles : public QWidget
{
    Q_OBJECT

public:
    static constexpr unsigned BUTTONS_PER_PAGE = 8;
    static constexpr unsigned maxPages = 3;
    static constexpr unsigned MAX_FILES = maxPages * BUTTONS_PER_PAGE;

    struct stFileNumber
    {
        int number = 0;
        std::string name;
    };

    explicit InputFiles(QWidget* parent = nullptr);
    ~InputFiles() override;

    // Ascending by the number (signed).
    static void sortFiles(std::deque<stFileNumber>& files);

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void information(std::string text);
    void reboot();

public slots:
    void set_file_type(Ui::eFileType kind);
    // Rebuilds the list from the folder; only while this panel is shown.
    void update_text();
    // Works on the file of button n (1 to 24).
    void process_file(unsigned n);
    void on_buttonPageBack_clicked();
    void on_buttonPageForward_clicked();
    // Serves the event loop until the seconds have passed.
    void DelayInSeconds(double seconds);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void SetScrollGroupVisible(bool visible);
    void setupPages(unsigned pages);
    void update_page_icons();
    void Inform(const std::string& text);
    void InstallSoftware(const std::string& name);
    void UpgradeFirmware(const std::string& name, bool gpib);
    void CopyHeadToUsb(const std::string& name);
    void CopyHeadFromUsb(const std::string& name);

    unsigned pageCount = 1;
    int currentPage = 0;
    Ui::eFileType fileType = Ui::FILE_INSTRUMENT_SOFTWARE;
    std::string namePart = "hvx7300";
    std::string extension = ".gz";
    // The count of files left out is reported once for each kind chosen.
    bool overflowReported = false;
    cMicroSecondTimer delayTimer;
    cPicUpgrade picUpgrade;
    cError error;

    QGroupBox* groupBoxSelectorTitle = nullptr;
    QLabel* labelSelectorText = nullptr;
    QStackedWidget* inputFileField = nullptr;
    std::array<MDualTextPushButton*, MAX_FILES> buttons{};
    QPushButton* buttonPageBack = nullptr;
    QPushButton* buttonPageForward = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    std::array<QLabel*, maxPages> iconPages{};
};
