/*
 * Assembles a whole simulated instrument from its sub-simulators and steers it by text lines. The
 * constructor builds the parts the options ask for and wires them to their buses and serial
 * devices; Open then brings up the device paths and Close takes them down. Control splits a line
 * into words, hands some words to helper methods and applies the rest as one number. Replies are
 * "ok", the help text or a message starting with "error:". Exactly one of the two balance pointers
 * is set, so balance code branches on which one it holds.
 */
#include "simulator/sim-instrument.h"

#include "simulator/sim-bootloader.h"
#include "simulator/sim-bus.h"
#include "simulator/sim-environmental.h"
#include "simulator/sim-external-barometer.h"
#include "simulator/sim-gpib.h"
#include "simulator/sim-mettler.h"
#include "simulator/sim-pressure-module.h"
#include "simulator/sim-sartorius.h"
#include "simulator/sim-sensor-board.h"
#include "simulator/sim-serial-device.h"
#include "simulator/sim-smart-head.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace
{
const char SARTORIUS_BOARD_IDENTITY[] = "TOVRAK,SARTORIUS,2000456,V2.01";
// The weighing module's zero, and the loads beyond its range.
constexpr int SARTORIUS_ZERO = 24;
constexpr float SARTORIUS_CAPACITY_KG = 11.0f;
constexpr float SARTORIUS_UNDERLOAD_KG = 0.5f;
// The platform status block, which the instrument reads to learn how an activity ended.
constexpr int SARTORIUS_STATUS_BLOCK = 48;
// Byte 1's class of a platform error that lets the module go on weighing.
constexpr uint8_t SARTORIUS_TEMPORARY_ERROR = 0x04;
// Long past every activity's own time-out.
constexpr int64_t UNANSWERED_US = 120000000;

// Accepts only a complete finite number: "2.5" and "1e3" pass, while "2.5kg", "+2", "inf" and an
// empty text fail. from_chars ignores the locale, so the decimal sign is a point everywhere.
bool Number(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

std::string Text(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}
} // namespace

// Runs of blanks make no empty words: " mass  2.5" gives "mass" and "2.5". There is no quoting, so
// a word, and with it a file path, can't contain a space or tab.
std::vector<std::string> SplitControlLine(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : line)
    {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word += c;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

cSimInstrument::cSimInstrument(const sSimInstrumentOptions& o)
    : options(o), boardBus(std::make_unique<cSimBus>()), barometerBus(std::make_unique<cSimBus>()),
      balanceDevice(std::make_unique<cSimSerialDevice>()), board(std::make_shared<cSimSensorBoard>()),
      vacuum(std::make_shared<cSimVacuumSensor>()), barometer(std::make_shared<cSimBarometer>())
{
    vacuum->SetAbsoluteBase(options.absoluteBase);
    if (!options.boardIdentity.empty())
        board->SetIdentity(options.boardIdentity);
    if (!options.environmental)
    {
        // Neither its identity nor its readings: the instrument takes the module for absent.
        sSimSensorFaults f;
        f.unansweredQuery = "MSID?";
        board->GetEnvironmental()->SetSensorFaults(f);
        sSimBoardFaults b;
        b.noEnv = true;
        board->SetBoardFaults(b);
    }
    smartHead = std::make_shared<cSimSmartHead>();
    smartHead->SetPlugged(false);
    board->SetSmartHead(smartHead);
    if (options.boardBootloader)
    {
        // The bus gets the bootloader, which holds the board, instead of the board itself.
        // Otherwise boardBoot stays null, and "firmware board" relies on that to refuse.
        boardBoot = std::make_shared<cSimBootloader>(board, cSimBootloader::SensorBoardMemory());
        boardBus->Add(boardBoot);
    }
    else
        boardBus->Add(board);
    boardBus->Add(vacuum);
    barometerBus->Add(barometer);
    if (options.mettler)
    {
        mettler = std::make_shared<cSimMettler>();
        // A real module announces itself a couple of seconds after its supply comes on.
        sSimMettlerState m = mettler->GetState();
        m.startupDelayUs = 2000000;
        mettler->SetState(m);
        // A raw pointer: the balance does not own the device, so the destructor resets it before
        // the device goes.
        mettler->SetDevice(balanceDevice.get());
        balanceDevice->Attach(mettler);
        // The board's supply switch drives the balance. The lambda holds its own shared pointer,
        // which keeps the balance alive until the destructor removes the switch.
        board->SetPowerSwitch(SIM_POWER_METTLER, [m = mettler](bool on) { m->Power(on); });
    }
    else
    {
        sartorius = std::make_shared<cSimSartorius>();
        // A 10 kg platform: above 11 kg it reads overloaded, below -0.5 kg underloaded.
        sSimSartoriusState s = sartorius->GetState();
        s.capacity = SARTORIUS_CAPACITY_KG;
        s.underload = SARTORIUS_UNDERLOAD_KG;
        sartorius->SetState(s);
        sartorius->SetPowered(false);
        balanceDevice->Attach(sartorius);
        board->SetIdentity(SARTORIUS_BOARD_IDENTITY);
        board->SetPowerSwitch(SIM_POWER_SARTORIUS, [s = sartorius](bool on) { s->SetPowered(on); });
    }
    if (options.gpibInterface)
    {
        gpib = std::make_shared<cSimGpibInterface>();
        gpibBoot = std::make_shared<cSimBootloader>(gpib, cSimBootloader::GpibInterfaceMemory());
        gpibBus = std::make_unique<cSimBus>();
        gpibBus->Add(gpibBoot);
    }
    if (options.externalBarometer)
    {
        externalDevice = std::make_unique<cSimSerialDevice>();
        external = std::make_shared<cSimExternalBarometer>();
        externalDevice->Attach(external);
    }
}

// Devices close first, so the links between the parts are cut after the ports are shut. The power
// switches and the device pointer refer to other members, and clearing them here avoids depending
// on the order in which members are destroyed.
cSimInstrument::~cSimInstrument()
{
    Close();
    board->SetPowerSwitch(SIM_POWER_METTLER, nullptr);
    board->SetPowerSwitch(SIM_POWER_SARTORIUS, nullptr);
    balanceDevice->Attach(nullptr);
    if (mettler)
        mettler->SetDevice(nullptr);
}

// Opens in a fixed order and stops at the first failure, whose path goes to failed; on success
// failed is left alone. A failure closes everything again, so no partly opened instrument is left
// behind.
bool cSimInstrument::Open(std::string& failed)
{
    if (!boardBus->Open(BOARD_DEVICE))
        failed = BOARD_DEVICE;
    else if (!balanceDevice->Open(BALANCE_DEVICE))
        failed = BALANCE_DEVICE;
    else if (!barometerBus->Open(BAROMETER_DEVICE))
        failed = BAROMETER_DEVICE;
    else if (externalDevice && !externalDevice->Open(EXTERNAL_BAROMETER_DEVICE))
        failed = EXTERNAL_BAROMETER_DEVICE;
    else if (gpibBus && !gpibBus->Open(GPIB_INTERFACE_DEVICE))
        failed = GPIB_INTERFACE_DEVICE;
    else
        return true;
    Close();
    return false;
}

// Runs in the reverse order of Open. Open also calls it after a failure, when some devices were
// never opened.
void cSimInstrument::Close()
{
    if (gpibBus)
        gpibBus->Close();
    if (externalDevice)
        externalDevice->Close();
    barometerBus->Close();
    balanceDevice->Close();
    boardBus->Close();
}

// Plain text kept by hand: Control and its helpers do not match words against it, so a new word
// has to be added in both places.
const char* cSimInstrument::Help()
{
    return "mass <kg> | pressure <bar> | kn <bar/kg> | ambient <bar> | temperature <degC> | humidity <%> | headtemp <degC> | "
           "barometer <mbar> | vacuum <mTorr> | motor plugged|unplugged | motor fault on|off | "
           "headprobe present|absent | busyzero <s> | warmup <s> | outcome success|unanswered|failure [<code>] | silent <device> on|off | vanish <device> | "
           "return <device> | smarthead plug|pull|empty | smarthead live|backup <file> | "
           "smarthead fault none|checksum|timeout|writeerror | motorack limit|speed on|off | "
           "firmware board|gpib <version>; "
           "devices: board, balance, barometer, external, vacuum (silent only)";
}

// Words with their own syntax are handled first and return. Whatever gets past them must be one
// word and one number, so a new word that takes anything else belongs above that check.
std::string cSimInstrument::Control(const std::string& line)
{
    const std::vector<std::string> words = SplitControlLine(line);
    if (words.empty())
        return "error: empty line";
    const std::string& word = words[0];
    if (word == "help")
        return Help();
    if (word == "smarthead")
        return SmartHeadWord(words);
    if (word == "motorack")
        return MotorAck(words);
    if (word == "firmware")
        return Firmware(words);
    if (word == "silent" || word == "vanish" || word == "return")
    {
        if (words.size() != (word == "silent" ? 3u : 2u))
            return "error: " + word + " takes " + (word == "silent" ? "a device and on or off" : "a device");
        return Device(words[1], word, word == "silent" ? words[2] : "");
    }

    if (word == "motor")
        return Motor(words);
    if (word == "outcome")
        return Outcome(words);
    if (word == "headprobe")
    {
        if (words.size() != 2 || (words[1] != "present" && words[1] != "absent"))
            return "error: headprobe takes present or absent";
        board->GetEnvironmental()->SetHeadProbePresent(words[1] == "present");
        return "ok";
    }

    double value = 0.0;
    // An unknown word also stops here unless a number follows: "foo" is told it takes one number,
    // while "foo 3" reaches the last return.
    if (words.size() != 2 || !Number(words[1], value))
        return "error: " + word + " takes one number";
    if (word == "kn")
    {
        if (value <= 0.0)
            return "error: kn takes a number above 0";
        // Affects later pressure lines only; a load already set stays as it is.
        kn = value;
        return "ok";
    }
    if (word == "pressure")
    {
        if (value < 0.0)
            return "error: pressure takes a number of 0 or more";
        // bar divided by bar/kg gives kg: with kn 2, "pressure 10" becomes a load of 5 kg and goes
        // on through the mass branch.
        value /= kn;
    }
    if (word == "mass" || word == "pressure")
    {
        if (sartorius)
        {
            sSimSartoriusState s = sartorius->GetState();
            s.unitCode = 3;
            s.load = static_cast<float>(value);
            sartorius->SetState(s);
        }
        else
            mettler->SetLoad(value);
        return "ok";
    }
    if (word == "ambient" || word == "temperature" || word == "humidity" || word == "headtemp")
    {
        std::shared_ptr<cSimEnvironmental> env = board->GetEnvironmental();
        // The readings are fetched and written back whole so that the others stay. The nested
        // conditional yields the chosen field itself, not a copy, which needs the four fields to
        // have the same type.
        sSimEnvReadings r = env->GetReadings();
        (word == "ambient" ? r.ambientPressure
                           : word == "temperature" ? r.ambientTemp : word == "humidity" ? r.humidity : r.headTemp) = value;
        env->SetReadings(r);
        return "ok";
    }
    if (word == "busyzero")
    {
        if (value < 0.0)
            return "error: busyzero takes seconds, 0 or more";
        const int64_t us = static_cast<int64_t>(value * 1e6);
        if (sartorius)
        {
            sSimSartoriusFaults f;
            // 0 seconds puts -1 in place of the zero function's number, so the delay no longer
            // names it. 1.5 seconds gives 1500000 microseconds.
            f.lateFunction = us > 0 ? SARTORIUS_ZERO : -1;
            f.lateUs = us;
            sartorius->SetFaults(f);
        }
        else
        {
            // The Mettler's zero reply comes only ahead of the next reply.
            sSimMettlerFaults f;
            // Only whether us is above 0 counts here: "busyzero 2" and "busyzero 20" do the same.
            f.late = us > 0 ? "Z" : "";
            mettler->SetFaults(f);
        }
        return "ok";
    }
    if (word == "warmup")
    {
        // Counted from the balance's next power-on: its start waits at its last step meanwhile.
        if (value < 0.0)
            return "error: warmup takes seconds, 0 or more";
        const int64_t us = static_cast<int64_t>(value * 1e6);
        if (sartorius)
        {
            sSimSartoriusState s = sartorius->GetState();
            s.warmUpUs = us;
            sartorius->SetState(s);
        }
        else
        {
            sSimMettlerState m = mettler->GetState();
            // Replaces the 2000000 set by the constructor: "warmup 5" makes it 5000000 and "warmup
            // 0" makes it 0.
            m.startupDelayUs = us;
            mettler->SetState(m);
        }
        return "ok";
    }
    if (word == "barometer")
    {
        if (value <= 0.0)
            return "error: a barometer reads above 0 mbar";
        barometer->SetReading(Text(value));
        // The external barometer gets the same bare number with no conversion, so it prints it in
        // whatever unit its state names.
        if (external)
            external->SetValue(value);
        return "ok";
    }
    if (word == "vacuum")
    {
        if (value < 0.0)
            return "error: a vacuum reads 0 mTorr or more";
        vacuum->SetReading(Text(value));
        return "ok";
    }
    return "error: unknown word " + word + " (help lists them)";
}

std::string cSimInstrument::Motor(const std::vector<std::string>& words)
{
    if (words.size() == 2 && (words[1] == "plugged" || words[1] == "unplugged"))
    {
        sSimBoardState s = board->GetState();
        s.motorPlugged = words[1] == "plugged";
        board->SetState(s);
        return "ok";
    }
    if (words.size() == 3 && words[1] == "fault" && (words[2] == "on" || words[2] == "off"))
    {
        sSimBoardFaults f;
        f.motorFault = words[2] == "on";
        board->SetBoardFaults(f);
        return "ok";
    }
    return "error: motor takes plugged, unplugged or fault on|off";
}

// How the balance's next activities (zero, span, tare, cal test, exercise) end: as asked, with a
// platform error the module reports when asked for its status, or with that status never given.
std::string cSimInstrument::Outcome(const std::vector<std::string>& words)
{
    const char* usage = "error: outcome takes success, unanswered or failure [<platform error code 1..255>]";
    if (words.size() < 2 || words.size() > 3 || (words.size() == 3 && words[1] != "failure"))
        return usage;
    // Stays 1 when failure comes without a code. With one, the floor test refuses fractions such
    // as 2.5, and the range fits the single status byte it is cast to below.
    double code = 1.0;
    if (words.size() == 3 && (!Number(words[2], code) || code < 1.0 || code > 255.0 || code != std::floor(code)))
        return usage;
    const std::string& how = words[1];
    if (how != "success" && how != "unanswered" && how != "failure")
        return usage;
    if (!sartorius)
        return "error: outcome is the Sartorius balance's";
    sSimSartoriusState s = sartorius->GetState();
    const bool failure = how == "failure";
    // "outcome failure 7" sets byte 0 to 7 and byte 1 to 0x04; the other two outcomes clear both
    // bytes and errorsPersist.
    s.status[0] = failure ? static_cast<uint8_t>(code) : 0;
    s.status[1] = failure ? SARTORIUS_TEMPORARY_ERROR : 0;
    // Its reset (65) does not clear it, or the instrument would never see it.
    s.errorsPersist = failure;
    sartorius->SetState(s);
    // A new set, not the current one, so a delay chosen earlier by busyzero or unanswered is not
    // copied into it.
    sSimSartoriusFaults f;
    if (how == "unanswered")
    {
        // Holds back just the status block, for 120 s.
        f.lateFunction = SARTORIUS_STATUS_BLOCK;
        f.lateUs = UNANSWERED_US;
    }
    sartorius->SetFaults(f);
    return "ok";
}

std::string cSimInstrument::Device(const std::string& name, const std::string& action, const std::string& value)
{
    if (action == "silent" && value != "on" && value != "off")
        return "error: silent takes on or off";
    const bool on = value == "on";
    if (name == "vacuum")
    {
        // Behind the board, on its bus: it can fall silent alone, not be taken away alone.
        if (action != "silent")
            return "error: the vacuum sensor can only go silent";
        sSimFaults f = vacuum->GetFaults();
        f.noReply = on;
        vacuum->SetFaults(f);
        return "ok";
    }
    if (name == "board" || name == "barometer")
    {
        cSimBus& bus = name == "board" ? *boardBus : *barometerBus;
        const char* path = name == "board" ? BOARD_DEVICE : BAROMETER_DEVICE;
        if (action == "vanish")
            bus.Vanish();
        else if (action == "return")
            return bus.Open(path) ? "ok" : "error: cannot open " + std::string(path);
        else
        {
            // The modules behind the board go silent and come back with it, so "silent board off"
            // also ends an earlier "silent vacuum on".
            std::vector<std::shared_ptr<cSimModule>> modules;
            if (name == "board")
                modules = {board, board->GetEnvironmental(), vacuum};
            else
                modules = {barometer};
            for (const auto& module : modules)
            {
                sSimFaults f = module->GetFaults();
                f.noReply = on;
                module->SetFaults(f);
            }
        }
        return "ok";
    }
    // Without the option there is no externalDevice, and the name "external" falls through to the
    // unknown device error.
    if (name == "balance" || (name == "external" && externalDevice))
    {
        cSimSerialDevice& device = name == "balance" ? *balanceDevice : *externalDevice;
        const char* path = name == "balance" ? BALANCE_DEVICE : EXTERNAL_BAROMETER_DEVICE;
        if (action == "vanish")
            device.Vanish();
        else if (action == "return")
            return device.Open(path) ? "ok" : "error: cannot open " + std::string(path);
        else if (name == "external")
        {
            // SetFaults replaces the whole set, so on and off both return the other barometer
            // faults to their defaults.
            sSimBaroFaults f;
            f.silent = on;
            external->SetFaults(f);
        }
        else if (sartorius)
        {
            sSimSartoriusFaults f;
            f.silent = on;
            sartorius->SetFaults(f);
        }
        else
        {
            sSimMettlerFaults f;
            f.silent = on;
            mettler->SetFaults(f);
        }
        return "ok";
    }
    return "error: unknown device " + name;
}

std::string cSimInstrument::SmartHeadWord(const std::vector<std::string>& words)
{
    if (words.size() == 2 && (words[1] == "plug" || words[1] == "pull"))
    {
        smartHead->SetPlugged(words[1] == "plug");
        return "ok";
    }
    if (words.size() == 2 && words[1] == "empty")
    {
        smartHead->SetArea(1, "");
        smartHead->SetArea(2, "");
        return "ok";
    }
    if (words.size() == 3 && (words[1] == "live" || words[1] == "backup"))
    {
        // Binary mode hands the bytes over unchanged, line ends included. An empty file leaves the
        // area empty.
        std::ifstream in(words[2], std::ios::binary);
        if (!in)
            return "error: cannot read " + words[2];
        std::ostringstream text;
        text << in.rdbuf();
        smartHead->SetArea(words[1] == "live" ? 1 : 2, text.str());
        return "ok";
    }
    if (words.size() == 3 && words[1] == "fault")
    {
        // One kind at a time: the set starts fresh, so "none" passes the defaults and a new kind
        // does not carry the last one along.
        sSimHeadFaults f;
        if (words[2] == "checksum")
            f.corruptByteAt = 100;
        else if (words[2] == "timeout")
            f.cutReadAt = 100;
        else if (words[2] == "writeerror")
            f.errorAtLine = 5;
        else if (words[2] != "none")
            return "error: smarthead fault takes none, checksum, timeout or writeerror";
        smartHead->SetHeadFaults(f);
        return "ok";
    }
    return "error: smarthead takes plug, pull, empty, live <file>, backup <file> or fault <kind>";
}

std::string cSimInstrument::MotorAck(const std::vector<std::string>& words)
{
    if (words.size() != 3 || (words[1] != "limit" && words[1] != "speed") || (words[2] != "on" && words[2] != "off"))
        return "error: motorack takes limit or speed and on or off";
    // Starts from the current faults, so the limit and speed switches can be combined. The flags
    // mean a missing acknowledgement, hence off sets true.
    sSimBoardFaults f = board->GetBoardFaults();
    (words[1] == "limit" ? f.noLimitAck : f.noSpeedAck) = words[2] == "off";
    board->SetBoardFaults(f);
    return "ok";
}

// The new version is applied only when the module's bootloader reports a restart, not at once. A
// comma in the version is refused, because the last comma marks where the version begins.
std::string cSimInstrument::Firmware(const std::vector<std::string>& words)
{
    if (words.size() != 3 || (words[1] != "board" && words[1] != "gpib") || words[2].find(',') != std::string::npos)
        return "error: firmware takes board or gpib and a version";
    const bool forBoard = words[1] == "board";
    const std::shared_ptr<cSimBootloader> boot = forBoard ? boardBoot : gpibBoot;
    if (!boot)
        return "error: that module has no bootloader here";
    // The identity keeps everything up to its last comma; the version follows it.
    const auto withVersion = [version = words[2]](const std::string& identity) {
        // "A,B,7,2.13" with version 2.14 gives "A,B,7,2.14"; an identity without a comma gets one
        // added.
        const size_t comma = identity.rfind(',');
        return (comma == std::string::npos ? identity + "," : identity.substr(0, comma + 1)) + version;
    };
    // The identity is read when the restart happens, so changes made until then are kept. Each
    // callback holds its own copy of the version and a shared pointer to the module.
    if (forBoard)
        boot->SetOnRestart([b = board, withVersion] { b->SetIdentity(withVersion(b->GetIdentity())); });
    else
        boot->SetOnRestart([g = gpib, withVersion] { g->SetIdentity(withVersion(g->GetIdentity())); });
    return "ok";
}
