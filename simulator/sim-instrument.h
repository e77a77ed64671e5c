#pragma once
// The whole simulated instrument: every module the instrument program opens, each on its device
// path under the path root, with a physical state that starts at plausible values and a small
// line-based control language to change it and to throw the modules' fault switches while it
// runs.
//
// Devices: the sensor board with its environmental module, motor, valves and the vacuum sensor
// of the base on "/dev/ttyUSB1"; the weighing module (Sartorius, or Mettler) on "/dev/ttyUSB0";
// the internal barometer on "/dev/ttyUSB4"; optionally the external barometer on "/dev/ttyUSB2"
// and the GPIB interface module on "/dev/ttyS2", which sits behind its bootloader; the board
// behind its bootloader on request.
#include <memory>
#include <string>
#include <vector>

class cSimBarometer;
class cSimBootloader;
class cSimBus;
class cSimExternalBarometer;
class cSimGpibInterface;
class cSimMettler;
class cSimSartorius;
class cSimSensorBoard;
class cSimSerialDevice;
class cSimSmartHead;
class cSimVacuumSensor;

struct sSimInstrumentOptions
{
    bool mettler = false;           // the Mettler weighing module in place of the Sartorius one
    bool externalBarometer = false; // an external barometer (maker's dialect) on its port
    bool absoluteBase = false;      // the base's vacuum sensor answers
    bool environmental = true;      // the board's environmental module answers its identity query
    std::string boardIdentity;      // the board's "ID?" answer with the Mettler module; empty for the usual one
    bool gpibInterface = false;     // the GPIB interface module (behind its bootloader)
    bool boardBootloader = false;   // the board behind its bootloader, so that it takes firmware
};

class cSimInstrument
{
public:
    static constexpr const char* BOARD_DEVICE = "/dev/ttyUSB1";
    static constexpr const char* BALANCE_DEVICE = "/dev/ttyUSB0";
    static constexpr const char* BAROMETER_DEVICE = "/dev/ttyUSB4";
    static constexpr const char* EXTERNAL_BAROMETER_DEVICE = "/dev/ttyUSB2";
    static constexpr const char* GPIB_INTERFACE_DEVICE = "/dev/ttyS2";

    explicit cSimInstrument(const sSimInstrumentOptions& options);
    ~cSimInstrument();
    cSimInstrument(const cSimInstrument&) = delete;
    cSimInstrument& operator=(const cSimInstrument&) = delete;

    // Opens every device; false (with the device that failed) when one cannot be opened.
    bool Open(std::string& failed);
    // Closes every device and removes its link.
    void Close();

    // One control line, answered "ok", a value, or "error: <why>". The words:
    //   mass <kg>               the load on the weighing module (the Sartorius reads overloaded
    //                           above 11 kg, underloaded below -0.5 kg)
    //   pressure <bar>          the load that makes this pressure on a head of the set Kn
    //   kn <bar/kg>             that Kn (10 unless set, the desktop run's head)
    //   ambient <bar>           the environmental module's ambient pressure
    //   temperature <°C>        its ambient temperature
    //   humidity <%>            its relative humidity
    //   headtemp <°C>           the head temperature probe
    //   barometer <mbar>        the internal (and the external) barometer's reading
    //   vacuum <mTorr>          the vacuum sensor's reading
    //   motor plugged|unplugged the piston motor's plug on the sensor board
    //   motor fault on|off      the board's motor fault bit
    //   headprobe present|absent the head temperature probe (absent: its commands go unanswered)
    //   busyzero <s>            the balance holds its answer to a zero this long (0: at once)
    //   silent <device> on|off  the module stops answering, or answers again
    //   vanish <device>         the device is taken away (the instrument sees a hang-up)
    //   return <device>         it comes back at its path
    //   smarthead plug|pull     a smart head (none at start) plugged into the base or pulled
    //   smarthead live|backup <file>  that area of its memory holds the file's text
    //   smarthead empty         both areas hold nothing (a head never written)
    //   smarthead fault none|checksum|timeout|writeerror  its reads carry a changed byte, or
    //                           end before "@" (the read times out); a write's fifth line is refused
    //   motorack limit|speed on|off  the board acknowledges the motor's current limit or speed,
    //                           or carries it out silently
    //   firmware board|gpib <version>  the version the module's identity names once its next
    //                           upgrade has completed (unchanged unless given)
    //   help                    this list
    // where <device> is board, balance, barometer or external, and for silent also vacuum.
    std::string Control(const std::string& line);

    static const char* Help();

    // For a test in the same process: the board, the smart head behind it, the barometer, the
    // vacuum sensor and the balance.
    std::shared_ptr<cSimSensorBoard> Board() const { return board; }
    std::shared_ptr<cSimSmartHead> SmartHead() const { return smartHead; }
    // The internal barometer and the vacuum sensor of an absolute base (null without one).
    std::shared_ptr<cSimBarometer> Barometer() const { return barometer; }
    std::shared_ptr<cSimVacuumSensor> Vacuum() const { return vacuum; }
    // The Sartorius weighing module; none when the Mettler one is simulated.
    std::shared_ptr<cSimSartorius> Sartorius() const { return sartorius; }
    // The Mettler weighing module; none when the Sartorius one is simulated.
    std::shared_ptr<cSimMettler> Mettler() const { return mettler; }
    // Null unless the options asked for them.
    std::shared_ptr<cSimGpibInterface> GpibInterface() const { return gpib; }
    std::shared_ptr<cSimBootloader> GpibBootloader() const { return gpibBoot; }
    std::shared_ptr<cSimBootloader> BoardBootloader() const { return boardBoot; }

private:
    std::string Device(const std::string& name, const std::string& action, const std::string& value);
    std::string SmartHeadWord(const std::vector<std::string>& words);
    std::string MotorAck(const std::vector<std::string>& words);
    std::string Motor(const std::vector<std::string>& words);
    std::string Outcome(const std::vector<std::string>& words);
    std::string Firmware(const std::vector<std::string>& words);

    sSimInstrumentOptions options;
    double kn = 10.0;
    std::unique_ptr<cSimBus> boardBus;
    std::unique_ptr<cSimBus> barometerBus;
    std::unique_ptr<cSimSerialDevice> balanceDevice;
    std::unique_ptr<cSimSerialDevice> externalDevice;
    std::unique_ptr<cSimBus> gpibBus;
    std::shared_ptr<cSimSensorBoard> board;
    std::shared_ptr<cSimSmartHead> smartHead;
    std::shared_ptr<cSimVacuumSensor> vacuum;
    std::shared_ptr<cSimBarometer> barometer;
    std::shared_ptr<cSimSartorius> sartorius;
    std::shared_ptr<cSimMettler> mettler;
    std::shared_ptr<cSimExternalBarometer> external;
    std::shared_ptr<cSimGpibInterface> gpib;
    std::shared_ptr<cSimBootloader> gpibBoot;
    std::shared_ptr<cSimBootloader> boardBoot;
};

// The words of a control line, split at blanks and tabs.
std::vector<std::string> SplitControlLine(const std::string& line);
