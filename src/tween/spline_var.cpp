/*
 * Builds a scalar curve either directly on the caller's arrays or from JSON key records, which are
 * first copied into vectors of its own.
 */
#include "tween/spline_var.h"

// g++ 12 at -O3 reports a false overlap (-Wrestrict) in the string concatenation that the JSON
// reader's list paths inline here.
#pragma GCC diagnostic ignored "-Wrestrict"

#include "engine/base/json_reader.h"

namespace peaks {

BOOST_DESCRIBE_STRUCT(SplineVarItemData, (), (Key, Value))

void SplineVar::Init(std::span<float> times, std::span<float> values) {
    curve_.Init(times, values);
}

bool SplineVar::Init(const boost::json::value& keys, engine::json::Reader& reader) {
    std::vector<SplineVarItemData> items;
    reader.ReadInto(keys, items);
    if (!reader.Ok()) return false;
    if (items.size() < 2) {
        reader.Fail("a spline needs at least two keys");
        return false;
    }
    // Both failure checks come before this point, so rejected keys leave the previous curve as it
    // was.
    owned_times_.clear();
    owned_values_.clear();
    for (const auto& item : items) {
        owned_times_.push_back(item.Key);
        owned_values_.push_back(item.Value);
    }
    // The curve keeps spans into these vectors, so it is built only after the last push_back,
    // which could still move their storage.
    curve_.Init(owned_times_, owned_values_);
    return true;
}

float SplineVar::SplineInterpolation(float x1, float x2, float r1, float r2, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return x1 * (2.0f * t3 - 3.0f * t2 + 1.0f) + r1 * (t3 - 2.0f * t2 + t) + x2 * (3.0f * t2 - 2.0f * t3) +
           r2 * (t3 - t2);
}

void SplineVar::Clear() {
    curve_.Clear();
}

} // namespace peaks
