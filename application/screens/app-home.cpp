/*
 * Runs the home screen. A timer calls update_reading, which polls the shared managers in cObjects
 * and brings the reading, icons, button looks and bar into line with the instrument; update_text
 * refreshes the head's name, units, type, auxiliary fields and visibility on request. Both return
 * at once when home is not the current application or a manager they need is missing, and the
 * helpers they call rely on that check. Clicks change the head or ask for a panel by signal, while
 * the buttons are set back to what the head reports, so the head's state always wins over the
 * button's.
 */
#include "application/screens/app-home.h"

#include "application/panels/input-keyboard.h"
#include "application/panels/keyboard-types.h"
#include "application/screens/app-home-form.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/m-progress-bar.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/periodic-work.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPixmap>
#include <QStyle>
#include <QVariant>

#include <cmath>

namespace
{
// An icon is switched on by giving its label the pixmap and off by giving it an empty one, so the
// label keeps its place.
const QString BUSY_ICON = QStringLiteral(":/icons/stopwatch.png");
const QString EMM_ICON = QStringLiteral(":/icons/emm_cal.png");
const QString UNSTABLE_ICON = QStringLiteral(":/icons/unstable.png");
const QString REFERENCE_ICON = QStringLiteral(":/icons/head_height.png");

// The pressure types' display names, for the translation files (shown through tr()).
[[maybe_unused]] const char* const PRESSURE_TYPE_NAMES[] = {
    QT_TRANSLATE_NOOP("AppHome", "Gauge"),          QT_TRANSLATE_NOOP("AppHome", "Absolute"),
    QT_TRANSLATE_NOOP("AppHome", "Bi-Directional"), QT_TRANSLATE_NOOP("AppHome", "Differential"),
    QT_TRANSLATE_NOOP("AppHome", "Barometer"),      QT_TRANSLATE_NOOP("AppHome", "Rate"),
};

// Goes by the current application, not by the widget's visibility.
bool Shown()
{
    return cObjects::currentApp == Ui::APP_HOME;
}

// Null without a sensor board. Callers take that as nothing to calibrate and nothing to warn
// about.
cEnvironmentalMonitor* Emm()
{
    return cObjects::sensorBoard != nullptr ? cObjects::sensorBoard->getEMM() : nullptr;
}

// An auto-exclusive button refuses to be unchecked while it is its group's checked one; these
// buttons mirror the head's state, which may go off.
void Mirror(QAbstractButton* button, bool checked)
{
    // Nothing to do, and no toggled signal, when the two already agree.
    if (button->isChecked() == checked)
        return;
    const bool exclusive = button->autoExclusive();
    // The flag is lifted just for the change and put back afterwards, so the button behaves as
    // before for the user. setChecked does not emit clicked, so the click slots do not run and the
    // head is not told its own state again.
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

void Filter(QWidget* widget, QObject* filter, bool deaf)
{
    // Removing first keeps one installation however often it is asked.
    widget->removeEventFilter(filter);
    if (deaf)
        widget->installEventFilter(filter);
}
} // namespace

// The form comes first, since everything below works on its widgets.
AppHome::AppHome(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AppHome>())
{
    ui->setupUi(this);
    // One filter object serves all the buttons that are made deaf; the screen owns it.
    touchFilter = new QTouchEventFilter(true, this);
    drawInputFrameGroup = new QButtonGroup(this);
    // Non-exclusive, so that all of them can be up at once. Raising the others is left to
    // PullAllExcept.
    drawInputFrameGroup->setExclusive(false);
    // The casts give the list one element type, as the units buttons of the fields are of another
    // class than the rest.
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(ui->buttonUnits), static_cast<QAbstractButton*>(ui->buttonType),
          static_cast<QAbstractButton*>(ui->buttonAuxData[2]), static_cast<QAbstractButton*>(ui->buttonAuxData[1]),
          static_cast<QAbstractButton*>(ui->buttonAuxUnits[0]), static_cast<QAbstractButton*>(ui->buttonAuxUnits[1]),
          static_cast<QAbstractButton*>(ui->buttonAuxUnits[2]), static_cast<QAbstractButton*>(ui->buttonAuxData[0])})
        drawInputFrameGroup->addButton(button);
    // The unstable icon keeps its state in its enabled flag: up at the start.
    ui->iconReadingNotify3->setEnabled(true);
    connect(&readingTimer, &QTimer::timeout, this, &AppHome::update_reading);
    // Runs from now on, also while another application is shown; update_reading then returns at
    // once.
    readingTimer.start(READING_MS);
}

// Defined here because unique_ptr needs the complete Ui_AppHome to delete it. The widgets
// themselves belong to the screen and go with it.
AppHome::~AppHome() = default;

// ---- Helpers ----------------------------------------------------------------------------------------

void AppHome::PullAllExcept(QPushButton* keep)
{
    // The group holds the units, type and auxiliary buttons. Some callers pass the zero or
    // emulated-zero button, which is not in it, so that none of the group is spared.
    PullAllButtonsExcept(drawInputFrameGroup, keep);
}

// Style sheet rules that depend on a property are worked out when a widget is polished. Without
// the two calls the new tag would be stored but the old look would stay.
void AppHome::SetButtonStyle(QWidget* widget, const std::string& style)
{
    widget->setProperty("Tag", QString::fromStdString(style));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void AppHome::SetButtonStyle(QWidget* widget, const std::string& style, bool enabled)
{
    // Set before polishing, so the new look is worked out for the new enabled state.
    widget->setEnabled(enabled);
    SetButtonStyle(widget, style);
}

std::string AppHome::GetButtonStyle(QWidget* widget)
{
    // A list with exactly one entry, as SetTag mostly stores, converts to that entry. A list of
    // two, as on the auxiliary units buttons, reads as empty.
    return widget->property("Tag").toString().toStdString();
}

// Turns percent into the bar's thousandths: 50 gives 500. Values outside are held just beyond the
// ends, so 120 gives 1001 and -5 gives -1, which keeps the conversion to int within range. NaN and
// infinity give 0.
int AppHome::BarValue(double percentOfFullScale)
{
    const double perMille = percentOfFullScale / 100.0 * 1000.0;
    if (!std::isfinite(perMille))
        return 0;
    // The bar shows 0..1000; anything beyond converts safely and is clamped by the bar.
    return static_cast<int>(std::trunc(std::fmax(-1.0, std::fmin(perMille, 1001.0))));
}

// Each part has at least two digits: 3725 seconds give 01:02:05. Hours do not wrap at a day;
// 360000 seconds give 100:00:00.
QString AppHome::UptimeText(unsigned seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Only stores the setting, like enable_uptime_clock; the widget follows at the next update_text.
void AppHome::enable_bar_graph(bool on)
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setDisplayBarGraph(on);
}

void AppHome::enable_tare(bool on)
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setDisplayTare(on);
    // A hidden tare button could no longer take a tare off.
    if (!on && cObjects::headMgr != nullptr)
        cObjects::headMgr->SetTare(false);
}

void AppHome::enable_uptime_clock(bool on)
{
    if (cObjects::instrumentMgr != nullptr)
        cObjects::instrumentMgr->setDisplayUptimeClock(on);
}

// The new texts include empty ones for the units and type buttons, which stay blank until
// update_text fills them again. The event is passed on so that Qt does its own part.
void AppHome::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void AppHome::update_uptime()
{
    if (cObjects::instrumentMgr != nullptr)
        ui->labelUptime->setText(UptimeText(cObjects::instrumentMgr->getCurrentUptimeInSec()));
}

// Asks at most once in the life of the screen: the first call sets the flag, whatever comes of it.
// True tells the caller that a prompt has been opened.
bool AppHome::CheckLocalGravityWarning()
{
    if (gravityAsked)
        return false;
    gravityAsked = true;
    if (cObjects::instrumentMgr == nullptr || !cObjects::instrumentMgr->GetLocalGravityWarning())
        return false;
    ShowNag(tr("Please set local gravity before using.  Set value now?"), NAG_OK_CANCEL_DONT_SHOW, this,
            &AppHome::HandleLocalGravityNag);
    return true;
}

// ---- Reading cycle ----------------------------------------------------------------------------------

void AppHome::update_reading()
{
    // One pass of the display, in numbered steps. These three managers are required; the load cell
    // may be missing, which counts as a reading in motion and not busy.
    cHeadMgr* heads = cObjects::headMgr;
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    cSensorMgr* sensors = cObjects::senMgr;
    if (!Shown() || heads == nullptr || instrument == nullptr || sensors == nullptr)
        return;
    cLoadCell* cell = cObjects::loadCell;

    // 1, 2, 3: the over-range watch is the core's (50 ms tick); the text follows the last reply.
    const int stable = cell != nullptr ? cell->getStable() : cLoadCell::STABILITY_DYNAMIC;
    const bool overranged = cPeriodicWork::LoadCellOverranged();
    // Underload and overload replace the figure by a row of signs; otherwise the sensor manager's
    // text is used.
    std::string reading;
    if (stable == cLoadCell::STABILITY_UNDERLOAD)
        reading = "---------";
    else if (stable == cLoadCell::STABILITY_OVERLOAD)
        reading = "++++++++++";
    else
        reading = sensors->GetSensorReadingString(Ui::DEVICE_HEAD).GetStringTrimmed();
    // Leaves room for a minus sign on heads of high resolution, so the text keeps its length when
    // the sign changes: "12.5" becomes " 12.5", while "-12.5" stays as it is. The empty() test
    // must come first, or an empty text would be indexed.
    if ((reading.empty() || reading[0] != '-') && heads->GetResolution() > 7)
        reading.insert(0, 1, ' ');

    // 4: busy.
    if (cell != nullptr && cell->isBusy())
    {
        ui->iconReadingNotify1->setPixmap(QPixmap(BUSY_ICON));
        // No figure is shown while the cell is busy. This follows the padding, so the label ends
        // up really empty.
        reading.clear();
    }
    else
        ui->iconReadingNotify1->setPixmap(QPixmap());

    // 5: the zero and span buttons' looks; they stay enabled.
    const cEnvironmentalMonitor* emm = Emm();
    // The same question the click asks, so look and effect agree in the main. States with a single
    // warning keep the normal look. Motor off with a load present is greyed, though a click still
    // offers to go on.
    const int zero = heads->isOkToZero();
    if (zero == Ui::ZERO_OK || zero == Ui::ZERO_MOTOR_OFF || zero == Ui::ZERO_LOAD_PRESENT)
        SetButtonStyleIfNotAlreadySet(
            ui->buttonZero, emm != nullptr && emm->isZeroCalibrationNecessary() ? "ButtonAppAlert" : "ButtonApp");
    else
        SetButtonStyleIfNotAlreadySet(ui->buttonZero, "ButtonAppGreyed");
    // The span button follows the same rule with its own states.
    const int span = heads->isOkToSpan();
    if (span == Ui::SPAN_OK || span == Ui::SPAN_MOTOR_OFF || span == Ui::SPAN_LOAD_PRESENT)
        SetButtonStyleIfNotAlreadySet(ui->buttonSpanCorrection, emm != nullptr && emm->isSpanCalibrationNecessary()
                                                                    ? "ButtonAppAlert"
                                                                    : "ButtonApp");
    else
        SetButtonStyleIfNotAlreadySet(ui->buttonSpanCorrection, "ButtonAppGreyed");

    // 6, 7, 8: icons and the reading's look.
    const bool valid = instrument->getReadingIsValid();
    UpdateIcons(valid);
    // The cases are ranked: over-range wins over everything, then an invalid reading keeps this
    // look, and only a valid one is split into stable and unstable.
    const char* style = "LabelProblem";
    if (overranged)
        style = "LabelOverrange";
    else if (valid)
        style = heads->isPressureStable() ? "LabelStable" : "LabelUnstable";
    SetButtonStyleIfNotAlreadySet(ui->labelMainReading, style);
    SetLabelTextAutoShrink(ui->labelMainReading, QString::fromStdString(reading));

    // 9: the reference level.
    if (heads->GetReferenceLevelChange())
        ui->iconReadingNotify4->setPixmap(heads->GetReferenceLevelEnable() ? QPixmap(REFERENCE_ICON) : QPixmap());

    // 10, 11: emulated zero and the remote tare.
    UpdateEmulatedZeroButton();
    if (instrument->getStartTare())
    {
        // A remote tare was started: the tare is on, whatever the button showed. Taken again, a
        // tare would come off, so one already on stays as it is.
        if (!heads->GetTare())
            heads->SetTare(true);
        // The button is set by Mirror and not by a click, so on_buttonTare_clicked does not run
        // and the tare is not set a second time.
        Mirror(ui->buttonTare, true);
    }
    UpdateEmulatedZeroEntry();

    // 12, 13.
    UpdatePressureBarGraph();
    // Comes last because it may open a prompt and because its look for the emulated-zero button
    // has to stand after the steps above.
    UpdateBiDirProcess();
}

void AppHome::UpdateIcons(bool valid)
{
    const cEnvironmentalMonitor* emm = Emm();
    // A missing monitor counts as stable, so its icon stays off.
    const bool emmStable = emm == nullptr || emm->isEMMCloseToLastCalibrated();
    // The pixmap is loaded only when the state changes. emmKnown is false before the first pass,
    // which forces the icon once whatever its state.
    if (!emmKnown || emmStable != lastEmmStable)
        ui->iconReadingNotify2->setPixmap(emmStable ? QPixmap() : QPixmap(EMM_ICON));
    emmKnown = true;
    lastEmmStable = emmStable;

    QLabel* unstable = ui->iconReadingNotify3;
    const bool stable = cObjects::headMgr->isPressureStable();
    // The label's enabled flag remembers whether the icon is up. It goes up only for a valid
    // reading that is unstable, but comes down only once the pressure is stable: if the reading
    // turns invalid meanwhile, the icon stays.
    if (valid && !stable && !unstable->isEnabled())
    {
        unstable->setPixmap(QPixmap(UNSTABLE_ICON));
        unstable->setEnabled(true);
        unstable->show();
    }
    else if (unstable->isEnabled() && stable)
    {
        unstable->setPixmap(QPixmap());
        unstable->show();
        unstable->setEnabled(false);
    }
}

// Shows the button only for a valid head that allows an emulated zero, and then lets the head
// decide whether it is down.
void AppHome::UpdateEmulatedZeroButton()
{
    cHeadMgr* heads = cObjects::headMgr;
    QPushButton* button = ui->buttonEmulZero;
    if (heads->isValidHeadSelected() && heads->hasEmulZeroAllowed())
    {
        // An emulated zero of exactly 0.0 counts as none.
        Mirror(button, heads->GetEmulatedZero() != 0.0);
        button->removeEventFilter(touchFilter);
        // isVisible() is also false when a parent is hidden. The branch below asks isHidden()
        // instead, which tells of the button's own flag alone.
        if (!button->isVisible())
            button->setVisible(true);
    }
    else if (!button->isHidden())
    {
        Filter(button, touchFilter, true);
        button->setVisible(false);
    }
}

// Waits, cycle by cycle, for the load cell's zero to end and then opens the keypad for the
// emulated zero. The pending flag is dropped on either outcome, so the keypad opens once for each
// request.
void AppHome::UpdateEmulatedZeroEntry()
{
    if (!emulatedZeroEntryPending || cObjects::loadCell == nullptr || cObjects::headMgr == nullptr)
        return;
    cLoadCell* cell = cObjects::loadCell;
    const int state = cell->getZeroState();
    // A failed zero cancels the entry.
    if (state == cLoadCell::ZERO_FAIL)
    {
        emulatedZeroEntryPending = false;
        return;
    }
    // Still running, or finished with an error reported: the request stays pending and is looked
    // at again next time.
    if ((state != cLoadCell::ZERO_SUCCESS && state != cLoadCell::ZERO_DONE) || cell->getError() != 0)
        return;
    PullAllExcept(ui->buttonZero);
    emulatedZeroEntryPending = false;
    // keyboard_execute uses this to decide where the entry goes, so it has to be set before the
    // keypad opens.
    cObjects::keyboardFocus = Ui::FOCUS_EMULATED_ZERO;
    // Old contents go first, then type, length and limits are set; the panel is asked for only
    // when the keypad is ready.
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(10);
    // Used unchecked: update_reading, which calls this, has already returned if the sensor manager
    // is missing.
    const unsigned decimals = cObjects::senMgr->GetDecimalPoint(Ui::DEVICE_HEAD);
    cStringCvt low;
    low = cObjects::headMgr->GetMinEmulatedZeroLimit();
    cStringCvt high;
    high = cObjects::headMgr->GetMaxEmulatedZeroLimit();
    cStringCvt upper;
    upper = high.GetFixedPointString(10, decimals, SOURCE_LOCAL);
    // Without its spaces the upper limit stands directly after the sign. The lower limit is shown
    // as it was formatted.
    upper.Erase(' ');
    InputKeyboard::set_limit(low.GetFixedPointString(10, decimals, SOURCE_LOCAL) + " \u2264x\u2264 " +
                             upper.GetString());
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppHome::UpdatePressureBarGraph()
{
    // PFS gives the pressure in percent of full scale, the form BarValue expects.
    ui->barPressureRange->setValue(BarValue(cObjects::headMgr->GetPressure(PFS)));
}

// ---- Text refresh -----------------------------------------------------------------------------------

void AppHome::update_text()
{
    cHeadMgr* heads = cObjects::headMgr;
    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    if (!Shown() || heads == nullptr || instrument == nullptr)
        return;
    // Holds back repainting so that the many changes appear together. Each path from here must
    // reach the matching call at the end; a return in between would leave the screen frozen.
    setUpdatesEnabled(false);

    QString headText;
    if (heads->isValidHeadSelected())
    {
        headText = QString::fromStdString(heads->GetShortHeadString());
        // Undoes the no-head state once, when a head comes back. It has to happen before
        // UpdateButtonType, which in two of its cases leaves a disabled button untouched.
        if (noHeadShown)
        {
            for (QPushButton* button : {ui->buttonUnits, ui->buttonType})
            {
                button->removeEventFilter(touchFilter);
                button->setEnabled(true);
            }
            noHeadShown = false;
        }
        ui->buttonUnits->setText(QString::fromUtf8(Pressure::get_local_units_string(heads->GetUnits())));
        ui->buttonUnits->removeEventFilter(touchFilter);
        SetButtonStyle(ui->buttonUnits, "ButtonApp", true);
        UpdateButtonType();
    }
    else
    {
        headText = tr("NO HEAD SELECTED");
        // Without a head both buttons lose their meaning: they are greyed, disabled and given the
        // touch filter.
        for (QPushButton* button : {ui->buttonUnits, ui->buttonType})
        {
            button->setText(tr("INVALID"));
            Filter(button, touchFilter, true);
            SetButtonStyle(button, "ButtonAppGreyed", false);
        }
        noHeadShown = true;
    }
    ui->labelCurrentHeadRange->setText(headText);

    for (int f = 0; f < 3; ++f)
    {
        // The loop index is the field's number, with field 0 at the top.
        const auto field = static_cast<Ui::eAuxiliaryField>(f);
        update_auxiliary(field, instrument->getAuxiliaryDisplay(f));
    }
    ui->barPressureRange->setVisible(instrument->getDisplayBarGraph());
    ui->labelUptime->setVisible(instrument->getDisplayUptimeClock());
    // The head may have lost its tare without a click, for example through enable_tare(false), so
    // the button is set from the head.
    Mirror(ui->buttonTare, heads->GetTare());
    ui->buttonTare->setVisible(instrument->getDisplayTare());

    // A report that comes before the load cell has finished its start is taken without a prompt.
    if (heads->getPromptForLoadCellReinit() &&
        instrument->getCurrentUptimeInSec() > instrument->getLoadCellInitCompleteTime())
        ShowNag(tr("New head installed, would you like to reinitialize loadcell?"), NAG_OK_CANCEL, this,
                &AppHome::HandleLoadCellReinit);

    setUpdatesEnabled(true);
}

// Decides whether the pressure type can be chosen, from the head's base, its native type and the
// presence of a barometer. It expects a head manager and, in its callers, a valid head.
void AppHome::UpdateButtonType()
{
    cHeadMgr* heads = cObjects::headMgr;
    QPushButton* type = ui->buttonType;
    const bool absoluteBase = heads->HasAbsoluteBase();
    const bool absoluteHead = heads->GetNativePressureType() == ABSOLUTE;
    // A type reached by adding the barometer gets its own look.
    const char* look = heads->hasBaroAdded() ? "ButtonAppEmulated" : "ButtonApp";
    if (!absoluteBase && (cObjects::senMgr == nullptr || !cObjects::senMgr->GetBaroPresent()))
    {
        // No barometer to add: the head measures only what it measures natively.
        if (type->isEnabled())
        {
            // Disabling the button makes the test above fail next time, so this runs once and not
            // on each refresh.
            type->removeEventFilter(touchFilter);
            SetButtonStyle(type, "ButtonAppFlat", false);
        }
        const PType current = heads->GetCurrentPressureType();
        // A type chosen while a barometer was there may no longer be possible: a gauge head left
        // at absolute goes back to gauge. The comparison avoids setting the same type again.
        if (absoluteHead && current != ABSOLUTE)
            heads->SetCurrentPressureType(ABSOLUTE);
        else if (!absoluteHead && current != GAUGE)
            heads->SetCurrentPressureType(GAUGE);
    }
    else if (absoluteBase && absoluteHead)
    {
        if (type->isEnabled())
        {
            type->setCheckable(true);
            SetButtonStyle(type, look, true);
        }
    }
    else
    {
        // Either a barometer is present or an absolute base carries a head that is not absolute,
        // so there is a choice. The button is enabled and raised.
        type->setCheckable(true);
        SetButtonStyle(type, look, true);
        Mirror(type, false);
    }
    // Comes last because the first case may just have changed the type.
    type->setText(tr(Pressure::get_pressure_type_display_string(heads->GetCurrentPressureType())));
}

void AppHome::on_buttonUnits_clicked()
{
    PullAllExcept(ui->buttonUnits);
    // The click has toggled the button: a second press brings it up and closes the panel it
    // opened.
    if (!ui->buttonUnits->isChecked())
    {
        emit change_input(Ui::INPUT_BACK);
        return;
    }
    // The units panel serves several targets, so it is told which one before it opens.
    emit change_units_target(Ui::UNITS_TARGET_HEAD);
    emit change_input(Ui::INPUT_UNITS);
}

void AppHome::on_buttonType_clicked()
{
    // Raises the other buttons first, so that at most this one stays down for the panel that
    // follows. A second press goes back, as with the units.
    PullAllExcept(ui->buttonType);
    if (!ui->buttonType->isChecked())
    {
        emit change_input(Ui::INPUT_BACK);
        return;
    }
    // The chooser's bidirectional permission (absolute base only) is the chooser's to take when it
    // is built; this screen asks for it by the panel alone.
    emit change_input(Ui::INPUT_PRESSURE_TYPE);
}
