#pragma once
// A pseudo-terminal for serial-port tests: the test holds the master side, and an instrument
// device path under the current path root ("/dev/ttyUSB1") is a link to the slave.
#include <string>
#include <termios.h>

class cPty
{
public:
    cPty();
    ~cPty();
    cPty(const cPty&) = delete;
    cPty& operator=(const cPty&) = delete;

    bool IsOpen() const { return master >= 0; }
    const std::string& SlavePath() const { return slave; }

    // Makes the instrument path (resolved under the path root) a link to the slave.
    bool LinkAt(const std::string& instrumentPath) const;

    // Master side: what the port wrote (waits up to waitMs for the first bytes), and bytes
    // for the port to read.
    std::string Read(int waitMs = 0);
    bool Write(const std::string& bytes);
    void Close();

    // The terminal settings as the slave has them now.
    bool SlaveSettings(struct termios& t) const;

private:
    int master = -1;
    std::string slave;
};
