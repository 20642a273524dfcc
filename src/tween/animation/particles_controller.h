#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "tween/animation/unbuilt_tween.h"

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

namespace peaks {

// Plays the particle systems under one node as one effect and, when asked, reports the end of
// the effect after its total duration. The report is timed in the card game's tween group, so
// it waits while that group is paused; the particles themselves keep playing.
class ParticlesController {
public:
    // Throws when the tree holds no active particle system: there is no effect to time.
    explicit ParticlesController(engine::Node* root);
    ~ParticlesController();
    ParticlesController(const ParticlesController&) = delete;
    ParticlesController& operator=(const ParticlesController&) = delete;

    void Play();
    void Play(engine::Callback<void()> on_complete);
    // Emission stops (live particles run out) and a pending report is cancelled.
    void Stop();
    void Clear() { Stop(); }
    void SetActive(bool active);
    // The root's sorting group's order; throws when the root has none.
    void SetOrderInLayer(int order);

    float TotalDuration() const { return total_duration_; }
    size_t SystemsCount() const { return systems_.size(); }
    SeamTween* Tween() const { return tween_; }

private:
    engine::Ref<engine::Node> root_;
    SeamSortingGroup* sorting_group_;
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    float total_duration_ = 0;
    SeamTween* tween_ = nullptr;
};

} // namespace peaks
