/*
 * Declares an adapter that lets code written against the link interface work on a real head
 * manager. Callers hold the base type, and virtual dispatch brings each overridden call to the one
 * manager given at construction. The object carries nothing but that reference, so it is cheap to
 * create and has no state to keep in step with the heads.
 */
#pragma once
// The current head as the sensor manager reaches it (device 0): every call goes to the head
// manager's own operation for the current slot (and its current pressure type where the call
// names none). Calls left on the built-in "no head" answer have no head-manager operation yet.
#include "instrument/main/head-mgr-link.h"

// A forward declaration is enough because only a reference is held here; the source file includes
// the full class.
class cHeadMgr;

class cHeadMgrSensorView : public cHeadMgrLink
{
public:
    // Only binds the reference and calls nothing on the manager. Being explicit, it keeps a
    // manager from turning silently into a view.
    explicit cHeadMgrSensorView(cHeadMgr& mgr) : mgr(mgr) {}

    bool isValidHeadSelected() override;
    std::string GetModelTypeString() override;
    std::string GetSerialNumberString() override;
    std::string GetFileVersionString() override;
    double GetNominalUncertainty(bool requireMatched) override;
    double GetUncertaintyCutoff() override;

    PressureUnits GetUnits() override;
    PressureUnits GetCalUnits() override;
    bool SetUnits(PressureUnits units) override;
    PressureUnits GetSecondaryUnits(Ui::eAuxiliaryField field) override;
    bool SetSecondaryUnits(Ui::eAuxiliaryField field, PressureUnits units) override;
    PType GetPressureType() override;
    PType GetCurrentPressureType() override;
    PType GetNativePressureType() override;
    bool SetCurrentPressureType(PType type) override;
    bool HasAbsoluteBase() override;
    void SetAbsoluteBase(bool absolute) override;
    Pressure GetStandardAtmosphere() override;

    double GetPressureDisplayed() override;
    // Overriding just one of the two overloads would hide the other from calls made directly on
    // this class, so both are declared.
    double GetPressureDisplayed(PressureUnits units) override;
    double GetUnfilteredPressure() override;
    std::string GetPressureDisplayedString() override;
    Pressure GetRange() override;
    unsigned GetFractionalDigits() override;
    unsigned GetFractionalDigits(PressureUnits units) override;
    void SetTare(bool take) override;
    void Update() override;
    void ResetPeak() override;
    std::string GetPeakMax() override;
    std::string GetPeakMin() override;
    void SetBaroPresent(bool present) override;
    void SetBaroPressure(const Pressure& p) override;
    void SetResidualPressure(const Pressure& p) override;
    bool setPressureStableLimit(const Pressure& limit) override;
    Pressure GetPressureStableLimit() override;
    void SetResolution(unsigned resolution) override;
    void LoadDefault() override;

    bool SetCertificateString(const std::string& text) override;
    std::string GetCertificateString() override;
    bool SetDateOfCalString(const std::string& text) override;
    std::string GetDateOfCalString() override;
    void saveHeadData() override;
    bool ChangeCurrentHead(const std::function<bool()>& change, bool save) override;
    void ClearEmulatedZero() override;
    bool SavePendingLinearity() override;
    bool SaveLinearity() override;
    bool RestoreFactoryLinearity() override;
    bool RevertToPendingLinearity() override;

    // Here the caller names the pressure type, whereas TransferLinearity takes the current one
    // through Type().
    cLinearityTarget Linearity(PType type, Ui::eLinearityTable table) override;
    int LinearityCalculate() override;
    bool TransferLinearity(Ui::eLinearityTable to) override;

    bool SetFilterType(eFilterType type) override;
    eFilterType GetFilterType() override;
    bool SetFilterLevel(eFilterLevel level) override;
    eFilterLevel GetFilterLevel() override;
    bool SetFilterLength(unsigned length) override;
    unsigned GetFilterLength() override;
    bool SetFilterPercent(double percent) override;
    double GetFilterPercent() override;
    bool SetFilterWindow(double window) override;
    double GetFilterWindow() override;

private:
    // Asks afresh on each use, so a change of pressure type is followed at once.
    PType Type() { return GetCurrentPressureType(); }

    // Not owned: the manager must outlive the view. A reference member also rules out assigning
    // one view to another.
    cHeadMgr& mgr;
};
