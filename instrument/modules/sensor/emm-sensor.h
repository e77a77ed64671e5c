#pragma once
// What the four sensors of the environmental monitoring module have in common (head
// temperature probe, ambient pressure, ambient temperature, humidity): each is one set of
// calibration data in the same module, reached with its own command words ("<prefix>ZC",
// "<prefix>SC", ...), and none polls the module for readings: the sensor board hands them the
// fields of its "ENV?" answer.
//
// Every accepted change of zero or span goes to the module at once; the save operations send
// their values and then commit them with "MSSAVE", whose ready is awaited: a commit the module
// did not acknowledge is no save. A save or transfer answers false as soon as a
// command goes unacknowledged, and then commits nothing more; a text that could end or open a
// module frame is refused before anything is sent.
#include "instrument/modules/loadcell/load-cell-cal-type.h"
#include "instrument/modules/sensor/module-sensor.h"
#include "instrument/utility/units/quantities.h"

#include <string>

class cEnvironmentalSensor : public cModuleSensor
{
public:
    // What tells the sensors of the module apart on the wire.
    struct sTraits
    {
        eSensorSeries series;
        const char* prefix;        // of the command words: "RTD", "BA", "TA", "RH"
        const char* identity;      // the identity query of connect
        unsigned envField;         // the sensor's field of the "ENV?" answer
        bool spansBeforeFactory;   // transfer order: user zero and span before the factory's
        const char* logName;       // for the diagnostic lines of connect, "" for none
        const char* identityWord;
    };

    // Identifies the module and decides from the "ENV?" answer whether the sensor is there.
    bool connect() override;
    // Aims the protocol at the module, sets the features on the first call and reads the
    // module's data; false when not connected (nothing is sent then) or the data read failed.
    bool initialize() override;
    // The base exchange, then the sensor's own calibration data. A query that goes unanswered
    // leaves its value as it was and makes the result false.
    bool transferDataFromSensor(bool skipIdentity) override;
    bool transferDataToSensor() override;
    bool SaveDOC() override;
    bool SaveFactory() override;
    bool SaveCal() override;
    // The ambient sensors keep no linearity table: nothing is sent.
    bool SaveLinearity(Ui::eLinearityTable table) override;
    // "MSSAVE"; true once the module acknowledged the commit (within the ready time-out).
    bool Save() override;

    // Readings come from the sensor board; there is nothing to poll.
    bool update() { return false; }

protected:
    cEnvironmentalSensor(eCommPort port, char address, const sTraits& traits);

    // Whether the sensor's field of the "ENV?" answer shows the sensor present.
    virtual bool IsPresent(double field) const = 0;
    // The features set on the first initialisation: the module protocol, and from firmware
    // 1.08 on the date of calibration and the certificate.
    virtual sSensorFeatures FirstFeatures() const;
    // After the base exchange of a connected sensor: the calibration unit and the range.
    virtual bool ReadRange() = 0;
    // After the sensor's own queries: coefficients and linearity tables, where it has them.
    virtual bool ReadTables() { return true; }
    // Sent before the zeros by transferDataToSensor.
    virtual bool WriteRange() { return true; }
    // A zero between the native unit and the module's calibration unit.
    virtual double ZeroToModule(double native) const { return native; }
    virtual double ZeroFromModule(double calibrated) const { return calibrated; }

    // User zero 0 and span 1, each sent; true when both were acknowledged.
    bool ResetUserCalibration();
    // The date of calibration in its six-digit form, or "No Date".
    std::string ShortDate();
    bool SendValue(const char* item, double value);
    bool SendText(const char* item, const std::string& text);
    bool QueryValue(const char* item, double& value);

    const sTraits traits;

private:
    bool SendZero() override { return SendValue("ZC", ZeroToModule(zero)); }
    bool SendFactoryZero() override { return SendValue("ZI", ZeroToModule(factoryZero)); }
    bool SendSpan() override { return SendValue("SC", span); }
    bool SendFactorySpan() override { return SendValue("SI", factorySpan); }
    // Date and certificate, checked together before anything of a save is sent.
    bool DateAndCertificateFit();
};

// The temperature sensors of the module (head temperature probe and ambient temperature):
// readings, references and limits in °C, shown and calibrated in a display unit.
class cEnvironmentalTemperature : public cEnvironmentalSensor
{
public:
    TemperatureUnits getUnits() const { return units; }
    TemperatureUnits getCalUnits() const { return calUnits; }
    // Only real temperature units are taken.
    bool setUnits(TemperatureUnits u);

    Temperature getTemperature() const { return temperature; }
    Temperature getReading() const { return temperature; }
    // Filters the temperature (any unit) and keeps the result in °C.
    void setReading(const Temperature& t);
    // In the display unit, 8 wide, with the sensor's decimals and the language's radix.
    std::string getTemperatureString();

    Temperature GetRangeMinTemperature() const { return Temperature(GetRangeMin(), DEG_C); }
    Temperature GetRangeMaxTemperature() const { return Temperature(GetRangeMax(), DEG_C); }
    Temperature GetRangeSpanTemperature() const { return Temperature(GetRangeSpan(), DEG_C); }

    // References and readings in the display unit.
    bool TwoPointCal(double lowReference, double lowReading, double highReference, double highReading);

    Temperature getCalibratedLimit() const { return calibratedLimit; }
    // Taken when it is, as a difference, between 1 °C and the sensor's largest limit.
    bool setCalibratedLimit(const Temperature& limit);
    // Records the present temperature, or the one given, as the zero (type 0) or span reference.
    void setCalibrated(eLoadCellCalType type);
    void setCalibrated(eLoadCellCalType type, const Temperature& t);
    // Whether the temperature has moved from the reference by no more than the limit; a value
    // that is not a number is never within.
    bool isWithinTolerance(eLoadCellCalType type) const;

protected:
    cEnvironmentalTemperature(eCommPort port, char address, const sTraits& traits, double largestLimit,
                              double referenceCelsius);

    double ZeroToModule(double native) const override;
    double ZeroFromModule(double calibrated) const override;

    Temperature temperature;
    TemperatureUnits units = DEG_C;
    TemperatureUnits calUnits = DEG_C;
    Temperature calibratedLimit{1.0, DEG_C};
    Temperature zeroCalReading;
    Temperature spanCalReading;

private:
    const double largestLimit;
};
