#pragma once

#include <array>
#include <cstdint>

namespace peaks {

// The subtractive generator behind every reproducible choice of the card game. Deals, streak
// rewards and the level tool's solver all replay a play from its seed alone, so this generator's
// arithmetic, and the number of values each operation consumes, never change: a stored seed list
// names deals by what this sequence gives.
class SubtractiveGenerator {
public:
    static constexpr int32_t kMax = 2147483647; // 2^31 - 1

    explicit SubtractiveGenerator(int32_t seed);

    // The next raw value, 0 <= value < kMax.
    int32_t Next();
    // min <= value < max; one raw value (two for ranges wider than kMax). Throws when min > max.
    int32_t Next(int32_t min, int32_t max);
    // The next raw value scaled into [0, 1).
    double NextDouble();

private:
    int32_t Sample();
    double LargeRangeSample();

    std::array<int32_t, 56> state_{};
    int p_ = 0;
    int q_ = 21;
};

// The card game's seeded random source: one generator that a level construction restarts with
// the play's seed, so the same seed and the same moves give the same cards.
class Random {
public:
    Random(); // seeded with 1
    // Restarts the sequence from the seed.
    void Prepare(int32_t seed);

    // (max - min) * NextDouble + min, in single precision.
    float Range(float min, float max);
    // min <= value < max.
    int32_t Range(int32_t min, int32_t max);
    int32_t Next();

    SubtractiveGenerator& Generator() { return rnd_; }

private:
    SubtractiveGenerator rnd_;
};

} // namespace peaks
