#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace peaks {

// A smooth curve through keyed values, evaluated at a normalised position 0..1: a cubic Hermite
// spline with Catmull-Rom tangents taken per key step (not scaled by the key intervals); the
// key times only place the keys along the curve. When the last value comes back to the first
// (closer than 0.001) the curve is closed: the last value is set to the first exactly and the
// seam gets one shared tangent. The key arrays are the caller's and are kept by reference, so
// they must outlive the curve's use; closing a curve writes into them. The derived arrays keep
// their memory across Init and Clear, so a pooled user allocates only while growing.
//
// Spline1D flies one coordinate (the hop of a gift to its target); Spline2D a 2D path.
template <class V>
class SplineCurve {
public:
    // Needs at least two keys and as many times as values; throws std::out_of_range otherwise.
    void Init(std::span<float> times, std::span<V> points);
    // Fills the tangents; Init calls it with cycled = whether the ends meet.
    void Calculate(bool cycled);
    // Clamped to the end values outside 0..1.
    V CalcPoint(float t) const;
    // The value inside segment i at local position u in 0..1.
    V GetLocalPoint(int32_t i, float u) const;
    void Clear();

    std::span<float> Times() const { return times_; }
    std::span<V> Points() const { return points_; }
    int32_t Length() const { return length_; }
    float Time0() const { return time0_; }
    float Period() const { return period_; }
    const std::vector<float>& TimeSteps() const { return time_steps_; }
    const std::vector<V>& Koeffs() const { return koeffs_; }

    // Ends closer than this make a closed curve.
    static constexpr float kClosedDistance = 0.001f;

private:
    std::span<float> times_;
    std::span<V> points_;
    int32_t length_ = 0;
    float time0_ = 0.0f;
    float period_ = 0.0f;
    std::vector<float> time_steps_;
    std::vector<V> koeffs_;
};

using Spline1D = SplineCurve<float>;
using Spline2D = SplineCurve<glm::vec2>;

extern template class SplineCurve<float>;
extern template class SplineCurve<glm::vec2>;

} // namespace peaks
