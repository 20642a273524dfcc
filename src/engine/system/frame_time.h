#pragma once

namespace engine {

// The time of the current frame, set by the frame loop (or a test) before anything updates.
// Delta is scaled by TimeScale; Unscaled is not.
class FrameTime {
public:
    static float Delta();
    static float UnscaledDelta();
    static double Since();     // seconds of game time since start
    static double RealSince(); // unscaled seconds since start
    static long long FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Advances the clock by one frame of `unscaled_seconds`.
    static void Advance(float unscaled_seconds);
    static void Reset();
};

} // namespace engine
