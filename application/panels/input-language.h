#pragma once
// The language panel (input 3): two pages of flag buttons, one per language. A touch chooses the
// language at once and brings the menu back. Its table of names and flags is also what the
// settings screen shows on its language button. The names are shown as written in every
// language; only the title is translated.
#include "instrument/main/language.h"
#include "instrument/main/ui-ids.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <map>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;

class Ui_InputLanguage
{
public:
    QGroupBox* groupBoxLanguageSelectorTitle = nullptr;
    QLabel* labelLanguageSelectorText = nullptr;
    QStackedWidget* stackedWidgetLanguageSelector = nullptr;
    // By Ui::eLanguage; each button's id in buttonGroup is its language.
    std::array<QPushButton*, Ui::LANGUAGE_COUNT> languageButtons{};
    QButtonGroup* buttonGroup = nullptr;
    QPushButton* buttonPageBack = nullptr;
    QPushButton* buttonPageForward = nullptr;
    QWidget* pages_widget = nullptr;
    QLabel* iconPage1 = nullptr;
    QLabel* iconPage2 = nullptr;

    void setupUi(QWidget* panel);
    void retranslateUi(QWidget* panel);
};

class InputLanguage : public QWidget
{
    Q_OBJECT

public:
    struct languageData
    {
        std::string name; // UTF-8
        QPixmap flag;     // empty when the icon is missing
    };
    // Filled by the constructor, kept until the process ends.
    static std::map<Ui::eLanguage, languageData> languageMap;

    // The instrument manager's current language as the table names it; "Unknown" for a value
    // outside the table (or no manager).
    static const std::string& get_language_string();
    // Its flag; an empty image for a value outside the table.
    static const QPixmap& get_flag();

    explicit InputLanguage(QWidget* parent = nullptr);

public slots:
    // Emits change_language, then change_input with the menu.
    void set_language(Ui::eLanguage language);
    void on_buttonPageBack_clicked();
    void on_buttonPageForward_clicked();
    // Checks the instrument manager's language and turns to its page.
    void update_text();

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void change_language(Ui::eLanguage language);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowPage(int page);
    void updatePageIcons();

    Ui_InputLanguage ui;
    int pageIndex = 0;
};
