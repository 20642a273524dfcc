/*
 * Sends one time request over UDP and converts the transmit stamp in the reply to Unix
 * milliseconds. The same buffer carries the request and then the reply, and parsing is kept apart
 * from the network exchange.
 */
#include "core/network_time.h"

#include <cstring>

#include "engine/net/udp_socket.h"

namespace peaks {

namespace {
// Leap indicator 0, version 3, mode 3 (client).
constexpr uint8_t kClientRequest = 0x1B;
} // namespace

uint32_t NetworkTime::SwapEndianness(uint32_t x) {
    return ((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) | ((x & 0xff000000u) >> 24);
}

int64_t NetworkTime::ReadTransmitTime(const uint8_t (&reply)[kPacketSize]) {
    uint32_t raw_seconds = 0, raw_fraction = 0;
    std::memcpy(&raw_seconds, reply + ServerReplyTime, 4);
    std::memcpy(&raw_fraction, reply + ServerReplyTime + 4, 4);
    // The packet is big-endian and the machines we run on are little-endian.
    const uint64_t seconds = SwapEndianness(raw_seconds);
    const uint64_t fraction = SwapEndianness(raw_fraction);
    // The fraction counts units of 1/2^32 second, so 0x80000000 gives 500 ms. The product needs 64
    // bits, as a 32-bit one would overflow.
    const uint64_t millis = seconds * 1000 + (fraction * 1000) / 0x100000000ull;
    // Made signed before subtracting, so a stamp earlier than 1970 comes out negative instead of
    // wrapping round.
    return static_cast<int64_t>(millis) - kSecondsFrom1900To1970 * 1000;
}

int64_t NetworkTime::GetNetworkTime(const std::string& host, uint16_t port) {
    uint8_t packet[kPacketSize] = {};
    packet[0] = kClientRequest;
    {
        engine::UdpSocket socket;
        socket.Connect(host, port);
        socket.SetReceiveTimeout(kReceiveTimeoutMs);
        socket.Send(packet, sizeof(packet));
        socket.Receive(packet, sizeof(packet));
    }
    return ReadTransmitTime(packet);
}

} // namespace peaks
