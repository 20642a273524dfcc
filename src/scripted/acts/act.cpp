#include "scripted/acts/act.h"

#include <algorithm>

#include "core/access/access.h"
#include "scripted/acts/act_json.h"

namespace peaks {

Act::Act() = default;
Act::~Act() = default;

void Act::Init(ActType type, const ActJson& json) {
    type_ = type;
    Access = Access::TryCreate(&json.Access);
    TimeScale = json.TimeScale;
    Mass = json.Mass;
}

bool Act::Enabled() {
    return !Access || Access->IsEnabled();
}

void Act::Start() {
    SetPlayingAndStarted();
}

void Act::Cancel() {
    if (playing_) Stop();
}

void Act::Stop() {
    ClearPlaying();
}

void Act::MultiplyTimeScale(float k) {
    TimeScale = std::max(TimeScale * k, MinTimeScale);
}

void Act::SetStarted(bool value) {
    started_ = value;
    if (!value) effect_applied_ = false;
}

void Act::Start(Action callback) {
    OnCompleteCallback = std::move(callback);
    Start();
}

void Act::Complete() {
    // Taken first: the stop drops it, and the callback may start this act again.
    Action callback = std::move(OnCompleteCallback);
    OnCompleteCallback = nullptr;
    Stop();
    if (callback) callback();
}

void Act::OnDestroy() {
    // An act that dies mid-run (its script or location went) lets go of what it holds.
    if (playing_) Stop();
}

} // namespace peaks
