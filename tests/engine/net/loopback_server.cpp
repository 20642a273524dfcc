#include "engine/net/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace test {

namespace {
int Listen(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one it gave.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot listen on loopback");
    }
    socklen_t size = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    *port = ntohs(address.sin_port);
    return fd;
}
} // namespace

RawTcpServer::RawTcpServer(Manner manner) : manner_(manner) {
    // The socket listens before the thread starts, so a client may connect as soon as the
    // constructor returns.
    listener_ = Listen(&port_);
    thread_ = std::thread([this] { Serve(); });
}

RawTcpServer::~RawTcpServer() {
    // Serve notices the flag within one wait of 20 ms. The listener is closed only after the join,
    // because the thread uses it until then.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

void RawTcpServer::Serve() {
    constexpr int kWakeMs = 20;
    std::vector<int> clients;
    while (!stop_) {
        pollfd wait{listener_, POLLIN, 0};
        if (::poll(&wait, 1, kWakeMs) <= 0) continue;
        int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        if (manner_ == Manner::Garbage) {
            static const char kJunk[] = "\x01\x02 not a reply at all\r\n\r\n\xff\xfe";
            (void)!::write(client, kJunk, sizeof(kJunk) - 1);
            ::close(client);
        } else {
            clients.push_back(client); // held open and never answered
        }
    }
    // Closed only at the end: an earlier close would look to the client like a finished
    // connection, not like silence.
    for (int client : clients) ::close(client);
}

int ClosedPort() {
    int port = 0;
    int fd = Listen(&port);
    ::close(fd);
    return port;
}

} // namespace test
