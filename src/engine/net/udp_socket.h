#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Raised for a name that does not resolve, a socket that cannot be made or connected, a failed
// send, and a receive that times out.
class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A connected IPv4 datagram socket, enough for one question-and-answer exchange such as the
// clock's time query. It blocks; the socket is closed when the object goes, on every path.
class UdpSocket {
public:
    UdpSocket();
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Resolves the host by name, takes the first IPv4 address and connects to it.
    void Connect(const std::string& host, uint16_t port);
    void SetReceiveTimeout(int milliseconds);
    void Send(const void* data, size_t size);
    // Waits for one datagram; returns its size (at most `capacity` bytes are kept).
    size_t Receive(void* buffer, size_t capacity);

private:
    int fd_ = -1;
};

} // namespace engine
