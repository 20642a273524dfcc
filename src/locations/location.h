#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "locations/location_id.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class LocationsManager;
class ResLoader;

// One full screen of the game: the load screen, a world map, the card table and so on. The
// location manager makes each on first use and keeps it for the whole run; it switches between
// them behind an effect. A location's scene object is made from its template on the first entry
// and only switched off when it is left, so the next entry is quick; its resources are loaded
// again on every entry (what is still in memory completes at once).
//
// Kinds override the steps below. The manager calls them in this order on every entry:
// Load (unless already loaded), AddToScene, Start; and on leaving: Stop, later RemoveFromScene.
class Location : public engine::Object {
public:
    Location(LocationId id, std::string prefab_name, std::string music_name);
    ~Location() override;

    LocationId Id() const { return id_; }
    const std::string& PrefabName() const { return prefab_name_; }
    const std::string& MusicName() const { return music_name_; }
    // Null until the first AddToScene, and after DestroyGameObject.
    engine::Node* GameObject() const;

    virtual bool CanShowLocation() const { return true; }
    virtual void Load();
    virtual void LoadResources();
    // The template first; kinds add theirs after it.
    virtual std::vector<std::string> GetIdsToLoad() const;
    virtual void StopLoading();
    virtual float GetLoadingProgress() const;
    virtual void AddToScene();
    // Whether the screen AddToScene began is whole: a kind may build it over a few frames, behind
    // the switch effect, which lifts only once it is.
    virtual bool SceneBuilt() const { return true; }
    virtual void CreateGameObject();
    virtual void DestroyGameObject();
    virtual void Start();
    virtual void Stop();
    virtual void RemoveFromScene();
    virtual void OnBackKeyClick() {}

    // Starts the location's music; the start-up loader calls it early for the first location.
    void PlayMusic();
    void SetKeysListening(bool enabled);

    // Set by the manager that keeps the location; its root is where the scene object goes.
    void SetManager(LocationsManager* manager) { manager_ = manager; }
    LocationsManager* Manager() const { return manager_; }

    bool LoadedForShowing = false;
    ResLoader* ResourcesLoader = nullptr;
    engine::Event<> OnLoadCompleteListeners;
    engine::Event<> OnStartListeners;
    int EnterCounts = 0;

protected:
    // Kinds that find or make their scene object themselves hand it over here.
    void SetGameObject(engine::Node* node);
    engine::Node* Root() const;

private:
    void OnResourcesLoaded();
    void OnBackKey();

    LocationId id_;
    std::string prefab_name_;
    std::string music_name_;
    engine::Ref<engine::Node> game_object_;
    LocationsManager* manager_ = nullptr;
};

} // namespace peaks
