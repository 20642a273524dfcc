#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace peaks {

// Raised for a key or a range that does not fit; `Param` names the argument at fault.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string param) : std::invalid_argument(message), param_(param) {}
    const std::string& Param() const { return param_; }

private:
    std::string param_;
};

// A keyed 64-bit hash (SipHash-2-4). Statistics derive the player's id from the device id with
// it, so its results must never change. The object keeps the key already mixed with the first two
// initialisation constants and does not change after construction.
class SipHash {
public:
    explicit SipHash(std::span<const uint8_t> key);
    SipHash(std::span<const uint8_t> key, int offset);

    std::array<uint8_t, 16> Key() const;
    uint64_t Compute(std::span<const uint8_t> data) const;
    uint64_t Compute(std::span<const uint8_t> data, int offset, int count) const;

    uint64_t InitialState0() const { return initial_state0_; }
    uint64_t InitialState1() const { return initial_state1_; }

private:
    void Init(const uint8_t* key);
    uint64_t initial_state0_ = 0;
    uint64_t initial_state1_ = 0;
};

} // namespace peaks
