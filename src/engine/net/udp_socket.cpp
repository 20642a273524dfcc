#include "engine/net/udp_socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
std::string SystemText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}
} // namespace

UdpSocket::UdpSocket() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd_ < 0) throw SocketError(SystemText("cannot open a datagram socket"));
}

UdpSocket::~UdpSocket() {
    if (fd_ >= 0) ::close(fd_);
}

void UdpSocket::Connect(const std::string& host, uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    int code = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (code != 0 || !found) {
        // The host is a setting, so it stays out of the message.
        throw SocketError(std::string("cannot resolve the host: ") + ::gai_strerror(code));
    }
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof(address));
    ::freeaddrinfo(found);
    address.sin_port = htons(port);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        throw SocketError(SystemText("cannot connect the datagram socket"));
    }
}

void UdpSocket::SetReceiveTimeout(int milliseconds) {
    timeval limit{};
    limit.tv_sec = milliseconds / 1000;
    limit.tv_usec = static_cast<suseconds_t>(milliseconds % 1000) * 1000;
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit)) != 0) {
        throw SocketError(SystemText("cannot set the receive time-out"));
    }
}

void UdpSocket::Send(const void* data, size_t size) {
    ssize_t sent = ::send(fd_, data, size, 0);
    if (sent < 0 || static_cast<size_t>(sent) != size) throw SocketError(SystemText("cannot send the datagram"));
}

size_t UdpSocket::Receive(void* buffer, size_t capacity) {
    for (;;) {
        ssize_t got = ::recv(fd_, buffer, capacity, 0);
        if (got >= 0) return static_cast<size_t>(got);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) throw SocketError("no answer before the receive time-out");
        throw SocketError(SystemText("cannot receive the datagram"));
    }
}

} // namespace engine
