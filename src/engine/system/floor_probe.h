#pragma once

#include <cstdint>

namespace engine {

// The cheapest frame the screen can show: one blended, textured quad over the whole screen.
// The benchmark measures it in the same run as the game's frames, so a figure for the game
// can be read against what the machine's driver costs anyway. Needs a current GL context.
class FloorProbe {
public:
    FloorProbe() = default;
    ~FloorProbe() = default;
    FloorProbe(const FloorProbe&) = delete;
    FloorProbe& operator=(const FloorProbe&) = delete;

    // Draws the quad, waits for the driver to finish it and returns the milliseconds spent.
    double Measure(int width, int height);
    // Frees the GL objects; the context must still be current.
    void Release();

private:
    bool Prepare();
    uint32_t program_ = 0;
    uint32_t buffer_ = 0;
    uint32_t texture_ = 0;
    bool failed_ = false;
};

} // namespace engine
