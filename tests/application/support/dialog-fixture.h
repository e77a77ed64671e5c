#pragma once
// The program's real managers for the choice panels' tests, built once per test program as the
// program builds them: under a fresh path root, over the simulated instrument (board with its
// environmental module, vacuum sensor of an absolute base, Sartorius balance, internal and
// external barometer) running in this process on pseudo-terminals, with one gauge head, the
// remote RS-232 and USB ports on pseudo-terminals of the test, the TCP port on a free loopback
// port, the network seam recording and the backlight file under the root.
#include "instrument/communications/network-config.h"
#include "instrument/utility/power-on.h"
#include "tests/support/pty.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class cSimInstrument;
class cTempRoot;

// What the simulated instrument has; a test program that wants less says so before the first Get.
struct sDialogInstrumentOptions
{
    bool vacuumSensor = true;  // the vacuum sensor of an absolute base
    bool environmental = true; // the board's environmental module
    bool mettler = false;      // the Mettler weighing module in place of the Sartorius one
    std::string boardIdentity; // with the Mettler module, the board's identity; empty for the usual one
    bool gpibInterface = false;   // the GPIB interface module, behind its bootloader
    bool boardBootloader = false; // the board behind its bootloader, so that it takes firmware
    bool externalBarometer = true; // the external barometer, which then is the barometer device

    // A gauge base without vacuum sensor whose board is of hardware version 0 (firmware before
    // 2.0 with the Mettler module).
    static sDialogInstrumentOptions GaugeBaseOfHardware0();
};

class cDialogInstrument
{
public:
    static constexpr const char* HEAD_SERIAL = "SIM1";

    // Before the first Get (e.g. from a static initialiser of the test program); true.
    static bool Configure(const sDialogInstrumentOptions& options);

    // Built on first use (a few seconds), kept until the test program ends.
    static cDialogInstrument& Get();
    // What the simulated instrument offers; a test program changes it before the first Get().
    struct sShape
    {
        bool absoluteBase = true;      // the base's vacuum sensor answers
        bool internalBarometer = true; // the internal barometer module is there at the start
    };
    static sShape& Shape();

    // What the settings store holds now under a key (of the active configuration); "" for none.
    static std::string Stored(ePowerOn key, Ui::eDevice device = Ui::DEVICE_HEAD);
    // Runs the remote manager's 5 ms step until done() holds, at most 3 s; done() at the end.
    static bool ServeRemoteUntil(const std::function<bool()>& done);
    // A control line to the simulated instrument (as on its control pipe); its answer ("ok", a
    // value or "error: ...").
    static std::string Control(const std::string& line);
    // The backlight file as the instrument wrote it since the last call, which empties it.
    static std::string TakeBacklight();
    // The simulated instrument behind the ports.
    static cSimInstrument& Sim();
    // The path root the instrument runs under.
    static const cTempRoot& Root();
    // The head folder as at the start (SIM1's file only), every smart head pulled, the heads
    // reloaded and SIM1 current, the board's motor acknowledging again. A few seconds.
    static void RestoreHeads();
    // A head data file of a head like SIM1 under another serial number, in its own file or in
    // the one named; any text under a name. Read at the next reload.
    static void AddHeadFile(const std::string& serial, const std::string& fileName = "");
    static void AddFile(const std::string& fileName, const std::string& text);
    // The bytes of a head data file in the head folder; "" when there is none.
    static std::string HeadFile(const std::string& serial);
    static std::string HeadFileNamed(const std::string& fileName);

    unsigned tcpPort = 0;
    cPty rs232;
    cPty usb;
    cRecordingNetworkConfig net;
};

// A test of a choice panel: the instrument ready, the menu the current input, and no refresh
// request left from an earlier test.
class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    cDialogInstrument& instrument = cDialogInstrument::Get();
};
