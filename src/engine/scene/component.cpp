/*
 * Turns node activity and the component's own switch into hook calls: Refresh compares what should
 * run with running_ and calls OnEnable or OnDisable only when they differ.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Refresh();
}

void Component::BeforeDeath() {
    if (!running_) return;
    running_ = false;
    Node::NoteTreeChange();
    OnDisable();
}

void Component::Refresh() {
    bool should_run = Alive() && enabled_ && node_ && node_->Alive() && node_->GetScene() && node_->ActiveInHierarchy();
    // Awake comes with the first activation even when the component itself is switched off.
    if (!awoken_ && Alive() && node_ && node_->GetScene() && node_->ActiveInHierarchy()) {
        awoken_ = true;
        Awake();
        // Awake may have switched off, destroyed or moved something, so ask again.
        should_run = Alive() && enabled_ && node_->Alive() && node_->GetScene() && node_->ActiveInHierarchy();
    }
    if (should_run == running_) return;
    // Set before the hook, so a Refresh from inside it compares with the new state.
    running_ = should_run;
    Node::NoteTreeChange();
    if (running_) {
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace engine
