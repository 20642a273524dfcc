/*
 * Keeps one clock for the whole process, without a lock: Advance moves it and the getters return
 * what the last Advance stored.
 */
#include "engine/system/frame_time.h"

namespace engine {

namespace {
struct State {
    float delta = 0.0f;
    float unscaled = 0.0f;
    double since = 0.0;
    double real_since = 0.0;
    long long frames = 0;
    float scale = 1.0f;
};
State state;
} // namespace

float FrameTime::Delta() {
    return state.delta;
}
float FrameTime::UnscaledDelta() {
    return state.unscaled;
}
double FrameTime::Since() {
    return state.since;
}
double FrameTime::RealSince() {
    return state.real_since;
}
long long FrameTime::FrameCount() {
    return state.frames;
}
float FrameTime::TimeScale() {
    return state.scale;
}
void FrameTime::SetTimeScale(float scale) {
    // A negative scale becomes 0, which stops game time but not real time.
    state.scale = scale < 0.0f ? 0.0f : scale;
}

void FrameTime::Advance(float unscaled_seconds) {
    state.unscaled = unscaled_seconds;
    // At scale 0.5, a frame of 0.02 s adds 0.01 to since and 0.02 to real_since.
    state.delta = unscaled_seconds * state.scale;
    state.since += state.delta;
    state.real_since += unscaled_seconds;
    ++state.frames;
}

void FrameTime::Reset() {
    state = State{};
}

} // namespace engine
