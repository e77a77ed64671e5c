/*
 * Builds a two-page language chooser from one constant table and keeps a shared map of names and
 * flags that can be read without a panel object. The constructor fills the map first, then builds
 * the widgets and labels each button from it. A click travels through the button group's id to
 * set_language, which only emits signals. The ticked button and the page shown are brought into
 * line by update_text, which reads the instrument manager's language. Page turns go through
 * ShowPage, which keeps the page index, the stack and the dots in step.
 */
#include "application/panels/input-language.h"

#include "application/dialogs/selector-form.h"

#include "application/panels/panel-title.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

// Empty until a panel has been constructed: QPixmap needs a running GUI application, so the flags
// cannot be loaded during static initialisation. Until then the static getters return "Unknown"
// and an empty image.
std::map<Ui::eLanguage, InputLanguage::languageData> InputLanguage::languageMap;

namespace
{
// One row drives the button's creation, its label and flag, and the page update_text turns to, so
// a language is added or moved here and nowhere else in this code.
struct sLanguageButton
{
    Ui::eLanguage language;
    // Index into the two layouts of setupUi, so it has to be 0 or 1.
    int page;
    const char* objectName;
    const char* name; // UTF-8, never translated
    const char* flag;
};

// In the order the pages show them, top to bottom.
const sLanguageButton BUTTONS[Ui::LANGUAGE_COUNT] = {
    {Ui::LANGUAGE_ENGLISH, 0, "buttonLanguageEnglish", "English", ":/icons/usa.png"},
    {Ui::LANGUAGE_GERMAN, 0, "buttonLanguageGerman", "Deutsch", ":/icons/germany.png"},
    {Ui::LANGUAGE_FRENCH, 0, "buttonLanguageFrench", "Français", ":/icons/france.png"},
    {Ui::LANGUAGE_SPANISH, 0, "buttonLanguageSpanish", "Español", ":/icons/spain.png"},
    {Ui::LANGUAGE_ITALIAN, 0, "buttonLanguageItalian", "Italiano", ":/icons/italy.png"},
    {Ui::LANGUAGE_JAPANESE, 0, "buttonLanguageJapanese", "日本語", ":/icons/japan.png"},
    {Ui::LANGUAGE_CHINESE, 0, "buttonLanguageChinese", "中文", ":/icons/china.png"},
    {Ui::LANGUAGE_KOREAN, 0, "buttonLanguageKorean", "한국어", ":/icons/korea.png"},
    {Ui::LANGUAGE_ENGLISH_UK, 1, "buttonLanguageEnglishUK", "English", ":/icons/uk.png"},
    {Ui::LANGUAGE_FRENCH_CA, 1, "buttonLanguageFrenchCA", "Français", ":/icons/canada.png"},
    {Ui::LANGUAGE_ENGLISH_CA, 1, "buttonLanguageEnglishCA", "English", ":/icons/canada.png"},
    {Ui::LANGUAGE_SPANISH_LA, 1, "buttonLanguageSpanishLA", "Español", ":/icons/mexico.png"},
    {Ui::LANGUAGE_PORTUGUESE_BR, 1, "buttonLanguagePortugueseBR", "Português", ":/icons/brazil.png"},
    {Ui::LANGUAGE_PORTUGUESE, 1, "buttonLanguagePortuguese", "Português", ":/icons/portugal.png"},
    {Ui::LANGUAGE_POLISH, 1, "buttonLanguagePolish", "Polskie", ":/icons/poland.png"},
    {Ui::LANGUAGE_RUSSIAN, 1, "buttonLanguageRussian", "Русский", ":/icons/russia.png"},
};

// Compares as unsigned, so a value that no row holds, LANGUAGE_COUNT included, runs through the
// table and gives null.
const sLanguageButton* FindButton(unsigned language)
{
    for (const sLanguageButton& row : BUTTONS)
        if (static_cast<unsigned>(row.language) == language)
            return &row;
    return nullptr;
}

// Without a manager the result is LANGUAGE_COUNT, which no row uses, so every lookup made with it
// misses and takes its fallback.
unsigned CurrentLanguage()
{
    return cObjects::instrumentMgr != nullptr ? cObjects::instrumentMgr->getLanguage() : Ui::LANGUAGE_COUNT;
}

// Starts from the widget's own font, so the family and style stay and only the size changes.
void SetPointSize(QWidget* widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    widget->setFont(font);
}

// The name must match an on_<name>_clicked slot, because setupUi connects the page buttons by
// object name alone. The direction goes into the "Tag" property beside the two fixed tags.
QPushButton* PageButton(QWidget* parent, const char* name, int x, const char* icon, const char* direction)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, 435, 62, 42);
    button->setFixedSize(62, 42);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setProperty("Tag", QStringList{QStringLiteral("ButtonInput"), QStringLiteral("ScrollButton"),
                                           QString::fromLatin1(direction)});
    return button;
}

// The dot has no picture until updatePageIcons sets one; scaled contents fit that picture into at
// most 16 by 16 pixels.
QLabel* PageDot(QWidget* parent, const char* name)
{
    auto* dot = new QLabel(parent);
    dot->setObjectName(QString::fromLatin1(name));
    dot->setMaximumSize(16, 16);
    dot->setScaledContents(true);
    dot->setAlignment(Qt::AlignCenter);
    return dot;
}
} // namespace

// Creates the widgets and their fixed properties only. The buttons get their names and flags
// afterwards from the constructor, once the map can be read.
void Ui_InputLanguage::setupUi(QWidget* panel)
{
    panel->setObjectName(QStringLiteral("InputLanguage"));
    panel->resize(272, 480);

    const sPanelTitle title = AddPanelTitle(panel, "groupBoxLanguageSelectorTitle", "labelLanguageSelectorText", 51);
    groupBoxLanguageSelectorTitle = title.box;
    labelLanguageSelectorText = title.label;

    stackedWidgetLanguageSelector = new QStackedWidget(panel);
    stackedWidgetLanguageSelector->setObjectName(QStringLiteral("stackedWidgetLanguageSelector"));
    stackedWidgetLanguageSelector->setGeometry(0, 48, 272, 380);
    SetPointSize(stackedWidgetLanguageSelector, 12);
    // Kept for the button loop below, which places each button by its row's page number.
    QVBoxLayout* layouts[2];
    const char* pageNames[2] = {"stackedWidgetLanguageSelectorPage1", "stackedWidgetLanguageSelectorPage2"};
    const char* layoutNames[2] = {"verticalLayout", "verticalLayout2"};
    for (int page = 0; page < 2; ++page)
    {
        // Created without a parent; addWidget hands the page to the stack, which then owns it.
        auto* widget = new QWidget;
        widget->setObjectName(QString::fromLatin1(pageNames[page]));
        layouts[page] = new QVBoxLayout(widget);
        layouts[page]->setObjectName(QString::fromLatin1(layoutNames[page]));
        layouts[page]->setContentsMargins(4, 4, 0, 4);
        stackedWidgetLanguageSelector->addWidget(widget);
    }

    buttonGroup = new QButtonGroup(panel);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    for (const sLanguageButton& row : BUTTONS)
    {
        auto* button = new QPushButton;
        button->setObjectName(QString::fromLatin1(row.objectName));
        button->setMinimumWidth(264);
        button->setMaximumWidth(264);
        button->setIconSize(QSize(32, 32));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setProperty("Tag", QStringList{QStringLiteral("ButtonInput"), QStringLiteral("JustifyLeft")});
        layouts[row.page]->addWidget(button);
        // The language is the button's id, which idClicked later hands back. The group is also
        // what makes the buttons exclusive across both pages, since auto-exclusion works among
        // siblings only and does not apply to grouped buttons.
        buttonGroup->addButton(button, static_cast<int>(row.language));
        languageButtons[row.language] = button;
    }

    buttonPageBack = PageButton(panel, "buttonPageBack", 5, ":/icons/back.png", "ScrollInputBack");
    buttonPageForward = PageButton(panel, "buttonPageForward", 205, ":/icons/forward.png", "ScrollInputForward");

    pages_widget = new QWidget(panel);
    pages_widget->setObjectName(QStringLiteral("pages_widget"));
    pages_widget->setGeometry(70, 435, 132, 42);
    auto* gridLayout = new QGridLayout(pages_widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(25, 0, 25, 0);
    iconPage1 = PageDot(pages_widget, "iconPage1");
    iconPage2 = PageDot(pages_widget, "iconPage2");
    horizontalLayout->addWidget(iconPage1);
    horizontalLayout->addWidget(iconPage2);
    gridLayout->addLayout(horizontalLayout, 0, 0);

    retranslateUi(panel);
    stackedWidgetLanguageSelector->setCurrentIndex(0);
    // Has to come last: it finds the children by object name, so a widget added or named after it
    // would stay unconnected.
    QMetaObject::connectSlotsByName(panel);
}

void Ui_InputLanguage::retranslateUi(QWidget*)
{
    labelLanguageSelectorText->setText(QCoreApplication::translate("InputLanguage", "Language"));
    buttonPageForward->setText(QString());
    iconPage1->setText(QString());
    iconPage2->setText(QString());
}

// The map is static, so it is cleared and refilled for each panel constructed. It must be complete
// before the second loop copies names and flags onto the buttons.
InputLanguage::InputLanguage(QWidget* parent) : QWidget(parent)
{
    languageMap.clear();
    for (const sLanguageButton& row : BUTTONS)
        languageMap[row.language] = {row.name, QPixmap(QString::fromLatin1(row.flag))};

    ui.setupUi(this);
    for (const sLanguageButton& row : BUTTONS)
    {
        const languageData& data = languageMap[row.language];
        QPushButton* button = ui.languageButtons[row.language];
        button->setText(QString::fromStdString(data.name));
        button->setIcon(QIcon(data.flag));
    }
    // idClicked follows a click, not setChecked, so update_text can tick a button without causing
    // another language change.
    connect(ui.buttonGroup, &QButtonGroup::idClicked, this,
            [this](int id) { set_language(static_cast<Ui::eLanguage>(id)); });
    updatePageIcons();
}

// Returns a reference to one static string that the next call overwrites; copy it to keep a value
// across calls.
const std::string& InputLanguage::get_language_string()
{
    static std::string name;
    const auto found = languageMap.find(static_cast<Ui::eLanguage>(CurrentLanguage()));
    name = found != languageMap.end() ? found->second.name : "Unknown";
    return name;
}

// Shares one static image between calls in the same way as get_language_string.
const QPixmap& InputLanguage::get_flag()
{
    static QPixmap flag;
    const auto found = languageMap.find(static_cast<Ui::eLanguage>(CurrentLanguage()));
    flag = found != languageMap.end() ? found->second.flag : QPixmap();
    return flag;
}

void InputLanguage::set_language(Ui::eLanguage language)
{
    emit change_language(language);
    emit change_input(Ui::INPUT_MENU);
}

void InputLanguage::on_buttonPageBack_clicked()
{
    ShowPage(TurnedPage(pageIndex, ui.stackedWidgetLanguageSelector->count(), false));
}

void InputLanguage::on_buttonPageForward_clicked()
{
    ShowPage(TurnedPage(pageIndex, ui.stackedWidgetLanguageSelector->count(), true));
}

// Example: for LANGUAGE_FRENCH_CA the row found has page 1, so its button is ticked and the second
// page is shown.
void InputLanguage::update_text()
{
    const sLanguageButton* row = FindButton(CurrentLanguage());
    if (row != nullptr)
    {
        // The group is exclusive: checking one unchecks the others.
        ui.languageButtons[row->language]->setChecked(true);
        ShowPage(row->page);
        return;
    }
    // Unticking the button directly would not do, as an exclusive group keeps its checked button.
    // The page stays as it was.
    UncheckAllButtonsInButtonGroup(ui.buttonGroup);
    updatePageIcons();
}

// pageIndex is what the back and forward slots count from, so changing the stack's index without
// it would make the next turn start from the wrong page.
void InputLanguage::ShowPage(int page)
{
    pageIndex = page;
    ui.stackedWidgetLanguageSelector->setCurrentIndex(page);
    updatePageIcons();
}

// Written for two pages: index 0 lights the first dot, any other index the second.
void InputLanguage::updatePageIcons()
{
    const QPixmap active(QStringLiteral(":/icons/circle_active.png"));
    const QPixmap inactive(QStringLiteral(":/icons/circle.png"));
    ui.iconPage1->setPixmap(pageIndex == 0 ? active : inactive);
    ui.iconPage2->setPixmap(pageIndex == 0 ? inactive : active);
}

// The event goes on to the base class in either case, so QWidget still does its own handling.
void InputLanguage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
    QWidget::changeEvent(event);
}
