// One entry on the service screen's password keypad, from the confirmed entry to the screen's
// answer, against a settings store with all five access codes provisioned and both passwords
// set: an entry matching nothing, which compares the most (targets: at most four hash
// derivations, ≤ 250 ms). The entry lengths are those of the codes and of a typical password.
#include "application/screens/app-service.h"

#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace
{
void WrongEntry(benchmark::State& state)
{
    const cTempRoot root;
    using M = cInstrumentMgr;
    M instrument;
    cObjects::instrumentMgr = &instrument;
    instrument.ConstructData();
    const bool provisioned = M::StoreAccessCode(M::ACCESS_SCREENSHOTS, "7130592") &&
                             M::StoreAccessCode(M::ACCESS_REMOTE_VIEW, "8046213579") &&
                             M::StoreAccessCode(M::ACCESS_SERVICE, "4711") &&
                             M::StoreAccessCode(M::ACCESS_CALIBRATION, "0815") &&
                             M::StoreAccessCode(M::ACCESS_FACTORY_CALIBRATION, "55021") &&
                             instrument.setCalPassword("97531") && instrument.setServicePassword("246813");
    if (!provisioned)
    {
        state.SkipWithError("the codes could not be stored");
        cObjects::instrumentMgr = nullptr;
        return;
    }
    AppService screen;
    int refused = 0;
    QObject::connect(&screen, &AppService::parameter_error, [&] { ++refused; });
    cObjects::currentApp = Ui::APP_SERVICE;
    cObjects::keyboardFocus = Ui::FOCUS_PASSWORD;
    const std::string wrong = std::string("9876543210").substr(0, static_cast<std::size_t>(state.range(0)));
    double longest = 0;
    unsigned long derivations = 0;
    unsigned long entries = 0;
    for (auto _ : state)
    {
        std::string entry = wrong;
        const unsigned long before = M::PasswordDerivations();
        QElapsedTimer timer;
        timer.start();
        screen.keyboard_execute(entry);
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        longest = std::max(longest, seconds);
        derivations = std::max(derivations, M::PasswordDerivations() - before);
        ++entries;
    }
    if (refused != static_cast<int>(entries))
        state.SkipWithError("an entry was not refused");
    state.counters["derivations"] = static_cast<double>(derivations);
    state.counters["longest_ms"] = longest * 1e3;
    cObjects::currentApp = Ui::APP_HOME;
    cObjects::instrumentMgr = nullptr;
    cPowerOn::CloseDatabase();
}
BENCHMARK(WrongEntry)->Arg(4)->Arg(5)->Arg(6)->Arg(7)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
