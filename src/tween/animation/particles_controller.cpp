/*
 * Collects the particle systems under a root once, at construction, and then plays them as one
 * effect. The end is not observed from the particles: a tween waits for the total duration worked
 * out in the constructor and then runs the callback. Stop also kills that tween.
 */
#include "tween/animation/particles_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace peaks {

ParticlesController::ParticlesController(engine::Node* root)
    : root_(root), sorting_group_(root ? SeamSortingGroup::Find(*root) : nullptr) {
    if (root) {
        for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>()) systems_.push_back(system);
    }
    // Play and Stop take the first system without checking that there is one, and rely on this
    // throw.
    if (systems_.empty()) throw std::invalid_argument("ParticlesController: no active particle system under the root");
    for (const auto& system : systems_) {
        const auto& s = system->Settings();
        total_duration_ = std::max(total_duration_, (s.duration + s.start_delay) * s.simulation_speed);
    }
}

ParticlesController::~ParticlesController() = default;

void ParticlesController::Play() {
    systems_.front()->Play(true);
    for (const auto& system : systems_) {
        if (auto* s = system.Peek()) s->Play(false);
    }
}

void ParticlesController::Play(engine::Callback<void()> on_complete) {
    // A report still pending keeps running: both reports come, and Stop cancels the newer.
    tween_ = SeamTween::Create(SeamTweenGroup::Match3);
    tween_->DoAfter(std::move(on_complete), total_duration_);
    Play();
}

void ParticlesController::Stop() {
    systems_.front()->Stop(true);
    if (tween_) tween_->Kill();
    // Forgotten after Kill, so a second Stop or Clear does not kill the same tween again.
    tween_ = nullptr;
}

void ParticlesController::SetActive(bool active) {
    root_->SetActive(active);
}

void ParticlesController::SetOrderInLayer(int order) {
    if (!sorting_group_) throw std::logic_error("ParticlesController: the root has no sorting group");
    sorting_group_->SetOrder(order);
}

} // namespace peaks
