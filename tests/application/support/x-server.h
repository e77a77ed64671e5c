#pragma once
// The GUI tests that need a real X server: a private Xvfb (800x480x24, as the instrument's
// display), programs run under it with their output read line by line (the panel host, the
// instrument), clicks and keys through xdotool and screenshots through the tests' grab program.
// Every child runs by path and argument list; every wait has a bound.
#include <QImage>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The path of program found on PATH, "" when there is none.
std::string FindProgram(const std::string& program);

// The programs of the tests that the X tests start.
std::string PanelHostProgram();
std::string ScreenGrabProgram();

// A private X server; ended in the destructor.
class cXServer
{
public:
    cXServer() = default;
    ~cXServer();
    cXServer(const cXServer&) = delete;
    cXServer& operator=(const cXServer&) = delete;

    // Xvfb and xdotool both installed: without them an X test skips.
    static bool Available();

    // Starts Xvfb on a free display, which it names through a pipe once it accepts clients.
    // False (with the reason in error) when it did not within timeoutMs.
    bool Start(std::string& error, int timeoutMs = 10000);
    // ":N" once started.
    const std::string& Display() const { return display; }
    // What a child needs to run under this server: DISPLAY and the Qt platform (the tests
    // themselves run offscreen and pass QT_QPA_PLATFORM on).
    std::map<std::string, std::string> Environment() const;

    // Runs xdotool with these arguments to its end; false on a failure or after timeoutMs.
    bool XdoTool(const std::vector<std::string>& args, int timeoutMs = 10000) const;
    bool Click(int x, int y) const;
    // Key names as xdotool takes them ("Return", "shift+7").
    bool Key(const std::string& keys) const;
    bool Type(const std::string& text) const;

    // The whole screen through the grab program; a null image on a failure.
    QImage Grab() const;
    // Grabs until done holds for the screen or timeoutMs passed (a window shows a little after
    // it says it is ready); the last screen.
    QImage GrabUntil(const std::function<bool(const QImage&)>& done, int timeoutMs = 10000) const;

private:
    pid_t pid = -1;
    std::string display;
    std::string xdotool;
};

// A program under an X server with its standard output on a pipe, read line by line; its
// standard error goes to a file beside the screenshots. Ended in the destructor.
class cXProgram
{
public:
    cXProgram() = default;
    ~cXProgram();
    cXProgram(const cXProgram&) = delete;
    cXProgram& operator=(const cXProgram&) = delete;

    // env is added to (and overrides) the test's own environment; errorLog receives the
    // program's standard error.
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, const std::string& errorLog);
    // The next whole line the program printed (without its line end), or nothing when none came
    // within timeoutMs or the program closed its output.
    std::optional<std::string> NextLine(int timeoutMs = 10000);
    // Reads lines until one equals line; false after timeoutMs. The lines read on the way are
    // kept in Seen() for a failure message.
    bool WaitForLine(const std::string& line, int timeoutMs = 10000);
    const std::vector<std::string>& Seen() const { return seen; }
    // Ends the program (SIGTERM, then SIGKILL after a bound); its exit status, -1 if killed.
    int Stop();

private:
    pid_t pid = -1;
    int output = -1;
    std::string pending;
    std::vector<std::string> seen;
};

// Runs program with args and env to its end; its exit code, -1 on a signal or after timeoutMs
// (then it is killed).
int RunProgram(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, int timeoutMs);
