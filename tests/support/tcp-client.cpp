/*
 * Connects to a server on the loopback address and waits with poll, so that a silent server costs
 * a test at most the given time. One descriptor is held in fd, with -1 for none, and each of
 * Connect, Close and the destructor gives up the one held before.
 */
#include "tests/support/tcp-client.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

unsigned FreeTcpPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    unsigned port = 0;
    // Port 0 in the zeroed address lets the kernel choose, and getsockname reads its choice. The
    // result is 0 when either call fails.
    if (::bind(fd, reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<struct sockaddr*>(&a), &length) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

cTcpClient::~cTcpClient()
{
    Close();
}

void cTcpClient::Close()
{
    if (fd >= 0)
        ::close(fd);
    // Keeps a second Close from closing a number that may by then belong to another descriptor.
    fd = -1;
}

bool cTcpClient::Connect(unsigned port)
{
    Close();
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    struct sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return ::connect(fd, reinterpret_cast<struct sockaddr*>(&a), sizeof a) == 0;
}

bool cTcpClient::Send(const std::string& bytes)
{
    // MSG_NOSIGNAL makes a closed peer a false result instead of a SIGPIPE that ends the test
    // program. A partial send also counts as failure.
    return fd >= 0 && ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::string cTcpClient::Receive(int waitMs)
{
    std::string out;
    struct pollfd p = {fd, POLLIN, 0};
    if (fd < 0 || ::poll(&p, 1, waitMs) <= 0)
        return out;
    char buffer[4096];
    // One call takes at most 4096 bytes, so a longer answer needs several. A closed connection
    // gives "" as a time-out does.
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0)
        out.assign(buffer, static_cast<size_t>(n));
    return out;
}

bool cTcpClient::ClosedByPeer(int waitMs)
{
    struct pollfd p = {fd, POLLIN, 0};
    if (fd < 0 || ::poll(&p, 1, waitMs) <= 0)
        return false;
    char c;
    // Zero means an orderly close. Unread data gives 1, hence false, and MSG_PEEK leaves it for
    // Receive.
    return ::recv(fd, &c, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}
