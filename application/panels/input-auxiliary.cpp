/*
 * Lets the user choose what an auxiliary field shows, from a table of sixteen entries spread over
 * two pages. update_text first works out which choices are available, then packs those to the
 * front of the pages, then checks the button of the present kind and turns to its page; packing
 * reads the enabled flags, so that order must stay. set_aux_display stores a choice in the
 * instrument manager, announces it and leaves the panel. CHOICE_TABLE, the buttons array and
 * eChoice share one numbering. The managers in cObjects must exist before the panel is built,
 * because the constructor already asks them.
 */
#include "application/panels/input-auxiliary.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <vector>

namespace
{
// text is the untranslated source, looked up again at every relabelling, so the table serves all
// languages. It is null for a spare.
struct sChoice
{
    const char* name;
    const char* text;
    int kind; // -1: a spare
};

// Sixteen choices fill two pages of eight exactly. A seventeenth would need a third page, and the
// page arrays and the paging code are written for two.
constexpr unsigned CHOICES = 16;
constexpr int PER_PAGE = 8;

// Table order is also display order among the available choices. The names matter to the code:
// isEmmButton compares them, so a renamed row needs the same change there.
const sChoice CHOICE_TABLE[CHOICES] = {
    {"buttonNone", QT_TRANSLATE_NOOP("InputAuxiliary", "None"), Ui::AUX_DISPLAY_NONE},
    {"buttonPeak", QT_TRANSLATE_NOOP("InputAuxiliary", "Peak"), Ui::AUX_DISPLAY_PEAK},
    {"buttonSecondaryUnits", QT_TRANSLATE_NOOP("InputAuxiliary", "Secondary Units"), Ui::AUX_DISPLAY_UNITS},
    {"buttonHeadTemp", QT_TRANSLATE_NOOP("InputAuxiliary", "Head Temperature"), Ui::AUX_DISPLAY_HEAD_TEMPERATURE},
    {"buttonAmbientTemp", QT_TRANSLATE_NOOP("InputAuxiliary", "Ambient Temperature"), Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE},
    {"buttonAmbientHumidity", QT_TRANSLATE_NOOP("InputAuxiliary", "Ambient Humidity"), Ui::AUX_DISPLAY_HUMIDITY},
    {"buttonAmbientPressure", QT_TRANSLATE_NOOP("InputAuxiliary", "Ambient Pressure"), Ui::AUX_DISPLAY_AMBIENT_PRESSURE},
    {"buttonResidualPressure", QT_TRANSLATE_NOOP("InputAuxiliary", "Residual Pressure"), Ui::AUX_DISPLAY_RESIDUAL_PRESSURE},
    {"buttonUncertainty", QT_TRANSLATE_NOOP("InputAuxiliary", "Uncertainty"), Ui::AUX_DISPLAY_UNCERTAINTY},
    {"buttonMass", QT_TRANSLATE_NOOP("InputAuxiliary", "Mass"), Ui::AUX_DISPLAY_MASS},
    {"buttonEMM", QT_TRANSLATE_NOOP("InputAuxiliary", "EMM"), Ui::AUX_DISPLAY_EMM},
    {"buttonLinearityDebug", QT_TRANSLATE_NOOP("InputAuxiliary", "Head Linearity"), Ui::AUX_DISPLAY_LINEARITY_DEBUG},
    {"buttonZeroTimer", QT_TRANSLATE_NOOP("InputAuxiliary", "Time since zero"), Ui::AUX_DISPLAY_TIME_SINCE_ZERO},
    {"buttonRate", QT_TRANSLATE_NOOP("InputAuxiliary", "Rate"), Ui::AUX_DISPLAY_RATE},
    {"button_spare1", nullptr, -1},
    {"button_spare2", nullptr, -1},
};

// Positions in CHOICE_TABLE counted from 0: buttonResidualPressure is the eighth row, hence 7. A
// row inserted above one of these shifts it, and the wrong button would be switched.
enum eChoice
{
    CHOICE_RESIDUAL = 7,
    CHOICE_LINEARITY = 11,
    CHOICE_ZERO_TIMER = 12,
    CHOICE_SPARE_1 = 14,
    CHOICE_SPARE_2 = 15,
};

// The context must be the one given to QT_TRANSLATE_NOOP in the table, or the lookup finds no
// translation. Null gives an empty face.
QString Translated(const char* text)
{
    return text != nullptr ? QCoreApplication::translate("InputAuxiliary", text) : QString();
}
} // namespace

class Ui_InputAuxiliary
{
public:
    // Builds everything once, with the buttons in plain table order; PopulatePages rearranges them
    // afterwards. connectSlotsByName has to come last, since it finds the senders by object name
    // among children that already exist.
    void setupUi(QWidget* panel)
    {
        panel->setObjectName("InputAuxiliary");
        panel->resize(272, 480);
        SetFormTag(panel, "FieldInput");
        groupBoxLanguageSelectorTitle = new QGroupBox(panel);
        groupBoxLanguageSelectorTitle->setObjectName("groupBoxLanguageSelectorTitle");
        groupBoxLanguageSelectorTitle->setGeometry(0, 0, 272, 48);
        SetFormTag(groupBoxLanguageSelectorTitle, "FieldTitle");
        labelLanguageSelectorText = new QLabel(groupBoxLanguageSelectorTitle);
        labelLanguageSelectorText->setObjectName("labelLanguageSelectorText");
        labelLanguageSelectorText->setGeometry(0, 0, 272, 48);
        labelLanguageSelectorText->setAlignment(Qt::AlignCenter);
        labelLanguageSelectorText->setFont(QFont(panel->font().family(), 14));

        inputAuxiliaryField = new QStackedWidget(panel);
        inputAuxiliaryField->setObjectName("inputAuxiliaryField");
        inputAuxiliaryField->setGeometry(4, 48, 264, 371);
        buttonGroupAuxDisplays = new QButtonGroup(panel);
        buttonGroupAuxDisplays->setObjectName("buttonGroupAuxDisplays");
        // The group keeps one choice checked across both pages. Auto-exclusion alone works only
        // among buttons with the same parent, and these have two.
        buttonGroupAuxDisplays->setExclusive(true);
        const char* pageNames[2] = {"inputAuxiliaryPage1", "inputAuxiliaryPage2"};
        const char* fieldNames[2] = {"appSettingsField", "appSettingsField_2"};
        const char* layoutNames[2] = {"verticalLayout_1", "verticalLayout_2"};
        for (int p = 0; p < 2; ++p)
        {
            // Made without a parent because addWidget below hands the page to the stack, which
            // then owns it.
            auto* page = new QWidget();
            page->setObjectName(pageNames[p]);
            SetFormTag(page, "FieldInput");
            fields[p] = new QWidget(page);
            fields[p]->setObjectName(fieldNames[p]);
            fields[p]->setGeometry(0, 0, 264, 371);
            layouts[p] = new QVBoxLayout(fields[p]);
            layouts[p]->setObjectName(layoutNames[p]);
            layouts[p]->setContentsMargins(0, 0, 0, 0);
            layouts[p]->setAlignment(Qt::AlignTop);
            inputAuxiliaryField->addWidget(page);
        }
        for (unsigned i = 0; i < CHOICES; ++i)
        {
            auto* button = new QPushButton(fields[i < PER_PAGE ? 0 : 1]);
            button->setObjectName(CHOICE_TABLE[i].name);
            button->setCheckable(true);
            button->setAutoExclusive(true);
            button->setMinimumSize(264, 40);
            button->setFont(QFont(button->font().family(), 16));
            SetFormTag(button, "ButtonInput");
            buttonGroupAuxDisplays->addButton(button);
            layouts[i < PER_PAGE ? 0 : 1]->addWidget(button);
            buttons[i] = button;
        }

        buttonPageBack = NewPageButton(panel, false);
        pages_widget = new QWidget(panel);
        pages_widget->setObjectName("pages_widget");
        pages_widget->setGeometry(70, 435, 132, 42);
        auto* dots = new QHBoxLayout(pages_widget);
        dots->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 2; ++i)
        {
            iconPage[i] = new QLabel(pages_widget);
            iconPage[i]->setObjectName(QString("iconPage%1").arg(i + 1));
            iconPage[i]->setMaximumSize(16, 16);
            iconPage[i]->setScaledContents(true);
            iconPage[i]->setPixmap(QPixmap(i == 0 ? ":/icons/circle_active.png" : ":/icons/circle.png"));
            dots->addWidget(iconPage[i], 0, Qt::AlignCenter);
        }
        buttonPageForward = NewPageButton(panel, true);
        inputAuxiliaryField->setCurrentIndex(1);
        retranslateUi();
        QMetaObject::connectSlotsByName(panel);
    }

    // Writes the label of every choice, including those whose option is off, so
    // DisableInvalidButtons has to run afterwards to blank them again.
    void retranslateUi()
    {
        labelLanguageSelectorText->setText(QCoreApplication::translate("InputAuxiliary", "Auxiliary Display"));
        for (unsigned i = 0; i < CHOICES; ++i)
            buttons[i]->setText(Translated(CHOICE_TABLE[i].text));
    }

    QGroupBox* groupBoxLanguageSelectorTitle = nullptr;
    QLabel* labelLanguageSelectorText = nullptr;
    QStackedWidget* inputAuxiliaryField = nullptr;
    QWidget* fields[2] = {};
    QVBoxLayout* layouts[2] = {};
    QButtonGroup* buttonGroupAuxDisplays = nullptr;
    QPushButton* buttons[CHOICES] = {};
    QPushButton* buttonPageBack = nullptr;
    QWidget* pages_widget = nullptr;
    QLabel* iconPage[2] = {};
    QPushButton* buttonPageForward = nullptr;
};

// setupUi must run first, as all later steps use its widgets. Availability is then settled before
// the pages are packed, just as in update_text.
InputAuxiliary::InputAuxiliary(QWidget* parent)
    : QWidget(parent), touchFilter(new QTouchEventFilter(true, this)), ui(std::make_unique<Ui_InputAuxiliary>())
{
    ui->setupUi(this);
    remembered.fill(Ui::AUX_DISPLAY_NONE);
    ui->inputAuxiliaryField->setCurrentIndex(0);
    DisableInvalidButtons();
    PopulatePages();
    updatePageIcons();
}

// Stands after the definition of Ui_InputAuxiliary, whose full type unique_ptr needs for the
// deletion.
InputAuxiliary::~InputAuxiliary() = default;

// Picks the five choices that depend on the EMM by object name, so their places in the table are
// free to change.
bool InputAuxiliary::isEmmButton(QAbstractButton* button) const
{
    const QString name = button->objectName();
    return name == "buttonEMM" || name == "buttonHeadTemp" || name == "buttonAmbientPressure" ||
           name == "buttonAmbientTemp" || name == "buttonAmbientHumidity";
}

// Choices become unavailable in two ways. Residual pressure, the two optional ones and the spares
// are disabled, and PopulatePages then hides them. The EMM choices stay enabled for Qt, so they
// keep their place on the page even when they are greyed.
void InputAuxiliary::DisableInvalidButtons()
{
    ui->buttons[CHOICE_RESIDUAL]->setEnabled(cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM));
    const bool emm = cObjects::senMgr->GetEMMPresent();
    // Can be repeated at every redraw: Qt keeps a filter once per object however often it is
    // installed, and ignores the removal of one that is not there.
    for (QPushButton* button : ui->buttons)
    {
        if (!isEmmButton(button))
            continue;
        // Greyed and deaf, not hidden: the user sees what the module would offer.
        if (emm)
            button->removeEventFilter(touchFilter);
        else
            button->installEventFilter(touchFilter);
        SetButtonStyleIfNotAlreadySet(button, emm ? "ButtonInput" : "ButtonInputGreyed");
    }
    // An option that is off loses its label as well as its enabled state; one that is on gets the
    // label back in the current language.
    const struct
    {
        int choice;
        eOption option;
    } optional[] = {{CHOICE_LINEARITY, eOption::LINEARITY_DEBUG}, {CHOICE_ZERO_TIMER, eOption::ZERO_TIMER}};
    for (const auto& o : optional)
    {
        const bool on = cOption::bOptions[o.option];
        ui->buttons[o.choice]->setText(on ? Translated(CHOICE_TABLE[o.choice].text) : QString());
        ui->buttons[o.choice]->setEnabled(on);
    }
    ui->buttons[CHOICE_SPARE_1]->setEnabled(false);
    ui->buttons[CHOICE_SPARE_2]->setEnabled(false);
}

// Takes all buttons out of both layouts and adds them again, the enabled ones in table order and
// then the disabled ones, hidden. Without vacuum and with both options off, eleven are enabled:
// eight fill the first page up to Uncertainty, and Mass, EMM and Rate open the second, followed by
// the five hidden ones.
void InputAuxiliary::PopulatePages()
{
    // A button sits in one of the two layouts, and it is not recorded which. Removing it from the
    // other does nothing.
    for (QPushButton* button : ui->buttons)
        for (QVBoxLayout* layout : ui->layouts)
            layout->removeWidget(button);
    int placed = 0;
    int enabled = 0;
    // The visibility is set after setParent, because Qt hides a widget when it moves to a new
    // parent. The count runs on through both passes, so the ninth button placed starts the second
    // page.
    auto place = [this, &placed](QPushButton* button, bool visible) {
        const int p = placed < PER_PAGE ? 0 : 1;
        button->setParent(ui->fields[p]);
        ui->layouts[p]->addWidget(button);
        button->setVisible(visible);
        ++placed;
    };
    for (QPushButton* button : ui->buttons)
        if (button->isEnabled())
        {
            place(button, true);
            ++enabled;
        }
    for (QPushButton* button : ui->buttons)
        if (!button->isEnabled())
            place(button, false);
    const bool paging = enabled >= PER_PAGE;
    ui->buttonPageBack->setVisible(paging);
    ui->buttonPageForward->setVisible(paging);
    ui->iconPage[0]->setVisible(paging);
    ui->iconPage[1]->setVisible(paging);
}

// For a page other than 0 or 1 both dots keep the picture they have.
void InputAuxiliary::updatePageIcons()
{
    if (page != 0 && page != 1)
        return;
    ui->iconPage[0]->setPixmap(QPixmap(page == 0 ? ":/icons/circle_active.png" : ":/icons/circle.png"));
    ui->iconPage[1]->setPixmap(QPixmap(page == 1 ? ":/icons/circle_active.png" : ":/icons/circle.png"));
}

// Does nothing unless this panel is the current input. Each redraw chooses the page afresh from
// the present kind, so a page the user had turned to is not kept.
void InputAuxiliary::update_text()
{
    if (cObjects::currentInput != Ui::INPUT_AUXILIARY)
        return;
    const cUpdatesOff off(this);
    DisableInvalidButtons();
    PopulatePages();
    page = 0;
    // Asked from the instrument manager and not taken from remembered, so a kind set elsewhere is
    // shown too.
    const Ui::eAuxiliaryDisplay kind = cObjects::instrumentMgr->getAuxiliaryDisplay(field);
    for (unsigned i = 0; i < CHOICES; ++i)
        if (CHOICE_TABLE[i].kind == kind)
            ui->buttons[i]->setChecked(true);
    // These pages restate the result of PopulatePages and must change with the table. At least
    // eight enabled choices stand before Mass, with or without vacuum, so Mass and the later ones
    // are on the second page.
    switch (kind)
    {
    case Ui::AUX_DISPLAY_MASS:
    case Ui::AUX_DISPLAY_RATE:
    case Ui::AUX_DISPLAY_EMM:
    case Ui::AUX_DISPLAY_LINEARITY_DEBUG:
    case Ui::AUX_DISPLAY_TIME_SINCE_ZERO:
        page = 1;
        break;
    // The one choice that moves: with vacuum, eight enabled choices come before it and it opens
    // the second page; without, only seven do and it is last on the first.
    case Ui::AUX_DISPLAY_UNCERTAINTY:
        page = cObjects::senMgr->IsInitialized(Ui::DEVICE_VACUUM) ? 1 : 0;
        break;
    default:
        break;
    }
    if (page >= ui->inputAuxiliaryField->count())
        page = 0;
    ui->inputAuxiliaryField->setCurrentIndex(page);
    updatePageIcons();
}

// The cast turns a negative value into a very large one, so a single comparison rejects both ends.
// The checked button follows at the next update_text.
bool InputAuxiliary::set_field(Ui::eAuxiliaryField f)
{
    if (static_cast<unsigned>(f) > Ui::AUX_FIELD_3)
        return false;
    field = f;
    return true;
}

// The range test comes first, so the manager is not called with a field out of range. If the
// manager refuses, nothing here changes and no signal goes out. The new kind is remembered before
// the emits, so a receiver that calls get_aux_display already gets it, and the request to go back
// comes last.
bool InputAuxiliary::set_aux_display(Ui::eAuxiliaryField f, Ui::eAuxiliaryDisplay kind)
{
    if (static_cast<unsigned>(f) > Ui::AUX_FIELD_3 || !cObjects::instrumentMgr->setAuxiliaryDisplay(f, kind))
        return false;
    field = f;
    remembered[f] = kind;
    emit update_auxiliary(f, kind);
    emit change_input(Ui::INPUT_BACK);
    return true;
}

// Tells what was set through this panel, not what the instrument holds: a field is
// AUX_DISPLAY_NONE here until set_aux_display succeeds for it.
Ui::eAuxiliaryDisplay InputAuxiliary::get_aux_display(Ui::eAuxiliaryField f) const
{
    return static_cast<unsigned>(f) <= Ui::AUX_FIELD_3 ? remembered[f] : Ui::AUX_DISPLAY_NONE;
}

// Wraps around: from the last page, 1, forward leads to 0.
void InputAuxiliary::on_buttonPageForward_clicked()
{
    ++page;
    if (page >= ui->inputAuxiliaryField->count())
        page = 0;
    ui->inputAuxiliaryField->setCurrentIndex(page);
    updatePageIcons();
}

// Wraps the other way: from page 0 the count of two gives page 1.
void InputAuxiliary::on_buttonPageBack_clicked()
{
    --page;
    if (page < 0)
        page = ui->inputAuxiliaryField->count() - 1;
    ui->inputAuxiliaryField->setCurrentIndex(page);
    updatePageIcons();
}

// A new language rewrites all labels, so the options that are off must be blanked again straight
// away. The buttons are not repacked here; that waits for the next update_text. The event goes on
// to QWidget in every case.
void InputAuxiliary::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
    {
        ui->retranslateUi();
        DisableInvalidButtons();
    }
    QWidget::changeEvent(event);
}
