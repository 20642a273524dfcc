#pragma once

#include <cstdint>

namespace engine {

// The particles' own generator: small, fast and the same on every machine, so a seeded run
// always makes the same particles.
class ParticleRandom {
public:
    explicit ParticleRandom(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed) { state_ = seed; }
    uint32_t Next() {
        // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
    }
    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t state_ = 0;
};

} // namespace engine
