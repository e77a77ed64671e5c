// Random text as a Mettler module's replies: every reply reader on its own (start-up line,
// identity, weight, temperature, tare, span, cal test), then the driver through initialisation,
// the reading loop and each activity on an in-memory port, each command answered with the next
// piece of the input (cut at NUL bytes). No fault, values finite, texts within their bounds,
// every activity ends and the state is one of the activities.
#include "fuzz/fuzz-check.h"
#include "instrument/communications/comm-memory.h"
#include "instrument/communications/protocol-mettler-reply.h"
#include "instrument/modules/loadcell/load-cell-mettler.h"
#include "instrument/utility/clock.h"

#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

namespace
{
void Readers(const std::string& piece)
{
    static const std::regex kg(mettler::WeightPatternText(KILOGRAMS));
    static const std::regex g(mettler::WeightPatternText(GRAMS));
    static const std::regex temperatures(mettler::TEMPERATURE_PATTERN);
    const std::string line = piece.substr(0, mettler::MAX_LINE_BYTES);
    for (const char* echo : {"I2", "M01", "M03", "M21", "C0", "S", "M28", "Z", "C2", "C3", "T", "TAC", "TST3"})
    {
        const char status = mettler::Status(line, echo);
        Check(status == 0 || mettler::HasEcho(line, echo));
    }
    std::string serial;
    if (mettler::SerialNumber(line, serial))
        Check(serial.size() < line.size());
    for (const std::regex* pattern : {&kg, &g})
    {
        mettler::sWeight w;
        if (mettler::Weight(*pattern, line, w))
        {
            Check(std::string("+-SDI").find(w.status) != std::string::npos);
            Check(std::isfinite(w.value));
        }
    }
    double a = 0.0;
    double b = 0.0;
    if (mettler::Temperatures(temperatures, piece.substr(0, 2 * mettler::MAX_LINE_BYTES), a, b))
        Check(std::isfinite(a) && std::isfinite(b) && a >= 0.0 && b >= 0.0);
    for (MassUnits unit : {KILOGRAMS, GRAMS})
    {
        double value = 0.0;
        if (mettler::MassValue(piece, unit, value))
            Check(std::isfinite(value));
    }
    std::string requested;
    if (mettler::RequestedMass(line, requested))
        Check(requested.size() >= 10 && requested.size() <= line.size() + 10);
}

// The board's load-cell output: switching the module on makes it send its start-up line.
class cStartupLine : public cLoadCellPower
{
public:
    cStartupLine(cCommMemory& port, const std::string& line) : port(port), line(line) { Install(this); }
    ~cStartupLine() override { Install(nullptr); }
    int setLoadCellOn(bool on) override
    {
        if (on)
            port.Inject(line);
        return 1;
    }

private:
    cCommMemory& port;
    std::string line;
};

class cFuzzMettler : public cLoadCellMettler
{
public:
    using cLoadCellMettler::cLoadCellMettler;
    void CheckFields() const
    {
        Check(state >= LOADCELL_INITIALIZE && state <= LOADCELL_OFFLINE);
        Check(stable >= STABILITY_DYNAMIC && stable <= STABILITY_OVERLOAD);
        Check(std::isfinite(mass.get_double(KILOGRAMS)));
        Check(std::isfinite(tareMass.get_double(KILOGRAMS)));
        Check(std::isfinite(calTestMass.get_double(KILOGRAMS)));
        Check(serialNumber.size() <= MAX_TEXT_BYTES && requestedMass.size() <= MAX_TEXT_BYTES);
    }
    // Ticks until the predicate holds, at most about the given simulated time.
    bool Run(cTestClock& clock, double seconds, bool (*done)(cFuzzMettler&))
    {
        for (double t = 0.0; t < seconds; t += 1.0)
        {
            Update();
            CheckFields();
            if (done(*this))
                return true;
            clock.Advance(1000000);
        }
        return done(*this);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (begin <= input.size() && pieces.size() < 64)
    {
        size_t end = input.find('\0', begin);
        if (end == std::string::npos)
            end = input.size();
        pieces.push_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    for (const std::string& piece : pieces)
        Readers(piece);

    cTestClock clock(100);
    cScopedClock scoped(clock);
    cCommMemory port(COMM_USB_0, "balance");
    port.Connect(sCommParam());
    size_t next = 1;
    port.onWrite = [&](const std::string&) {
        if (next < pieces.size())
            port.Inject(pieces[next++]);
    };
    cFuzzMettler cell(&port);
    // The first piece is the start-up line, sent once the module has its supply.
    cStartupLine power(port, pieces[0]);
    Check(cell.Run(clock, 90.0, [](cFuzzMettler& c) { return c.getState() != cLoadCell::LOADCELL_INITIALIZE; }));
    if (cell.getState() != cLoadCell::LOADCELL_UPDATE)
    {
        port.onWrite = nullptr;
        return 0;
    }
    cell.Run(clock, 12.0, [](cFuzzMettler&) { return false; });
    // Each activity ends, whatever the module says, and the reading loop goes on.
    auto idle = [](cFuzzMettler& c) {
        c.getZeroState();
        c.getSpanState();
        c.getTareState();
        c.getCalTestState();
        return c.getState() == cLoadCell::LOADCELL_UPDATE;
    };
    const bool internal = !input.empty() && (input[0] & 1) != 0;
    Check(cell.zero());
    Check(cell.Run(clock, 40.0, idle));
    Check(cell.setIsInternalCalSpan(internal) && cell.span());
    Check(cell.Run(clock, 130.0, idle));
    for (bool set : {true, false})
    {
        Check(cell.tare(set));
        Check(cell.Run(clock, 70.0, idle));
    }
    Check(cell.cal_test());
    Check(cell.Run(clock, 130.0, idle));
    port.onWrite = nullptr;
    return 0;
}
