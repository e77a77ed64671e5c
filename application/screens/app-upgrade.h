#pragma once
// AppUpgrade: screen 18. Opens the file list for instrument software or module firmware on the
// USB drive, copies all head data files between the instrument and the drive, and ejects it.
// Entering it checks that the drive is mounted writable and not NTFS.
//
// While a copy or the eject runs (its waits keep the event loop going) touches are off and a
// second start is ignored; they come back on every way out. Importing head files replaces what
// the head editor guards behind the calibration password, so it is taken only with the
// calibration unlock, checked when the import starts. The screen itself names no access right:
// what it installs is guarded by the installer's signatures.
#include "application/panels/input-nag.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/micro-second-timer.h"

#include <QWidget>

#include <string>

class MDualTextPushButton;
class QButtonGroup;
class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;

class AppUpgrade : public QWidget
{
    Q_OBJECT

public:
    explicit AppUpgrade(QWidget* parent = nullptr);
    ~AppUpgrade() override;


signals:
    void set_file_type(Ui::eFileType kind);
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void information(std::string text);

public slots:
    // The versions beside the upgrade buttons; only while this screen is shown.
    void update_text();
    bool PullAllExcept(QPushButton* keep);
    // The drive check; the window calls it on entry, after update_text and PullAllExcept.
    void Show();

    void on_buttonInstrument_clicked();
    void on_buttonGPIB_clicked();
    void on_buttonSensorBoard_clicked();
    void on_buttonBarometer_clicked();
    void on_buttonVacuumSensor_clicked();
    void on_buttonUsbToHead_clicked();
    void on_buttonHeadToUsb_clicked();
    void on_buttonUnmount_clicked();

    void HandleNag_UsbToHead_CopyAll(NagButtonResponse response);
    void HandleNag_HeadToUsb_CopyAll(NagButtonResponse response);
    void UsbToHeadCopyAll();
    void HeadToUsbCopyAll();

    // Serves the event loop until the seconds have passed.
    void DelayInSeconds(unsigned seconds);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    void UpgradeClicked(MDualTextPushButton* button, Ui::eFileType kind);
    // A message on the information panel, which is selected again each time, so that the text
    // stays in view whatever happened meanwhile.
    void Inform(const QString& text);

    cMicroSecondTimer stopwatch;

    QGroupBox* frameAppUpgradeTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QWidget* frameAppUpgrade = nullptr;
    MDualTextPushButton* buttonInstrument = nullptr;
    MDualTextPushButton* buttonGPIB = nullptr;
    MDualTextPushButton* buttonSensorBoard = nullptr;
    MDualTextPushButton* buttonBarometer = nullptr;
    MDualTextPushButton* buttonVacuumSensor = nullptr;
    MDualTextPushButton* buttonUsbToHead = nullptr;
    MDualTextPushButton* buttonSpare1 = nullptr;
    MDualTextPushButton* buttonHeadToUsb = nullptr;
    MDualTextPushButton* buttonUnmount = nullptr;
    QButtonGroup* settingsGroup = nullptr;
};
