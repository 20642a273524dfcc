/*
 * Queues loot effects, loads their prefabs and flies the loot to icons on the HUD. An added effect
 * waits in loading_ until its resources arrive, then moves to Effects, where TryShowListEffects
 * starts those that can show. Each kind picks a prefab, target and hit action and hands them to
 * LootEffect::Fly, which launches the flight and reports its end through the callback. When the
 * last running effect has reported, the manager empties the whole queue.
 */
#include "ui/loot_effects_manager.h"

#include <algorithm>
#include <cmath>

#include "content/resources/res_loader.h"
#include "core/game.h"
#include "economy/sale_kinds.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "events/adventure.h"
#include "events/adventures_manager.h"
#include "events/challenge_fortune_wheel.h"
#include "locations/distributor.h"
#include "tween/kiv_tween.h"
#include "ui/effects/code_effects.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/hud/event_icons.h"
#include "ui/panels/hud/fortune_wheel_panel.h"
#include "ui/panels/hud/sale_icons.h"

namespace peaks {

namespace {
constexpr const char* kChestsAdventureId = "Chests";

// A point inside the unit circle around the world origin, where the loot bursts out.
glm::vec3 RandomStart() {
    engine::RandomSource& random = engine::Services::Random();
    const float angle = random.Range(0.0f, 6.2831853f);
    // The square root spreads the points evenly over the disc; a plain radius would crowd them
    // near the centre. A draw of 0.25 gives a radius of 0.5, and that inner circle holds a quarter
    // of the area.
    const float radius = std::sqrt(random.Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

AdventureIcon* FindChestsIcon() {
    AdventuresManager& adventures = Game::Adventures();
    // GetAdventure is reached only for an adventure that exists. The result can still be null when
    // the adventure has no icon at the moment.
    if (!adventures.HasAdventure(kChestsAdventureId)) return nullptr;
    return adventures.GetAdventure(kChestsAdventureId).AdventureIcon.Peek();
}

SaleSafeIcon* SafeIcon(SaleSafe* sale) {
    // Null comes back for a missing sale, a missing icon and an icon of another class alike, so
    // callers need one check.
    return sale ? dynamic_cast<SaleSafeIcon*>(sale->Icon.Peek()) : nullptr;
}
} // namespace

// ---- one effect ----

LootEffect::LootEffect(std::string name) : Name(std::move(name)) {}

// Stops the timers and the flight, which would otherwise call into an effect that is gone.
LootEffect::~LootEffect() {
    if (tween_) tween_->Kill();
    if (flight_) flight_->Clear();
}

void LootEffect::Fly(const std::string& prefab, const glm::vec3& target, int count, float hit_after, float fly_delay,
                     engine::Callback<void()> on_hit, Done callback) {
    // The flag and the callback are set before anything starts, so a flight that ends at once
    // still finds both in place.
    IsShowing = true;
    prefab_ = prefab;
    target_ = target;
    count_ = count;
    callback_ = std::move(callback);
    tween_ = KivTween::Reset(tween_, nullptr);
    // The hit is timed by the tween and not reported by the flight, so hit_after has to suit the
    // time the loot takes to arrive.
    tween_->DoAfter(std::move(on_hit), hit_after);
    if (fly_delay > 0.0f) {
        tween_->DoAfter({this, &LootEffect::StartFlight}, fly_delay);
    } else {
        StartFlight();
    }
}

void LootEffect::StartFlight() {
    // Prefab, target and count come from members because a delayed launch runs after Fly has
    // returned.
    flight_ = std::make_unique<LootFlyEffect>(prefab_, RandomStart(), target_, Game::Interfaces().LootContainer());
    flight_->Play(count_, 1.0f, {this, &LootEffect::OnFlightComplete}, false);
}

void LootEffect::OnFlightComplete() {
    if (flight_) flight_->Clear();
    // Cleared before the callback runs: the manager asks IsShowing there, and a flag still set
    // would keep the queue from ever finishing.
    IsShowing = false;
    // The callback is moved to a local and the member emptied first, so it runs once and the call
    // does not depend on the member.
    Done done = std::move(callback_);
    callback_ = nullptr;
    if (done) done();
}

// ---- kinds ----

bool ChestsLootEffect::CanShow() const {
    return Game::Adventures().IsActive(kChestsAdventureId);
}

std::vector<std::string> ChestsLootEffect::GetIdsToLoad() const {
    return {LootFlyEffect::KeyPrefabName};
}

void ChestsLootEffect::Show(Done callback) {
    AdventureIcon* icon = FindChestsIcon();
    // Without an icon the loot flies to the world origin, and the effect still completes.
    const glm::vec3 target = icon ? icon->GetWorldPosition() : glm::vec3(0.0f);
    Fly(LootFlyEffect::KeyPrefabName, target, Count, HitDelay, 0.0f,
        {this,
         [] {
             // The icon is looked up again at the hit, since it may have gone or been replaced
             // while the loot was flying.
             if (AdventureIcon* hit = FindChestsIcon()) hit->PlayPulse();
         }},
        std::move(callback));
}

FortuneWheelLootEffect::FortuneWheelLootEffect(ChallengeFortuneWheel* challenge, int count)
    : LootEffect("FortuneWheelLootEffect"), Challenge(challenge), Count(count) {}
FortuneWheelLootEffect::~FortuneWheelLootEffect() = default;

std::vector<std::string> FortuneWheelLootEffect::GetIdsToLoad() const {
    return {LootFlyEffect::TicketPrefabName};
}

void FortuneWheelLootEffect::Show(Done callback) {
    ChallengeFortuneWheel* challenge = Challenge.Peek();
    FortuneWheelPanel* panel = challenge ? challenge->Panel.Peek() : nullptr;
    const glm::vec3 target = panel ? panel->GetPosition() : glm::vec3(0.0f);
    Fly(LootFlyEffect::TicketPrefabName, target, Count, HitDelay, 0.0f,
        {this,
         [this] {
             ChallengeFortuneWheel* hit_challenge = Challenge.Peek();
             FortuneWheelPanel* hit = hit_challenge ? hit_challenge->Panel.Peek() : nullptr;
             // Set even when the panel is gone, so TicketsToLand stops counting these tickets.
             Landed = true;
             if (hit && hit->GameObject()) {
                 // Held in a member so that the pulse outlives this callback.
                 pulse_ = std::make_unique<PulseEffect>(hit->GameObject());
                 pulse_->Play();
             }
             if (hit) hit->UpdateView();
             Game::Distributor().Start();
         }},
        std::move(callback));
}

SaleSafeLootEffect::SaleSafeLootEffect(SaleSafe* sale) : LootEffect("SaleSafeEffect"), Sale(sale) {}
SaleSafeLootEffect::~SaleSafeLootEffect() = default;

bool SaleSafeLootEffect::CanShow() const {
    SaleSafe* sale = Sale.Peek();
    // Coins fly only for an active safe that has no timer running and has received at least one
    // coin.
    return sale && sale->IsActive() && !sale->HasTimer() && sale->CoinsReceived > 0;
}

std::vector<std::string> SaleSafeLootEffect::GetIdsToLoad() const {
    return {LootFlyEffect::CoinPrefabName};
}

void SaleSafeLootEffect::Show(Done callback) {
    SaleSafe* sale = Sale.Peek();
    SaleSafeIcon* icon = SafeIcon(sale);
    const glm::vec3 target = icon ? icon->GetWorldPosition() : glm::vec3(0.0f);
    Fly(LootFlyEffect::CoinPrefabName, target, sale ? sale->CoinsReceived : 0, HitDelay, Delay,
        {this,
         [this] {
             if (SaleSafeIcon* hit = SafeIcon(Sale.Peek())) {
                 hit->UpdateView();
                 hit->PlayPulse();
             }
         }},
        std::move(callback));
}

// ---- the queue ----

LootEffectsManager::LootEffectsManager() = default;

LootEffectsManager::~LootEffectsManager() {
    // Loads still under way would call OnLoaded on a destroyed manager, so their loaders are
    // killed first.
    for (auto& [loader, effect] : loading_) loader->Kill();
    if (cleanup_) cleanup_->Kill();
}

void LootEffectsManager::Add(std::unique_ptr<LootEffect> effect) {
    // Loading is remembered by effect name: once one effect of a name has loaded, later ones skip
    // the loader and join the queue at once.
    for (const std::string& name : LoadedEffectsNames) {
        if (name != effect->Name) continue;
        Effects.push_back(std::move(effect));
        return;
    }
    ResLoader* loader = ResLoader::Create();
    loader->Add(effect->GetIdsToLoad());
    // Recorded before Load is called, because OnLoaded searches this list and would not find the
    // effect if loading finished immediately.
    loading_.emplace_back(loader, std::move(effect));
    loader->Load({this, [this, loader] { OnLoaded(loader); }}, nullptr);
}

void LootEffectsManager::OnLoaded(ResLoader* loader) {
    for (auto it = loading_.begin(); it != loading_.end(); ++it) {
        if (it->first != loader) continue;
        std::unique_ptr<LootEffect> effect = std::move(it->second);
        // Erasing invalidates the iterator, so the effect is moved out beforehand and the function
        // returns without stepping the loop again.
        loading_.erase(it);
        loader->Kill();
        // Two effects of one name added before either has loaded both pass through here; the check
        // keeps the name from being listed twice.
        if (std::find(LoadedEffectsNames.begin(), LoadedEffectsNames.end(), effect->Name) == LoadedEffectsNames.end())
            LoadedEffectsNames.push_back(effect->Name);
        Effects.push_back(std::move(effect));
        return;
    }
}

void LootEffectsManager::TryShowListEffects() {
    if (Effects.empty()) return;
    // The targets are read from the canvas as it will be drawn: a panel that finished sliding in
    // this frame stands at its anchored place only once the canvas has laid it out again.
    if (engine::Canvas* canvas = Game::Interfaces().Canvas()) canvas->Layout();
    // Showing may call back at once; walk a copy of the queue as it stands.
    std::vector<LootEffect*> queued;
    for (const auto& effect : Effects) queued.push_back(effect.get());
    for (LootEffect* effect : queued) {
        // An effect that cannot show now stays in Effects and is dropped with the others when the
        // batch completes.
        if (!effect->CanShow()) continue;
        Mouse.Lock();
        effect->Show({this, &LootEffectsManager::OnShowEffectsComplete});
    }
}

void LootEffectsManager::OnShowEffectsComplete() {
    // Every shown effect reports here, but only the last gets past this line. With two in flight,
    // the first to end finds the other still showing and returns.
    if (IsShowing()) return;
    Mouse.Unlock();
    // Dropped after the callback that got here has returned.
    finished_ = std::move(Effects);
    // A moved-from vector is only guaranteed to be valid, so it is emptied explicitly.
    Effects.clear();
    if (!cleanup_) cleanup_ = KivTween::Create();
    cleanup_->Reset(nullptr);
    cleanup_->DoAfter({this, [this] { finished_.clear(); }}, 0.0f);
}

bool LootEffectsManager::IsShowing() const {
    for (const auto& effect : Effects)
        if (effect->IsShowing) return true;
    return false;
}

// Counts tickets on their way, whether queued, flying or still loading. With 3 queued, 2 loading
// and 4 already landed, the result is 5.
int LootEffectsManager::TicketsToLand() const {
    int count = 0;
    auto add = [&count](const LootEffect* effect) {
        if (const auto* tickets = dynamic_cast<const FortuneWheelLootEffect*>(effect); tickets && !tickets->Landed)
            count += tickets->Count;
    };
    for (const auto& effect : Effects) add(effect.get());
    for (const auto& [loader, effect] : loading_) add(effect.get());
    return count;
}

} // namespace peaks
