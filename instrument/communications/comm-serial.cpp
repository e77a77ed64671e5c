#include "instrument/communications/comm-serial.h"

#include "instrument/communications/comm-io.h"
#include "instrument/communications/port-settings.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/path-root.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace
{
const speed_t speeds[BAUD_COUNT] = {B300, B600, B1200, B2400, B4800, B9600, B19200, B38400, B57600, B115200};

bool IsPseudoTerminal(int fd)
{
    struct stat st;
    // Unix 98 pseudo-terminal slaves have the majors 136 to 143.
    return ::fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
}

// A spare row for ports outside the table, so Row() never indexes out of it.
sCommParam& SpareRow()
{
    static sCommParam spare;
    return spare;
}
} // namespace

cCommSerial::cCommSerial(eCommPort port) : cComm(port) {}

cCommSerial::~cCommSerial()
{
    CloseDevice();
}

std::string cCommSerial::GetDeviceName() const
{
    return GetSerialDevicePath(commPort);
}

bool cCommSerial::OpenDevice()
{
    CloseDevice();
    const std::string path = GetSerialDevicePath(commPort);
    if (path.empty())
        return false;
    fd = ::open(cPathRoot::Resolve(path).c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!::isatty(fd) || !ApplyParameters())
    {
        CloseDevice();
        return false;
    }
    ::tcflush(fd, TCIOFLUSH);
    return true;
}

void cCommSerial::CloseDevice()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool MakeTerminalSettings(const sCommParam& param, struct termios& t)
{
    if (!param.IsValid())
        return false;
    ::cfmakeraw(&t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
    t.c_cflag |= CLOCAL | CREAD | (param.data == DATA_8 ? CS8 : CS7);
    if (param.stop == STOP_2)
        t.c_cflag |= CSTOPB;
    if (param.parity != PARITY_NONE)
        t.c_cflag |= PARENB | (param.parity == PARITY_ODD ? PARODD : 0);
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
    if (param.parity != PARITY_NONE)
        t.c_iflag |= INPCK;
    // With O_NONBLOCK, VMIN 1 makes an empty line answer EAGAIN, so a read of 0 means hang-up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return ::cfsetispeed(&t, speeds[param.baud]) == 0 && ::cfsetospeed(&t, speeds[param.baud]) == 0;
}

bool cCommSerial::ApplyParameters()
{
    if (fd < 0)
        return true; // applied when the device opens
    struct termios current;
    if (::tcgetattr(fd, &current) != 0)
        return false;
    struct termios t = current;
    if (!MakeTerminalSettings(param, t))
        return false;
    if (::tcsetattr(fd, TCSANOW, &t) == 0)
        return true;
    // A pseudo-terminal (a simulated module, a test) has no character format: it refuses a
    // change of data bits or parity. Everything else still applies.
    if (errno != EINVAL || !IsPseudoTerminal(fd))
        return false;
    const tcflag_t fixed = CSIZE | PARENB;
    t.c_cflag = (t.c_cflag & ~fixed) | (current.c_cflag & fixed);
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

long cCommSerial::ReadDevice(char* buffer, size_t size)
{
    // With VMIN 1 an empty line would block; 0 bytes is the hang-up of the line.
    const long n = NonBlockingIo([&] { return ::read(fd, buffer, size); });
    return n == IO_WOULD_BLOCK ? 0 : n == 0 ? -1 : n;
}

long cCommSerial::WriteDevice(const char* data, size_t size)
{
    const long n = NonBlockingIo([&] { return ::write(fd, data, size); });
    return n == IO_WOULD_BLOCK ? 0 : n;
}

long cCommSerial::BytesInDeviceOutput() const
{
    int queued = 0;
    return ::ioctl(fd, TIOCOUTQ, &queued) == 0 ? queued : -1;
}

bool cCommSerial::DrainDevice(int64_t leftUs)
{
    // tcdrain has no time-out: a line that stopped transmitting would hold the loop for good.
    // The driver's output queue is watched instead, sleeping meanwhile.
    cClock& clock = cClock::Get();
    const int64_t end = clock.NowMicroseconds() + leftUs;
    for (;;)
    {
        const long queued = BytesInDeviceOutput();
        if (queued <= 0)
            return queued == 0;
        const int64_t left = end - clock.NowMicroseconds();
        if (left <= 0)
            return false;
        // About the time the queued bytes take at the line's speed, in short slices.
        const int64_t needUs = queued * 10 * 1000000LL / std::max(1u, GetBaudRate(param.baud));
        clock.SleepMicroseconds(std::clamp<int64_t>(needUs, 100, std::min<int64_t>(left, DRAIN_SLICE_US)));
    }
}

void cCommSerial::FlushDevice()
{
    if (fd >= 0)
        ::tcflush(fd, TCIFLUSH);
}

bool cCommSerial::BreakDevice()
{
    return ::tcsendbreak(fd, 0) == 0;
}

sCommParam cCommRs232::parameters[COMM_PORT_LIMIT];

cCommRs232::cCommRs232(eCommPort port) : cCommSerial(port)
{
    param = Row();
}

sCommParam& cCommRs232::Row()
{
    return commPort >= 0 && commPort < COMM_PORT_LIMIT ? parameters[commPort] : SpareRow();
}

const sCommParam& cCommRs232::Row() const
{
    return commPort >= 0 && commPort < COMM_PORT_LIMIT ? parameters[commPort] : SpareRow();
}

void cCommRs232::SetCommPort(eCommPort port)
{
    cCommSerial::SetCommPort(port);
    param = Row();
}

bool cCommRs232::SetParameters(const sCommParam& p)
{
    if (IsLocked() || !p.IsValid())
        return false;
    // The row says what the line runs with. A line that is open changes its row only once it
    // took the change; a closed one takes the row when it opens.
    const bool wasOpen = IsConnected();
    const sCommParam before = param;
    const bool applied = cCommSerial::SetParameters(p);
    if (applied || !wasOpen)
        Row() = p;
    else
        param = before;
    return applied;
}

bool cCommRs232::Connect(const sCommParam& p)
{
    if (IsLocked() || !p.IsValid())
        return false;
    // A line that cannot be opened now is tried again with these from Update.
    Row() = p;
    return cCommSerial::Connect(p);
}

bool cCommRs232::SetData(eData data)
{
    sCommParam p = Row();
    p.data = data;
    return SetParameters(p);
}

bool cCommRs232::SetStop(eStop stop)
{
    sCommParam p = Row();
    p.stop = stop;
    return SetParameters(p);
}

bool cCommRs232::SetParity(eParity parity)
{
    sCommParam p = Row();
    p.parity = parity;
    return SetParameters(p);
}

void cCommRs232::SetEcho(bool on)
{
    Row().echo = on;
    param.echo = on;
}

bool cCommRs232::GetEcho() const
{
    return Row().echo;
}

std::string cCommRs232::GetBaudString() const
{
    return GetBaudRateString(Row().baud);
}

std::string cCommRs232::GetDataString() const
{
    return SettingName(Row().data);
}

std::string cCommRs232::GetStopString() const
{
    return SettingName(Row().stop);
}

void cCommRs232::OnReceived(const char* data, size_t size)
{
    // A terminal user sees what they type; tunnel traffic is not echoed.
    if (Row().echo && GetTunnelPort() == nullptr)
        QueueOutput(data, size);
}
