#pragma once
// The command parser: one remote command line in, one handler call and one reply text out.
// Every remote source has a parser of its own (the remote manager owns ten); each looks up the
// keyword tables of both command sets and keeps the set it speaks, its reply, its last command and
// query, and its repeat flag. The handlers are member functions; each takes the parameter text
// and returns the reply ("" sends nothing). A refused parameter goes to the remote error queue.
#include "instrument/main/language.h"
#include "instrument/utility/device.h"
#include "instrument/utility/error.h"
#include "instrument/utility/linearity.h"
#include "instrument/utility/log.h"
#include "instrument/utility/option.h"
#include "instrument/utility/source.h"
#include "instrument/utility/string-cvt.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

class cEnvironmentalMonitor;
class cHeadMgr;
class cInstrumentMgr;
class cLoadCell;
class cRemoteMgr;
class cSensorMgr;

// A handler that returns this sends no reply line.
extern const std::string NO_RESP;
// The refusal of several setters of the HVX7000 set.
extern const std::string QX_FAILED_RESP;
extern const std::string NO_BARO_RESP;
extern const std::string NO_VACUUM_RESP;
// The words of the auxiliary-display commands.
extern const std::string AUX_NONE;
extern const std::string AUX_UNCERT;
extern const std::string AUX_PEAK;
extern const std::string AUX_HEADTEMP;
extern const std::string AUX_AMBTEMP;
extern const std::string AUX_AMBRH;
extern const std::string AUX_AMBPRESS;
extern const std::string AUX_RESPRESS;
extern const std::string AUX_UNITS;
extern const std::string AUX_MASS;
extern const std::string AUX_GASDENSITY;
extern const std::string AUX_CORR_DIST;
extern const std::string AUX_CORR_TEMP;
extern const std::string AUX_CORR_GRAV;
extern const std::string AUX_CORR_DENS;
extern const std::string AUX_PISTONCYL;
extern const std::string AUX_RATE;
extern const std::string AUX_EMM;
extern const std::string AUX_LINEARITY_DEBUG;

class cParser
{
public:
    enum eCommandSet : unsigned
    {
        CMDSET_TOVRAK = 0,
        CMDSET_HVX7000 = 1
    };

    using tHandler = std::string (cParser::*)(std::string);

    // One row of a keyword table. A row whose handler is not built yet (nullptr) answers as a
    // keyword the table lacks.
    struct sCommand
    {
        const char* keyword;
        const char* handlerName;
        tHandler handler;
    };

    // The tables in the order the constructor enters them.
    static const sCommand TOVRAK_TABLE[];
    static const size_t TOVRAK_TABLE_SIZE;
    static const sCommand HVX7000_TABLE[];
    static const size_t HVX7000_TABLE_SIZE;

    // Bytes 0x01..0x20, '=' and 0xFF split a line; NUL does not.
    static bool IsDelimiter(char c);
    // The keyword (the first run of non-delimiters) and the parameter (from the next
    // non-delimiter up to the first CR or LF). False when the line holds only delimiters.
    static bool Split(const std::string& line, std::string& keyword, std::string& parameter);

    cParser();
    cParser(const cParser&) = delete;
    cParser& operator=(const cParser&) = delete;

    // Handles one line, already upper-cased and free of line ends and backspaces. False for
    // a line of delimiters only and, in the maker's set, for a keyword the table lacks.
    bool Update(const std::string& line);

    // Answers and clears the reply-available flag.
    bool ResponseAvailable();
    const std::string& GetResponse() const { return response; }
    bool GetRepeatFlag() const { return repeatFlag; }

    unsigned GetCommandSet() const { return commandSet; }
    void SetCommandSet(eCommandSet set) { commandSet = set; }
    // "Tovrak" or "HVX7000".
    std::string GetCommandSetString() const;

    const std::string& getLastCommand() const { return lastCommand; }
    const std::string& getLastQuery() const { return lastQuery; }

    // 0..9; any other value leaves the source as it is.
    void setParserSource(const eSource& source);
    eSource getParserSource() const { return source; }

    // The manager whose settings the command-set handlers change (set by the manager that
    // owns the parser).
    void setRemoteMgr(cRemoteMgr* mgr) { remoteMgr = mgr; }

    // The common refusal: the code with "Parameter Error: " and the text, pushed.
    void parameterError(eErrorCode code, const std::string& text);

    // Refusals of the device commands (each sets the parser's error and pushes it): the
    // device keyword is the sensor manager's, trimmed and upper-cased.
    void deviceNotFoundError(Ui::eDevice device);
    void deviceSupportError(Ui::eDevice device);
    void deviceModeSupportError();
    void indexError(const std::string& parameter);
    // True: the reference direction (137); false: the reading direction (138).
    void linearityDirectionMismatchError(bool reference);
    void linearityIndexError();
    // Without a device: the load cell's tables.
    void linearityTransferError();
    void linearityTransferError(Ui::eDevice device);
    static std::string DeviceKeyword(Ui::eDevice device);

    // Asks the window to refresh its texts (through the receiver the instrument manager
    // installs; nothing happens before it does).
    static void UpdateDisplay();

    // The pending delayed reply of the HVX7000 set, shared by all parsers.
    void enableQxDelayedResponse();
    static bool getQxDelayedResponse();
    static eSource getQxDelayedSource() { return qxDelayedSource; }
    static bool qxDelayedResponse;
    static eSource qxDelayedSource;
    // The calibratable device the device commands address, shared by all sources.
    static Ui::eDevice activeRemoteDevice;

    // Handlers.
    std::string getError(std::string parameter);
    std::string clearError(std::string parameter);
    std::string repeat(std::string parameter);
    std::string stop(std::string parameter);
    std::string setCommandSet(std::string parameter);
    std::string getCommandSet(std::string parameter);

    // Measurement commands (parser-measurement.cpp).
    std::string getRemoteReading(std::string parameter);
    std::string getAmbientPressure(std::string parameter);
    std::string getAmbientTemperature(std::string parameter);
    std::string getAmbientRH(std::string parameter);
    std::string getBarometricPressure(std::string parameter);
    std::string getResidualPressure(std::string parameter);
    std::string getMass(std::string parameter);
    std::string getPeakMax(std::string parameter);
    std::string getPeakMin(std::string parameter);
    std::string peakReset(std::string parameter);
    std::string getRangeMax(std::string parameter);
    std::string getRangeMin(std::string parameter);
    std::string getUnits(std::string parameter);
    std::string setUnits(std::string parameter);
    std::string getBaroUnits(std::string parameter);
    std::string setBaroUnits(std::string parameter);
    std::string getMassUnits(std::string parameter);
    std::string setMassUnits(std::string parameter);
    std::string getFilter(std::string parameter);
    std::string setFilter(std::string parameter);
    std::string getFilterType(std::string parameter);
    std::string setFilterType(std::string parameter);
    std::string getFilterLength(std::string parameter);
    std::string setFilterLength(std::string parameter);
    std::string getFilterPercent(std::string parameter);
    std::string setFilterPercent(std::string parameter);
    std::string getDateOfCal(std::string parameter);
    std::string setDateOfCal(std::string parameter);
    std::string setResolution(std::string parameter);
    std::string getPressureType(std::string parameter);
    std::string setPressureType(std::string parameter);
    std::string getTare(std::string parameter);
    std::string setTare(std::string parameter);
    std::string getRate(std::string parameter);
    std::string getRateUnits(std::string parameter);
    std::string setRateUnits(std::string parameter);
    std::string getFractionalDigits(std::string parameter);
    std::string getResolution(std::string parameter);
    std::string getReadingValid(std::string parameter);
    std::string getStable(std::string parameter);
    std::string getZeroTime(std::string parameter);
    std::string getZeroTimeInIsoFormat(std::string parameter);
    std::string getZeroTimeResponse(bool iso);
    std::string getAuxDisplay(std::string parameter);
    std::string setAuxDisplay(std::string parameter);
    std::string getHeadTemperature(std::string parameter);
    std::string getStableWindow(std::string parameter);
    std::string setStableWindow(std::string parameter);

    // Head commands (parser-head.cpp).
    std::string getCurrentHead(std::string parameter);
    std::string setCurrentHead(std::string parameter);
    std::string getHeadData(std::string parameter);
    std::string transferHDF(std::string parameter);
    std::string transferToBackupSmartHead(std::string parameter);
    std::string getLocalGravity(std::string parameter);
    std::string setLocalGravity(std::string parameter);
    std::string getLocalGravityUnits(std::string parameter);
    std::string setLocalGravityUnits(std::string parameter);
    std::string getLocalGravityWarning(std::string parameter);
    std::string resetLocalGravityWarning(std::string parameter);
    std::string getMotorType(std::string parameter);
    std::string setMotorType(std::string parameter);
    std::string getMotorLimit(std::string parameter);
    std::string setMotorLimit(std::string parameter);
    std::string getMotorSpeed(std::string parameter);
    std::string setMotorSpeed(std::string parameter);
    std::string getUncertainty(std::string parameter);
    std::string getNominalUncertainty(std::string parameter);
    std::string setNominalUncertainty(std::string parameter);
    std::string getUncertaintyCutoff(std::string parameter);
    std::string setUncertaintyCutoff(std::string parameter);
    std::string getMatchedBase(std::string parameter);
    std::string getMatchedBaseSerialNumber(std::string parameter);
    std::string setMatchedBaseSerialNumber(std::string parameter);
    std::string setPrecision(std::string parameter);
    std::string getPrecision(std::string parameter);
    std::string setIndustrialLimits(std::string parameter);
    std::string getIndustrialLimits(std::string parameter);
    std::string setCustomLimits(std::string parameter);
    std::string getCustomLimits(std::string parameter);
    std::string getStableDelay(std::string parameter);
    std::string setStableDelay(std::string parameter);
    std::string getHeadHeight(std::string parameter);
    std::string setHeadHeight(std::string parameter);
    std::string getHeadHeightGasDensity(std::string parameter);
    std::string setHeadHeightGasDensity(std::string parameter);
    std::string getHeadHeightGasTemp(std::string parameter);
    std::string setHeadHeightGasTemp(std::string parameter);

    // Instrument and system commands (parser-system.cpp).
    // The screen the window shows at once (cWindowSeam's showScreen; 19 the touch-screen
    // calibration); without a window nothing.
    static void ShowScreen(int app);
    std::string setSerialNumber(std::string parameter);
    std::string setDateOfManufacture(std::string parameter);
    std::string getDateOfManufacture(std::string parameter);
    std::string setAssetTag(std::string parameter);
    std::string getAssetTag(std::string parameter);
    std::string setSalesSpecial(std::string parameter);
    std::string getSalesSpecial(std::string parameter);
    std::string setDeviation(std::string parameter);
    std::string getDeviation(std::string parameter);
    std::string getOsVersion(std::string parameter);
    std::string getVersions(std::string parameter);
    std::string getSensorBoardVersion(std::string parameter);
    std::string getSensorBoardSN(std::string parameter);
    std::string getSensorBoardID(std::string parameter);
    std::string getUptime(std::string parameter);
    std::string getUptimeInIsoFormat(std::string parameter);
    std::string getInstrumentTimeOn(std::string parameter);
    std::string getInstrumentTotalTimeOn(std::string parameter);
    std::string getMotorTimeOn(std::string parameter);
    std::string getMotorTotalTimeOn(std::string parameter);
    std::string setResetInstrumentTimeOn(std::string parameter);
    std::string setResetInstrumentTotalTimeOn(std::string parameter);
    std::string setResetMotorTimeOn(std::string parameter);
    std::string setResetMotorTotalTimeOn(std::string parameter);
    std::string getOptions(std::string parameter);
    std::string optionAdd(std::string parameter);
    std::string optionRemove(std::string parameter);
    std::string getMotorState(std::string parameter);
    std::string setMotorState(std::string parameter);
    std::string getMotorCurrent(std::string parameter);
    std::string getMotorCurrentPeak(std::string parameter);
    std::string motorCurrentPeakReset(std::string parameter);
    std::string getCounts(std::string parameter);
    std::string getAllTemps(std::string parameter);
    std::string getEMMWithinTolerance(std::string parameter);
    std::string getGpibAddress(std::string parameter);
    std::string setGpibAddress(std::string parameter);
    std::string getOutputFormat(std::string parameter);
    std::string setOutputFormat(std::string parameter);
    std::string getBaud(std::string parameter);
    std::string setBaud(std::string parameter);
    std::string getDataBits(std::string parameter);
    std::string setDataBits(std::string parameter);
    std::string getStopBits(std::string parameter);
    std::string setStopBits(std::string parameter);
    std::string getParity(std::string parameter);
    std::string setParity(std::string parameter);
    std::string getEcho(std::string parameter);
    std::string setEcho(std::string parameter);
    std::string getTerminationChar(std::string parameter);
    std::string setTerminationChar(std::string parameter);
    std::string getSrqMask(std::string parameter);
    std::string setSrqMask(std::string parameter);
    std::string getPort(std::string parameter);
    std::string setPort(std::string parameter);
    std::string getIpAddress(std::string parameter);
    std::string setIpAddress(std::string parameter);
    std::string getNetmask(std::string parameter);
    std::string setNetmask(std::string parameter);
    std::string getGateway(std::string parameter);
    std::string setGateway(std::string parameter);
    std::string getDhcp(std::string parameter);
    std::string setDhcp(std::string parameter);
    std::string getAcquire(std::string parameter);
    std::string getRelease(std::string parameter);
    std::string unlockAcquire(std::string parameter);
    std::string getKeylock(std::string parameter);
    std::string setKeylock(std::string parameter);
    std::string getCalDisable(std::string parameter);
    std::string setCalDisable(std::string parameter);
    std::string setActiveScreen(std::string parameter);
    std::string setTouchCal(std::string parameter);
    std::string defaultData(std::string parameter);
    std::string tunnel(std::string parameter);

    // Device calibration commands: the device chosen with SENSOR, its data and its saves
    // (parser-device.cpp).
    std::string setSensor(std::string parameter);
    std::string getSensor(std::string parameter);
    std::string getSensorList(std::string parameter);
    std::string getSensorId(std::string parameter);
    std::string getSensorSn(std::string parameter);
    std::string getSensorManu(std::string parameter);
    std::string getSensorModel(std::string parameter);
    std::string getSensorVersion(std::string parameter);
    std::string getSensorPtype(std::string parameter);
    std::string getSensorRMin(std::string parameter);
    std::string getSensorRMax(std::string parameter);
    std::string getSensorUnits(std::string parameter);
    std::string getSensorOptionCode(std::string parameter);
    std::string getSensorAccuracy(std::string parameter);
    std::string getSensorCert(std::string parameter);
    std::string setSensorCert(std::string parameter);
    std::string getSensorDOC(std::string parameter);
    std::string setSensorDOC(std::string parameter);
    std::string getSensorCalInterval(std::string parameter);
    std::string getSensorZeroDriftCompensation(std::string parameter);
    std::string getSensorSpanDriftCompensation(std::string parameter);
    std::string getSensorDriftCompensationDate(std::string parameter);
    std::string getSensorDaysSinceDriftCompensation(std::string parameter);
    std::string getSensorCoefficient(std::string parameter);
    std::string saveSensor(std::string parameter);
    // Zero, span and their saves on the chosen sensor, never the head (parser-zero-span.cpp).
    std::string setCustomerZero(std::string parameter);
    std::string setCustomerSpan(std::string parameter);
    std::string setZeroAbsolute(std::string parameter);
    std::string setSpanAbsolute(std::string parameter);
    std::string setFactoryZero(std::string parameter);
    std::string setFactorySpan(std::string parameter);
    std::string setFactoryZeroAbsolute(std::string parameter);
    std::string setFactorySpanAbsolute(std::string parameter);
    std::string getCustomerZero(std::string parameter);
    std::string getCustomerSpan(std::string parameter);
    std::string getFactoryZero(std::string parameter);
    std::string getFactorySpan(std::string parameter);
    std::string saveCustomerCal(std::string parameter);
    std::string saveFactoryCal(std::string parameter);
    // Device-command helpers: the chosen device's identity text (device not found when it is
    // empty), a feature test that refuses for the device, and one zero or span setting.
    std::string DeviceText(cStringCvt& text);
    bool DeviceHas(bool supported);
    std::string ZeroSpanSetting(const std::string& parameter, bool (cSensorMgr::*set)(Ui::eDevice, cStringCvt),
                                bool factory, bool refresh);

    // The HVX7000 set's own date and time of day, shared by all sources, never stored.
    static unsigned qx_date_year;
    static unsigned qx_date_month;
    static unsigned qx_date_day;
    static unsigned qx_time_secs;
    // One second on; after 23:59:59 the time wraps to 0 and the date stays.
    static void IncrementQXSeconds();
    // 1 January 1900, 00:00:00, as at program start.
    static void ResetQxClock();

    // Handlers of the HVX7000 set.
    std::string getQxId(std::string parameter);
    std::string getQxPressureUnits(std::string parameter);
    std::string setQxPressureUnits(std::string parameter);
    std::string getQxDate(std::string parameter);
    std::string setQxDate(std::string parameter);
    std::string getQxTime(std::string parameter);
    std::string setQxTime(std::string parameter);
    std::string getQxBaud(std::string parameter);
    std::string setQxBaud(std::string parameter);
    std::string getQxError(std::string parameter);
    std::string getQxStatus(std::string parameter);
    std::string setQxLocalMode(std::string parameter);
    std::string QxReset(std::string parameter);
    std::string getQxUser1Label(std::string parameter);
    std::string setQxUser1Label(std::string parameter);
    std::string getQxExternalBarometerSerialNumber(std::string parameter);
    std::string setQxExternalBarometerSerialNumber(std::string parameter);
    std::string getQxPasswordConfirmation(std::string parameter);
    std::string setQxPasswordConfirmation(std::string parameter);
    std::string getQxHeadTemperatureProbeResistance(std::string parameter);
    std::string setQxHeadTemperatureProbeResistance(std::string parameter);
    std::string getQxExternalBarometerInitialization(std::string parameter);
    std::string setQxExternalBarometerInitialization(std::string parameter);
    std::string QxConfigureMeasuringCell(std::string parameter);
    std::string setQxCancel(std::string parameter);
    std::string QxSave(std::string parameter);
    std::string getQxDPMPa(std::string parameter);
    std::string getQxDPMPm(std::string parameter);
    std::string getQxPressure(std::string parameter);
    std::string getQxRepeatedPressure(std::string parameter);
    std::string getQxImmediatePressure(std::string parameter);
    std::string getQxMass(std::string parameter);
    std::string getQxCalibrationMode(std::string parameter);
    std::string setQxCalibrationMode(std::string parameter);
    std::string getQxStandardTare(std::string parameter);
    std::string setQxLoadCellTare(std::string parameter);
    std::string getQxNextStablePressure(std::string parameter);
    std::string setQxCalibration(std::string parameter);
    std::string QxTest(std::string parameter);
    std::string getQxAbsolute(std::string parameter);
    std::string getQxMeasuringHeadNumber(std::string parameter);
    std::string getQxKnUnit(std::string parameter);
    std::string getQxInstantAirMassDensity(std::string parameter);
    std::string setQxMeasuringHeadNumber(std::string parameter);
    std::string getQxUser1Multiplier(std::string parameter);
    std::string setQxUser1Multiplier(std::string parameter);
    std::string getQxHeadSerialNumber(std::string parameter);
    std::string setQxHeadSerialNumber(std::string parameter);
    std::string getQxPistonCylinderSerialNumber(std::string parameter);
    std::string setQxPistonCylinderSerialNumber(std::string parameter);
    std::string getQxKn(std::string parameter);
    std::string setQxKn(std::string parameter);
    std::string setQxKnUnit(std::string parameter);
    std::string getQxCalMassDensity(std::string parameter);
    std::string setQxCalMassDensity(std::string parameter);
    std::string getQxHeadRange(std::string parameter);
    std::string getQxDigits(std::string parameter);
    std::string setQxDigits(std::string parameter);
    std::string getQxFilter(std::string parameter);
    std::string setQxFilter(std::string parameter);
    std::string getQxStability(std::string parameter);
    std::string setQxStability(std::string parameter);
    std::string getQxLocalGravity(std::string parameter);
    std::string setQxLocalGravity(std::string parameter);
    std::string getQxVacuumOffset(std::string parameter);
    std::string setQxVacuumOffset(std::string parameter);
    std::string getQxVacuumSpan(std::string parameter);
    std::string setQxVacuumSpan(std::string parameter);
    std::string QxCalibrationIndication(std::string parameter);
    std::string getQxAmbientPressure(std::string parameter);
    std::string getQxExternalBarometricPressure(std::string parameter);
    std::string getQxVacuumPressure(std::string parameter);
    std::string getQxAmbientTemperature(std::string parameter);
    std::string getQxHeadTemperature(std::string parameter);
    std::string getQxHumidity(std::string parameter);
    std::string getQxCalibratedAirMassDensity(std::string parameter);
    // The first degree sign (UTF-8 C2 B0) becomes the byte F8, the emulated instrument's.
    static std::string replace_degree_with_qxequivalent(std::string reply);

    // Languages, identity, installation and the stored settings (parser-language.cpp,
    // parser-system-store.cpp).
    // The words a language is set by (the first is its name in replies) and its locale code.
    struct languageParserData
    {
        std::vector<std::string> words;
        std::string locale;
    };
    // Every language with its words, shared by all parsers.
    static std::map<Ui::eLanguage, languageParserData> languageParserMap;
    static void InitializeLanguageList();
    std::string setLanguage(std::string parameter);
    std::string getLanguage(std::string parameter);
    std::string setLocale(std::string parameter);
    std::string getLocale(std::string parameter);
    std::string getId(std::string parameter);
    std::string installSoftware(std::string parameter);
    std::string backupNonVolatile(std::string parameter);
    std::string restoreNonVolatile(std::string parameter);
    std::string sanitize(std::string parameter);
    std::string saveSettingsAndExecutable(std::string parameter);

    // ---- Load-cell commands (parser-load-cell.cpp) ----------------------------------------------
    // Each answers error 32 without a load cell (LOADCELL_TYPE? answers "NOT PRESENT"). The
    // table changes are held to the calibration lock, the factory table's also to the factory
    // right.
    std::string setLoadCellZero(std::string parameter);
    std::string getLoadCellZeroState(std::string parameter);
    std::string setLoadCellSpan(std::string parameter);
    std::string getLoadCellSpanState(std::string parameter);
    std::string setLoadCellExercise(std::string parameter);
    std::string getLoadCellExerciseState(std::string parameter);
    std::string setLoadCellExerciseDwell(std::string parameter);
    std::string getLoadCellExerciseDwell(std::string parameter);
    std::string getLoadCellTemp(std::string parameter);
    std::string getLoadCellSerialNumber(std::string parameter);
    std::string getLoadCellType(std::string parameter);
    std::string setAutoZeroLoadCell(std::string parameter);
    std::string getAutoZeroLoadCell(std::string parameter);
    std::string setResetLoadCellOverranges(std::string parameter);
    // An entry of the load cell's customer or factory table: true values at points 0..10,
    // slopes and intercepts of segments 0..9; its defaults, saves and transfers.
    template <Ui::eLinearityTable table, cLinearity::eEntry entry>
    std::string setLoadCellLinearityEntry(std::string parameter)
    {
        return SetLoadCellTableValue(parameter, table, entry);
    }
    template <Ui::eLinearityTable table, cLinearity::eEntry entry>
    std::string getLoadCellLinearityEntry(std::string parameter)
    {
        return GetLoadCellTableValue(parameter, table, entry);
    }
    std::string setLoadCellLinearityDefaultValues(std::string parameter);
    template <Ui::eLinearityTable table>
    std::string saveLoadCellLinearity(std::string)
    {
        return SaveLoadCellLinearity(table);
    }
    template <Ui::eLinearityTable to>
    std::string transferLoadCellLinearity(std::string)
    {
        return TransferLoadCellLinearity(to);
    }

private:
    std::string SetLoadCellTableValue(const std::string& parameter, Ui::eLinearityTable table,
                                      cLinearity::eEntry entry);
    std::string GetLoadCellTableValue(const std::string& parameter, Ui::eLinearityTable table,
                                      cLinearity::eEntry entry);
    std::string SaveLoadCellLinearity(Ui::eLinearityTable table);
    std::string TransferLoadCellLinearity(Ui::eLinearityTable to);
    // Queues the code of a start the instrument manager refused (0: started, nothing queued).
    void QueueStartRefusal(int code);
    // Error 136 when a table was not stored whole.
    void QueueSaveFailure(bool saved);

public:
    // ---- Linearity commands of the device chosen with SENSOR (parser-linearity.cpp) ----------------
    // A point being entered, its true value (the reference) or its indicated value (the
    // reading): the plain form in one direction, the upscale and downscale forms in both.
    template <cLinearity::eNewValue kind, cLinearity::eDirection direction>
    std::string setLinearityPoint(std::string parameter)
    {
        return SetLinearityPoint(parameter, kind, direction);
    }
    template <cLinearity::eNewValue kind, cLinearity::eDirection direction>
    std::string getLinearityPoint(std::string parameter)
    {
        return GetLinearityPoint(parameter, kind, direction);
    }
    // An entry of the customer or the factory table.
    template <Ui::eLinearityTable table, cLinearity::eEntry entry>
    std::string setLinearityEntry(std::string parameter)
    {
        return SetLinearityEntry(parameter, table, entry);
    }
    template <Ui::eLinearityTable table, cLinearity::eEntry entry>
    std::string getLinearityEntry(std::string parameter)
    {
        return GetLinearityEntry(parameter, table, entry);
    }
    std::string setLinearityPoints(std::string parameter);
    std::string getLinearityPoints(std::string parameter);
    // Both forms of the factory table's number of points, never served remotely.
    std::string refuseFactoryLinearityPoints(std::string parameter);
    // Whether the references (true values) or the readings are entered in both directions.
    template <cLinearity::eNewValue kind>
    std::string setLinearityDirection(std::string parameter)
    {
        return SetLinearityDirection(parameter, kind);
    }
    template <cLinearity::eNewValue kind>
    std::string getLinearityDirection(std::string parameter)
    {
        work = parameter;
        return GetLinearityDirection(kind);
    }
    std::string calculateAsFoundLinearity(std::string parameter);
    std::string setLinearityDefaultValues(std::string parameter);
    template <Ui::eLinearityTable table>
    std::string saveLinearity(std::string parameter)
    {
        work = parameter;
        return SaveLinearityOf(table);
    }
    template <Ui::eLinearityTable to>
    std::string transferLinearity(std::string parameter)
    {
        work = parameter;
        return TransferLinearity(to);
    }

private:
    // Each test queues its refusal and answers false: the device has no linearity correction;
    // the head measures bi-directionally; a direction flag is not the one the form needs; the
    // calibration lock (or, for factory data, the factory right) forbids the change.
    bool LinearitySupported();
    bool LinearityModeAllows();
    bool LinearityDirectionIs(cLinearity::eNewValue kind, bool both);
    bool LinearityChangeAllowed(bool factory);
    // The value after the index as the work text holds a number (nine significant digits); a
    // value that is no number stays as it is, for the sensor manager to refuse.
    void LinearityValueText();
    std::string SetLinearityPoint(const std::string& parameter, cLinearity::eNewValue kind,
                                  cLinearity::eDirection direction);
    std::string GetLinearityPoint(const std::string& parameter, cLinearity::eNewValue kind,
                                  cLinearity::eDirection direction);
    std::string SetLinearityEntry(const std::string& parameter, Ui::eLinearityTable table, cLinearity::eEntry entry);
    std::string GetLinearityEntry(const std::string& parameter, Ui::eLinearityTable table, cLinearity::eEntry entry);
    std::string SetLinearityDirection(const std::string& parameter, cLinearity::eNewValue kind);
    std::string GetLinearityDirection(cLinearity::eNewValue kind);
    std::string SaveLinearityOf(Ui::eLinearityTable table);
    std::string TransferLinearity(Ui::eLinearityTable to);

protected:
    // A parser over tables of its own (a test's handlers of a derived class).
    cParser(const sCommand* tovrak, size_t tovrakSize, const sCommand* hvx7000, size_t hvx7000Size);

private:
    using tTable = std::map<std::string, const sCommand*>;
    // The lookup map of a table, built on first use and shared by every parser that speaks it.
    static const tTable& TableOf(const sCommand* rows, size_t count);
    // The row of a keyword whose handler exists, or nullptr.
    static const sCommand* Find(const tTable& table, const std::string& keyword);
    bool DispatchTovrak(const std::string& keyword, const std::string& parameter);
    void DispatchHvx7000(const std::string& line, std::string keyword, const std::string& parameter);
    // Calls a row's handler as a remote client's command.
    std::string Run(const sCommand* row, const std::string& parameter);
    // The sensor board's motor error hold ends (when there is a board) once the remote error
    // queue is empty.
    static void ReleaseMotorHold();
    // Through the manager, so that every parser switches and the setting is stored.
    void SetCommandSets(eCommandSet set);
    // Measurement helpers: format 9 for this source, the sensor manager (null before start-up),
    // error 32 when no load cell is there, the refusal (error 8) and a change's display refresh.
    std::string Sci(double value);
    std::string Sci(const cStringCvt& text);
    static cSensorMgr* Sensors();
    bool LoadCellOnline();
    // Error 32 (true) while the load cell's reading has gone stale; LoadCellReading also
    // without a load cell.
    bool LoadCellReadingStale();
    bool LoadCellReading();
    // The load cell's temperature in the board's unit; error 32 without a load cell or while
    // none was reported.
    bool LoadCellTemperature(double& value);
    std::string Refused(const std::string& parameter);
    std::string Changed();

    // System-command helpers: the remote manager (the owner, else the program's), the AUTOZERO
    // command with a value, and the menu lock a screen or option change needs (error 11 when
    // the service screen has not opened it).
    cRemoteMgr* Remote() const;
    std::string AutoZero(const char* value);
    bool MenuUnlocked(int need);
    // False, with error 11 queued, while the screens run an upgrade or a copy with the touches
    // off: an install or the touch calibration would cut into it.
    bool ScreensIdle();
    // A boolean parameter into on; false (error 8 queued) when it is none.
    bool BoolParameter(const std::string& parameter, bool& on);

    // HVX7000 helpers: the set's date and time as it replies them, and the refusal with error 144.
    static std::string QxDateString();
    static std::string QxTimeString();
    std::string QxRefuse(const std::string& parameter);
    // The load cell, or nullptr with error 32 queued when none was detected.
    cLoadCell* QxLoadCell();
    // The reading in the unit code's unit with its decimals; needs the sensor manager.
    std::string QxReading();
    bool QxReadingNeedsLoadCell() const;
    static std::string RightAligned(const std::string& text, size_t width);
    // A number with the given decimals for this source, width 1.
    std::string QxFixed(double value, unsigned decimals) const;
    // The current head's Kn text cut to 8 characters.
    std::string getQxKnString();
    // A change of the current head's data, refused under the calibration lock ("?" and error
    // 11). The head file is saved when asked; a refusal or a failed save leaves the head as it
    // was. Echo and refresh on success.
    std::string QxChangeHead(const std::string& parameter, bool save, const std::function<bool(cHeadMgr&)>& set);
    // The vacuum sensor's zero or span, refused under the calibration lock ("?" and error 11).
    std::string QxVacuumCalibration(const std::string& parameter, bool (cSensorMgr::*set)(Ui::eDevice, cStringCvt),
                                    bool refresh);
    // The environmental monitor of the sensor board, or nullptr before there is a board.
    static cEnvironmentalMonitor* QxMonitor();

    // The language setters' search: the first language one of whose texts (words, or the
    // locale code) equals the trimmed, upper-cased parameter.
    std::string SelectLanguage(const std::string& parameter, bool byLocale);
    // The entry of the instrument's language.
    static const languageParserData& CurrentLanguageEntry();
    // One of the instrument manager's settings-store operations, run for a remote client.
    std::string StoreOperation(const std::string& parameter, bool (cInstrumentMgr::*operation)(), eErrorCode failure);

    cOption option;
    const tTable* tovrakTable;
    const tTable* hvx7000Table;
    const sCommand* found = nullptr;
    unsigned commandSet = CMDSET_TOVRAK;
    bool responseAvailable = false;
    std::string response;
    std::string lastCommand;
    std::string lastQuery;
    bool repeatFlag = false;
    cStringCvt work;
    cError error;
    cLog log;
    eSource source = SOURCE_SYSTEM;
    cRemoteMgr* remoteMgr = nullptr;
};
