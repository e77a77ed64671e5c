// The device commands on the head through the real parser, the head manager with head data
// files on the card and the sensor manager started beside it: the list of devices, the head's
// identity, and its certificate and date of calibration kept in its data file.
#include "instrument/main/parser.h"
#include "tests/support/error-texts.h"
#include "tests/main/headmgr-fixture.h"
#include "tests/main/sensor-mgr-fixture.h"
#include "instrument/utility/path-root.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
const std::string HEADS = "/media/sdcard1/heads/";
using Errs = std::vector<std::string>;

class ParserDeviceHeads : public ManagerFixture
{
protected:
    void SetUp() override
    {
        ManagerFixture::SetUp();
        cSensorMgrBoard::Install(&sensorBoard);
        cObjects::barometer = &baro;
        cObjects::externalBarometer = &ext;
        ext.Down();
        baro.Down();
        sensors = std::make_unique<cSensorMgr>();
        cObjects::senMgr = sensors.get();
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
    }
    void TearDown() override
    {
        cParser::activeRemoteDevice = Ui::DEVICE_HEAD;
        heads.reset();
        cObjects::headMgr = nullptr;
        cObjects::senMgr = nullptr;
        sensors.reset();
        cSensorMgrBoard::Install(nullptr);
        cObjects::barometer = nullptr;
        cObjects::externalBarometer = nullptr;
        ManagerFixture::TearDown();
    }

    // The heads given, the first selected, written to the card so that a restart reads them.
    void StartWith(const std::vector<std::string>& serials)
    {
        files.records.clear();
        for (const std::string& s : serials)
            files.records.push_back(MakeHead(s));
        cHeadMgr& mgr = StartHeads();
        if (serials.empty())
            return;
        ASSERT_TRUE(mgr.setCurrentHead(static_cast<cHeadMgr::eHead>(1), true, false));
        files.records.clear();
        ASSERT_NE(mgr.saveHeadData(), 0);
        cError::Clear();
    }
    // The head manager started again from the card, the same head selected.
    void Restart()
    {
        cHeadMgr& mgr = StartHeads();
        ASSERT_TRUE(mgr.setCurrentHead(static_cast<cHeadMgr::eHead>(1), true, false));
        cError::Clear();
    }
    std::string File(const std::string& serial) { return root.ReadFile(HEADS + "head" + serial + ".hdf"); }

    std::string Reply(const std::string& line)
    {
        parser.Update(line);
        return parser.ResponseAvailable() ? parser.GetResponse() : "";
    }
    static Errs Errors() { return TakeErrorTexts(); }

    cTestBoard sensorBoard;
    cFake<cBarometer> baro{COMM_NONE};
    cFake<cExternalBarometer> ext{COMM_NONE};
    std::unique_ptr<cSensorMgr> sensors;
    cParser parser;
};
} // namespace

TEST_F(ParserDeviceHeads, ListCountsTheHeadsOnTheCardBesideTheSensors)
{
    StartWith({});
    EXPECT_EQ(Reply("LIST?"), "NO SENSORS INSTALLED");
    StartWith({"A1", "B2"});
    EXPECT_EQ(Reply("LIST?"), "HEAD");
    board.absoluteBase = false;
    sensorBoard.probe.Up(-10.0, 60.0, 20.0);
    sensorBoard.ambientPress.Up(0.5, 1.2, 1.0);
    sensorBoard.ambientTemp.Up(0.0, 50.0, 21.0);
    sensorBoard.humidity.Up(0.0, 100.0, 40.0);
    sensorBoard.vacuum.Up(0.0, 0.001, 0.00001);
    baro.Up(0.0, 1.2, 1.01325);
    sensors->FindSensors(COMM_USB_1, COMM_USB_4, COMM_USB_2);
    EXPECT_EQ(Reply("LIST?"), "HEAD,HEADTEMP,AMBPRESS,AMBTEMP,AMBRH,BARO,VACUUM");
    EXPECT_EQ(Errors(), Errs{});
}

TEST_F(ParserDeviceHeads, TheHeadsIdentityComesFromItsData)
{
    StartWith({"A1"});
    // The record's version text is " 0.0": trimmed, after the "V".
    ASSERT_EQ(heads->GetFileVersionString(), " 0.0");
    EXPECT_EQ(Reply("SENSOR.VERSION?"), "V0.0");
    EXPECT_EQ(Reply("SENSOR.SN?"), "A1");
    EXPECT_EQ(Reply("SENSOR.MANU?"), "TOVRAK");
    EXPECT_EQ(Reply("SENSOR.ID?"), "TOVRAK, HEAD" + heads->GetModelTypeString() + ", A1, V0.0");
    EXPECT_EQ(Reply("SENSOR.MODEL?"), "HEAD" + heads->GetModelTypeString());
    EXPECT_EQ(Reply("SENSOR.PTYPE?"), "GAUGE");
    EXPECT_EQ(Reply("SENSOR.RANGE.MAX?"), "+1.0000000E+01");
    EXPECT_EQ(Errors(), Errs{});
}

// Certificate and date of calibration go into the head's data file and survive a restart; a
// refused text or the lock leaves the file as it was.
TEST_F(ParserDeviceHeads, CertificateAndDateAreSavedInTheHeadFile)
{
    StartWith({"A1"});
    StartInstrument();
    instrument->setCalDisable(false);
    const struct
    {
        const char* line;
        Errs errors;
        bool saved;
    } cases[] = {
        {"SENSOR.CERT K 4711", {}, true},
        {"SENSOR.DOC 06/15/2026", {}, true},
        {"SENSOR.CERT MUCH TOO LONG FOR A HEAD", {"Parameter Error: MUCH TOO LONG FOR A HEAD"}, false},
        {"SENSOR.CERT A@B", {"Parameter Error: A@B"}, false},
        {"SENSOR.DOC 13/40/2026", {"Parameter Error: 13/40/2026"}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        const std::string before = File("A1");
        EXPECT_EQ(Reply(c.line), "");
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_EQ(File("A1") != before, c.saved);
    }
    instrument->setCalDisable(true);
    const std::string before = File("A1");
    EXPECT_EQ(Reply("SENSOR.CERT OTHER"), "");
    EXPECT_EQ(Reply("SENSOR.DATA.SAVE"), "");
    EXPECT_EQ(Errors(), (Errs{"Failed Command Error: See: CALDISABLE", "Failed Command Error: See: CALDISABLE"}));
    EXPECT_EQ(File("A1"), before);

    Restart();
    EXPECT_EQ(Reply("SENSOR.CERT?"), "K 4711");
    EXPECT_EQ(Reply("SENSOR.DOC?"), "06/15/2026");
    EXPECT_EQ(Errors(), Errs{});
}

TEST_F(ParserDeviceHeads, CertificateAndDateNeedAHeadFromAFileWhoseSaveHolds)
{
    // No head on the card: the edit slot is current, and it has no file to keep them in.
    StartWith({});
    StartInstrument();
    instrument->setCalDisable(false);
    Errors();
    for (const char* line : {"CERTIFICATE K1", "SENSOR.CERT K1", "DOC 06/15/2026", "SENSOR.DOC 06/15/2026"})
    {
        const std::string parameter = std::string(line).substr(std::string(line).find(' ') + 1);
        EXPECT_EQ(Reply(line), "") << line;
        EXPECT_EQ(Errors(), Errs{"Parameter Error: " + parameter}) << line;
    }
    EXPECT_EQ(heads->getHead(cHeadMgr::EDIT_HEAD).getCertificate(GAUGE), "");

    // A certificate with trailing blanks is held as the file gives it back.
    StartWith({"A1"});
    EXPECT_EQ(Reply("CERTIFICATE K 4711   "), "");
    EXPECT_EQ(Errors(), Errs{});
    EXPECT_EQ(Reply("CERTIFICATE?"), "K 4711");

    // A save that fails leaves the old file and the head as that file holds it.
    ASSERT_TRUE(cPathRoot::MakeDirectories(cPathRoot::Resolve(HEADS + ".headA1.hdf.new/x")));
    const std::string before = File("A1");
    EXPECT_EQ(Reply("CERTIFICATE OTHER"), "");
    EXPECT_EQ(Reply("DOC 07/01/2026"), "");
    const Errs errors = Errors();
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "File transfer error - incomplete save: headA1.hdf"), 2);
    EXPECT_EQ(File("A1"), before);
    EXPECT_EQ(Reply("CERTIFICATE?"), "K 4711");
    EXPECT_EQ(Reply("DOC?"), "No Date");
    Restart();
    EXPECT_EQ(Reply("CERTIFICATE?"), "K 4711");
}
