// The TCP server on a running event loop, where its listening socket is watched instead of
// asked on every Update.
#include "instrument/communications/comm-ethernet.h"
#include "tests/support/tcp-client.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

TEST(TcpServerOnTheEventLoop, AWaitingClientIsTakenAtOnceAndASecondIsTurnedAwayWithoutBusyWaking)
{
    int argc = 1;
    char name[] = "comm-tcp-server-loop-test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    cTempRoot root;
    cRecordingNetworkConfig net;
    cScopedNetworkConfig scopedNet(net);
    const unsigned port = FreeTcpPort();
    ASSERT_NE(port, 0u);
    ASSERT_TRUE(root.WriteFile("/media/sdcard1/nvmem/.ifconfig", "port=" + std::to_string(port) + "\n"));
    cCommEthernet eth;
    ASSERT_TRUE(eth.IsConnected());

    int updates = 0;
    int clientAtUpdate = -1;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        eth.Update();
        ++updates;
        if (clientAtUpdate < 0 && eth.HasClient())
            clientAtUpdate = updates;
    });
    int wakes = 0;
    QObject::connect(app.eventDispatcher(), &QAbstractEventDispatcher::awake, [&] { ++wakes; });
    const auto runFor = [&](int ms) {
        QTimer::singleShot(ms, &app, &QCoreApplication::quit);
        app.exec();
    };
    tick.start(5);
    runFor(50);
    EXPECT_FALSE(eth.HasClient());

    cTcpClient first;
    ASSERT_TRUE(first.Connect(port));
    const int connectedAt = updates;
    runFor(100);
    ASSERT_TRUE(eth.HasClient());
    // Taken on the first Update after it came, not on the next look at the backlog.
    EXPECT_LE(clientAtUpdate - connectedAt, 2);

    // While the first is served the second waits in the backlog for a few Updates; the watch
    // must not wake the loop over and over meanwhile (a 5 ms tick is 40 wake-ups in 200 ms).
    cTcpClient second;
    ASSERT_TRUE(second.Connect(port));
    wakes = 0;
    runFor(200);
    EXPECT_LT(wakes, 150);
    EXPECT_TRUE(second.ClosedByPeer(1000));
    EXPECT_TRUE(eth.HasClient());
    first.Send("UNITS?\r\n");
    runFor(50);
    EXPECT_TRUE(eth.MessageAvailable());
}
