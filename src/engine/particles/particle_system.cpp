#include "engine/particles/particle_system.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/numbers.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

constexpr float kGravity = 9.81f;
// Prewarming runs one cycle in steps of this length.
constexpr float kPrewarmStep = 1.0f / 30.0f;
// Bursts of at most this many cycles are fired when one frame passes several.
constexpr int kMaxCyclesPerStep = 2;
// A mask particle's shape: its texels above this alpha, as for a sprite mask.
constexpr float kMaskAlphaCutoff = 0.2f;

uint32_t g_seed_sequence = 1;
uint32_t g_seeds_taken = 0;

uint32_t NextSequenceSeed() {
    // Spread consecutive systems apart so neighbours do not share their first draws.
    uint32_t n = ++g_seeds_taken;
    return g_seed_sequence * 2654435761u + n * 40503u + 1u;
}

} // namespace

void ParticleSystem::SetSeedSequence(uint32_t seed) {
    g_seed_sequence = seed;
    g_seeds_taken = 0;
}

void ParticleSystem::SetSettings(ParticleSettings settings) {
    settings_ = std::move(settings);
    settings_.max_particles = std::max(settings_.max_particles, 0);
    particles_.clear();
    particles_.reserve(settings_.max_particles);
    if (settings_.seed != 0) {
        random_.Seed(settings_.seed);
        seeded_ = true;
    }
    // New settings start over, as a system made with them would.
    emitting_ = false;
    if (Running() && settings_.play_on_awake) Play(false);
}

void ParticleSystem::Awake() {
    if (!seeded_) random_.Seed(NextSequenceSeed());
    seeded_ = true;
}

void ParticleSystem::OnEnable() {
    // A pooled effect shown again starts over rather than going on from where it was hidden.
    if (!settings_.play_on_awake) return;
    particles_.clear();
    emitting_ = false;
    Play(false);
}

template <class F>
void ParticleSystem::ForEachSystem(bool with_children, F&& f) {
    if (!with_children || !GetNode()) {
        f(*this);
        return;
    }
    f(*this);
    for (ParticleSystem* child : GetNode()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this) f(*child);
    }
}

void ParticleSystem::Play(bool with_children) {
    ForEachSystem(with_children, [](ParticleSystem& s) {
        const bool resumed = s.paused_;
        s.paused_ = false;
        if (!s.seeded_) s.Awake();
        // A line by distance starts again where the node is now, not where it was left.
        if (s.settings_.rate_over_distance > 0 && (resumed || !s.emitting_) && s.GetNode()) {
            s.MarkDistanceStart();
            s.Emit(1);
        }
        if (s.emitting_) return;
        s.emitting_ = true;
        s.time_ = 0;
        s.emit_carry_ = 0;
        s.fresh_cycle_ = true;
        if (s.settings_.looping && s.settings_.prewarm) {
            // The same float sum on every run gives the same number of steps.
            // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
            for (float t = 0; t < s.settings_.duration; t += kPrewarmStep) s.Step(kPrewarmStep);
        }
    });
}

void ParticleSystem::Stop(bool with_children) {
    ForEachSystem(with_children, [](ParticleSystem& s) {
        s.emitting_ = false;
        s.paused_ = false;
    });
}

void ParticleSystem::Pause(bool with_children) {
    ForEachSystem(with_children, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::MarkDistanceStart() {
    distance_from_ = GetNode()->WorldPosition();
    distance_carry_ = 0;
}

void ParticleSystem::EmitOverDistance() {
    if (!(settings_.rate_over_distance > 0) || !GetNode()) return;
    const glm::vec3 to = GetNode()->WorldPosition();
    const float distance = glm::length(to - distance_from_);
    if (!(distance > 0)) return;
    // The carry is the share of a particle owed from before; particle k is born where the owed
    // count reaches k.
    const float owed = distance_carry_ + distance * settings_.rate_over_distance;
    const int count = ToInt32(std::floor(owed));
    if (count > 0) {
        const float spacing = 1.0f / (distance * settings_.rate_over_distance);
        Emit(count, &distance_from_, (1.0f - distance_carry_) * spacing, spacing);
    }
    distance_carry_ = owed - static_cast<float>(count);
    distance_from_ = to;
}

void ParticleSystem::Clear(bool with_children) {
    ForEachSystem(with_children, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Update(float dt) {
    Simulate(dt);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || !IsAlive() || !(dt > 0)) return;
    Step(dt * settings_.simulation_speed);
}

void ParticleSystem::Step(float dt) {
    const float fall = kGravity * settings_.gravity * dt;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) return;
    EmitOverDistance();

    float from = time_ - settings_.start_delay;
    time_ += dt;
    float to = time_ - settings_.start_delay;
    if (to < 0) return;
    from = std::max(from, 0.0f);
    const float cycle = settings_.duration;
    if (!(cycle > 0)) {
        // A cycle of no length can only burst once.
        EmitBursts(0, 0, true);
        emitting_ = false;
        return;
    }
    if (!settings_.looping) to = std::min(to, cycle);

    emit_carry_ += settings_.rate_over_time * (to - from);
    int count = ToInt32(std::floor(emit_carry_));
    emit_carry_ -= static_cast<float>(count);
    Emit(count);

    if (!settings_.looping) {
        EmitBursts(from, to, fresh_cycle_);
    } else {
        int first = ToInt32(std::floor(from / cycle));
        int last = ToInt32(std::floor(to / cycle));
        if (last - first > kMaxCyclesPerStep) first = last - kMaxCyclesPerStep;
        for (int c = first; c <= last; ++c) {
            float base = static_cast<float>(c) * cycle;
            // Each later cycle is passed from its very start.
            EmitBursts(std::max(from - base, 0.0f), to - base, fresh_cycle_ || base > from);
        }
    }
    fresh_cycle_ = false;

    if (!settings_.looping && to >= cycle) {
        emitting_ = false;
    } else if (settings_.looping && to >= cycle) {
        // Keep the clock within one cycle so that long plays keep their precision.
        time_ = settings_.start_delay + std::fmod(to, cycle);
    }
}

void ParticleSystem::EmitBursts(float from, float to, bool inclusive) {
    for (const auto& burst : settings_.bursts) {
        if ((inclusive ? burst.time >= from : burst.time > from) && burst.time <= to) Emit(burst.count);
    }
}

void ParticleSystem::Emit(int count, const glm::vec3* from, float first, float step) {
    const bool world = settings_.space == SimulationSpace::World && GetNode();
    for (int i = 0; i < count && particles_.size() < static_cast<size_t>(settings_.max_particles); ++i) {
        Particle p;
        float angle = glm::radians(settings_.direction + random_.Range(-0.5f, 0.5f) * settings_.spread);
        glm::vec3 dir(std::cos(angle), std::sin(angle), 0);
        float r = settings_.shape_radius * std::sqrt(random_.Value());
        float a = random_.Range(0, glm::two_pi<float>());
        p.position = glm::vec3(r * std::cos(a), r * std::sin(a), 0);
        p.velocity = dir * random_.Range(settings_.start_speed.min, settings_.start_speed.max);
        if (world) {
            p.position = GetNode()->TransformPoint(p.position);
            p.velocity = GetNode()->TransformDirection(p.velocity);
            if (from) {
                // Along the way from `from` to the node, at the share first + i × step.
                const glm::vec3 at = GetNode()->WorldPosition();
                const float t = std::min(first + static_cast<float>(i) * step, 1.0f);
                p.position += (*from + (at - *from) * t) - at;
            }
        }
        p.age = 0;
        p.lifetime = std::max(random_.Range(settings_.start_lifetime.min, settings_.start_lifetime.max), 1e-4f);
        p.size = random_.Range(settings_.start_size.min, settings_.start_size.max);
        p.rotation = random_.Range(settings_.start_rotation.min, settings_.start_rotation.max);
        float mix = random_.Value();
        const Color& c0 = settings_.start_color_a;
        const Color& c1 = settings_.start_color_b;
        p.color = {LerpUnclamped(c0.r, c1.r, mix), LerpUnclamped(c0.g, c1.g, mix), LerpUnclamped(c0.b, c1.b, mix),
                   LerpUnclamped(c0.a, c1.a, mix)};
        p.sheet_start = random_.Range(settings_.sheet_start_frame.min, settings_.sheet_start_frame.max);
        particles_.push_back(p);
    }
}

void ParticleSystem::WriteQuads(Vertex* out) const {
    const bool local = settings_.space == SimulationSpace::Local && GetNode();
    glm::mat4 world = local ? GetNode()->WorldMatrix() : glm::mat4(1.0f);
    float scale = local ? std::abs(GetNode()->LossyScale().x) : 1.0f;
    const glm::vec4 uv = settings_.sprite ? settings_.sprite->uv : glm::vec4(0, 0, 1, 1);
    const int columns = std::max(settings_.sheet_columns, 1);
    const int rows = std::max(settings_.sheet_rows, 1);
    const int frames = columns * rows;
    // The sprite's aspect keeps a sheet frame from stretching.
    glm::vec2 aspect(1, 1);
    if (settings_.sprite && settings_.sprite->size.x > 0 && settings_.sprite->size.y > 0) {
        glm::vec2 frame = settings_.sprite->size / glm::vec2(columns, rows);
        aspect = frame.x >= frame.y ? glm::vec2(1, frame.y / frame.x) : glm::vec2(frame.x / frame.y, 1);
    }
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        float size =
            p.size * scale * (settings_.size_over_life.keys.empty() ? 1 : settings_.size_over_life.Sample(life));
        Color color = p.color * settings_.color_over_life.Evaluate(life);
        glm::vec3 centre = local ? glm::vec3(world * glm::vec4(p.position, 1)) : p.position;
        float turn = glm::radians(p.rotation);
        glm::vec2 ax = glm::vec2(std::cos(turn), std::sin(turn)) * (0.5f * size * aspect.x);
        glm::vec2 ay = glm::vec2(-std::sin(turn), std::cos(turn)) * (0.5f * size * aspect.y);

        float sheet = p.sheet_start + life * settings_.sheet_cycles;
        int frame = Clamp(ToInt32(std::floor((sheet - std::floor(sheet)) * frames)), 0, frames - 1);
        float fw = (uv.z - uv.x) / columns;
        float fh = (uv.w - uv.y) / rows;
        float u0 = uv.x + fw * static_cast<float>(frame % columns);
        float v0 = uv.y + fh * static_cast<float>(frame / columns);
        const glm::vec2 corners[4] = {-ax - ay, -ax + ay, ax + ay, ax - ay};
        const glm::vec2 uvs[4] = {{u0, v0 + fh}, {u0, v0}, {u0 + fw, v0}, {u0 + fw, v0 + fh}};
        uint32_t packed = color.Pack();
        for (int k = 0; k < 4; ++k) {
            out->position = centre + glm::vec3(corners[k], 0);
            out->uv = uvs[k];
            out->color = packed;
            ++out;
        }
    }
}

void ParticleSystem::Collect(DrawList& list, const Camera& camera) {
    if (particles_.empty() || !settings_.sprite) return;
    DrawState state = MakeState(settings_.sprite->texture);
    const auto count = static_cast<uint32_t>(particles_.size());
    if (settings_.mask) {
        // As a sprite mask's shape: in where the particles stand in the order, and out again after
        // everything that sorts with them, so what draws later sees the stencil as before.
        state.properties.SetFloat("_Cutoff", kMaskAlphaCutoff);
        state.depth_test = false;
        const auto ref = static_cast<uint8_t>(std::min(MaskDepth() + 1, 255));
        DrawState erase = state;
        state.stencil = {StencilState::Mode::Write, ref};
        erase.stencil = {StencilState::Mode::Erase, ref};
        erase.key.Push({INT32_MAX, INT32_MAX});
        WriteQuads(list.AddQuads(std::move(state), count));
        WriteQuads(list.AddQuads(std::move(erase), count));
        return;
    }
    if (settings_.additive && !GetMaterial()) state.material = DefaultMaterial(ShaderKind::Additive);
    WriteQuads(list.AddQuads(std::move(state), count));
}

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    if (t >= keys.back().time) return keys.back().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
            return {LerpUnclamped(a.color.r, b.color.r, f), LerpUnclamped(a.color.g, b.color.g, f),
                    LerpUnclamped(a.color.b, b.color.b, f), LerpUnclamped(a.color.a, b.color.a, f)};
        }
    }
    return keys.back().color;
}

} // namespace engine
