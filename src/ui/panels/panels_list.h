#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace engine {
class Node;
class RectTransform;
class SpriteRenderer;
} // namespace engine

namespace peaks {

class KivTween;
class Panel;

// A group of HUD panels shown together inside one container: it opens above or below the
// popups, and can give way by itself while popups, a dialogue or the shop are open, coming
// back when they close. Locations and some popups own one and subclass it for their own
// appear and disappear behaviour. The list owns its panels.
class PanelsList : public engine::Object {
public:
    static constexpr const char* ContainerPrefab = "Panels";

    PanelsList(std::string name, bool play_sounds);
    ~PanelsList() override;

    template <class T>
    T* Add(std::unique_ptr<T> panel) {
        T* raw = panel.get();
        AddPanel(std::move(panel));
        return raw;
    }
    // Gives a panel back to the caller; null when the list does not hold it.
    std::unique_ptr<Panel> Remove(Panel* panel);
    void Enable(Panel* panel) { disabled_.erase(panel); }
    void Disable(Panel* panel) { disabled_.insert(panel); }

    std::vector<std::string> GetIdsToLoad() const;
    void Open();
    void OpenUnderPopups();
    void OpenWithAutoHideByShop();
    void Close();
    void CloseFast();
    virtual void SetAutoHideByPopups(bool value);
    void SetAutoHideByShop(bool value);
    void StartChangePopupsListening(bool value);

    size_t Count() const { return panels_.size(); }
    bool Appeared() const { return appeared_; }
    bool Visible() const { return visible_; }
    bool Animated() const { return appear_timer_ || disappear_timer_; }
    bool AutoHideByPopups() const { return auto_hide_by_popups_; }
    std::vector<Panel*> GetAll() const;
    template <class T>
    T* Find() const {
        for (const auto& p : panels_)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& p : panels_)
            if (auto* t = dynamic_cast<T*>(p.get())) found.push_back(t);
        return found;
    }
    engine::Node* GameObject() const { return game_object_.Peek(); }

    const std::string Name;
    const bool PlaySounds;
    engine::Event<> OnAppearCompleteListeners;
    engine::Event<> OnDisappearCompleteListeners;

protected:
    virtual void AppearPanels();
    virtual void DisappearPanels(float duration);
    void OpenMax(engine::Node* parent, int sibling_index, bool auto_hide_by_shop);
    bool CanAppear() const;
    void Appear();
    void Disappear(float duration);

private:
    void AddPanel(std::unique_ptr<Panel> panel);
    void CreateContainer(engine::Node* parent);
    void OnAppearComplete();
    void OnDisappearComplete();
    void OnChangePopups();
    void OnChangeShop();
    void OnChangeSafeArea();
    void SetVisible(bool value);

    std::vector<std::unique_ptr<Panel>> panels_;
    std::set<Panel*> disabled_;
    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::RectTransform> rect_transform_;
    KivTween* appear_timer_ = nullptr;
    KivTween* disappear_timer_ = nullptr;
    bool auto_hide_by_popups_ = false;
    bool auto_hide_by_shop_ = false;
    bool popups_listening_ = false;
    bool appeared_ = false;
    bool visible_ = false;
};

// The shadow band along the top of the screen behind a location's panels.
class PanelsShadow : public engine::Object {
public:
    static constexpr const char* TextureName = "panels_shadow";
    static constexpr const char* Prefab = "SpriteRenderer";

    PanelsShadow() = default;
    ~PanelsShadow() override;

    std::vector<std::string> GetIdsToLoad() const { return {TextureName, Prefab}; }
    void Show(engine::Node* parent);

private:
    void Stretch();
    // Each frame: a resized window gets the band stretched along its new top edge.
    void FollowScreen();

    engine::Ref<engine::SpriteRenderer> sprite_renderer_;
    KivTween* screen_follow_ = nullptr;
    glm::vec2 stretched_for_{0, 0};
};

} // namespace peaks
