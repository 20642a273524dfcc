#include "tween/spline.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <stdexcept>

namespace peaks {

namespace {
float Distance(float a, float b) {
    return std::fabs(b - a);
}
float Distance(const glm::vec2& a, const glm::vec2& b) {
    return glm::length(b - a);
}
// The Catmull-Rom tangent at a key from its neighbours' steps, written as the mean of the step
// in and the step out.
template <class V>
V MeanStep(const V& before, const V& at, const V& after) {
    V d = at - before;
    return d + ((after - at) - d) * 0.5f;
}
} // namespace

template <class V>
void SplineCurve<V>::Init(std::span<float> times, std::span<V> points) {
    if (points.size() < 2 || times.size() != points.size()) {
        throw std::out_of_range("a spline needs at least two keys and a time for each");
    }
    times_ = times;
    points_ = points;
    length_ = static_cast<int32_t>(points.size());
    time0_ = times[0];
    period_ = times[length_ - 1] - times[0];
    time_steps_.resize(static_cast<size_t>(length_ - 1));
    for (int32_t i = 0; i < length_ - 1; ++i) time_steps_[i] = 1.0f / (times[i + 1] - times[i]);
    koeffs_.resize(static_cast<size_t>(length_));
    Calculate(Distance(points[0], points[length_ - 1]) < kClosedDistance);
}

template <class V>
void SplineCurve<V>::Calculate(bool cycled) {
    auto& p = points_;
    int32_t n = length_;
    if (cycled) {
        p[n - 1] = p[0];
        koeffs_[0] = MeanStep(p[n - 2], p[0], p[1]);
        koeffs_[n - 1] = koeffs_[0];
    } else {
        koeffs_[0] = p[1] - p[0];
        koeffs_[n - 1] = p[n - 1] - p[n - 2];
    }
    for (int32_t i = 1; i < n - 1; ++i) koeffs_[i] = MeanStep(p[i - 1], p[i], p[i + 1]);
}

template <class V>
V SplineCurve<V>::CalcPoint(float t) const {
    if (t <= 0.0f) return points_[0];
    if (t >= 1.0f) return points_[length_ - 1];
    float time = time0_ + period_ * t;
    // The last key strictly before the time starts the segment. Rounding can put the time on
    // or past an end key; the segment index then stays within the curve.
    int32_t i = length_ - 2;
    while (i > 0 && !(times_[i] < time)) --i;
    return GetLocalPoint(i, (time - times_[i]) * time_steps_[i]);
}

template <class V>
V SplineCurve<V>::GetLocalPoint(int32_t i, float u) const {
    float u2 = u * u;
    float u3 = u2 * u;
    return points_[i] * (2.0f * u3 - 3.0f * u2 + 1.0f) + koeffs_[i] * (u3 - 2.0f * u2 + u) +
           points_[i + 1] * (3.0f * u2 - 2.0f * u3) + koeffs_[i + 1] * (u3 - u2);
}

template <class V>
void SplineCurve<V>::Clear() {
    times_ = {};
    points_ = {};
    time_steps_.clear();
    koeffs_.clear();
    length_ = 0;
    time0_ = 0.0f;
    period_ = 0.0f;
}

template class SplineCurve<float>;
template class SplineCurve<glm::vec2>;

} // namespace peaks
