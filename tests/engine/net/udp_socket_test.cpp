/*
 * Tests engine::UdpSocket against plain sockets on 127.0.0.1. Peer binds a datagram socket to a
 * free port; one test answers from it on a second thread, the other leaves it silent or closes it
 * and expects SocketError in good time.
 */
#include "engine/net/udp_socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

using engine::SocketError;
using engine::UdpSocket;

// A datagram socket on 127.0.0.1 that the test answers from, or leaves silent.
struct Peer {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    uint16_t port = 0;
    Peer() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // Binding to port 0 let the system choose, so the real number has to be read back.
        socklen_t size = sizeof(address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~Peer() { ::close(fd); }
};

TEST(UdpSocket, ExchangesADatagramByHostName) {
    Peer peer;
    // The peer is bound before this thread starts, so a ping that arrives before recvfrom is
    // reached waits in the socket's queue.
    std::thread answer([&peer] {
        char buffer[64];
        sockaddr_in from{};
        socklen_t size = sizeof(from);
        ssize_t got = ::recvfrom(peer.fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &size);
        if (got > 0) ::sendto(peer.fd, "pong", 4, 0, reinterpret_cast<sockaddr*>(&from), size);
    });
    UdpSocket socket;
    socket.Connect("localhost", peer.port);
    socket.SetReceiveTimeout(3000);
    socket.Send("ping", 4);
    // Zero-filled, so the four bytes received are followed by a terminator for the string
    // comparison.
    char reply[16] = {};
    EXPECT_EQ(socket.Receive(reply, sizeof(reply)), 4u);
    EXPECT_STREQ(reply, "pong");
    answer.join();
}

TEST(UdpSocket, SilentAndClosedPeersFailWithinTheTimeout) {
    constexpr int kTimeoutMs = 150;
    Peer silent;
    uint16_t closed_port;
    {
        // Leaving the scope closes the socket, and its number remains as a port where nobody
        // listens.
        Peer gone;
        closed_port = gone.port;
    }
    for (uint16_t port : {silent.port, closed_port}) {
        UdpSocket socket;
        socket.Connect("127.0.0.1", port);
        socket.SetReceiveTimeout(kTimeoutMs);
        auto begin = std::chrono::steady_clock::now();
        char reply[48];
        // Send and Receive share one block because a closed port may be reported by the system on
        // either call, while a silent peer fails only when the 150 ms run out.
        EXPECT_THROW(
            {
                socket.Send("?", 1);
                socket.Receive(reply, sizeof(reply));
            },
            SocketError);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
    }
}

} // namespace
