/*
 * Builds a service form in code and keeps it current from a repeating timer, reaching the load
 * cell, head and sensor board through cObjects. While its screen is current, a tick reads those
 * objects and writes the labels; button slots send commands to them, and the result shows on a
 * later tick. Motor limit and speed take a longer way: a button opens the shared keypad, and the
 * entry returns through keyboard_execute, which checks its range before the board gets it.
 * update_text must run on showing the screen, so that RestoreHeadSettings has a lubrication state
 * to put back.
 */
#include "application/screens/app-load-cell-service.h"

#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/screens/screen-title.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/utility/log.h"
#include "instrument/utility/units/quantities.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QVariant>

namespace
{
// Faces for the lubrication buttons: BuildForm sets a starting set and update_lubrication_status
// swaps them with the valve state. These are Qt resource paths, so a misspelt one gives an empty
// icon and no error.
const char* const ARROW_LEFT = ":/icons/arrowleft.png";
const char* const ARROW_RIGHT = ":/icons/arrowright.png";
const char* const DOT = ":/icons/circle.png";
const char* const DOT_ACTIVE = ":/icons/circle_active.png";
// The step count the progress text names.
constexpr int INITIALIZE_STEPS = 21;

// The position is relative to the parent, which also owns the label and deletes it. The same holds
// for Button and Line below.
QLabel* Label(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(x, y, w, h);
    return label;
}

// A section heading or a reading: 12 points, top left, with a margin.
QLabel* FieldLabel(QWidget* parent, const char* name, int x, int y, int w, int h, const char* tag)
{
    QLabel* label = Label(parent, name, x, y, w, h);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(5);
    label->setProperty("Tag", QStringList{QString::fromLatin1(tag)});
    return label;
}

// Tag is a list with an empty first entry here; SetButtonStyle later replaces the whole list by
// one plain string.
QPushButton* Button(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    button->setProperty("Tag", QStringList{QString(), QStringLiteral("ButtonApp")});
    return button;
}

// Each line spans x 10 to 521, so callers choose only its height on the form and its thickness.
void Line(QWidget* parent, const char* name, int y, int h)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setGeometry(10, y, 511, h);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

// Returns the type it was given, so a new label or button can be named, sized and stored in its
// member in one expression.
template <class T>
T* Fixed(T* widget, const char* name, int w)
{
    widget->setObjectName(name);
    widget->setFixedSize(w, 30);
    return widget;
}

// The size comes from Fixed, so labels and buttons in the motor grid share the height of 30.
QLabel* GridLabel(QWidget* parent, const char* name, int w, Qt::Alignment align)
{
    QLabel* label = Fixed(new QLabel(parent), name, w);
    label->setAlignment(align);
    return label;
}

// A current in amperes as whole milliamperes in the field of eight.
QString MilliAmps(const std::string& amps)
{
    // The converter first parses the text, then takes the scaled number and formats that: "0.25"
    // is read as 0.25, becomes 250 and is shown without decimals.
    cStringCvt value;
    value = amps;
    value = value.GetDouble() * 1000.0;
    return QString::fromStdString(value.GetString(SOURCE_LOCAL, NUMERIC_FIXED_0));
}

// Read afresh on each call, and it may be null. The slots test it themselves, while the refresh
// helpers rely on the test in update_changes.
cSensorBoard* Board()
{
    return cObjects::sensorBoard;
}
} // namespace

AppLoadCellService::AppLoadCellService(QWidget* parent) : QWidget(parent)
{
    // The form comes first because update_changes writes to widgets that BuildForm creates. The
    // timer then runs for the object's whole life, also while another screen is current;
    // update_changes drops those ticks.
    BuildForm();
    updateTimer = new QTimer(this);
    connect(updateTimer, &QTimer::timeout, this, &AppLoadCellService::update_changes);
    updateTimer->start(REFRESH_MS);
}

// Nothing is released by hand: the timer, the button group and the widgets have this widget as an
// ancestor, and Qt deletes them with it.
AppLoadCellService::~AppLoadCellService() = default;

// Runs once, from the constructor. Widgets get their names and places first, then their texts, and
// the slots are connected last.
void AppLoadCellService::BuildForm()
{
    setObjectName("AppLoadCellService");
    resize(528, 480);
    const sScreenTitle title = BuildScreenTitle(this, "frameAppTitle", ":/icons/caldata.png");
    frameAppTitle = title.frame;
    textApp = title.text;

    frameApp = new QWidget(this);
    frameApp->setObjectName("frameApp");
    frameApp->setGeometry(0, 48, 528, 432);
    frameApp->setProperty("Tag", QStringList{QStringLiteral("FieldApp")});
    labelReading = FieldLabel(frameApp, "labelReading", 20, 12, 81, 31, "ButtonAppFlatBorderedWhite");
    labelPressureReading = FieldLabel(frameApp, "labelPressureReading", 150, 12, 178, 31, "ButtonAppFlat");
    labelMassReading = FieldLabel(frameApp, "labelMassReading", 330, 12, 191, 31, "ButtonAppFlat");
    // Placeholders until the first refresh; the pressure also needs a head manager before it is
    // replaced. RetranslateForm leaves these two labels alone.
    labelPressureReading->setText(QStringLiteral("<value>"));
    labelMassReading->setText(QStringLiteral("<value>"));
    Line(frameApp, "line0", 50, 10);
    buttonReset = Button(frameApp, "buttonReset", 146, 75, 234, 41);
    buttonResetInstructions = Button(frameApp, "buttonResetInstructions", 388, 75, 131, 41);
    labelLoadCell = FieldLabel(frameApp, "labelLoadCell", 20, 79, 91, 31, "ButtonAppFlatBorderedWhite");
    labelLoadCellStatus = Label(frameApp, "labelLoadCellStatus", 10, 120, 516, 41);
    Line(frameApp, "line1", 153, 20);
    labelMotor = FieldLabel(frameApp, "labelMotor", 20, 200, 61, 31, "ButtonAppFlatBorderedWhite");

    auto* gridHolder = new QWidget(frameApp);
    gridHolder->setObjectName("gridLayoutWidget");
    auto* grid = new QGridLayout(gridHolder);
    grid->setObjectName("motorInfoGrid");
    grid->setContentsMargins(0, 0, 0, 0);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    labelMotorLimit = GridLabel(gridHolder, "labelMotorLimit", 125, left);
    buttonMotorLimit = Fixed(new QPushButton(gridHolder), "buttonMotorLimit", 120);
    labelMotorCurrentPeak = GridLabel(gridHolder, "labelMotorCurrentPeak", 125, left);
    labelMotorCurrent = GridLabel(gridHolder, "labelMotorCurrent", 125, left);
    dataMotorCurrent = GridLabel(gridHolder, "dataMotorCurrent", 120, Qt::AlignRight | Qt::AlignVCenter);
    buttonMotorCurrentPeak = Fixed(new QPushButton(gridHolder), "buttonMotorCurrentPeak", 120);
    labelMotorSpeed = GridLabel(gridHolder, "labelMotorSpeed", 125, left);
    buttonMotorSpeed = Fixed(new QPushButton(gridHolder), "buttonMotorSpeed", 120);
    // Columns 0 and 1 hold a label and its value. Column 2 belongs to the peak: its heading in row
    // 0 and, below it, the button beside the live current.
    grid->addWidget(labelMotorLimit, 0, 0);
    grid->addWidget(buttonMotorLimit, 0, 1);
    grid->addWidget(labelMotorCurrentPeak, 0, 2);
    grid->addWidget(labelMotorCurrent, 1, 0);
    grid->addWidget(dataMotorCurrent, 1, 1);
    grid->addWidget(buttonMotorCurrentPeak, 1, 2);
    grid->addWidget(labelMotorSpeed, 2, 0);
    grid->addWidget(buttonMotorSpeed, 2, 1);
    // Four rows high: the motor direction row stays empty (the screen offers no direction).
    gridHolder->setGeometry(140, 170, 384, static_cast<int>(30 * 1.05 * 4));
    // Fixed sets no Tag, so the three grid buttons get theirs here.
    for (QPushButton* button : {buttonMotorLimit, buttonMotorSpeed, buttonMotorCurrentPeak})
        button->setProperty("Tag", QStringLiteral("ButtonApp"));
    // Only these two can stay pressed: their checked state stands for a keypad opened for that
    // value. The peak button acts at once and keeps no state.
    buttonMotorLimit->setCheckable(true);
    buttonMotorSpeed->setCheckable(true);

    labelMotorStatus = Label(frameApp, "labelMotorStatus", 17, 286, 481, 41);
    labelMotorStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelMotorStatus->setWordWrap(true);
    Line(frameApp, "line2", 320, 20);
    labelLubrication = FieldLabel(frameApp, "labelLubrication", 20, 350, 171, 31, "ButtonAppFlatBorderedWhite");
    // Names and places run opposite ways: labelLubricationStateRight stands left of the toggle at
    // x 201 and reads Head, while labelLubricationStateLeft stands right of it at x 343 and reads
    // Atm. The toggle's arrow points at the label of the active position, so keep this layout and
    // the icons chosen in update_lubrication_status in step.
    labelLubricationStateRight = Label(frameApp, "labelLubricationStateRight", 201, 343, 45, 41);
    buttonToggleLubrication = Button(frameApp, "buttonToggleLubrication", 252, 343, 85, 45);
    buttonToggleLubrication->setIcon(QIcon(QString::fromLatin1(ARROW_LEFT)));
    labelLubricationStateLeft = Label(frameApp, "labelLubricationStateLeft", 343, 343, 41, 41);
    buttonLubricationLeft = Button(frameApp, "buttonLubricationLeft", 400, 343, 51, 45);
    // Together with the left arrow, these starting dots are the faces of LUBRICATION_HEAD. The
    // first update that finds the valves present sets the faces for the reported state.
    buttonLubricationLeft->setIcon(QIcon(QString::fromLatin1(DOT_ACTIVE)));
    buttonLubricationRight = Button(frameApp, "buttonLubricationRight", 460, 343, 51, 45);
    buttonLubricationRight->setIcon(QIcon(QString::fromLatin1(DOT)));
    labelLubricationLeft = Label(frameApp, "labelLubricationLeft", 411, 383, 32, 32);
    labelLubricationRight = Label(frameApp, "labelLubricationRight", 466, 383, 43, 32);
    labelLubricationStatus = Label(frameApp, "labelLubricationStatus", 10, 390, 381, 41);

    // A QButtonGroup is exclusive by default, so pressing the speed button releases the limit
    // button and the reverse. That holds everywhere except inside PullAllExcept, which lifts it
    // for a moment.
    serviceButtonGroup = new QButtonGroup(this);
    serviceButtonGroup->setObjectName("serviceButtonGroup");
    serviceButtonGroup->addButton(buttonResetInstructions);
    serviceButtonGroup->addButton(buttonMotorLimit);
    serviceButtonGroup->addButton(buttonMotorSpeed);

    RetranslateForm();
    // Pairs each slot called on_<object name>_clicked with the child of that name. It has to
    // follow all the setObjectName calls, and renaming a button or its slot alone leaves the
    // button without effect, though the code still compiles.
    QMetaObject::connectSlotsByName(this);
}

// Runs at the end of BuildForm and again on a language change. The texts for buttonReset and for
// the load cell and motor status lines are only starting values, which the next refresh of the
// current screen overwrites.
void AppLoadCellService::RetranslateForm()
{
    frameAppTitle->setTitle(QString());
    textApp->setText(tr("Service"));
    labelReading->setText(tr("Reading"));
    buttonReset->setText(tr("Turn load cell off"));
    buttonResetInstructions->setText(tr("Instructions"));
    labelLoadCell->setText(tr("Load Cell"));
    labelLoadCellStatus->setText(tr("  Status:"));
    labelMotor->setText(tr("Motor"));
    labelMotorStatus->setText(tr("  Status:"));
    labelLubrication->setText(tr("Lubrication Valves"));
    labelLubricationStateRight->setText(tr("Head"));
    labelLubricationStateLeft->setText(tr("Atm"));
    labelLubricationLeft->setText(tr("Left"));
    labelLubricationRight->setText(tr("Right"));
    labelLubricationStatus->setText(tr("  Status:"));
    labelMotorLimit->setText(tr("Motor Limit:"));
    labelMotorCurrentPeak->setText(tr("Peak (mA):"));
    labelMotorCurrent->setText(tr("Current (mA):"));
    labelMotorSpeed->setText(tr("Speed:"));
    // QWidget has no setText, so this mixed list of buttons and a label is written through the
    // text property that both classes have.
    for (QWidget* value : std::initializer_list<QWidget*>{buttonMotorLimit, dataMotorCurrent, buttonMotorCurrentPeak, buttonMotorSpeed})
        value->setProperty("text", tr("<value>"));
}

// The event is passed on in either case, so the base class keeps its own handling of it.
void AppLoadCellService::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

// Qt does not evaluate a style sheet rule again when a property it selects on changes. Unpolishing
// and polishing the widget forces that; as this takes time, callers do it on a change of state and
// not on each tick.
void AppLoadCellService::SetButtonStyle(QWidget* widget, const char* style)
{
    widget->setProperty("Tag", QString::fromLatin1(style));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void AppLoadCellService::PullAllExcept(QPushButton* keep)
{
    // An exclusive group does not let its checked button be released without another taking over.
    // It is made non-exclusive for the release and exclusive again afterwards; without this a
    // pressed motor button would stay down when nullptr is given.
    serviceButtonGroup->setExclusive(false);
    PullAllButtonsExcept(serviceButtonGroup, keep);
    serviceButtonGroup->setExclusive(true);
}

// The test keeps a call made while another screen is current from replacing the remembered valve
// state. Each call that passes it remembers the state anew.
void AppLoadCellService::update_text()
{
    if (cObjects::currentApp != Ui::APP_LOAD_CELL_SERVICE)
        return;
    update_control_text();
    if (Board() != nullptr)
        Board()->setSavedLubricationState();
}

// No board counts as no transfer, so callers need no test of their own.
bool AppLoadCellService::HeadMemoryTransfer()
{
    const cSensorBoard* board = Board();
    return board != nullptr && (board->sensorBoardState == cSensorBoard::SENSOR_BOARD_READ_SH ||
                                board->sensorBoardState == cSensorBoard::SENSOR_BOARD_WRITE_SH);
}

bool AppLoadCellService::RestoreHeadSettings()
{
    cSensorBoard* board = Board();
    // With no board there is nothing to write to, and with no head manager nothing to take the
    // values from, so this counts as done and not as a failure.
    if (board == nullptr || cObjects::headMgr == nullptr)
        return true;
    // A head-memory transfer owns the board's line until it ends.
    if (HeadMemoryTransfer())
        return false;
    // Each result is stored before the three are combined. Chaining the calls with && would skip
    // the speed and the valves once the limit was refused. If only the speed is refused, the limit
    // and the valves are still put back and the result is false.
    const bool limit = board->setMotorLimit(cObjects::headMgr->GetMotorLimit());
    const bool speed = board->setMotorSpeed(cObjects::headMgr->GetMotorSpeed());
    const bool lubrication = board->setLubricationState(board->getSavedLubricationState());
    return limit && speed && lubrication;
}

void AppLoadCellService::update_changes()
{
    // The helpers below use the load cell and the board without testing them, so they depend on
    // this line. The head manager is not covered, which is why update_readings tests it.
    if (cObjects::currentApp != Ui::APP_LOAD_CELL_SERVICE || cObjects::loadCell == nullptr || Board() == nullptr)
        return;
    // Painting is held back so that the labels change together in one repaint. Each path from here
    // must reach the matching call with true, or the form stops painting.
    setUpdatesEnabled(false);
    update_readings();
    update_loadcell_status();
    update_motor_current();
    update_motor_status();
    update_lubrication_status();
    setUpdatesEnabled(true);
}

// Value and unit are joined by a space. Without a head manager the pressure label keeps its last
// text while the mass goes on changing.
void AppLoadCellService::update_readings()
{
    cLoadCell* loadCell = cObjects::loadCell;
    SetLabelTextAutoShrink(labelMassReading, QString::fromStdString(loadCell->getMassString() + " " +
                                                                     Mass::GetUnitsString(loadCell->getUnits())));
    if (cObjects::headMgr != nullptr)
        SetLabelTextAutoShrink(labelPressureReading,
                               QString::fromStdString(cObjects::headMgr->GetPressureString() + " " +
                                                      Pressure::get_local_units_string(cObjects::headMgr->GetUnits())));
}

// The initialize state serves as the step number: a state of 5 reads as step 5 of 21. The total is
// this file's own constant, so it does not follow a change in the load cell's sequence.
QString AppLoadCellService::getLoadCellInitializeProgressString() const
{
    return tr("Initializing load cell: Step %1 of %2")
        .arg(static_cast<int>(cObjects::loadCell->getInitializeState()))
        .arg(INITIALIZE_STEPS);
}

// The text grows in a fixed order: the state, then the busy dots, then, while initializing, the
// step's name on a second line. Moving the dots to the end would put them behind the step's name.
void AppLoadCellService::update_loadcell_status()
{
    cLoadCell* loadCell = cObjects::loadCell;
    QString text = tr("Status:") + QStringLiteral("  ");
    // The enabled flag of buttonReset doubles as the memory of the last busy state: busy with an
    // enabled button, or idle with a disabled one, means the state has just changed.
    const bool busy = loadCell->isBusy();
    // Re-polished only when the state changes, not on every refresh.
    if (busy && buttonReset->isEnabled())
    {
        buttonReset->setEnabled(false);
        SetButtonStyle(buttonReset, "ButtonAppGreyed");
        buttonReset->show();
    }
    else if (!busy && !buttonReset->isEnabled())
    {
        buttonReset->setEnabled(true);
        SetButtonStyle(buttonReset, "ButtonApp");
        buttonReset->show();
    }
    // Set on each idle refresh, so the next busy spell starts without dots, whatever the counters
    // held.
    if (!busy)
        busyAnimationRestart = true;

    const cLoadCell::eLoadCellState state = loadCell->getState();
    switch (state)
    {
    case cLoadCell::LOADCELL_INITIALIZE:
        text += getLoadCellInitializeProgressString();
        break;
    case cLoadCell::LOADCELL_UPDATE:
        text += tr("Load cell online");
        break;
    case cLoadCell::LOADCELL_ZERO:
        text += tr("Load cell performing zero");
        break;
    case cLoadCell::LOADCELL_SPAN:
        text += tr("Load cell performing span");
        break;
    case cLoadCell::LOADCELL_TARE:
        text += tr("Load cell performing tare");
        break;
    case cLoadCell::LOADCELL_CAL_TEST:
        text += tr("Load cell performing calibration test");
        break;
    case cLoadCell::LOADCELL_OFFLINE:
        text += tr("Load cell offline");
        break;
    default:
        break;
    }
    // Offline is the one state that offers to turn the cell on. on_buttonReset_clicked makes the
    // same comparison, and the two must agree, or the button would do the opposite of its text.
    buttonReset->setText(state == cLoadCell::LOADCELL_OFFLINE ? tr("Turn load cell on") : tr("Turn load cell off"));

    if (busy)
    {
        // The refresh that restarts counts as tick 1. The fourth busy refresh takes the count to
        // 4, which sets it to 0 and adds the first dot. From then on a dot comes every four
        // refreshes, 400 ms apart, and after four dots the row is empty again.
        if (busyAnimationRestart)
        {
            busyAnimationRestart = false;
            busyTickCount = 1;
            busyDotCount = 0;
        }
        else if (++busyTickCount > 3)
        {
            busyTickCount = 0;
            if (++busyDotCount > 4)
                busyDotCount = 0;
        }
        text += QString(static_cast<int>(busyDotCount), QLatin1Char('.'));
    }
    // The step names are the core's texts, translated where the window translates them.
    if (state == cLoadCell::LOADCELL_INITIALIZE)
        text += QStringLiteral("\n\t") + QCoreApplication::translate("MainWindow", loadCell->getInitializeStateString());
    labelLoadCellStatus->setText(text);
}

void AppLoadCellService::on_buttonReset_clicked()
{
    cLoadCell* loadCell = cObjects::loadCell;
    if (loadCell == nullptr)
        return;
    // The comparison is the argument: an offline cell is switched on, and in any other state it is
    // switched off. As the button is disabled while the cell is busy, a refusal is unexpected and
    // goes to the log, not to the screen.
    if (!loadCell->setOnline(loadCell->getState() == cLoadCell::LOADCELL_OFFLINE))
        log_fprintf(stderr, PRINT_LOG_ERROR, "apploadcellservice", __LINE__,
                    "Reset Button should not have been able to be pressed!");
}

void AppLoadCellService::on_buttonResetInstructions_clicked()
{
    // Releases a pressed motor button before the message opens.
    PullAllExcept(nullptr);
    ShowNag(tr("Instructions:\n\n1. Connect service panel to control board.\n2. Press push button on control "
               "board.\n3. Turn load cell off.\n4. Perform external calibration or service.\n5. When complete, "
               "disconnect service panel.\n6. Turn load cell on."),
            NAG_OK);
}

// Both values arrive as text in amperes and are shown in milliamperes, the unit their headings
// name. The peak's button doubles as its display.
void AppLoadCellService::update_motor_current()
{
    dataMotorCurrent->setText(MilliAmps(Board()->getCurrentAmps()));
    buttonMotorCurrentPeak->setText(MilliAmps(Board()->getCurrentAmpsPeak()));
}

// The first line tells whether the motor is unplugged, on or off. The second, in brackets, gives
// the motor state and is left out when there is nothing to say.
void AppLoadCellService::update_motor_status()
{
    cSensorBoard* board = Board();
    QString text = tr("Status:") + QStringLiteral("  ");
    if (!board->isMotorPluggedIn())
        text += tr("Unplugged");
    else
        text += board->getMotorOn() ? tr("On") : tr("Off");
    // After MOTOR_ERR_SYNC followed by MOTOR_ERR_IDLE the second line still shows the sync error.
    // Once MOTOR_SPIN_UP has cleared the stored text, a later MOTOR_ERR_IDLE with no new error
    // stored shows no second line.
    QString detail;
    switch (board->getMotorState())
    {
    case Ui::MOTOR_SPIN_UP:
        detail = tr("Spinning up");
        lastMotorErrorText.clear();
        break;
    case Ui::MOTOR_SPIN_DOWN:
        // The stored error is kept here, so a normal spin-down does not wipe it.
        detail = tr("Spinning down");
        break;
    case Ui::MOTOR_ERR_SPIN_DOWN:
        detail = tr("Error: spinning down, current too high");
        lastMotorErrorText = detail.toStdString();
        break;
    case Ui::MOTOR_ERR_SYNC:
        detail = tr("Sync Error: spinning down, motor out of sync");
        lastMotorErrorText = detail.toStdString();
        break;
    case Ui::MOTOR_ERR_NOT_CONNECTED:
        detail = tr("Error: not connected");
        lastMotorErrorText = detail.toStdString();
        break;
    case Ui::MOTOR_ERR:
        detail = tr("Error");
        lastMotorErrorText = detail.toStdString();
        break;
    case Ui::MOTOR_ERR_IDLE:
        // Names the error that led here until the next spin-up.
        detail = QString::fromStdString(lastMotorErrorText);
        break;
    default:
        break;
    }
    if (!detail.isEmpty())
        text += QStringLiteral("\n (") + detail + QStringLiteral(")");
    labelMotorStatus->setText(text);
}

// Called on a text update and after a keypad entry, not by the timer. The numbers are the board's
// and not the head's, so the buttons show what hand control has set.
void AppLoadCellService::update_control_text()
{
    if (cObjects::currentApp != Ui::APP_LOAD_CELL_SERVICE || Board() == nullptr)
        return;
    setUpdatesEnabled(false);
    buttonMotorLimit->setText(QString::number(Board()->getMotorLimit()) + QStringLiteral(" mA"));
    buttonMotorSpeed->setText(QString::number(Board()->getMotorSpeed()) + QStringLiteral("%"));
    setUpdatesEnabled(true);
}

void AppLoadCellService::OpenKeypad(QPushButton* button, Ui::eKeyboardFocus focus, const std::string& limit)
{
    PullAllExcept(button);
    // A button that is not checked asks for no entry: the menu panel comes back and the keypad's
    // shared settings stay as they were.
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    // The keypad's settings are static and shared, so all of them are written for each opening,
    // before the signal asks for the panel. The focus matters again later: keyboard_execute tells
    // a limit from a speed by it alone.
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT);
    InputKeyboard::set_edit_length(3);
    InputKeyboard::set_limit(limit);
    emit change_input(Ui::INPUT_KEYBOARD);
}

// The limit text given to the keypad and the check in keyboard_execute both come from cHeadMgr, so
// the two have one source. The speed works the same way.
void AppLoadCellService::on_buttonMotorLimit_clicked()
{
    OpenKeypad(buttonMotorLimit, Ui::FOCUS_MOTOR_LIMIT, cHeadMgr::GetMotorLimitLimitString());
}

void AppLoadCellService::on_buttonMotorSpeed_clicked()
{
    OpenKeypad(buttonMotorSpeed, Ui::FOCUS_MOTOR_SPEED, cHeadMgr::GetMotorSpeedLimitString());
}

void AppLoadCellService::keyboard_execute(std::string& value)
{
    if (cObjects::currentApp != Ui::APP_LOAD_CELL_SERVICE || Board() == nullptr)
        return;
    cStringCvt entry;
    entry = value;
    // An empty entry is no value: it never stops the motor as a speed of 0 would.
    const bool given = !entry.GetStringTrimmed().empty();
    // Parsed even when the entry is empty; the flag above then keeps the number from being used. A
    // typed 0 does count as given and goes on to the range check.
    const unsigned n = entry.GetUnsigned();
    bool accepted = false;
    // The range check stands before the board call, so a number it refuses is not sent. A refusal
    // by the board, or a focus that is neither of these two, also leaves the entry unaccepted.
    if (given && cObjects::keyboardFocus == Ui::FOCUS_MOTOR_LIMIT)
        accepted = cHeadMgr::CheckMotorLimitLimits(n) && Board()->setMotorLimit(n);
    else if (given && cObjects::keyboardFocus == Ui::FOCUS_MOTOR_SPEED)
        accepted = cHeadMgr::CheckMotorSpeedLimits(n) && Board()->setMotorSpeed(n);
    // Read back before the answer goes out, so the buttons show the board's own values whether the
    // entry was taken or not.
    update_control_text();
    if (accepted)
        emit change_input(Ui::INPUT_MENU);
    else
        emit parameter_error();
}

// Only sends the reset; the button's text follows on the next refresh.
void AppLoadCellService::on_buttonMotorCurrentPeak_clicked()
{
    if (Board() != nullptr)
        Board()->motorCurrentPeakReset();
}

// Like the two valve slots below, this only sends a command. Icons and status text follow in
// update_lubrication_status, once the board reports another state.
void AppLoadCellService::on_buttonToggleLubrication_clicked()
{
    if (Board() != nullptr)
        Board()->toggleLubrication();
}

void AppLoadCellService::on_buttonLubricationLeft_clicked()
{
    if (Board() != nullptr)
        Board()->lubricationLeftValve();
}

void AppLoadCellService::on_buttonLubricationRight_clicked()
{
    if (Board() != nullptr)
        Board()->lubricationRightValve();
}

// Uses the board without a test, so call it only from code that has made one; here that is the
// refresh.
bool AppLoadCellService::getLubricationPresent() const
{
    return Board()->hasAbsoluteBase();
}

// Hides and disables the valve controls by one test. The section's heading and its status line are
// not in the lists, as the line still has to say that the valves are not present.
void AppLoadCellService::EnableLubrication()
{
    const bool present = getLubricationPresent();
    for (QWidget* widget : std::initializer_list<QWidget*>{labelLubricationStateLeft, labelLubricationStateRight, buttonToggleLubrication,
                                                         buttonLubricationLeft, buttonLubricationRight, labelLubricationLeft,
                                                         labelLubricationRight})
        widget->setHidden(!present);
    for (QWidget* widget : std::initializer_list<QWidget*>{buttonToggleLubrication, buttonLubricationLeft, buttonLubricationRight})
        widget->setEnabled(present);
}

void AppLoadCellService::update_lubrication_status()
{
    cSensorBoard* board = Board();
    // The flag is needed because lastLubricationState starts as LUBRICATION_ATMOSPHERE: a board
    // already in that state would look unchanged, and the section would not be filled in.
    if (!lubricationFirstUpdate && board->getLubricationState() == lastLubricationState)
        return;
    EnableLubrication();
    QString text = tr("Status:") + QStringLiteral("  ");
    if (!getLubricationPresent())
    {
        // Returns before the flag and the last state are written. While the flag is still set, the
        // next refresh therefore tests again, and the valves appear as soon as the board reports
        // an absolute base.
        labelLubricationStatus->setText(text + tr("Not present"));
        return;
    }
    const QIcon arrowRight(QString::fromLatin1(ARROW_RIGHT));
    const QIcon arrowLeft(QString::fromLatin1(ARROW_LEFT));
    const QIcon dotActive(QString::fromLatin1(DOT_ACTIVE));
    const QIcon dot(QString::fromLatin1(DOT));
    lubricationFirstUpdate = false;
    lastLubricationState = board->getLubricationState();
    switch (lastLubricationState)
    {
    case cSensorBoard::LUBRICATION_ATMOSPHERE:
        SetButtonStyle(buttonToggleLubrication, "ButtonApp");
        buttonToggleLubrication->setIcon(arrowRight);
        buttonLubricationLeft->setIcon(dot);
        buttonLubricationRight->setIcon(dotActive);
        text += tr("To atmosphere");
        break;
    case cSensorBoard::LUBRICATION_HEAD:
        SetButtonStyle(buttonToggleLubrication, "ButtonApp");
        buttonToggleLubrication->setIcon(arrowLeft);
        buttonLubricationLeft->setIcon(dotActive);
        buttonLubricationRight->setIcon(dot);
        text += tr("To head");
        break;
    // Here and in LUBRICATION_NONE the two dots are alike, so no arrow would fit. The toggle keeps
    // its previous arrow and the ButtonAppEmulated style marks the difference.
    case cSensorBoard::LUBRICATION_BOTH:
        SetButtonStyle(buttonToggleLubrication, "ButtonAppEmulated");
        buttonLubricationLeft->setIcon(dotActive);
        buttonLubricationRight->setIcon(dotActive);
        text += tr("%1 Valve Def").arg(tr("Left")) + QStringLiteral(" - ") + tr("%1 Valve Def").arg(tr("Right"));
        break;
    case cSensorBoard::LUBRICATION_NONE:
        SetButtonStyle(buttonToggleLubrication, "ButtonAppEmulated");
        buttonLubricationLeft->setIcon(dot);
        buttonLubricationRight->setIcon(dot);
        text += tr("%1 Valve Alt").arg(tr("Left")) + QStringLiteral(" - ") + tr("%1 Valve Alt").arg(tr("Right"));
        break;
    }
    buttonToggleLubrication->setIconSize(QSize(112, 45));
    labelLubricationStatus->setText(text);
}
