#pragma once

#include <map>
#include <memory>

#include "core/input/mouse_locker.h"
#include "engine/base/object.h"
#include "locations/location_id.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class KivTween;
class LoadScreen;
class Location;
class MultLocation;
class SolitaireLocation;
class LocationSwitchEffect;
class LocationSwitchEffectsManager;

// Owns every location and is the one way to change screens. Goto stops the current location
// at once, covers the screen with a switch effect, loads the next location, swaps the scene
// objects behind the effect, lets the effect go and only then starts the next location. While
// a switch runs, further requests are not stacked: the last one waits and runs right after.
// Input is locked for the whole switch through the manager's own locker.
class LocationsManager : public engine::Object {
public:
    LocationsManager();
    ~LocationsManager() override;

    // The scene node under which locations make their objects; once, at start-up.
    void Init(engine::Node* root);
    engine::Node* Root() const { return root_.Peek(); }

    void Goto(LocationId id);
    void Goto(Location* location);
    Location* FindOrCreate(LocationId id);
    bool Created(LocationId id) const;
    bool CanShowLocation(LocationId id);
    // The card table, whose data tells the managers which level is being dealt.
    SolitaireLocation& Solitaire();
    // The clip location, made on first use, so that a caller may set its clip before going there.
    MultLocation& Mult();
    // The world map the player is on; also remembered as the player's last location.
    void UpdateMap(LocationId id);
    // Makes a load screen whose object is already in the scene current, with no effect.
    void StartFromCreatedLoadScreen(Location* location);

    LocationId GetCurrentLocationId() const;
    bool IsMap() const { return GetCurrentLocationId() == LocationId::Au18; }
    bool IsSolitaire() const { return GetCurrentLocationId() == LocationId::Solitaire; }
    bool IsLevelsRoad() const { return GetCurrentLocationId() == LocationId::LevelsRoad; }

    Location* Previous() const { return previous_; }
    Location* Current() const { return current_; }
    Location* Next() const { return next_; }
    Location* Map() const { return map_; }
    // The effect of the running switch; a switch runs exactly while there is one.
    LocationSwitchEffect* Effect() const { return effect_; }
    LocationSwitchEffectsManager& Effects() { return *effects_; }

    // Written by the scripted flow when a go-to act is cancelled before it began; the skip
    // panel sends the pass-through location there. Nothing here resets it.
    LocationId CancelGotoId = LocationId::None;
    MouseLocker Mouse{"LocationsManager"};

private:
    void OnAppearComplete();
    void OnLoadComplete();
    void Show();
    void WaitSceneBuilt();
    void LiftEffect();
    void OnDisappearComplete();

    engine::Ref<engine::Node> root_;
    std::map<LocationId, std::unique_ptr<Location>> locations_;
    std::unique_ptr<SolitaireLocation> solitaire_;
    std::unique_ptr<LocationSwitchEffectsManager> effects_;
    KivTween* build_wait_ = nullptr;
    Location* previous_ = nullptr;
    Location* current_ = nullptr;
    Location* next_ = nullptr;
    Location* map_ = nullptr;
    LocationSwitchEffect* effect_ = nullptr;
};

} // namespace peaks
