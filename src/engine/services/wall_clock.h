#pragma once

#include <cstdint>

namespace engine {

// The date and time of the world outside the game, in Unix milliseconds (UTC). The game clock
// reads it once at start when no time server answers; the drive tool swaps in a virtual one so
// that a script starts on a fixed date and can jump ahead.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual int64_t NowMillis() const = 0;
};

// The device's clock.
class SystemClock : public WallClock {
public:
    int64_t NowMillis() const override;
};

// A clock that only moves when told to.
class VirtualClock : public WallClock {
public:
    explicit VirtualClock(int64_t start_millis = 0) : now_(start_millis) {}
    int64_t NowMillis() const override { return now_; }
    void Set(int64_t millis) { now_ = millis; }
    void Advance(double seconds);

private:
    int64_t now_;
};

} // namespace engine
