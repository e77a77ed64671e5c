/*
 * Edits a head through a working record, EDIT, and copies it to a slot or a new file once the user
 * confirms Save. A touched button asks for an input panel; keyboard_execute and the set_pending
 * methods take results, write EDIT, mark the parameter's state and redraw through update_text. Two
 * modes share this path: changing the current head, and new-head mode, where Save waits for a
 * complete set and some entries stay locked until others exist. The head manager holds the record
 * and the mode, the instrument manager the save-required flag, and reset returns everything to the
 * current head.
 */
#include "application/screens/app-head.h"

#include "application/panels/input-alpha.h"
#include "application/panels/input-keyboard.h"
#include "application/screens/app-head-form.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/utility/log.h"
#include "instrument/utility/string-cvt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QStyle>

#include <cmath>
#include <regex>

namespace
{

// Dereferences without a test. update_text, reset, editMode and keyboard_execute check the pointer
// themselves; the click handlers rely on the manager being there.
cHeadMgr& Heads()
{
    return *cObjects::headMgr;
}

cHeadMgr::eHead CurrentSlot()
{
    return static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}

bool Shown()
{
    return cObjects::currentApp == Ui::APP_HEAD;
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// A number typed on the keypad, radix already '.': the whole text, not an empty one nor one that
// merely starts with digits (strtod's reading would take both as 0 or as their head).
bool ReadDecimal(const cStringCvt& cvt, double& value)
{
    // The pattern covers the whole text: "12." and ".5" pass, while ".", "1e3" and "12abc" do not.
    static const std::regex number(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*$)");
    if (!std::regex_match(cvt.GetStringNoTerm(), number))
        return false;
    value = cvt.GetDouble(0);
    // A very long run of digits matches the pattern yet can overflow to infinity, which is refused
    // here. The caller's value has been overwritten by then.
    return std::isfinite(value);
}

bool ReadUnsigned(const cStringCvt& cvt, unsigned& value)
{
    if (!cvt.isUnsignedNumber())
        return false;
    value = cvt.GetUnsigned(0);
    return true;
}

// Style sheet rules on a dynamic property are evaluated when a widget is polished, so a new Tag
// shows its colour only after the style is taken off and put on again.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

AppHead::AppHead(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui_AppHead>())
{
    ui->setupUi(this);
    // Indexed by eParameter throughout, so the order must be that of the enum; a swapped pair
    // would show and colour the wrong button. Selected Head is left out because it is no parameter
    // of the record.
    buttons = {ui->buttonModel,      ui->buttonSN,          ui->buttonPCSN,      ui->buttonRange,
               ui->buttonKnUnits,    ui->buttonKnAbsolute,  ui->buttonKnGauge,   ui->buttonType,
               ui->buttonPistonTC,   ui->buttonMassDensity, ui->buttonDistortionCoeff, ui->buttonMotorType,
               ui->buttonMotorLimit, ui->buttonMotorSpeed,  ui->buttonLocalGravity};
    pageIndex = 0;
    ui->frameAppField->setCurrentIndex(0);
    headAvailable = true;
    // Before the first reset: the reset hangs it on nothing yet, but the locks of new-head mode do.
    touchFilter = new QTouchEventFilter(true, this);
    if (cObjects::headMgr != nullptr)
        reset();
}

AppHead::~AppHead() = default;

bool AppHead::NewHeadMode() const
{
    return Heads().getNewHeadEditMode();
}

// Counts an entry as made whether or not its colour has been drawn yet.
bool AppHead::isSet(eParameter parameter) const
{
    return editStates[parameter] == EDIT_SET || editStates[parameter] == EDIT_SET_REDRAW;
}

// Only records the state. The button changes when polishButtonsForEditMode next reaches it, so
// callers finish with update_text.
void AppHead::Mark(eParameter parameter, bool set)
{
    editStates[parameter] = set ? EDIT_SET_REDRAW : EDIT_NOT_SET_REDRAW;
}

// Stricter than isSet: an entry still waiting for its redraw does not count.
bool AppHead::AllNewFileDataSet() const
{
    for (eEditState state : editStates)
        if (state != EDIT_SET)
            return false;
    return true;
}

// ---- Drawing ----------------------------------------------------------------------------------

void AppHead::update_text()
{
    if (!Shown() || cObjects::headMgr == nullptr)
        return;
    // Painting is held back so that colours, texts and visibility change in one step. A return
    // added after this point would leave the screen frozen unless it turns updates on again.
    setUpdatesEnabled(false);
    // Must come before the texts: it turns EDIT_SET_REDRAW into EDIT_SET, and in new-head mode
    // RightTexts shows a value only for EDIT_SET. The other way round, a fresh entry would stay
    // blank until the next redraw.
    polishButtonsForEditMode();
    RightTexts();

    cInstrumentMgr* instrument = cObjects::instrumentMgr;
    const bool saveRequired = instrument != nullptr && instrument->getCurrentHeadSaveRequired();
    const bool saveShown = NewHeadMode() || saveRequired;
    ui->buttonSave->setVisible(saveShown);
    // In new-head mode only a complete head may be saved: greyed, deaf and disabled until then.
    ui->buttonSave->setEnabled(saveShown && (!NewHeadMode() || rememberedAllSet));
    // New-head mode may have left Save greyed with the touch filter on it; this restores the
    // colour and removes the filter.
    if (!NewHeadMode() && saveRequired)
        SetButtonPropertyGood(ui->buttonSave);

    const bool smart = Heads().isSmartHead(EDIT);
    ui->buttonRestoreSmartHeadBackup->setVisible(smart);
    ui->buttonRestoreSmartHeadBackup->setEnabled(smart);
    setUpdatesEnabled(true);
}

// Fills the value side in one of three ways: new-head mode shows what has been entered, a missing
// head gives blanks, and otherwise the whole EDIT record is shown. Local gravity is read without a
// slot, as it is not taken from that record.
void AppHead::RightTexts()
{
    cHeadMgr& heads = Heads();
    const auto translated = [](const char* text) { return QCoreApplication::translate("AppHead", text); };
    if (NewHeadMode())
    {
        ui->buttonActiveHead->setRightText(QString());
        // The new record also holds values nobody entered; leaving an unset parameter blank keeps
        // them from being taken for entries.
        const auto show = [this](eParameter parameter, const QString& value) {
            buttons[parameter]->setRightText(editStates[parameter] == EDIT_SET ? value : QString());
        };
        show(PARAM_MODEL, Text(heads.GetModelTypeString(EDIT)));
        show(PARAM_SN, Text(heads.GetSerialNumberString(EDIT)));
        show(PARAM_PCSN, Text(heads.GetPistonCylinderSerialNumberString(EDIT)));
        show(PARAM_RANGE, Text(heads.GetNativeRangeString(SOURCE_LOCAL, EDIT)));
        show(PARAM_KN_UNITS, Text(heads.GetKnUnitsString(EDIT)));
        show(PARAM_KN_ABSOLUTE, Text(heads.GetKnString(SOURCE_LOCAL, EDIT, ABSOLUTE)));
        show(PARAM_KN_GAUGE, Text(heads.GetKnString(SOURCE_LOCAL, EDIT, GAUGE)));
        const PType type = heads.GetNativePressureType(EDIT);
        show(PARAM_TYPE, type == ABSOLUTE ? QCoreApplication::translate("AppHead", "Absolute")
                         : type == GAUGE  ? QCoreApplication::translate("AppHead", "Gauge")
                                          : QString());
        show(PARAM_PISTON_TC, Text(heads.GetPistonTCString(SOURCE_LOCAL, EDIT)));
        show(PARAM_MASS_DENSITY, Text(heads.GetPistonMassDensityString(SOURCE_LOCAL, EDIT)));
        show(PARAM_LAMBDA, Text(heads.GetLambdaString(SOURCE_LOCAL, EDIT)));
        const Ui::eMotorType motor = heads.GetMotorType(EDIT);
        show(PARAM_MOTOR_TYPE, motor == Ui::MOTOR_BRUSHED     ? QCoreApplication::translate("AppHead", "Brushed")
                               : motor == Ui::MOTOR_BRUSHLESS ? QCoreApplication::translate("AppHead", "Brushless")
                                                              : QString());
        show(PARAM_MOTOR_LIMIT, Text(heads.GetMotorLimitString(EDIT)));
        show(PARAM_MOTOR_SPEED, Text(heads.GetMotorSpeedString(EDIT)));
        show(PARAM_LOCAL_GRAVITY, Text(heads.GetLocalGravityString()));
        return;
    }
    if (!headAvailable)
    {
        ui->buttonActiveHead->setRightText(QString());
        for (MDualTextPushButton* button : buttons)
            button->setRightText(QString());
        return;
    }
    ui->buttonActiveHead->setRightText(Text(heads.GetShortHeadString(EDIT)));
    buttons[PARAM_MODEL]->setRightText(Text(heads.GetModelTypeString(EDIT)));
    buttons[PARAM_SN]->setRightText(Text(heads.GetSerialNumberString(EDIT)));
    buttons[PARAM_PCSN]->setRightText(Text(heads.GetPistonCylinderSerialNumberString(EDIT)));
    buttons[PARAM_RANGE]->setRightText(Text(heads.GetNativeRangeString(SOURCE_LOCAL, EDIT)));
    buttons[PARAM_KN_UNITS]->setRightText(QString::fromUtf8(Pressure::get_local_units_string(heads.GetCalUnits(EDIT))));
    buttons[PARAM_KN_ABSOLUTE]->setRightText(Text(heads.GetKnString(SOURCE_LOCAL, EDIT, ABSOLUTE)));
    buttons[PARAM_KN_GAUGE]->setRightText(Text(heads.GetKnString(SOURCE_LOCAL, EDIT, GAUGE)));
    buttons[PARAM_TYPE]->setRightText(
        translated(Pressure::get_pressure_type_display_string(heads.GetNativePressureType(EDIT))));
    buttons[PARAM_PISTON_TC]->setRightText(Text(heads.GetPistonTCString(SOURCE_LOCAL, EDIT)));
    buttons[PARAM_MASS_DENSITY]->setRightText(Text(heads.GetPistonMassDensityString(SOURCE_LOCAL, EDIT)));
    buttons[PARAM_LAMBDA]->setRightText(Text(heads.GetLambdaString(SOURCE_LOCAL, EDIT)));
    buttons[PARAM_MOTOR_TYPE]->setRightText(translated(heads.GetMotorTypeString(EDIT).c_str()));
    buttons[PARAM_MOTOR_LIMIT]->setRightText(Text(heads.GetMotorLimitString(EDIT)));
    buttons[PARAM_MOTOR_SPEED]->setRightText(Text(heads.GetMotorSpeedString(EDIT)));
    buttons[PARAM_LOCAL_GRAVITY]->setRightText(Text(heads.GetLocalGravityString()));
}

void AppHead::polishButtonsForEditMode()
{
    if (NewHeadMode())
    {
        const bool allSet = AllNewFileDataSet();
        // Save is touched only when completeness changes. clearAllEdits sets rememberedAllSet to
        // true, so the first pass of a new head, with entries still open, counts as a change and
        // greys the button.
        if (allSet != rememberedAllSet)
        {
            ui->buttonSave->setEnabled(allSet);
            SetButtonTag(ui->buttonSave, allSet ? goodColor : "ButtonAppGreyed", !allSet);
            rememberedAllSet = allSet;
        }
        const auto zero = [this](eParameter p) { return editStates[p] == EDIT_SET; };
        // The arrows speak for the page that is not in view: on index 1 they look at the model,
        // serial numbers and range of the first page, on index 0 at the motor type and limit of
        // the second. A bad colour tells the user to turn the page.
        const bool complete = pageIndex == 1
                                  ? zero(PARAM_MODEL) && zero(PARAM_SN) && zero(PARAM_PCSN) && zero(PARAM_RANGE)
                                  : zero(PARAM_MOTOR_TYPE) && zero(PARAM_MOTOR_LIMIT);
        SetButtonStyleIfNotAlreadySet(ui->buttonPageForward, complete ? goodColor : badColor);
        SetButtonStyleIfNotAlreadySet(ui->buttonPageBack, complete ? goodColor : badColor);
        for (eParameter p : {PARAM_MODEL, PARAM_SN, PARAM_PCSN, PARAM_RANGE, PARAM_TYPE, PARAM_MOTOR_TYPE})
            DrawButtonParameter(p, buttons[p]);
        // Locked buttons are skipped and keep their grey. Their pending state is not used up, so
        // the right colour is drawn on the first redraw after the unlock.
        if (!motorLocked)
        {
            DrawButtonParameter(PARAM_MOTOR_LIMIT, buttons[PARAM_MOTOR_LIMIT]);
            DrawButtonParameter(PARAM_MOTOR_SPEED, buttons[PARAM_MOTOR_SPEED]);
        }
        DrawButtonParameter(PARAM_PISTON_TC, buttons[PARAM_PISTON_TC]);
        if (!knLocked)
        {
            DrawButtonParameter(PARAM_KN_ABSOLUTE, buttons[PARAM_KN_ABSOLUTE]);
            DrawButtonParameter(PARAM_KN_GAUGE, buttons[PARAM_KN_GAUGE]);
        }
        for (eParameter p : {PARAM_MASS_DENSITY, PARAM_KN_UNITS, PARAM_LOCAL_GRAVITY, PARAM_LAMBDA})
            DrawButtonParameter(p, buttons[p]);
        stylesDrawn = true;
        return;
    }
    // Outside new-head mode the colours are put back once, and later redraws skip the work.
    if (!stylesDrawn)
        return;
    // Besides the colour, this takes the touch filter off buttons that were locked.
    for (MDualTextPushButton* button : buttons)
        SetButtonPropertyGood(button);
    SetButtonStyleIfNotAlreadySet(ui->buttonPageForward, goodColor);
    SetButtonStyleIfNotAlreadySet(ui->buttonPageBack, goodColor);
    stylesDrawn = false;
}

// Each change is drawn once: EDIT_NOT_SET_REDRAW becomes EDIT_NOT_SET with the bad colour, and the
// next call returns without the cost of a repolish.
void AppHead::DrawButtonParameter(eParameter parameter, QWidget* button)
{
    eEditState& state = editStates[parameter];
    if (state == EDIT_SET_REDRAW)
    {
        state = EDIT_SET;
        button->setProperty("Tag", QString::fromLatin1(goodColor));
    }
    else if (state == EDIT_NOT_SET_REDRAW)
    {
        state = EDIT_NOT_SET;
        button->setProperty("Tag", QString::fromLatin1(badColor));
    }
    else
        return;
    Repolish(button);
}

// A deaf button has touchFilter installed. Qt keeps one entry of the same filter per object and
// ignores the removal of an absent one, so repeated calls with the same value are harmless.
void AppHead::SetButtonTag(QWidget* button, const char* tag, bool deaf)
{
    button->setProperty("Tag", QString::fromLatin1(tag));
    Repolish(button);
    if (deaf)
        button->installEventFilter(touchFilter);
    else
        button->removeEventFilter(touchFilter);
}

void AppHead::SetButtonPropertyGood(QWidget* button)
{
    SetButtonTag(button, goodColor, false);
}

// Unlocking colours both buttons good even if a value is still unset; a pending state corrects
// that at the next update_text. The flag itself counts only in new-head mode, where the click
// handlers and Accept test it.
void AppHead::SetKnValuesLocked(bool locked)
{
    knLocked = locked;
    for (QWidget* button : {buttons[PARAM_KN_ABSOLUTE], buttons[PARAM_KN_GAUGE]})
        SetButtonTag(button, locked ? "ButtonAppGreyed" : goodColor, locked);
}

void AppHead::SetMotorSettingsLocked(bool locked)
{
    motorLocked = locked;
    for (QWidget* button : {buttons[PARAM_MOTOR_LIMIT], buttons[PARAM_MOTOR_SPEED]})
        SetButtonTag(button, locked ? "ButtonAppGreyed" : goodColor, locked);
}

bool AppHead::PullAllExcept(QPushButton* keep)
{
    PullAllButtonsExcept(ui->settingsGroup, keep);
    return true;
}

// The pressure type stays disabled whatever is asked. Selected Head is not in the table, so a head
// can still be chosen when there is none to edit.
void AppHead::SetEnableOnAllParameterButtons(bool enable)
{
    for (MDualTextPushButton* button : buttons)
        if (button != ui->buttonType)
            button->setEnabled(enable);
}

void AppHead::changeEvent(QEvent* event)
{
    // Only the fixed labels are redone here; translated words among the values follow at the next
    // update_text.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

// ---- Pages ------------------------------------------------------------------------------------

void AppHead::next_page()
{
    // Wraps round: with two pages 0 goes to 1 and 1 back to 0. The index must be set before
    // update_text, because the arrow colours depend on it.
    pageIndex = pageIndex + 1 >= ui->frameAppField->count() ? 0 : pageIndex + 1;
    ui->frameAppField->setCurrentIndex(pageIndex);
    update_icons();
    update_text();
    emit change_input(Ui::INPUT_MENU);
}

void AppHead::previous_page()
{
    pageIndex = pageIndex - 1 < 0 ? ui->frameAppField->count() - 1 : pageIndex - 1;
    ui->frameAppField->setCurrentIndex(pageIndex);
    update_icons();
    update_text();
    emit change_input(Ui::INPUT_MENU);
}

void AppHead::update_icons()
{
    const QPixmap active(QStringLiteral(":/icons/circle_active.png"));
    const QPixmap idle(QStringLiteral(":/icons/circle.png"));
    ui->iconPage1->setPixmap(pageIndex == 0 ? active : idle);
    ui->iconPage2->setPixmap(pageIndex == 1 ? active : idle);
}

void AppHead::on_buttonPageForward_clicked()
{
    next_page();
}

void AppHead::on_buttonPageBack_clicked()
{
    previous_page();
}

// ---- Modes ------------------------------------------------------------------------------------

void AppHead::SetSaveRequired(bool required)
{
    // Without an instrument manager the request is dropped, and update_text then treats the head
    // as needing no save.
    if (cObjects::instrumentMgr == nullptr)
        return;
    if (required)
        cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
    else
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
}

// Empties the EDIT record and resets the entry states. In reset this has to run before the live
// head is copied in, or it would wipe the copy.
void AppHead::clearAllEdits()
{
    rememberedAllSet = true;
    cHeadMgr& heads = Heads();
    if (heads.isValidHead(EDIT))
        heads.getHead(EDIT).initialize();
    heads.SetLocalGravity(heads.GetLocalGravity());
    const auto initial = [this](std::initializer_list<eParameter> list, eEditState state) {
        for (eParameter p : list)
            editStates[p] = state;
    };
    // These nine must be entered or derived before a new head is complete; the six below count as
    // set from the start.
    initial({PARAM_MODEL, PARAM_SN, PARAM_RANGE, PARAM_TYPE, PARAM_MOTOR_TYPE, PARAM_MOTOR_LIMIT, PARAM_MOTOR_SPEED,
             PARAM_KN_ABSOLUTE, PARAM_KN_GAUGE},
            EDIT_NOT_SET_REDRAW);
    initial({PARAM_PCSN, PARAM_PISTON_TC, PARAM_MASS_DENSITY, PARAM_KN_UNITS, PARAM_LOCAL_GRAVITY, PARAM_LAMBDA},
            EDIT_SET_REDRAW);
}

// Asking for the mode that is already on does nothing, so a repeated call does not wipe the
// entries made so far.
void AppHead::editMode(bool on)
{
    if (cObjects::headMgr == nullptr || on == NewHeadMode())
        return;
    if (on)
        clearAllEdits();
    Heads().setNewHeadEditMode(on);
    update_text();
    // Follows the redraw, which may colour these buttons by their states; the locks then lay grey
    // over that. On leaving the mode the same two calls free the buttons again.
    SetKnValuesLocked(on);
    SetMotorSettingsLocked(on);
    // A reset that found no head has disabled these buttons, yet a new head must be enterable in
    // just that case.
    if (on)
        SetEnableOnAllParameterButtons(true);
}

void AppHead::reset()
{
    if (cObjects::headMgr == nullptr)
        return;
    PullAllExcept(nullptr);
    ui->buttonSave->hide();
    ui->buttonSave->setEnabled(false);
    cHeadMgr& heads = Heads();
    heads.setNewHeadEditMode(false);
    // Both locks start closed for a later new-head mode; the normal mode does not consult them.
    // stylesDrawn makes the next redraw return the parameter buttons to the good colour without
    // the filter, whichever mode was left.
    knLocked = true;
    motorLocked = true;
    stylesDrawn = true;
    SetSaveRequired(false);
    clearAllEdits();
    // With no head file and no smart head there is nothing to load, so the parameters are disabled
    // and shown blank. Entering new-head mode or a later reset enables them.
    if (heads.GetNumberHeadFiles() == 0 && !heads.isSmartHead())
    {
        headAvailable = false;
        SetEnableOnAllParameterButtons(false);
        update_text();
        return;
    }
    headAvailable = true;
    // Fills EDIT from the current slot; SaveEditHeadInto makes the opposite copy when the user
    // saves.
    heads.CopyLiveHeadToTemp(CurrentSlot());
    SetEnableOnAllParameterButtons(true);
    update_text();
}

void AppHead::update_smarthead(bool connected)
{
    if (!connected)
        reset();
}

// ---- Pending choices --------------------------------------------------------------------------

void AppHead::set_pending_model_type(Ui::eModelType model)
{
    cHeadMgr& heads = Heads();
    heads.SetModelType(EDIT, model);
    Mark(PARAM_MODEL, true);
    Mark(PARAM_TYPE, true);
    switch (model)
    {
    case Ui::MODEL_LEGACY_760:
    case Ui::MODEL_KLT2600A:
        heads.SetNativePressureType(EDIT, ABSOLUTE);
        break;
    case Ui::MODEL_LEGACY_720:
    case Ui::MODEL_LEGACY_721:
    case Ui::MODEL_LEGACY_740:
    case Ui::MODEL_KLT2600G:
        heads.SetNativePressureType(EDIT, GAUGE);
        break;
    // Any other model settles no pressure type. The record gets DIFFERENTIAL, which new-head mode
    // shows as blank, and the mark made above is taken back, so a new head stays incomplete.
    default:
        heads.SetNativePressureType(EDIT, DIFFERENTIAL);
        Mark(PARAM_TYPE, false);
        break;
    }
    SetSaveRequired(true);
    update_text();
}

void AppHead::set_pending_motor_type(Ui::eMotorType type)
{
    cHeadMgr& heads = Heads();
    // The record keeps the type even when the board refuses the current head's values.
    heads.SetMotorType(EDIT, type, true);
    Mark(PARAM_MOTOR_TYPE, true);
    // The type brings its defaults: a limit of 70 for brushed, 325 for brushless, and a speed of
    // 95. The keypad can change them afterwards.
    bool limitTaken = true;
    if (type == Ui::MOTOR_BRUSHED)
        limitTaken = heads.SetMotorLimit(EDIT, 70);
    else if (type == Ui::MOTOR_BRUSHLESS)
        limitTaken = heads.SetMotorLimit(EDIT, 325);
    // A default the board did not take is not set: the entry stays to be made.
    Mark(PARAM_MOTOR_LIMIT, limitTaken);
    Mark(PARAM_MOTOR_SPEED, heads.SetMotorSpeed(EDIT, 95));
    // Colours limit and speed good for the moment; the redraw below follows the marks and turns
    // one bad again if its default was refused.
    SetMotorSettingsLocked(false);
    SetSaveRequired(true);
    update_text();
}

void AppHead::set_pending_kn_unit(PressureUnits units)
{
    cHeadMgr& heads = Heads();
    // Read before the change, because the linearity update below is given the former unit.
    const PressureUnits old = heads.GetKnUnits(EDIT);
    if (!heads.SetKnUnits(EDIT, units))
        return;
    SetSaveRequired(true);
    Mark(PARAM_KN_UNITS, true);
    // In new-head mode a range never entered stays to be entered (it is 0, which fits).
    const bool rangeEntered = !NewHeadMode() || isSet(PARAM_RANGE);
    if (rangeEntered)
        Mark(PARAM_RANGE, true);
    // The range is a pressure, so only its number changes with the unit: a range of 1 bar is
    // tested as about 14.5 when units is PSI.
    const double range = heads.GetRange(EDIT).get_double(units, DIFFERENTIAL);
    if (cHeadMgr::CheckRangeLimits(range, units))
    {
        if (rangeEntered)
        {
            // Nominal values replace both Kn values here, including any that were typed before the
            // unit changed.
            SetNominalKnValues();
            heads.updateLinearityValuesForNewKnUnit(EDIT, old);
            SetKnValuesLocked(false);
        }
    }
    else
    {
        // A range outside the new unit's limits falls to 0 and must be entered again. Kn goes with
        // it: in new-head mode the pair stays locked until a range is accepted.
        heads.SetRange(EDIT, Pressure(0.0, BAR, DIFFERENTIAL));
        Mark(PARAM_RANGE, false);
        Mark(PARAM_KN_ABSOLUTE, false);
        Mark(PARAM_KN_GAUGE, false);
        SetKnValuesLocked(true);
    }
    update_text();
}

// The nominal Kn is read from the EDIT record, so callers store range and unit first. A new head
// gets nothing until both are set, and a value SetKn refuses is marked as still to be entered. The
// normal mode writes both values without marks.
void AppHead::SetNominalKnValues()
{
    cHeadMgr& heads = Heads();
    const double nominal = heads.GetNominalKn(EDIT);
    if (!NewHeadMode())
    {
        heads.SetKn(EDIT, GAUGE, nominal);
        heads.SetKn(EDIT, ABSOLUTE, nominal);
        return;
    }
    if (!isSet(PARAM_RANGE) || !isSet(PARAM_KN_UNITS))
        return;
    Mark(PARAM_KN_ABSOLUTE, heads.SetKn(EDIT, ABSOLUTE, nominal));
    Mark(PARAM_KN_GAUGE, heads.SetKn(EDIT, GAUGE, nominal));
}

// ---- Entries ----------------------------------------------------------------------------------

void AppHead::keyboard_execute(std::string& text)
{
    if (!Shown() || cObjects::headMgr == nullptr)
        return;
    const int focus = cObjects::keyboardFocus;
    bool prompted = false;
    // On refusal no change_input is sent, so this slot does not take the user away from the entry.
    // If Accept has already shown its own message, parameter_error is held back to avoid a second
    // one.
    if (!Accept(focus, text, prompted))
    {
        if (!prompted)
            emit parameter_error();
        return;
    }
    // Local gravity is no part of the head's record, so changing it asks for no save of the head.
    if (focus != Ui::FOCUS_LOCAL_GRAVITY)
        SetSaveRequired(true);
    update_text();
    if (cObjects::currentInput == Ui::INPUT_ALPHA)
        emit change_app(Ui::APP_HEAD);
    emit change_input(Ui::INPUT_MENU);
}

// True only when the value was parsed, lies within its limits and was taken by the head manager.
// The tests are chained in that order, so a bad text never reaches a setter, and a parameter is
// marked only after its setter agreed.
bool AppHead::Accept(int focus, const std::string& text, bool& prompted)
{
    cHeadMgr& heads = Heads();
    cStringCvt cvt;
    cvt = text;
    cvt.ToPointRadix();
    // Says that new-head mode is on, not that anything is locked: knLocked and motorLocked count
    // only together with it.
    const bool locked = NewHeadMode();
    double v = 0.0;
    unsigned n = 0;
    switch (focus)
    {
    case Ui::FOCUS_KN_ABSOLUTE:
    case Ui::FOCUS_KN_GAUGE:
    {
        if ((locked && knLocked) || !ReadDecimal(cvt, v) || !heads.CheckKnLimits(EDIT, v, NewHeadMode()))
            return false;
        const bool absolute = focus == Ui::FOCUS_KN_ABSOLUTE;
        if (!heads.SetKn(EDIT, absolute ? ABSOLUTE : GAUGE, v))
            return false;
        Mark(absolute ? PARAM_KN_ABSOLUTE : PARAM_KN_GAUGE, true);
        return true;
    }
    case Ui::FOCUS_LAMBDA:
        if (!ReadDecimal(cvt, v) || !cHeadMgr::CheckLambdaLimits(v) || !heads.SetLambda(EDIT, v))
            return false;
        Mark(PARAM_LAMBDA, true);
        return true;
    case Ui::FOCUS_PISTON_DENSITY:
        if (!ReadDecimal(cvt, v) || !cHeadMgr::CheckPistonMassDensityLimits(v) || !heads.SetPistonMassDensity(EDIT, v))
            return false;
        Mark(PARAM_MASS_DENSITY, true);
        return true;
    case Ui::FOCUS_PISTON_TC:
        if (!ReadDecimal(cvt, v) || !cHeadMgr::CheckPistonTCLimits(v) || !heads.SetPistonTC(EDIT, v))
            return false;
        Mark(PARAM_PISTON_TC, true);
        return true;
    case Ui::FOCUS_HEAD_SN:
    {
        const std::string serial = cvt.GetStringNoTerm();
        // Asked before the format check, so that a duplicate gets its own message instead of the
        // general error.
        if (heads.CheckSNAlreadyExists(serial))
        {
            prompted = true;
            ShowNag(QCoreApplication::translate("AppHead", "A head with that serial number already exists"), NAG_OK);
            return false;
        }
        if (!cHeadMgr::isValidSerialNumberString(serial) || !heads.SetSerialNumberString(EDIT, serial))
            return false;
        Mark(PARAM_SN, true);
        return true;
    }
    case Ui::FOCUS_PISTON_CYLINDER_SN:
    {
        const std::string serial = cvt.GetStringNoTerm();
        if (!cHeadMgr::CheckPistonCylinderSerialNumberString(serial) ||
            !heads.SetPistonCylinderSerialNumberString(EDIT, serial))
            return false;
        Mark(PARAM_PCSN, true);
        return true;
    }
    case Ui::FOCUS_RANGE:
    {
        // The typed number is in the Kn unit, for the limit check and the stored pressure alike.
        const PressureUnits units = heads.GetKnUnits(EDIT);
        if (!ReadDecimal(cvt, v) || !cHeadMgr::CheckRangeLimits(v, units) ||
            !heads.SetRange(EDIT, Pressure(v, units, DIFFERENTIAL)))
            return false;
        Mark(PARAM_RANGE, true);
        if (!NewHeadMode())
        {
            // An existing head keeps its Kn values if both still fit the new range; one misfit
            // replaces the pair. A new head gets nominal values after each accepted range, and its
            // Kn buttons open.
            if (!heads.CheckKnLimits(EDIT, heads.GetKn(EDIT, ABSOLUTE), true) ||
                !heads.CheckKnLimits(EDIT, heads.GetKn(EDIT, GAUGE), true))
                SetNominalKnValues();
        }
        else if (isSet(PARAM_KN_UNITS))
        {
            SetNominalKnValues();
            SetKnValuesLocked(false);
        }
        return true;
    }
    case Ui::FOCUS_LOCAL_GRAVITY:
    {
        if (!ReadDecimal(cvt, v))
            return false;
        const Acceleration gravity(v, heads.GetLocalGravityUnits());
        if (!cHeadMgr::CheckLocalGravityLimits(gravity) || !heads.SetLocalGravity(gravity))
            return false;
        if (cObjects::instrumentMgr != nullptr)
            cObjects::instrumentMgr->SetLocalGravityWarning(false);
        Mark(PARAM_LOCAL_GRAVITY, true);
        return true;
    }
    case Ui::FOCUS_MOTOR_LIMIT:
        // The board must take it: a limit it did not acknowledge is not the head's.
        if ((locked && motorLocked) || !ReadUnsigned(cvt, n) || !cHeadMgr::CheckMotorLimitLimits(n) ||
            !heads.SetMotorLimit(EDIT, n))
            return false;
        Mark(PARAM_MOTOR_LIMIT, true);
        return true;
    case Ui::FOCUS_MOTOR_SPEED:
        if ((locked && motorLocked) || !ReadUnsigned(cvt, n) || !cHeadMgr::CheckMotorSpeedLimits(n) ||
            !heads.SetMotorSpeed(EDIT, n))
            return false;
        Mark(PARAM_MOTOR_SPEED, true);
        return true;
    default:
        log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "keyboard func not supported\n");
        return false;
    }
}

// ---- Clicks -----------------------------------------------------------------------------------

bool AppHead::TakeClick(QPushButton* button)
{
    // Qt has toggled the button before this runs: checked means the touch opened it, unchecked
    // that a second touch closed it. In that case the menu returns and the caller must stop.
    PullAllExcept(button);
    if (button->isChecked())
        return true;
    emit change_input(Ui::INPUT_MENU);
    return false;
}

void AppHead::OpenKeyboard(Ui::eKeyboardFocus focus, Ui::eKeyboardType type, unsigned length,
                           const std::string& limit)
{
    // keyboard_execute reads this later to learn which parameter the text belongs to. The panel is
    // set up completely before the signal asks for it, and an empty limit leaves set_limit
    // uncalled.
    cObjects::keyboardFocus = focus;
    InputKeyboard::clear();
    InputKeyboard::set_type(type);
    InputKeyboard::set_edit_length(length);
    if (!limit.empty())
        InputKeyboard::set_limit(limit);
    emit change_input(Ui::INPUT_KEYBOARD);
}

std::string AppHead::LimitLine(double lower, unsigned lowerWidth, unsigned lowerDecimals, double upper,
                               unsigned upperWidth, unsigned upperDecimals, bool trim)
{
    // One converter serves both ends, so each text is copied out before the next number is
    // assigned.
    cStringCvt cvt;
    cvt = lower;
    std::string low = cvt.GetFixedPointString(lowerWidth, lowerDecimals, SOURCE_LOCAL);
    cvt = upper;
    std::string high = cvt.GetFixedPointString(upperWidth, upperDecimals, SOURCE_LOCAL);
    if (trim)
    {
        cvt = low;
        low = cvt.GetStringTrimmed();
        cvt = high;
        high = cvt.GetStringTrimmed();
    }
    return low + " ≤x≤ " + high;
}

std::string AppHead::GetKnLimitString()
{
    cHeadMgr& heads = Heads();
    return LimitLine(cHeadMgr::GetKnLowerLimit(), 8, 2, heads.GetKnUpperLimit(EDIT, NewHeadMode()), 8,
                     heads.GetFractionalDigits() + 1, false);
}

std::string AppHead::GetRangeLimitString()
{
    cHeadMgr& heads = Heads();
    const PressureUnits units = heads.GetKnUnits(EDIT);
    // PSI drops 4 of the fractional digits, other units 3: 5 digits give 1 decimal in PSI and 2
    // elsewhere. The subtraction is signed and stops at 0, since 3 - 4 would otherwise become a
    // huge unsigned count.
    const int less = units == PSI ? 4 : 3;
    const int decimals = std::max(0, static_cast<int>(heads.GetFractionalDigits()) - less);
    return LimitLine(cHeadMgr::GetRangeLowerLimit(units), 8, 2, cHeadMgr::GetRangeUpperLimit(units), 8,
                     static_cast<unsigned>(decimals), true);
}

void AppHead::on_buttonActiveHead_clicked()
{
    if (TakeClick(ui->buttonActiveHead))
        emit change_input(Ui::INPUT_HEAD);
}

void AppHead::on_buttonModel_clicked()
{
    if (!TakeClick(ui->buttonModel))
        return;
    // Pending mode is announced before the panel is asked for; set_pending_model_type then takes
    // the chosen model.
    emit update_model_pending_mode(true);
    emit change_input(Ui::INPUT_MODEL);
}

void AppHead::on_buttonSN_clicked()
{
    if (!TakeClick(ui->buttonSN))
        return;
    // The alpha panel uses the same focus variable as the keypad, so its text goes through
    // keyboard_execute as well.
    cObjects::keyboardFocus = Ui::FOCUS_HEAD_SN;
    InputAlpha::clear();
    InputAlpha::set_type(Ui::ALPHA_RESTRICTED);
    InputAlpha::set_edit_length(8);
    emit change_input(Ui::INPUT_ALPHA);
}

void AppHead::on_buttonPCSN_clicked()
{
    if (TakeClick(ui->buttonPCSN))
        OpenKeyboard(Ui::FOCUS_PISTON_CYLINDER_SN, Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 8, std::string());
}

void AppHead::on_buttonLocalGravity_clicked()
{
    if (!TakeClick(ui->buttonLocalGravity))
        return;
    cHeadMgr& heads = Heads();
    const AccelerationUnits units = heads.GetLocalGravityUnits();
    const std::string limit = LimitLine(cHeadMgr::GetLocalGravityLowerLimit().get_double(units), 8, 6,
                                        cHeadMgr::GetLocalGravityUpperLimit().get_double(units), 8, 6, false);
    OpenKeyboard(Ui::FOCUS_LOCAL_GRAVITY, Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 14, limit);
}

void AppHead::OpenRangeKeyboard()
{
    OpenKeyboard(Ui::FOCUS_RANGE, Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 12, GetRangeLimitString());
}

void AppHead::on_buttonRange_clicked()
{
    if (!TakeClick(ui->buttonRange))
        return;
    // Only an existing head gets the warning. The click then ends here, and HandleNag_ChangeRange
    // opens the keypad after a yes.
    if (NewHeadMode())
        OpenRangeKeyboard();
    else
        ShowNag(QCoreApplication::translate(
                    "AppHead", "Changing the range will reset the linearity for this head.  Proceed?"),
                NAG_YES_NO, this, &AppHead::HandleNag_ChangeRange);
}

void AppHead::on_buttonType_clicked()
{
    // Created disabled: the pressure type follows the model.
}

void AppHead::on_buttonKnGauge_clicked()
{
    // Tested before TakeClick, so a touch on a locked button neither releases another button nor
    // brings back the menu.
    if (NewHeadMode() && knLocked)
        return;
    if (TakeClick(ui->buttonKnGauge))
        OpenKeyboard(Ui::FOCUS_KN_GAUGE, Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 12, GetKnLimitString());
}

void AppHead::on_buttonKnAbsolute_clicked()
{
    if (NewHeadMode() && knLocked)
        return;
    if (TakeClick(ui->buttonKnAbsolute))
        OpenKeyboard(Ui::FOCUS_KN_ABSOLUTE, Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 12, GetKnLimitString());
}

void AppHead::on_buttonDistortionCoeff_clicked()
{
    if (TakeClick(ui->buttonDistortionCoeff))
        OpenKeyboard(Ui::FOCUS_LAMBDA, Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT, 14,
                     LimitLine(cHeadMgr::GetLambdaLowerLimit(), 8, 7, cHeadMgr::GetLambdaUpperLimit(), 8, 7, false));
}

void AppHead::on_buttonMassDensity_clicked()
{
    if (TakeClick(ui->buttonMassDensity))
        OpenKeyboard(Ui::FOCUS_PISTON_DENSITY, Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 14,
                     LimitLine(cHeadMgr::GetPistonMassDensityLowerLimit(), 8, 2,
                               cHeadMgr::GetPistonMassDensityUpperLimit(), 8, 2, false));
}

void AppHead::on_buttonPistonTC_clicked()
{
    if (TakeClick(ui->buttonPistonTC))
        OpenKeyboard(Ui::FOCUS_PISTON_TC, Ui::KEYBOARD_UNSIGNED_DECIMAL_LIMIT, 14,
                     LimitLine(cHeadMgr::GetPistonTCLowerLimit(), 8, 6, cHeadMgr::GetPistonTCUpperLimit(), 8, 6,
                               false));
}

void AppHead::on_buttonMotorType_clicked()
{
    if (!TakeClick(ui->buttonMotorType))
        return;
    emit update_motor_type_pending_mode(true);
    emit change_input(Ui::INPUT_MOTOR_TYPE);
}

void AppHead::on_buttonMotorLimit_clicked()
{
    if (NewHeadMode() && motorLocked)
        return;
    if (TakeClick(ui->buttonMotorLimit))
        OpenKeyboard(Ui::FOCUS_MOTOR_LIMIT, Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 3,
                     cHeadMgr::GetMotorLimitLimitString());
}

void AppHead::on_buttonMotorSpeed_clicked()
{
    if (NewHeadMode() && motorLocked)
        return;
    if (TakeClick(ui->buttonMotorSpeed))
        OpenKeyboard(Ui::FOCUS_MOTOR_SPEED, Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT, 3,
                     cHeadMgr::GetMotorSpeedLimitString());
}

void AppHead::on_buttonKnUnits_clicked()
{
    if (!TakeClick(ui->buttonKnUnits))
        return;
    emit update_kn_units_pending_mode(true);
    emit change_input(Ui::INPUT_KN_UNITS);
}

// ---- Saving -----------------------------------------------------------------------------------

void AppHead::on_buttonSave_clicked()
{
    cHeadMgr& heads = Heads();
    // Follows the order in which HandleNag_Save decides, smart head first, so the question names
    // what will be done. The texts must match SAVE_QUESTIONS letter for letter, or their
    // translations are not found.
    const char* question = heads.isSmartHead(EDIT) ? "Save to smart head?"
                           : NewHeadMode()         ? "Create new head data file?"
                                                   : "Save head data?";
    ShowNag(QCoreApplication::translate("AppHead", question), NAG_OK_CANCEL, this, &AppHead::HandleNag_Save);
}

namespace
{
bool Accepted(NagButtonResponse answer)
{
    return answer == NAG_RESPONSE_YES || answer == NAG_RESPONSE_OK;
}

// For lupdate: the texts chosen at run time above.
[[maybe_unused]] const char* const SAVE_QUESTIONS[] = {
    QT_TRANSLATE_NOOP("AppHead", "Save to smart head?"),
    QT_TRANSLATE_NOOP("AppHead", "Create new head data file?"),
    QT_TRANSLATE_NOOP("AppHead", "Save head data?"),
};
} // namespace

bool AppHead::SaveEditHeadInto(cHeadMgr::eHead slot)
{
    cHeadMgr& heads = Heads();
    // The current slot is changed through ChangeCurrentHead, which receives the copy as a step to
    // run; another slot is copied and saved directly.
    if (slot == CurrentSlot())
        return heads.ChangeCurrentHead([&heads, slot] { return heads.CopyTempToLiveHead(slot); }, true);
    // A refused copy writes nothing: the slot's old record is not saved as if it were the edit.
    return heads.CopyTempToLiveHead(slot) && heads.saveHeadData(slot) != 0;
}

void AppHead::SaveSmartHead()
{
    // On failure neither the save-required flag nor EDIT is reset here, so the user can try Save
    // again.
    if (SaveEditHeadInto(cHeadMgr::SMART_HEAD))
    {
        SetSaveRequired(false);
        reset();
        ShowNag(QCoreApplication::translate("AppHead", "Smart head saved successfully"), NAG_OK);
    }
    else
        ShowNag(QCoreApplication::translate("AppHead", "Error saving to smart head"), NAG_OK);
}

void AppHead::CreateHead()
{
    cHeadMgr& heads = Heads();
    // Writing over a file a loaded head still reads from would give two slots one file (a head
    // keeps its old file name after its serial number changed while the new name was taken).
    const std::string name = cHeadMgr::getFilenameFromSN(heads.GetSerialNumberString(EDIT));
    bool taken = heads.getHeadEnumFromFilename(name) != cHeadMgr::NO_HEAD;
    for (cHeadMgr::eHead slot : heads.getValidHeads())
        taken = taken || heads.getHead(slot).getFileName() == name;
    // A taken name leads to the error message without createNewHeadData being called, even if the
    // user has agreed to overwrite.
    if (!taken && heads.createNewHeadData())
    {
        SetSaveRequired(false);
        reset();
        headAvailable = true;
        ShowNag(QCoreApplication::translate("AppHead", "Head file created"), NAG_OK);
    }
    else
        ShowNag(QCoreApplication::translate("AppHead", "Error creating file"), NAG_OK);
}

void AppHead::SaveEditedHead()
{
    if (SaveEditHeadInto(CurrentSlot()))
    {
        SetSaveRequired(false);
        reset();
        ShowNag(QCoreApplication::translate("AppHead", "Head data saved successfully"), NAG_OK);
    }
    else
        ShowNag(QCoreApplication::translate("AppHead", "Error saving head data"), NAG_OK);
}

void AppHead::HandleNag_Save(NagButtonResponse answer)
{
    if (!Accepted(answer))
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    cHeadMgr& heads = Heads();
    if (heads.isSmartHead(EDIT))
    {
        // Raised for this one save and lowered after success and failure alike, as SaveSmartHead
        // returns normally in both cases.
        heads.EnableCorruptSmartHead(true);
        SaveSmartHead();
        heads.EnableCorruptSmartHead(false);
        return;
    }
    if (NewHeadMode())
    {
        const std::string name = cHeadMgr::getFilenameFromSN(heads.GetSerialNumberString(EDIT));
        // An existing file needs a second question, so this handler ends here and
        // HandleNag_Overwrite goes on from the answer.
        if (heads.CheckFilenameAlreadyExistsInHeadDirectory(name))
        {
            ShowNag(QCoreApplication::translate("AppHead", "A file with that name already exists.  Overwrite?"),
                    NAG_YES_NO, this, &AppHead::HandleNag_Overwrite);
            return;
        }
        CreateHead();
        return;
    }
    SaveEditedHead();
}

void AppHead::HandleNag_Overwrite(NagButtonResponse answer)
{
    if (!Accepted(answer))
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    cHeadMgr& heads = Heads();
    if (heads.isSmartHead() && !NewHeadMode())
        SaveSmartHead();
    else if (NewHeadMode())
        CreateHead();
    else
        SaveEditedHead();
}

void AppHead::HandleNag_ChangeRange(NagButtonResponse answer)
{
    // This question is of the yes/no kind, so YES alone counts. TakeClick is not repeated, as the
    // click that asked has already taken the button.
    if (answer == NAG_RESPONSE_YES)
        OpenRangeKeyboard();
    else
        emit change_input(Ui::INPUT_MENU);
}

void AppHead::on_buttonRestoreSmartHeadBackup_clicked()
{
    ShowNag(QCoreApplication::translate("AppHead",
                                        "Restore Backup Smart Head?\n\nThis will restore all factory data "
                                        "(calibration, Kn values, motor speed, motor limit, accuracy etc.)"),
            NAG_OK_CANCEL, this, &AppHead::HandleNag_RestoreBackup);
}

void AppHead::HandleNag_RestoreBackup(NagButtonResponse answer)
{
    // Nothing is restored before this answer; a refusal just brings back the menu.
    if (!Accepted(answer))
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    Heads().RestoreBackupSmartHeadFile();
}
