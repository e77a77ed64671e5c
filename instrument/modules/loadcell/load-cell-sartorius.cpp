// The Sartorius driver's construction, the per-tick dispatch, the reading cycle and the
// platform status checks.
#include "instrument/modules/loadcell/load-cell-sartorius.h"

#include "instrument/communications/communications-mgr.h"

#include <cmath>

namespace
{
// A request outstanding for longer than this is given up.
constexpr double STALE_REQUEST_MS = 3000.0;
// The reading set goes out at most this often.
constexpr double READING_PERIOD_US = 50000.0;

// Types outside 4 to 7 are logged by UpdateLoadCell() and never become a mass.
bool IsValidReading(int readingType)
{
    return readingType >= 4 && readingType <= 7;
}

// One known error number, the text shown for it and the time window handed to PushExclusive().
struct sPlatformErrorText
{
    int number; // byte 0 of the platform status
    const char* text;
    double windowMs;
};

// Searched when bit 0x02 of status byte 1 is set. A number missing here is still logged but pushes
// no error.
const sPlatformErrorText STATIC_ERRORS[] = {
    {50, "Under/Overflow in temperature sensor", 500.0},
    {53, "Temperature sensor not operative", 500.0},
    {54, "Signal too small for the weighed value converter (significantly underloaded)", 500.0},
    {55, "Signal too great for the weighed value converter (significantly overloaded)", 500.0},
    {56, "Preload error", 500.0},
};

// Searched when bit 0x04 of status byte 1 is set. Number 8 has a window of 5000 ms, ten times that
// of the others.
const sPlatformErrorText TEMPORARY_ERRORS[] = {
    {1, "Measure Value Overflow", 500.0},
    {2, "Zero point error when adjustment operation started", 500.0},
    {3, "Adjustment operation interrupted by a timeout", 500.0},
    {6, "Internal calibration weight motor defective", 500.0},
    {7, "Function cannot be called in a legal for trade weighing platform", 500.0},
    {8, "Error in zeroing (value not within 2%)", 5000.0},
    {9, "Gross value <= 0", 500.0},
    {10, "Tare function blocked because higher tare memory is in use", 500.0},
    {11, "Tare 2 not allowed", 500.0},
    {12, "Application tare value too high", 500.0},
    {17, "With Preload Set : Required calibration weight is greater than platform capacity", 500.0},
    {18, "Preload is too low (preload value negative)", 500.0},
    {35, "Function cannot be performed in this model", 500.0},
};

// N is deduced from the array, so tables of different length share this search. The pointer
// returned refers to the static table; nullptr means the number is not listed.
template <size_t N>
const sPlatformErrorText* Find(const sPlatformErrorText (&table)[N], int number)
{
    for (const sPlatformErrorText& e : table)
        if (e.number == number)
            return &e;
    return nullptr;
}
} // namespace

cLoadCellSartorius::cLoadCellSartorius(eCommPort port)
    : sar(cCommunicationsMgr::GetSartoriusProtocol(port))
{
    Construct();
}

// Keeps only the address, so the protocol object must stay alive for as long as the driver uses
// it.
cLoadCellSartorius::cLoadCellSartorius(cProtocolSartorius& protocolObject) : sar(&protocolObject)
{
    Construct();
}

// Shared by both constructors and run after sar is set, which it dereferences.
void cLoadCellSartorius::Construct()
{
    // Both pointers name one object, so protocol->Update() and sar->Update() drive the same
    // exchange.
    protocol = sar;
    err.SetOwner("load-cell-sartorius");
    serialNumber = "Sartorius";
    xbpiAttempts = 0;
    found = false;
    // A copy, so that input1 applies to the reading set alone; the initialisation sends the
    // protocol's own function without it.
    cXBPIFunction net = sar->readNetValueHighRes;
    net.input1 = "1";
    // UpdateLoadCell() picks these by position: 0 net value, 1 temperature, 2 platform status.
    // Keep the order.
    readingSet = {net, sar->readTemperature, sar->readPlatformStatusBlock};
    SetReadingPeriodUs(READING_PERIOD_US);
    SetLoadCellState(INIT_START);
}

// Runs the protocol first and then the handler of the current state. The result is 1 when the
// handler had something new or WatchReadingAge() reported.
int cLoadCellSartorius::Update()
{
    if (state == LOADCELL_OFFLINE)
        return 0;
    protocol->Update();
    int result = 0;
    switch (state)
    {
    case LOADCELL_INITIALIZE:
        result = UpdateInitialize() ? 1 : 0;
        break;
    case LOADCELL_UPDATE:
        result = UpdateLoadCell();
        break;
    case LOADCELL_ZERO:
        result = UpdateZero();
        break;
    case LOADCELL_SPAN:
        result = UpdateSpan();
        break;
    case LOADCELL_EXERCISE:
        result = UpdateExercise();
        break;
    case LOADCELL_TARE:
        result = UpdateTare();
        break;
    case LOADCELL_CAL_TEST:
        result = UpdateCalTest();
        break;
    default:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Unhandled State : %d", static_cast<int>(state));
        return 0;
    }
    if (WatchReadingAge() != 0)
        result = 1;
    // Looks at the state again because the handler may have changed it: an initialisation that
    // just succeeded arrives here in LOADCELL_UPDATE with result 1 and takes the next queued state
    // on the same tick.
    if (state == LOADCELL_UPDATE)
    {
        if (result == 0)
            return 0;
        nextQueuedState();
        return 1;
    }
    return result;
}

// Sends the reading set when due and takes a reply when one is there. Returns 1 when a net value
// arrived, even one of an invalid type, and 0 otherwise.
int cLoadCellSartorius::UpdateLoadCell()
{
    // queryTimer runs from the last set sent, so after 3 seconds without a new one the protocol is
    // reset before the next send is tried.
    if (queryTimer.GetMilliseconds() > STALE_REQUEST_MS)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "isReadyForAsyn? :%d",
                    sar->isReadyForAsyncQuery() ? 1 : 0);
        sar->Reset();
    }
    SendReadingSet();
    protocol->Update();
    if (!protocol->ResponseAvailable())
    {
        // A set sent just above restarts queryTimer, so this is normally reached only when the
        // protocol was still not ready after the reset.
        if (waitingForReply && queryTimer.GetMilliseconds() > STALE_REQUEST_MS)
        {
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__,
                        "Load cell timeout! (Or you forgot to read a response)");
            waitingForReply = false;
            sar->Read();
        }
        return 0;
    }
    // A response that no reading set is waiting for is not evaluated here.
    if (!waitingForReply)
        return 0;

    int result = 0;
    const cXBPIFunction& net = readingSet[0];
    if (sar->HasNewResponse(net))
    {
        mvb = sar->GetResponse(net);
        if (!IsValidReading(mvb.readingType))
            log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Reading Type Invalid : %u",
                        static_cast<unsigned>(mvb.readingType));
        else
        {
            // Counterpart of ReadingRequested() in SendReadingSet(). A reading of an invalid type
            // does not count as an answer.
            ReadingAnswered();
            const double value = mvb.value;
            // Limits the log to changes. A value that is not a number compares unequal to
            // everything and so is logged each time.
            if (value != lastMass)
            {
                log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "Mass : %0.7f status:%d", value,
                            mvb.readingType);
                lastMass = value;
            }
            // Only a value in a unit of this reading's own code is a mass: the unit carried over
            // from an earlier reading would misread it, and the bits may be no number at all.
            const int unit = xbpi::MassUnitOfCode(mvb.unitCode);
            if (unit != MASS_INVALID && std::isfinite(value))
                SetLoadCellMass(Mass(value, static_cast<MassUnits>(unit)).get_double(readingUnit));
        }
        // These checks also run after an invalid reading type, so stability follows the status
        // bytes regardless of the mass.
        CheckLoadCellStable("");
        CheckLoadCellOverrange();
        CheckUpdateState();
        result = 1;
    }
    else
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "New Meas Value expected");
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Last Value :%s", sar->Read().c_str());
    }

    const cXBPIFunction& temperature = readingSet[1];
    if (sar->HasNewResponse(temperature))
    {
        const cFuncResponse reply = sar->GetResponse(temperature);
        // A refused query (a status block) carries no temperature: the last one stays.
        const std::string text = reply.GetString(0);
        if (reply.hasData && !text.empty())
        {
            cvt = text;
            loadCellTemperature = Temperature(cvt.GetDouble(0), DEG_C);
        }
    }

    const cXBPIFunction& status = readingSet[2];
    if (sar->HasNewResponse(status))
    {
        // The returned reply is not needed: CheckStatus() reads the bytes through StatusByte()
        // from the protocol's status.
        sar->GetResponse(status);
        CheckStatus();
    }

    if (mvb.readingType != lastStat)
    {
        log_fprintf(stderr, PRINT_LOG_INFO, __FILE__, __LINE__, "NEW mvb.status = %d", mvb.readingType);
        lastStat = mvb.readingType;
    }
    // Must come before the send below, which sets the flag again. Cleared afterwards, the flag
    // would make the next tick ignore the reply to that new request.
    waitingForReply = false;
    // While reading, the next request leaves on the tick that took this reply, so a reading is
    // never older than two ticks. An activity finds the protocol free after a reply instead.
    if (state == LOADCELL_UPDATE)
        SendReadingSet();
    return result;
}

// Does nothing unless the protocol is free and more than 50 ms have passed: at 40 ms the call
// returns, at 60 ms the set goes out.
void cLoadCellSartorius::SendReadingSet()
{
    if (!sar->isReadyForAsyncQuery() || queryTimer.GetMicroseconds() <= READING_PERIOD_US)
        return;
    sar->SendCommand(readingSet);
    ReadingRequested();
    sar->Update();
    waitingForReply = true;
    // One timer serves both the 50 ms spacing and the 3 second limits in UpdateLoadCell().
    queryTimer.Start();
}

// Maps a status byte number to its field: 0 is byte0, 3 is bytes1to6[2], and an index beyond the
// array gives byte7.
unsigned char cLoadCellSartorius::StatusByte(unsigned index) const
{
    const cProtocolSartorius::cPlatformStatus status = sar->getStatus();
    if (index == 0)
        return status.byte0;
    if (index <= status.bytes1to6.size())
        return status.bytes1to6[index - 1];
    return status.byte7;
}

// The low half of byte 6; a byte of 0x35 gives 5.
int cLoadCellSartorius::AdjustmentState() const
{
    return StatusByte(6) & 0x0F;
}

// Overload wins over underload, and both win over stable: a byte of 0x0A has the stable bit set
// and still gives STABILITY_OVERLOAD. With none of the three bits the state is dynamic.
void cLoadCellSartorius::CheckLoadCellStable(std::string)
{
    const unsigned char weighing = StatusByte(3);
    if ((weighing & 0x02) != 0)
        stable = STABILITY_OVERLOAD;
    else if ((weighing & 0x04) != 0)
        stable = STABILITY_UNDERLOAD;
    else if ((weighing & 0x08) != 0)
        stable = STABILITY_STABLE;
    else
        stable = STABILITY_DYNAMIC;
}

// The class bits are tested independently, so one status can report several errors. A class of
// 0x06 looks up the same number in both tables.
void cLoadCellSartorius::CheckStatus()
{
    const int number = StatusByte(0);
    const unsigned char errorClass = StatusByte(1);
    if ((StatusByte(2) & 0x10) != 0)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Platform Error  detected");
    if ((errorClass & 0x07) != 0)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Active Platform Error detected");
    if ((errorClass & 0x01) != 0)
    {
        err.PushExclusive(500.0, ERR_LC_INTERNAL, "Fatal loadcell error. Please contact manufacturer.");
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Platform Fatal Error");
    }
    if ((errorClass & 0x02) != 0)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Static Error : %u", static_cast<unsigned>(number));
        if (const sPlatformErrorText* e = Find(STATIC_ERRORS, number))
            err.PushExclusive(e->windowMs, ERR_LC_INTERNAL, e->text);
    }
    if ((errorClass & 0x04) != 0)
    {
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Temp Error : %u", static_cast<unsigned>(number));
        if (const sPlatformErrorText* e = Find(TEMPORARY_ERRORS, number))
            err.PushExclusive(e->windowMs, ERR_LC_INTERNAL, e->text);
        // Sent for an unlisted number too, and it waits for the reply, so UpdateLoadCell() sends
        // its next reading set only afterwards.
        const bool reset = Send(sar->resetTemporaryError);
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "Platform Temp Error, Reset %s",
                    reset ? "successful" : "unsuccessful");
    }
}

// For commands where only success matters; the reply is dropped.
bool cLoadCellSartorius::Send(const cXBPIFunction& function, const std::string& i1, const std::string& i2)
{
    cFuncResponse reply;
    return Send(function, reply, i1, i2);
}

// Blocks until the exchange ends, then overwrites reply. Success means that the reply carries
// data, so an answer without data counts as a failure.
bool cLoadCellSartorius::Send(const cXBPIFunction& function, cFuncResponse& reply, const std::string& i1,
                              const std::string& i2)
{
    sar->SendCommandAndWait(function, i1, i2);
    reply = sar->GetResponse(function);
    return reply.hasData;
}

// Reports what the last CheckLoadCellStable() stored and asks the module nothing.
bool cLoadCellSartorius::isStable()
{
    return stable == STABILITY_STABLE;
}

bool cLoadCellSartorius::isBusy()
{
    return BusyState();
}

// The last temperature taken by UpdateLoadCell(), which can be older than the latest mass if a
// query was refused.
Temperature cLoadCellSartorius::getLoadCellTemperature()
{
    return loadCellTemperature;
}
