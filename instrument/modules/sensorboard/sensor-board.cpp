/*
 * Identifies the board over the shared port, then steps a state cycle that alternates an
 * asynchronous environment poll with a vacuum reading and ends each step with the motor's. One
 * answer feeds everything: UpdateEnvironmentalReadings writes the query, a later step parses the
 * reply, and TakeEnvAnswer spreads it over the monitor's sensors, the status byte and the motor
 * checks. sensorBoardState decides what a step does, and InitializeEMM must have succeeded before
 * Update does anything. Exchanges that begin with getProtocol block while a vacuum reading is in
 * progress, up to a limit.
 */
#include "instrument/modules/sensorboard/sensor-board.h"

#include "instrument/communications/communications-mgr.h"
#include "instrument/communications/protocol-tovrak.h"
#include "instrument/modules/loadcell/load-cell.h"
#include "instrument/modules/sensorboard/board-links.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/log.h"
#include "instrument/utility/version-number.h"

#include <algorithm>

namespace
{
constexpr long RESPONSE_TIMEOUT_US = 200000;
constexpr long READY_TIMEOUT_US = 3000000;
constexpr char HARDWARE_SETTING[] = "247";
constexpr double HARDWARE_VERSION_FIRMWARE = 2.0;
constexpr double LAST_FIRMWARE_WITHOUT_FLAG = 2.01;
constexpr unsigned HIGHEST_STATUS_BIT = 7;
constexpr int64_t STEP_PAUSE_US = 1000;
} // namespace

cSensorBoard::cSensorBoard(eCommPort port)
    : protocol(cCommunicationsMgr::GetTovrakProtocol(port)), emm(port, '1'), vacuumSensor(port, '*')
{
    error.SetOwner("sensor-board");
    // The monitor gets a function instead of a value, so it can see a later setPressureType. The
    // captured pointer holds because the board owns the monitor and cannot be copied.
    emm.SetBasePressureTypeSource([this] { return pressureType; });
    protocol->SetAddress(address);
    protocol->responseTimeout = RESPONSE_TIMEOUT_US;
    protocol->readyTimeout = READY_TIMEOUT_US;
    // Silent after three polls unanswered, each of which may take the response time-out.
    envSilence.SetLimits(static_cast<unsigned>(3 * RESPONSE_TIMEOUT_US), static_cast<unsigned>(3 * RESPONSE_TIMEOUT_US));
    cCommunicationsMgr::GetComm(port)->SetBaud(BAUD_57600);
    setMotorState(Ui::MOTOR_OFF, -1);
    motorTimer.Start();
    if (!initialize())
        return;
    cProtocolTovrak* p = getProtocol();
    p->TimedOut();
    const std::string fields = p->GetStringValue(QRY_ENV_STRING);
    sEnvAnswer answer;
    if (!p->TimedOut() && ParseEnvFields(fields, false, answer) == ENV_PARSED)
        parseStatusByte(answer.status);
}

cSensorBoard::~cSensorBoard()
{
    // The transfer holds the port, so it has to end before the two switch-off commands go out.
    StopSmartHeadTransfer();
    setMotorOn(false);
    setLoadCellOn(false);
}

bool cSensorBoard::PortLocked() const
{
    return protocol->GetDevice().IsLocked();
}

int cSensorBoard::initialize()
{
    // Through a locked port every exchange fails at once: that tells nothing about the board,
    // so nothing is decided from it.
    if (PortLocked())
    {
        log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "sensor board port locked, not identified\n");
        return false;
    }
    cProtocolTovrak* p = getProtocol();
    // The time-out mark stays until it is asked for, so an old one is cleared here; the mark read
    // after the query then belongs to that query.
    p->TimedOut();
    id = p->GetStringValue(QRY_BOARD_ID);
    const bool timedOut = p->TimedOut();
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "sensorbd id:%s\n", id.c_str());

    // An identity without this word counts as Mettler, and so does an empty one: the choice is
    // made before the time-out is acted on.
    const bool sartorius = id.find("SARTORIUS") != std::string::npos;
    if (cLoadCellDrivers* drivers = cLoadCellDrivers::Get())
    {
        cLoadCell* cell = sartorius ? drivers->GetSartorius() : drivers->GetMettler();
        if (cell != nullptr)
        {
            if (cActiveLoadCell* active = cActiveLoadCell::Get())
                active->SetLoadCell(cell);
            cell->setLoadCellType(sartorius ? LOADCELL_SARTORIUS : LOADCELL_METTLER);
        }
    }
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Load cell detected as %s from sensor board id string\n",
                sartorius ? "SARTORIUS" : "METTLER");
    if (timedOut)
        return false;

    cvt = id;
    std::string* const fields[] = {&manufacturer, &model, &serialNumber, &version};
    const unsigned count = cvt.SplitLength();
    for (unsigned n = 0; n < 4 && n < count; ++n)
        *fields[n] = cvt.Split(n);
    // Everything up to the first V goes, so V1.09 becomes 1.09 and can be read as a number.
    if (version.size() > 2)
    {
        const size_t v = version.find('V');
        if (v != std::string::npos)
            version = version.substr(v + 1);
    }

    const double firmware = getVersionDouble();
    // Firmware from 2.0 to 2.01 is taken as hardware 1 by its number alone; a later one, such as
    // 2.02, also needs the flag in the last decoded status. Until the hardware version is above 0,
    // parseStatusByte does not look at the head bit.
    if (firmware >= HARDWARE_VERSION_FIRMWARE &&
        (firmware <= LAST_FIRMWARE_WITHOUT_FLAG || (status & STATUS_HARDWARE_FLAG) != 0))
        hardwareVersion = 1;
    if (sartorius)
        hardwareVersion = 2;

    // A repeated initialize leaves a working sensor alone. Only a sensor that initialised, not
    // merely connected, makes the base absolute.
    if (!vacuumSensor.isInitialized())
    {
        vacuumSensor.connect();
        if (vacuumSensor.isConnected())
        {
            vacuumSensor.initialize();
            if (vacuumSensor.isInitialized())
                if (cBoardHeadLink* head = cBoardHeadLink::Get())
                    head->SetAbsoluteBase(true);
        }
        else
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "No vacuum sensor found\n");
    }

    if (firmware < HARDWARE_VERSION_FIRMWARE)
    {
        const std::string hw = getProtocol()->GetStringValue(QRY_HW);
        if (hw.find(HARDWARE_SETTING) == std::string::npos)
        {
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "Updating HW setting on sensor board to 247\n");
            if (getProtocol()->SendCommand(std::string(CMD_HW) + " " + HARDWARE_SETTING))
                getProtocol()->SendCommand(CMD_SAVE);
        }
    }
    return initialized;
}

int cSensorBoard::InitializeEMM()
{
    const bool ok = emm.initialize();
    if (ok)
        emmInitialized = initialized = true;
    return ok;
}

double cSensorBoard::getVersionDouble() const
{
    return VersionNumber(version);
}

// ---- Protocol ---------------------------------------------------------------------------------

void cSensorBoard::Pause(int64_t microseconds)
{
    cClock& clock = cClock::Get();
    if (clock.IsSimulated() || !protocol->GetDevice().WaitForInput(microseconds))
        clock.SleepMicroseconds(microseconds);
}

cProtocolTovrak* cSensorBoard::getProtocol()
{
    // The vacuum sensor shares the protocol object: its reading in progress finishes first, so
    // that its answer is not taken for the board's. A reading that outlasts every time-out of
    // the protocol will not end: the board stops waiting and drops what is still awaited.
    if (vacuumSensor.IsReading() && !vacuumAbandoned)
    {
        const cMicroSecondTimer waited;
        while (vacuumSensor.IsReading())
        {
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Vacuum xdcr still reading\n");
            if (vacuumSensor.update())
                break;
            if (waited.GetMicroseconds() >= VACUUM_WAIT_LIMIT_US)
            {
                log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "vacuum reading abandoned after %.0f us\n",
                            waited.GetMicroseconds());
                protocol->Reset();
                // Keeps the following exchanges from waiting up to 500 ms each for the same dead
                // reading; UpdateVacuumSensor clears the mark.
                vacuumAbandoned = true;
                break;
            }
            Pause(STEP_PAUSE_US);
        }
    }
    // Aimed anew at each call, as the vacuum sensor uses the same object with its own address.
    protocol->SetAddress(address);
    return protocol;
}

void cSensorBoard::SendQuery(const char* query)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "->%s\n", query);
    getProtocol()->Write(query);
}

std::string cSensorBoard::ReadResponse()
{
    static std::string resp;
    resp = protocol->Read();
    return resp;
}

void cSensorBoard::ClearExistingResponse()
{
    // An answer already received is drawn in and thrown away, as it would otherwise be read as the
    // answer to the next query.
    protocol->Update();
    if (protocol->ResponseAvailable())
        protocol->Read();
}

unsigned cSensorBoard::getStatus()
{
    return getProtocol()->GetUnsignedValue(QRY_STATE);
}

// ---- Update cycle ------------------------------------------------------------------------------

int cSensorBoard::Update()
{
    // A head-memory transfer holds the port; the board's own steps go through.
    const cComm::cLockAccess transfer(protocol->GetDevice(), this);
    if (!emmInitialized || PortLocked())
        return false;
    int result = false;
    if (sensorBoardState == SENSOR_BOARD_VACUUM)
        result = UpdateVacuumSensor();
    else
    {
        protocol->Update();
        switch (sensorBoardState)
        {
        case SENSOR_BOARD_START:
            ChangeState(SENSOR_BOARD_ENV);
            break;
        case SENSOR_BOARD_ENV:
            result = UpdateEnvironmentalReadings(true);
            break;
        case SENSOR_BOARD_READ_SH:
            result = UpdateReadSmartHead();
            break;
        case SENSOR_BOARD_WRITE_SH:
            result = UpdateWriteSmartHead();
            break;
        default:
            break;
        }
    }
    // The motor comes last, so it acts on the status just taken. It is stepped during a head
    // transfer too, but not while the port is locked to the board.
    UpdateMotor();
    return result;
}

int cSensorBoard::Update(unsigned long microseconds)
{
    const cMicroSecondTimer running;
    while (running.GetMicroseconds() < static_cast<double>(microseconds))
    {
        Update();
        const double left = static_cast<double>(microseconds) - running.GetMicroseconds();
        // With 400 us left the pause is 400 and not 1000, so the call does not run past its time
        // by a whole step.
        if (left > 0)
            Pause(std::min<int64_t>(STEP_PAUSE_US, static_cast<int64_t>(left)));
    }
    return true;
}

void cSensorBoard::ChangeState(eSensorBoardState state)
{
    // An unchanged state raises no mark: on a base without a vacuum sensor the cycle stays in
    // SENSOR_BOARD_ENV and getStateChanged stays quiet.
    if (sensorBoardState == state)
        return;
    sensorBoardState = state;
    stateChanged = true;
}

void cSensorBoard::SetSensorBoardState(eSensorBoardState state)
{
    // Only logged; the transfer state is set all the same, and unlike in ChangeState the mark is
    // raised even for the present state.
    if ((state == SENSOR_BOARD_READ_SH || state == SENSOR_BOARD_WRITE_SH) && sensorBoardState == SENSOR_BOARD_VACUUM)
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "read/write sh while vacuum reading!!\n");
    sensorBoardState = state;
    stateChanged = true;
}

bool cSensorBoard::getStateChanged()
{
    const bool changed = stateChanged;
    stateChanged = false;
    return changed;
}

int cSensorBoard::isSmartHeadBusy()
{
    if (sensorBoardState != SENSOR_BOARD_READ_SH && sensorBoardState != SENSOR_BOARD_WRITE_SH)
        return false;
    log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "Can't do that, Smart Head is busy\n");
    return true;
}

int cSensorBoard::UpdateEnvironmentalReadings(bool advance)
{
    if (!envTimerStarted)
    {
        envUpdateTimer.Start();
        envTimerStarted = true;
    }
    cProtocolTovrak* p = getProtocol();
    // The period is the least distance between queries. While an earlier query is open none is
    // added, so a silent board is polled at the pace of its 200 ms time-out.
    if (envUpdateTimer.GetMicroseconds() > ENV_PERIOD_US && p->isReadyForAsyncQuery())
    {
        p->Write(QRY_ENV_STRING);
        envUpdateTimer.Start();
        envSilence.Queried();
    }
    p->Update();
    if (!p->ResponseAvailable())
    {
        // A poll that went unanswered is the board's own: its mark must not end the vacuum
        // sensor's next reading.
        if (p->TimedOut())
            log_fprintf(stderr, PRINT_LOG_WARNING, __FILE__, __LINE__, "no env response\n");
        return false;
    }
    const std::string reply = p->Read();
    sEnvAnswer answer;
    unsigned badField = 0;
    int result = false;
    // From firmware 1.09 the answer carries the motor current as well, so the parser is told which
    // form to expect.
    switch (ParseEnvAnswer(reply, getVersionDouble() >= MOTOR_COUNTS_FIRMWARE, answer, &badField))
    {
    case ENV_WRONG:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "wrong env response:%s\n", reply.c_str());
        break;
    case ENV_BAD:
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "bad env response:%s\n", reply.c_str());
        break;
    case ENV_NOT_A_NUMBER:
        ++refusedEnvAnswers;
        log_fprintf(stderr, PRINT_LOG_ERROR, __FILE__, __LINE__, "env response field %u not a number (%u refused):%s\n",
                    badField, refusedEnvAnswers, reply.c_str());
        break;
    case ENV_PARSED:
        // Only a parsed answer counts for the silence watch; a board that sends nothing but
        // unusable replies is not marked as answering.
        envSilence.Answered();
        TakeEnvAnswer(answer);
        result = true;
        break;
    }
    // A refused answer moves the cycle on as well, so bad readings do not keep the vacuum sensor
    // from its turn.
    if (advance)
        ChangeState(vacuumSensor.isInitialized() ? SENSOR_BOARD_VACUUM : SENSOR_BOARD_ENV);
    return result;
}

void cSensorBoard::TakeEnvAnswer(const sEnvAnswer& a)
{
    emm.getEMMRH()->setReading(a.humidity);
    cEMMTemp* temp = emm.getEMMTemp();
    temp->setReading(Temperature(a.ambientTemperature, temp->getCalUnits()));
    cEMMBaro* baro = emm.getEMMBaro();
    baro->setReading(Pressure(a.ambientPressure, baro->getCalUnits(), ABSOLUTE));
    cTemperatureProbe* probe = emm.getHeadTempProbe();
    probe->setReading(Temperature(a.headTemperature, probe->getCalUnits()));
    if (getVersionDouble() >= MOTOR_COUNTS_FIRMWARE)
        setCurrentAmps(a.motorCounts);
    // The order counts: the motor steps read the status bits, UpdateMotorSync sets the motorFault
    // that getMotorFault then judges, and the average comes last because it depends on the motor
    // bit and the current of this answer.
    parseStatusByte(a.status);
    UpdateMotorSync();
    emm.update();
    getMotorFault();
    calculateMotorAveCurrent();
}

int cSensorBoard::UpdateVacuumSensor()
{
    // Without an initialised sensor the step falls through to SENSOR_BOARD_ENV, so the cycle
    // cannot stay here.
    if (vacuumSensor.isInitialized() && !vacuumSensor.update())
    {
        // A query of the sensor's own is on the wire again: that reading is waited for.
        if (!protocol->isReadyForAsyncQuery())
            vacuumAbandoned = false;
        return false;
    }
    vacuumAbandoned = false;
    ChangeState(SENSOR_BOARD_ENV);
    return true;
}

void cSensorBoard::DelayInMicroSeconds(unsigned long microseconds)
{
    delayTimer.Start();
    cClock& clock = cClock::Get();
    for (;;)
    {
        const double left = static_cast<double>(microseconds) - delayTimer.GetMicroseconds();
        if (left <= 0)
            return;
        // The rest is worked out again after each sleep, so one that ends early is made up.
        // Neither the port nor the motor is served meanwhile.
        clock.SleepMicroseconds(static_cast<int64_t>(left));
    }
}

// ---- Status -------------------------------------------------------------------------------------

unsigned cSensorBoard::injectStatus(unsigned raw) const
{
    if (!injectionEnabled)
        return raw;
    // Bit 5 forced to true turns 0x10 into 0x30, a fault on a running motor; bit 6 forced to false
    // turns 0x40 into 0, a head that is connected.
    const unsigned mask = 1u << injectionBit;
    return injectionValue ? (raw | mask) : (raw & ~mask);
}

bool cSensorBoard::setInjectionState(bool enabled, unsigned bit, bool value)
{
    log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "injection enabled : %d state : %d position : %u\n",
                enabled, value, bit);
    injectionEnabled = enabled;
    if (bit > HIGHEST_STATUS_BIT)
        return false;
    injectionBit = bit;
    injectionValue = value;
    return true;
}

void cSensorBoard::parseStatusByte(unsigned raw)
{
    status = injectStatus(raw);
    // On hardware version 0 the head bit is ignored and smartHeadConnected keeps its value; the
    // valve status below is decoded in any case.
    if (hardwareVersion > 0)
    {
        const bool connected = (status & STATUS_NO_SMART_HEAD) == 0;
        if (connected != smartHeadConnected)
        {
            smartHeadConnected = connected;
            smartHeadConnectedChanged = true;
            log_fprintf(stderr, PRINT_LOG_DEBUG, __FILE__, __LINE__, "SH Connected Changed : %d  stat:%u\n", connected,
                        status);
            // Files read from the old head must not be taken for those of the next one.
            if (!connected)
                ForgetSmartHeadFiles();
        }
    }
    UpdateLubricationStatus(status);
}

bool cSensorBoard::getSmartHeadConnectedChanged()
{
    const bool changed = smartHeadConnectedChanged;
    smartHeadConnectedChanged = false;
    return changed;
}

// ---- Pressure type ---------------------------------------------------------------------------------

void cSensorBoard::setPressureType(PType type)
{
    // Absolute and bidirectional form one group, the other types a second; a calibration stays
    // good within its group.
    const auto absoluteLike = [](int t) { return t == ABSOLUTE || t == BI_DIRECTIONAL; };
    if (type != pressureType && type <= BI_DIRECTIONAL && hasAbsoluteBase())
    {
        // Zero and span are judged apart. Going from GAUGE to BI_DIRECTIONAL with the last zero
        // done in ABSOLUTE and the last span in GAUGE clears the zero and asks for a new span.
        // With no calibration on record both are asked for.
        const int zero = emm.getLastZeroCalPType();
        if (zero != cEnvironmentalMonitor::NO_CALIBRATION_PTYPE && absoluteLike(zero) == absoluteLike(type))
            emm.clearZeroCalRequired();
        else
            emm.setZeroCalRequired();
        const int span = emm.getLastSpanCalPType();
        if (span != cEnvironmentalMonitor::NO_CALIBRATION_PTYPE && absoluteLike(span) == absoluteLike(type))
            emm.clearSpanCalRequired();
        else
            emm.setSpanCalRequired();
    }
    pressureType = type;
}

int cSensorBoard::saveCalData()
{
    return getProtocol()->SendCommand(CMD_SAVE);
}
