#pragma once
// An optional barometer on a USB serial port of its own (port 19). It is not a module on the
// module protocol: it talks straight to the port in one of three dialects, found by connect():
// - a quartz pressure transducer, whose commands carry the prefix "*0100" (isDquartz());
// - the maker's barometer, whose "*IDN?" answer holds "TOVRAK";
// - the same barometer answering "CMDSET?" with "SCPI", then read with SCPI commands.
// Every answer is one line ending with LF.
//
// connect() blocks up to 2 s per exchange (about 4 s when nothing answers). update() never
// waits: it sends a reading query once per update period, and takes at most one answer line
// per call from what has already arrived. While initialised it replaces the internal barometer;
// its readings also become the program-wide ambient pressure, through a filter of their own.
#include "instrument/modules/sensor/sensor.h"
#include "instrument/utility/filter.h"
#include "instrument/utility/micro-second-timer.h"
#include "instrument/utility/string-cvt.h"
#include "instrument/utility/units/pressure.h"

#include <string>

class cExternalBarometer : public cSensor
{
public:
    // The longest exchange of connect() and the time a reading answer may take.
    static constexpr double ANSWER_TIMEOUT_US = 2000000;
    static constexpr unsigned DEFAULT_UPDATE_US = 100000;
    // Characters of one answer line kept at most; a longer line is no answer.
    static constexpr size_t MAX_LINE = 128;
    static constexpr const char* PAROS_PREFIX = "*0100";

    // Opens the port at 57600 baud and tries to connect.
    explicit cExternalBarometer(eCommPort port = COMM_USB_2);
    // Over a given port object (tests and benchmarks); not owned.
    cExternalBarometer(eCommPort port, cComm& device);

    // Finds the dialect; true when connected (at once when already connected).
    bool connect() override;
    // Forgets the connection and connects again.
    bool initialize() override;
    // The quartz transducer's unit, identity and range.
    bool InitializeParos();

    // Writes the text and collects one answer line (with its CR LF, a part of it, or "") for
    // up to 2 s.
    std::string getQuery(const std::string& text);
    // A quartz command with the prefix; the answer without its 8-character echo, trimmed.
    std::string getParosQuery(const std::string& command);

    // True when an answer line was taken in this call (a reading when it held a number).
    bool update();

    bool isDquartz() const { return dquartz; }
    bool isScpi() const { return scpi; }
    Pressure getPressure() const { return pressure; }
    // In the display unit, 8 wide, with the decimals 1200 mbar needs at the resolution.
    std::string getPressureString();

    // A valid pressure unit other than percent of full scale.
    bool setUnits(PressureUnits u);
    PressureUnits getUnits() const { return units; }
    PressureUnits getCalUnits() const { return calUnits; }
    // 5 to 8 digits.
    bool setResolution(unsigned digits);
    unsigned getResolution() const { return externalResolution; }
    // The sensor's reading filter takes the level; the ambient filter at least normal.
    bool SetFilterLevel(eFilterLevel level) override;
    bool setUpdateMicroseconds(unsigned period);

    Pressure getRangeMin() const { return rangeMinPressure; }
    Pressure getRangeMax() const { return rangeMaxPressure; }
    void setRangeMin(const Pressure& p) { rangeMinPressure = p; }
    void setRangeMax(const Pressure& p) { rangeMaxPressure = p; }

    // The barometer keeps no zeros of its own: the setters refuse, the getters give 0.
    bool setTovrakZero(Pressure zero);
    bool setCustomerZero(Pressure zero);
    Pressure getTovrakZero() const;
    Pressure getCustomerZero() const;
    bool clearTovrakZero();
    bool clearCustomerZero();

    std::string getDateOfCal() const { return externalDateOfCal; }
    bool setDateOfCal(const std::string& text);

    // The quartz transducer's serial number as a number (0 until one was read).
    long getSerialNumberValue() const { return serialNumberValue; }

    std::string getData() const { return receiveBuffer; }
    bool saveData() { return false; }

    const cFilter& getAmbientFilter() const { return ambientFilter; }

    // The answer handling of the dialects, over the bytes of one answer line.
    // A quartz answer without its 8-character echo, cut at its line end and trimmed.
    static std::string ParosAnswer(const std::string& line);
    // The unit text of the maker's "UNITS?" answer (first character dropped) or of the SCPI
    // "UNIT?" answer (first and last three dropped).
    static std::string MakersUnitText(const std::string& line, bool scpiDialect);
    // The reading of an answer line after the dialect's skipped characters: false when there
    // is no number or it is not finite.
    static bool ReadingFromLine(const std::string& line, size_t skip, double& value);
    // The unit of the quartz transducer's unit code.
    static PressureUnits ParosUnit(unsigned code);

private:
    void Construct();
    void TakeReading(double value);

    cComm* port;
    cMicroSecondTimer pollTimer;
    cMicroSecondTimer queryTimer;
    unsigned updatePeriod = DEFAULT_UPDATE_US;
    bool dquartz = false;
    bool scpi = false;
    bool answerPending = false;
    std::string receiveBuffer;
    std::string externalDateOfCal;
    std::string prefix = PAROS_PREFIX;
    Pressure pressure{1.0, BAR, ABSOLUTE};
    Pressure rangeMaxPressure;
    Pressure rangeMinPressure;
    unsigned externalResolution = 0;
    long serialNumberValue = 0;
    PressureUnits units = BAR;
    PressureUnits calUnits = BAR;
    cStringCvt cvt;
    cFilter ambientFilter;
};
