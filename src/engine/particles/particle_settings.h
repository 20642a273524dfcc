#pragma once

#include <boost/json/fwd.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/color.h"

namespace engine {

// A value drawn uniformly between two bounds for each particle.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// Colours along 0..1 (a particle's life, a trail's length), blended between keys.
struct ColorGradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys; // sorted by time; empty means white
    Color Evaluate(float t) const;
};

enum class SimulationSpace : uint8_t {
    Local, // particles move with the system's node
    World, // particles stay where they were born
};

// How one particle system emits and moves its particles. Read from our JSON form (see
// docs/content.md); effects may also tweak a copy in code before playing.
struct ParticleSettings {
    float duration = 5; // seconds of one emission cycle
    bool looping = true;
    bool prewarm = false; // a looping system starts as if it had run one cycle
    float start_delay = 0;
    bool play_on_awake = true;
    float simulation_speed = 1;
    SimulationSpace space = SimulationSpace::Local;
    int max_particles = 200;

    float rate_over_time = 10; // particles a second
    // Particles a world unit the node moves while emitting, born along its path, so a fast move
    // leaves an unbroken line. Starting, or going on after a pause, lays one where the node is.
    float rate_over_distance = 0;
    struct Burst {
        float time = 0;
        int count = 0;
    };
    std::vector<Burst> bursts; // within each cycle

    FloatRange start_lifetime{1, 1};
    FloatRange start_speed{1, 1};
    FloatRange start_size{0.2f, 0.2f};
    FloatRange start_rotation{0, 0}; // degrees
    Color start_color_a;             // each particle starts between these two colours
    Color start_color_b;
    float gravity = 0; // multiples of 9.81 units/s² downwards

    float shape_radius = 0; // particles start within this circle around the node
    float direction = 90;   // degrees from +x: 90 is up
    float spread = 0;       // degrees around the direction

    ColorGradient color_over_life; // multiplies the start colour
    ClipCurve size_over_life;      // multiplies the start size; no keys means 1

    // The sprite is a sheet of columns × rows frames, read left to right and top down.
    int sheet_columns = 1;
    int sheet_rows = 1;
    float sheet_cycles = 1;             // passes through the sheet in a lifetime
    FloatRange sheet_start_frame{0, 0}; // where each particle starts, as a share 0..1 of the sheet

    SpritePtr sprite;
    bool additive = false;
    // The particles draw no colour: their shapes (texels above the mask cut-off) mark the
    // stencil as a sprite mask's shape does, for as long as they live. Content that tests the
    // stencil directly ("_StencilComp") is cut where they lie: the scratch card's cover.
    bool mask = false;
    uint32_t seed = 0; // 0: the next seed of the run's sequence
};

std::optional<ParticleSettings> ReadParticleSettings(const boost::json::value& v, json::Reader& reader,
                                                     const SpriteLookup& sprites);

// The parts of a trail's look that its file sets.
struct TrailSettings {
    float time = 0.5f;                 // seconds a point of the ribbon lives
    float min_vertex_distance = 0.05f; // the node moves this far before the ribbon gets a point
    ClipCurve width_over_length;       // width in world units from the head (0) to the tail (1)
    ColorGradient color_over_length;
    SpritePtr sprite;
    bool additive = false;
};

std::optional<TrailSettings> ReadTrailSettings(const boost::json::value& v, json::Reader& reader,
                                               const SpriteLookup& sprites);

} // namespace engine
