/*
 * Lists the mass units, marks the one the load cell uses and writes a new choice to it. The
 * BUTTONS table drives the panel: setupUi() makes one button a row, retranslateUi() sets the
 * texts, and update_text() searches it for the unit in force. Qt connects the buttons to the slots
 * by name, and each slot passes its unit to Choose(), which sets it, then signals a display update
 * and a return to the previous panel.
 */
#include "application/dialogs/input-mass-units.h"

#include "application/dialogs/selector-form.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>

namespace
{
struct sMassButton
{
    const char* name;
    const char* text; // nullptr: a spare
    MassUnits unit;
};

// Row i belongs to buttons[i], and the rows appear on the panel in this order. The names are bound
// to the on_..._clicked slots, so one changed here needs its slot renamed too.
const sMassButton BUTTONS[] = {
    {"buttonKg", QT_TRANSLATE_NOOP("InputMassUnits", "Kilograms"), KILOGRAMS},
    {"buttonGrams", QT_TRANSLATE_NOOP("InputMassUnits", "Grams"), GRAMS},
    {"buttonPounds", QT_TRANSLATE_NOOP("InputMassUnits", "Pounds"), POUNDS},
    {"buttonOunces", QT_TRANSLATE_NOOP("InputMassUnits", "Ounces"), OUNCES},
    {"buttonCounts", QT_TRANSLATE_NOOP("InputMassUnits", "Counts"), COUNTS},
    {"buttonSpare2", nullptr, MASS_INVALID},
    {"buttonSpare3", nullptr, MASS_INVALID},
    {"buttonSpare4", nullptr, MASS_INVALID},
};
constexpr size_t BUTTON_COUNT = sizeof BUTTONS / sizeof BUTTONS[0];
} // namespace

class Ui_InputMassUnits
{
public:
    QGroupBox* groupBoxMenuTitle;
    QLabel* labelInputMenuText;
    QStackedWidget* inputUnitsField;
    QWidget* page1;
    QWidget* appSettingsField;
    QVBoxLayout* verticalLayout_1;
    std::array<QPushButton*, BUTTON_COUNT> buttons;

    void setupUi(QWidget* panel)
    {
        panel->setObjectName(QStringLiteral("InputMassUnits"));
        panel->resize(272, 480);
        panel->setWindowTitle(QString());

        BuildMenuTitle(panel, 4, groupBoxMenuTitle, labelInputMenuText);

        inputUnitsField = new QStackedWidget(panel);
        inputUnitsField->setObjectName(QStringLiteral("inputUnitsField"));
        inputUnitsField->setGeometry(4, 52, 264, 376);
        // Made without a parent; addWidget() below hands it to the stack, which then owns it.
        page1 = new QWidget();
        page1->setObjectName(QStringLiteral("page1"));
        appSettingsField = new QWidget(page1);
        appSettingsField->setObjectName(QStringLiteral("appSettingsField"));
        appSettingsField->setGeometry(3, 5, 260, 364);
        verticalLayout_1 = new QVBoxLayout(appSettingsField);
        verticalLayout_1->setObjectName(QStringLiteral("verticalLayout_1"));
        verticalLayout_1->setContentsMargins(0, 0, 0, 0);
        for (size_t i = 0; i < BUTTON_COUNT; ++i)
        {
            QPushButton* button = BuildUnitButton(appSettingsField, BUTTONS[i].name, QSize(258, 40));
            button->setCheckable(true);
            button->setAutoExclusive(true);
            const bool spare = BUTTONS[i].text == nullptr;
            SetFormTag(button, spare ? "Disabled" : "ButtonInput");
            if (spare)
                button->setEnabled(false);
            // Counts gets the blank icon as well, although unlike a spare it can be pressed.
            if (spare || BUTTONS[i].unit == COUNTS)
                button->setIcon(QIcon(QStringLiteral(":/icons/blank.png")));
            verticalLayout_1->addWidget(button);
            buttons[i] = button;
        }
        inputUnitsField->addWidget(page1);

        // Only after the loop, as it writes a text to each entry of buttons.
        retranslateUi();
        // Matches slots with child object names, so it must follow the naming of the buttons; run
        // earlier it would find none of them.
        QMetaObject::connectSlotsByName(panel);
    }

    void retranslateUi()
    {
        groupBoxMenuTitle->setTitle(QString());
        labelInputMenuText->setText(QCoreApplication::translate("InputMassUnits", "Select Mass Units"));
        for (size_t i = 0; i < BUTTON_COUNT; ++i)
            buttons[i]->setText(BUTTONS[i].text == nullptr
                                    ? QString()
                                    : QCoreApplication::translate("InputMassUnits", BUTTONS[i].text));
    }
};

InputMassUnits::InputMassUnits(QWidget* parent) : QWidget(parent), ui(new Ui_InputMassUnits)
{
    ui->setupUi(this);
}

InputMassUnits::~InputMassUnits()
{
    // Frees only the holder of the pointers; the widgets are descendants of the panel and go with
    // it in the QWidget destructor.
    delete ui;
}

void InputMassUnits::update_text()
{
    if (!IsCurrentInput(Ui::INPUT_MASS_UNITS))
        return;
    const cUpdatesOff off(this);
    // Without a load cell the unit becomes MASS_INVALID. The spare rows carry that value too, but
    // their null text excludes them from the search, so no button is newly marked and the unit is
    // logged.
    const MassUnits unit = cObjects::loadCell == nullptr ? MASS_INVALID : cObjects::loadCell->getUnits();
    for (size_t i = 0; i < BUTTON_COUNT; ++i)
        if (BUTTONS[i].text != nullptr && BUTTONS[i].unit == unit)
        {
            ui->buttons[i]->setChecked(true);
            return;
        }
    log_fprintf(stderr, PRINT_LOG_DEBUG, "inputmassunits", __LINE__, "Unsupported mass unit used : %d\n",
                static_cast<int>(unit));
}

void InputMassUnits::changeEvent(QEvent* event)
{
    // The texts are set in code, so a new language shows only after they are looked up again.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi();
    QWidget::changeEvent(event);
}

void InputMassUnits::Choose(MassUnits unit)
{
    // Until the sensor board has named the weighing module there is no unit to set.
    if (cObjects::loadCell != nullptr)
        cObjects::loadCell->setUnits(unit);
    emit update_display();
    emit change_input(Ui::INPUT_BACK);
}

void InputMassUnits::on_buttonKg_clicked()
{
    Choose(KILOGRAMS);
}

void InputMassUnits::on_buttonGrams_clicked()
{
    Choose(GRAMS);
}

void InputMassUnits::on_buttonPounds_clicked()
{
    Choose(POUNDS);
}

void InputMassUnits::on_buttonOunces_clicked()
{
    Choose(OUNCES);
}

void InputMassUnits::on_buttonCounts_clicked()
{
    Choose(COUNTS);
}
