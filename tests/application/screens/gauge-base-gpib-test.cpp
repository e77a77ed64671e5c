// The information and remote interface screens over the real managers on a gauge base without
// vacuum sensor, whose board is of hardware version 0, with the simulated GPIB interface module
// on its pseudo-terminal: what the model and vacuum blocks say of such a base, the module's
// version, and a GPIB address taken only once the module reads it back.
#include "application/screens/app-info.h"
#include "application/screens/app-remote.h"
#include "instrument/communications/comm-serial.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/remmgr.h"
#include "instrument/utility/power-on-keys.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-instrument.h"
#include "tests/application/support/info-screen.h"
#include "tests/application/support/screen-test.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
sDialogInstrumentOptions GaugeBaseWithGpib()
{
    sDialogInstrumentOptions options = sDialogInstrumentOptions::GaugeBaseOfHardware0();
    options.gpibInterface = true;
    return options;
}
const bool configured = cDialogInstrument::Configure(GaugeBaseWithGpib());

class InfoOnAGaugeBase : public InfoScreen
{
};

class RemoteWithGpib : public ScreenTest<AppRemote, Ui::APP_REMOTE>
{
protected:
    void ToPage(int page)
    {
        while (screen.get_page() != page)
            Click("buttonRemotePageForward");
        emitted.clear();
    }
    cSimGpibInterface& Module() { return *cDialogInstrument::Sim().GpibInterface(); }
};
} // namespace

TEST_F(InfoOnAGaugeBase, TheModelBlockNamesTheBaseTheBoardAndTheGpibModule)
{
    ASSERT_TRUE(configured);
    ASSERT_FALSE(cObjects::headMgr->HasAbsoluteBase());
    EXPECT_EQ(Block("labelModel"),
              "Model:HVX7300\nBase:Gauge   HW:A\nS/N:41000000\nMfg Date:00/00/1000\nVersion:1.8.0\nOS:?.? GPIB:2.13");
    // No vacuum sensor: the block stays empty rather than naming one.
    EXPECT_EQ(Block("labelVacuumSensor"), "");
}

TEST_F(RemoteWithGpib, AnAddressIsTakenOnceTheModuleReadsItBack)
{
    ToPage(0);
    struct
    {
        const char* entry;
        bool taken;
        unsigned moduleHolds; // the module's address afterwards
    } const cases[] = {
        {"30", true, 30}, {"0", false, 30}, {"31", false, 30}, {"32", false, 30}, {"7", true, 7}, {"1", true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.entry);
        const std::string stored = cDialogInstrument::Stored(ePowerOn::GPIB_ADDRESS);
        Enter("buttonGpibAddress", c.entry);
        // Taken, the keypad closes to the menu; refused, it stays open in its error style.
        EXPECT_EQ(emitted, std::vector<std::string>{c.taken ? "input 0" : "error"});
        EXPECT_EQ(Module().GetPrimaryAddress(0), c.moduleHolds);
        EXPECT_EQ(Value("buttonGpibAddress").toStdString(), std::to_string(c.moduleHolds));
        EXPECT_EQ(cDialogInstrument::Stored(ePowerOn::GPIB_ADDRESS), c.taken ? c.entry : stored);
    }
}

// A parity the serial line's table holds outside the three the port knows is named as none of
// them, never as a neighbour's text.
TEST_F(RemoteWithGpib, TheSerialFormatNamesOnlyTheThreeParities)
{
    ToPage(0);
    sCommParam& serial = cCommRs232::parameters[cObjects::remoteMgr->GetSerial()->GetDeviceNumber()];
    const sCommParam kept = serial;
    serial.data = DATA_8;
    serial.stop = STOP_1;
    const struct
    {
        int parity;
        const char* shown;
    } cases[] = {{PARITY_NONE, "8/1/NONE"}, {PARITY_ODD, "8/1/ODD"}, {PARITY_EVEN, "8/1/EVEN"}, {PARITY_COUNT, "8/1/"}};
    for (const auto& c : cases)
    {
        serial.parity = static_cast<eParity>(c.parity);
        EXPECT_EQ(Value("buttonSerialFormat").toStdString(), c.shown) << c.parity;
    }
    serial = kept;
}
