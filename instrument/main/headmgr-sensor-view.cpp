/*
 * Passes calls made on the link interface through to the head manager held by reference, keeping
 * no state of its own. Most are one-line hand-offs. Where the manager's operation wants a slot,
 * the current one is read from the shared objects at the moment of the call, so a head change
 * between two calls takes effect at once. Some answers are dropped because the interface returns
 * nothing, and the setters for filter type and level turn a refusal into success when the wanted
 * value is already in force.
 */
#include "instrument/main/headmgr-sensor-view.h"

#include "instrument/main/headmgr.h"
#include "instrument/main/objects.h"

namespace
{
// The shared number is cast as it stands, and validity is left to the manager: its
// GetSecondaryUnits, for one, answers BAR for a slot that is not valid.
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
    // Unlike the getter, no slot is passed here; the choice of head is left to the manager.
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
// Taking a tare also switches the tare display on if it was off. The manager answers false for a
// slot that is not valid, but that answer is dropped here.
void cHeadMgrSensorView::SetTare(bool take) { (void)mgr.SetTare(take); }
void cHeadMgrSensorView::Update() { (void)mgr.Update(); }
void cHeadMgrSensorView::ResetPeak() { (void)mgr.ResetPeak(); }
std::string cHeadMgrSensorView::GetPeakMax() { return mgr.GetPeakMax(); }
std::string cHeadMgrSensorView::GetPeakMin() { return mgr.GetPeakMin(); }
void cHeadMgrSensorView::SetBaroPresent(bool present) { mgr.SetBaroPresent(present); }
void cHeadMgrSensorView::SetBaroPressure(const Pressure& p) { mgr.SetBaroPressure(p); }
void cHeadMgrSensorView::SetResidualPressure(const Pressure& p) { mgr.SetResidualPressure(p); }
// Reaches further than the head: once the head accepts the limit, the manager also stores it under
// the power-on keys and may end the named limit set. False means the head refused and nothing was
// stored.
bool cHeadMgrSensorView::setPressureStableLimit(const Pressure& limit) { return mgr.setPressureStableLimit(limit); }
Pressure cHeadMgrSensorView::GetPressureStableLimit() { return mgr.GetPressureStableLimit(); }
// The manager's answer is dropped, so a refused resolution is not reported to the caller.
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
    // The change is not run at this level; the callable and the save flag go on together, and the
    // manager's answer is the caller's.
    return mgr.ChangeCurrentHead(change, save);
}
bool cHeadMgrSensorView::SavePendingLinearity() { return mgr.SavePendingLinearity(); }
bool cHeadMgrSensorView::RevertToPendingLinearity() { return mgr.RevertToPendingLinearity(); }
bool cHeadMgrSensorView::SaveLinearity() { return mgr.SaveLinearity(); }
bool cHeadMgrSensorView::RestoreFactoryLinearity() { return mgr.RestoreFactoryLinearity(); }

// ---- Linearity: the current slot -----------------------------------------------------------------

cLinearityTarget cHeadMgrSensorView::Linearity(PType type, Ui::eLinearityTable table)
{
    // The slot is fixed at this call, so after a head change the target has to be asked for again.
    return mgr.Linearity(CurrentSlot(), type, table);
}

int cHeadMgrSensorView::LinearityCalculate()
{
    // Uses the manager's Linearity() without arguments, so the manager, not CurrentSlot(), settles
    // which table is calculated.
    return mgr.Linearity().Calculate();
}

bool cHeadMgrSensorView::TransferLinearity(Ui::eLinearityTable to)
{
    // The caller names only the destination; slot and current pressure type are read here, so a
    // transfer for another type needs that type made current first.
    return mgr.TransferLinearity(CurrentSlot(), Type(), to);
}

// ---- Filter --------------------------------------------------------------------------------------

// A head already filtering that way refuses the change; the setting is taken all the same.
bool cHeadMgrSensorView::SetFilterType(eFilterType type)
{
    // The getter is asked only after a refusal. If FILTER_BOXCAR is refused while it is already in
    // force, the comparison matches and the answer is true; if another type is in force, the
    // answer stays false.
    return mgr.SetFilterType(type) || GetFilterType() == type;
}
eFilterType cHeadMgrSensorView::GetFilterType() { return mgr.GetFilterType(CurrentSlot()); }
bool cHeadMgrSensorView::SetFilterLevel(eFilterLevel level)
{
    // Same rule as for the type: FILTER_HIGH refused while FILTER_NORMAL is in force answers
    // false.
    return mgr.SetFilterLevel(level) || GetFilterLevel() == level;
}
eFilterLevel cHeadMgrSensorView::GetFilterLevel() { return mgr.GetFilterLevel(CurrentSlot()); }
// Length, percent and window get no second look: a refusal is passed on even when the value equals
// the one in force.
bool cHeadMgrSensorView::SetFilterLength(unsigned length) { return mgr.SetFilterLength(length); }
unsigned cHeadMgrSensorView::GetFilterLength() { return mgr.GetFilterLength(); }
bool cHeadMgrSensorView::SetFilterPercent(double percent) { return mgr.SetFilterPercent(percent); }
double cHeadMgrSensorView::GetFilterPercent() { return mgr.GetFilterPercent(); }
bool cHeadMgrSensorView::SetFilterWindow(double window) { return mgr.SetFilterWindow(window); }
double cHeadMgrSensorView::GetFilterWindow() { return mgr.GetFilterWindow(); }
