#pragma once
// The one entry point through which screens and remote commands reach every calibratable
// device by its Ui::eDevice number: 0 the current head (forwarded to the head manager), 1 to 6
// the sensors (head temperature probe, ambient pressure, ambient temperature, humidity, the
// serving barometer, the vacuum sensor). It converts between each device's native unit (bar,
// degrees Celsius, percent), its display unit (called the current unit here) and its
// calibration unit; keeps the barometric and residual pressures for the head manager; and
// stores, restores and defaults the per-device settings.
//
// Text results are built in one scratch text: the operations returning a reference hand it
// out, valid until the next call on the manager. Event-loop thread only; not re-entrant.
//
// Calibration changes reached by a remote command pass the calibration guard (lock and factory
// right); the screens keep their own gates.
#include "instrument/main/sensor-mgr-head-view.h"
#include "instrument/main/sensor-mgr-types.h"
#include "instrument/modules/sensor/sensor.h"
#include "instrument/utility/device.h"
#include "instrument/utility/error.h"
#include "instrument/utility/linearity-target.h"
#include "instrument/utility/log.h"
#include "instrument/utility/power-on.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/pressure.h"

#include <string>

class cBarometer;
class cExternalBarometer;
class cHeadMgrLink;
class cSensorMgrBoard;

class cSensorMgr
{
public:
    // The default filter window of each device as a fraction of its native range span.
    static const double FWINDOWPCT[Ui::DEVICE_COUNT];
    // The stable-limit windows of the environmental settings, by device (display units after
    // conversion).
    static const double STABLE_LIMIT_MIN[Ui::DEVICE_COUNT];
    static const double STABLE_LIMIT_MAX[Ui::DEVICE_COUNT];
    // The highest QX unit code.
    static constexpr unsigned QX_UNIT_MAX = 12;
    static constexpr unsigned QX_UNIT_COUNTS = 11;

    // Installs itself as the head manager's sensor manager; the destructor removes it.
    cSensorMgr();
    ~cSensorMgr();
    cSensorMgr(const cSensorMgr&) = delete;
    cSensorMgr& operator=(const cSensorMgr&) = delete;

    // ---- Devices (sensor-mgr.cpp) -------------------------------------------------------------
    bool FindSensors(eCommPort board, eCommPort barometer, eCommPort externalBarometer);
    cSensor& GetSensor(eCommPort port, Ui::eDevice device);
    cSensor& GetSensor(Ui::eDevice device);
    // The placeholder sensor of the head, of a barometer not found and of unknown numbers.
    static cSensor& NoSensor();

    bool IsInitialized(Ui::eDevice device);
    bool GetEMMPresent();
    bool GetBaroPresent();
    bool GetVacuumSensorFound();
    static bool IsEMMDev(Ui::eDevice device) { return device >= 1 && device <= 4; }
    static bool IsTemperatureDev(Ui::eDevice device) { return device == 1 || device == 3; }
    bool HasFeature(Ui::eDevice device, eSensorFeatures feature);
    bool HasLinearityCorrection(Ui::eDevice device) { return HasFeature(device, FEATURE_LINEARITY); }
    bool HasAccuracy(Ui::eDevice device);

    cStringCvt& GetDeviceName(Ui::eDevice device);
    cStringCvt& GetDeviceModel(Ui::eDevice device);
    cStringCvt& GetDeviceManufacturer(Ui::eDevice device);
    cStringCvt& GetDeviceSN(Ui::eDevice device);
    cStringCvt& GetDeviceVersion(Ui::eDevice device);
    cStringCvt& GetDeviceID(Ui::eDevice device);
    cStringCvt& GetSensorZDC(Ui::eDevice device);
    cStringCvt& GetSensorSDC(Ui::eDevice device);
    cStringCvt& GetSensorBDC(Ui::eDevice device);
    cStringCvt& GetSensorEDD(Ui::eDevice device);
    cStringCvt GetAccuracy(Ui::eDevice device);
    cStringCvt GetCoefficient(Ui::eDevice device, cStringCvt& index);
    cStringCvt GetOptionCode(Ui::eDevice device);

    // ---- Units ----------------------------------------------------------------------------------
    cStringCvt GetUnits(Ui::eDevice device);
    cStringCvt GetUnits(Ui::eUnitsTarget target);
    cStringCvt GetCalUnits(Ui::eDevice device);
    // The unit number in field 0; true when accepted, applied and stored.
    bool Units(Ui::eDevice device, cStringCvt text);
    bool Units(Ui::eUnitsTarget target, cStringCvt text);

    double current_to_native(Ui::eDevice device, double value);
    double native_to_current(Ui::eDevice device, double value, bool differential = false);
    double current_to_rel_native(Ui::eDevice device, double value);
    double native_to_rel_current(Ui::eDevice device, double value);
    double current_to_calunits(Ui::eDevice device, double value);
    double calunits_to_current(Ui::eDevice device, double value);

    // ---- Readings ---------------------------------------------------------------------------------
    cStringCvt& GetSensorReading(Ui::eDevice device);
    cStringCvt& GetUnfilteredReading(Ui::eDevice device);
    cStringCvt& GetSensorReadingString(Ui::eDevice device);
    double GetRangeMax(Ui::eDevice device);
    double GetRangeMin(Ui::eDevice device);
    double GetRangeSpan(Ui::eDevice device);
    double GetCalRangeMax(Ui::eDevice device);
    double GetCalRangeMin(Ui::eDevice device);

    bool CalculateDecimalPoint();
    static unsigned GetMaxDecimalPoint(double magnitude, unsigned digits);
    static unsigned GetAdjustedMaxDecimal(unsigned decimals, unsigned resolution, unsigned limit);
    static unsigned GetResolutionMaxLimit(Ui::eDevice device);
    unsigned GetDecimalPoint(Ui::eDevice device);

    // ---- Measured pressure type of the head ----------------------------------------------------
    bool MeasureType(PType type);
    bool ToggleMeasureType();
    bool MeasureTypeNative();
    bool MeasureTypeEmulated();
    PType GetMeasureType();
    PType GetMeasureTypeNative();
    PType GetMeasureTypeEmulated();
    bool InAbsolute();
    bool InGauge();
    bool InEmulation();
    double EmulationAdjust(Ui::eDevice device, double value);

    bool Tare() { return true; }
    bool ClearTare() { return true; }
    bool GetTareState() { return true; }
    bool PeakReset(Ui::eDevice device);
    double GetPeakMax(Ui::eDevice device);
    double GetPeakMin(Ui::eDevice device);

    // ---- Barometric and residual pressure ---------------------------------------------------------
    // Above 0, up to 17 psi (cSensor::IsAcceptedBarometricPressure).
    bool SetBaroPressure(const Pressure& p);
    // Every barometer there is silent: the barometric and the ambient pressure are the standard
    // atmosphere, as without a barometer, until one answers again.
    void SetBaroAbsent();
    Pressure GetBaroPressure() const { return baroPressure(); }
    double GetBaroReading();
    static Pressure& baroPressure();
    // Any pressure from 0 Pa absolute, handed on as it is.
    bool SetResidualPressure(const Pressure& p);
    // The vacuum sensor is silent: no residual pressure is known, so no absolute pressure is.
    void SetResidualPressureUnknown();
    Pressure GetResidualPressure() const { return vacuumSensorPressure(); }
    static Pressure& vacuumSensorPressure();
    static double GetStandardAtmosphereNative();
    double GetStandardAtmosphereCurrent();

    // ---- Calibration state (sensor-mgr-calibration.cpp) -------------------------------------------
    void SetCalDevice(Ui::eDevice device) { calDevice = device; }
    Ui::eDevice GetCalDevice() const { return calDevice; }
    bool SetCalType(Ui::eCalType type)
    {
        calType = type;
        return true;
    }
    Ui::eCalType GetCalType() const { return calType; }
    void SetCalDirectionType(Ui::eCalDirectionType type) { calDirectionType = type; }
    Ui::eCalDirectionType GetCalDirectionType() const { return calDirectionType; }
    bool SetReferenceCalDirection(Ui::eDevice device, Ui::eCalDirection direction);
    bool SetReferenceCalDirection(Ui::eCalDirection direction) { return SetReferenceCalDirection(calDevice, direction); }
    Ui::eCalDirection GetReferenceCalDirection(Ui::eDevice device);
    Ui::eCalDirection GetReferenceCalDirection() { return GetReferenceCalDirection(calDevice); }
    bool SetReadingCalDirection(Ui::eDevice device, Ui::eCalDirection direction);
    bool SetReadingCalDirection(Ui::eCalDirection direction) { return SetReadingCalDirection(calDevice, direction); }
    Ui::eCalDirection GetReadingCalDirection(Ui::eDevice device);
    Ui::eCalDirection GetReadingCalDirection() { return GetReadingCalDirection(calDevice); }

    // ---- One-point and two-point calibration ------------------------------------------------------
    bool OnePointReference(Ui::eDevice device, cStringCvt text);
    bool OnePointReading(Ui::eDevice device, cStringCvt text);
    bool LowPointReference(Ui::eDevice device, cStringCvt text);
    bool LowPointReading(Ui::eDevice device, cStringCvt text);
    bool HighPointReference(Ui::eDevice device, cStringCvt text);
    bool HighPointReading(Ui::eDevice device, cStringCvt text);
    bool OnePointCal(Ui::eDevice device, cStringCvt& text);
    bool TwoPointCal(Ui::eDevice device, cStringCvt& text);
    bool FactoryTwoPointCal(Ui::eDevice device, cStringCvt& text);
    unsigned GetLastTwoPointFailure(Ui::eDevice device);

    cStringCvt GetOnePointReference(Ui::eDevice device);
    cStringCvt GetOnePointReading(Ui::eDevice device);
    cStringCvt GetLowPointReference(Ui::eDevice device);
    cStringCvt GetLowPointReading(Ui::eDevice device);
    cStringCvt GetHighPointReference(Ui::eDevice device);
    cStringCvt GetHighPointReading(Ui::eDevice device);
    cStringCvt GetMinOnePointReference(Ui::eDevice device);
    cStringCvt GetMaxOnePointReference(Ui::eDevice device);
    cStringCvt GetMinOnePointReading(Ui::eDevice device);
    cStringCvt GetMaxOnePointReading(Ui::eDevice device);
    cStringCvt GetMinLowPointReference(Ui::eDevice device);
    cStringCvt GetMaxLowPointReference(Ui::eDevice device);
    cStringCvt GetMinHighPointReference(Ui::eDevice device);
    cStringCvt GetMaxHighPointReference(Ui::eDevice device);
    cStringCvt GetMinLowPointReading(Ui::eDevice device);
    cStringCvt GetMaxLowPointReading(Ui::eDevice device);
    cStringCvt GetMinHighPointReading(Ui::eDevice device);
    cStringCvt GetMaxHighPointReading(Ui::eDevice device);

    // ---- Zero and span ------------------------------------------------------------------------------
    bool SetZero(Ui::eDevice device, cStringCvt text);
    bool SetZeroAbsolute(Ui::eDevice device, cStringCvt text);
    bool SetFactoryZero(Ui::eDevice device, cStringCvt text);
    bool SetFactoryZeroAbsolute(Ui::eDevice device, cStringCvt text);
    bool SetSpan(Ui::eDevice device, cStringCvt text);
    bool SetSpanAbsolute(Ui::eDevice device, cStringCvt text);
    bool SetFactorySpan(Ui::eDevice device, cStringCvt text);
    bool SetFactorySpanAbsolute(Ui::eDevice device, cStringCvt text);
    bool RemoteZero(Ui::eDevice device, cStringCvt text);
    bool RemoteSpan(Ui::eDevice device, cStringCvt text);

    double GetZero(Ui::eDevice device);
    double GetMinZeroAdjust(Ui::eDevice device);
    double GetMaxZeroAdjust(Ui::eDevice device);
    double GetFactoryZero(Ui::eDevice device);
    double GetMinZeroReading(Ui::eDevice device);
    double GetMaxZeroReading(Ui::eDevice device);
    double GetSpan(Ui::eDevice device);
    double GetMinSpanAdjust(Ui::eDevice device);
    double GetMaxSpanAdjust(Ui::eDevice device);
    double GetFactorySpan(Ui::eDevice device);

    bool SetStableLimit(Ui::eDevice device, cStringCvt text);
    cStringCvt GetStableLimit(Ui::eDevice device);
    cStringCvt GetStableLimitMin(Ui::eDevice device);
    cStringCvt GetStableLimitMax(Ui::eDevice device);

    // A head's certificate goes into its line-by-line data file and, as it stands, to the smart
    // head: no control character, nothing the head memory's transfer refuses.
    static bool IsHeadCertificate(const std::string& text);
    bool Certificate(Ui::eDevice device, cStringCvt text, bool save);
    cStringCvt GetCertificate(Ui::eDevice device);
    bool DateOfCal(Ui::eDevice device, cStringCvt text, bool save);
    cStringCvt GetDateOfCal(Ui::eDevice device);
    bool CalInterval(Ui::eDevice device, cStringCvt text);
    cStringCvt GetCalInterval(Ui::eDevice device);
    bool RestoreFactoryCal(Ui::eDevice device);
    bool SaveCal(Ui::eDevice device);
    bool SaveFactoryCal(Ui::eDevice device);

    // ---- Linearity ------------------------------------------------------------------------------------
    // One set of operations on a device's customer or factory table: the head's of its current
    // pressure type, a sensor's own. Values travel as text in the device's display unit with the
    // index in the text (slopes are plain factors). A device without linearity correction
    // refuses every change and reads the defaults: a slope or a true value 1, anything else 0.
    bool SetLinearityEntry(Ui::eDevice device, Ui::eLinearityTable table, cLinearity::eEntry entry,
                           const cStringCvt& text);
    cStringCvt GetLinearityEntry(Ui::eDevice device, Ui::eLinearityTable table, cLinearity::eEntry entry,
                                 const cStringCvt& text);
    // The points of a calibration being entered into the customer table, and their limits.
    bool SetNewLinearityValue(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction,
                              const cStringCvt& text);
    cStringCvt GetNewLinearityValue(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction,
                                    const cStringCvt& text);
    cStringCvt GetNewLinearityLimit(Ui::eDevice device, cLinearity::eLimit limit, cLinearity::eDirection direction,
                                    const cStringCvt& text);
    // Whether a point's new value was entered (the index in the text).
    bool IsNewLinearityValueEntered(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction,
                                    const cStringCvt& text);
    // A point's new value taken back (the index in the text): no longer entered.
    bool ClearNewLinearityValue(Ui::eDevice device, cLinearity::eNewValue kind, cLinearity::eDirection direction,
                                const cStringCvt& text);
    // A reading (the index in the text) within the window of its direction's reference.
    bool CheckNewIndicatedValueLimits(Ui::eDevice device, const cStringCvt& text,
                                      cLinearity::eDirection direction = cLinearity::PLAIN);
    // The number of points (the head's factory table takes the customer table's); resets the
    // points entered.
    bool LinearityPoints(Ui::eDevice device, Ui::eLinearityTable table, const cStringCvt& text);
    cStringCvt GetLinearityPoints(Ui::eDevice device, Ui::eLinearityTable table);
    bool LinearityDefault(Ui::eDevice device, Ui::eLinearityTable table);
    bool LinearityDefaultNew(Ui::eDevice device);
    // 0 or a linearity error code; 13 for a device without linearity correction.
    int CalculateLinearity(Ui::eDevice device);
    bool SaveLinearity(Ui::eDevice device, Ui::eLinearityTable table);
    bool SavePendingLinearity(Ui::eDevice device);
    bool RevertToPendingLinearity(Ui::eDevice device);
    // The other table copied over the one named.
    bool TransferLinearity(Ui::eDevice device, Ui::eLinearityTable to);

    // ---- Filters, resolution and user units (sensor-mgr-filters.cpp) ---------------------------------
    bool InitializeFilterLevels(Ui::eDevice device);
    bool SetFilterType(Ui::eDevice device, eFilterType type);
    bool SetFilterType(Ui::eDevice device, const std::string& word);
    eFilterType GetFilterType(Ui::eDevice device);
    bool SetFilterLevel(Ui::eDevice device, eFilterLevel level);
    bool SetFilterLevel(Ui::eDevice device, const std::string& word);
    eFilterLevel GetFilterLevel(Ui::eDevice device);
    std::string GetFilterString(Ui::eDevice device);
    bool SetFilterLength(Ui::eDevice device, unsigned length);
    unsigned GetFilterLength(Ui::eDevice device);
    bool SetFilterPercent(Ui::eDevice device, double percent);
    double GetFilterPercent(Ui::eDevice device);
    bool SetFilterWindow(Ui::eDevice device, double window);
    double GetFilterWindow(Ui::eDevice device);

    bool Resolution(unsigned digits);
    bool getResolutionChanged(Ui::eAuxiliaryField field);

    bool User1Scale(double multiplier);
    bool User2Scale(double multiplier);
    static double GetUser1Scale() { return Pressure::get_user_multiplier1(); }
    static double GetUser2Scale() { return Pressure::get_user_multiplier2(); }
    bool User1Base(PressureUnits base);
    bool User2Base(PressureUnits base);
    static PressureUnits GetUser1Base() { return Pressure::get_user_base1(); }
    static PressureUnits GetUser2Base() { return Pressure::get_user_base2(); }
    bool User1Name(cStringCvt) { return true; }
    bool User2Name(cStringCvt) { return true; }
    cStringCvt GetUser1Name();
    cStringCvt GetUser2Name();

    static unsigned& qxCurrentUnit();
    bool setQxCurrentUnit(unsigned code);
    unsigned getQxCurrentUnit() const { return qxCurrentUnit(); }
    static PressureUnits GetPressureUnitFromQxUnit(unsigned code);
    unsigned GetQxDecpt();
    double GetQxHeadReadingInQxUnits();
    std::string GetQxHeadReadingStringInQxUnits();
    std::string GetQxUnitString();

    // ---- Start-up (sensor-mgr-startup.cpp) ---------------------------------------------------------
    void ConstructData();
    bool Initialize(eCommPort board, eCommPort barometer, eCommPort externalBarometer);
    bool LoadNvMem();
    bool LoadDefault();
    bool RestoreUnits(ePowerOn key, Ui::eDevice device);
    void RestoreSecondaryUnits(ePowerOn key, Ui::eAuxiliaryField field);

private:
    // A zero or span entry from text (Algorithms of the zero and span setters).
    enum eZeroSpanOp
    {
        OP_ZERO,
        OP_ZERO_ABSOLUTE,
        OP_FACTORY_ZERO,
        OP_FACTORY_ZERO_ABSOLUTE,
        OP_SPAN,
        OP_SPAN_ABSOLUTE,
        OP_FACTORY_SPAN,
        OP_FACTORY_SPAN_ABSOLUTE
    };
    bool ZeroSpan(eZeroSpanOp op, Ui::eDevice device, const cStringCvt& text);

    // One of the six stored calibration points.
    enum ePoint
    {
        ONE_REFERENCE,
        ONE_READING,
        LOW_REFERENCE,
        LOW_READING,
        HIGH_REFERENCE,
        HIGH_READING,
        POINT_KINDS
    };
    bool EnterPoint(ePoint kind, Ui::eDevice device, const cStringCvt& text);
    // The accepted window of a point, native units.
    void PointWindow(ePoint kind, Ui::eDevice device, double& low, double& high);
    cStringCvt PointText(double nativeValue, Ui::eDevice device, bool differential = false);

    // The table of a device with linearity correction, the head's of its current type; none
    // without correction.
    cLinearityTarget Linearity(Ui::eDevice device, Ui::eLinearityTable table);
    // A value from text (index and number) for a change: false without linearity correction,
    // beyond the index limit, without a number or against the guard. In calibration units
    // where convert.
    bool LinearityInput(Ui::eDevice device, const cStringCvt& text, unsigned limit, bool factory, bool convert,
                        double& value);
    // A value read back: the fallback without linearity correction, beyond the limit or
    // without a table; noHead for the head without a selected head.
    template <typename Read>
    cStringCvt LinearityOutput(Ui::eDevice device, Ui::eLinearityTable table, const cStringCvt& text, unsigned limit,
                               bool convert, double fallback, double noHead, Read read);
    // The head's table of its current type; whether a selected head enters points of a kind in
    // both directions.
    cLinearityTarget HeadLinearity(Ui::eLinearityTable table);
    bool HeadBothDirections(cLinearity::eNewValue kind);
    // The guard for a calibration change, with the factory right for factory data.
    bool Allowed(bool factory);
    void RequestRefresh();
    // Whether field n of a text from outside holds a number (a word reads as 0).
    static bool HasNumber(const cStringCvt& text, unsigned field = 0);
    // A copy of the scratch holding the number.
    cStringCvt Number(double value);

    // The objects serving the devices.
    cBarometer& Baro();
    cExternalBarometer& ExtBaro();
    cSensorMgrBoard& Board();
    cHeadMgrLink& Head();
    // The display and calibration unit of a pressure or temperature sensor.
    PressureUnits DevicePressureUnits(Ui::eDevice device);
    TemperatureUnits DeviceTemperatureUnits(Ui::eDevice device);
    PressureUnits DeviceCalPressureUnits(Ui::eDevice device);
    static PType DeviceType(Ui::eDevice device);
    static PType DeviceCalType(Ui::eDevice device);

    cStringCvt scratch;
    cSensor* table[Ui::DEVICE_COUNT];
    Ui::eDevice calDevice = Ui::DEVICE_HEAD;
    cPowerOn powerOn;
    cError error;
    cLog log;
    Ui::eCalType calType = Ui::CAL_TYPE_AS_FOUND;
    Ui::eCalDirection referenceDirection = Ui::CAL_DIRECTION_UPSCALE;
    Ui::eCalDirection readingDirection = Ui::CAL_DIRECTION_UPSCALE;
    Ui::eCalDirectionType calDirectionType = Ui::CAL_DIRECTION_REFERENCE;
    cLinearity pendingLinearity;
    bool resolutionChanged[Ui::AUXILIARY_FIELD_COUNT] = {};
    double points[POINT_KINDS][Ui::DEVICE_COUNT] = {};

    // ---- What the head manager reaches of this manager ----------------------------------------
    cSensorMgrHeadView headMgrView{*this};
};
