#pragma once
// The common base of the instrument's sensor modules (barometer, vacuum sensor, head
// temperature probe, the ambient sensors and the external barometer): identity, feature flags,
// range and display, user and factory zero and span, two linearity tables, 24 coefficients,
// the reading with its filter and peaks, and the reading pattern.
//
// Zero and span are applied by the module itself; the host keeps copies for the limit
// arithmetic (reading = span * uncorrected + zero) and sends every accepted change to the
// module. Values are held in the sensor's native unit (bar for the pressure sensors).
//
// A sensor talks through the module protocol object of its port, shared with the other modules
// there; every exchange goes through getProtocol(), which aims the object at this sensor's
// address first. Module exchanges judge time-outs and errors on that object, never on the
// class-wide flags, which any other protocol object sets.
#include "instrument/communications/comm.h"
#include "instrument/utility/filter.h"
#include "instrument/utility/linearity.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/silence-watch.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/pressure.h"

#include <cstdint>
#include <memory>
#include <string>

class cProtocol;
// The compiled reading pattern; <regex> is heavy, so only the file that matches includes it.
struct sResponsePattern;

// The device keywords of the calibratable devices (sensor manager, remote sensor selection).
const std::string DEV_HEAD = "HEAD";
const std::string DEV_HEAD_TEMP = "HEADTEMP";
const std::string DEV_AMB_PRESS = "AMBPRESS";
const std::string DEV_AMB_TEMP = "AMBTEMP";
const std::string DEV_HUMIDITY = "AMBRH";
const std::string DEV_BARO = "BARO";
const std::string DEV_EXT_BARO = "EXTERNALBARO";
const std::string DEV_VACUUM = "VACUUM";

// The series of a sensor; the environmental module's sensors are 5 to 8.
enum eSensorSeries : int32_t
{
    SENSOR_SERIES_NONE = 0,
    SENSOR_SERIES_HEAD_TEMP = 5,
    SENSOR_SERIES_AMB_PRESS = 6,
    SENSOR_SERIES_AMB_TEMP = 7,
    SENSOR_SERIES_HUMIDITY = 8,
};

// Which optional data a module keeps.
enum eSensorFeatures : unsigned
{
    FEATURE_MODULE_PROTOCOL = 0,
    FEATURE_DATE_OF_CAL = 1,
    FEATURE_LINEARITY = 2,
    FEATURE_ACCURACY = 3,
    FEATURE_FULL_SCALE = 4,
    FEATURE_CERTIFICATE = 5,
    FEATURE_CAL_INTERVAL = 6,
    FEATURE_COEFFICIENT_BY_INDEX = 7,
    FEATURE_COEFFICIENTS = 8,
    FEATURE_SPEED = 9,
    FEATURE_RTCC = 10,
};
constexpr unsigned SENSOR_FEATURE_COUNT = 11;

struct sSensorFeatures
{
    bool flag[SENSOR_FEATURE_COUNT] = {};
};

class cSensor
{
public:
    static constexpr double STD_ATM = 1.01325;     // bar
    static constexpr double STD_ATM_METRIC = 1.0;  // bar
    static constexpr unsigned COEFFICIENT_COUNT = 24;
    // A reading answer: the address, blanks, a number with digits on both sides of its point,
    // CR LF and nothing else.
    static constexpr const char* READING_PATTERN = "^[\\d\\w*]\\s+([-]?[\\d]+[.][\\d]+)\\r\\n$";
    // Longer answers never reach the reading pattern.
    static constexpr size_t MAX_READING_ANSWER = 64;

    // A placeholder without port or protocol.
    cSensor();
    // Opens the port and, with the module protocol feature, takes the port's protocol object.
    explicit cSensor(eCommPort port);
    // The protocol object belongs to the communications manager.
    virtual ~cSensor();
    cSensor(const cSensor&) = delete;
    cSensor& operator=(const cSensor&) = delete;

    void SetDefault();
    void defaultFeatures();

    // ---- Virtual operations --------------------------------------------------------------
    virtual bool connect();
    virtual bool initialize(); // the base does nothing (false)
    virtual bool LoadNvMem();
    virtual bool LoadDefault();
    // Reads identity (unless skipped) and module data; false when not connected or when a
    // query went unanswered (the fields it would have set keep their values).
    virtual bool transferDataFromSensor(bool skipIdentity);
    // Writes the module data; false when a command went unacknowledged or a text was refused.
    virtual bool transferDataToSensor();
    virtual bool LoadAll();
    virtual bool SaveAll();
    virtual bool SaveFactoryZero();
    virtual bool SaveFactorySpan();
    virtual bool SaveZero();
    virtual bool SaveSpan();
    virtual bool SaveDOC();
    virtual bool SaveFactory();
    virtual bool SaveCal();
    // Sends the customer or the factory table to the module.
    virtual bool SaveLinearity(Ui::eLinearityTable table);
    virtual bool Save();
    // Copies the other table over the one named; false without linearity.
    virtual bool TransferLinearity(Ui::eLinearityTable to);
    virtual bool RestoreFactoryCal();
    virtual bool SetResolution(unsigned digits);
    virtual bool SetZero(double value);
    virtual bool SetZeroAbsolute(double value);
    virtual bool ClearZero();
    virtual bool SetFactoryZero(double value);
    virtual bool SetFactoryZeroAbsolute(double value);
    virtual bool ClearFactoryZero();
    virtual bool SetSpan(double value);
    virtual bool SetSpanAbsolute(double value);
    virtual bool ClearSpan();
    virtual bool SetFactorySpan(double value);
    virtual bool SetFactorySpanAbsolute(double value);
    virtual bool ClearFactorySpan();
    virtual bool SetFilterLevel(eFilterLevel level);

    // ---- Protocol ---------------------------------------------------------------------------
    // The protocol object aimed at this sensor's address; nullptr for a placeholder.
    cProtocol* getProtocol();
    cProtocol* getAddrProtocol() { return getProtocol(); }
    bool setProtocol(cProtocol* p);
    char getAddress() const { return address; }
    void setAddress(char c) { address = c; }
    bool isConnected() const { return connected; }
    bool isInitialized() const { return initialized; }

    // ---- Identity ---------------------------------------------------------------------------
    const std::string& getID() const { return id; }
    const std::string& getManufacturer() const { return manufacturer; }
    bool setManufacturer(const std::string& text); // refused above 9 characters
    const std::string& getModel() const { return model; }
    bool setModel(const std::string& text);         // cut to 15 characters
    const std::string& GetSerialNumber() const { return serialNumber; }
    bool SetSerialNumber(const std::string& text);  // cut to 12 characters
    const std::string& getVersion() const { return version; }
    double getVersionDouble() const;                // "V1.07" gives 1.07, "" 0
    unsigned getOptionCode() const { return optionCode; }
    bool setDateOfManufacture(const std::string& text); // kept as "MMDDYY" when a date
    std::string getDateOfManufacture() const { return dateOfManufacture; }
    bool setDateOfCal(const std::string& text);
    std::string getDateOfCal() const { return dateOfCal; }
    // Puts back what getDateOfCal gave before a change the module did not store; unchecked.
    void RestoreDateOfCal(const std::string& text) { dateOfCal = text; }
    bool setCalibrationInterval(unsigned days);
    unsigned getCalibrationInterval() const { return calibrationInterval; }
    bool setCertificate(const std::string& text);
    const std::string& GetCertificate() const { return certificate; }
    bool setCertificateWithAsterisk(const std::string& text); // '*' read as blanks
    std::string GetCertificateWithAsterisk() const;           // blanks written as '*'
    // At most 16 characters, no '@', and nothing that could end or open a module frame.
    static bool CheckCertificate(const std::string& text);
    const std::string& GetAccuracy() const { return accuracy; }
    bool SetCoefficient(unsigned index, double value);
    double GetCoefficient(unsigned index) const;
    double GetZDC() const { return zdc; }
    double GetSDC() const { return sdc; }
    const std::string& GetBDC() const { return bdc; }
    unsigned GetEDD() const { return edd; }
    void SetSeries(eSensorSeries s) { series = s; }
    eSensorSeries GetSeries() const { return series; }
    bool isEMMSensor() const;
    void setFeatures(const sSensorFeatures& f) { features = f; }
    sSensorFeatures getFeatures() const { return features; }
    bool SetFeature(unsigned index, bool on);
    bool HasFeature(unsigned index) const;

    // ---- Readings ---------------------------------------------------------------------------
    bool SetReading(double value);
    // Filters the value given to SetReading and follows the peaks.
    bool Calculate();
    double GetReading() const { return reading; }
    double GetUnfilteredReading() const { return unfilteredReading; }
    double GetPeakMax() const { return peakMax; }
    double GetPeakMin() const { return peakMin; }
    bool ResetPeak();
    void injectAdder(double value) { adder = value; }
    double getAdder() const { return adder; }
    bool hasValidLinearityCoeffs() const { return linearityCoeffsValid; }
    cLinearity& getLinearity() { return linearity; }
    cLinearity& getFactoryLinearity() { return factoryLinearity; }

    // ---- Range and display -------------------------------------------------------------------
    bool SetRangeMin(double value);
    bool SetRangeMax(double value);
    double GetRangeMin() const { return rangeMin; }
    double GetRangeMax() const { return rangeMax; }
    double GetRangeSpan() const { return rangeMax - rangeMin; }
    unsigned GetResolution() const { return resolution; }
    bool SetDecimalPoint(unsigned places); // 0 to 7
    unsigned GetDecimalPoint() const { return decimalPoint; }
    double GetZero() const { return zero; }
    double GetSpan() const { return span; }
    double GetFactoryZero() const { return factoryZero; }
    double GetFactorySpan() const { return factorySpan; }
    unsigned GetLastTwoPointFailure() const { return lastTwoPointFailure; }

    // ---- Calibration limits -----------------------------------------------------------------
    // The adjustment limit L as a fraction: 0.05 for the environmental sensors, else the
    // accuracy percentage when the accuracy bounds it (above 0, at most 1), else 0.01.
    double GetRangeCalibrationLimit(bool unused = false) const;
    double GetZeroRangeLimit() const { return GetRangeCalibrationLimit(); }
    double GetSpanRangeLimit() const { return GetRangeCalibrationLimit(); }
    double GetMinZeroLimit() const;
    double GetMaxZeroLimit() const;
    double GetMinZeroAdjust() const;
    double GetMaxZeroAdjust() const;
    double GetMinZeroReading() const;
    double GetMaxZeroReading() const;
    double GetMinSpanLimit() const;
    double GetMaxSpanLimit() const;
    double GetMinLowPointAdjust() const;
    double GetMinLowPointReading() const;
    double GetMaxLowPointAdjust() const;
    double GetMaxLowPointReading() const;
    double GetMinHighPointAdjust() const;
    double GetMinHighPointReading() const;
    double GetMaxHighPointAdjust() const;
    double GetMaxHighPointReading() const;
    // The margin of the zero limits: 1e-5 of the zero adjustment band.
    double GetZeroTolerance() const;

    // ---- Calibrations -----------------------------------------------------------------------
    bool SinglePointCal(double reference, double reading);
    bool FactorySinglePointCal(double reference, double reading);
    // Low reference, low reading, high reference, high reading. The failure code is kept
    // (0 applied, 1 readings too close, 2 span out of limits, 3 zero out of limits, 4 zero
    // refused by the sensor).
    bool TwoPointCal(double lowReference, double lowReading, double highReference, double highReading);
    bool FactoryTwoPointCal(double lowReference, double lowReading, double highReference, double highReading);

    // ---- Module data ------------------------------------------------------------------------
    // Stores and splits an identity answer (manufacturer, model, serial number, version).
    bool loadIdData(const std::string& text);
    // False on a short or unanswered block (no coefficient changes then).
    bool LoadCoefficients();
    // False when the module's user table size is above 9 (it is then set to 11) or a table
    // went unanswered.
    bool LoadLinearity();
    bool CheckLinearityCoeffLimits();
    void setRegexpr(const std::string& pattern);
    // Whole-text match of a reading answer against the reading pattern.
    bool isValidResponse(const std::string& text);

    // ---- Timing -----------------------------------------------------------------------------
    void setUpdateMicroseconds(unsigned period) { updateMicroseconds = period; }
    bool update();
    bool readData() { return false; }

    // ---- Filter -----------------------------------------------------------------------------
    eFilterType GetFilterType() const { return filter.GetType(); }
    bool SetFilterType(eFilterType type) { return filter.SetType(type); }
    eFilterLevel GetFilterLevel() const { return filter.GetLevel(); }
    double GetFilterLevelValue(eFilterType type, eFilterLevel level) const { return filter.GetLevelValue(type, level); }
    bool SetFilterLevelValue(eFilterType type, eFilterLevel level, double value)
    {
        return filter.SetLevelValue(type, level, value);
    }
    double GetFilterLastValue() const { return filter.GetLastValue(); }
    bool SetFilterLastValue(double value) { return filter.SetLastValue(value); }
    bool GetFilterEnable() const { return filter.GetFilterEnable(); }
    bool SetFilterEnable(bool enable);
    double GetFilterWindow() const { return filter.GetWindow(); }
    bool SetFilterWindow(double window); // 0 to the range span
    double GetFilterPercent() const { return filter.GetPercent(); }
    bool SetFilterPercent(double percent) { return filter.SetPercent(percent); }
    double GetFilterFrequency() const { return filter.GetButterworthFrequency(); }
    bool SetFilterFrequency(double hz) { return filter.SetButterworthFrequency(hz); }
    int GetFilterLength() const { return static_cast<int>(filter.GetBoxcarLength()); }
    bool SetFilterLength(int length);
    int GetExtraBoxcarFilterLength() const { return static_cast<int>(extraFilter.GetBoxcarLength()); }
    bool SetExtraBoxcarFilterLength(int length);
    bool SetFilterTimeInterval(double seconds) { return filter.SetButterworthTimeInterval(seconds); }

    // ---- Silence ----------------------------------------------------------------------------
    // Asked and unanswered longer than the silence limit: a reading query went out and no
    // accepted reading has come since, while the queries kept going out. Such a sensor serves
    // as an absent one until its next accepted reading.
    bool IsSilent() const { return silence.IsSilent(); }

    // ---- Barometric pressure ----------------------------------------------------------------
    // What the instrument takes as a barometric or ambient pressure: above 0, up to 17 psi.
    static bool IsAcceptedBarometricPressure(const Pressure& p);

    // ---- Standard atmosphere ----------------------------------------------------------------
    static double GetStandardAtmosphere();          // 1.0 bar with the METRIC option, else 1.01325
    static Pressure GetStandardAtmospherePressure(); // the same in bar, type BAROMETER

    // Whether a text may go into a module command: no '#', no CR, LF or other control
    // character (such a text could end the frame and open another one).
    static bool IsModuleText(const std::string& text);

protected:
    // Exchanges for the subclasses. A query that goes unanswered (or answers something that is
    // not of its kind) leaves the value as it was and answers false; a command that is not
    // acknowledged answers false. They leave the protocol object's own flags to the pollers
    // that judge an unsolicited exchange on them.
    bool QueryText(const std::string& query, std::string& value);
    bool QueryUnsigned(const std::string& query, unsigned& value);
    bool QueryUnsignedLong(const std::string& query, unsigned long& value);
    bool QueryDouble(const std::string& query, double& value); // ',' as decimal point
    bool QueryChar(const std::string& query, char& value);
    bool Command(const std::string& command);
    bool Command(const std::string& command, double value);
    bool Command(const std::string& command, int index, double value);
    bool Command(const std::string& command, unsigned value);
    // Refused (false, nothing sent) unless IsModuleText.
    bool Command(const std::string& command, const std::string& text);
    // The module sensors' calibration saves, without their commit: the date of calibration
    // ("DC", false without sending for a text that is no date); the user calibration ("ZC" with
    // the zero in the module's unit, "SC", "DKD", "DC" when a date, "CI") and the factory one
    // ("ZI", "SI", "DC" when a date, "CI", "DKD"). The first unacknowledged command ends them;
    // a text that could open a frame refuses them before anything is sent.
    bool SendDateOfCal();
    bool SendCalibration(double moduleZero);
    bool SendFactoryCalibration(double moduleFactoryZero);
    // A long block ("C?", "LCC?", "LCM?") under the long response time-out; the usual one after.
    bool QueryBlock(const std::string& query, std::string& value);
    // Runs step until the time has passed on a fresh stopwatch, sleeping a millisecond between
    // the calls (the polling of initialisation).
    template <typename Step>
    static void PollFor(unsigned long microseconds, Step step)
    {
        const cMicroSecondTimer polled;
        while (polled.GetMicroseconds() < static_cast<double>(microseconds))
        {
            step();
            SleepBriefly();
        }
    }
    static void SleepBriefly();
    // Fills a linearity table from a "LCC <i> <v>,..." block; false when a field has no value.
    static bool ParseLinearityBlock(const std::string& block, cLinearity& table);

    eSensorSeries series = SENSOR_SERIES_NONE;
    unsigned updateMicroseconds = 0;
    bool connected = false;
    bool initialized = false;
    cLinearity linearity;
    cLinearity factoryLinearity;
    cProtocol* protocol = nullptr;
    char address = '*';
    cMicroSecondTimer updateTimer;
    sSensorFeatures features;
    std::string id;
    std::string manufacturer;
    std::string model;
    std::string serialNumber;
    std::string responsePattern;
    std::shared_ptr<const sResponsePattern> responseRegex; // null matches nothing
    std::string dateOfManufacture;
    std::string dateOfCal;
    unsigned calibrationInterval = 365;
    std::string certificate;
    std::string version;
    std::string accuracy;
    double coefficients[COEFFICIENT_COUNT] = {};
    unsigned resolution = 7;
    unsigned decimalPoint = 0;
    double rangeMin = 0.0;
    double rangeMax = 1.0;
    unsigned speed = 0;
    double zero = 0.0;
    double span = 1.0;
    double factoryZero = 0.0;
    double factorySpan = 1.0;
    unsigned optionCode = 0;
    double zdc = 0.0;
    double sdc = 0.0;
    std::string bdc;
    unsigned edd = 0;
    double reading = 0.0;
    double rawReading = 0.0;
    double unfilteredReading = 0.0;
    double peakMax = 0.0;
    double peakMin = 0.0;
    double adder = 0.0;
    bool linearityCoeffsValid = false;
    cFilter filter;
    cFilter extraFilter;
    cStringCvt workText;
    unsigned lastTwoPointFailure = 0;

    // The pollers' record: a reading query went out (Queried), an accepted reading came
    // (Answered); each poller sets its limits (three of its poll periods).
    cSilenceWatch silence;

    // For an exchange judged on the protocol object's own flags: clears them before it, and
    // answers after it whether it ended without a time-out or an error.
    void StartExchange();
    bool Exchanged();
};
