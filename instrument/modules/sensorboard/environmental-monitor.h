#pragma once
// The environmental monitoring module on the sensor board, as the instrument models it: it owns
// the head temperature probe and the ambient pressure, temperature and humidity sensors, reads
// the module's identity, judges each reading against a plausible ("reasonable") range and the
// range within which the corrections hold ("compensated"), keeps track of whether the air and
// the head have stayed within their stable limits since the last zero and span calibration of
// the gauge, and raises the environmental errors on every change of these judgements.
//
// The monitor does not poll the module: the sensor board writes the fields of every good
// "ENV?" answer into the four sensors and then calls update(). Errors are raised once per
// change from good to bad (or back) and only while the same code is not queued; the monitor
// never withdraws them, except "Environmental monitor module not found" once it is found.
//
// The active load cell (cActiveLoadCell) takes part in the calibration records and the
// tolerance checks; while there is none it counts as within tolerance.
#include "instrument/communications/comm.h"
#include "instrument/modules/loadcell/load-cell-cal-type.h"
#include "instrument/modules/sensor/emm-sensors.h"
#include "instrument/modules/sensor/temperature-probe.h"
#include "instrument/utility/error.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/option.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/pressure.h"
#include "instrument/utility/units/quantities.h"

#include <functional>
#include <string>

class cProtocolTovrak;

class cEnvironmentalMonitor
{
public:
    // The last pressure type of a calibration when none has been done since one was required.
    static constexpr int NO_CALIBRATION_PTYPE = DIFFERENTIAL;
    // How long a quantity must be seen within its limits before it counts as in tolerance, and
    // how long after a calibration the tolerance errors wait.
    static constexpr double TOLERANCE_HOLD_OFF_S = 2.0;

    // Nothing is sent to the module.
    cEnvironmentalMonitor(eCommPort port, char address);
    cEnvironmentalMonitor(const cEnvironmentalMonitor&) = delete;
    cEnvironmentalMonitor& operator=(const cEnvironmentalMonitor&) = delete;

    // "MSID?", then the sensors not yet initialised; error 110 when the module does not answer
    // or not all three ambient sensors are initialised, withdrawn once they are. True when
    // connected.
    bool initialize();
    // After every good "ENV?" answer: the tolerance flags and both error passes. False when not
    // connected (nothing is judged then).
    bool update();
    bool isConnected() const { return connected; }
    // The port's protocol object, aimed at this module.
    cProtocolTovrak* getProtocol() const;
    char getAddress() const { return address; }
    void setAddress(char c) { address = c; }

    const std::string& getID() const { return id; }
    const std::string& getManufacturer() const { return manufacturer; }
    const std::string& getModel() const { return model; }
    const std::string& getSerialNumber() const { return serialNumber; }
    const std::string& getVersion() const { return version; }
    // "MSSAVE": commits the module's settings.
    bool saveData();

    cTemperatureProbe* getHeadTempProbe() { return &headTempProbe; }
    cEMMBaro* getEMMBaro() { return &ambientPress; }
    cEMMTemp* getEMMTemp() { return &ambientTemp; }
    cEMMHumidity* getEMMRH() { return &humidity; }

    // ---- Head temperature ---------------------------------------------------------------
    bool setHeadTemperature(const Temperature& t);
    Temperature getHeadTemperature() const { return headTempProbe.getReading(); }
    bool HeadTemperatureReasonable() const;
    bool HeadTemperatureInTolerance();
    // Also hands an accepted limit to the active load cell.
    bool setHeadTemperatureStableLimit(const Temperature& limit);
    Temperature getHeadTemperatureStableLimit() const { return headTempProbe.getCalibratedLimit(); }
    std::string getHeadTemperatureString();
    std::string getHeadTemperatureStableLimitString();

    // ---- Ambient pressure ---------------------------------------------------------------
    bool setAmbientPress(const Pressure& p);
    Pressure getAmbientPress() const { return ambientPress.getReading(); }
    bool AmbientPressReasonable() const;
    bool AmbientPressWithinCompensatedRange() const;
    bool AmbientPressInTolerance();
    bool setAmbientPressStableLimit(const Pressure& limit);
    Pressure getAmbientPressStableLimit() const { return ambientPress.getCalibratedLimit(); }
    std::string getAmbientPressString();
    std::string getAmbientPressStableLimitString();

    // ---- Ambient temperature ------------------------------------------------------------
    bool setAmbientTemp(const Temperature& t);
    Temperature getAmbientTemp() const { return ambientTemp.getReading(); }
    bool AmbientTempReasonable() const;
    bool AmbientTempWithinCompensatedRange() const;
    bool AmbientTempInTolerance();
    bool setAmbientTempStableLimit(const Temperature& limit);
    Temperature getAmbientTempStableLimit() const { return ambientTemp.getCalibratedLimit(); }
    std::string getAmbientTempString();
    std::string getAmbientTempStableLimitString();

    // ---- Relative humidity (percent) -----------------------------------------------------
    bool setRelativeHumidity(double percent);
    double getRelativeHumidity() const { return humidity.getReading(); }
    bool RelativeHumidityReasonable() const;
    bool RelativeHumidityWithinCompensatedRange() const;
    bool RelativeHumidityInTolerance();
    bool setRelativeHumidityStableLimit(double limit);
    double getRelativeHumidityStableLimit() const { return humidity.getCalibratedLimit(); }
    std::string getRelativeHumidityString();
    std::string getRelativeHumidityStableLimitString();

    // ---- Units -----------------------------------------------------------------------------
    // Refuses an invalid unit and percent of full scale.
    bool setPressureUnits(PressureUnits u);
    PressureUnits getPressUnits() const { return pressureUnits; }
    PressureUnits getCalPressUnits() const { return ambientPress.getCalUnits(); }
    bool setTemperatureUnits(TemperatureUnits u);
    TemperatureUnits getTempUnits() const { return temperatureUnits; }
    TemperatureUnits getCalTempUnits() const { return ambientTemp.getCalUnits(); }
    void setTemperatureFractionalDigits(unsigned digits) { temperatureFractionalDigits = digits; }
    unsigned getTemperatureFractionalDigits() const { return temperatureFractionalDigits; }

    // ---- Calibration state -------------------------------------------------------------------
    // After a completed zero or span: the present readings become that calibration's reference.
    void setCalibrationValues(eLoadCellCalType type);
    // Both calibrations required again (head selected, vacuum threshold crossed).
    void setCalRequired();
    void setZeroCalRequired() { zeroCalRequired = true; }
    void clearZeroCalRequired() { zeroCalRequired = false; }
    void setSpanCalRequired() { spanCalRequired = true; }
    void clearSpanCalRequired() { spanCalRequired = false; }
    int getLastZeroCalPType() const { return lastZeroCalPType; }
    int getLastSpanCalPType() const { return lastSpanCalPType; }
    bool isZeroCalibrationNecessary() const { return withinZeroTolerance ? zeroCalRequired : true; }
    bool isSpanCalibrationNecessary() const { return withinSpanTolerance ? spanCalRequired : true; }
    bool isEMMCloseToLastCalibrated() const;
    // Bits 1 ambient pressure, 2 ambient temperature, 4 humidity, 8 head temperature not in
    // tolerance, 16 the load cell out of its temperature tolerance for more than 2 s.
    unsigned getEMMNotWithin();
    bool GetFirstCalibrationPerformed() const { return firstCalibrationPerformed; }
    bool SetFirstCalibrationPerformed(bool performed);
    double getGasDensityCalibrated() const { return gasDensityCalibrated; }
    void setGasDensityCalibrated(double density) { gasDensityCalibrated = density; }

    void UpdateReasonableAndCompensatedErrors();
    void UpdateToleranceErrors();

    // Where the pressure type of the base comes from, recorded with each calibration (the
    // sensor board that owns the monitor); gauge while none is set.
    void SetBasePressureTypeSource(std::function<PType()> source) { basePressureType = std::move(source); }

private:
    using RangeCheck = bool (cEnvironmentalMonitor::*)() const;
    using ToleranceCheck = bool (cEnvironmentalMonitor::*)();
    // One row of the reasonable and compensated-range pass.
    struct sRangeRow
    {
        RangeCheck check;
        RangeCheck prerequisite; // nullptr: none
        bool last;
        eErrorCode code;
    };
    // One row of the tolerance pass.
    struct sToleranceRow
    {
        ToleranceCheck check;
        bool last;
        eErrorCode backInTolerance;
        eErrorCode outOfTolerance;
    };

    // Both tolerance checks of a sensor, held off for 2 s after it was last seen out.
    template <typename Sensor>
    bool InTolerance(const Sensor& sensor, cMicroSecondTimer& watch);
    bool LoadCellWithinTolerance(eLoadCellCalType type) const;
    // Set and pushed unless the code is queued already.
    void Raise(eErrorCode code);

    cProtocolTovrak* protocol;
    bool connected = false;
    char address;
    std::string id;
    std::string model;
    std::string manufacturer;
    std::string serialNumber;
    std::string version;
    cTemperatureProbe headTempProbe;
    cEMMBaro ambientPress;
    cEMMTemp ambientTemp;
    cEMMHumidity humidity;
    double gasDensityCalibrated = 0.0;
    PressureUnits pressureUnits = INVALID;
    TemperatureUnits temperatureUnits = TEMPERATURE_INVALID;
    unsigned temperatureFractionalDigits = 0;
    bool zeroCalRequired = true;
    bool spanCalRequired = true;
    bool withinZeroTolerance = false;
    bool withinSpanTolerance = false;
    int lastZeroCalPType = NO_CALIBRATION_PTYPE;
    int lastSpanCalPType = NO_CALIBRATION_PTYPE;
    cMicroSecondTimer holdOffWatch;
    cMicroSecondTimer humidityWatch;
    cMicroSecondTimer ambientTempWatch;
    cMicroSecondTimer ambientPressWatch;
    cMicroSecondTimer headTempWatch;
    cMicroSecondTimer loadCellWatch;
    cStringCvt cvt;
    cError error;
    cOption option;
    bool firstCalibrationPerformed = false;

    // The memory of the two error passes: what each check gave last time.
    sRangeRow rangeRows[7];
    sToleranceRow toleranceRows[4];
    bool toleranceFirstPass = true;
    std::function<PType()> basePressureType;
};
