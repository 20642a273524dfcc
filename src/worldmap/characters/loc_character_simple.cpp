/*
 * Shows one view of a character at a time and swaps it while it is out of sight. SetView listens
 * to the view's viewport events: leaving starts a repeating timer, entering stops it. Each tick
 * adds to the off-screen time, and once that is long enough TryToChange looks for another hidden
 * view. ChangeCurrentView resets time and timer on every swap.
 */
#include "worldmap/characters/loc_character_simple.h"

#include <algorithm>

#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/characters/loc_character_json.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"

namespace peaks {

namespace {

// A uniformly random one of the candidates: each gets a fresh random key, the lowest wins.
LocCharacterView* PickRandom(const std::vector<LocCharacterView*>& candidates) {
    LocCharacterView* best = nullptr;
    int32_t best_key = 0;
    for (LocCharacterView* view : candidates) {
        const int32_t key = engine::Services::Random().Range(0, INT32_MAX);
        // The first candidate is taken whatever its key, so the initial best_key plays no part.
        // Keys 7, 3, 9 pick the second view; on equal keys the earlier one stays, and an empty
        // list gives null.
        if (!best || key < best_key) best = view, best_key = key;
    }
    return best;
}

} // namespace

LocCharacterSimple::~LocCharacterSimple() {
    if (tween_) tween_->Kill();
}

void LocCharacterSimple::Init(MapWorld& world, const LocCharacterJson& json) {
    LocCharacter::Init(world, json);
    try_to_change_interval_ = json.TryToChangeInterval;
    hidden_duration_to_change_ = json.HiddenDurationToChange;
}

void LocCharacterSimple::Start() {
    LocCharacter::Start();
    // With no enabled view this passes null, and the character starts without one.
    ChangeCurrentView(TakeRandomView());
}

void LocCharacterSimple::Stop() {
    ChangeCurrentView(nullptr);
    LocCharacter::Stop();
}

void LocCharacterSimple::ChangeCurrentView(LocCharacterView* new_view) {
    // Time and timer are cleared before the base switches views, so a timer started by an event
    // during the switch survives. Otherwise the new view waits for its own exit from the viewport.
    time_elapsed_ = 0;
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    LocCharacter::ChangeCurrentView(new_view);
}

void LocCharacterSimple::SetView(LocCharacterView* view) {
    LocCharacter::SetView(view);
    // A view record may have no map view behind it, so there may be nothing to listen to.
    if (view->View) {
        view->View->OnEnterViewportListeners.Add(this, &LocCharacterSimple::OnEnterViewport);
        view->View->OnExitViewportListeners.Add(this, &LocCharacterSimple::OnExitViewport);
    }
}

void LocCharacterSimple::UnsetView(LocCharacterView* view) {
    // Undoes exactly what SetView added; otherwise a former view would go on starting and stopping
    // the timer.
    if (view->View) {
        view->View->OnEnterViewportListeners.Remove(this, &LocCharacterSimple::OnEnterViewport);
        view->View->OnExitViewportListeners.Remove(this, &LocCharacterSimple::OnExitViewport);
    }
    LocCharacter::UnsetView(view);
}

LocCharacterView* LocCharacterSimple::TakeRandomView() {
    std::vector<LocCharacterView*> candidates;
    for (const auto& view : views_)
        if (view->IsEnabled()) candidates.push_back(view.get());
    return PickRandom(candidates);
}

// Only a view the player cannot see may take over, so nothing jumps on screen.
LocCharacterView* LocCharacterSimple::FindNewView() {
    std::vector<LocCharacterView*> candidates;
    const std::string current = GetCurrentView();
    for (const auto& view : views_) {
        if (!view->IsEnabled() || view->Id == current) continue;
        // A record without a map view cannot be on screen and stays a candidate.
        if (view->View && world_->Camera().IntersectsViewport(view->View->Area())) continue;
        candidates.push_back(view.get());
    }
    return PickRandom(candidates);
}

void LocCharacterSimple::StartTimer() {
    time_elapsed_ = 0;
    // Without an interval the off-screen time never grows, so the view never changes: no timer.
    if (try_to_change_interval_ <= 0) {
        if (tween_) tween_->Kill();
        tween_ = nullptr;
        return;
    }
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoEvery({this, &LocCharacterSimple::TryToChange}, try_to_change_interval_);
}

void LocCharacterSimple::StopTimer() {
    time_elapsed_ = 0;
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
}

void LocCharacterSimple::TryToChange() {
    // Adds the nominal interval, not measured time.
    time_elapsed_ += try_to_change_interval_;
    // The limit must be exceeded, not just reached: with an interval of 5 and a limit of 10, the
    // ticks at 5 and 10 do nothing and the one at 15 looks for a view.
    if (time_elapsed_ <= hidden_duration_to_change_) return;
    // If no view qualifies, the timer runs on and the next tick tries again.
    if (LocCharacterView* view = FindNewView()) ChangeCurrentView(view);
}

} // namespace peaks
