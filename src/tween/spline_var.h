#pragma once

#include <span>
#include <vector>

#include "tween/spline.h"

namespace boost::json {
class value;
}
namespace engine::json {
class Reader;
}

namespace peaks {

// One key of a spline variable as settings write it: {"Key": time, "Value": value}.
struct SplineVarItemData {
    float Key = 0.0f;
    float Value = 0.0f;
};

// A scalar that varies smoothly over normalised time 0..1, built from keys: the same Hermite
// curve as the tween splines (slopes per segment from the neighbouring keys, a loop when the last
// value comes back to the first), for effects that shape a value by hand. Arrays given to Init
// are kept by reference and must outlive the variable's use; keys read from settings are owned.
class SplineVar {
public:
    // At least two keys, as many times as values; throws std::out_of_range otherwise.
    void Init(std::span<float> times, std::span<float> values);
    // A list of key records; false, with the faults in the reader, when it cannot be built.
    bool Init(const boost::json::value& keys, engine::json::Reader& reader);
    // Clamped to the first and last value outside 0..1.
    float GetValue(float t) const { return curve_.CalcPoint(t); }
    // The bare Hermite formula from x1 (slope r1) to x2 (slope r2).
    static float SplineInterpolation(float x1, float x2, float r1, float r2, float t);
    void Clear();

    const Spline1D& Curve() const { return curve_; }

private:
    Spline1D curve_;
    std::vector<float> owned_times_;
    std::vector<float> owned_values_;
};

} // namespace peaks
