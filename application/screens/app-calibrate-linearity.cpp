// The linearization pages of the calibration wizard: the setup page, the point table with its
// keypad entries and live capture, the results with Adjust and Save, and the coefficients.
// Every value is in the device's display unit; the sensor manager holds the points entered and
// the screen keeps display copies of them.
#include "application/screens/app-calibrate.h"

#include "application/screens/app-calibrate-form.h"

#include "application/dialogs/input-calibration-choices.h"
#include "application/panels/input-keyboard.h"
#include "application/panels/input-nag.h"
#include "application/panels/keypad-number.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/m-line-graph.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/error.h"
#include "instrument/utility/log.h"
#include "instrument/utility/string-cvt.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace
{
// Size of the capture flags and of the loops over table rows. The button and label lists are
// compared with it before use and hold 11 entries each, so a different maximum needs matching
// widgets in the form.
constexpr unsigned POINTS = cLinearity::MAX_POINTS;
constexpr unsigned SEGMENTS = cLinearity::MAX_SEGMENTS;
// Two characters are enough for the largest count the 11 table rows can show.
constexpr unsigned NUM_POINTS_LENGTH = 2;
constexpr unsigned POINT_LENGTH = 10;
// Field width for the limits of head values; the other linearity devices use the narrower width
// below it, and the one-point and two-point limits the widest.
constexpr unsigned POINT_LIMIT_WIDTH = 7;
constexpr unsigned SENSOR_LIMIT_WIDTH = 3;
constexpr unsigned CAL_LIMIT_WIDTH = 10;
constexpr unsigned SLOPE_WIDTH = 10;
// Slopes have their own fixed decimals instead of the display format of the device, so that a
// small departure from 1, such as 1.0002500, stays visible.
constexpr unsigned SLOPE_DECIMALS = 7;
// The graph never spans less than this either side of zero, so a flat result reads as flat.
constexpr double GRAPH_MIN_RANGE = 0.001;

// The blanks around the sign belong to the joint. They survive because only the upper number is
// stripped of blanks, before it is appended.
const char* const LIMIT_JOIN = " \u2264x\u2264 ";

// The messages of the calculation's error codes, for translation.
const char* const CALCULATION_MESSAGES[] = {
    QT_TRANSLATE_NOOP("AppCalibrate", "Cal Error: Data entry incomplete"),
    QT_TRANSLATE_NOOP("AppCalibrate", "Cal Error: Unable to adjust. Check input data"),
    QT_TRANSLATE_NOOP("AppCalibrate", "Cal Error: Segment discontinuity"),
    QT_TRANSLATE_NOOP("AppCalibrate", "Head linearity coefficients out of tolerance, please re-linearize."),
    QT_TRANSLATE_NOOP("AppCalibrate", "Cal Error: Invalid head selected"),
    QT_TRANSLATE_NOOP("AppCalibrate", "Command not supported for device"),
};

// Yes and OK both count as consent, so one handler serves both kinds of question. Every other
// response is a refusal.
bool Accepted(NagButtonResponse response)
{
    return response == NAG_RESPONSE_YES || response == NAG_RESPONSE_OK;
}

// Dereferences the global pointer without a test, so the sensor manager has to exist before a
// method of these pages runs.
cSensorMgr& Sensors()
{
    return *cObjects::senMgr;
}

// A value with the point it belongs to, as the sensor manager takes them.
cStringCvt AtPoint(double value, unsigned point)
{
    cStringCvt text;
    text = value;
    text.SetIndex(point);
    return text;
}

// A text shown with the language's radix, read as a number.
bool ReadShown(const std::string& shown, double& value)
{
    // The shown text may use a decimal comma, while the keypad parser is given the point form:
    // "1,25" has to become "1.25" first. The result is false when the text is no number, for
    // example when the button is empty.
    cStringCvt text;
    text = shown;
    return ReadKeypadNumber(text.ToPointRadix(), value);
}

// Takes out every blank, not only those at the ends: std::remove moves the kept characters forward
// and erase cuts off the rest.
std::string Trimmed(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// "low ≤x≤ high": the lower limit right-aligned in its field, the upper one without blanks.
std::string LimitLine(double low, double high, unsigned width, unsigned decimals)
{
    // One converter serves both limits, so the lower text has to be copied into the line before
    // the upper value overwrites it. With limits 0 and 10, width 7 and 2 decimals, the line is "
    // 0.00 ≤x≤ 10.00".
    cStringCvt text;
    text = low;
    std::string line = text.GetFixedPointString(width, decimals, SOURCE_LOCAL) + LIMIT_JOIN;
    text = high;
    return line + Trimmed(text.GetFixedPointString(width, decimals, SOURCE_LOCAL));
}

// Takes the limits in the form in which the sensor manager returns them for the one-point and
// two-point entries.
std::string LimitLine(const cStringCvt& low, const cStringCvt& high, unsigned width, unsigned decimals)
{
    return LimitLine(low.GetDouble(0), high.GetDouble(0), width, decimals);
}
} // namespace

// ---- Setup page ------------------------------------------------------------------------------

namespace
{
// A setup button releases the page's others; one toggled off returns to the menu and does
// nothing else. Whether it is on.
bool SetupButtonOn(AppCalibrate& screen, QButtonGroup* group, QPushButton* button)
{
    // The others are released even when this button was toggled off, so no second button on the
    // page stays pressed.
    screen.PullAllExcept(group, button);
    // The click has already changed the check state when the handler runs. A first click therefore
    // arrives here checked and opens the input, and a second click on the same button arrives
    // unchecked and closes it.
    if (button->isChecked())
        return true;
    emit screen.change_input(Ui::INPUT_MENU);
    return false;
}
} // namespace

void AppCalibrate::on_buttonLinearityAsFoundLive_clicked()
{
    if (!SetupButtonOn(*this, ui->bgLinearitySetup, ui->buttonLinearityAsFoundLive))
        return;
    emit change_input(Ui::INPUT_AS_FOUND_LIVE);
}

void AppCalibrate::on_buttonNumPoints_clicked()
{
    if (!SetupButtonOn(*this, ui->bgLinearitySetup, ui->buttonNumPoints))
        return;
    // The focus tells LinearityKeyboardExecute what the entry means, so it has to be set before
    // the keyboard opens. The old text is cleared before type, length and limits are set for this
    // entry.
    cObjects::keyboardFocus = Ui::FOCUS_NUM_POINTS;
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_UNSIGNED_INTEGER_LIMIT);
    InputKeyboard::set_edit_length(NUM_POINTS_LENGTH);
    // This is the range shown to the user as text. Whether the count is taken is decided later by
    // the result of LinearityPoints.
    InputKeyboard::set_limit(std::to_string(cLinearity::MIN_POINTS) + LIMIT_JOIN + std::to_string(POINTS));
    emit change_input(Ui::INPUT_KEYBOARD);
}

void AppCalibrate::on_buttonUpDownRef_clicked()
{
    if (!SetupButtonOn(*this, ui->bgLinearitySetup, ui->buttonUpDownRef))
        return;
    // The same direction input serves references and readings. The type set here tells them apart,
    // so it has to be set before the input opens.
    Sensors().SetCalDirectionType(Ui::CAL_DIRECTION_REFERENCE);
    emit change_input(Ui::INPUT_DIRECTION);
}

void AppCalibrate::on_buttonUpDownRdg_clicked()
{
    if (!SetupButtonOn(*this, ui->bgLinearitySetup, ui->buttonUpDownRdg))
        return;
    // Counterpart of the reference handler: without this line the direction input would act on
    // whichever type was set last.
    Sensors().SetCalDirectionType(Ui::CAL_DIRECTION_READING);
    emit change_input(Ui::INPUT_DIRECTION);
}

void AppCalibrate::on_buttonPressureType_clicked()
{
    if (!SetupButtonOn(*this, ui->bgLinearitySetup, ui->buttonPressureType))
        return;
    // The bidirectional choice is switched off before the panel opens. The setting is made on the
    // class and not on one panel object, so it has to be given at each opening that depends on it.
    InputPressureType::set_allow_bidrectional(false);
    emit change_input(Ui::INPUT_PRESSURE_TYPE);
}

void AppCalibrate::on_buttonLinearityUnits_clicked()
{
    OpenUnits(ui->buttonLinearityUnits, ui->bgLinearitySetup);
}

void AppCalibrate::on_buttonLinearityClearExisting_clicked()
{
    // The check state is not tested here, so each click asks the question. The table changes only
    // in the handler passed to Ask.
    PullAllExcept(ui->bgLinearitySetup, ui->buttonLinearityClearExisting);
    Ask(tr("Clear existing\nlinearity correction?"), NAG_OK_CANCEL, &AppCalibrate::HandleNag_ClearExistingLinearity);
}

void AppCalibrate::on_buttonLinearityRestoreFactory_clicked()
{
    PullAllExcept(ui->bgLinearitySetup, ui->buttonLinearityRestoreFactory);
    Ask(tr("Restore factory calibration?"), NAG_OK_CANCEL, &AppCalibrate::HandleNag_RestoreFactoryLinearity);
}

namespace
{
// The user linearity replaced and stored after an OK. It only counts once stored: a table that
// could not be saved is reported as the failure it is.
void ReplaceUserLinearity(AppCalibrate& screen, NagButtonResponse answer, bool (*replace)(Ui::eDevice),
                          const QString& done, const QString& failed)
{
    // A refusal returns to the menu and leaves both the table in use and the stored one as they
    // were.
    if (!Accepted(answer))
    {
        emit screen.change_input(Ui::INPUT_MENU);
        return;
    }
    // The device comes from askedDevice and not from calDevice, and is read once, so that the
    // replacement and the storing below act on the same device.
    const Ui::eDevice device = screen.askedDevice;
    // The && stops at the first failure: when the replacement fails, nothing is stored. The
    // success text needs both steps to return true.
    ShowNag(replace(device) && Sensors().SaveLinearity(device, Ui::LINEARITY_CUSTOMER) ? done : failed, NAG_OK);
    screen.update_text(false);
}
} // namespace

void AppCalibrate::HandleNag_ClearExistingLinearity(NagButtonResponse answer)
{
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // ReplaceUserLinearity takes. A capture of this would no longer compile.
    ReplaceUserLinearity(
        *this, answer, [](Ui::eDevice device) { return Sensors().LinearityDefault(device, Ui::LINEARITY_CUSTOMER); },
        tr("Default values\nloaded successfully"), tr("Error clearing\nexisting linearity"));
}

void AppCalibrate::HandleNag_RestoreFactoryLinearity(NagButtonResponse answer)
{
    // Same path as clearing, with TransferLinearity as the replacing step, so the restored table
    // also counts only once SaveLinearity has stored it.
    ReplaceUserLinearity(
        *this, answer, [](Ui::eDevice device) { return Sensors().TransferLinearity(device, Ui::LINEARITY_CUSTOMER); },
        tr("Restored factory linearity"), tr("Error restoring\nfactory linearity"));
}

// ---- Point table -----------------------------------------------------------------------------

// Each table button passes itself and its point; the point is the button's two-digit row.
#define HVX_LINEARITY_ROW(NN)                                                                                          \
    void AppCalibrate::on_buttonCol1_##NN##_clicked()                                                                  \
    {                                                                                                                  \
        SetupLinearityKeyboard(ui->buttonCol1_##NN, Ui::FOCUS_LINEARITY_TRUE_UP,                                       \
                               static_cast<Ui::eLinearityPoint>(1##NN - 100));                                         \
    }                                                                                                                  \
    void AppCalibrate::on_buttonCol2_##NN##_clicked()                                                                  \
    {                                                                                                                  \
        ProcessCol2Click(ui->buttonCol2_##NN, static_cast<Ui::eLinearityPoint>(1##NN - 100));                          \
    }                                                                                                                  \
    void AppCalibrate::on_buttonCol3_##NN##_clicked()                                                                  \
    {                                                                                                                  \
        ProcessCol3Click(ui->buttonCol3_##NN, static_cast<Ui::eLinearityPoint>(1##NN - 100));                          \
    }                                                                                                                  \
    void AppCalibrate::on_buttonCol4_##NN##_clicked()                                                                  \
    {                                                                                                                  \
        ProcessKeyEntry(ui->buttonCol4_##NN, static_cast<Ui::eLinearityPoint>(1##NN - 100), false);                    \
    }
// The digit 1 is pasted in front of the row because 08 and 09 are not valid octal literals in C++.
// Row 08 becomes 108 - 100 = 8, and row 10 becomes 110 - 100 = 10. Each line defines the four
// click handlers of one row, so a new row needs a line here, its buttons in the form and its slots
// in the class.
HVX_LINEARITY_ROW(00)
HVX_LINEARITY_ROW(01)
HVX_LINEARITY_ROW(02)
HVX_LINEARITY_ROW(03)
HVX_LINEARITY_ROW(04)
HVX_LINEARITY_ROW(05)
HVX_LINEARITY_ROW(06)
HVX_LINEARITY_ROW(07)
HVX_LINEARITY_ROW(08)
HVX_LINEARITY_ROW(09)
HVX_LINEARITY_ROW(10)
#undef HVX_LINEARITY_ROW

void AppCalibrate::SetupLinearityKeyboard(MDualTextPushButton* button, Ui::eKeyboardFocus focus,
                                          Ui::eLinearityPoint point)
{
    // A click on the cell that is already open unchecks it, which closes the keypad and leaves
    // focus and index alone.
    if (!button->isChecked())
    {
        emit change_input(Ui::INPUT_MENU);
        return;
    }
    PullAllExcept(ui->bgLinearity, button);
    // Focus and index together name the cell being edited. LinearityKeyboardExecute reads both
    // when the entry is confirmed, so they have to be in place before the keyboard is shown.
    cObjects::keyboardFocus = focus;
    cObjects::keyboardIndex = static_cast<int>(point);
    InputKeyboard::clear();
    InputKeyboard::set_type(Ui::KEYBOARD_SIGNED_DECIMAL_LIMIT);
    InputKeyboard::set_edit_length(POINT_LENGTH);
    // The limits belong to this point and direction, and are fetched at each opening because a
    // changed reference moves the window of its reading.
    InputKeyboard::set_limit(GetLimitString(focus, point));
    emit change_input(Ui::INPUT_KEYBOARD);
}

// The test has to match the roles in PopulatePushButtonLists. In the other three layouts this
// column is the reading, and true is passed for a plain reading as well as for an upscale one.
void AppCalibrate::ProcessCol2Click(MDualTextPushButton* button, Ui::eLinearityPoint point)
{
    // With downscale references only the second column holds them.
    if (GetReferenceUpDown() && !GetReadingUpDown())
        SetupLinearityKeyboard(button, Ui::FOCUS_LINEARITY_TRUE_DOWN, point);
    else
        ProcessKeyEntry(button, point, true);
}

// Follows the same layouts as the role table. When only references run both ways, the single
// reading sits here and is passed as upscale, because plain readings share the upscale list and
// flags. With neither running both ways the column is unused and a click does nothing.
void AppCalibrate::ProcessCol3Click(MDualTextPushButton* button, Ui::eLinearityPoint point)
{
    const bool referenceBoth = GetReferenceUpDown();
    const bool readingBoth = GetReadingUpDown();
    if (readingBoth && !referenceBoth)
        ProcessKeyEntry(button, point, false);
    else if (referenceBoth && !readingBoth)
        ProcessKeyEntry(button, point, true);
    else if (referenceBoth && readingBoth)
        SetupLinearityKeyboard(button, Ui::FOCUS_LINEARITY_TRUE_DOWN, point);
}

// Handles a click on a reading cell. Outside Live it opens the keypad; in Live it captures the
// value shown, or offers to clear one captured earlier. The flag upscale picks the list, the flags
// and the focus, and is also true for plain readings.
void AppCalibrate::ProcessKeyEntry(MDualTextPushButton* button, Ui::eLinearityPoint point, bool upscale)
{
    // The capture flags hold POINTS entries, so a larger point would index past their end.
    if (point >= POINTS)
        return;
    const Ui::eKeyboardFocus focus = upscale ? Ui::FOCUS_LINEARITY_INDICATED_UP : Ui::FOCUS_LINEARITY_INDICATED_DOWN;
    if (Sensors().GetCalType() != Ui::CAL_TYPE_LIVE)
    {
        SetupLinearityKeyboard(button, focus, point);
        return;
    }
    PullAllExcept(ui->bgLinearity, button);
    // Taken by reference, because the flag set further down has to change the member itself.
    std::vector<bool>& captured = upscale ? readingUpCaptured : readingDownCaptured;
    if (captured[point])
    {
        // Set before the question is asked, because the answer handler learns from this pointer
        // alone which cell was meant. The captured value stays until the answer is Yes.
        pendingClearButton = button;
        Ask(tr("Would you like to clear this point?"), NAG_YES_NO, &AppCalibrate::HandleUndoPointNag);
        return;
    }
    // The reading is what the button shows: the live value as the user saw it.
    double value = 0.0;
    const bool both = GetReadingUpDown();
    bool accepted = ReadShown(button->getRightText().toStdString(), value);
    if (accepted)
    {
        // The direction setting decides how the value is filed. The same button with upscale true
        // stores a plain reading when readings run one way, and an upscale reading when they run
        // both ways.
        if (!both)
            accepted = SetLinearityNewIndicatedValue(point, value);
        else if (upscale)
            accepted = SetLinearityNewIndicatedValueUpscale(point, value);
        else
            accepted = SetLinearityNewIndicatedValueDownscale(point, value);
    }
    if (accepted)
    {
        // Marks that the head has changes to be saved. Saving the linearity or loading the
        // defaults takes the mark away again.
        cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
        button->setChecked(false);
        // From now on UpdateLiveLinearityButtons skips this cell, which freezes the captured value
        // while the live one moves on.
        captured[point] = true;
        const QList<MDualTextPushButton*>& column = upscale ? readingButtons : readingDownButtons;
        if (point < static_cast<unsigned>(column.size()))
        {
            SetButtonStyle(column[point], {"ButtonApp"}, true);
            // Without the filter touches reach the button, so a later click can offer to clear the
            // point.
            column[point]->removeEventFilter(touchFilter);
        }
    }
    else
        button->setChecked(false);
    emit change_input(Ui::INPUT_MENU);
}

void AppCalibrate::HandleUndoPointNag(NagButtonResponse answer)
{
    // After a restart the table it asked about is gone.
    if (answer == NAG_RESPONSE_YES && pendingClearButton != nullptr && !RestartedSinceAsked())
    {
        // indexOf gives -1 for a button that is not in the list. The cell is looked up by its
        // button, so its column and row come from the lists as they are now. If neither list has
        // it, nothing is cleared.
        const int up = readingButtons.indexOf(pendingClearButton);
        const int down = readingDownButtons.indexOf(pendingClearButton);
        if (up >= 0 || down >= 0)
        {
            pendingClearButton->setRightText(QString());
            // Row and column have to agree: a button found in the reading list clears the upscale
            // flag, which is also the flag of plain readings.
            const unsigned point = static_cast<unsigned>(up >= 0 ? up : down);
            (up >= 0 ? readingUpCaptured : readingDownCaptured)[point] = false;
            // The reading given to the sensor manager goes too, or Adjust would still use it.
            const cLinearity::eDirection direction =
                !GetReadingUpDown() ? cLinearity::PLAIN : (up >= 0 ? cLinearity::UP : cLinearity::DOWN);
            // The index in the argument names the point to clear; 0.0 merely fills the value.
            // Without the captured flag, the next live refresh treats the cell as open again.
            Sensors().ClearNewLinearityValue(calDevice, cLinearity::NEW_INDICATED, direction, AtPoint(0.0, point));
        }
    }
    // Forgotten after every answer, so that a later question cannot act on this button.
    pendingClearButton = nullptr;
    emit change_input(Ui::INPUT_MENU);
}

// Receives the confirmed text of the keypad. Each path ends either in parameter_error, with the
// stored values unchanged, or in a refresh and a return to the menu. The focus and index set when
// the keypad opened decide where the value goes.
void AppCalibrate::LinearityKeyboardExecute(Ui::eKeyboardFocus focus, const std::string& entry)
{
    if (focus == Ui::FOCUS_NUM_POINTS)
    {
        if (!Sensors().HasLinearityCorrection(calDevice))
        {
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Linearity null : Unsupported device %d\r\n",
                        calDevice);
            emit parameter_error();
            return;
        }
        double count = 0.0;
        cStringCvt text;
        text = entry;
        // The parsed number only proves that the entry is numeric; the sensor manager receives the
        // text itself. The test comes first, so an entry that is no number never reaches
        // LinearityPoints.
        if (ReadKeypadNumber(entry, count) && Sensors().LinearityPoints(calDevice, Ui::LINEARITY_CUSTOMER, text))
        {
            update_text(false);
            emit change_input(Ui::INPUT_MENU);
        }
        else
            emit parameter_error();
        return;
    }
    // An empty entry or one that is no number would read as 0, a valid point value.
    double value = 0.0;
    // The index was stored by SetupLinearityKeyboard. It is checked against POINTS later, in
    // SetNew.
    const unsigned point = static_cast<unsigned>(cObjects::keyboardIndex);
    bool accepted = ReadKeypadNumber(entry, value);
    if (accepted)
    {
        switch (focus)
        {
        case Ui::FOCUS_LINEARITY_TRUE_UP:
            // An upscale focus also stands for the plain value: with references running one way,
            // the entry for point 3 goes to the plain table as point 3.
            accepted = GetReferenceUpDown() ? SetLinearityNewTrueValueUpscale(point, value)
                                            : SetLinearityNewTrueValue(point, value);
            break;
        case Ui::FOCUS_LINEARITY_TRUE_DOWN:
            // A downscale entry has a place only while references run both ways. Otherwise the &&
            // refuses it before a setter is called.
            accepted = GetReferenceUpDown() && SetLinearityNewTrueValueDownscale(point, value);
            break;
        case Ui::FOCUS_LINEARITY_INDICATED_UP:
            accepted = GetReadingUpDown() ? SetLinearityNewIndicatedValueUpscale(point, value)
                                          : SetLinearityNewIndicatedValue(point, value);
            break;
        case Ui::FOCUS_LINEARITY_INDICATED_DOWN:
            // The same rule for readings: no downscale value is stored while they run one way.
            accepted = GetReadingUpDown() && SetLinearityNewIndicatedValueDownscale(point, value);
            break;
        default:
            // A focus that belongs to another page is refused, so its entry cannot end up in the
            // point table.
            accepted = false;
            break;
        }
    }
    if (!accepted)
    {
        emit parameter_error();
        return;
    }
    // Reached only after the value was taken, so a refused entry does not mark the head for
    // saving.
    cObjects::instrumentMgr->setCurrentHeadSaveRequired(true);
    update_text(false);
    emit change_input(Ui::INPUT_MENU);
}

namespace
{
// One new value to the sensor manager and, when taken, into the screen's copy.
bool SetNew(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point,
            double value, std::vector<double>& copy)
{
    // The tests run from left to right and stop at the first failure: the point has to be inside
    // the table and the device has to have a linearity before the value is offered. The screen's
    // copy changes only when the sensor manager took the value, so the two do not drift apart.
    if (point >= POINTS || !Sensors().HasLinearityCorrection(device) ||
        !Sensors().SetNewLinearityValue(device, kind, direction, AtPoint(value, point)))
        return false;
    // A copy can be shorter than the table, for instance before its first build. The value is then
    // held by the sensor manager alone, and BuildLinearityTableText reads it in when it finds the
    // copy too short.
    if (point < copy.size())
        copy[point] = value;
    return true;
}
} // namespace

// A new reference moves the point's reading window: a reading taken before and now outside it
// (the window of its own direction) becomes the reference itself. A reading never taken stays
// untaken, so that no calibration counts a value nobody read. The answer is the reference's alone.
#define HVX_REFERENCE_SETTER(NAME, DIRECTION, TRUE_COPY, READING_COPY)                                                 \
    bool AppCalibrate::NAME(unsigned point, double value)                                                              \
    {                                                                                                                  \
        if (!SetNew(calDevice, cLinearity::NEW_TRUE, DIRECTION, point, value, TRUE_COPY))                              \
            return false;                                                                                              \
        valueText = point < READING_COPY.size() ? READING_COPY[point] : 0.0;                                           \
        valueText.SetIndex(point);                                                                                     \
        if (Sensors().IsNewLinearityValueEntered(calDevice, cLinearity::NEW_INDICATED, DIRECTION, valueText) &&        \
            !Sensors().CheckNewIndicatedValueLimits(calDevice, valueText, DIRECTION))                                  \
            SetNew(calDevice, cLinearity::NEW_INDICATED, DIRECTION, point, value, READING_COPY);                       \
        return true;                                                                                                   \
    }
// Example: a reading of 10.2 was taken at reference 10, and the reference is then changed to 20.
// If the window for 20 does not contain 10.2, the reading becomes 20; if it does, 10.2 stays. The
// reference is set first, since the window is to be judged against the new one, and the result
// stays true whatever happens to the reading.
HVX_REFERENCE_SETTER(SetLinearityNewTrueValue, cLinearity::PLAIN, trueValues, indicatedValues)
HVX_REFERENCE_SETTER(SetLinearityNewTrueValueUpscale, cLinearity::UP, trueValuesUp, indicatedValuesUp)
HVX_REFERENCE_SETTER(SetLinearityNewTrueValueDownscale, cLinearity::DOWN, trueValuesDown, indicatedValuesDown)
#undef HVX_REFERENCE_SETTER

bool AppCalibrate::SetLinearityNewIndicatedValue(unsigned point, double value)
{
    // The three reading setters differ only in direction and copy, and leave the reference alone.
    // False means that the point is outside the table, the device has no linearity or the sensor
    // manager refused the value.
    return SetNew(calDevice, cLinearity::NEW_INDICATED, cLinearity::PLAIN, point, value, indicatedValues);
}

bool AppCalibrate::SetLinearityNewIndicatedValueUpscale(unsigned point, double value)
{
    return SetNew(calDevice, cLinearity::NEW_INDICATED, cLinearity::UP, point, value, indicatedValuesUp);
}

bool AppCalibrate::SetLinearityNewIndicatedValueDownscale(unsigned point, double value)
{
    return SetNew(calDevice, cLinearity::NEW_INDICATED, cLinearity::DOWN, point, value, indicatedValuesDown);
}

namespace
{
// The argument carries the point as its index; its 0.0 is only a filler, and the returned
// converter holds the value asked for.
double NewValue(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction, unsigned point)
{
    return Sensors().GetNewLinearityValue(device, kind, direction, AtPoint(0.0, point)).GetDouble(0);
}

double NewLimit(Ui::eDevice device, cLinearity::eLimit limit, cLinearity::eDirection direction, unsigned point)
{
    return Sensors().GetNewLinearityLimit(device, limit, direction, AtPoint(0.0, point)).GetDouble(0);
}
} // namespace

// Builds the limit line shown with the keypad. One-point and two-point focuses are looked up in a
// table of getters; the linearity focuses get their window from the device, the direction and the
// point. Any other focus, or a device without a case in the switch, gives an empty string.
std::string AppCalibrate::GetLimitString(Ui::eKeyboardFocus focus, Ui::eLinearityPoint point)
{
    cSensorMgr& s = Sensors();
    // The one-point and two-point values: the sensor manager's window in the device's decimals.
    using Limit = cStringCvt (cSensorMgr::*)(Ui::eDevice);
    // Pairs each focus with the two getters of its window, as pointers to member functions. A new
    // focus of this kind needs only a row here; the loop below calls the getters on the sensor
    // manager.
    static const struct
    {
        Ui::eKeyboardFocus focus;
        Limit low;
        Limit high;
    } points[] = {
        {Ui::FOCUS_ONE_POINT_REFERENCE, &cSensorMgr::GetMinOnePointReference, &cSensorMgr::GetMaxOnePointReference},
        {Ui::FOCUS_ONE_POINT_READING, &cSensorMgr::GetMinOnePointReading, &cSensorMgr::GetMaxOnePointReading},
        {Ui::FOCUS_HIGH_POINT_REFERENCE, &cSensorMgr::GetMinHighPointReference, &cSensorMgr::GetMaxHighPointReference},
        {Ui::FOCUS_HIGH_POINT_READING, &cSensorMgr::GetMinHighPointReading, &cSensorMgr::GetMaxHighPointReading},
        {Ui::FOCUS_LOW_POINT_REFERENCE, &cSensorMgr::GetMinLowPointReference, &cSensorMgr::GetMaxLowPointReference},
        {Ui::FOCUS_LOW_POINT_READING, &cSensorMgr::GetMinLowPointReading, &cSensorMgr::GetMaxLowPointReading},
    };
    for (const auto& p : points)
        if (p.focus == focus)
            return LimitLine((s.*p.low)(calDevice), (s.*p.high)(calDevice), CAL_LIMIT_WIDTH,
                             s.GetDecimalPoint(calDevice));
    // Relies on the order of the enumeration: the linearity focuses have to stay together, from
    // TRUE_UP to INDICATED_DOWN, or the range test lets a wrong focus in or keeps a right one out.
    if (focus < Ui::FOCUS_LINEARITY_TRUE_UP || focus > Ui::FOCUS_LINEARITY_INDICATED_DOWN)
        return {};

    unsigned width = SENSOR_LIMIT_WIDTH;
    unsigned decimals = 0;
    switch (calDevice)
    {
    case Ui::DEVICE_HEAD:
    {
        cHeadMgr& heads = *cObjects::headMgr;
        width = POINT_LIMIT_WIDTH;
        // The head has no fixed number of decimals: they follow from its range, converted to the
        // current units, and its resolution.
        decimals = cStringCvt::RangeDecimals(heads.GetRange().get_double(heads.GetUnits()), heads.GetResolution());
        break;
    }
    case Ui::DEVICE_HEAD_TEMP:
    case Ui::DEVICE_BARO:
        decimals = s.GetDecimalPoint(calDevice);
        break;
    default:
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Linearity null : Unsupported device %d\r\n",
                    calDevice);
        return {};
    }
    const bool reference = focus == Ui::FOCUS_LINEARITY_TRUE_UP || focus == Ui::FOCUS_LINEARITY_TRUE_DOWN;
    const bool down = focus == Ui::FOCUS_LINEARITY_TRUE_DOWN || focus == Ui::FOCUS_LINEARITY_INDICATED_DOWN;
    const bool both = reference ? GetReferenceUpDown() : GetReadingUpDown();
    // A downscale focus always means DOWN. An upscale one means UP only when its own side,
    // reference or reading, runs both ways, and PLAIN otherwise. This has to agree with the setter
    // chosen in LinearityKeyboardExecute, or the limits shown would belong to another table.
    const cLinearity::eDirection direction = down ? cLinearity::DOWN : (both ? cLinearity::UP : cLinearity::PLAIN);
    const cLinearity::eLimit lower = reference ? cLinearity::TRUE_LOWER : cLinearity::INDICATED_LOWER;
    const cLinearity::eLimit upper = reference ? cLinearity::TRUE_UPPER : cLinearity::INDICATED_UPPER;
    return LimitLine(NewLimit(calDevice, lower, direction, point), NewLimit(calDevice, upper, direction, point), width,
                     decimals);
}

// Example: with references 0, 10 and 20 and x = 12 the distances are 12, 2 and 8, so the answer is
// 1. With x = 5, points 0 and 1 are equally far and 0 stays. With no points the loop does not run
// and the answer is 0.
unsigned AppCalibrate::FindNearestTrueValueIndex(double x)
{
    const unsigned n = std::min(Sensors().GetLinearityPoints(calDevice, Ui::LINEARITY_CUSTOMER).GetUnsigned(0), POINTS);
    const bool both = GetReferenceUpDown();
    unsigned nearest = 0;
    double best = 0.0;
    for (unsigned i = 0; i < n; ++i)
    {
        // With references in both directions the point is represented by their mean: 10 up and 12
        // down count as 11.
        const double reference = both ? (NewValue(calDevice, cLinearity::NEW_TRUE, cLinearity::UP, i) +
                                         NewValue(calDevice, cLinearity::NEW_TRUE, cLinearity::DOWN, i)) /
                                            2.0
                                      : NewValue(calDevice, cLinearity::NEW_TRUE, cLinearity::PLAIN, i);
        const double distance = std::fabs(reference - x);
        // Strictly nearer only: on a tie the lower point stays.
        if (i == 0 || distance < best)
        {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

namespace
{
// The count of the user table, not limited here. Callers either cap it at POINTS or, as
// BuildLinearityCalValues does, refuse a count outside the range.
unsigned PointCount(Ui::eDevice device)
{
    return Sensors().GetLinearityPoints(device, Ui::LINEARITY_CUSTOMER).GetUnsigned(0);
}

// Touches reach the button again, or no longer.
void Deaf(QWidget* widget, QObject* filter, bool deaf)
{
    // Removing first makes repeated calls harmless: the filter is installed once at most, and Qt
    // ignores the removal of a filter that is not there.
    widget->removeEventFilter(filter);
    if (deaf)
        widget->installEventFilter(filter);
}
} // namespace

// Starts the table over on the screen: capture flags, styles, touch filters and, in Live, the
// reading texts. It does not clear the values held by the sensor manager.
void AppCalibrate::ResetLinearity()
{
    // Also gives the flags their full size, which the code that indexes them by point depends on.
    readingUpCaptured.assign(POINTS, false);
    readingDownCaptured.assign(POINTS, false);
    if (referenceDownButtons.size() != static_cast<int>(POINTS))
        PopulatePushButtonLists();
    if (Sensors().HasLinearityCorrection(calDevice))
    {
        const bool live = Sensors().GetCalType() == Ui::CAL_TYPE_LIVE;
        const unsigned n = std::min(PointCount(calDevice), POINTS);
        // Covers all rows and not just those in use, so that a row hidden or made deaf under an
        // earlier count or layout works again when it comes back into use.
        for (unsigned i = 0; i < POINTS; ++i)
        {
            SetButtonStyle(referenceDownButtons[i], {"ButtonApp"}, true);
            if (!referenceDownButtons[i]->isVisible())
                referenceDownButtons[i]->show();
            Deaf(referenceDownButtons[i], touchFilter, false);
            Deaf(readingButtons[i], touchFilter, false);
            Deaf(readingDownButtons[i], touchFilter, false);
        }
        for (unsigned i = 0; i < n; ++i)
            for (MDualTextPushButton* button : {readingButtons[i], readingDownButtons[i]})
            {
                // In Live nothing is captured yet, so the readings start flat and empty and the
                // periodic refresh fills in the nearest one. Otherwise they look like ordinary
                // buttons that open the keypad.
                SetButtonStyle(button, {live ? "ButtonAppFlat" : "ButtonApp"});
                if (live)
                    button->setRightText(QString());
            }
    }
    PullAllExcept(nullptr);
}

// Fills the six display copies from the sensor manager. On success they have one entry per point
// in use, so one index fits all of them. True does not promise entries: a device outside the three
// handled ones leaves the copies empty.
bool AppCalibrate::BuildLinearityCalValues()
{
    if (!Sensors().HasLinearityCorrection(calDevice))
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Linearity null : Unsupported device %d\r\n",
                    calDevice);
        return false;
    }
    const unsigned n = PointCount(calDevice);
    // Tested before the copies are cleared, so an invalid count leaves the earlier values in
    // place.
    if (n < cLinearity::MIN_POINTS || n > POINTS)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__,
                    "invalid num linearity points selected : device %d\r\n", calDevice);
        return false;
    }
    for (std::vector<double>* v :
         {&trueValues, &trueValuesUp, &trueValuesDown, &indicatedValues, &indicatedValuesUp, &indicatedValuesDown})
        v->clear();
    if (calDevice != Ui::DEVICE_HEAD && calDevice != Ui::DEVICE_HEAD_TEMP && calDevice != Ui::DEVICE_BARO)
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__,
                    "Linearity update_text() : Unsupported device %d\r\n", calDevice);
        return true;
    }
    // The sensor manager already gives the head's values in its units and current pressure
    // type: its table is the one of that type.
    const bool referenceBoth = GetReferenceUpDown();
    const bool readingBoth = GetReadingUpDown();
    for (unsigned i = 0; i < n; ++i)
    {
        double up = NewValue(calDevice, cLinearity::NEW_TRUE, referenceBoth ? cLinearity::UP : cLinearity::PLAIN, i);
        // With one direction, down repeats up, and the mean below is the value itself: (10 + 10) /
        // 2 = 10. The plain, upscale and downscale copies can therefore be filled the same way in
        // every layout.
        double down = referenceBoth ? NewValue(calDevice, cLinearity::NEW_TRUE, cLinearity::DOWN, i) : up;
        trueValues.push_back((up + down) / 2.0);
        trueValuesUp.push_back(up);
        trueValuesDown.push_back(down);
        if (readingBoth)
        {
            up = NewValue(calDevice, cLinearity::NEW_INDICATED, cLinearity::UP, i);
            down = NewValue(calDevice, cLinearity::NEW_INDICATED, cLinearity::DOWN, i);
            // The mean of both directions, for example 9.8 up and 10.4 down give 10.1.
            indicatedValues.push_back((up + down) / 2.0);
        }
        else
        {
            up = down = NewValue(calDevice, cLinearity::NEW_INDICATED, cLinearity::PLAIN, i);
            indicatedValues.push_back(up);
        }
        indicatedValuesUp.push_back(up);
        indicatedValuesDown.push_back(down);
    }
    return true;
}

// Sets the full number of points and both directions for readings and references, then reads the
// values again.
void AppCalibrate::DefaultLinearityCalValues()
{
    cSensorMgr& s = Sensors();
    if (!s.HasLinearityCorrection(calDevice))
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Linearity null : Unsupported device %d\r\n",
                    calDevice);
        return;
    }
    cStringCvt count;
    count = POINTS;
    s.LinearityPoints(calDevice, Ui::LINEARITY_CUSTOMER, count);
    s.SetReadingCalDirection(calDevice, Ui::CAL_DIRECTION_UP_DOWN);
    s.SetReferenceCalDirection(calDevice, Ui::CAL_DIRECTION_UP_DOWN);
    // The mark goes once count and directions are set, so loading the defaults does not by itself
    // leave the head waiting to be saved.
    cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
    // Has to come last: count and directions decide how many values are read and from which
    // tables.
    BuildLinearityCalValues();
}

namespace
{
// Puts a value in the display format of the device. Table cells, segment bounds and intercepts all
// pass through here, so they show the same decimals.
QString Formatted(double value, int digits, double range, int resolution)
{
    cStringCvt text;
    text = value;
    return QString::fromStdString(text.GetFixedPointRangeString(static_cast<unsigned>(digits), range,
                                                                static_cast<unsigned>(resolution), SOURCE_LOCAL));
}
} // namespace

void AppCalibrate::BuildLinearityTableText(bool rebuild)
{
    // The labels are checked because the rows below are indexed up to POINTS; before the lists are
    // populated there is nothing to write to.
    if (!isCurrentPage(ui->frameLinearization) || !Sensors().HasLinearityCorrection(calDevice) ||
        indexLabels.size() != static_cast<int>(POINTS))
        return;
    const unsigned n = std::min(PointCount(calDevice), POINTS);
    bool short_ = false;
    for (const std::vector<double>* v :
         {&trueValues, &trueValuesUp, &trueValuesDown, &indicatedValues, &indicatedValuesUp, &indicatedValuesDown})
        short_ = short_ || v->size() < n;
    // The copies are read again on request, or when one has fewer entries than points in use, as
    // after the count was raised from 5 to 8.
    if (rebuild || short_)
        BuildLinearityCalValues();
    // A build that failed leaves nothing to show.
    const unsigned shown =
        std::min<size_t>({n, trueValues.size(), trueValuesUp.size(), trueValuesDown.size(), indicatedValues.size(),
                          indicatedValuesUp.size(), indicatedValuesDown.size()});
    int digits = 0;
    double range = 0.0;
    int resolution = 0;
    getDisplayFormatParameters(digits, range, resolution);
    const bool referenceBoth = GetReferenceUpDown();
    const bool readingBoth = GetReadingUpDown();
    for (unsigned i = 0; i < POINTS; ++i)
    {
        if (i >= shown)
        {
            // Rows past the last value are emptied, so that numbers from a longer table do not
            // remain.
            indexLabels[i]->setText(QString());
            for (MDualTextPushButton* b :
                 {referenceButtons[i], readingButtons[i], referenceDownButtons[i], readingDownButtons[i]})
                b->setRightText(QString());
            continue;
        }
        indexLabels[i]->setText(QString::number(i));
        referenceButtons[i]->setRightText(
            Formatted(referenceBoth ? trueValuesUp[i] : trueValues[i], digits, range, resolution));
        // In Live an uncaptured reading shows the live value, which the periodic refresh writes.
        const bool live = Sensors().GetCalType() == Ui::CAL_TYPE_LIVE;
        if (!live || readingUpCaptured[i])
            readingButtons[i]->setRightText(
                Formatted(readingBoth ? indicatedValuesUp[i] : indicatedValues[i], digits, range, resolution));
        // A downscale reading is written only while readings run both ways, since its button has
        // no place in the other layouts.
        if (readingBoth && (!live || readingDownCaptured[i]))
            readingDownButtons[i]->setRightText(Formatted(indicatedValuesDown[i], digits, range, resolution));
        if (referenceBoth)
            referenceDownButtons[i]->setRightText(Formatted(trueValuesDown[i], digits, range, resolution));
    }
}

// Sorts the buttons of the form by what they hold, so that other methods can ask for the readings
// without knowing the column. The result reflects the directions at the time of the call, so the
// lists have to be built again after a direction changes.
void AppCalibrate::PopulatePushButtonLists()
{
    const QList<MDualTextPushButton*> columns[] = {
        {ui->buttonCol1_00, ui->buttonCol1_01, ui->buttonCol1_02, ui->buttonCol1_03, ui->buttonCol1_04,
         ui->buttonCol1_05, ui->buttonCol1_06, ui->buttonCol1_07, ui->buttonCol1_08, ui->buttonCol1_09,
         ui->buttonCol1_10},
        {ui->buttonCol2_00, ui->buttonCol2_01, ui->buttonCol2_02, ui->buttonCol2_03, ui->buttonCol2_04,
         ui->buttonCol2_05, ui->buttonCol2_06, ui->buttonCol2_07, ui->buttonCol2_08, ui->buttonCol2_09,
         ui->buttonCol2_10},
        {ui->buttonCol3_00, ui->buttonCol3_01, ui->buttonCol3_02, ui->buttonCol3_03, ui->buttonCol3_04,
         ui->buttonCol3_05, ui->buttonCol3_06, ui->buttonCol3_07, ui->buttonCol3_08, ui->buttonCol3_09,
         ui->buttonCol3_10},
        {ui->buttonCol4_00, ui->buttonCol4_01, ui->buttonCol4_02, ui->buttonCol4_03, ui->buttonCol4_04,
         ui->buttonCol4_05, ui->buttonCol4_06, ui->buttonCol4_07, ui->buttonCol4_08, ui->buttonCol4_09,
         ui->buttonCol4_10},
    };
    // The column of the reading, the reference-down and the reading-down buttons, by
    // reference both and reading both; the reference is always the first column.
    static const int roles[2][2][3] = {{{1, 2, 3}, {1, 3, 2}}, {{2, 1, 3}, {1, 2, 3}}};
    // The roles are column indices from 0. With references both ways and readings one way the row
    // is {2, 1, 3}: readings in the third column, downscale references in the second, and the
    // unused downscale readings in the fourth.
    const int* role = roles[GetReferenceUpDown() ? 1 : 0][GetReadingUpDown() ? 1 : 0];
    referenceButtons = columns[0];
    readingButtons = columns[role[0]];
    referenceDownButtons = columns[role[1]];
    readingDownButtons = columns[role[2]];
    indexLabels = {ui->labelIndex_00, ui->labelIndex_01, ui->labelIndex_02, ui->labelIndex_03,
                   ui->labelIndex_04, ui->labelIndex_05, ui->labelIndex_06, ui->labelIndex_07,
                   ui->labelIndex_08, ui->labelIndex_09, ui->labelIndex_10};
}

namespace
{
// Re-polishing every 150 ms would cost more than the whole refresh: only a change is applied.
void Restyle(AppCalibrate& screen, QWidget* widget, const char* tag)
{
    // The property is a list of strings, so the tag is compared as a list with one entry. A widget
    // with several tags counts as different and is restyled.
    if (widget->property("Tag").toStringList() != QStringList{tag})
        screen.SetButtonStyle(widget, {tag});
}

void ShowButton(QWidget* widget)
{
    widget->setEnabled(true);
    // isHidden asks whether the widget itself was hidden. isVisible would also be false while its
    // page is not on top, and show would then be called at every refresh.
    if (widget->isHidden())
        widget->show();
}

// Hides and also disables, the reverse of ShowButton, so that the two can alternate freely and
// each restores what the other changed.
void HideButton(QWidget* widget)
{
    if (!widget->isHidden())
        widget->hide();
    widget->setEnabled(false);
}

void SetRightText(MDualTextPushButton* button, const QString& text)
{
    // The periodic refresh passes here often with the same text, so only a different one is handed
    // to the button.
    if (button->getRightText() != text)
        button->setRightText(text);
}
} // namespace

void AppCalibrate::SetupLinearityTable()
{
    if (readingButtons.size() != static_cast<int>(POINTS))
        PopulatePushButtonLists();
    const bool referenceBoth = GetReferenceUpDown();
    const bool readingBoth = GetReadingUpDown();
    QString headers[4];
    // The arrows mark the direction and appear only where both directions exist. The order of the
    // headings has to match the role table in PopulatePushButtonLists, or a heading would stand
    // above the wrong buttons.
    headers[0] = referenceBoth ? tr("\u2191Reference") : tr("Reference");
    if (referenceBoth && readingBoth)
    {
        headers[1] = tr("\u2191Reading");
        headers[2] = tr("\u2193Reference");
        headers[3] = tr("\u2193Reading");
    }
    else if (referenceBoth)
    {
        headers[1] = tr("\u2193Reference");
        headers[2] = tr("Reading");
    }
    else if (readingBoth)
    {
        headers[1] = tr("\u2191Reading");
        headers[2] = tr("\u2193Reading");
    }
    else
        headers[1] = tr("Reading");
    QLabel* labels[4] = {ui->labelColumn1, ui->labelColumn2, ui->labelColumn3, ui->labelColumn4};
    for (int c = 0; c < 4; ++c)
    {
        if (labels[c]->text() != headers[c])
            labels[c]->setText(headers[c]);
        labels[c]->setEnabled(!headers[c].isEmpty());
    }

    // The headings above are kept up to date whatever page is shown; the rows are handled only on
    // the table page.
    if (!isCurrentPage(ui->frameLinearization))
        return;
    const unsigned n = std::min(PointCount(calDevice), POINTS);
    for (unsigned i = 0; i < POINTS; ++i)
    {
        const bool used = i < n;
        QWidget* label = indexLabels[i];
        if (used)
            ShowButton(label);
        else
            HideButton(label);
        // The flags follow the order of the buttons array: reference, reading, downscale
        // reference, downscale reading. The order is by role, not by screen column, so it holds in
        // every layout.
        const bool shown[4] = {used, used, used && referenceBoth, used && readingBoth};
        MDualTextPushButton* buttons[4] = {referenceButtons[i], readingButtons[i], referenceDownButtons[i],
                                           readingDownButtons[i]};
        for (int b = 0; b < 4; ++b)
        {
            if (shown[b])
                ShowButton(buttons[b]);
            else
            {
                HideButton(buttons[b]);
                // The text goes with the button, so an old number does not reappear when the cell
                // comes back into use.
                SetRightText(buttons[b], QString());
            }
        }
    }
}

// Lets the live value appear only at the point whose reference is nearest. With references 0, 10
// and 20 and a live value of 11.8, row 1 shows it, and the uncaptured readings of rows 0 and 2 are
// hidden and emptied. Captured cells are left alone.
void AppCalibrate::UpdateLiveLinearityButtons(double live)
{
    if (!Sensors().HasLinearityCorrection(calDevice) || readingButtons.size() != static_cast<int>(POINTS))
        return;
    const unsigned n = std::min(PointCount(calDevice), POINTS);
    const unsigned k = FindNearestTrueValueIndex(live);
    const bool both = GetReadingUpDown();
    const auto inside = [&](cLinearity::eDirection direction) {
        // The window is that of the nearest point, with both limits included. It is asked for by
        // direction because the upscale and downscale windows of one point can differ.
        return live >= NewLimit(calDevice, cLinearity::INDICATED_LOWER, direction, k) &&
               live <= NewLimit(calDevice, cLinearity::INDICATED_UPPER, direction, k);
    };
    // The button gets the very text of the reading label, so what ProcessKeyEntry later parses is
    // the number the user saw.
    const QString text = ui->labelReading->text();
    for (unsigned i = 0; i < n; ++i)
    {
        struct sColumn
        {
            MDualTextPushButton* button;
            bool used;
            bool captured;
            cLinearity::eDirection direction;
        };
        const sColumn columns[] = {
            {readingButtons[i], true, readingUpCaptured[i], both ? cLinearity::UP : cLinearity::PLAIN},
            {readingDownButtons[i], both, readingDownCaptured[i], cLinearity::DOWN},
        };
        for (const sColumn& c : columns)
        {
            if (!c.used)
                continue;
            if (c.captured)
                continue;
            // Only the nearest point may be captured now. The filter is installed as well, so the
            // cell is deaf to touches until it becomes the nearest one.
            if (i != k)
            {
                HideButton(c.button);
                SetRightText(c.button, QString());
                Deaf(c.button, touchFilter, true);
                continue;
            }
            // Judged for each column on its own: the same live value can be inside the upscale
            // window and outside the downscale one.
            const bool within = inside(c.direction);
            ShowButton(c.button);
            Restyle(*this, c.button, within ? "ButtonAppStable" : "ButtonAppFlat");
            // Outside the window the value is still shown, but flat and deaf, so a touch cannot
            // capture it.
            Deaf(c.button, touchFilter, !within);
            SetRightText(c.button, text);
        }
    }
}

// Undoes what live capture did to the cells: hidden readings of the points in use are shown again
// and accept touches. Cells already in the right state are not touched.
void AppCalibrate::UpdateAsFoundLinearityButtons()
{
    if (readingButtons.size() != static_cast<int>(POINTS))
        return;
    const unsigned n = std::min(PointCount(calDevice), POINTS);
    const bool both = GetReadingUpDown();
    for (unsigned i = 0; i < n; ++i)
    {
        if (readingButtons[i]->isHidden())
        {
            ShowButton(readingButtons[i]);
            Deaf(readingButtons[i], touchFilter, false);
        }
        MDualTextPushButton* down = readingDownButtons[i];
        if (both && down->isHidden())
        {
            ShowButton(down);
            Deaf(down, touchFilter, false);
        }
        else if (!both && !down->isHidden())
        {
            // With readings in one direction there is no downscale column, so a button left over
            // from the earlier layout is hidden and made deaf.
            HideButton(down);
            Deaf(down, touchFilter, true);
        }
    }
}

// ---- Results and coefficients ------------------------------------------------------------------

void AppCalibrate::on_buttonAdjustLinearity_clicked()
{
    std::string report;
    if (!Sensors().HasLinearityCorrection(calDevice))
        report = tr("This device does not support linearity").toStdString();
    else
    {
        // Zero means success. Another code leads to the failure report, where its error text is
        // looked up for translation in the context "AppCalibrate".
        const int code = Sensors().CalculateLinearity(calDevice);
        if (code == 0)
        {
            report = tr("Linearity calculation succeeded.\nPress save").toStdString();
            // Opens the way for Save, whose handler returns at once while this is false. Style and
            // touch filter change with it, so the button looks and reacts as the flag says.
            linearityAdjusted = true;
            SetButtonStyle(ui->buttonSaveLinearity, {"ButtonApp"}, true);
            ui->buttonSaveLinearity->removeEventFilter(touchFilter);
        }
        else
            report =
                (tr("Linearity calculation failure:") + "\n\n" +
                 QCoreApplication::translate("AppCalibrate", cError::GetErrorString(static_cast<eErrorCode>(code))))
                    .toStdString();
    }
    // The text is sent before the information input is opened, so that the panel has its content
    // when it appears.
    emit information(report);
    emit change_input(Ui::INPUT_INFORMATION);
    update_text(false);
}

void AppCalibrate::on_buttonSaveLinearity_clicked()
{
    // Only a table that a calculation made is stored.
    if (!linearityAdjusted)
        return;
    // The mark for saving is cleared only after the table was stored. On a failure it stays, and
    // the user is told to look at the error log.
    if (Sensors().SaveLinearity(calDevice, Ui::LINEARITY_CUSTOMER))
    {
        cObjects::instrumentMgr->clearCurrentHeadSaveRequired();
        // A later adjustment left unsaved goes back to this table, the one stored now.
        Sensors().SavePendingLinearity(calDevice);
        emit information(tr("Linearity adjustment saved").toStdString());
    }
    else
        emit information(tr("Linearity save failure:\r\nSee error log").toStdString());
    emit change_input(Ui::INPUT_INFORMATION);
    update_text(false);
}

// Plots, for each table point, how far the correction moves the reference value. A perfect table
// gives zeros.
void AppCalibrate::BuildGraphData()
{
    if (!isCurrentPage(ui->frameLinearityResults))
        return;
    // A copy: correcting remembers the segment and the input, which the instrument shows.
    cLinearity table;
    // Head temperature and barometer carry their table in the sensor object; any other device uses
    // the head's. Without a head table the default-constructed copy is plotted.
    const bool sensor = calDevice == Ui::DEVICE_HEAD_TEMP || calDevice == Ui::DEVICE_BARO;
    if (sensor)
        table = Sensors().GetSensor(calDevice).getLinearity();
    else if (cLinearity* head = cObjects::headMgr->Linearity().Table())
        table = *head;
    const Ui::eDevice device = sensor ? calDevice : Ui::DEVICE_HEAD;
    std::vector<double> differences;
    double largest = 0.0;
    for (unsigned i = 0; i < POINTS; ++i)
    {
        const double t = table.getTrueValue(i);
        // Both values are converted before the subtraction, because units can differ by an offset
        // as well as a factor. From 20 to 21 °C is 68 to 69.8 °F, a difference of 1.8; converting
        // the difference of 1 °C directly would give 33.8.
        const double d =
            Sensors().calunits_to_current(device, table.adjust(t)) - Sensors().calunits_to_current(device, t);
        differences.push_back(d);
        // A value that is not finite is still handed to the graph, but it does not set the scale,
        // which would otherwise become useless for the other points.
        if (std::isfinite(d))
            largest = std::max(largest, std::fabs(d));
    }
    // The scale follows the largest deviation in either direction: 0.02 gives 0.02, while 0.0004
    // is raised to the minimum of 0.001.
    ui->linearityGraph->setMinMax(std::max(largest, GRAPH_MIN_RANGE));
    ui->linearityGraph->setData(differences);
    ui->linearityGraph->setHorizontal(true);
    ui->linearityGraph->update();
}

void AppCalibrate::BuildCoefficientData()
{
    if (!isCurrentPage(ui->frameLinearityCoefficients))
        return;
    // The lists are built on first use. The loops below index up to POINTS and SEGMENTS, so
    // shorter lists have to be filled before them.
    if (segmentLabels.size() < static_cast<int>(POINTS) || slopeLabels.size() < static_cast<int>(SEGMENTS) ||
        interceptLabels.size() < static_cast<int>(SEGMENTS))
        PopulateCoefficientLabelLists();
    int digits = 0;
    double range = 0.0;
    int resolution = 0;
    getDisplayFormatParameters(digits, range, resolution);
    // Painting is held back while the labels are written and released at the end, so the table
    // appears in one step. Every way out between the two calls has to switch it on again.
    EnableLinearityCoefficientTableDraws(false);
    const auto entry = [this](cLinearity::eEntry kind, unsigned index) {
        return Sensors().GetLinearityEntry(calDevice, Ui::LINEARITY_CUSTOMER, kind, AtPoint(0.0, index));
    };
    for (unsigned i = 0; i < POINTS; ++i)
        segmentLabels[i]->setText(
            Formatted(entry(cLinearity::ENTRY_TRUE_VALUE, i).GetDouble(0), digits, range, resolution));
    // There is one segment fewer than there are bounds: segment i lies between bounds i and i + 1,
    // so slopes and intercepts need a shorter loop.
    for (unsigned i = 0; i < SEGMENTS; ++i)
    {
        slopeLabels[i]->setText(QString::fromStdString(
            entry(cLinearity::ENTRY_SLOPE, i).GetFixedPointString(SLOPE_WIDTH, SLOPE_DECIMALS, SOURCE_LOCAL)));
        interceptLabels[i]->setText(
            Formatted(entry(cLinearity::ENTRY_INTERCEPT, i).GetDouble(0), digits, range, resolution));
    }
    EnableLinearityCoefficientTableDraws(true);
}

void AppCalibrate::PopulateCoefficientLabelLists()
{
    // The position in the list is the table index, so the order matters: the label with number 1
    // comes first and shows entry 0.
    segmentLabels = {ui->labelColumnSegment_1,  ui->labelColumnSegment_2, ui->labelColumnSegment_3,
                     ui->labelColumnSegment_4,  ui->labelColumnSegment_5, ui->labelColumnSegment_6,
                     ui->labelColumnSegment_7,  ui->labelColumnSegment_8, ui->labelColumnSegment_9,
                     ui->labelColumnSegment_10, ui->labelColumnSegment_11};
    slopeLabels = {ui->labelColumnSlope_1, ui->labelColumnSlope_2, ui->labelColumnSlope_3, ui->labelColumnSlope_4,
                   ui->labelColumnSlope_5, ui->labelColumnSlope_6, ui->labelColumnSlope_7, ui->labelColumnSlope_8,
                   ui->labelColumnSlope_9, ui->labelColumnSlope_10};
    interceptLabels = {ui->labelColumnIntercept_1, ui->labelColumnIntercept_2, ui->labelColumnIntercept_3,
                       ui->labelColumnIntercept_4, ui->labelColumnIntercept_5, ui->labelColumnIntercept_6,
                       ui->labelColumnIntercept_7, ui->labelColumnIntercept_8, ui->labelColumnIntercept_9,
                       ui->labelColumnIntercept_10};
}

void AppCalibrate::EnableLinearityCoefficientTableDraws(bool enable)
{
    if (!isCurrentPage(ui->frameLinearityCoefficients))
        return;
    // Qt repaints a widget when its updates are enabled again, so the new texts need no separate
    // update call.
    for (const QList<QLabel*>* labels : {&segmentLabels, &slopeLabels, &interceptLabels})
        for (QLabel* label : *labels)
            label->setUpdatesEnabled(enable);
}
