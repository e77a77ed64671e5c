// The live view's device: only a FIFO or character device of this user (or root) that nobody
// else may write is read, without following a link, and only whole records inside the screen
// count. A real FIFO under a fresh root, written as the remote viewer would.
#include "application/window/live-view.h"
#include "tests/support/temp-root.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Feeds a view through a FIFO in a temporary root and checks what each poll returns. The view
// holds the reading end and the test the writing end, so the view has to open first, on a poll
// that gives no point. After that each poll does one read and turns it into at most one point
// inside 800 by 480. Other tests offer devices that must be refused, and a device that appears
// late.
constexpr int WIDTH = 800;
constexpr int HEIGHT = 480;

class LiveView : public ::testing::Test
{
protected:
    // Writing a file is what creates the /dev folder the device is then made in.
    void SetUp() override { ASSERT_TRUE(root.WriteFile("/dev/.keep", "")); }
    void TearDown() override
    {
        if (writer >= 0)
            ::close(writer);
    }
    std::string Device() const { return root.Path() + cLiveView::DEVICE; }
    void MakeFifo(mode_t mode)
    {
        ASSERT_EQ(::mkfifo(Device().c_str(), mode), 0);
        ASSERT_EQ(::chmod(Device().c_str(), mode), 0); // past the umask
    }
    // Opens the view (first poll) and the writer's end.
    void Open(cLiveView& view)
    {
        EXPECT_FALSE(view.Poll(WIDTH, HEIGHT)) << "nothing is read on the tick that opens";
        ASSERT_TRUE(view.IsOpen());
        // The order matters: opening a FIFO for writing with O_NONBLOCK fails while no reader has
        // it open.
        writer = ::open(Device().c_str(), O_WRONLY | O_NONBLOCK);
        ASSERT_GE(writer, 0);
    }
    // Each record goes out in a single write, so the view finds it whole on its next read.
    void Write(const std::string& record) { ASSERT_EQ(::write(writer, record.data(), record.size()), ssize_t(record.size())); }

    cTempRoot root;
    int writer = -1;
};
} // namespace

TEST_F(LiveView, ARecordInsideTheScreenIsAPointAndOneRecordIsTakenPerRead)
{
    MakeFifo(0600);
    cLiveView view;
    Open(view);
    Write("398,24");
    EXPECT_EQ(view.Poll(WIDTH, HEIGHT), QPoint(398, 24));
    EXPECT_FALSE(view.Poll(WIDTH, HEIGHT)) << "nothing waits";
    // Both records wait in the FIFO and arrive in one read, of which the first is used.
    Write("10,20\n30,40\n");
    EXPECT_EQ(view.Poll(WIDTH, HEIGHT), QPoint(10, 20));
    EXPECT_FALSE(view.Poll(WIDTH, HEIGHT)) << "the rest of one read is dropped";
}

TEST_F(LiveView, BadRecordsAreNoPoint)
{
    struct
    {
        const char* record;
        bool point;
    } const cases[] = {
        {"0,0", true},     {"799,479", true}, {"800,20", false}, {"900,20", false}, {"20,480", false},
        {"-1,5", false},   {"5,-1", false},   {"12", false},     {"a,b", false},    {"12,", false},
        {",12", false},    {" 3,4", false},   {"99999999999,4", false},
        {"0123456789012345678901234567890123456789", false},
    };
    // The limits are exclusive: on 800 by 480 the last point is 799,479, while 800 and 480 are
    // already outside. A sign, a leading blank, a missing number or one too large for a coordinate
    // gives no point either.
    for (const auto& c : cases)
        EXPECT_EQ(cLiveView::Parse(c.record, WIDTH, HEIGHT).has_value(), c.point) << c.record;

    MakeFifo(0600);
    cLiveView view;
    Open(view);
    Write(std::string(40, '7')); // 40 bytes without a comma: two reads, neither a point
    EXPECT_FALSE(view.Poll(WIDTH, HEIGHT));
    EXPECT_FALSE(view.Poll(WIDTH, HEIGHT));
    // The FIFO is drained by now, so the leftover digits haven't been kept to spoil or complete a
    // later record.
    EXPECT_FALSE(view.Poll(WIDTH, HEIGHT));
}

TEST_F(LiveView, AFileOthersMayWriteOrThatIsNoDeviceIsNeverRead)
{
    struct
    {
        const char* what;
        void (*make)(const std::string& device, const std::string& root);
    } const cases[] = {
        {"a regular file", [](const std::string& device, const std::string&) {
             // The file has private rights and a valid record, so its type is the one reason to
             // refuse it.
             const int fd = ::open(device.c_str(), O_WRONLY | O_CREAT, 0600);
             (void)!::write(fd, "10,20", 5);
             ::close(fd);
         }},
        {"a link to a good FIFO", [](const std::string& device, const std::string& root) {
             // The target would be accepted under the device's own name; the link alone makes the
             // difference.
             const std::string target = root + "/fifo";
             ::mkfifo(target.c_str(), 0600);
             (void)!::symlink(target.c_str(), device.c_str());
         }},
        {"a FIFO anyone may write", [](const std::string& device, const std::string&) {
             ::mkfifo(device.c_str(), 0666);
             ::chmod(device.c_str(), 0666);
         }},
        {"a FIFO its group may write", [](const std::string& device, const std::string&) {
             ::mkfifo(device.c_str(), 0620);
             ::chmod(device.c_str(), 0620);
         }},
    };
    for (const auto& c : cases)
    {
        // Each device gets a root of its own, since they all use the same path.
        cTempRoot fresh;
        ASSERT_TRUE(fresh.WriteFile("/dev/.keep", ""));
        c.make(fresh.Path() + cLiveView::DEVICE, fresh.Path());
        cLiveView view;
        // Several polls, because a view that isn't open tries again on the next one and must
        // refuse each time.
        for (int tick = 0; tick < 3; ++tick)
            EXPECT_FALSE(view.Poll(WIDTH, HEIGHT)) << c.what;
        // The FIFOs have no writer, so a poll without a point proves little; that the view stayed
        // closed shows the refusal.
        EXPECT_FALSE(view.IsOpen()) << c.what;
    }
}

TEST_F(LiveView, AMissingDeviceIsTriedAgainOnTheNextPoll)
{
    cLiveView view;
    EXPECT_FALSE(view.Poll(WIDTH, HEIGHT));
    EXPECT_FALSE(view.IsOpen());
    MakeFifo(0600);
    // The first poll inside Open is the retry: the same view that found nothing before now opens
    // the device.
    Open(view);
    Write("1,2");
    EXPECT_EQ(view.Poll(WIDTH, HEIGHT), QPoint(1, 2));
}
