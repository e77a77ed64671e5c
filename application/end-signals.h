#pragma once
// The signals that end the program, in the order their handler is installed.
#include <csignal>

inline constexpr int END_SIGNALS[] = {SIGQUIT, SIGINT, SIGTERM, SIGHUP, SIGABRT};
