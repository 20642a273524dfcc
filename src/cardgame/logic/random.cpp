/*
 * Draws repeatable numbers from a table of 55 values. The constructor fills and mixes the table
 * from the seed; after that Sample walks two indices round slots 1 to 55, and the public draws all
 * go through it, so one extra draw shifts what follows.
 */
#include "cardgame/logic/random.h"

#include <cstdlib>
#include <stdexcept>

namespace peaks {

namespace {

constexpr int32_t kSeedBase = 161803398;

// Additions and subtractions of the generator wrap around modulo 2^32, as its sequence was
// defined on 32-bit integers; doing them unsigned keeps that defined.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The absolute value of INT32_MIN does not fit, so kMax takes its place. Seeds 5 and -5 give
    // the same sequence.
    const int32_t d = seed == INT32_MIN ? kMax : std::abs(seed);
    int32_t mj = WrapSub(kSeedBase, d);
    state_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and on fill slots 1 to 54 once each.
        const int ii = (21 * i) % 55;
        state_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, kMax);
        mj = state_[ii];
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i < 56; ++i) {
            state_[i] = WrapSub(state_[i], state_[1 + (i + 30) % 55]);
            if (state_[i] < 0) state_[i] = WrapAdd(state_[i], kMax);
        }
    }
    p_ = 0;
    q_ = 21;
}

int32_t SubtractiveGenerator::Sample() {
    if (++p_ >= 56) p_ = 1;
    if (++q_ >= 56) q_ = 1;
    int32_t r = WrapSub(state_[p_], state_[q_]);
    if (r == kMax) --r;
    if (r < 0) r = WrapAdd(r, kMax);
    state_[p_] = r;
    return r;
}

int32_t SubtractiveGenerator::Next() {
    return Sample();
}

double SubtractiveGenerator::NextDouble() {
    return Sample() * (1.0 / kMax);
}

double SubtractiveGenerator::LargeRangeSample() {
    int32_t a = Sample();
    const bool negative = Sample() % 2 == 0;
    // a < kMax, so its negation fits.
    if (negative) a = -a;
    double s = a;
    // Moves -(kMax - 1)..kMax - 1 to 0..2 x kMax - 2, which keeps the quotient below 1.
    s += kMax - 1;
    s /= 2.0 * static_cast<uint32_t>(kMax) - 1;
    return s;
}

int32_t SubtractiveGenerator::Next(int32_t min, int32_t max) {
    if (min > max) throw std::out_of_range("minValue: must not be greater than maxValue");
    const int64_t range = static_cast<int64_t>(max) - min;
    // A draw of 0.5 with min -3 and max 7 gives 5 - 3 = 2. Equal bounds give min but still use up
    // a value.
    if (range <= kMax) return static_cast<int32_t>(NextDouble() * static_cast<double>(range)) + min;
    return static_cast<int32_t>(static_cast<int64_t>(LargeRangeSample() * static_cast<double>(range)) + min);
}

Random::Random() : rnd_(1) {}

void Random::Prepare(int32_t seed) {
    rnd_ = SubtractiveGenerator(seed);
}

float Random::Range(float min, float max) {
    return (max - min) * static_cast<float>(rnd_.NextDouble()) + min;
}

int32_t Random::Range(int32_t min, int32_t max) {
    return rnd_.Next(min, max);
}

int32_t Random::Next() {
    return rnd_.Next();
}

} // namespace peaks
