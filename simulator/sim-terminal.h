#pragma once
// The pseudo-terminal a simulated device answers on: a raw master for the simulator, its slave
// held open so the line keeps its settings, a wake pipe for the simulator's thread, and the
// device path under the path root linked to the slave.
#include <string>

struct sSimTerminal
{
    int master = -1;
    int slave = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    std::string linkPath;
};

// Opens a terminal linked at the device path; false, with nothing left open, when it cannot.
bool OpenSimTerminal(const std::string& devicePath, sSimTerminal& terminal);
// Removes the link and closes what is open; the terminal can be closed again, or opened.
void CloseSimTerminal(sSimTerminal& terminal);
