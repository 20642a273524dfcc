#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "tween/kiv_tween.h"

namespace engine {
class Node;
class ParticleSystem;
class SortingGroup;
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
    KivTween* Tween() const { return tween_; }

private:
    // Returns to the pool the replaced tweens whose reports have come.
    void ReleaseReported();

    engine::Ref<engine::Node> root_;
    engine::Ref<engine::SortingGroup> sorting_group_;
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
    float total_duration_ = 0;
    KivTween* tween_ = nullptr;
    // Tweens of earlier plays whose reports were still pending when a new play replaced them.
    std::vector<KivTween*> replaced_;
};

} // namespace peaks
