// The touch filter on real buttons: which events it swallows by its own flag, the key lock and
// the all-touches switch, read at every event.
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTouchEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <ostream>
#include <vector>

namespace
{
// A button that takes touches and records every event that reaches it.
class cTouchButton : public QPushButton
{
public:
    cTouchButton() : QPushButton("OK")
    {
        // Without this attribute Qt does not deliver touch events to the widget.
        setAttribute(Qt::WA_AcceptTouchEvents);
        // Qt hands a widget moves without a pressed button only while it tracks the mouse.
        setMouseTracking(true);
        setGeometry(0, 0, 100, 50);
    }
    bool event(QEvent* event) override
    {
        // Recorded before any handling, so the list shows what got past the event filters,
        // whatever the button does with it.
        seen.push_back(event->type());
        switch (event->type())
        {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            // Taking the touch here keeps Qt from offering it to a parent or turning it into mouse
            // events; the other kinds get the normal button behaviour.
            event->accept();
            return true;
        default:
            return QPushButton::event(event);
        }
    }
    bool Saw(QEvent::Type type) const { return std::find(seen.begin(), seen.end(), type) != seen.end(); }

    std::vector<QEvent::Type> seen;
};

struct sLockState
{
    bool swallow; // the filter's own flag
    bool keyLock;
    bool touchesDisabled;
    // The expected rule for the whole suite: one of the three is enough to lock.
    bool Locks() const { return swallow || keyLock || touchesDisabled; }
};

void PrintTo(const sLockState& state, std::ostream* out)
{
    *out << (state.swallow ? "swallow" : "lock-dependent") << (state.keyLock ? ", key lock" : "")
         << (state.touchesDisabled ? ", touches disabled" : "");
}

// The eight combinations of three flags, so that each lock is tried alone and together with the
// others.
const std::vector<sLockState> LOCK_STATES = {
    {false, false, false}, {false, true, false}, {false, false, true}, {false, true, true},
    {true, false, false},  {true, true, false},  {true, false, true},  {true, true, true},
};

class TouchFilter : public ::testing::Test
{
protected:
    // The pointer is set only while a test runs. Clearing it in TearDown keeps it from dangling
    // once the fixture's instrument is destroyed, and TouchFilterWithoutInstrument relies on
    // finding it null.
    void SetUp() override { cObjects::instrumentMgr = &instrument; }
    void TearDown() override { cObjects::instrumentMgr = nullptr; }
    // Must be called before filter.get() is installed, since there is no filter until then.
    // Another call replaces the filter and destroys the one before.
    void Lock(const sLockState& state)
    {
        instrument.setKeyLockEnabled(state.keyLock);
        instrument.DisableAllTouches(state.touchesDisabled);
        filter = std::make_unique<QTouchEventFilter>(state.swallow);
    }

    // Declared first, so the root exists before the instrument manager is built and is removed
    // only after it is gone.
    cTempRoot root;
    cInstrumentMgr instrument;
    std::unique_ptr<QTouchEventFilter> filter;
};

// ---- Every event kind in every lock state ---------------------------------------------------

struct sEventCase
{
    QEvent::Type type;
    bool touch; // one the filter may swallow
};

void PrintTo(const sEventCase& event, std::ostream* out)
{
    *out << "event " << static_cast<int>(event.type);
}

// The device matters only for the touch kinds. The point (20, 20) lies inside the 100 by 50
// button.
std::unique_ptr<QEvent> MakeEvent(QEvent::Type type, QTouchDevice* device)
{
    const QPointF at(20, 20);
    QTouchEvent::TouchPoint point(0);
    point.setPos(at);
    switch (type)
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return std::make_unique<QMouseEvent>(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case QEvent::MouseMove:
        // A move with no button held, which is why the button under test tracks the mouse.
        return std::make_unique<QMouseEvent>(type, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return std::make_unique<QTouchEvent>(type, device, Qt::NoModifier, Qt::TouchPointPressed,
                                             QList<QTouchEvent::TouchPoint>{point});
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_Space, Qt::NoModifier);
    case QEvent::FocusIn:
        return std::make_unique<QFocusEvent>(type, Qt::MouseFocusReason);
    case QEvent::Paint:
        return std::make_unique<QPaintEvent>(QRect(0, 0, 10, 10));
    // Of the kinds listed below, only Enter comes here.
    default:
        return std::make_unique<QEvent>(type);
    }
}

class TouchFilterEvents : public TouchFilter, public ::testing::WithParamInterface<std::tuple<sEventCase, sLockState>>
{
};

TEST_P(TouchFilterEvents, SwallowsTouchesWhileLockedAndPassesTheRest)
{
    const sEventCase event = std::get<0>(GetParam());
    const sLockState state = std::get<1>(GetParam());
    // Static, so that all the parameter cases share one touch device instead of registering a new
    // one each time.
    static QTouchDevice* device = QTest::createTouchDevice();
    cTouchButton button;
    button.show();
    // A touch that began before the filter came: Qt hands a widget the rest of a touch only
    // after it took the beginning.
    auto begin = MakeEvent(QEvent::TouchBegin, device);
    QCoreApplication::sendEvent(&button, begin.get());
    // Drops the events from showing the button and from the first touch. Otherwise Saw() would
    // find TouchBegin or Paint even when the filter swallowed the one sent below.
    button.seen.clear();

    Lock(state);
    button.installEventFilter(filter.get());
    auto sent = MakeEvent(event.type, device);
    // sendEvent delivers before it returns, so the list can be read straight away.
    QCoreApplication::sendEvent(&button, sent.get());
    const bool swallowed = event.touch && state.Locks();
    EXPECT_EQ(button.Saw(event.type), !swallowed);
    if (swallowed)
    {
        // An event starts out accepted, so this shows that a swallowed one was also marked as
        // ignored.
        EXPECT_FALSE(sent->isAccepted());
    }
}

// 13 kinds in 8 lock states make 104 cases. Mouse moves, keys, focus, paint and enter must pass in
// each state: a locked screen still repaints and answers to keys.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, TouchFilterEvents,
    ::testing::Combine(::testing::Values(sEventCase{QEvent::MouseButtonPress, true},
                                         sEventCase{QEvent::MouseButtonRelease, true},
                                         sEventCase{QEvent::MouseButtonDblClick, true},
                                         sEventCase{QEvent::TouchBegin, true}, sEventCase{QEvent::TouchUpdate, true},
                                         sEventCase{QEvent::TouchEnd, true}, sEventCase{QEvent::TouchCancel, true},
                                         sEventCase{QEvent::MouseMove, false}, sEventCase{QEvent::KeyPress, false},
                                         sEventCase{QEvent::KeyRelease, false}, sEventCase{QEvent::FocusIn, false},
                                         sEventCase{QEvent::Paint, false}, sEventCase{QEvent::Enter, false}),
                       ::testing::ValuesIn(LOCK_STATES)));

// ---- Taps and keys on a button --------------------------------------------------------------

class TouchFilterTaps : public TouchFilter, public ::testing::WithParamInterface<sLockState>
{
};

TEST_P(TouchFilterTaps, ATapClicksOnlyWhileUnlockedAKeyAlways)
{
    Lock(GetParam());
    QPushButton button("OK");
    button.setGeometry(0, 0, 100, 50);
    button.show();
    button.installEventFilter(filter.get());
    // Clicks are counted at the signal, the effect a user would notice, not at the events as in
    // the test above.
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), GetParam().Locks() ? 0 : 1);
    // Cleared so that the key's click is counted alone, whether or not the tap produced one.
    clicks.clear();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(LockStates, TouchFilterTaps, ::testing::ValuesIn(LOCK_STATES));

TEST_F(TouchFilter, TheLockIsReadAtEveryTap)
{
    // The filter's own flag is off and the filter is not built again, so only the instrument's two
    // switches can change the outcome between taps.
    Lock({false, false, false});
    QPushButton button("OK");
    button.setGeometry(0, 0, 100, 50);
    button.show();
    button.installEventFilter(filter.get());
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // Each step holds an action and the total of clicks after one more tap. The counter is not
    // cleared: locked taps leave the total as it is and unlocked ones add one, giving 0, 1, 1, 2.
    const std::vector<std::pair<std::function<void()>, int>> steps = {
        {[&]() { instrument.setKeyLockEnabled(true); }, 0},
        {[&]() { instrument.setKeyLockEnabled(false); }, 1},
        {[&]() { instrument.DisableAllTouches(true); }, 1},
        {[&]() { instrument.DisableAllTouches(false); }, 2},
    };
    for (const auto& step : steps)
    {
        step.first();
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(clicks.count(), step.second);
    }
}

TEST_F(TouchFilter, AScreensOwnFilterHoldsUntilItIsRemoved)
{
    // Both instrument switches are off, so the filter's own flag alone holds back the first tap.
    Lock({true, false, false});
    QPushButton button("OK");
    button.setGeometry(0, 0, 100, 50);
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    button.installEventFilter(filter.get());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    // The filter object lives on with its flag still set; taking it off the button is what lets
    // the second tap through.
    button.removeEventFilter(filter.get());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

// A plain TEST without the fixture, so no instrument manager is set up.
TEST(TouchFilterWithoutInstrument, PassesTapsUntilTheInstrumentManagerIsBuilt)
{
    // Stops the test if an earlier one left the pointer set, as the tap would then prove nothing
    // about the null case.
    ASSERT_EQ(cObjects::instrumentMgr, nullptr);
    // With its own flag off the filter has to look for the instrument's locks, and with no manager
    // there it must count as unlocked.
    QTouchEventFilter filter(false);
    QPushButton button("OK");
    button.setGeometry(0, 0, 100, 50);
    button.show();
    button.installEventFilter(&filter);
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}
} // namespace
