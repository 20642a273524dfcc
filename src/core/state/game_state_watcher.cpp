/*
 * Gathers the change events of the game's managers into one deferred call of callback_. Start
 * stores the callback and subscribes, a change goes through OnChangeSomething to arm timer_, and
 * CallCallback clears the timer and reports. timer_ doubles as the mark that a report is pending,
 * so it must be null whenever nothing waits.
 */
#include "core/state/game_state_watcher.h"

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/rating/app_rating_manager.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/game_factors_manager.h"
#include "economy/gems_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/sales_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/base/log.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "events/challenges_manager.h"
#include "locations/mini_games_manager.h"
#include "quests/chapters_manager.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"

namespace peaks {
namespace {

// The parameterless change events that the watcher follows, in subscription order. The levels,
// music, sounds, A/B campaigns and the cheater checker are saved with the next save of any kind.
std::vector<engine::Event<>*> WatchedEvents() {
    return {&Game::Player().OnChangeListeners,     &Game::Boosters().OnChangeListeners,
            &Game::Coins().OnChangeListeners,      &Game::Lives().OnChangeListeners,
            &Game::Tutorial().OnChangeListeners,   &Game::Timestamps().OnChangeListeners,
            &Game::Gems().OnChangeListeners,       &Game::Quests().OnChangeListeners,
            &Game::Chapters().OnChangeListeners,   &Game::Upgrades().OnChangeListeners,
            &Game::Sales().OnChangeListeners,      &Game::DailyBonus().OnAcceptListeners,
            &Game::Currencies().OnChangeListeners, &Game::Adventures().OnChangeListeners,
            &Game::Challenges().OnChangeListeners, &Game::AppRating().OnChangeListeners,
            &Game::Purchases().OnChangeListeners,  &Game::MiniGames().OnChangeListeners,
            &Game::Battlepass().OnChangeListeners, &Game::GameFactors().OnChangeListeners};
}

} // namespace

// The timer's callback is bound to this object, so a pending one is killed before the object goes.
GameStateWatcher::~GameStateWatcher() {
    StopTimer();
}

void GameStateWatcher::Start(engine::Callback<void()> on_change_something) {
    callback_ = std::move(on_change_something);
    SetListening(true);
    if (marked_to_save_) {
        // Cleared before arming, so one mark serves one Start; the save then takes the same
        // delayed path as a change.
        marked_to_save_ = false;
        OnChangeSomething();
    }
}

void GameStateWatcher::Stop() {
    StopTimer();
    callback_ = nullptr;
    SetListening(false);
}

void GameStateWatcher::SetListening(bool value) {
    // Asking for the state it already has changes nothing, since a second Add would subscribe the
    // handlers twice. The line logs the current state, not the requested one.
    if (listening_ == value) {
        engine::log::Error("GameStateWatcher already listening: {}", listening_ ? "True" : "False");
        return;
    }
    listening_ = value;
    // The prestart boosters' event passes the booster that changed; it is not needed here.
    auto& prestart = Game::PrestartBoosters().OnChangeListeners;
    auto events = WatchedEvents();
    if (value) {
        for (auto* event : events) event->Add(this, &GameStateWatcher::OnChangeSomething);
        prestart.Add(this, &GameStateWatcher::OnPrestartBoosterChange);
    } else {
        // Remove gets the same object and method that Add was given. An event put into
        // WatchedEvents is covered by both branches.
        for (auto* event : events) event->Remove(this, &GameStateWatcher::OnChangeSomething);
        prestart.Remove(this, &GameStateWatcher::OnPrestartBoosterChange);
    }
}

void GameStateWatcher::OnChangeSomething() {
    // Of ten changes in one frame the first finds timer_ null and arms it; the other nine return
    // here.
    if (timer_) return;
    timer_ = KivTween::Create();
    timer_->DoAfter({this, &GameStateWatcher::CallCallback}, 0);
}

void GameStateWatcher::OnPrestartBoosterChange(PrestartBoosterId) {
    OnChangeSomething();
}

void GameStateWatcher::CallCallback() {
    // Cleared before the call, so that a change made inside the callback arms a new timer instead
    // of being taken for part of this one.
    StopTimer();
    if (callback_) callback_();
}

void GameStateWatcher::StopTimer() {
    if (!timer_) return;
    timer_->Kill();
    timer_ = nullptr;
}

} // namespace peaks
