#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "tween/ease.h"

namespace engine {
class Node;
}

namespace peaks {

class KivTween;
class ResLoader;

// A clickable marker that floats over the map in the icons canvas. The icons manager decides
// whether icons may show at all and how large they are; the icon loads its own resources, grows
// in after a short delay when wanted and loaded, and shrinks away when hidden. The kinds say what
// the icon's object is, when it may be seen and what a click does.
class MapIcon : public engine::Object {
public:
    static constexpr float BaseScale = 0.005f;
    static constexpr float AnimScaleDuration = 0.2f;
    static constexpr float AnimScaleDelay = 0.2f;
    static constexpr const char* DefaultPrefabName = "BaseMapIconPrefab";

    MapIcon(std::string prefab_name, engine::Node* parent, glm::vec2 icon_position);
    ~MapIcon() override;

    // Starts loading.
    void Init() { Load(); }
    void Load();
    void Show();
    void Hide();
    void Disappear();
    void SetScale(float scale);
    glm::vec3 GetScale() const;
    void PlayScaleEffect(float scale, bool fast, EaseType ease);
    float GetIconZ() const;

    virtual void Kill();
    virtual std::vector<std::string> GetIdsToLoad() const;
    virtual bool CanVisible() const { return is_loaded_; }
    virtual void Appear();
    virtual void UpdateState() = 0;
    virtual void SetListeners(bool value) { is_listening_ = value; }

    engine::Node* GameObject() const { return object_.Peek(); }
    const std::string& PrefabName() const { return prefab_name_; }
    glm::vec2 IconPosition() const { return icon_position_; }
    float Scale() const { return scale_; }
    bool IsShowed() const { return is_showed_; }
    bool IsAppeared() const { return is_appeared_; }
    bool IsLoaded() const { return is_loaded_; }
    bool IsListening() const { return is_listening_; }
    bool Loading() const { return loader_ != nullptr; }
    bool Animating() const { return anim_tween_ != nullptr; }

protected:
    // The icon's object: built once, then kept until Kill.
    virtual void BuildGameObject();
    virtual engine::Node* GetNewGameObject();
    // For kinds that keep their objects: the last live one put away in `pool`, moved under the
    // icon's parent, else a new one.
    engine::Node* TakeGameObject(std::vector<engine::Ref<engine::Node>>& pool);
    // The map camera's depth, for icons placed in front of the map.
    virtual float CameraZ() const;

    engine::Ref<engine::Node> object_;
    std::string prefab_name_;
    engine::Ref<engine::Node> parent_;
    glm::vec2 icon_position_{0};
    float scale_ = 1;

private:
    void OnLoadComplete();
    void OnScaleEffectComplete();
    void ReleaseLoader();

    ResLoader* loader_ = nullptr;
    KivTween* anim_tween_ = nullptr;
    bool is_showed_ = false;
    bool is_appeared_ = false;
    bool is_loaded_ = false;
    bool is_listening_ = false;
};

} // namespace peaks
