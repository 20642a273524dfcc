#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "ui/panels/panel.h"

namespace engine {
class Image;
class Node;
class RectTransform;
class Text;
struct ScreenRect;
} // namespace engine

namespace peaks {

class Adventure;
class KivButton;
class KivTween;
class ResLoader;
class SidebarPanel;

// One icon of a map sidebar: a picture that pops in once loaded, glides between grid slots as
// other icons come and go, and shrinks away when its feature no longer wants it. It may owe its
// feature an appear callback, which the map entry pays one icon at a time.
class SidebarIcon : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    using StatusFunc = engine::Callback<bool()>;
    static constexpr const char* PrefabName = "SidebarIcon";
    static constexpr float AnimDuration = 0.5f;

    SidebarIcon();
    explicit SidebarIcon(std::string id);
    SidebarIcon(std::string id, std::string prefab);
    SidebarIcon(std::string id, Action on_appear);
    SidebarIcon(std::string id, std::string prefab, Action on_appear);
    ~SidebarIcon() override;

    void SetPrefab(std::string prefab) { Prefab = std::move(prefab); }
    void SetSprite(std::string sprite) { SpriteName = std::move(sprite); }

    virtual bool IsActive() const;
    virtual void CreateGameObject();
    virtual void CreateComponents();
    virtual void Appear(const glm::vec2& position);
    virtual void Disappear();
    virtual void OnAppearComplete();
    virtual void OnDisappearComplete();
    virtual void SetMouseListening(bool on);
    virtual void OnClick();
    virtual void UpdateView() {}
    virtual void UpdateAttentionIcon();
    virtual void Load(Action on_complete);
    virtual std::vector<std::string> GetIdsToLoad() const { return {PrefabName}; }
    virtual bool PrepareToRemove() { return true; }
    // Where the icon shows something of its own over the map beside its rectangle (pixels from
    // the lower left), at its full size whether it is shown now or not; none for a plain icon.
    virtual std::optional<engine::ScreenRect> OverlayArea() const;

    void PlayAppearAnim();
    void MoveToPosition(float x, float y);
    void OnMoveComplete() { ClearMoveTween(); }
    void ClearTween();
    void ClearMoveTween();
    void InvokeOnAppearCallback();
    bool AnyTweenActive() const { return Tween || MoveTween; }

    engine::Node* GameObject() const { return game_object_.Peek(); }
    engine::Image* Image() const { return image_.Peek(); }
    engine::Node* AttentionIcon() const { return attention_icon_.Peek(); }
    KivButton* Button() const { return button_.Peek(); }

    std::string Id;
    std::string Prefab = PrefabName;
    std::string SpriteName;
    SidebarPanel* Sidebar = nullptr;
    Action OnClickCallback;
    StatusFunc AttentionStatusFunc;
    Action OnAppearCallback;
    bool IsLoading = false;
    bool HasAppeared = false;
    bool CanTriggerAppearCallback = false;
    KivTween* Tween = nullptr;
    KivTween* MoveTween = nullptr;

protected:
    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::Node> attention_icon_;
    engine::Ref<KivButton> button_;

private:
    void OnPictureLoaded();
    ResLoader* loader_ = nullptr;
    Action on_loaded_;
    bool mouse_listening_ = false;
};

// An icon with a countdown under its picture that ticks once a second and reports its end.
class SidebarIconWithTimer : public SidebarIcon {
public:
    static constexpr const char* PrefabName = "SidebarIconWithTimer";

    SidebarIconWithTimer();
    SidebarIconWithTimer(std::string id, int64_t duration, Action on_appear, Action on_timer_complete);
    ~SidebarIconWithTimer() override;

    void CreateComponents() override;
    void Appear(const glm::vec2& position) override;
    void Disappear() override;
    void StopTimer();
    virtual void UpdateTimer();

    engine::Text* Timer() const { return timer_.Peek(); }
    engine::Node* TimerBg() const { return timer_bg_.Peek(); }

    int64_t Duration = 0;
    Action OnTimerCompleteCallback;
    KivTween* TimerTween = nullptr;

protected:
    engine::Ref<engine::Text> timer_;
    engine::Ref<engine::Node> timer_bg_;
};

// A column of feature icons at a screen edge of the map, three to a column.
class SidebarPanel : public Panel {
public:
    static constexpr float IconSide = 191.0f;
    static constexpr int IconsInColumn = 3;

    explicit SidebarPanel(std::string prefab_name);
    ~SidebarPanel() override;

    std::vector<std::string> GetIdsToLoad() const override;
    virtual float Spacing() const { return 50.0f; }
    virtual void AddIconsWithTimer() {}
    virtual void AddIcons() {}

    bool HasIcon(const std::string& id) const;
    SidebarIcon* FindIcon(const std::string& id) const;
    // The icons in slot order.
    std::vector<SidebarIcon*> GetIcons() const;

    template <class T>
    T* AddIcon(const std::string& id, const std::string& sprite, SidebarIcon::Action on_click) {
        if (SidebarIcon* filed = FindIcon(id)) return As<T>(filed);
        auto icon = std::make_unique<T>();
        icon->Id = id;
        icon->SpriteName = sprite;
        icon->OnClickCallback = std::move(on_click);
        icon->Sidebar = this;
        T* raw = icon.get();
        File(std::move(icon));
        return raw;
    }

    template <class T>
    T* AddIconWithTimer(const std::string& id, const std::string& sprite, int64_t duration,
                        SidebarIcon::Action on_click, SidebarIcon::Action on_appear) {
        if (SidebarIcon* filed = FindIcon(id)) return As<T>(filed);
        T* icon = AddIcon<T>(id, sprite, std::move(on_click));
        icon->OnAppearCallback = std::move(on_appear);
        icon->Duration = duration;
        icon->OnTimerCompleteCallback = {this, &SidebarPanel::OnChange};
        return icon;
    }

    SidebarIcon* AddAdventureIcon(const std::string& adventure_id, const std::string& id, const std::string& sprite,
                                  int64_t duration, SidebarIcon::Action on_appear, SidebarIcon::Action on_click,
                                  SidebarIcon::StatusFunc attention_status_func);
    void RemoveIfVisible(const std::string& id);
    void UpdateIcons();
    glm::vec2 CalculateIconPosition(int index) const;
    // The icons changed: the map entry runs again.
    void OnChange();

    std::string Name;
    engine::RectTransform* IconsContainer() const { return icons_container_.Peek(); }

protected:
    void Appear(float duration) override;
    void CreateGameObject() override;

private:
    template <class T>
    static T* As(SidebarIcon* filed) {
        T* typed = dynamic_cast<T*>(filed);
        if (!typed) throw std::logic_error("sidebar icon \"" + filed->Id + "\" is of another kind");
        return typed;
    }
    void File(std::unique_ptr<SidebarIcon> icon);

    // Slots in order; an empty slot is one that was vacated and not yet taken again.
    std::vector<std::unique_ptr<SidebarIcon>> slots_;
    // Vacated slots, the most recent last.
    std::vector<size_t> free_slots_;
    // Icons shrinking away, kept until their view is gone.
    std::vector<std::unique_ptr<SidebarIcon>> leaving_;
    engine::Ref<engine::RectTransform> icons_container_;
};

// The left column: one icon per adventure that wants one.
class SidebarLeftPanel : public SidebarPanel {
public:
    SidebarLeftPanel();
    std::vector<std::string> GetIdsToLoad() const override;
    void AddIconsWithTimer() override;
};

// The right column: one icon per running sale.
class SidebarRightPanel : public SidebarPanel {
public:
    SidebarRightPanel();
    std::vector<std::string> GetIdsToLoad() const override;
    float Spacing() const override { return 35.0f; }
    void AddIcons() override;
    void AddIconsWithTimer() override;
};

} // namespace peaks
