#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// The one source of chance in the game: deals, lotteries, shuffles and idle animations all draw
// from it, so a fixed seed replays the same game. Tests replace it with a scripted one.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in [min, max): the maximum is never drawn; min when max <= min.
    virtual int32_t Range(int32_t min, int32_t max) = 0;
    // A number in [min, max]: both ends can come out.
    virtual float Range(float min, float max) = 0;
    virtual void Seed(uint64_t seed) = 0;
};

// The default: a Mersenne twister with our own range reductions, so a seed gives the same numbers
// with every standard library.
class SeededRandom : public RandomSource {
public:
    SeededRandom(); // seeded from the system's entropy
    explicit SeededRandom(uint64_t seed);
    ~SeededRandom() override;
    int32_t Range(int32_t min, int32_t max) override;
    float Range(float min, float max) override;
    void Seed(uint64_t seed) override;

private:
    struct Engine;
    std::unique_ptr<Engine> engine_;
};

} // namespace engine
