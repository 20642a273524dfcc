#pragma once

#include "worldmap/characters/loc_character.h"

namespace peaks {

class KivTween;

// A character without a model: one of several ordinary map views (the same villager painted at
// different spots) shows at a time. While the player looks at it nothing changes; once its view
// has been off screen long enough it moves into another of its views that is also out of sight,
// so the map feels inhabited without anything visibly jumping.
class LocCharacterSimple : public LocCharacter {
public:
    ~LocCharacterSimple() override;
    void Init(MapWorld& world, const LocCharacterJson& json) override;
    void Start() override;
    void Stop() override;
    void ChangeCurrentView(LocCharacterView* new_view) override;
    void SetView(LocCharacterView* view) override;
    void UnsetView(LocCharacterView* view) override;

    float TryToChangeInterval() const { return try_to_change_interval_; }
    float HiddenDurationToChange() const { return hidden_duration_to_change_; }
    float TimeElapsed() const { return time_elapsed_; }
    bool TimerRunning() const { return tween_ != nullptr; }
    // Exposed for the timer: one tick of off-screen time.
    void TryToChange();

private:
    LocCharacterView* TakeRandomView();
    LocCharacterView* FindNewView();
    void StartTimer();
    void StopTimer();
    void OnEnterViewport() { StopTimer(); }
    void OnExitViewport() { StartTimer(); }

    float try_to_change_interval_ = 0;
    float hidden_duration_to_change_ = 0;
    float time_elapsed_ = 0;
    KivTween* tween_ = nullptr;
};

} // namespace peaks
