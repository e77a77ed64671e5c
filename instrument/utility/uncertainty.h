#pragma once
// The measurement uncertainty of one head and pressure type.
//
// The head states a nominal uncertainty in parts per million of the reading, down to a cut-off
// given as a fraction of the range ("50 ppm of reading down to 10 % of the range"); below the
// cut-off the uncertainty stays at that of the cut-off. So
//     uncertainty = nominal * 1e-6 * max(|reading|, cut-off * range)   (bar)
// A head not calibrated together with this base (not matched) is held at 50 ppm wherever the
// uncertainty is asked for with the matched flag, and so in the calculated uncertainty.
// The barometer settings (use, quartz barometer, reading) are kept with the object, compared
// and copied with it, but take no part in the calculation: no formula for them is known.
//
// Setters return true when accepted; a refused value changes nothing. Values that are not
// finite are refused.
#include "instrument/utility/units/unit-enums.h"

class cUncertainty
{
public:
    static constexpr double DEFAULT_NOMINAL_PPM = 50.0;
    static constexpr double DEFAULT_CUTOFF = 0.1;
    static constexpr unsigned DEFAULT_RESOLUTION = 8;
    static constexpr unsigned MIN_RESOLUTION = 5;
    static constexpr unsigned MAX_RESOLUTION = 8;

    cUncertainty() { setDefault(); }

    bool operator==(const cUncertainty& other) const;
    bool operator!=(const cUncertainty& other) const { return !(*this == other); }

    // 50 ppm, cut-off 0.1, resolution 8; the rest stays.
    void setDefault();

    // The present reading in bar, kept within 0 to the range.
    bool setReading(double bar);
    double getReading() const { return reading; }
    // The range in bar (0 or more).
    bool setRange(double bar);
    double getRange() const { return range; }
    // 5 to 8: each step below 8 shows one decimal less.
    bool setResolution(unsigned resolution);
    unsigned getResolution() const { return resolution; }

    bool setNominalUncertainty(double ppm);
    // The nominal uncertainty in ppm; 50 when requireMatched is set and the head is not matched.
    double getNominalUncertainty(bool requireMatched) const;
    // Above 0 and at most 1.
    bool setUncertaintyCutoff(double fraction);
    double getUncertaintyCutoff() const { return cutoff; }
    void setMatchedBaseAndHead(bool matched) { this->matched = matched; }
    bool getMatchedBaseAndHead() const { return matched; }

    bool setNativePressureType(PType type);
    PType getNativePressureType() const { return nativeType; }
    bool setCurrentPressureType(PType type);
    PType getCurrentPressureType() const { return currentType; }

    bool setUseBaro(bool use);
    bool getUseBaro() const { return useBaro; }
    bool setBaroDquartz(bool dquartz);
    bool getBaroDquartz() const { return baroDquartz; }
    // A barometric reading in bar within the range widened by 5 % of it (never below 0).
    bool setBaroReading(double bar);
    double getBaroReading() const { return baroReading; }

    // The uncertainty of the present reading in bar (formula above).
    double getCalculatedUncertainty() const;
    // The decimals to show in a unit: one for each of 1e7, 1e6, ..., 10, 1 that the range in
    // that unit stays below, less one for each step the resolution lies below 8 (not below 0).
    unsigned getFractionalDigits(PressureUnits units) const;

private:
    double nominal = DEFAULT_NOMINAL_PPM;
    double cutoff = DEFAULT_CUTOFF;
    unsigned resolution = DEFAULT_RESOLUTION;
    double range = 0.0;
    double reading = 0.0;
    bool matched = false;
    PType nativeType = GAUGE;
    PType currentType = GAUGE;
    bool useBaro = false;
    bool baroDquartz = false;
    double baroReading = 0.0;
};
