#pragma once

#include <cstdint>
#include <string>

namespace peaks {

// One question to a public time server over SNTP: a 48-byte request, a 48-byte reply whose
// transmit time stamp is the answer. It blocks for the name lookup and at most the receive
// time-out, and raises engine::SocketError when the name, the socket or the wait fails.
struct NetworkTime {
    static constexpr uint16_t kPort = 123;
    static constexpr int kPacketSize = 48;
    static constexpr int ServerReplyTime = 40; // where the transmit time stamp starts
    static constexpr int kReceiveTimeoutMs = 3000;
    // Seconds from 1900-01-01 (where the protocol counts from) to 1970-01-01.
    static constexpr int64_t kSecondsFrom1900To1970 = 2208988800;

    // The server's time in Unix milliseconds. A reply too short to carry a time stamp leaves it
    // at zero, which comes out as 1900, before the Unix epoch.
    static int64_t GetNetworkTime(const std::string& host, uint16_t port = kPort);
    // The same reading, of a reply already received.
    static int64_t ReadTransmitTime(const uint8_t (&reply)[kPacketSize]);
    static uint32_t SwapEndianness(uint32_t x);
};

} // namespace peaks
