#pragma once
// What the barometer and the vacuum sensor share: a module of the pressure command set whose
// values are held in bar and travel in the module's own unit (its answer to "U?").
//
// Zero and span go out as "ZC", "ZI", "SC" and "SI"; each driver makes Save its own (waited
// for or not). How a driver connects, reads its module data, polls and restores beyond these
// pieces is its own.
#include "instrument/modules/sensor/module-sensor.h"

class cPressureModule : public cModuleSensor
{
public:
    // The identity ("ID?"); false when it goes unanswered.
    bool connect() override;
    bool SaveDOC() override;
    bool SaveFactory() override;
    bool SaveCal() override;

    bool setUnits(PressureUnits u); // any valid unit
    PressureUnits getUnits() const { return units; }
    PressureUnits getCalUnits() const { return calUnits; }
    Pressure getPressure() const { return pressure; }
    // The range in bar, of the module's pressure type.
    Pressure GetRangeMinPressure() const;
    Pressure GetRangeMaxPressure() const;
    Pressure GetRangeSpanPressure() const;
    // The four values in the display unit, as differences.
    bool TwoPointCal(double lowReference, double lowReading, double highReference, double highReading);

    unsigned GetDacGainPressure() const { return dacGainPressure; }
    unsigned GetDacGainTemperature() const { return dacGainTemperature; }
    unsigned GetDacOffsetPressure() const { return dacOffsetPressure; }
    unsigned GetDacOffsetTemperature() const { return dacOffsetTemperature; }
    unsigned GetPadRatio() const { return padRatio; }
    PType GetPressureType() const { return pressureType; }

protected:
    // The polling at the end of initialisation.
    static constexpr unsigned long INITIAL_POLL_US = 250000;

    // A sensor at the module address whose readings and pressure type start as type, with the
    // standard atmosphere as its reading.
    cPressureModule(eCommPort port, char moduleAddress, PType type);

    // A bar value in the module's unit, and back.
    double ToCal(double bar, PType type) const;
    double FromCal(double value, PType type) const;

    // The start of initialize: aims the protocol at the module, clears initialized, sets the
    // features given on the first call and reads the module data (identity skipped). False
    // when not connected; nothing is read then.
    bool ReadForInitialization(const sSensorFeatures& firstFeatures);
    // Pieces of transferDataFromSensor; each false when a query went unanswered, its field
    // then kept. A value in the module's unit, of the type given, into field in bar (kept also
    // when it converts into no number):
    bool QueryCal(const char* query, PType type, double& field);
    // "T?".
    bool QueryPressureType();
    // "ZI?", "SI?", "ZC?", "SC?".
    bool QueryZerosAndSpans();
    // "GP?", "GT?", "DP?", "DT?", "OP?".
    bool QueryDacs();
    // transferDataToSensor: the base's, then the range of the type given, the zeros converted
    // as zeroType, the spans and Save; the first unacknowledged command ends it.
    bool SendModuleData(PType rangeType, PType zeroType);
    // The start of RestoreFactoryCal: the base's, then zero 0 and span 1 sent once more; true
    // when both were acknowledged.
    bool RestoreUserCalibration();

    Pressure pressure;
    PressureUnits units = BAR;
    PressureUnits calUnits = INVALID;
    PType pressureType;
    unsigned dacGainPressure = 0;
    unsigned dacGainTemperature = 0;
    unsigned dacOffsetPressure = 0;
    unsigned dacOffsetTemperature = 0;
    unsigned padRatio = 0;

private:
    // The zeros converted as differences, the spans as factors.
    bool SendZero() override;
    bool SendFactoryZero() override;
    bool SendSpan() override;
    bool SendFactorySpan() override;
};
