#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace peaks {

class Access;
class LocCharBehaviour;
class LocCharBehaviourManager;
class LocView;
class MapWorld;
struct LocCharacterJson;
struct LocCharacterSpawnJson;

enum class LocCharacterType { Simple = 0, Character3D = 1 };

// One of the views a character can appear as, with the world views it covers while shown.
class LocCharacterView {
public:
    std::string Id;
    std::unique_ptr<peaks::Access> Access;
    LocView* View = nullptr;
    std::vector<LocView*> ViewsToHide;

    bool IsEnabled() const;
};

struct LocCharacterSpawnPoint {
    glm::vec3 Position{0};
    float Angle = 0;
    std::string Wander;
};

class LocCharacterSpawn {
public:
    std::unique_ptr<peaks::Access> Access;
    std::vector<LocCharacterSpawnPoint> Points;

    bool IsEnabled() const;
    // A uniformly drawn point; none without points.
    std::optional<LocCharacterSpawnPoint> FindPoint() const;
};

// Where a character is placed when it is shown: the first spawn whose access holds.
class LocCharacterSpawnManager {
public:
    void Init(const std::vector<LocCharacterSpawnJson>& records);
    std::optional<LocCharacterSpawnPoint> FindPoint() const;
    std::vector<LocCharacterSpawn> List;
};

// A villager or an animal of the map. A character is one of a few map views that already belong
// to the world: showing it puts its current view into the world's render list (and takes out the
// views it stands in for), so the render, the clouds and the camera treat it like any other view.
// The kinds decide which view is current and when it changes; the behaviours give it life. The
// characters manager creates every character once with its location and never drops one; access
// conditions decide at each show and start whether it takes part.
class LocCharacter : public engine::Object {
public:
    LocCharacter();
    ~LocCharacter() override;

    virtual void Init(MapWorld& world, const LocCharacterJson& json);
    virtual void Show();
    virtual void Start();
    virtual void Stop();
    virtual void ChangeCurrentView(LocCharacterView* new_view);
    virtual void SetView(LocCharacterView* view);
    virtual void UnsetView(LocCharacterView* view);

    void Hide() { showed_ = false; }
    void SetHardDisenabled(bool value) { hard_disenabled_ = value; }
    void SetBehaviourEnabled(bool value);
    bool HasCurrentView() const { return current_view_ != nullptr; }
    // The current view's id; empty without one.
    std::string GetCurrentView() const;
    // The current view's position; the origin without a current view.
    glm::vec3 GetCurrentViewPosition() const;
    bool IsEnabled() const;
    std::optional<LocCharacterSpawnPoint> FindSpawnPoint() const { return spawn_manager_.FindPoint(); }

    template <class T>
    T* FindBehaviour() const;

    const std::string& Id() const { return id_; }
    bool Showed() const { return showed_; }
    bool Started() const { return started_; }
    bool HardDisenabled() const { return hard_disenabled_; }
    LocCharacterView* CurrentView() const { return current_view_; }
    std::vector<std::unique_ptr<LocCharacterView>>& Views() { return views_; }
    LocCharBehaviourManager* BehaviourManager() const { return behaviour_manager_.get(); }
    LocCharacterSpawnManager& SpawnManager() { return spawn_manager_; }
    // The world the character lives in; null before Init.
    MapWorld* World() const { return world_; }

protected:
    std::string id_;
    std::unique_ptr<peaks::Access> access_;
    bool showed_ = false;
    bool started_ = false;
    LocCharacterView* current_view_ = nullptr;
    std::vector<std::unique_ptr<LocCharacterView>> views_;
    std::unique_ptr<LocCharBehaviourManager> behaviour_manager_;
    LocCharacterSpawnManager spawn_manager_;
    bool hard_disenabled_ = false;
    MapWorld* world_ = nullptr;
};

} // namespace peaks

#include "worldmap/characters/loc_char_behaviours.h"

namespace peaks {

template <class T>
T* LocCharacter::FindBehaviour() const {
    return behaviour_manager_ ? behaviour_manager_->FindBehaviour<T>() : nullptr;
}

} // namespace peaks
