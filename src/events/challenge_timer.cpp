/*
 * Keeps a challenge's remaining seconds, clamped at zero, and hands them to the timer view once
 * that view has a label.
 */
#include "events/challenge_timer.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "ui/elements/elements.h"

namespace peaks {

ChallengeTimer::ChallengeTimer() : timer_(std::make_unique<TimerView>()) {}
ChallengeTimer::~ChallengeTimer() = default;

void ChallengeTimer::Init(engine::Node* transform) {
    if (!transform) return;
    transform_ = transform;
    engine::Node* text = transform->Find("Text");
    if (auto* label = text ? text->GetComponent<engine::Text>() : nullptr) {
        timer_->Init(label);
        // Shows a time set before the label existed, since SetTime only stores it until the view
        // is inited.
        timer_->SetTime(secs_);
    }
}

void ChallengeTimer::SetTime(int64_t secs) {
    secs_ = secs < 0 ? 0 : secs;
    if (timer_->Inited()) timer_->SetTime(secs_);
}

void ChallengeTimer::SetVisible(bool value) {
    if (engine::Node* node = transform_.Peek()) node->SetActive(value);
}

} // namespace peaks
