#pragma once
// What the sensor manager asks of the head manager: the current head as device 0, and the
// barometric and residual pressures it hands on. The head manager installs itself at start-up;
// until then (and in tests that install nothing) the calls answer as for no valid head, and a
// test installs a double. Points and segments of the linearity are numbered as in cLinearity.
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/utility/filter.h"
#include "instrument/utility/linearity-target.h"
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

    // ---- Linearity (values in calibration units) -----------------------------------------------
    // The current slot's table of a pressure type; none for an empty slot or a type the head
    // has no table of. The sensor manager reads it only while a head is selected.
    virtual cLinearityTarget Linearity(PType, Ui::eLinearityTable) { return {}; }
    // 0 or the linearity's error code for the current type.
    virtual int LinearityCalculate() { return 132; }
    // The other table of the current type copied over the one named.
    virtual bool TransferLinearity(Ui::eLinearityTable) { return false; }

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
