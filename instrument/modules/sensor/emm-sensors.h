#pragma once
// The three ambient sensors of the environmental monitoring module: pressure (field 2 of the
// sensor board's "ENV?" answer, bar), temperature (field 1, °C) and relative humidity (field 0,
// percent). Their ranges are fixed and they keep no linearity table. Each records the reading
// at the last zero and span calibration of the load cell and tells whether the air has changed
// since by more than its limit.
#include "instrument/modules/sensor/emm-sensor.h"
#include "instrument/utility/units/pressure.h"

class cEMMBaro : public cEnvironmentalSensor
{
public:
    cEMMBaro(eCommPort port, char address);

    // The base calibration's zero and span are sent again once reset, then the user data saved.
    bool RestoreFactoryCal() override;

    PressureUnits getUnits() const { return units; }
    PressureUnits getCalUnits() const { return calUnits; }
    // Only real pressure units are taken.
    bool setUnits(PressureUnits u);

    Pressure getPressure() const { return pressure; }
    Pressure getReading() const { return pressure; }
    // Filters the pressure (any unit; the type does not shift it) and keeps it in bar, BAROMETER.
    void setReading(const Pressure& p);
    // In the display unit, 8 wide, with the decimals that 1200 mbar needs in that unit.
    std::string getPressureString();

    Pressure GetRangeMinPressure() const { return Pressure(GetRangeMin(), BAR, rangePType); }
    Pressure GetRangeMaxPressure() const { return Pressure(GetRangeMax(), BAR, rangePType); }
    Pressure GetRangeSpanPressure() const { return Pressure(GetRangeSpan(), BAR, rangePType); }

    // References and readings in the display unit.
    bool TwoPointCal(double lowReference, double lowReading, double highReference, double highReading);

    Pressure getCalibratedLimit() const { return calibratedLimit; }
    // Taken from 0.01 to 0.4 bar.
    bool setCalibratedLimit(const Pressure& limit);
    void setCalibrated(eLoadCellCalType type);
    void setCalibrated(eLoadCellCalType type, const Pressure& p);
    // Compared in the display unit; a value that is not a number is never within.
    bool isWithinTolerance(eLoadCellCalType type) const;

protected:
    bool IsPresent(double field) const override { return field > 0.0 && field < 1.79; }
    // Bar, 0.5 to 1.2 bar; the linearity tables are reset (the module keeps none).
    bool ReadRange() override;
    double ZeroToModule(double native) const override;
    double ZeroFromModule(double calibrated) const override;

private:
    Pressure pressure;
    PressureUnits units = BAR;
    PressureUnits calUnits = BAR;
    PType rangePType = GAUGE;
    Pressure calibratedLimit{0.01, BAR, BAROMETER};
    Pressure zeroCalReading{0.0, BAR, BAROMETER};
    Pressure spanCalReading{0.0, BAR, BAROMETER};
};

class cEMMTemp : public cEnvironmentalTemperature
{
public:
    cEMMTemp(eCommPort port, char address);

    // User zero 0 and span 1 sent, then the factory data saved.
    bool RestoreFactoryCal() override;
    // The display resolution is fixed.
    bool SetResolution(unsigned digits) override;

protected:
    bool IsPresent(double field) const override { return field != 0.0 && field < 120.0; }
    // °C, 0 to 50 °C.
    bool ReadRange() override;
};

class cEMMHumidity : public cEnvironmentalSensor
{
public:
    cEMMHumidity(eCommPort port, char address);

    bool RestoreFactoryCal() override;
    bool SetResolution(unsigned digits) override;

    double getHumidity() const { return humidity; }
    double getReading() const { return humidity; }
    void setReading(double percent);
    std::string getHumidityString();

    double getCalibratedLimit() const { return calibratedLimit; }
    // Taken from 5 to 50 percent.
    bool setCalibratedLimit(double limit);
    void setCalibrated(eLoadCellCalType type);
    void setCalibrated(eLoadCellCalType type, double percent);
    bool isWithinTolerance(eLoadCellCalType type) const;

protected:
    bool IsPresent(double field) const override { return field > 0.0; }
    // 0 to 100 percent.
    bool ReadRange() override;

private:
    double humidity = 0.0;
    double calibratedLimit = 5.0;
    double zeroCalReading = 0.0;
    double spanCalReading = 0.0;
};
