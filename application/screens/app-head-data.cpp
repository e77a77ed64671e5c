/*
 * Shows the data sheet of the current head and lets the user pick another head or edit the motor
 * limit. Ui_AppHeadData creates the widgets once; update_text then fills the rows from the head
 * manager and lays them out anew each time a valid head is present, or blanks the screen when
 * there is none. The row tables and the widget array share the index eRow, so they have to stay in
 * step. A tap on the motor limit sets cObjects::keyboardFocus and opens the keypad, and
 * keyboard_execute checks the entry, applies it and saves the head.
 */
#include "application/screens/app-head-data.h"

#include "application/dialogs/selector-form.h"
#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/panels/keyboard-types.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include <vector>

namespace
{
// The rows as the form lists them; the screen shows them in its own order.
enum eRow
{
    ROW_HEAD,
    ROW_TYPE,
    ROW_SN,
    ROW_PC_SN,
    ROW_RANGE,
    ROW_KN_UNITS,
    ROW_KN_1,
    ROW_KN_2,
    ROW_LAMBDA,
    ROW_TC,
    ROW_DENSITY,
    ROW_MOTOR_TYPE,
    ROW_MOTOR_LIMIT,
    ROW_UNCERTAINTY,
    ROW_PTYPE,
    // Not a row but their number: it sizes the tables and the widget array, so it must stay last.
    ROWS
};

// Object names for a row's layout and two labels, plus the untranslated text of the name label,
// which is looked up when it is shown.
struct sRowShape
{
    const char* layout;
    const char* label;
    const char* text;
    const char* value;
};

// Indexed by eRow, so the entries must follow the enum: ROW_PTYPE is 14 and its entry is the
// fifteenth. A new row needs an entry here and in SHOWN_ORDER as well; a place left out there
// would be filled with zero, which is ROW_HEAD a second time. The macro only marks the text for
// translation.
const sRowShape ROW_SHAPES[ROWS] = {
    {"headRow", "labelHead", QT_TRANSLATE_NOOP("AppHeadData", "Head:"), "dataHead"},
    {"modelTypeRow", "labelType", QT_TRANSLATE_NOOP("AppHeadData", "Type:"), "dataType"},
    {"headSNRow", "labelHeadSN", QT_TRANSLATE_NOOP("AppHeadData", "S/N:"), "dataHeadSN"},
    {"pistonCylinderSNRow", "labelPistonCylinderSN", QT_TRANSLATE_NOOP("AppHeadData", "P/C S/N:"), "dataPistonCylinderSN"},
    {"rangeRow", "labelRange", QT_TRANSLATE_NOOP("AppHeadData", "Range:"), "dataRange"},
    {"knUnitsRow", "labelKnUnits", QT_TRANSLATE_NOOP("AppHeadData", "Kn Units:"), "dataKnUnits"},
    {"knValue1Row", "labelKnValue", QT_TRANSLATE_NOOP("AppHeadData", "Kn Absolute:"), "dataKnValue"},
    {"knValue2Row", "labelKnValue2", QT_TRANSLATE_NOOP("AppHeadData", "Kn Gauge:"), "dataKnValue2"},
    {"lambdaRow", "labelLambda", QT_TRANSLATE_NOOP("AppHeadData", "λ:"), "dataLambda"},
    {"tempCoeffRow", "labelTempCoeff", QT_TRANSLATE_NOOP("AppHeadData", "TC:"), "dataTempCoeff"},
    {"massDensityRow", "labelMassDensity", QT_TRANSLATE_NOOP("AppHeadData", "ρ:"), "dataMassDensity"},
    {"motorTypeRow", "labelMotorType", QT_TRANSLATE_NOOP("AppHeadData", "Motor Type:"), "dataMotorType"},
    {"motorLimitRow", "labelMotorLimit", QT_TRANSLATE_NOOP("AppHeadData", "Motor Limit:"), "dataMotorLimit"},
    {"uncertaintyRow", "labelUncertainty", QT_TRANSLATE_NOOP("AppHeadData", "Accuracy:"), "dataUncertainty"},
    {"ptypeRow", "labelPType", QT_TRANSLATE_NOOP("AppHeadData", "Pressure Type:"), "dataPType"},
};

// The order the screen shows them in: the pressure type right after the range.
const eRow SHOWN_ORDER[ROWS] = {ROW_HEAD,   ROW_TYPE,   ROW_SN,      ROW_PC_SN,      ROW_RANGE,
                                ROW_PTYPE,  ROW_KN_UNITS, ROW_KN_1,  ROW_KN_2,       ROW_LAMBDA,
                                ROW_TC,     ROW_DENSITY, ROW_MOTOR_TYPE, ROW_MOTOR_LIMIT, ROW_UNCERTAINTY};

// A head this good or better is worth the matched-pair note.
constexpr double STANDARD_UNCERTAINTY_PPM = 50.0;

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The context must be the one given to QT_TRANSLATE_NOOP in the table, or the lookup falls back to
// the source text.
QString Tr(const char* text)
{
    return QCoreApplication::translate("AppHeadData", text);
}

// Strips leading spaces only, so "  0 to 5" gives "0 to 5". An empty or all-space text gives an
// empty string.
QString LeftTrimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? QString() : FromUtf8(text.substr(first));
}
} // namespace

// Holds the widgets of the screen but does not own them: they are children of the screen or of its
// frames. The row layouts are the exception while they are out of the grid, and the screen's
// destructor deals with those.
class Ui_AppHeadData
{
public:
    void setupUi(QWidget* screen)
    {
        screen->setObjectName("AppHeadData");
        screen->resize(528, 480);

        frameAppHeadDataTitle = new QGroupBox(screen);
        frameAppHeadDataTitle->setObjectName("frameAppHeadDataTitle");
        frameAppHeadDataTitle->setGeometry(0, 0, 528, 48);
        SetFormTag(frameAppHeadDataTitle, "FieldTitle");
        textApp = new QLabel(frameAppHeadDataTitle);
        textApp->setObjectName("textApp");
        textApp->setGeometry(50, 15, 470, 24);
        textApp->setFont(QFont("DejaVu Sans", 16));
        iconApp = new QLabel(frameAppHeadDataTitle);
        iconApp->setObjectName("iconApp");
        iconApp->setGeometry(10, 10, 28, 26);
        iconApp->setPixmap(QPixmap(":/icons/head.png"));
        iconApp->setScaledContents(true);

        frameApp = new QGroupBox(screen);
        frameApp->setObjectName("frameApp");
        frameApp->setGeometry(0, 48, 528, 432);
        SetFormTag(frameApp, "FieldApp");

        // Has to exist before the two AppButton calls, which add their button to it. It is not
        // exclusive, so a second tap can uncheck a button and bring the menu back.
        headInfoButtonGroup = new QButtonGroup(screen);
        headInfoButtonGroup->setObjectName("headInfoButtonGroup");
        headInfoButtonGroup->setExclusive(false);
        buttonHeadSelect = AppButton(frameApp, "buttonHeadSelect", 8);
        buttonMotorLimit = AppButton(frameApp, "buttonMotorLimit", 55);

        verticalLayoutWidget = new QWidget(frameApp);
        verticalLayoutWidget->setObjectName("verticalLayoutWidget");
        verticalLayoutWidget->setGeometry(19, 100, 351, 332);
        headInfoGrid = new QVBoxLayout(verticalLayoutWidget);
        headInfoGrid->setObjectName("headInfoGrid");
        headInfoGrid->setSpacing(0);
        headInfoGrid->setContentsMargins(0, 0, 0, 0);
        // Builds the rows in enum order under the names in ROW_SHAPES. This order does not last:
        // the constructor takes the rows out and update_text puts them back in SHOWN_ORDER.
        for (int i = 0; i < ROWS; ++i)
        {
            sRow& row = rows[i];
            row.layout = new QHBoxLayout();
            row.layout->setObjectName(ROW_SHAPES[i].layout);
            row.layout->setSpacing(0);
            row.name = new QLabel(verticalLayoutWidget);
            row.name->setObjectName(ROW_SHAPES[i].label);
            row.name->setFixedSize(160, 20);
            row.value = new QLabel(verticalLayoutWidget);
            row.value->setObjectName(ROW_SHAPES[i].value);
            row.value->setFixedSize(175, 20);
            // Keeps a value that happens to contain markup characters from being drawn as rich
            // text.
            row.value->setTextFormat(Qt::PlainText);
            row.layout->addWidget(row.name);
            row.layout->addWidget(row.value);
            headInfoGrid->addLayout(row.layout);
        }

        // Left out of the button group, so PullAllExcept does not touch it.
        buttonWarning = new QPushButton(frameApp);
        buttonWarning->setObjectName("buttonWarning");
        buttonWarning->setGeometry(379, 378, 141, 40);
        buttonWarning->setMinimumHeight(40);
        buttonWarning->setIcon(QIcon(":/icons/warning_grey.png"));
        SetFormTag(buttonWarning, "ButtonApp");

        retranslateUi();
        // Connects the buttons to the screen's on_<object name>_clicked slots. It needs the names
        // set above and the screen itself as its argument.
        QMetaObject::connectSlotsByName(screen);
    }

    void retranslateUi()
    {
        textApp->setText(QCoreApplication::translate("AppHeadData", "Head Information"));
        buttonHeadSelect->setText(QCoreApplication::translate("AppHeadData", "Head"));
        buttonMotorLimit->setText(QCoreApplication::translate("AppHeadData", "Motor Limit"));
        buttonWarning->setText(QCoreApplication::translate("AppHeadData", "Accuracy"));
        for (int i = 0; i < ROWS; ++i)
            rows[i].name->setText(Tr(ROW_SHAPES[i].text));
    }

    // The layout has a parent only while it sits in the grid. The labels belong to
    // verticalLayoutWidget throughout and outlive its removal.
    struct sRow
    {
        QHBoxLayout* layout = nullptr;
        QLabel* name = nullptr;
        QLabel* value = nullptr;
    };

    QGroupBox* frameAppHeadDataTitle = nullptr;
    QLabel* textApp = nullptr;
    QLabel* iconApp = nullptr;
    QGroupBox* frameApp = nullptr;
    QButtonGroup* headInfoButtonGroup = nullptr;
    MDualTextPushButton* buttonHeadSelect = nullptr;
    MDualTextPushButton* buttonMotorLimit = nullptr;
    QWidget* verticalLayoutWidget = nullptr;
    QVBoxLayout* headInfoGrid = nullptr;
    QPushButton* buttonWarning = nullptr;
    sRow rows[ROWS];

private:
    // Makes a checkable button as wide as the form at height y and enters it in
    // headInfoButtonGroup, so that PullAllExcept can release it.
    MDualTextPushButton* AppButton(QWidget* parent, const char* name, int y)
    {
        auto* button = new MDualTextPushButton(parent);
        button->setObjectName(name);
        button->setGeometry(8, y, 512, 40);
        button->setFont(QFont(button->font().family(), 16));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        SetFormTag(button, "ButtonApp");
        headInfoButtonGroup->addButton(button);
        return button;
    }
};

namespace
{
// Takes every row out of the grid, its widgets hidden; the rows themselves are kept.
void TakeRowsOut(Ui_AppHeadData& ui)
{
    // removeItem detaches a layout without deleting it, and clears its parent so that it can be
    // added again. For a row that is already out it does nothing.
    for (auto& row : ui.rows)
    {
        row.name->hide();
        row.value->hide();
        ui.headInfoGrid->removeItem(row.layout);
    }
}

// The rows stay in the grid here; the next update that finds a head takes them out before it adds
// them again.
void HideRows(Ui_AppHeadData& ui)
{
    for (auto& row : ui.rows)
    {
        row.name->hide();
        row.value->hide();
    }
}

// The edit slot counts as found, but it is no head to show or to take a limit for.
bool HasCurrentHead()
{
    // The range test comes first, so isValidHead is asked only about a number that is a real head
    // slot.
    return cObjects::currentHead <= cHeadMgr::LAST_HEAD &&
           cObjects::headMgr->isValidHead(static_cast<cHeadMgr::eHead>(cObjects::currentHead));
}

// Also blanks the icon and disables the button, so update_text has to undo all three when the note
// applies again.
void HideWarning(QPushButton* warning)
{
    warning->hide();
    warning->setIcon(QIcon(":/icons/blank.png"));
    warning->setEnabled(false);
}
} // namespace

AppHeadData::AppHeadData(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui_AppHeadData>()), touchFilter(new QTouchEventFilter(true, this))
{
    // Creates the widgets and connects this object's slots by name, so it must come before
    // anything that uses ui.
    ui->setupUi(this);
    // Starts with an empty grid and hidden labels, which stay so until update_text finds a valid
    // head.
    TakeRowsOut(*ui);
}

AppHeadData::~AppHeadData()
{
    // The rows taken out of the grid belong to no layout any more.
    for (auto& row : ui->rows)
        if (row.layout->parent() == nullptr)
            delete row.layout;
}

// The result is true in every case and says nothing about whether a button was released.
bool AppHeadData::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(ui->headInfoButtonGroup, keep);
    return true;
}

// Rewrites the whole screen for the current head. With a valid head the rows are taken out, filled
// and put back; without one the values are cleared and the motor limit is greyed and blocked.
void AppHeadData::update_text()
{
    if (cObjects::currentApp != Ui::APP_HEAD_DATA)
        return;
    setUpdatesEnabled(false);
    SetLabelTextAutoShrink(ui->textApp, tr("Head Information"));
    cHeadMgr& heads = *cObjects::headMgr;
    if (HasCurrentHead())
    {
        ui->buttonHeadSelect->setRightText(FromUtf8(heads.GetFullHeadString()));
        ui->buttonMotorLimit->setRightText(FromUtf8(heads.GetMotorLimitString()));
        // Needed before the addLayout calls below: addLayout appends at the end, and Qt refuses a
        // layout that still has a parent.
        TakeRowsOut(*ui);

        auto value = [this](eRow row) { return ui->rows[row].value; };
        value(ROW_HEAD)->setText("KLT2600");
        value(ROW_TYPE)->setText(FromUtf8(heads.GetModelTypeString()));
        value(ROW_SN)->setText(FromUtf8(heads.GetSerialNumberString()));
        value(ROW_PC_SN)->setText(FromUtf8(heads.GetPistonCylinderSerialNumberString()));
        value(ROW_RANGE)->setText(LeftTrimmed(heads.GetNativeRangeString(SOURCE_LOCAL)));
        value(ROW_PTYPE)->setText(FromUtf8(Pressure::get_pressure_type_display_string(heads.GetNativePressureType())));
        value(ROW_KN_UNITS)->setText(FromUtf8(Pressure::get_local_units_string(heads.GetCalUnits())));
        // An absolute head has two Kn values to show. Any other type shows the gauge value alone
        // under the name "Kn:", and the second row stays in place but empty.
        if (heads.GetNativePressureType() == ABSOLUTE)
        {
            ui->rows[ROW_KN_1].name->setText("Kn Absolute:");
            value(ROW_KN_1)->setText(FromUtf8(heads.GetKnString(SOURCE_LOCAL, ABSOLUTE)));
            ui->rows[ROW_KN_2].name->setText("Kn Gauge:");
            value(ROW_KN_2)->setText(FromUtf8(heads.GetKnString(SOURCE_LOCAL, GAUGE)));
        }
        else
        {
            ui->rows[ROW_KN_1].name->setText("Kn:");
            value(ROW_KN_1)->setText(FromUtf8(heads.GetKnString(SOURCE_LOCAL, GAUGE)));
            ui->rows[ROW_KN_2].name->clear();
            value(ROW_KN_2)->clear();
        }
        value(ROW_LAMBDA)->setText(FromUtf8(heads.GetLambdaString()));
        value(ROW_TC)->setText(FromUtf8(heads.GetPistonTCString()));
        value(ROW_DENSITY)->setText(FromUtf8(heads.GetPistonMassDensityString()));
        value(ROW_MOTOR_TYPE)->setText(FromUtf8(heads.GetMotorTypeString()));
        value(ROW_MOTOR_LIMIT)->setText(FromUtf8(heads.GetMotorLimitString()));
        value(ROW_UNCERTAINTY)->setText(FromUtf8(heads.GetNominalUncertaintyString(SOURCE_LOCAL, true)) + " " +
                                        tr("ppm"));
        // Puts the rows back in display order, so the pressure type comes sixth although it is
        // last in the enum.
        for (eRow row : SHOWN_ORDER)
            ui->headInfoGrid->addLayout(ui->rows[row].layout);

        // The note is for a head better than the standard figure on a base that is not its match.
        // At 35 ppm without a matched base the button appears; at exactly 50 ppm, or with a
        // matched base, it is hidden.
        if (heads.isMatchedBase() || heads.GetNominalUncertainty(false) >= STANDARD_UNCERTAINTY_PPM)
            HideWarning(ui->buttonWarning);
        else
        {
            ui->buttonWarning->setEnabled(true);
            ui->buttonWarning->show();
            ui->buttonWarning->setIcon(QIcon(":/icons/warning.png"));
        }
        // TakeRowsOut hid the labels, and adding a layout back does not show them again.
        for (auto& row : ui->rows)
        {
            row.name->show();
            row.value->show();
        }
        SetButtonStyleIfNotAlreadySet(ui->buttonMotorLimit, "ButtonApp");
        // Lifts the block set when no head was present; harmless if the filter was not installed.
        ui->buttonMotorLimit->removeEventFilter(touchFilter);
    }
    else
    {
        ui->buttonHeadSelect->setRightText(QString());
        ui->buttonMotorLimit->setRightText(QString());
        HideRows(*ui);
        SetButtonStyleIfNotAlreadySet(ui->buttonMotorLimit, "ButtonAppGreyed");
        // Keeps the keypad from being opened for a limit that has no head. Installing the same
        // filter on repeated updates does not stack it.
        ui->buttonMotorLimit->installEventFilter(touchFilter);
        HideWarning(ui->buttonWarning);
    }
    setUpdatesEnabled(true);
}

void AppHeadData::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi();
    QWidget::changeEvent(event);
}

// Takes a motor limit from the keypad, applies it through the head manager and then saves the
// head. Success returns to the menu; a refused entry raises parameter_error instead.
void AppHeadData::keyboard_execute(std::string& text)
{
    if (cObjects::currentApp != Ui::APP_HEAD_DATA)
        return;
    cvt = text;
    // The tests run from left to right, and SetMotorLimit comes last because it is the one that
    // changes something. It is reached only with the right focus, a valid head and a whole
    // unsigned number.
    cHeadMgr& heads = *cObjects::headMgr;
    // An empty or non-numeric entry would read as 0: it is refused, never taken as a number.
    if (cObjects::keyboardFocus != Ui::FOCUS_MOTOR_LIMIT || !HasCurrentHead() || !cvt.isUnsignedNumber() ||
        !heads.SetMotorLimit(cvt.GetUnsigned(0)))
    {
        // Puts the limit still in force back on the button before the error is signalled.
        update_text();
        emit parameter_error();
        return;
    }
    ui->buttonMotorLimit->setRightText(FromUtf8(heads.GetMotorLimitString()));
    // A result of zero means the save failed. It is kept so that the screen can be refreshed in
    // either case before the outcome is reported.
    const bool saved = heads.saveHeadData() != 0;
    update_text();
    if (!saved)
    {
        // The limit is live on the board and in the head, but not in its file.
        ShowNag(tr("Error saving head data"), NAG_OK);
        return;
    }
    emit change_input(Ui::INPUT_MENU);
}

// The tap has already toggled the button, so checked means open the head list and unchecked means
// it was open and the menu returns.
void AppHeadData::on_buttonHeadSelect_clicked()
{
    PullAllExcept(ui->buttonHeadSelect);
    emit change_input(ui->buttonHeadSelect->isChecked() ? Ui::INPUT_HEAD : Ui::INPUT_MENU);
}

void AppHeadData::on_buttonMotorLimit_clicked()
{
    PullAllExcept(ui->buttonMotorLimit);
    if (!ui->buttonMotorLimit->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // keyboard_execute refuses an entry under any other focus, so this and the keypad settings are
    // in place before the signal goes out.
    cObjects::keyboardFocus = Ui::FOCUS_MOTOR_LIMIT;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT);
    // Three digits, so 999 is the largest number that can be typed; the limit line shows the range
    // that applies.
    InputKeyboard::set_edit_length(3);
    InputKeyboard::set_limit(cHeadMgr::GetMotorLimitLimitString());
    emit change_input(Ui::INPUT_KEYBOARD);
}

// Explains the warning that update_text raises for an unmatched base with a figure below 50 ppm.
// It only informs and changes no data.
void AppHeadData::on_buttonWarning_clicked()
{
    ShowNag(tr("Please Note:\n\nHead and base must be calibrated as a matched pair for the \"Premium\" uncertainty "
               "to be valid. Uncertainty set to \"Standard\" level."),
            NAG_OK);
}
