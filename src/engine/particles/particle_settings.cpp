#include "engine/particles/particle_settings.h"

#include <algorithm>

#include "engine/base/json_reader.h"

namespace engine {

BOOST_DESCRIBE_ENUM(SimulationSpace, Local, World)

namespace {

struct RangeJson {
    float Min = 0;
    float Max = 0;
};
BOOST_DESCRIBE_STRUCT(RangeJson, (), (Min, Max))

struct BurstJson {
    float Time = 0;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(BurstJson, (), (Time, Count))

struct ColorKeyJson {
    float Time = 0;
    std::string Color = "#FFFFFFFF";
};
BOOST_DESCRIBE_STRUCT(ColorKeyJson, (), (Time, Color))

struct ParticlesJson {
    float Duration = 5;
    bool Looping = true;
    bool Prewarm = false;
    float StartDelay = 0;
    bool PlayOnAwake = true;
    float SimulationSpeed = 1;
    SimulationSpace Space = SimulationSpace::Local;
    int MaxParticles = 200;
    float RateOverTime = 10;
    float RateOverDistance = 0;
    std::vector<BurstJson> Bursts;
    RangeJson StartLifetime{1, 1};
    RangeJson StartSpeed{1, 1};
    RangeJson StartSize{0.2f, 0.2f};
    RangeJson StartRotation{0, 0};
    std::vector<std::string> StartColor; // one colour, or two to pick between
    float Gravity = 0;
    float ShapeRadius = 0;
    float Direction = 90;
    float Spread = 0;
    std::vector<ColorKeyJson> ColorOverLifetime;
    std::vector<std::vector<float>> SizeOverLifetime;
    int SheetColumns = 1;
    int SheetRows = 1;
    float SheetCycles = 1;
    RangeJson SheetStartFrame{0, 0};
    std::string Sprite;
    bool Additive = false;
    bool Mask = false;
    uint32_t Seed = 0;
};
BOOST_DESCRIBE_STRUCT(ParticlesJson, (),
                      (Duration, Looping, Prewarm, StartDelay, PlayOnAwake, SimulationSpeed, Space, MaxParticles,
                       RateOverTime, RateOverDistance, Bursts, StartLifetime, StartSpeed, StartSize, StartRotation,
                       StartColor, Gravity, ShapeRadius, Direction, Spread, ColorOverLifetime, SizeOverLifetime,
                       SheetColumns, SheetRows, SheetCycles, SheetStartFrame, Sprite, Additive, Mask, Seed))

struct TrailJson {
    float Time = 0.5f;
    float MinVertexDistance = 0.05f;
    std::vector<std::vector<float>> Width{{0, 0.2f}, {1, 0}};
    std::vector<ColorKeyJson> Colors;
    std::string Sprite;
    bool Additive = false;
};
BOOST_DESCRIBE_STRUCT(TrailJson, (), (Time, MinVertexDistance, Width, Colors, Sprite, Additive))

ColorGradient Gradient(const std::vector<ColorKeyJson>& keys) {
    ColorGradient g;
    for (const auto& k : keys) g.keys.push_back({k.Time, Color::FromHex(k.Color)});
    std::stable_sort(g.keys.begin(), g.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return g;
}

ClipCurve Curve(const std::vector<std::vector<float>>& keys, const char* field, json::Reader& reader) {
    ClipCurve curve;
    for (const auto& k : keys) {
        if (k.size() != 2) {
            reader.Fail(std::string(field) + ": each key is [time, value]");
            continue;
        }
        curve.keys.push_back({k[0], k[1]});
    }
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return curve;
}

SpritePtr FindSprite(const std::string& name, const SpriteLookup& sprites, json::Reader& reader) {
    SpritePtr sprite = sprites ? sprites(name) : nullptr;
    if (!sprite) reader.Fail("Sprite: no sprite \"" + name + "\"");
    return sprite;
}

} // namespace

std::optional<ParticleSettings> ReadParticleSettings(const boost::json::value& v, json::Reader& reader,
                                                     const SpriteLookup& sprites) {
    size_t errors_before = reader.Errors().size();
    ParticlesJson in;
    reader.ReadInto(v, in);
    ParticleSettings s;
    s.duration = in.Duration;
    s.looping = in.Looping;
    s.prewarm = in.Prewarm;
    s.start_delay = in.StartDelay;
    s.play_on_awake = in.PlayOnAwake;
    s.simulation_speed = in.SimulationSpeed;
    s.space = in.Space;
    s.max_particles = in.MaxParticles;
    s.rate_over_time = in.RateOverTime;
    s.rate_over_distance = in.RateOverDistance;
    for (const auto& b : in.Bursts) s.bursts.push_back({b.Time, b.Count});
    s.start_lifetime = {in.StartLifetime.Min, in.StartLifetime.Max};
    s.start_speed = {in.StartSpeed.Min, in.StartSpeed.Max};
    s.start_size = {in.StartSize.Min, in.StartSize.Max};
    s.start_rotation = {in.StartRotation.Min, in.StartRotation.Max};
    if (in.StartColor.size() > 2) reader.Fail("StartColor: one colour or two");
    if (!in.StartColor.empty()) s.start_color_a = s.start_color_b = Color::FromHex(in.StartColor.front());
    if (in.StartColor.size() == 2) s.start_color_b = Color::FromHex(in.StartColor[1]);
    s.gravity = in.Gravity;
    s.shape_radius = in.ShapeRadius;
    s.direction = in.Direction;
    s.spread = in.Spread;
    s.color_over_life = Gradient(in.ColorOverLifetime);
    s.size_over_life = Curve(in.SizeOverLifetime, "SizeOverLifetime", reader);
    s.sheet_columns = in.SheetColumns;
    s.sheet_rows = in.SheetRows;
    s.sheet_cycles = in.SheetCycles;
    s.sheet_start_frame = {in.SheetStartFrame.Min, in.SheetStartFrame.Max};
    s.sprite = FindSprite(in.Sprite, sprites, reader);
    s.additive = in.Additive;
    s.mask = in.Mask;
    s.seed = in.Seed;
    if (in.MaxParticles < 0 || in.MaxParticles > 10000) reader.Fail("MaxParticles: between 0 and 10000");
    if (in.SheetColumns < 1 || in.SheetRows < 1) reader.Fail("SheetColumns, SheetRows: at least 1");
    if (in.RateOverDistance < 0) reader.Fail("RateOverDistance: not below 0");
    if (!(in.StartLifetime.Min > 0) || in.StartLifetime.Max < in.StartLifetime.Min) {
        reader.Fail("StartLifetime: above 0, Min not above Max");
    }
    if (in.Looping && !(in.Duration > 0)) reader.Fail("Duration: a looping system needs a cycle above 0");
    if (reader.Errors().size() != errors_before) return std::nullopt;
    return s;
}

std::optional<TrailSettings> ReadTrailSettings(const boost::json::value& v, json::Reader& reader,
                                               const SpriteLookup& sprites) {
    size_t errors_before = reader.Errors().size();
    TrailJson in;
    reader.ReadInto(v, in);
    TrailSettings s;
    s.time = in.Time;
    s.min_vertex_distance = in.MinVertexDistance;
    s.width_over_length = Curve(in.Width, "Width", reader);
    s.color_over_length = Gradient(in.Colors);
    s.sprite = FindSprite(in.Sprite, sprites, reader);
    s.additive = in.Additive;
    if (!(in.Time > 0)) reader.Fail("Time: above 0");
    if (reader.Errors().size() != errors_before) return std::nullopt;
    return s;
}

} // namespace engine
