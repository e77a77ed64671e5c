#include "instrument/communications/comm-tcp-server.h"

#include "instrument/communications/comm-io.h"
#include "instrument/communications/network-config.h"
#include "instrument/utility/clock.h"
#include "instrument/utility/path-root.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

cCommTcpServer::cCommTcpServer(eCommPort port, const char* file, unsigned defaultPort) : cComm(port), settingsFile(file)
{
    settings.port = defaultPort;
    settings.Load(settingsFile);
}

void cCommTcpServer::StoreSettings()
{
    if (!settings.Save(settingsFile))
        RaiseError(ERR_COMMUNICATION, std::string("cannot store ") + settingsFile);
}

cCommTcpServer::~cCommTcpServer()
{
    CloseDevice();
}

std::string cCommTcpServer::GetDeviceName() const
{
    return "tcp:" + std::to_string(settings.port);
}

int cCommTcpServer::GetFileDescriptor() const
{
    return client >= 0 ? client : listener;
}

bool cCommTcpServer::SetPort(unsigned port)
{
    if (port < sNetworkSettings::PORT_MIN || port > sNetworkSettings::PORT_MAX)
        return false;
    if (port == settings.port)
        return true;
    const unsigned before = settings.port;
    settings.port = port;
    if (DeviceIsOpen() && !Connect())
    {
        // A port another program holds (or one below the system's limit) is refused: the server
        // goes back to the port it listened on.
        settings.port = before;
        Connect();
        return false;
    }
    StoreSettings(); // a server not listening yet tries the new port from Update
    return true;
}

bool cCommTcpServer::OpenDevice()
{
    CloseDevice();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    struct sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(cPathRoot::IsInstrument() ? INADDR_ANY : INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(settings.port));
    if (::bind(fd, reinterpret_cast<struct sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, BACKLOG) != 0)
    {
        ::close(fd);
        return false;
    }
    listener = fd;
    WatchListener();
    return true;
}

void cCommTcpServer::WatchListener()
{
    listenerWatch.reset();
    connectionWaiting = false;
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || app->thread() != QThread::currentThread())
        return;
    listenerWatch = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    // Off until the backlog has been looked at, so a waiting connection does not wake the loop
    // over and over until the next Update takes it.
    QObject::connect(listenerWatch.get(), &QSocketNotifier::activated, [this] {
        connectionWaiting = true;
        listenerWatch->setEnabled(false);
    });
}

void cCommTcpServer::CloseDevice()
{
    DropClient();
    listenerWatch.reset();
    connectionWaiting = false;
    if (listener >= 0)
        ::close(listener);
    listener = -1;
}

void cCommTcpServer::DropClient()
{
    if (client < 0)
        return;
    ::close(client);
    client = -1;
    clientEnded = false;
    endReported = false;
    backlogged = false;
    lastFullReadUs = 0;
    // A client may wait behind this one: the backlog is looked at on the next Update.
    connectionWaiting = true;
    SetRemoteState(false);
    PeerGone();
}

bool cCommTcpServer::InputBacklogged() const
{
    // The server may catch up with a flood while the client's end is still on its way behind
    // the bytes its kernel has not sent yet: a recent full read counts as a backlog too.
    return backlogged ||
           (lastFullReadUs != 0 && cClock::Get().NowMicroseconds() - lastFullReadUs < WAIT_BEHIND_BACKLOG_US);
}

bool cCommTcpServer::ClientHasEnded()
{
    if (clientEnded || endReported)
        return true;
    struct pollfd p = {client, POLLRDHUP, 0};
    if (::poll(&p, 1, 0) != 1 || (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0)
        return false;
    if ((p.revents & POLLERR) != 0)
        DropClient(); // reset: nothing it sent is served any more
    else
        endReported = true;
    return true;
}

void cCommTcpServer::DiscardUnread()
{
    // MSG_TRUNC drops the bytes without copying them. All a closed client sent is in the kernel
    // already, and the kernel holds at most its receive buffer.
    constexpr size_t PER_CALL = 1u << 24;
    for (int i = 0; i < 8 && client >= 0; ++i)
        if (::recv(client, nullptr, PER_CALL, MSG_TRUNC | MSG_DONTWAIT) <= 0)
            break;
}

void cCommTcpServer::ServiceDevice()
{
    // A client still reading a backlog may have closed behind it: the kernel says so at once.
    if (client >= 0 && InputBacklogged() && !endReported)
        ClientHasEnded();
    if (clientEnded)
    {
        if (HasUnreportedMessage())
            return; // its last lines first; a new client waits in the backlog meanwhile
        SendPending();
        DropClient();
    }
    // While a client is served, or while the listening socket is watched and has shown nothing,
    // the backlog is looked at on every few Updates only: a second client is still turned away
    // within a few ticks, and neither a reply nor an idle tick costs an extra call.
    const bool sparse = client >= 0 || (listenerWatch && !connectionWaiting);
    if (sparse && ++updatesSinceAccept < ACCEPT_EVERY_UPDATES)
        return;
    updatesSinceAccept = 0;
    connectionWaiting = false;
    while (listener >= 0)
    {
        if (client >= 0)
        {
            // Behind a client that has closed its side the next one waits in the backlog and is
            // taken once that client's lines are served; the watch stays off meanwhile, since
            // the drop looks at the backlog.
            if (ClientHasEnded() && client >= 0)
                return;
            if (InputBacklogged())
            {
                const int64_t now = cClock::Get().NowMicroseconds();
                struct pollfd p = {listener, POLLIN, 0};
                if (::poll(&p, 1, 0) == 1 && waitingSinceUs == 0)
                    waitingSinceUs = now;
                if (waitingSinceUs != 0 && now - waitingSinceUs < WAIT_BEHIND_BACKLOG_US)
                    return;
            }
        }
        const int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
        {
            waitingSinceUs = 0;
            if (listenerWatch)
                listenerWatch->setEnabled(true);
            return;
        }
        if (client >= 0)
        {
            ::close(fd); // one client at a time
            continue;
        }
        waitingSinceUs = 0;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &KEEPALIVE_IDLE_S, sizeof KEEPALIVE_IDLE_S);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &KEEPALIVE_INTERVAL_S, sizeof KEEPALIVE_INTERVAL_S);
        ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &KEEPALIVE_COUNT, sizeof KEEPALIVE_COUNT);
        client = fd;
        SetRemoteState(true);
    }
}

long cCommTcpServer::ReadDevice(char* buffer, size_t size)
{
    if (client < 0 || clientEnded)
        return 0;
    const long n = NonBlockingIo([&] { return ::recv(client, buffer, size, 0); });
    backlogged = n > 0 && static_cast<size_t>(n) == size;
    if (backlogged)
        lastFullReadUs = cClock::Get().NowMicroseconds();
    if (n > 0)
    {
        if (endReported)
        {
            // The last share of a client that has closed: what it left beyond goes now.
            DiscardUnread();
            clientEnded = true;
        }
        return n;
    }
    if (n == 0 && HasUnreportedMessage())
        clientEnded = true; // closed after complete lines: they are served before it goes
    else if (n != IO_WOULD_BLOCK)
        DropClient(); // closed by the client, or reset
    return 0;
}

long cCommTcpServer::WriteDevice(const char* data, size_t size)
{
    if (client < 0)
        return 0;
    const long n = NonBlockingIo([&] { return ::send(client, data, size, MSG_NOSIGNAL); });
    if (n == IO_FAILED)
    {
        // A client that closed for good no longer takes replies, but the commands it sent
        // before are still carried out: the reply is dropped, its lines stay.
        if (clientEnded)
            return static_cast<long>(size);
        DropClient();
    }
    return n < 0 ? 0 : n;
}

void cCommTcpServer::FlushDevice()
{
    char buffer[4096];
    for (int i = 0; i < 64 && client >= 0; ++i)
        if (::recv(client, buffer, sizeof buffer, 0) <= 0)
            break;
}
