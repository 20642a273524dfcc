#include "tween/animation/particles_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"

namespace peaks {

ParticlesController::ParticlesController(engine::Node* root)
    : root_(root), sorting_group_(root ? root->GetComponent<engine::SortingGroup>() : nullptr) {
    if (root) {
        for (auto* system : root->GetComponentsInChildren<engine::ParticleSystem>()) systems_.push_back(system);
    }
    if (systems_.empty()) throw std::invalid_argument("ParticlesController: no active particle system under the root");
    for (const auto& system : systems_) {
        const auto& s = system->Settings();
        total_duration_ = std::max(total_duration_, (s.duration + s.start_delay) * s.simulation_speed);
    }
}

ParticlesController::~ParticlesController() {
    // Like every owner of tweens: none of ours may report once the controller has gone, and
    // each goes back to the pool.
    for (KivTween* tween : replaced_) tween->Kill();
    if (tween_) tween_->Kill();
}

void ParticlesController::ReleaseReported() {
    std::erase_if(replaced_, [](KivTween* tween) {
        if (tween->Active()) return false;
        tween->Kill();
        return true;
    });
}

void ParticlesController::Play() {
    systems_.front()->Play(true);
    for (const auto& system : systems_) {
        if (auto* s = system.Peek()) s->Play(false);
    }
}

void ParticlesController::Play(engine::Callback<void()> on_complete) {
    // A report still pending keeps running: both reports come, and Stop cancels the newer. The
    // older tween is kept aside until its report has come, so that it goes back to the pool.
    ReleaseReported();
    if (tween_) {
        if (tween_->Active()) {
            replaced_.push_back(tween_);
        } else {
            tween_->Kill();
        }
    }
    tween_ = KivTween::Create(KivTweenGroup::Match3);
    tween_->DoAfter(std::move(on_complete), total_duration_);
    Play();
}

void ParticlesController::Stop() {
    systems_.front()->Stop(true);
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    ReleaseReported();
}

void ParticlesController::SetActive(bool active) {
    root_->SetActive(active);
}

void ParticlesController::SetOrderInLayer(int order) {
    if (!sorting_group_) throw std::logic_error("ParticlesController: the root has no sorting group");
    sorting_group_->SetSortingOrder(order);
}

} // namespace peaks
