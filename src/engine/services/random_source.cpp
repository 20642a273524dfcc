#include "engine/services/random_source.h"

#include <random>

namespace engine {

struct SeededRandom::Engine {
    std::mt19937 twister;
};

SeededRandom::SeededRandom() : engine_(std::make_unique<Engine>()) {
    std::random_device entropy;
    SeededRandom::Seed((static_cast<uint64_t>(entropy()) << 32) | entropy());
}

SeededRandom::SeededRandom(uint64_t seed) : engine_(std::make_unique<Engine>()) {
    SeededRandom::Seed(seed);
}

SeededRandom::~SeededRandom() = default;

void SeededRandom::Seed(uint64_t seed) {
    std::seed_seq sequence{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32)};
    engine_->twister.seed(sequence);
}

int32_t SeededRandom::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely: draws past the last whole multiple of the span
    // would favour the low values.
    constexpr uint64_t kDraws = uint64_t{1} << 32;
    const uint64_t limit = kDraws - kDraws % span;
    uint64_t draw;
    do {
        draw = engine_->twister();
    } while (draw >= limit);
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float SeededRandom::Range(float min, float max) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both 0 and 1 come out.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    const float unit = static_cast<float>(engine_->twister() >> 8) / static_cast<float>(kSteps);
    return min + (max - min) * unit;
}

} // namespace engine
