#include "locations/locations_manager.h"

#include "core/audio/music_manager.h"
#include "core/entry/standins.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "tween/kiv_tween.h"

namespace peaks {

Location::~Location() {
    if (tween_) tween_->Kill();
}

void Location::Load() {
    tween_ = KivTween::Reset(tween_, {this, &Location::OnLoaded});
    tween_->Wait(0);
}

void Location::OnLoaded() {
    progress_ = 1;
    OnLoadCompleteListeners.Invoke();
}

void Location::PlayMusic() {}

void LoadScreen::GotoProgress(float progress) {
    shown_ = progress;
    if (progress < 1) return;
    tween_ = KivTween::Reset(tween_, {this, &LoadScreen::OnFilled});
    tween_->Wait(kFillSeconds);
}

void LoadScreen::OnFilled() {
    OnCompleteListeners.Invoke();
}

Location* LocationsManager::FindOrCreate(LocationId id) {
    for (auto& location : locations_) {
        if (location->Id() == id) return location.get();
    }
    if (id == LocationId::LoadScreen) {
        locations_.push_back(std::make_unique<LoadScreen>());
    } else {
        locations_.push_back(std::make_unique<Location>(id));
    }
    return locations_.back().get();
}

bool LocationsManager::Created(LocationId id) const {
    for (const auto& location : locations_) {
        if (location->Id() == id) return true;
    }
    return false;
}

void LocationsManager::Goto(LocationId id) {
    if (id == LocationId::Au18 || id == LocationId::Au19) UpdateMap(id);
    Goto(FindOrCreate(id));
}

void LocationsManager::Goto(Location* location) {
    current_ = location;
    location->Start();
}

void LocationsManager::StartFromCreatedLoadScreen(Location* location) {
    Goto(location);
}

void LocationsManager::UpdateMap(LocationId id) {
    FindOrCreate(id);
    map_ = id;
    Game::Player().SetLastLocation(id);
}

} // namespace peaks
