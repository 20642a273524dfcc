#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "engine/particles/particle_random.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/renderable.h"

namespace engine {

// Sparks, dust, confetti and trails of coins: sprites born at the node by a rate and in bursts,
// moving, turning, growing and fading over their lives, drawn as quads in the draw list among
// the sprites. Each system draws from its own seeded generator, so a drive run with a seed
// always makes the same particles. The particles live in one buffer sized by max_particles;
// nothing is allocated while a system plays.
class ParticleSystem : public Renderable {
public:
    struct Particle {
        glm::vec3 position; // in the node's space for Local systems, the world's for World ones
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        Color color;
        float sheet_start;
    };

    void SetSettings(ParticleSettings settings);
    const ParticleSettings& Settings() const { return settings_; }
    ParticleSettings& MutableSettings() { return settings_; }

    // Starts emitting from the start of a cycle; a playing system goes on as it is. With
    // children, systems on the nodes below start too.
    void Play(bool with_children = true);
    // Emission stops; the particles alive run out their lives.
    void Stop(bool with_children = true);
    // Everything holds where it is: no particle moves, ages or is born, and all stay drawn. Play
    // goes on from there.
    void Pause(bool with_children = true);
    bool IsPaused() const { return paused_; }
    // Removes every particle at once.
    void Clear(bool with_children = true);
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // Seconds into the current cycle, start delay included.
    float Time() const { return time_; }
    // Moves the system on by dt as a frame would (tests and prewarming).
    void Simulate(float dt);
    const std::vector<Particle>& Particles() const { return particles_; }

    // The next systems made without a seed of their own take seeds from this sequence.
    static void SetSeedSequence(uint32_t seed);
    void SetSeed(uint32_t seed) { random_.Seed(seed); }

    // The quads of the live particles, as Collect writes them: four vertices a particle.
    void WriteQuads(Vertex* out) const;
    void Collect(DrawList& list, const Camera& camera) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    void Step(float dt);
    // Births at the node, or spread along the way from `from` to the node's place (world space).
    void Emit(int count, const glm::vec3* from = nullptr, float first = 0, float step = 0);
    void EmitOverDistance();
    // From where the next particle by distance is measured.
    void MarkDistanceStart();
    void EmitBursts(float from, float to, bool inclusive);
    template <class F>
    void ForEachSystem(bool with_children, F&& f);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    ParticleRandom random_;
    float time_ = 0;
    float emit_carry_ = 0;
    float distance_carry_ = 0;
    glm::vec3 distance_from_{0.0f};
    bool emitting_ = false;
    bool paused_ = false;
    bool fresh_cycle_ = true;
    bool seeded_ = false;
};

} // namespace engine
