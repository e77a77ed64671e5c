#pragma once
// The console of the instrument's service port: whether a key is waiting, without waiting.
#include <unistd.h>

// True when at least one byte can be read from fd now (standard input unless told). A closed
// input (end of file) has no byte waiting.
bool kbhit(int fd = STDIN_FILENO);
