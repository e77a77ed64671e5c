// The device calibration commands through the real parser, over the sensors and their simulated
// modules: which device SENSOR chooses, the list of devices, and which queries each device takes
// as its module's firmware gives it its features.
#include "tests/main/device-modules-fixture.h"

namespace
{
using Errs = std::vector<std::string>;

// A line on the device chosen before, the reply ("" none) and the errors queued.
struct sCase
{
    const char* select;
    const char* line;
    const char* reply;
    Errs errors;
};

class ParserDevice : public DeviceModules
{
protected:
    void RunCases(const std::vector<sCase>& cases)
    {
        for (const sCase& c : cases)
        {
            if (c.select != nullptr)
            {
                EXPECT_EQ(Reply(std::string("SENSOR ") + c.select), "");
                ASSERT_EQ(Errors(), Errs{}) << "SENSOR " << c.select;
            }
            EXPECT_EQ(Reply(c.line), c.reply) << c.line << " on " << (c.select ? c.select : "the same device");
            EXPECT_EQ(Errors(), c.errors) << c.line << " on " << (c.select ? c.select : "the same device");
        }
    }
};

// The feature groups that decide which queries a device takes.
struct sFeatures
{
    const char* device;
    bool dateOfCal;
    bool certificate;
    bool accuracy;
    bool intervalAndCoefficients;
    bool driftCompensation;
};

// Each guarded query with its group and what it replies without it.
struct sGuarded
{
    const char* line;
    bool sFeatures::*group;
    const char* without;
};

const sGuarded GUARDED[] = {
    {"SENSOR.OC?", &sFeatures::accuracy, ""},
    {"SENSOR.ACC?", &sFeatures::accuracy, ""},
    {"SENSOR.ACCURACY?", &sFeatures::accuracy, ""},
    {"SENSOR.CERT?", &sFeatures::certificate, "NO CERTIFICATE FOUND"},
    {"CERTIFICATE?", &sFeatures::certificate, "NO CERTIFICATE FOUND"},
    {"SENSOR.DOC?", &sFeatures::dateOfCal, "NO CAL DATE FOUND"},
    {"SENSOR.CALINTERVAL?", &sFeatures::intervalAndCoefficients, "NO CAL INT FOUND"},
    {"SENSOR.COEFF? 0", &sFeatures::intervalAndCoefficients, ""},
    {"SENSOR.ZDC?", &sFeatures::driftCompensation, ""},
    {"SENSOR.SDC?", &sFeatures::driftCompensation, ""},
    {"SENSOR.BDC?", &sFeatures::driftCompensation, ""},
    {"SENSOR.EDD?", &sFeatures::driftCompensation, ""},
};

} // namespace

// Every device on every firmware: a query it takes answers its value and queues nothing; one it
// does not take queues error 13 naming the device and replies its fixed text or nothing.
TEST_F(ParserDevice, FeatureGuardsFollowTheDeviceAndItsFirmware)
{
    head.certificate = "HEAD CERT 7";
    head.dateOfCal = "03/09/2017";
    const struct
    {
        const char* name;
        sModules modules;
        std::vector<sFeatures> devices;
    } configurations[] = {
        {"environmental module 1.08, barometer 1.07",
         {"V1.08", "V1.07", true, false, true},
         {
             {"HEAD", true, true, true, false, false},
             {"HEADTEMP", true, true, true, true, false},
             {"AMBPRESS", true, true, false, false, false},
             {"AMBTEMP", true, true, false, false, false},
             {"AMBRH", true, true, false, false, false},
             {"BARO", true, true, true, true, true},
             {"VACUUM", true, true, true, true, false},
         }},
        {"environmental module 1.07, barometer 1.06",
         {"V1.07", "V1.06", true, false, false},
         {
             {"HEADTEMP", true, true, true, true, false},
             {"AMBPRESS", false, false, false, false, false},
             {"AMBTEMP", false, false, false, false, false},
             {"AMBRH", false, false, false, false, false},
             {"BARO", true, true, true, true, false},
         }},
        {"external barometer", {"V1.08", "V1.07", false, true, true}, {{"EXTERNALBARO", false, false, false, false, false}}},
    };
    for (const auto& config : configurations)
    {
        SCOPED_TRACE(config.name);
        Start(config.modules);
        for (const sFeatures& d : config.devices)
        {
            ASSERT_EQ(Reply(std::string("SENSOR ") + d.device), "");
            ASSERT_EQ(Errors(), Errs{}) << d.device;
            ASSERT_EQ(Reply("SENSOR?"), d.device);
            for (const sGuarded& g : GUARDED)
            {
                SCOPED_TRACE(std::string(g.line) + " on " + d.device);
                const std::string reply = Reply(g.line);
                const Errs errors = Errors();
                if (d.*g.group)
                {
                    EXPECT_EQ(errors, Errs{});
                    // The head has no option code: its query sends nothing.
                    if (!(std::string(d.device) == "HEAD" && std::string(g.line) == "SENSOR.OC?"))
                    {
                        EXPECT_NE(reply, g.without);
                    }
                }
                else
                {
                    EXPECT_EQ(reply, g.without);
                    EXPECT_EQ(errors, Errs{std::string("Command not supported for device: ") + d.device});
                }
            }
        }
    }
}

// The values themselves, as each module holds them.
TEST_F(ParserDevice, GuardedQueriesAnswerTheModulesValues)
{
    Start(sModules(), [] {
        baro->SetValue("ZDC", "1,5");
        baro->SetValue("SDC", "-0,25");
        baro->SetValue("BDC", "010118");
        baro->SetValue("EDD", "7");
        baro->SetCoefficient(3, 1.5f);
        baro->SetCoefficient(23, -2.0f);
    });
    head.certificate = "HEAD CERT 7";
    RunCases({
        {"BARO", "SENSOR.OC?", "3", {}},
        {nullptr, "SENSOR.ACC?", "0.020%", {}},
        {nullptr, "SENSOR.CERT?", "CERT*0815", {}},
        {nullptr, "SENSOR.DOC?", "030917", {}},
        {nullptr, "SENSOR.CALINTERVAL?", "365", {}},
        {nullptr, "SENSOR.ZDC?", "+1.5000000E+00", {}},
        {nullptr, "SENSOR.SDC?", "-2.5000000E-01", {}},
        {nullptr, "SENSOR.BDC?", "010118", {}},
        {nullptr, "SENSOR.EDD?", "7", {}},
        {nullptr, "SENSOR.COEFF? 3", "+1.5000000E+00", {}},
        {nullptr, "SENSOR.COEFF? 23", "-2.0000000E+00", {}},
        // A word reads as index 0; a negative index is read unsigned and so too large.
        {nullptr, "SENSOR.COEFF? X", "+0.0000000E+00", {}},
        {nullptr, "SENSOR.COEFF? 24", "", {"Index Range Error: 24"}},
        {nullptr, "SENSOR.COEFF? -1", "", {"Index Range Error: -1"}},
        {nullptr, "SENSOR.COEFF? 24,1", "", {"Index Range Error: 24,1"}},
        {"HEAD", "SENSOR.CERT?", "HEAD CERT 7", {}},
        // The head's uncertainty as printed, blanks in front.
        {nullptr, "SENSOR.ACC?", "  0.0000% FS", {}},
        {nullptr, "SENSOR.OC?", "", {}},
        // Without a date the head answers the fixed text, and no error: it has the feature.
        {nullptr, "SENSOR.DOC?", "NO CAL DATE FOUND", {}},
        {"VACUUM", "SENSOR.CERT?", "VAC*CERT", {}},
        {nullptr, "SENSOR.CALINTERVAL?", "180", {}},
    });
}

TEST_F(ParserDevice, SensorChoosesByTheFirstKeywordItHoldsForEverySource)
{
    Start();
    cParser other;
    RunCases({
        {nullptr, "SENSOR?", "HEAD", {}},
        // "HEADTEMP" holds "HEAD": it is looked for first.
        {nullptr, "SENSOR HEADTEMP", "", {}},
        {nullptr, "SENSOR?", "HEADTEMP", {}},
        {nullptr, "SENSOR EXTERNALBARO", "", {}},
        {nullptr, "SENSOR?", "BARO", {}},
        {nullptr, "SENSOR MY_AMBRH_PLEASE", "", {}},
        {nullptr, "SENSOR?", "AMBRH", {}},
        // Unknown or missing: refused, the choice stays.
        {nullptr, "SENSOR THERMOMETER", "", {"Parameter Error: THERMOMETER"}},
        {nullptr, "SENSOR", "", {"Parameter Error: "}},
        {nullptr, "SENSOR?", "AMBRH", {}},
    });
    // One choice for every remote source.
    other.Update("SENSOR VACUUM");
    EXPECT_EQ(Reply("SENSOR?"), "VACUUM");
    EXPECT_EQ(Errors(), Errs{});
    // The head is always there to choose, even without a valid head selected.
    head.valid = false;
    RunCases({{nullptr, "SENSOR HEAD", "", {}}, {nullptr, "SENSOR?", "HEAD", {}}});
}

TEST_F(ParserDevice, ADeviceThatIsNotThereIsNotChosen)
{
    Start({"V1.08", "V1.07", false, false, false});
    RunCases({
        {"AMBTEMP", "SENSOR VACUUM", "", {"Device not found: VACUUM"}},
        {nullptr, "SENSOR?", "AMBTEMP", {}},
        // Neither barometer: the refusal still names the barometer.
        {nullptr, "SENSOR BARO", "", {"Device not found: BARO"}},
        {nullptr, "SENSOR EXTERNALBARO", "", {"Device not found: BARO"}},
        {nullptr, "SENSOR?", "AMBTEMP", {}},
        {nullptr, "LIST?", "HEADTEMP,AMBPRESS,AMBTEMP,AMBRH", {}},
    });
}

TEST_F(ParserDevice, ListNamesTheInstalledDevicesInOrder)
{
    Start();
    EXPECT_EQ(Reply("LIST?"), "HEADTEMP,AMBPRESS,AMBTEMP,AMBRH,BARO,VACUUM");
    Start({"V1.08", "V1.07", true, true, false});
    EXPECT_EQ(Reply("LIST?"), "HEADTEMP,AMBPRESS,AMBTEMP,AMBRH,EXTERNALBARO");
    // Nothing answers: no environmental module, no barometer, no vacuum sensor.
    Start({"V1.08", "V1.07", false, false, false}, [] {
        sSimFaults silent;
        silent.noReply = true;
        env->SetFaults(silent);
    });
    env->SetFaults(sSimFaults());
    EXPECT_EQ(Reply("LIST?"), "NO SENSORS INSTALLED");
    EXPECT_EQ(Errors(), Errs{});
}

TEST_F(ParserDevice, IdentityTypeRangeAndUnitByDevice)
{
    Start();
    RunCases({
        {"HEAD", "SENSOR.ID?", "TOVRAK, HEAD2650-50, 4711, V2.1", {}},
        {nullptr, "SENSORID?", "TOVRAK, HEAD2650-50, 4711, V2.1", {}},
        {nullptr, "SENSOR.MANU?", "TOVRAK", {}},
        {nullptr, "SENSOR.MODEL?", "HEAD2650-50", {}},
        {nullptr, "SENSOR.SN?", "4711", {}},
        {nullptr, "SENSOR.VERSION?", "V2.1", {}},
        {nullptr, "SENSOR.PTYPE?", "GAUGE", {}},
        {nullptr, "SENSOR.RANGE.MIN?", "+0.0000000E+00", {}},
        {nullptr, "SENSOR.RANGE.MAX?", "+1.0000000E+01", {}},
        {nullptr, "SENSOR.UNITS?", "BAR", {}},
        {"BARO", "SENSOR.ID?", "TOVRAK,BAROMETER,BARO-0042,V1.07", {}},
        {nullptr, "SENSOR.MODEL?", "BAROMETER", {}},
        {nullptr, "SENSOR.SN?", "BARO-0042", {}},
        {nullptr, "SENSOR.VERSION?", "V1.07", {}},
        {nullptr, "SENSOR.PTYPE?", "ABSOLUTE", {}},
        {nullptr, "SENSOR.RANGE.MIN?", "+8.0000000E+02", {}},
        {nullptr, "SENSOR.RANGE.MAX?", "+1.2000000E+03", {}},
        {nullptr, "SENSOR.UNITS?", "MBAR", {}},
        {"AMBRH", "SENSOR.MODEL?", "AMBRH", {}},
        {nullptr, "SENSOR.UNITS?", "%RH", {}},
        {nullptr, "SENSOR.PTYPE?", "", {"Command not supported for device: AMBRH"}},
        {"AMBTEMP", "SENSOR.PTYPE?", "", {"Command not supported for device: AMBTEMP"}},
        {"HEADTEMP", "SENSOR.PTYPE?", "", {"Command not supported for device: HEADTEMP"}},
        {"AMBPRESS", "SENSOR.PTYPE?", "ABSOLUTE", {}},
        {"VACUUM", "SENSOR.PTYPE?", "ABSOLUTE", {}},
        {nullptr, "SENSOR.VERSION?", "V1.02", {}},
    });
    head.native = ABSOLUTE;
    RunCases({{"HEAD", "SENSOR.PTYPE?", "ABSOLUTE", {}}});
}

// A certificate or date of calibration goes into the module (or the head's data, which is then
// saved) and reads back; one the module could not take, or a text that is no date, is refused
// before any frame.
TEST_F(ParserDevice, CertificateAndDateOfCalibrationAreWrittenOnlyWhenSound)
{
    Start();
    const struct
    {
        const char* select;
        const char* line;
        Errs errors;
        bool written;
        const char* query;
        const char* reply;
    } cases[] = {
        {"BARO", "SENSOR.CERT NEW CERT 9", {}, true, "SENSOR.CERT?", "NEW CERT 9"},
        {nullptr, "CERTIFICATE K-17", {}, true, "CERTIFICATE?", "K-17"},
        {nullptr, "SENSOR.CERT A#B", {"Parameter Error: A#B"}, false, "SENSOR.CERT?", "K-17"},
        {nullptr, "SENSOR.CERT THIS CERTIFICATE IS FAR TOO LONG", {"Parameter Error: THIS CERTIFICATE IS FAR TOO LONG"},
         false, "SENSOR.CERT?", "K-17"},
        {nullptr, "SENSOR.DOC 02/03/2024", {}, true, "SENSOR.DOC?", "020324"},
        {nullptr, "SENSOR.DOC SOON", {"Parameter Error: SOON"}, false, "SENSOR.DOC?", "020324"},
        {nullptr, "SENSOR.DOC 02/30/2024", {"Parameter Error: 02/30/2024"}, false, "SENSOR.DOC?", "020324"},
        {"AMBTEMP", "SENSOR.CERT T-1", {}, true, "SENSOR.CERT?", "T-1"},
        {"HEADTEMP", "SENSOR.DOC 12/31/2025", {}, true, "SENSOR.DOC?", "123125"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        if (c.select != nullptr)
        {
            ASSERT_EQ(Reply(std::string("SENSOR ") + c.select), "");
        }
        const int refreshes = lock.refreshes;
        EXPECT_EQ(Reply(c.line), "");
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_EQ(!AllHeard().empty(), c.written);
        EXPECT_EQ(lock.refreshes > refreshes, c.written) << "a change asks for a refresh";
        EXPECT_EQ(Reply(c.query), c.reply);
    }
    // What the modules committed.
    EXPECT_EQ(baro->GetCommitted("DKD"), "K-17");
    EXPECT_EQ(baro->GetCommitted("DC"), "020324");
    EXPECT_EQ(env->Committed().sensor[SIM_ENV_TEMP].certificate, "T-1");
    EXPECT_EQ(env->Committed().sensor[SIM_ENV_HEAD_TEMP].dateOfCal, "123125");

    // The head keeps them in its data, saved at once.
    RunCases({
        {"HEAD", "SENSOR.CERT HC 3", "", {}},
        {nullptr, "SENSOR.DOC 04/05/2026", "", {}},
        {nullptr, "SENSOR.CERT?", "HC 3", {}},
        {nullptr, "SENSOR.DOC?", "04/05/2026", {}},
    });
    EXPECT_EQ(head.certificate, "HC 3");
    EXPECT_EQ(head.saves, 2);
    EXPECT_EQ(AllHeard(), std::vector<std::string>{});
}

TEST_F(ParserDevice, ASettingTheDeviceLacksIsRefusedForItAndSendsNothing)
{
    Start({"V1.07", "V1.07", true, true, true});
    RunCases({
        {"AMBPRESS", "SENSOR.CERT X", "", {"Command not supported for device: AMBPRESS"}},
        {nullptr, "SENSOR.DOC 02/03/2024", "", {"Command not supported for device: AMBPRESS"}},
        {"EXTERNALBARO", "SENSOR.CERT X", "", {"Command not supported for device: EXTERNALBARO"}},
    });
    EXPECT_EQ(AllHeard(), std::vector<std::string>{});
    EXPECT_EQ(ext->GetCommands(), std::vector<std::string>{});
}

TEST_F(ParserDevice, DataSaveWritesTheChosenDevicesCalibration)
{
    Start();
    RunCases({{"HEAD", "SENSOR.DATA.SAVE", "", {}}});
    EXPECT_EQ(head.saves, 1);
    const unsigned saves = baro->CountSaves();
    RunCases({{"BARO", "SENSOR.DATA.SAVE ANYTHING", "", {}}});
    AllHeard();
    EXPECT_EQ(baro->CountSaves(), saves + 1);
    const unsigned commits = env->CountCommits();
    RunCases({{"AMBRH", "SENSOR.DATA.SAVE", "", {}}});
    AllHeard();
    EXPECT_EQ(env->CountCommits(), commits + 1);
    EXPECT_EQ(head.saves, 1);
}
