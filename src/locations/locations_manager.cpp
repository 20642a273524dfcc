#include "locations/locations_manager.h"

#include <stdexcept>

#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "engine/render/texture_release.h"
#include "engine/scene/node.h"
#include "locations/effects/location_switch_effect.h"
#include "locations/effects/location_switch_effects_manager.h"
#include "locations/location.h"
#include "locations/locations_factory.h"
#include "locations/mult_location.h"
#include "locations/solitaire_location.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"

namespace peaks {

LocationsManager::LocationsManager() : effects_(std::make_unique<LocationSwitchEffectsManager>()) {}

LocationsManager::~LocationsManager() {
    if (build_wait_) build_wait_->Kill();
    // While the registry is torn down (the game closed during a switch), the pointer's listeners
    // that the unlock would call are going too.
    if (Game::Built()) Mouse.Unlock();
}

void LocationsManager::Init(engine::Node* root) {
    root_ = root;
}

void LocationsManager::Goto(LocationId id) {
    Location* location = FindOrCreate(id);
    if (id == LocationId::Au18 || id == LocationId::Au19) UpdateMap(id);
    Goto(location);
}

void LocationsManager::Goto(Location* location) {
    if (effect_) {
        // The last request wins; it runs once the running switch is over.
        next_ = location;
        return;
    }
    Mouse.Lock();
    previous_ = current_;
    if (previous_) {
        previous_->Stop();
        // Nothing of a tutorial outlives its screen: over the switch it would point at nothing.
        Game::Tutorial().EndWithScreen();
    }
    current_ = location;
    effect_ = effects_->Get(previous_, location);
    effect_->OnCompleteListeners.Add(this, &LocationsManager::OnAppearComplete);
    effect_->Appear();
    Game::Statistics().SetCrashMetadataCurrentLocation(location->Id());
}

void LocationsManager::OnAppearComplete() {
    effect_->OnCompleteListeners.Remove(this, &LocationsManager::OnAppearComplete);
    if (current_->LoadedForShowing) {
        Show();
        return;
    }
    current_->OnLoadCompleteListeners.Add(this, &LocationsManager::OnLoadComplete);
    current_->Load();
}

void LocationsManager::OnLoadComplete() {
    current_->OnLoadCompleteListeners.Remove(this, &LocationsManager::OnLoadComplete);
    Show();
}

void LocationsManager::Show() {
    if (previous_) previous_->RemoveFromScene();
    current_->AddToScene();
    // From here on only the next screen and the effect draw: what they leave unused once the
    // effect is gone belonged to the old screen, and the driver lets go of it.
    engine::BeginTextureSweep();
    if (current_->SceneBuilt()) {
        LiftEffect();
    } else {
        // The location builds its screen over the next frames; the effect covers it till then.
        build_wait_ = KivTween::Create();
        build_wait_->DoFunc(engine::Callback<void()>(this, &LocationsManager::WaitSceneBuilt), -1);
    }
}

void LocationsManager::WaitSceneBuilt() {
    if (!current_->SceneBuilt()) return;
    build_wait_->Kill();
    build_wait_ = nullptr;
    LiftEffect();
}

void LocationsManager::LiftEffect() {
    effect_->OnCompleteListeners.Add(this, &LocationsManager::OnDisappearComplete);
    effect_->Disappear();
}

void LocationsManager::OnDisappearComplete() {
    effect_->OnCompleteListeners.Remove(this, &LocationsManager::OnDisappearComplete);
    LocationSwitchEffect* effect = effect_;
    effect_ = nullptr;
    effect->Kill();
    engine::EndTextureSweep();
    Mouse.Unlock();
    current_->Start();
    if (next_) {
        // Cleared only after the call: a request queued while a location's Start switched away
        // is issued into that new switch, which queues it, and is then dropped here.
        Goto(next_);
        next_ = nullptr;
    }
}

Location* LocationsManager::FindOrCreate(LocationId id) {
    auto found = locations_.find(id);
    if (found != locations_.end()) return found->second.get();
    std::unique_ptr<Location> location = LocationsFactory::Create(id);
    location->SetManager(this);
    return locations_.emplace(id, std::move(location)).first->second.get();
}

MultLocation& LocationsManager::Mult() {
    auto* mult = dynamic_cast<MultLocation*>(FindOrCreate(LocationId::Mult));
    if (!mult) throw std::logic_error("The clip location is not a MultLocation");
    return *mult;
}

bool LocationsManager::Created(LocationId id) const {
    return locations_.count(id) != 0;
}

bool LocationsManager::CanShowLocation(LocationId id) {
    return FindOrCreate(id)->CanShowLocation();
}

void LocationsManager::UpdateMap(LocationId id) {
    map_ = FindOrCreate(id);
    Game::Player().SetLastLocation(id);
}

void LocationsManager::StartFromCreatedLoadScreen(Location* location) {
    current_ = location;
    current_->AddToScene();
    current_->Start();
}

LocationId LocationsManager::GetCurrentLocationId() const {
    return current_ ? current_->Id() : LocationId::None;
}

} // namespace peaks
