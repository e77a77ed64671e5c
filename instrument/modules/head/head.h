#pragma once
// The record of one measuring head (a piston-cylinder) and its pressure computation: identity,
// calibration per pressure type (Kn, linearity, uncertainty, certificate, date), display and
// filter settings, the fluid-head settings, and the live readings with stability, validity,
// peaks and rate.
//
// One computation (Update) per new load-cell reading: mass x Kn x the distortion, thermal,
// gravity and buoyancy factors, the residual vacuum of an absolute base, linearity, fluid head,
// filter, the barometric pressure or the emulated zero where the mode asks for them, then the
// stability history, validity, peaks and rate. The held pressure always carries the head's
// native type; readings are reported in getPressureType().
//
// Setters answer 1 when accepted and 0 when refused, changing nothing. Every delay (the start
// delay, the rate timer, the stability history) runs on the program clock.
#include "instrument/modules/head/head-press.h"
#include "instrument/modules/head/head-types.h"
#include "instrument/modules/head/stability-readings.h"
#include "instrument/modules/sensorboard/motor-types.h"
#include "instrument/utility/filter.h"
#include "instrument/utility/linearity.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/source.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/uncertainty.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

#include <array>
#include <limits>
#include <string>
#include <vector>

class cEnvironmentalMonitor;

// 1000 mTorr absolute: the most residual vacuum that is added to a reading.
inline constexpr Pressure USABLE_VACUUM_PASCALS{1000.0, MTORR, ABSOLUTE};

class cHead
{
public:
    using stabilityReadings = cStabilityReadings;
    using timestampReading = sTimestampReading;

    // One row of getDifferences: field name, this record's text, the other's.
    struct sDifference
    {
        std::string name;
        std::string mine;
        std::string theirs;
    };

    static constexpr unsigned PRESSURE_TYPES = 3; // GAUGE, ABSOLUTE, BI_DIRECTIONAL
    static constexpr unsigned SECONDARY_FIELDS = 20;
    static constexpr double START_DELAY_S = 2.0;
    // Residual pressure (Pa) below which the piston counts as in vacuum: no buoyancy.
    static constexpr double VACUUM_RESIDUAL_PA = 20.0;
    // Residual pressure (Pa) above which an absolute zero is refused.
    static constexpr double ZERO_RESIDUAL_PA = 20.0;

    explicit cHead(cEnvironmentalMonitor& monitor);
    cHead();
    cHead(const cHead& other);
    cHead& operator=(const cHead& other);
    virtual ~cHead() = default;

    // The monitor of records that have no real one: on no port, built on first use.
    static cEnvironmentalMonitor& dummyEnvironmentalMonitor();

    void constructData();
    void initialize();

    // ---- Identity and flags ------------------------------------------------------------------
    void setFileName(const std::string& name) { fileName = name; }
    const std::string& getFileName() const { return fileName; }
    int setFileVersion(double version);
    double getFileVersion() const { return fileVersion; }
    std::string getFileVersionString();
    int setAbsoluteBase(bool on);
    bool hasAbsoluteBase() const { return absoluteBase; }
    int setBaroPresent(bool on);
    bool getBaroPresent() const { return baroPresent; }
    int setSmartHead(bool on);
    bool isSmartHead() const { return smartHead; }
    int setUsbFile(bool on);
    bool isUsbFile() const { return usbFile; }
    int setBaroPressure(const Pressure& p);
    Pressure getBaroPressure() const { return baroPressure; }
    int setResidualPressure(const Pressure& p);
    Pressure getResidualPressure() const { return residualPressure; }
    int setName(const std::string& text);
    const std::string& getName() const { return name; }
    int setSerialNumber(const std::string& text);
    const std::string& getSerialNumber() const { return serialNumber; }
    int setPistonCylinderSerialNumber(const std::string& text);
    const std::string& getPistonCylinderSerialNumber() const { return pistonCylinderSerialNumber; }
    // Base and head count as matched when the instrument's serial number, trimmed and
    // upper-cased, is not empty and equals the base's.
    int setBaseSerialNumber(const std::string& base, const std::string& instrumentSerialNumber);
    const std::string& getBaseSerialNumber() const { return baseSerialNumber; }
    // Models 3 and 5 are ABSOLUTE-native, the others GAUGE-native.
    int setModelType(Ui::eModelType model);
    Ui::eModelType getModelType() const { return modelType; }
    std::string getModelTypeString() const { return getModelTypeString(modelType); }
    static std::string getModelTypeString(Ui::eModelType model); // "" for any other number

    // ---- Pressure types ----------------------------------------------------------------------
    int setNativePressureType(PType type);
    PType getNativePressureType() const { return nativePressureType; }
    static bool isValidPressureType(PType type) { return type >= GAUGE && type <= BI_DIRECTIONAL; }
    // Without an absolute base or a barometer the current type is the native one (answer 0).
    int setCurrentPressureType(PType type);
    PType getCurrentPressureType() const { return currentPressureType; }

    // ---- Calibration ---------------------------------------------------------------------------
    // Kn and range are pressures: they read in whatever Kn unit is set (nothing is converted).
    int setKn(PType type, double kn);
    double getKn(PType type) const;
    int setKnUnits(PressureUnits u); // PSI or BAR
    PressureUnits getKnUnits() const { return knUnits; }
    int setCalUnits(PressureUnits u) { return setKnUnits(u); }
    PressureUnits getCalUnits() const { return knUnits; }
    int setLambda(double value);
    double getLambda() const { return lambda; }
    int setPistonMassDensity(double value);
    double getPistonMassDensity() const { return pistonMassDensity; }
    int setPistonTC(double value);
    double getPistonTC() const { return pistonTC; }
    int setCertificate(PType type, const std::string& text);
    std::string getCertificate(PType type) const;
    // A date is stored in its long form; a blank text clears it; anything else is refused.
    int setDateOfCal(PType type, const std::string& text);
    std::string getDateOfCal(PType type) const;
    // The range in the Kn unit; resets all six linearity tables.
    int setRange(const Pressure& range);
    Pressure getRange() const;
    int setNominalUncertainty(PType type, double ppm);
    double getNominalUncertainty(PType type, bool requireMatched) const;
    cUncertainty& getUncertainty(PType type);
    cUncertainty& getUncertainty() { return getUncertainty(currentPressureType); }
    // The customer table of a type when the head's rules allow it, else an empty table that
    // leaves values unchanged.
    cLinearity& getLinearity(PType type);
    cLinearity& getLinearity() { return getLinearity(currentPressureType); }
    // Grants every type's table for the next getLinearity only.
    void AllowNonNativeLinearity(bool allow) { allowNonNativeLinearity = allow; }
    cLinearity& getFactoryLinearity(PType type);
    cLinearity& getFactoryLinearity() { return getFactoryLinearity(currentPressureType); }
    // The other table of the type copied over the one named; 0 for a type the head has none of.
    int transferLinearity(PType type, Ui::eLinearityTable to);

    // ---- Motor -------------------------------------------------------------------------------
    // A change of type sets its defaults: brushed 70 mA 65 %, brushless 325 mA 95 %.
    int setMotorType(Ui::eMotorType type);
    Ui::eMotorType getMotorType() const { return motorType; }
    int setMotorLimit(unsigned mA);
    unsigned getMotorLimit() const { return motorLimit; }
    int setMotorSpeed(unsigned percent);
    unsigned getMotorSpeed() const { return motorSpeed; }
    int setMotorDirection(bool normal);
    bool getMotorDirection() const { return motorDirection; }

    // ---- Display -----------------------------------------------------------------------------
    int setUnits(PressureUnits u);
    PressureUnits getUnits() const { return units; }
    int setSecondaryUnits(Ui::eAuxiliaryField field, PressureUnits u);
    PressureUnits getSecondaryUnits(Ui::eAuxiliaryField field) const;
    unsigned getSecondaryFractionalDigits(Ui::eAuxiliaryField field) const;
    int setResolution(unsigned digits); // 5 to 8
    unsigned getResolution() const { return resolution; }
    // Moves the resolution until the decimals reach n; 0 when the resolution ran out first.
    int setFractionalDigits(unsigned n);
    unsigned getFractionalDigits() const { return fractionalDigits; }
    unsigned GetCalculatedFractionalDigits(PressureUnits u) const;
    int setLocalGravityUnits(AccelerationUnits u);
    AccelerationUnits getLocalGravityUnits() const { return localGravityUnits; }
    int setReferenceLevelHeightUnits(LengthUnits u);
    LengthUnits getReferenceLevelHeightUnits() const { return referenceLevelHeightUnits; }
    int setReferenceLevelDensityUnits(DensityUnits u);
    DensityUnits getReferenceLevelDensityUnits() const { return referenceLevelDensityUnits; }
    int setReferenceLevelTemperatureUnits(TemperatureUnits u);
    TemperatureUnits getReferenceLevelTemperatureUnits() const { return referenceLevelTemperatureUnits; }

    // ---- Reference level ---------------------------------------------------------------------
    cHeadPress& GetHeadPressure() { return headPress; }
    int setReferenceLevelEnable(bool on) { return headPress.SetEnable(on); }
    bool getReferenceLevelEnable() const { return headPress.GetEnable(); }
    int setReferenceLevelGasType(Ui::eReferenceLevelGasType gas) { return headPress.SetGasType(gas); }
    Ui::eReferenceLevelGasType getReferenceLevelGasType() const { return headPress.GetGasType(); }
    int setReferenceLevelHeight(const Length& height) { return headPress.SetHeight(height.get_double(METERS)); }
    Length getReferenceLevelHeight() const { return Length(headPress.GetHeight(), METERS); }
    int setReferenceLevelGasTemperature(const Temperature& t) { return headPress.SetTemperature(t.get_double(DEG_C)); }
    Temperature getReferenceLevelGasTemperature() const { return Temperature(headPress.GetTemperature(), DEG_C); }
    int setLocalGravity(const Acceleration& g) { return cHeadPress::SetGravity(g.get_double(M_PER_S2)); }
    Acceleration getLocalGravity() const { return Acceleration(cHeadPress::GetGravity(), M_PER_S2); }

    // ---- Texts -------------------------------------------------------------------------------
    std::string getFullHeadString();  // "" for model 6
    std::string getShortHeadString(); // "" for model 6
    std::string getShortNativeRangeString();
    std::string getRangeString();
    std::string getNativeRangeString(eSource source);
    std::string getNativeRangeString(eSource source, double value);
    std::string getKnUnitsString() const;
    std::string getKnString(eSource source, PType type);
    std::string getLambdaString(eSource source);
    std::string getPistonMassDensityString(eSource source);
    std::string getPistonTCString(eSource source);
    std::string getPistonCylinderString();
    std::string getResolutionString() const;
    std::string getFractionalDigitsString() const;
    std::string getMotorTypeString() const; // "" for a type that is neither
    std::string getMotorLimitShortString() const;
    std::string getMotorLimitString() const;
    std::string getMotorSpeedShortString() const;
    std::string getMotorSpeedString() const;
    std::string getMotorDirectionString() const;
    void printHeadContents();

    // ---- Comparison --------------------------------------------------------------------------
    bool operator==(const cHead& other) const;
    bool operator!=(const cHead& other) const { return !(*this == other); }
    std::vector<sDifference> getDifferences(cHead& other);

    // ---- Computation -------------------------------------------------------------------------
    int Update();
    double Mass() const; // kg; NaN without a load cell
    double Cl() const;
    double Ct() const;
    double Cg() const;
    double Cd(); // stores gasDensity
    double getGasDensity() const { return gasDensity; }
    void calculateLinearity();
    void calculateReferenceLevel();
    // The fluid-head gas density (kg/m³) at an absolute pressure in kPa and a temperature in °C.
    static double calculateDensity(double kilopascals, double celsius, Ui::eReferenceLevelGasType gas);
    // Whether the pressure held before the readout is absolute: an absolute-native head on an
    // absolute base in ABSOLUTE or BI DIRECTIONAL, with the residual vacuum added.
    bool holdsAbsolutePressure() const;
    void ResetFilter();
    bool inNativeMode() const;
    PType getPressureType() const { return inNativeMode() ? nativePressureType : currentPressureType; }
    bool hasBaroAdded();
    bool hasEmulZeroAllowed();
    double getPressureConverted(const Pressure& p, PressureUnits u) const;
    double getPressure(PressureUnits u) const { return getPressureConverted(pressure, u); }
    double getPressure() const { return getPressure(units); }
    double getPressureDisplayed(PressureUnits u) const { return Tared(pressure, u); }
    double getPressureDisplayed() const { return getPressureDisplayed(units); }
    double getUnfilteredPressure(PressureUnits u) const { return getPressureConverted(unfilteredPressure, u); }
    double getUnfilteredPressure() const { return getUnfilteredPressure(units); }
    double getSecondaryPressure(Ui::eAuxiliaryField field) const;
    std::string getPressureString() const;
    std::string getPressureDisplayedString() const; // "" while no load cell is found
    std::string getSecondaryPressureString(Ui::eAuxiliaryField field) const;
    void setTare(bool take);
    bool getTareEnabled() const { return tare != noTare; }
    double getTareValue(PressureUnits u) const { return tare.get_double(u, DIFFERENTIAL); }
    void setEmulatedZero(const Pressure& target);
    void clearEmulatedZero() { emulatedZero = Pressure(0.0, BAR, DIFFERENTIAL); }
    Pressure getEmulatedZero() const { return emulatedZero; }
    std::string getTemperatureCorrectionString() const;
    std::string getDistortionCorrectionString() const;
    std::string getGravityCorrectionString() const;
    std::string getDensityCorrectionString();
    std::string getGasDensityString() const;

    // ---- Stability, validity, peaks, rate ----------------------------------------------------
    int setPressureStableLimit(const Pressure& limit); // 0.001 to 0.1 %FS
    Pressure getPressureStableLimit() const { return pressureStableLimit; }
    int setPressureStableDelay(double seconds); // 0 to 120 s
    double getPressureStableDelay() const { return pressureStableDelay; }
    bool isPressureStable() const { return pressureStable; }
    void calculatePressureStable() { pressureStable = readings.IsStable(); }
    std::string getPressureStableLimitString() const;
    std::string getPressureStableDelayString() const;
    stabilityReadings& getReadings() { return readings; }

    void checkReadingValidity();
    int okToZero() const { return zeroOkState; }
    int okToSpan() const { return spanOkState; }
    int okToExercise() const { return exerciseOkState; }
    Pressure getMaxAbsZeroPressure() const { return maxAbsZeroPressure; }

    void calculatePeakMinMax();
    void peakReset();
    std::string getPeakMin() const;
    std::string getPeakMax() const;
    std::string getPeakString() const;

    void calculateRate();
    double getPressureRate(PressureUnits u) const;
    double getPressureRate() const { return getPressureRate(units); }
    std::string getPressureRateString() const;
    double getSecondaryPressureRate(Ui::eAuxiliaryField field) const;
    std::string getSecondaryPressureRateString(Ui::eAuxiliaryField field) const;
    int setRateUnits(TimeUnits u);
    TimeUnits getRateUnits() const { return rateUnits; }

    int setFilterType(eFilterType type);
    eFilterType getFilterType() const { return filter.GetType(); }
    int setFilterLevel(eFilterLevel level);
    eFilterLevel getFilterLevel() const { return filterLevel; }
    int setFilterLength(unsigned length);
    unsigned getFilterLength() const { return filter.GetBoxcarLength(); }
    int setFilterPercent(double percent);
    double getFilterPercent() const { return filter.GetPercent(); }
    int setFilterWindow(double window);
    double getFilterWindow() const { return filter.GetWindow(); }
    std::string getFilterString() const;
    const cFilter& getFilter() const { return filter; }

private:
    static bool IsKnUnit(PressureUnits u) { return u == PSI || u == BAR; }
    static bool HasType(PType type) { return type >= GAUGE && type <= BI_DIRECTIONAL; }
    static bool KnownField(Ui::eAuxiliaryField field)
    {
        return field >= 0 && static_cast<unsigned>(field) < SECONDARY_FIELDS;
    }
    const Pressure& KnOf(PType type) const { return type == GAUGE ? knGauge : knAbsolute; }
    // The customer table the measuring mode uses.
    PType LinearityType() const;
    void setMaxAbsZeroPressure();
    int LoadCellRule() const;
    void ApplyRateFilters(eFilterLevel level);
    std::string Fixed(double value, unsigned width, unsigned decimals, eSource source) const;
    // A pressure with the tare added, in the unit and the reported type.
    double Tared(const Pressure& p, PressureUnits u) const;

    std::string fileName;
    cEnvironmentalMonitor& environmentalMonitor;
    double fileVersion = 0.0;
    bool absoluteBase = false;
    bool baroPresent = false;
    bool baroAdded = false;
    bool emulZeroAllowed = false;
    Pressure baroPressure{1.01325, BAR, BAROMETER};
    Pressure residualPressure{1.01325, BAR, ABSOLUTE};
    bool smartHead = false;
    bool usbFile = false;
    std::string name;
    Ui::eModelType modelType = Ui::MODEL_NONE;
    std::string serialNumber;
    std::string pistonCylinderSerialNumber;
    std::string baseSerialNumber;
    Pressure range{1.0, BAR, DIFFERENTIAL};
    Pressure knAbsolute{0.0999973, BAR, DIFFERENTIAL};
    Pressure knGauge{0.0999973, BAR, DIFFERENTIAL};
    PressureUnits knUnits = BAR;
    double lambda = 0.0;
    double pistonMassDensity = 7920.0;
    double pistonTC = 9e-6;
    std::array<std::string, PRESSURE_TYPES> certificate;
    std::array<std::string, PRESSURE_TYPES> dateOfCal;
    Ui::eMotorType motorType = static_cast<Ui::eMotorType>(-1);
    unsigned motorLimit = 0;
    unsigned motorSpeed = 0;
    bool motorDirection = false;
    cMicroSecondTimer startTimer;
    PType nativePressureType = ABSOLUTE;
    PType currentPressureType = ABSOLUTE;
    unsigned fractionalDigits = 0;
    std::array<unsigned, SECONDARY_FIELDS> secondaryFractionalDigits{};
    PressureUnits units = BAR;
    std::array<PressureUnits, SECONDARY_FIELDS> secondaryUnits{};
    unsigned resolution = 8;
    Pressure pressure{0.0, BAR, DIFFERENTIAL};
    Pressure unfilteredPressure{0.0, BAR, DIFFERENTIAL};
    Pressure previousUnfilteredPressure{0.0, BAR, DIFFERENTIAL};
    Pressure pressureRate{0.0, BAR, DIFFERENTIAL};
    Pressure rawPressureRate{0.0, BAR, DIFFERENTIAL};
    Pressure pressureRatePerMinute{0.0, BAR, DIFFERENTIAL};
    Pressure rawPressureRatePerMinute{0.0, BAR, DIFFERENTIAL};
    TimeUnits rateUnits = SECONDS;
    Pressure tare{0.0, BAR, DIFFERENTIAL};
    Pressure noTare{0.0, BAR, DIFFERENTIAL};
    Pressure maxAbsZeroPressure{0.01, BAR, DIFFERENTIAL};
    Pressure emulatedZero{0.0, BAR, DIFFERENTIAL};
    Pressure peakMin{2000.0, BAR, ABSOLUTE};
    Pressure peakMinDisplayed{2000.0, BAR, ABSOLUTE};
    Pressure peakMax{-2000.0, BAR, ABSOLUTE};
    Pressure peakMaxDisplayed{-2000.0, BAR, ABSOLUTE};
    std::array<cLinearity, PRESSURE_TYPES> linearity;
    std::array<cLinearity, PRESSURE_TYPES> factoryLinearity;
    std::array<cUncertainty, PRESSURE_TYPES> uncertainty;
    Pressure pressureStableLimit{0.005, PFS, DIFFERENTIAL};
    double pressureStableDelay = 4.0;
    cMicroSecondTimer rateTimer;
    bool pressureStable = false;
    int zeroOkState = 1;
    int spanOkState = 1;
    int exerciseOkState = 1;
    double gasDensity = 0.0;
    // The last fluid-head density of each kind, solved again only when its inputs change.
    struct sDensityMemo
    {
        double kilopascals = std::numeric_limits<double>::quiet_NaN();
        double celsius = std::numeric_limits<double>::quiet_NaN();
        Ui::eReferenceLevelGasType gas = Ui::GAS_NITROGEN;
        double density = 0.0;
        double Get(double p, double t, Ui::eReferenceLevelGasType g);
    };
    sDensityMemo lineDensity;
    sDensityMemo referenceDensity;
    AccelerationUnits localGravityUnits = M_PER_S2;
    LengthUnits referenceLevelHeightUnits = CM;
    DensityUnits referenceLevelDensityUnits = KG_PER_M3;
    TemperatureUnits referenceLevelTemperatureUnits = DEG_C;
    cHeadPress headPress;
    cFilter filter;
    eFilterLevel filterLevel = FILTER_NORMAL;
    cFilter rateFilter;
    cFilter rateFilterPerMinute;
    mutable cStringCvt textBuffer;
    bool allowNonNativeLinearity = false;
    stabilityReadings readings;
    cOption options;
};
