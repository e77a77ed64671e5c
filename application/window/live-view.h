#pragma once
// The remote view's clicks: another process writes "x,y" records into "/dev/http_xy" (under the
// path root). Any writer may make that file, so it is taken only as a FIFO or a character device
// of this program's user or of root that neither its group nor others may write, opened without
// following a link. One record at most is read per call; the rest of that read is dropped.
#include <QPoint>

#include <optional>

class cLiveView
{
public:
    static constexpr const char* DEVICE = "/dev/http_xy";
    // One read: a record is two decimal numbers and a comma, a few bytes.
    static constexpr int RECORD_BYTES = 32;

    cLiveView() = default;
    ~cLiveView();
    cLiveView(const cLiveView&) = delete;
    cLiveView& operator=(const cLiveView&) = delete;

    // While closed, tries to open the device (nothing is read then); while open, reads one
    // record. The point when the record held 0 <= x < width and 0 <= y < height.
    std::optional<QPoint> Poll(int width, int height);
    bool IsOpen() const { return fd >= 0; }

    // The first "x,y" of a record; nothing for anything else ("12", "a,b", "3,", "3,4x" is 3,4).
    static std::optional<QPoint> Parse(const char* text, int width, int height);

private:
    void TryOpen();

    // -1 while closed.
    int fd = -1;
};
