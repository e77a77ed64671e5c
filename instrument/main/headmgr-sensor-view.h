#pragma once
// The current head as the sensor manager reaches it (device 0): every call goes to the head
// manager's own operation for the current slot (and its current pressure type where the call
// names none). Calls left on the built-in "no head" answer have no head-manager operation yet.
#include "instrument/main/head-mgr-link.h"
#include "instrument/utility/linearity.h"

class cHeadMgr;

class cHeadMgrSensorView : public cHeadMgrLink
{
public:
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
    bool TransferFactoryToLinearity() override;
    bool TransferLinearityToFactory() override;

    bool SetLinearityNumberPoints(unsigned points) override;
    unsigned GetLinearityNumberPoints() override;
    bool SetLinearityDefault() override;
    bool SetLinearityDefaultNew() override;
    bool SetFactoryLinearityDefault() override;
    bool SetLinearitySlope(PType type, unsigned segment, double value) override;
    double GetLinearitySlope(PType type, unsigned segment) override;
    bool SetFactoryLinearitySlope(PType type, unsigned segment, double value) override;
    double GetFactoryLinearitySlope(PType type, unsigned segment) override;
    bool SetLinearityTrueValue(unsigned point, double value) override;
    double GetLinearityTrueValue(PType type, unsigned point) override;
    bool SetFactoryLinearityTrueValue(unsigned point, double value) override;
    double GetFactoryLinearityTrueValue(PType type, unsigned point) override;
    bool SetLinearityIntercept(PType type, unsigned segment, double value) override;
    double GetLinearityIntercept(PType type, unsigned segment) override;
    bool SetFactoryLinearityIntercept(PType type, unsigned segment, double value) override;
    double GetFactoryLinearityIntercept(PType type, unsigned segment) override;
    bool SetNewTrueValue(unsigned point, double value) override;
    bool SetNewTrueValueUpscale(unsigned point, double value) override;
    bool SetNewTrueValueDownscale(unsigned point, double value) override;
    bool SetNewIndicatedValue(unsigned point, double value) override;
    bool SetNewIndicatedValueUpscale(unsigned point, double value) override;
    bool SetNewIndicatedValueDownscale(unsigned point, double value) override;
    bool CheckNewIndicatedValueLimits(unsigned point, double value) override;
    double GetNewTrueValue(unsigned point) override;
    double GetNewTrueValueUpscale(unsigned point) override;
    double GetNewTrueValueDownscale(unsigned point) override;
    double GetNewIndicatedValue(unsigned point) override;
    double GetNewIndicatedValueUpscale(unsigned point) override;
    double GetNewIndicatedValueDownscale(unsigned point) override;
    double GetTrueValueLowerLimit(unsigned point) override;
    double GetTrueValueUpperLimit(unsigned point) override;
    double GetTrueValueLowerLimitUpscale(unsigned point) override;
    double GetTrueValueUpperLimitUpscale(unsigned point) override;
    double GetTrueValueLowerLimitDownscale(unsigned point) override;
    double GetTrueValueUpperLimitDownscale(unsigned point) override;
    double GetIndicatedValueLowerLimit(unsigned point) override;
    double GetIndicatedValueUpperLimit(unsigned point) override;
    double GetIndicatedValueLowerLimitUpscale(unsigned point) override;
    double GetIndicatedValueUpperLimitUpscale(unsigned point) override;
    double GetIndicatedValueLowerLimitDownscale(unsigned point) override;
    double GetIndicatedValueUpperLimitDownscale(unsigned point) override;
    int LinearityCalculate() override;
    bool SetLinearityReferenceBothDirection(bool both) override;
    bool GetLinearityReferenceBothDirection() override;
    bool SetLinearityReadingBothDirection(bool both) override;
    bool GetLinearityReadingBothDirection() override;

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
    PType Type() { return GetCurrentPressureType(); }
    // The current head's customer table of its current type; nullptr without a valid head.
    cLinearity* Table();

    cHeadMgr& mgr;
};
