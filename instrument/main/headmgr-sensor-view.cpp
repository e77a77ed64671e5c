#include "instrument/main/headmgr-sensor-view.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"

namespace
{
cHeadMgr::eHead CurrentSlot()
{
    return static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}

} // namespace

// ---- Identity ------------------------------------------------------------------------------------

bool cHeadMgrSensorView::isValidHeadSelected() { return mgr.isValidHeadSelected(); }
std::string cHeadMgrSensorView::GetModelTypeString() { return mgr.GetModelTypeString(); }
std::string cHeadMgrSensorView::GetSerialNumberString() { return mgr.GetSerialNumberString(); }
std::string cHeadMgrSensorView::GetFileVersionString() { return mgr.GetFileVersionString(); }
double cHeadMgrSensorView::GetNominalUncertainty(bool requireMatched) { return mgr.GetNominalUncertainty(requireMatched); }
double cHeadMgrSensorView::GetUncertaintyCutoff() { return mgr.GetUncertaintyCutoff(); }

// ---- Units and pressure types --------------------------------------------------------------------

PressureUnits cHeadMgrSensorView::GetUnits() { return mgr.GetUnits(); }
PressureUnits cHeadMgrSensorView::GetCalUnits() { return mgr.GetCalUnits(); }
bool cHeadMgrSensorView::SetUnits(PressureUnits units) { return mgr.SetUnits(units); }

PressureUnits cHeadMgrSensorView::GetSecondaryUnits(Ui::eAuxiliaryField field)
{
    return mgr.GetSecondaryUnits(CurrentSlot(), field);
}

bool cHeadMgrSensorView::SetSecondaryUnits(Ui::eAuxiliaryField field, PressureUnits units)
{
    return mgr.SetSecondaryUnits(field, units);
}

PType cHeadMgrSensorView::GetPressureType() { return mgr.GetPressureType(); }
PType cHeadMgrSensorView::GetCurrentPressureType() { return mgr.GetCurrentPressureType(); }
PType cHeadMgrSensorView::GetNativePressureType() { return mgr.GetNativePressureType(); }
bool cHeadMgrSensorView::SetCurrentPressureType(PType type) { return mgr.SetCurrentPressureType(type); }
bool cHeadMgrSensorView::HasAbsoluteBase() { return mgr.HasAbsoluteBase(); }
void cHeadMgrSensorView::SetAbsoluteBase(bool absolute) { mgr.SetAbsoluteBase(absolute); }

Pressure cHeadMgrSensorView::GetStandardAtmosphere()
{
    // A span of pressure (bar), as the sensor manager shifts readings by it.
    return Pressure(cHeadMgr::GetStandardAtmosphere(), BAR, DIFFERENTIAL);
}

// ---- Readings ------------------------------------------------------------------------------------

double cHeadMgrSensorView::GetPressureDisplayed() { return mgr.GetPressureDisplayed(); }
double cHeadMgrSensorView::GetPressureDisplayed(PressureUnits units) { return mgr.GetPressureDisplayed(units); }
double cHeadMgrSensorView::GetUnfilteredPressure() { return mgr.GetUnfilteredPressure(); }
std::string cHeadMgrSensorView::GetPressureDisplayedString() { return mgr.GetPressureDisplayedString(); }
Pressure cHeadMgrSensorView::GetRange() { return mgr.GetRange(); }
unsigned cHeadMgrSensorView::GetFractionalDigits() { return mgr.GetFractionalDigits(); }
unsigned cHeadMgrSensorView::GetFractionalDigits(PressureUnits units) { return mgr.GetFractionalDigits(units); }
void cHeadMgrSensorView::SetTare(bool take) { (void)mgr.SetTare(take); }
void cHeadMgrSensorView::Update() { (void)mgr.Update(); }
void cHeadMgrSensorView::ResetPeak() { (void)mgr.ResetPeak(); }
std::string cHeadMgrSensorView::GetPeakMax() { return mgr.GetPeakMax(); }
std::string cHeadMgrSensorView::GetPeakMin() { return mgr.GetPeakMin(); }
void cHeadMgrSensorView::SetBaroPresent(bool present) { mgr.SetBaroPresent(present); }
void cHeadMgrSensorView::SetBaroPressure(const Pressure& p) { mgr.SetBaroPressure(p); }
void cHeadMgrSensorView::SetResidualPressure(const Pressure& p) { mgr.SetResidualPressure(p); }
bool cHeadMgrSensorView::setPressureStableLimit(const Pressure& limit) { return mgr.setPressureStableLimit(limit); }
Pressure cHeadMgrSensorView::GetPressureStableLimit() { return mgr.GetPressureStableLimit(); }
void cHeadMgrSensorView::SetResolution(unsigned resolution) { (void)mgr.SetResolution(resolution); }
void cHeadMgrSensorView::LoadDefault() { (void)mgr.LoadDefault(); }

// ---- Calibration data ----------------------------------------------------------------------------

bool cHeadMgrSensorView::SetCertificateString(const std::string& text) { return mgr.SetCertificateString(text); }
std::string cHeadMgrSensorView::GetCertificateString() { return mgr.GetCertificateString(); }
bool cHeadMgrSensorView::SetDateOfCalString(const std::string& text) { return mgr.SetDateOfCalString(text); }
std::string cHeadMgrSensorView::GetDateOfCalString() { return mgr.GetDateOfCalString(); }
void cHeadMgrSensorView::ClearEmulatedZero() { mgr.ClearEmulatedZero(); }

void cHeadMgrSensorView::saveHeadData() { (void)mgr.saveHeadData(); }
bool cHeadMgrSensorView::ChangeCurrentHead(const std::function<bool()>& change, bool save)
{
    return mgr.ChangeCurrentHead(change, save);
}
bool cHeadMgrSensorView::SavePendingLinearity() { return mgr.SavePendingLinearity(); }
bool cHeadMgrSensorView::RevertToPendingLinearity() { return mgr.RevertToPendingLinearity(); }
bool cHeadMgrSensorView::SaveLinearity() { return mgr.SaveLinearity(); }
bool cHeadMgrSensorView::RestoreFactoryLinearity() { return mgr.RestoreFactoryLinearity(); }

// ---- Linearity: the current slot and, where the call names none, its current type -----------------

bool cHeadMgrSensorView::TransferFactoryToLinearity() { return mgr.TransferFactoryToLinearity(CurrentSlot(), Type()); }
bool cHeadMgrSensorView::TransferLinearityToFactory() { return mgr.TransferLinearityToFactory(CurrentSlot(), Type()); }

cLinearity* cHeadMgrSensorView::Table()
{
    return mgr.isValidHeadSelected() ? &mgr.getCurrentHead().getLinearity(Type()) : nullptr;
}

bool cHeadMgrSensorView::SetLinearityNumberPoints(unsigned points)
{
    return mgr.SetLinearityNumberPoints(CurrentSlot(), Type(), points);
}

unsigned cHeadMgrSensorView::GetLinearityNumberPoints()
{
    return mgr.isValidHeadSelected() ? mgr.GetLinearityNumberPoints(CurrentSlot(), Type()) : 0u;
}

bool cHeadMgrSensorView::SetLinearityDefault() { return mgr.SetLinearityDefault(CurrentSlot(), Type()); }
bool cHeadMgrSensorView::SetLinearityDefaultNew() { return mgr.SetLinearityDefaultNew(CurrentSlot(), Type()); }
bool cHeadMgrSensorView::SetFactoryLinearityDefault() { return mgr.SetFactoryLinearityDefault(CurrentSlot(), Type()); }

bool cHeadMgrSensorView::SetLinearitySlope(PType type, unsigned segment, double value)
{
    return mgr.SetLinearitySlope(CurrentSlot(), type, segment, value);
}

double cHeadMgrSensorView::GetLinearitySlope(PType type, unsigned segment)
{
    return mgr.isValidHeadSelected() ? mgr.GetLinearitySlope(CurrentSlot(), type, segment)
                                     : cHeadMgrLink::GetLinearitySlope(type, segment);
}

bool cHeadMgrSensorView::SetFactoryLinearitySlope(PType type, unsigned segment, double value)
{
    return mgr.SetFactoryLinearitySlope(CurrentSlot(), type, segment, value);
}

double cHeadMgrSensorView::GetFactoryLinearitySlope(PType type, unsigned segment)
{
    return mgr.isValidHeadSelected() ? mgr.GetFactoryLinearitySlope(CurrentSlot(), type, segment)
                                     : cHeadMgrLink::GetFactoryLinearitySlope(type, segment);
}

bool cHeadMgrSensorView::SetLinearityTrueValue(unsigned point, double value)
{
    return mgr.SetLinearityTrueValue(CurrentSlot(), Type(), point, value);
}

double cHeadMgrSensorView::GetLinearityTrueValue(PType type, unsigned point)
{
    return mgr.isValidHeadSelected() ? mgr.GetLinearityTrueValue(CurrentSlot(), type, point)
                                     : cHeadMgrLink::GetLinearityTrueValue(type, point);
}

bool cHeadMgrSensorView::SetFactoryLinearityTrueValue(unsigned point, double value)
{
    return mgr.SetFactoryLinearityTrueValue(CurrentSlot(), Type(), point, value);
}

double cHeadMgrSensorView::GetFactoryLinearityTrueValue(PType type, unsigned point)
{
    return mgr.isValidHeadSelected() ? mgr.GetFactoryLinearityTrueValue(CurrentSlot(), type, point)
                                     : cHeadMgrLink::GetFactoryLinearityTrueValue(type, point);
}

bool cHeadMgrSensorView::SetLinearityIntercept(PType type, unsigned segment, double value)
{
    return mgr.SetLinearityIntercept(CurrentSlot(), type, segment, value);
}

double cHeadMgrSensorView::GetLinearityIntercept(PType type, unsigned segment)
{
    return mgr.isValidHeadSelected() ? mgr.GetLinearityIntercept(CurrentSlot(), type, segment)
                                     : cHeadMgrLink::GetLinearityIntercept(type, segment);
}

bool cHeadMgrSensorView::SetFactoryLinearityIntercept(PType type, unsigned segment, double value)
{
    return mgr.SetFactoryLinearityIntercept(CurrentSlot(), type, segment, value);
}

double cHeadMgrSensorView::GetFactoryLinearityIntercept(PType type, unsigned segment)
{
    return mgr.isValidHeadSelected() ? mgr.GetFactoryLinearityIntercept(CurrentSlot(), type, segment)
                                     : cHeadMgrLink::GetFactoryLinearityIntercept(type, segment);
}

// New points and their limits of the current slot and type; refused / 0 without a valid head.
#define HEAD_VIEW_SET_NEW(name)                                                                        \
    bool cHeadMgrSensorView::name(unsigned point, double value)                                        \
    {                                                                                                  \
        return mgr.name(CurrentSlot(), Type(), point, value);                                          \
    }
#define HEAD_VIEW_GET_NEW(name)                                                                        \
    double cHeadMgrSensorView::name(unsigned point)                                                    \
    {                                                                                                  \
        return mgr.isValidHeadSelected() ? mgr.name(CurrentSlot(), Type(), point) : 0.0;               \
    }
HEAD_VIEW_SET_NEW(SetNewTrueValue)
HEAD_VIEW_SET_NEW(SetNewTrueValueUpscale)
HEAD_VIEW_SET_NEW(SetNewTrueValueDownscale)
HEAD_VIEW_SET_NEW(SetNewIndicatedValue)
HEAD_VIEW_SET_NEW(SetNewIndicatedValueUpscale)
HEAD_VIEW_SET_NEW(SetNewIndicatedValueDownscale)
HEAD_VIEW_SET_NEW(CheckNewIndicatedValueLimits)
HEAD_VIEW_GET_NEW(GetNewTrueValue)
HEAD_VIEW_GET_NEW(GetNewTrueValueUpscale)
HEAD_VIEW_GET_NEW(GetNewTrueValueDownscale)
HEAD_VIEW_GET_NEW(GetNewIndicatedValue)
HEAD_VIEW_GET_NEW(GetNewIndicatedValueUpscale)
HEAD_VIEW_GET_NEW(GetNewIndicatedValueDownscale)
HEAD_VIEW_GET_NEW(GetTrueValueLowerLimit)
HEAD_VIEW_GET_NEW(GetTrueValueUpperLimit)
HEAD_VIEW_GET_NEW(GetIndicatedValueLowerLimit)
HEAD_VIEW_GET_NEW(GetIndicatedValueUpperLimit)
#undef HEAD_VIEW_SET_NEW
#undef HEAD_VIEW_GET_NEW

// The directional limits have no head-manager operation: the current head's table answers them.
#define HEAD_VIEW_RECORD_LIMIT(name, call)                                                             \
    double cHeadMgrSensorView::name(unsigned point)                                                    \
    {                                                                                                  \
        cLinearity* t = Table();                                                                       \
        return t != nullptr ? t->call(point) : 0.0;                                                    \
    }
HEAD_VIEW_RECORD_LIMIT(GetTrueValueLowerLimitUpscale, getTrueValueLowerLimitUpscale)
HEAD_VIEW_RECORD_LIMIT(GetTrueValueUpperLimitUpscale, getTrueValueUpperLimitUpscale)
HEAD_VIEW_RECORD_LIMIT(GetTrueValueLowerLimitDownscale, getTrueValueLowerLimitDownscale)
HEAD_VIEW_RECORD_LIMIT(GetTrueValueUpperLimitDownscale, getTrueValueUpperLimitDownscale)
HEAD_VIEW_RECORD_LIMIT(GetIndicatedValueLowerLimitUpscale, getIndicatedValueLowerLimitUpscale)
HEAD_VIEW_RECORD_LIMIT(GetIndicatedValueUpperLimitUpscale, getIndicatedValueUpperLimitUpscale)
HEAD_VIEW_RECORD_LIMIT(GetIndicatedValueLowerLimitDownscale, getIndicatedValueLowerLimitDownscale)
HEAD_VIEW_RECORD_LIMIT(GetIndicatedValueUpperLimitDownscale, getIndicatedValueUpperLimitDownscale)
#undef HEAD_VIEW_RECORD_LIMIT

int cHeadMgrSensorView::LinearityCalculate() { return mgr.LinearityCalculate(); }

bool cHeadMgrSensorView::SetLinearityReferenceBothDirection(bool both)
{
    return mgr.SetLinearityReferenceBothDirection(CurrentSlot(), Type(), both);
}

bool cHeadMgrSensorView::GetLinearityReferenceBothDirection()
{
    return mgr.isValidHeadSelected() && mgr.GetLinearityReferenceBothDirection(CurrentSlot(), Type());
}

bool cHeadMgrSensorView::SetLinearityReadingBothDirection(bool both)
{
    return mgr.SetLinearityReadingBothDirection(CurrentSlot(), Type(), both);
}

bool cHeadMgrSensorView::GetLinearityReadingBothDirection()
{
    return mgr.isValidHeadSelected() && mgr.GetLinearityReadingBothDirection(CurrentSlot(), Type());
}

// ---- Filter --------------------------------------------------------------------------------------

// A head already filtering that way refuses the change; the setting is taken all the same.
bool cHeadMgrSensorView::SetFilterType(eFilterType type)
{
    return mgr.SetFilterType(type) || GetFilterType() == type;
}
eFilterType cHeadMgrSensorView::GetFilterType() { return mgr.GetFilterType(CurrentSlot()); }
bool cHeadMgrSensorView::SetFilterLevel(eFilterLevel level)
{
    return mgr.SetFilterLevel(level) || GetFilterLevel() == level;
}
eFilterLevel cHeadMgrSensorView::GetFilterLevel() { return mgr.GetFilterLevel(CurrentSlot()); }
bool cHeadMgrSensorView::SetFilterLength(unsigned length) { return mgr.SetFilterLength(length); }
unsigned cHeadMgrSensorView::GetFilterLength() { return mgr.GetFilterLength(); }
bool cHeadMgrSensorView::SetFilterPercent(double percent) { return mgr.SetFilterPercent(percent); }
double cHeadMgrSensorView::GetFilterPercent() { return mgr.GetFilterPercent(); }
bool cHeadMgrSensorView::SetFilterWindow(double window) { return mgr.SetFilterWindow(window); }
double cHeadMgrSensorView::GetFilterWindow() { return mgr.GetFilterWindow(); }
