#pragma once
// AppOptions: screen 16. Ten of the software option flags on two pages of eight buttons, each with
// its state On or Off (two of them shown inverted, their names saying the opposite of the flag).
// Touching one opens the On/Off dialog for it; Default, after an OK, sets the ten back.
//
// A service screen: opening the dialog and Default both check the menu's service unlock again,
// whoever got the screen shown. The texts are English in every language (the translation files
// hold none for this screen).
#include "application/panels/input-nag.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/option.h"

#include <QList>
#include <QWidget>

#include <array>
#include <memory>

class MDualTextPushButton;
class QButtonGroup;
class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTouchEventFilter;

class AppOptions : public QWidget
{
    Q_OBJECT

public:
    static constexpr int PAGE_COUNT = 2;
    static constexpr int PAGE_SLOTS = 8;
    // The listed options in screen order.
    static const std::array<eOption, 10> SERVICE_OPTION_DATA;

    explicit AppOptions(QWidget* parent = nullptr);
    ~AppOptions() override;

    // The display name of an option, empty for the ones never listed.
    static QString getOptionString(eOption option);
    static QString getOnOffString(bool on);

signals:
    void change_input(Ui::eInput input);
    // The option the On/Off dialog is to edit, named just before it is opened: for
    // InputOption::set_option.
    void option_chosen(eOption option);

public slots:
    // Only while this screen is the current one; refreshes the buttons of the current page.
    void update_text();
    // Unchecks every option button but the one given; none given leaves the group non-exclusive,
    // so the next touch checks a button. The window calls it with none when it shows the screen.
    bool PullAllExcept(QPushButton* keep);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void on_option_01_clicked();
    void on_option_02_clicked();
    void on_option_03_clicked();
    void on_option_04_clicked();
    void on_option_05_clicked();
    void on_option_06_clicked();
    void on_option_07_clicked();
    void on_option_08_clicked();
    void on_option_09_clicked();
    void on_option_10_clicked();
    void on_option_11_clicked();
    void on_option_12_clicked();
    void on_option_13_clicked();
    void on_option_14_clicked();
    void on_option_15_clicked();
    void on_option_16_clicked();
    void on_buttonDefault_clicked();
    void on_buttonOptionsPageBack_clicked();
    void on_buttonOptionsPageForward_clicked();

private:
    struct sOptionSlot
    {
        eOption option = static_cast<eOption>(OPTION_COUNT);
        bool on = false;
        bool valid = false;
    };

    void BuildForm();
    void RetranslateForm();
    bool LoadOptions();
    void PopulatePushButtonLists();
    void SetupInputOption(MDualTextPushButton* button, unsigned index);
    void HandleNag_Default(NagButtonResponse response);
    void next_page();
    void previous_page();
    void ShowPage();
    void update_icons();
    static bool ServiceUnlocked();

    cOption options; // loads the flags before anything reads them
    std::unique_ptr<QTouchEventFilter> touchFilter;
    QList<MDualTextPushButton*> buttons;
    int currentPage = 0;
    sOptionSlot optionSlots[PAGE_COUNT][PAGE_SLOTS];

    std::array<MDualTextPushButton*, PAGE_COUNT * PAGE_SLOTS> optionButtons{};
    QGroupBox* frameAppTitle = nullptr;
    QLabel* textApp = nullptr;
    QStackedWidget* frameAppOptionsField = nullptr;
    QPushButton* buttonDefault = nullptr;
    QGroupBox* groupPageButtons = nullptr;
    QPushButton* buttonOptionsPageBack = nullptr;
    QPushButton* buttonOptionsPageForward = nullptr;
    QLabel* iconOptionsMenuPage1 = nullptr;
    QLabel* iconOptionsMenuPage2 = nullptr;
    QButtonGroup* optionButtonGroup = nullptr;
};
