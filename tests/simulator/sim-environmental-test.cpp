// The simulated environmental module checked with a raw terminal client of the test's own, so
// that the sensor tests can trust what it puts on the wire.
#include "instrument/communications/protocol-constants.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-environmental.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{
const char ACK = MODULE_READY_CHARACTER;

// Sends frames on the linked device and gathers what comes back until the answer is complete.
class cRawLine
{
public:
    explicit cRawLine(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
        // Raw mode, so that CR and LF arrive as sent and nothing is echoed into the simulator.
        struct termios tio;
        if (fd >= 0 && ::tcgetattr(fd, &tio) == 0)
        {
            ::cfmakeraw(&tio);
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ~cRawLine()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool IsOpen() const { return fd >= 0; }

    // A reply line: everything up to and with LF.
    std::string Ask(const std::string& command, int waitMs = 2000)
    {
        // The test for empty comes first because back() needs at least one character. If the LF
        // never comes, the caller gets whatever had arrived when the time was up.
        return Exchange(command, [](const std::string& got) { return !got.empty() && got.back() == '\n'; }, waitMs);
    }
    // What a command brings within the time given (the ready characters, or nothing).
    std::string Tell(const std::string& command, size_t readies = 1, int waitMs = 2000)
    {
        // The number is a minimum. Surplus characters that arrive with the last read are returned
        // too and make the comparison with READY fail.
        return Exchange(command, [readies](const std::string& got) { return got.size() >= readies; }, waitMs);
    }

private:
    // Writes one frame for address 1 and reads until done accepts what has come, the time is up or
    // the line fails. The caller cannot tell these endings apart except by the text returned.
    std::string Exchange(const std::string& command, const std::function<bool(const std::string&)>& done, int waitMs)
    {
        const std::string frame = "#1" + command + "\r";
        // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT.
        EXPECT_EQ(::write(fd, frame.data(), frame.size()), static_cast<ssize_t>(frame.size()));
        std::string got;
        // The limit covers the whole answer and is not restarted by each read.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!done(got))
        {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            struct pollfd p = {fd, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
                break;
            char buffer[1024];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, static_cast<size_t>(n));
        }
        return got;
    }

    int fd;
};

class SimEnvironmental : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus.Add(module);
        ASSERT_TRUE(bus.Open("/dev/ttyUSB1"));
        raw = std::make_unique<cRawLine>(bus.GetLinkPath());
        ASSERT_TRUE(raw->IsOpen());
    }

    // Declared in the order of need: the root before the bus that links into it, and the raw line
    // last, so that it is closed before the bus goes.
    cTempRoot root;
    std::shared_ptr<cSimEnvironmental> module = std::make_shared<cSimEnvironmental>('1');
    cSimBus bus;
    std::unique_ptr<cRawLine> raw;
    // Valid only after SetUp has opened the line.
    cRawLine& line() { return *raw; }
};

const std::string READY(1, ACK);

// The item of a sensor in its memory record, for the table below.
double& Item(sSimEnvCalibration& c, const std::string& item)
{
    // Any other name falls through to the user span, so a misspelt item in the table would
    // silently test SC. The reference points into the record passed, which must outlive its use.
    return item == "ZI" ? c.factoryZero : item == "SI" ? c.factorySpan : item == "ZC" ? c.userZero : c.userSpan;
}
} // namespace

TEST_F(SimEnvironmental, AnswersBothIdentitiesAtItsAddress)
{
    // Only the module's own identity is set; ID? must go on answering with the sensor board's.
    module->SetModuleIdentity("TOVRAK,EMM,1000999,V1.07");
    EXPECT_EQ(line().Ask("MSID?"), "1 MSID TOVRAK,EMM,1000999,V1.07\r\n");
    EXPECT_EQ(line().Ask("ID?"), "1 ID TOVRAK,SENSOR BOARD,2000456,V2.01\r\n");
}

TEST_F(SimEnvironmental, EnvironmentalAnswerCarriesTheReadingsAfterTheModulesZeroAndSpan)
{
    sSimEnvReadings r;
    r.humidity = 40.0;
    r.ambientTemp = -5.0;
    r.ambientPressure = 0.95;
    r.headTemp = 20.0;
    r.status = 128;
    r.motorCounts = 17;
    module->SetReadings(r);
    // As delivered, zero and span leave the readings unchanged. Temperatures and humidity have
    // four decimals and the pressure six, while status and motor counts are whole numbers.
    EXPECT_EQ(line().Ask("ENV?"), "1 ENV 40.0000,-5.0000,0.950000,20.0000,128,17\r\n");

    // Head temperature: user span 2 and zero 0.5 over factory span 1.5 and zero -1:
    // 2 * (1.5 * 20 - 1) + 0.5 = 58.5.
    ASSERT_EQ(line().Tell("RTDSI 1.5000000e+00"), READY);
    ASSERT_EQ(line().Tell("RTDZI -1.0000000e+00"), READY);
    ASSERT_EQ(line().Tell("RTDSC 2.0000000e+00"), READY);
    ASSERT_EQ(line().Tell("RTDZC 5.0000000e-01"), READY);
    // The pressure gets a zero only, 0.95 + 0.01 = 0.96. Humidity and ambient temperature have no
    // new calibration and must stay as they were.
    ASSERT_EQ(line().Tell("BAZC 1.0000000e-02"), READY);
    EXPECT_EQ(line().Ask("ENV?"), "1 ENV 40.0000,-5.0000,0.960000,58.5000,128,17\r\n");
}

TEST_F(SimEnvironmental, EachSensorKeepsItsCalibrationAndCommitsItOnlyWithSave)
{
    for (const std::string prefix : {"RTD", "BA", "TA", "RH"})
    {
        const int sensor = prefix == "RTD" ? SIM_ENV_HEAD_TEMP : prefix == "BA" ? SIM_ENV_PRESSURE : prefix == "TA" ? SIM_ENV_TEMP : SIM_ENV_HUMIDITY;
        SCOPED_TRACE(prefix);
        // The counter runs on over the four sensors, so each round compares with its own starting
        // value.
        const unsigned commits = module->CountCommits();
        // Values are sent with an exponent and answered with seven decimals: 1.2500000e-03 comes
        // back as 0.0012500. None may equal the value the sensor was delivered with, or the check
        // against the committed memory would fail.
        struct
        {
            const char* item;
            const char* sent;
            double value;
            const char* answered;
        } const cases[] = {
            {"ZI", "-2.5000000e-01", -0.25, "-0.2500000"},
            {"SI", "1.0010000e+00", 1.001, "1.0010000"},
            {"ZC", "1.2500000e-03", 0.00125, "0.0012500"},
            {"SC", "9.9900000e-01", 0.999, "0.9990000"},
        };
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.item);
            EXPECT_EQ(line().Tell(prefix + c.item + " " + c.sent), READY);
            EXPECT_EQ(line().Ask(prefix + c.item + "?"), "1 " + prefix + c.item + " " + c.answered + "\r\n");
            // Copies of both memories: a command must change the written one at once and leave the
            // committed one alone until MSSAVE.
            sSimEnvMemory w = module->Written(), k = module->Committed();
            EXPECT_DOUBLE_EQ(Item(w.sensor[sensor], c.item), c.value);
            EXPECT_NE(Item(k.sensor[sensor], c.item), c.value);
        }
        EXPECT_EQ(line().Tell(prefix + "SN EMM-77"), READY);
        EXPECT_EQ(line().Tell(prefix + "DC 122526"), READY);
        // The asterisk must stay in the text, although it stands for the global address at the
        // start of a frame.
        EXPECT_EQ(line().Tell(prefix + "DKD CERT*0815"), READY);
        EXPECT_EQ(line().Ask(prefix + "SN?"), "1 " + prefix + "SN EMM-77\r\n");
        EXPECT_EQ(line().Ask(prefix + "DC?"), "1 " + prefix + "DC 122526\r\n");
        EXPECT_EQ(line().Ask(prefix + "DKD?"), "1 " + prefix + "DKD CERT*0815\r\n");
        // The delivered serial number: texts wait for MSSAVE just as numbers do.
        EXPECT_EQ(module->Committed().sensor[sensor].serialNumber, "0000000");

        EXPECT_EQ(line().Tell("MSSAVE"), READY);
        // One MSSAVE, one commit, however many items were written before it.
        EXPECT_EQ(module->CountCommits(), commits + 1);
        const sSimEnvCalibration k = module->Committed().sensor[sensor];
        EXPECT_DOUBLE_EQ(k.factoryZero, -0.25);
        EXPECT_DOUBLE_EQ(k.userSpan, 0.999);
        EXPECT_EQ(k.dateOfCal, "122526");
        EXPECT_EQ(k.certificate, "CERT*0815");
    }
    // The other sensors' data were not touched by one sensor's commands.
    module->SetMemory(sSimEnvMemory());
    ASSERT_EQ(line().Tell("TAZC 3.0000000e+00"), READY);
    // SetMemory put fresh defaults in place, since the loop above had given these sensors a user
    // zero of 0.00125. Any value other than 0 here would have come from the TAZC command.
    for (int s : {SIM_ENV_HEAD_TEMP, SIM_ENV_PRESSURE, SIM_ENV_HUMIDITY})
        EXPECT_EQ(module->Written().sensor[s].userZero, 0.0);
}

TEST_F(SimEnvironmental, DatesStaySixDigitsAndBadValuesChangeNothing)
{
    // The module has a date of its own beside those of its sensors, so both are asked.
    EXPECT_EQ(line().Ask("DC?"), "1 DC 030917\r\n");
    EXPECT_EQ(line().Ask("RHDC?"), "1 RHDC 030917\r\n");
    // Dates with letters, slashes or a seventh digit, numbers with trailing characters, missing
    // values, a negative size and a table index beyond 30, the last one.
    const char* const refused[] = {"RHDC No Date", "RHDC 03/09/17", "RHDC 0309171", "RHZC abc", "RHZC 1.0x", "RHZC", "TR+ ",
                                   "LCC 31 1.0", "LCC 3", "LMXC -1", "CI 3x"};
    for (const char* command : refused)
    {
        SCOPED_TRACE(command);
        // A refused value is acknowledged like a good one, so the line tells nothing about the
        // refusal. Only the memory compared below does.
        EXPECT_EQ(line().Tell(command), READY);
    }
    const sSimEnvMemory w = module->Written();
    EXPECT_EQ(w.sensor[SIM_ENV_HUMIDITY].dateOfCal, "030917");
    EXPECT_EQ(w.sensor[SIM_ENV_HUMIDITY].userZero, 0.0);
    EXPECT_EQ(w.headTempRangeMax, 50.0);
    EXPECT_EQ(w.userTable, sSimEnvMemory().userTable);
    EXPECT_EQ(w.userTableSize, 9u);
    EXPECT_EQ(w.calibrationInterval, 365u);
}

TEST_F(SimEnvironmental, ModuleDataAndTheProbeRange)
{
    // Each command is read back by its query. The range limits come back with seven decimals, the
    // accuracy keeps its percent sign as text, and LMXC and LMX get different values so that a
    // mix-up would show.
    struct
    {
        const char* command;
        const char* query;
        const char* answer;
    } const cases[] = {
        {"TR- -1.0000000e+01", "TR-?", "1 TR- -10.0000000\r\n"},
        {"TR+ 6.0000000e+01", "TR+?", "1 TR+ 60.0000000\r\n"},
        {"ACC 0.020%", "ACC?", "1 ACC 0.020%\r\n"},
        {"DC 111226", "DC?", "1 DC 111226\r\n"},
        {"CI 180", "CI?", "1 CI 180\r\n"},
        {"DKD A*B", "DKD?", "1 DKD A*B\r\n"},
        {"SN 123456789012", "SN?", "1 SN 123456789012\r\n"},
        {"SPD 12", "SPD?", "1 SPD 12\r\n"},
        {"LMXC 11", "LMXC?", "1 LMXC 11\r\n"},
        {"LMX 10", "LMX?", "1 LMX 10\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(line().Tell(c.command), READY);
        EXPECT_EQ(line().Ask(c.query), c.answer);
    }
    EXPECT_EQ(line().Ask("OC?"), "1 OC 0\r\n");
}

TEST_F(SimEnvironmental, DataModeIsAcknowledgedTwice)
{
    // Two characters are asked for, because Tell would otherwise be content with the first and
    // might return before the second.
    EXPECT_EQ(line().Tell(":{", 2), READY + READY);
    sSimSensorFaults f;
    f.noSecondReady = true;
    module->SetSensorFaults(f);
    // Still waits for two, so the call runs into its 300 ms limit. That is what proves the second
    // one missing.
    EXPECT_EQ(line().Tell(":{", 2, 300), READY);
}

TEST_F(SimEnvironmental, CoefficientBlockIsTwentyFourGroupsOfNineWithoutAddress)
{
    sSimEnvMemory m;
    // A group is the float's four bytes in hex, lowest first: 1.0 is 0x3F800000 and goes out as
    // 0000803F, -2.5 is 0xC0200000 and goes out as 000020C0.
    m.coefficients[0] = cSimEnvironmental::CoefficientGroup(1.0f);
    // Written as text, to show that a group passes through as it is stored.
    m.coefficients[1] = "FFFFFFFF";
    m.coefficients[23] = cSimEnvironmental::CoefficientGroup(-2.5f);
    module->SetMemory(m);
    const std::string block = line().Ask("C?");
    // Eight digits and a comma make nine characters, so the block has 24 * 9 + 2 = 218 with CR LF.
    // It must stop the test on failure, since the lines below index into the block.
    ASSERT_EQ(block.size(), 24u * 9u + 2u);
    EXPECT_EQ(block.substr(0, 18), "0000803F,FFFFFFFF,");
    // The last group starts at 23 * 9 = 207 and keeps its comma before the line end.
    EXPECT_EQ(block.substr(23 * 9), "000020C0,\r\n");
    for (size_t i = 0; i < 24; ++i)
        EXPECT_EQ(block[i * 9 + 8], ',') << i;
}

TEST_F(SimEnvironmental, LinearityTablesAreWholeLinesOfThirtyOneFields)
{
    // One entry inside the first table and the last entry of the second, so that each table also
    // shows an entry the test did not write.
    EXPECT_EQ(line().Tell("LCC 3 2.5000000e+01"), READY);
    EXPECT_EQ(line().Tell("LCM 30 -1.2500000e-01"), READY);
    for (const std::string keyword : {"LCC", "LCM"})
    {
        SCOPED_TRACE(keyword);
        const std::string table = line().Ask(keyword + "?");
        // Guards the subtractions of 2 below, which would wrap around on a shorter text.
        ASSERT_GE(table.size(), 2u);
        EXPECT_EQ(table.substr(table.size() - 2), "\r\n");
        // rfind with position 0 looks at the beginning only: the line starts with the keyword and
        // not with the module's address.
        EXPECT_EQ(table.rfind(keyword + " 0 0.0000000,", 0), 0u) << table;
        std::vector<std::string> fields;
        size_t from = 0;
        for (size_t comma; (comma = table.find(',', from)) != std::string::npos; from = comma + 1)
            fields.push_back(table.substr(from, comma - from));
        // No comma follows the last field, so the loop leaves it over. It is taken here without CR
        // LF.
        fields.push_back(table.substr(from, table.size() - 2 - from));
        ASSERT_EQ(fields.size(), 31u);
        // Entry 3 was written in LCC and left alone in LCM, where the delivered 15 shows that the
        // tables are separate. Entry 30 below is the same check the other way round.
        EXPECT_EQ(fields[3], keyword == "LCC" ? "LCC 3 25.0000000" : "LCM 3 15.0000000");
        EXPECT_EQ(fields[11], keyword + " 11 1.0000000");
        EXPECT_EQ(fields[30], keyword == "LCM" ? "LCM 30 -0.1250000" : "LCC 30 0.0000000");
    }
}

TEST_F(SimEnvironmental, NumbersMayComeWithADecimalComma)
{
    module->SetDecimalComma(true);
    // The number is still sent with a point; only the answer changes. The span turns the delivered
    // 22.5 into 22.5 * 1.0002 = 22.5045.
    ASSERT_EQ(line().Tell("TASC 1.0002000e+00"), READY);
    EXPECT_EQ(line().Ask("TASC?"), "1 TASC 1,0002000\r\n");
    // The environmental fields are separated by commas and keep their points (the ambient
    // temperature now with the span of 1.0002).
    EXPECT_EQ(line().Ask("ENV?"), "1 ENV 45.0000,22.5045,0.980000,21.9000,64,0\r\n");
}

TEST_F(SimEnvironmental, FaultSwitches)
{
    // Three switches at once, each aimed at a different exchange, so the rest of the module must
    // go on working.
    sSimSensorFaults f;
    f.unansweredQuery = "RTDZC?";
    f.unacknowledgedCommand = "RTDSC";
    f.nonMatchingReading = true;
    module->SetSensorFaults(f);
    EXPECT_EQ(line().Ask("RTDZC?", 300), "");
    // The neighbouring query is still answered: the switch meets one query and not the whole
    // sensor.
    EXPECT_EQ(line().Ask("RTDZI?"), "1 RTDZI 0.0000000\r\n");
    // Lost: neither carried out nor acknowledged.
    EXPECT_EQ(line().Tell("RTDSC 1.0100000e+00", 1, 300), "");
    EXPECT_EQ(module->Written().sensor[SIM_ENV_HEAD_TEMP].userSpan, 1.0);
    // The switch names the query with its question mark, so the command of the same item is
    // carried out and acknowledged.
    EXPECT_EQ(line().Tell("RTDZC 1.0000000e+00"), READY);
    EXPECT_EQ(line().Ask("ENV?"), "1 ENV NO DATA\r\n");

    // Beside the common switches.
    sSimFaults common;
    common.noTerminator = true;
    module->SetFaults(common);
    // Without a line end Ask would wait for an LF in vain, so the characters are counted: 24 * 9 =
    // 216, two fewer than the complete line.
    EXPECT_EQ(line().Tell("C?", 216, 300).size(), 216u);

    // Reset brings the module back as delivered, its switches off.
    module->Reset();
    // One answer shows several things: the zero of 1.0 is gone, the query is no longer suppressed,
    // and the line end is back.
    EXPECT_EQ(line().Ask("RTDZC?"), "1 RTDZC 0.0000000\r\n");
    EXPECT_EQ(line().Ask("ENV?"), "1 ENV 45.0000,22.5000,0.980000,21.9000,64,0\r\n");
    EXPECT_EQ(module->CountCommits(), 0u);
}

TEST_F(SimEnvironmental, StaysSilentToWhatIsNotItsOwn)
{
    // Knows is static and judges the text alone. RTDXX? has a sensor's prefix but no item of that
    // name, so the prefix is not enough.
    for (const char* command : {"MOT 1", "STAT?", "RTDXX?", "?"})
        EXPECT_FALSE(cSimEnvironmental::Knows(command)) << command;
    for (const char* command : {"ENV?", "MSSAVE", "BAZC 0", ":{", "LCC?", "C?", "RHDKD?", "TR-?"})
        EXPECT_TRUE(cSimEnvironmental::Knows(command)) << command;
    // Neither what is not its own nor a known keyword in a form it does not take.
    for (const char* command : {"MOT 1", "STAT?", "RTDXX?", "?", "RTDZC?X", "BAZC1.0"})
        EXPECT_EQ(line().Tell(command, 1, 100), "") << command;
}

TEST_F(SimEnvironmental, AnAbsentHeadProbeAnswersNoneOfItsCommands)
{
    // With the probe absent its commands get neither an answer nor a ready character, unlike a bad
    // value, which is acknowledged.
    module->SetHeadProbePresent(false);
    EXPECT_EQ(line().Tell("RTDSC 2.0000000e+00", 1, 300), "");
    EXPECT_EQ(line().Ask("RTDSC?", 300), "");
    // The module's other sensors still answer.
    EXPECT_EQ(line().Tell("BAZC 1.0000000e-02"), READY);
    module->SetHeadProbePresent(true);
    // The same command is acknowledged again, so the silence came from the absent probe and not
    // from the command's form.
    EXPECT_EQ(line().Tell("RTDSC 2.0000000e+00"), READY);
}
