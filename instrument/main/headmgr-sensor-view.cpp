#include "instrument/main/headmgr-sensor-view.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"

namespace
{
cHeadMgr::eHead CurrentSlot()
{
    return static_cast<cHeadMgr::eHead>(cObjects::currentHead);
}

// A value of a table that may be missing (no valid head): refused, or the link's own answer.
bool TableSet(cLinearity* table, bool (cLinearity::*set)(unsigned, double), unsigned index, double value)
{
    return table != nullptr && (table->*set)(index, value);
}

double TableGet(cLinearity* table, double (cLinearity::*get)(unsigned) const, unsigned index, double fallback)
{
    return table != nullptr ? (table->*get)(index) : fallback;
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

bool cHeadMgrSensorView::TransferFactoryToLinearity()
{
    return mgr.isValidHeadSelected() && mgr.getCurrentHead().transferFactoryToLinearity() != 0;
}

bool cHeadMgrSensorView::TransferLinearityToFactory()
{
    return mgr.isValidHeadSelected() && mgr.getCurrentHead().transferLinearityToFactory() != 0;
}

// ---- Linearity -----------------------------------------------------------------------------------

cLinearity* cHeadMgrSensorView::Table(PType type)
{
    return mgr.isValidHeadSelected() ? &mgr.getCurrentHead().getLinearity(type) : nullptr;
}

cLinearity* cHeadMgrSensorView::FactoryTable(PType type)
{
    return mgr.isValidHeadSelected() ? &mgr.getCurrentHead().getFactoryLinearity(type) : nullptr;
}

bool cHeadMgrSensorView::SetLinearityNumberPoints(unsigned points)
{
    cLinearity* t = Table();
    return t != nullptr && t->setNumPoints(points);
}

unsigned cHeadMgrSensorView::GetLinearityNumberPoints()
{
    cLinearity* t = Table();
    return t != nullptr ? t->getNumPoints() : 0u;
}

bool cHeadMgrSensorView::SetLinearityDefault()
{
    cLinearity* t = Table();
    return t != nullptr && t->setDefaultAll();
}

bool cHeadMgrSensorView::SetLinearityDefaultNew()
{
    cLinearity* t = Table();
    if (t == nullptr)
        return false;
    t->setDefaultNew();
    return true;
}

bool cHeadMgrSensorView::SetFactoryLinearityDefault()
{
    cLinearity* t = FactoryTable();
    return t != nullptr && t->setDefaultAll();
}

bool cHeadMgrSensorView::SetLinearitySlope(PType type, unsigned segment, double value)
{
    return TableSet(Table(type), &cLinearity::setSlope, segment, value);
}

double cHeadMgrSensorView::GetLinearitySlope(PType type, unsigned segment)
{
    return TableGet(Table(type), &cLinearity::getSlope, segment, cHeadMgrLink::GetLinearitySlope(type, segment));
}

bool cHeadMgrSensorView::SetFactoryLinearitySlope(PType type, unsigned segment, double value)
{
    return TableSet(FactoryTable(type), &cLinearity::setSlope, segment, value);
}

double cHeadMgrSensorView::GetFactoryLinearitySlope(PType type, unsigned segment)
{
    return TableGet(FactoryTable(type), &cLinearity::getSlope, segment, cHeadMgrLink::GetFactoryLinearitySlope(type, segment));
}

bool cHeadMgrSensorView::SetLinearityTrueValue(unsigned point, double value)
{
    return TableSet(Table(), &cLinearity::setTrueValue, point, value);
}

double cHeadMgrSensorView::GetLinearityTrueValue(PType type, unsigned point)
{
    return TableGet(Table(type), &cLinearity::getTrueValue, point, cHeadMgrLink::GetLinearityTrueValue(type, point));
}

bool cHeadMgrSensorView::SetFactoryLinearityTrueValue(unsigned point, double value)
{
    return TableSet(FactoryTable(), &cLinearity::setTrueValue, point, value);
}

double cHeadMgrSensorView::GetFactoryLinearityTrueValue(PType type, unsigned point)
{
    return TableGet(FactoryTable(type), &cLinearity::getTrueValue, point, cHeadMgrLink::GetFactoryLinearityTrueValue(type, point));
}

bool cHeadMgrSensorView::SetLinearityIntercept(PType type, unsigned segment, double value)
{
    return TableSet(Table(type), &cLinearity::setIntercept, segment, value);
}

double cHeadMgrSensorView::GetLinearityIntercept(PType type, unsigned segment)
{
    return TableGet(Table(type), &cLinearity::getIntercept, segment, cHeadMgrLink::GetLinearityIntercept(type, segment));
}

bool cHeadMgrSensorView::SetFactoryLinearityIntercept(PType type, unsigned segment, double value)
{
    return TableSet(FactoryTable(type), &cLinearity::setIntercept, segment, value);
}

double cHeadMgrSensorView::GetFactoryLinearityIntercept(PType type, unsigned segment)
{
    return TableGet(FactoryTable(type), &cLinearity::getIntercept, segment, cHeadMgrLink::GetFactoryLinearityIntercept(type, segment));
}

// New points and their limits: the current type's customer table; 0 / refused without a head.
#define HEAD_VIEW_SET_NEW(name, call)                                                                  \
    bool cHeadMgrSensorView::name(unsigned point, double value)                                        \
    {                                                                                                  \
        cLinearity* t = Table();                                                                       \
        return t != nullptr && t->call(point, value);                                                  \
    }
#define HEAD_VIEW_GET_NEW(name, call)                                                                  \
    double cHeadMgrSensorView::name(unsigned point)                                                    \
    {                                                                                                  \
        cLinearity* t = Table();                                                                       \
        return t != nullptr ? t->call(point) : 0.0;                                                    \
    }

HEAD_VIEW_SET_NEW(SetNewTrueValue, setNewTrueValue)
HEAD_VIEW_SET_NEW(SetNewTrueValueUpscale, setNewTrueValueUpscale)
HEAD_VIEW_SET_NEW(SetNewTrueValueDownscale, setNewTrueValueDownscale)
HEAD_VIEW_SET_NEW(SetNewIndicatedValue, setNewIndicatedValue)
HEAD_VIEW_SET_NEW(SetNewIndicatedValueUpscale, setNewIndicatedValueUpscale)
HEAD_VIEW_SET_NEW(SetNewIndicatedValueDownscale, setNewIndicatedValueDownscale)
HEAD_VIEW_SET_NEW(CheckNewIndicatedValueLimits, checkNewIndicatedValueLimits)
HEAD_VIEW_GET_NEW(GetNewTrueValue, getNewTrueValue)
HEAD_VIEW_GET_NEW(GetNewTrueValueUpscale, getNewTrueValueUpscale)
HEAD_VIEW_GET_NEW(GetNewTrueValueDownscale, getNewTrueValueDownscale)
HEAD_VIEW_GET_NEW(GetNewIndicatedValue, getNewIndicatedValue)
HEAD_VIEW_GET_NEW(GetNewIndicatedValueUpscale, getNewIndicatedValueUpscale)
HEAD_VIEW_GET_NEW(GetNewIndicatedValueDownscale, getNewIndicatedValueDownscale)
HEAD_VIEW_GET_NEW(GetTrueValueLowerLimit, getTrueValueLowerLimit)
HEAD_VIEW_GET_NEW(GetTrueValueUpperLimit, getTrueValueUpperLimit)
HEAD_VIEW_GET_NEW(GetTrueValueLowerLimitUpscale, getTrueValueLowerLimitUpscale)
HEAD_VIEW_GET_NEW(GetTrueValueUpperLimitUpscale, getTrueValueUpperLimitUpscale)
HEAD_VIEW_GET_NEW(GetTrueValueLowerLimitDownscale, getTrueValueLowerLimitDownscale)
HEAD_VIEW_GET_NEW(GetTrueValueUpperLimitDownscale, getTrueValueUpperLimitDownscale)
HEAD_VIEW_GET_NEW(GetIndicatedValueLowerLimit, getIndicatedValueLowerLimit)
HEAD_VIEW_GET_NEW(GetIndicatedValueUpperLimit, getIndicatedValueUpperLimit)
HEAD_VIEW_GET_NEW(GetIndicatedValueLowerLimitUpscale, getIndicatedValueLowerLimitUpscale)
HEAD_VIEW_GET_NEW(GetIndicatedValueUpperLimitUpscale, getIndicatedValueUpperLimitUpscale)
HEAD_VIEW_GET_NEW(GetIndicatedValueLowerLimitDownscale, getIndicatedValueLowerLimitDownscale)
HEAD_VIEW_GET_NEW(GetIndicatedValueUpperLimitDownscale, getIndicatedValueUpperLimitDownscale)
#undef HEAD_VIEW_SET_NEW
#undef HEAD_VIEW_GET_NEW

int cHeadMgrSensorView::LinearityCalculate()
{
    cLinearity* t = Table();
    return t != nullptr ? t->calculateSegments() : cHeadMgrLink::LinearityCalculate();
}

bool cHeadMgrSensorView::SetLinearityReferenceBothDirection(bool both)
{
    cLinearity* t = Table();
    return t != nullptr && t->setReferenceBothDirection(both);
}

bool cHeadMgrSensorView::GetLinearityReferenceBothDirection()
{
    cLinearity* t = Table();
    return t != nullptr && t->getReferenceBothDirection();
}

bool cHeadMgrSensorView::SetLinearityReadingBothDirection(bool both)
{
    cLinearity* t = Table();
    return t != nullptr && t->setReadingBothDirection(both);
}

bool cHeadMgrSensorView::GetLinearityReadingBothDirection()
{
    cLinearity* t = Table();
    return t != nullptr && t->getReadingBothDirection();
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
