// The home screen's three auxiliary fields: caption and units button by kind, the value on the
// window's 150 ms tick, and what the field's buttons do.
#include "application/screens/app-home-form.h"
#include "application/screens/app-home.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/sensor-mgr.h"
#include "instrument/main/ui-ids.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensor/barometer.h"
#include "instrument/modules/sensorboard/environmental-monitor.h"
#include "instrument/modules/sensorboard/sensor-board.h"
#include "instrument/utility/string-cvt.h"

namespace
{
// The fixed look of a field by kind. The row position is the kind's number, so a new kind needs
// its row at the matching place, and Known must pass before the table is read.
struct sKind
{
    // QT_TRANSLATE_NOOP only marks the text for the translators; the lookup happens at run time
    // through tr in update_auxiliary, so the "AppHome" context must stay the class name.
    const char* caption; // translated, but for "+"
    // True for the kinds that select_aux_units acts on; a kind enabled here without a case there
    // would get a button that goes down and opens nothing.
    bool unitsEnabled;
    // False leaves the value right-aligned, which update_auxiliary sets first for each kind.
    bool centred;
};
// By kind, 0 to 19.
const sKind KINDS[] = {
    {"+", false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Uncertainty"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Peak"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Head Temp"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Ambient Temp"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Ambient Humidity"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Ambient Press"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Residual Press"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Alt Units"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Mass"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "Gas Density"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Lambda"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Temp Corr"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Gravity Corr"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Density Corr"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "P/C param"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Rate"), true, false},
    {QT_TRANSLATE_NOOP("AppHome", "EMM"), false, true},
    {QT_TRANSLATE_NOOP("AppHome", "Head Linearity"), false, false},
    {QT_TRANSLATE_NOOP("AppHome", "Time since zero"), false, true},
};

// Guards the index into KINDS: with 20 rows the last valid kind is 19, so LAST_AUX_DISPLAY and the
// table must grow together.
bool Known(int kind)
{
    return kind >= 0 && kind <= Ui::LAST_AUX_DISPLAY;
}

// Empty text when there is no sensor manager, so callers need no check of their own. The text
// comes trimmed, and any padding is added by the caller.
std::string Reading(Ui::eDevice device)
{
    return cObjects::senMgr != nullptr ? cObjects::senMgr->GetSensorReadingString(device).GetStringTrimmed() : "";
}

// Without a sensor manager this gives 0, which the callers cast to a units enum, so they then show
// the text of unit number 0 rather than a blank.
unsigned UnitNumber(Ui::eDevice device)
{
    return cObjects::senMgr != nullptr ? cObjects::senMgr->GetUnits(device).GetUnsigned() : 0;
}

// The ambient sensor's unit serves the head temperature too, in line with the single temperature
// units panel that both kinds open.
QString TemperatureUnitsText()
{
    return QString::fromUtf8(
        Temperature::GetUnitsString(static_cast<::TemperatureUnits>(UnitNumber(Ui::DEVICE_AMB_TEMP))));
}

QString PressureUnitsOf(Ui::eDevice device)
{
    return QString::fromUtf8(Pressure::get_local_units_string(static_cast<PressureUnits>(UnitNumber(device))));
}

// Read anew at each call, so the secondary and rate units follow a change of the current head. The
// number is cast without a range check.
cHeadMgr::eHead CurrentSlot()
{
    return static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}

// Right-aligned in width characters (not bytes: units such as "°C" are UTF-8); a longer text whole.
QString Right(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '));
}

// fromStdString decodes UTF-8, so a degree sign counts as one character when Right pads the
// result.
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

// Draws all of a field except its running value. Defaults that an earlier kind may have changed
// are restored first, then the table row and the switch apply what this kind needs. The value text
// stays until update_auxiliary_value next writes it, save for the empty kind, which blanks it
// here.
void AppHome::update_auxiliary(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind)
{
    if (field < 0 || field > 2 || cObjects::headMgr == nullptr)
        return;
    QPushButton* data = ui->buttonAuxData[field];
    MDualTextPushButton* units = ui->buttonAuxUnits[field];
    QLabel* value = ui->labelAuxValue[field];
    // Undoes what the peak kind leaves behind. A button that stayed uncheckable would never read
    // as checked, and select_aux_units would then answer each touch with INPUT_BACK instead of a
    // units panel.
    units->setCheckable(true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An unknown kind keeps the previous caption and unit text; only the checkable state and the
    // alignment have been reset by now.
    if (!Known(kind))
        return;
    const sKind& k = KINDS[kind];
    data->setText(kind == Ui::AUX_DISPLAY_NONE ? QString::fromLatin1(k.caption) : tr(k.caption));
    if (k.centred)
        value->setAlignment(Qt::AlignCenter);
    cHeadMgr* heads = cObjects::headMgr;
    QString unitText;
    switch (kind)
    {
    case Ui::AUX_DISPLAY_NONE:
        SetLabelTextAutoShrink(value, QString());
        break;
    case Ui::AUX_DISPLAY_UNCERTAINTY:
        unitText = QString::fromUtf8(Pressure::get_local_units_string(heads->GetUnits()));
        break;
    case Ui::AUX_DISPLAY_PEAK:
        unitText = tr("Reset");
        // Here the button is an action, not a choice: it must not stay down after a touch, and
        // select_aux_units handles it without looking at the checked state.
        units->setCheckable(false);
        break;
    case Ui::AUX_DISPLAY_HEAD_TEMPERATURE:
    case Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE:
        unitText = TemperatureUnitsText();
        break;
    case Ui::AUX_DISPLAY_HUMIDITY:
        unitText = tr("%RH");
        break;
    case Ui::AUX_DISPLAY_AMBIENT_PRESSURE:
        unitText = PressureUnitsOf(Ui::DEVICE_BARO);
        break;
    case Ui::AUX_DISPLAY_RESIDUAL_PRESSURE:
        unitText = PressureUnitsOf(Ui::DEVICE_VACUUM);
        break;
    case Ui::AUX_DISPLAY_UNITS:
        // Secondary units are kept by head slot and field, so the three fields can show different
        // units for one head.
        unitText = QString::fromUtf8(Pressure::get_local_units_string(heads->GetSecondaryUnits(CurrentSlot(), field)));
        break;
    case Ui::AUX_DISPLAY_MASS:
        unitText = QString::fromUtf8(cObjects::loadCell != nullptr ? cObjects::loadCell->getUnitsString() : "");
        break;
    case Ui::AUX_DISPLAY_GAS_DENSITY:
        unitText = tr("kg/m3");
        break;
    case Ui::AUX_DISPLAY_RATE:
        unitText = QString::fromUtf8(Time::GetUnitsString(heads->GetRateUnits(CurrentSlot())));
        break;
    default:
        break;
    }
    // Written for kinds without a unit as well: their empty text clears the unit of the kind shown
    // before.
    SetButtonTextAutoShrink(units, unitText);
    units->setEnabled(k.unitsEnabled);
}

// Builds the value text for one kind. The head and instrument managers are used unchecked, so the
// caller must have tested both; a missing sensor manager or load cell gives empty text instead.
// The empty kind and unknown numbers fall to the default and clear the label.
QString AppHome::AuxiliaryValue(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind)
{
    cHeadMgr* heads = cObjects::headMgr;
    switch (kind)
    {
    case Ui::AUX_DISPLAY_UNCERTAINTY:
        return QStringLiteral("\u00b1 ") + QString::fromStdString(heads->GetUncertaintyString());
    case Ui::AUX_DISPLAY_PEAK:
        return QString::fromStdString(heads->GetPeakString());
    case Ui::AUX_DISPLAY_HEAD_TEMPERATURE:
        return QString::fromStdString(Reading(Ui::DEVICE_HEAD_TEMP));
    case Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE:
        return QString::fromStdString(Reading(Ui::DEVICE_AMB_TEMP));
    case Ui::AUX_DISPLAY_HUMIDITY:
        return QString::fromStdString(Reading(Ui::DEVICE_HUMIDITY));
    case Ui::AUX_DISPLAY_AMBIENT_PRESSURE:
        return QString::fromStdString(Reading(Ui::DEVICE_AMB_PRESS));
    case Ui::AUX_DISPLAY_RESIDUAL_PRESSURE:
        return QString::fromStdString(Reading(Ui::DEVICE_VACUUM));
    case Ui::AUX_DISPLAY_UNITS:
        return QString::fromStdString(heads->GetSecondaryPressureString(field));
    case Ui::AUX_DISPLAY_MASS:
        return QString::fromStdString(cObjects::loadCell != nullptr ? cObjects::loadCell->getMassString() : "");
    case Ui::AUX_DISPLAY_GAS_DENSITY:
        return QString::fromStdString(heads->GetGasDensityString());
    case Ui::AUX_DISPLAY_CORRECTION_DISTORTION:
        return QString::fromStdString(heads->GetDistortionCorrectionString());
    case Ui::AUX_DISPLAY_CORRECTION_TEMPERATURE:
        return QString::fromStdString(heads->GetTemperatureCorrectionString());
    case Ui::AUX_DISPLAY_CORRECTION_GRAVITY:
        return QString::fromStdString(heads->GetGravityCorrectionString());
    case Ui::AUX_DISPLAY_CORRECTION_DENSITY:
        return QString::fromStdString(heads->GetDensityCorrectionString());
    case Ui::AUX_DISPLAY_PISTON_CYLINDER:
        return QString::fromStdString(heads->GetPistonCylinderString());
    case Ui::AUX_DISPLAY_RATE:
        return QString::fromStdString(heads->GetPressureRateString());
    case Ui::AUX_DISPLAY_EMM:
    {
        // Two columns of 12 characters. A reading of 21.5 in °C makes "21.5 °C", 7 characters, and
        // gets 5 spaces in front; a longer text is not cut and pushes the line wider.
        const QString first =
            Right(Text(Reading(Ui::DEVICE_AMB_TEMP)) + QStringLiteral(" ") + TemperatureUnitsText(), 12) +
            Right(Text(Reading(Ui::DEVICE_HUMIDITY)) + QStringLiteral(" %RH"), 12);
        const QString second =
            Text(Reading(Ui::DEVICE_AMB_PRESS)) + QStringLiteral(" ") + PressureUnitsOf(Ui::DEVICE_AMB_PRESS);
        return first + QStringLiteral("\n") + second;
    }
    case Ui::AUX_DISPLAY_LINEARITY_DEBUG:
    {
        // The linearity text is taken apart by piece number and reordered. With pieces 3, 7, 1.5,
        // 0.2 and 10 and a gauge type, the lines read "Un 10G M1.5" and "# 3:7 B0.2", each padded
        // on the left to 24 characters so that their right edges meet.
        cStringCvt fields;
        fields = heads->GetActiveLinearityString();
        const PType type = heads->GetCurrentPressureType();
        // Bi-directional counts as absolute here; a type that is none of the three gets no letter.
        const char* suffix = type == ABSOLUTE || type == BI_DIRECTIONAL ? "A" : type == GAUGE ? "G" : "";
        const QString first = Right(Text("Un " + fields.Split(4) + suffix + " M" + fields.Split(2)), 24);
        const QString second = Right(QStringLiteral("#") + Right(Text(fields.Split(0)), 2) +
                                         Text(":" + fields.Split(1) + " B" + fields.Split(3)),
                                     24);
        return first + QStringLiteral("\n") + second;
    }
    case Ui::AUX_DISPLAY_TIME_SINCE_ZERO:
        return QString::fromStdString(cObjects::instrumentMgr->getCurrentTimeSinceZeroInIsoFormat());
    default:
        return QString();
    }
}

// Both managers are required whatever the kind, because AuxiliaryValue uses them without checks.
// If either is missing the label keeps its last text.
void AppHome::update_auxiliary_value(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind)
{
    if (field < 0 || field > 2 || cObjects::headMgr == nullptr || cObjects::instrumentMgr == nullptr)
        return;
    // These two-line texts carry their own labels, so the units button beside them is kept blank.
    if (kind == Ui::AUX_DISPLAY_EMM || kind == Ui::AUX_DISPLAY_LINEARITY_DEBUG)
        SetButtonTextAutoShrink(ui->buttonAuxUnits[field], QString());
    SetLabelTextAutoShrink(ui->labelAuxValue[field], AuxiliaryValue(field, kind));
}

// The button has already toggled when its click arrives: checked means the choice is to open,
// unchecked means a second touch, which goes back.
void AppHome::SelectAuxData(Ui::eAuxiliaryField field)
{
    QPushButton* data = ui->buttonAuxData[field];
    PullAllExcept(data);
    if (data->isChecked())
        emit change_aux_input(field);
    else
        emit change_input(Ui::INPUT_BACK);
}

// The kind decides what a touch on the units button does. The peak is dealt with before anything
// is released; the other kinds use the checked state to open or leave a panel.
void AppHome::select_aux_units(Ui::eAuxiliaryField field, Ui::eAuxiliaryDisplay kind)
{
    if (kind == Ui::AUX_DISPLAY_PEAK)
    {
        // A touch resets the peak at once: no panel, the other buttons stay.
        if (cObjects::headMgr != nullptr)
            cObjects::headMgr->ResetPeak();
        return;
    }
    MDualTextPushButton* units = ui->buttonAuxUnits[field];
    PullAllExcept(units);
    if (!units->isChecked())
    {
        emit change_input(Ui::INPUT_BACK);
        return;
    }
    // Indexed by field without a range check, so the order must follow the field numbers and
    // callers may pass only the three fields.
    static const Ui::eUnitsTarget SECONDARY[] = {Ui::UNITS_TARGET_AUX1, Ui::UNITS_TARGET_AUX2, Ui::UNITS_TARGET_AUX3};
    switch (kind)
    {
    case Ui::AUX_DISPLAY_HEAD_TEMPERATURE:
    case Ui::AUX_DISPLAY_AMBIENT_TEMPERATURE:
        emit change_input(Ui::INPUT_TEMP_UNITS);
        break;
    case Ui::AUX_DISPLAY_AMBIENT_PRESSURE:
        // The target goes out before the panel is asked for, so that a directly connected receiver
        // knows whose units are being chosen when the panel opens. The other pressure cases keep
        // the same order.
        emit change_units_target(Ui::UNITS_TARGET_BARO);
        emit change_input(Ui::INPUT_UNITS);
        break;
    case Ui::AUX_DISPLAY_RESIDUAL_PRESSURE:
        emit change_units_target(Ui::UNITS_TARGET_VACUUM);
        emit change_input(Ui::INPUT_UNITS);
        break;
    case Ui::AUX_DISPLAY_UNITS:
        emit change_units_target(SECONDARY[field]);
        emit change_input(Ui::INPUT_UNITS);
        break;
    case Ui::AUX_DISPLAY_MASS:
        emit change_input(Ui::INPUT_MASS_UNITS);
        break;
    case Ui::AUX_DISPLAY_RATE:
        emit change_input(Ui::INPUT_RATE_UNITS);
        break;
    default:
        break;
    }
}

void AppHome::on_buttonAux1Data_clicked()
{
    SelectAuxData(Ui::AUX_FIELD_1);
}
void AppHome::on_buttonAux2Data_clicked()
{
    SelectAuxData(Ui::AUX_FIELD_2);
}
void AppHome::on_buttonAux3Data_clicked()
{
    SelectAuxData(Ui::AUX_FIELD_3);
}
// The kind is read at the moment of the click, so the action follows the field's current setting.
// The manager counts displays from 0: field 1 is display 0, and each pair must stay matched.
void AppHome::on_buttonAux1Units_clicked()
{
    if (cObjects::instrumentMgr != nullptr)
        select_aux_units(Ui::AUX_FIELD_1, cObjects::instrumentMgr->getAuxiliaryDisplay(0));
}
void AppHome::on_buttonAux2Units_clicked()
{
    if (cObjects::instrumentMgr != nullptr)
        select_aux_units(Ui::AUX_FIELD_2, cObjects::instrumentMgr->getAuxiliaryDisplay(1));
}
void AppHome::on_buttonAux3Units_clicked()
{
    if (cObjects::instrumentMgr != nullptr)
        select_aux_units(Ui::AUX_FIELD_3, cObjects::instrumentMgr->getAuxiliaryDisplay(2));
}
