#pragma once
// What the sensor manager asks of the head manager: the current head as device 0, and the
// barometric and residual pressures it hands on. The head manager installs itself at start-up;
// until then (and in tests that install nothing) the calls answer as for no valid head, and a
// test installs a double. Points and segments of the linearity are numbered as in cLinearity.
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/utility/filter.h"
#include "instrument/utility/seam.h"
#include "instrument/utility/units/pressure.h"

#include <functional>
#include <string>

class cHeadMgrLink : public cSeam<cHeadMgrLink, eSeamEmpty::DEFAULT>
{
public:
    virtual ~cHeadMgrLink() = default;

    // ---- Identity --------------------------------------------------------------------------
    virtual bool isValidHeadSelected() { return false; }
    virtual std::string GetModelTypeString() { return ""; }
    virtual std::string GetSerialNumberString() { return ""; }
    virtual std::string GetFileVersionString() { return ""; }
    virtual double GetNominalUncertainty(bool) { return 0.0; }
    virtual double GetUncertaintyCutoff() { return 0.0; }

    // ---- Units and pressure types ----------------------------------------------------------
    virtual PressureUnits GetUnits() { return BAR; }
    virtual PressureUnits GetCalUnits() { return BAR; }
    virtual bool SetUnits(PressureUnits) { return false; }
    virtual PressureUnits GetSecondaryUnits(Ui::eAuxiliaryField) { return BAR; }
    virtual bool SetSecondaryUnits(Ui::eAuxiliaryField, PressureUnits) { return false; }
    virtual PType GetPressureType() { return GAUGE; }
    virtual PType GetCurrentPressureType() { return GAUGE; }
    virtual PType GetNativePressureType() { return GAUGE; }
    virtual bool SetCurrentPressureType(PType) { return false; }
    virtual bool HasAbsoluteBase() { return false; }
    virtual void SetAbsoluteBase(bool) {}
    virtual Pressure GetStandardAtmosphere() { return Pressure(1.01325, BAR, DIFFERENTIAL); }

    // ---- Readings ----------------------------------------------------------------------------
    virtual double GetPressureDisplayed() { return 0.0; }
    virtual double GetPressureDisplayed(PressureUnits) { return 0.0; }
    virtual double GetUnfilteredPressure() { return 0.0; }
    virtual std::string GetPressureDisplayedString() { return ""; }
    virtual Pressure GetRange() { return Pressure(0.0, BAR, GAUGE); }
    virtual unsigned GetFractionalDigits() { return 0; }
    virtual unsigned GetFractionalDigits(PressureUnits) { return 0; }
    virtual void SetTare(bool) {}
    virtual void Update() {}
    virtual void ResetPeak() {}
    virtual std::string GetPeakMax() { return "0"; }
    virtual std::string GetPeakMin() { return "0"; }
    virtual void SetBaroPresent(bool) {}
    virtual void SetBaroPressure(const Pressure&) {}
    virtual void SetResidualPressure(const Pressure&) {}
    virtual bool setPressureStableLimit(const Pressure&) { return false; }
    virtual Pressure GetPressureStableLimit() { return Pressure(0.0, PFS, DIFFERENTIAL); }
    virtual void SetResolution(unsigned) {}
    virtual void LoadDefault() {}

    // ---- Calibration data --------------------------------------------------------------------
    virtual bool SetCertificateString(const std::string&) { return false; }
    virtual std::string GetCertificateString() { return ""; }
    virtual bool SetDateOfCalString(const std::string&) { return false; }
    virtual std::string GetDateOfCalString() { return ""; }
    virtual void saveHeadData() {}
    // A change of the current head's file data, with save written to its file; false (and the
    // head as before) when the change or the save is refused.
    virtual bool ChangeCurrentHead(const std::function<bool()>& change, bool save)
    {
        if (!change())
            return false;
        if (save)
            saveHeadData();
        return true;
    }
    virtual void ClearEmulatedZero() {}
    virtual bool RestoreFactoryLinearity() { return false; }
    virtual bool SaveLinearity() { return false; }
    virtual bool SavePendingLinearity() { return false; }
    virtual bool RevertToPendingLinearity() { return false; }
    virtual bool TransferFactoryToLinearity() { return false; }
    virtual bool TransferLinearityToFactory() { return false; }

    // ---- Linearity (values in calibration units) -----------------------------------------------
    virtual bool SetLinearityNumberPoints(unsigned) { return false; }
    virtual unsigned GetLinearityNumberPoints() { return 0; }
    virtual bool SetLinearityDefault() { return false; }
    virtual bool SetLinearityDefaultNew() { return false; }
    virtual bool SetFactoryLinearityDefault() { return false; }
    virtual bool SetLinearitySlope(PType, unsigned, double) { return false; }
    virtual double GetLinearitySlope(PType, unsigned) { return 1.0; }
    virtual bool SetFactoryLinearitySlope(PType, unsigned, double) { return false; }
    virtual double GetFactoryLinearitySlope(PType, unsigned) { return 1.0; }
    virtual bool SetLinearityTrueValue(unsigned, double) { return false; }
    virtual double GetLinearityTrueValue(PType, unsigned) { return 0.0; }
    virtual bool SetFactoryLinearityTrueValue(unsigned, double) { return false; }
    virtual double GetFactoryLinearityTrueValue(PType, unsigned) { return 0.0; }
    virtual bool SetLinearityIntercept(PType, unsigned, double) { return false; }
    virtual double GetLinearityIntercept(PType, unsigned) { return 0.0; }
    virtual bool SetFactoryLinearityIntercept(PType, unsigned, double) { return false; }
    virtual double GetFactoryLinearityIntercept(PType, unsigned) { return 0.0; }
    virtual bool SetNewTrueValue(unsigned, double) { return false; }
    virtual bool SetNewTrueValueUpscale(unsigned, double) { return false; }
    virtual bool SetNewTrueValueDownscale(unsigned, double) { return false; }
    virtual bool SetNewIndicatedValue(unsigned, double) { return false; }
    virtual bool SetNewIndicatedValueUpscale(unsigned, double) { return false; }
    virtual bool SetNewIndicatedValueDownscale(unsigned, double) { return false; }
    virtual bool CheckNewIndicatedValueLimits(unsigned, double) { return false; }
    virtual double GetNewTrueValue(unsigned) { return 0.0; }
    virtual double GetNewTrueValueUpscale(unsigned) { return 0.0; }
    virtual double GetNewTrueValueDownscale(unsigned) { return 0.0; }
    virtual double GetNewIndicatedValue(unsigned) { return 0.0; }
    virtual double GetNewIndicatedValueUpscale(unsigned) { return 0.0; }
    virtual double GetNewIndicatedValueDownscale(unsigned) { return 0.0; }
    virtual double GetTrueValueLowerLimit(unsigned) { return 0.0; }
    virtual double GetTrueValueUpperLimit(unsigned) { return 0.0; }
    virtual double GetTrueValueLowerLimitUpscale(unsigned) { return 0.0; }
    virtual double GetTrueValueUpperLimitUpscale(unsigned) { return 0.0; }
    virtual double GetTrueValueLowerLimitDownscale(unsigned) { return 0.0; }
    virtual double GetTrueValueUpperLimitDownscale(unsigned) { return 0.0; }
    virtual double GetIndicatedValueLowerLimit(unsigned) { return 0.0; }
    virtual double GetIndicatedValueUpperLimit(unsigned) { return 0.0; }
    virtual double GetIndicatedValueLowerLimitUpscale(unsigned) { return 0.0; }
    virtual double GetIndicatedValueUpperLimitUpscale(unsigned) { return 0.0; }
    virtual double GetIndicatedValueLowerLimitDownscale(unsigned) { return 0.0; }
    virtual double GetIndicatedValueUpperLimitDownscale(unsigned) { return 0.0; }
    // 0 or the linearity's error code.
    virtual int LinearityCalculate() { return 132; }
    virtual bool SetLinearityReferenceBothDirection(bool) { return false; }
    virtual bool GetLinearityReferenceBothDirection() { return false; }
    virtual bool SetLinearityReadingBothDirection(bool) { return false; }
    virtual bool GetLinearityReadingBothDirection() { return false; }

    // ---- Filter --------------------------------------------------------------------------------
    virtual bool SetFilterType(eFilterType) { return false; }
    virtual eFilterType GetFilterType() { return FILTER_EXPONENTIAL; }
    virtual bool SetFilterLevel(eFilterLevel) { return false; }
    virtual eFilterLevel GetFilterLevel() { return FILTER_NORMAL; }
    virtual bool SetFilterLength(unsigned) { return false; }
    virtual unsigned GetFilterLength() { return 0; }
    virtual bool SetFilterPercent(double) { return false; }
    virtual double GetFilterPercent() { return 0.0; }
    virtual bool SetFilterWindow(double) { return false; }
    virtual double GetFilterWindow() { return 0.0; }

private:
    friend class cSeam<cHeadMgrLink, eSeamEmpty::DEFAULT>;
    // Get() while nothing is installed: the built-in link without a head.
    static cHeadMgrLink& Default();
};
