#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "ui/buttons/kiv_button.h"
#include "worldmap/views/loc_view.h"

namespace engine {
class Node;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace peaks {

class AnimSwf;

// The drawing of a level marker: a round badge whose picture follows the button state, the
// level's number on it and, on the level to play next, a looping glow. It owns the marker's
// scene object between show and hide and redraws only when its number or state changes.
class MapLevelMarkerBody : public engine::Object {
public:
    static constexpr const char* PrefabName = "MapLevelMarkerView";
    static constexpr const char* TextureNormal = "map_level_marker_n";
    static constexpr const char* TexturePressed = "map_level_marker_p";
    static constexpr const char* TextureDisabled = "map_level_marker_d";
    static constexpr const char* ActiveAnimName = "level_marker_active";
    static constexpr glm::vec3 PressedOffset{0, -0.04f, 0};

    MapLevelMarkerBody();
    ~MapLevelMarkerBody() override;

    void AddToParent(engine::Node* parent, int sorting_order, const std::string& id, float x, float y);
    void CreateSceneObject(engine::Node* parent, const std::string& id);
    void RemoveFromParent();
    void SetState(KivButtonState state, bool with_prev);
    void SetLevelNumber(int number);
    void TryUpdateView();
    void UpdateView();
    void SetSortingOrder(int order);
    void SetPosition(float x, float y);
    // A hidden marker keeps its scene object inactive, also one made again when the map redraws.
    void SetHidden(bool hidden);
    bool IsPlayActiveAnim() const;
    const char* GetTexture() const;

    int LevelNumber() const { return level_number_; }
    KivButtonState State() const { return state_; }
    KivButtonState PrevState() const { return prev_state_; }
    bool Showing() const { return showing_; }
    engine::Node* SceneObject() const { return scene_object_.Peek(); }
    engine::SpriteRenderer* Renderer() const { return sprite_renderer_.Peek(); }
    engine::WorldText* LevelText() const { return level_text_.Peek(); }
    engine::Node* ActiveAnimObject() const { return active_anim_object_.Peek(); }

private:
    friend class MapLevelMarkerView;

    int level_number_ = 0;
    KivButtonState state_ = KivButtonState::Disabled;
    KivButtonState prev_state_ = KivButtonState::Disabled;
    bool showing_ = false;
    bool hidden_ = false;
    engine::Ref<engine::Node> scene_object_;
    engine::Ref<engine::SpriteRenderer> sprite_renderer_;
    engine::Ref<engine::Node> active_anim_object_;
    std::unique_ptr<AnimSwf> active_anim_;
    bool active_anim_playing_ = false;
    engine::Ref<engine::WorldText> level_text_;
    glm::vec3 text_normal_position_{0, 0, 0};
};

// A level's marker on the map's road. The level lists number the markers and set their states;
// the marker only reports taps and shows through the class-wide events.
class MapLevelMarkerView : public LocView {
public:
    static constexpr glm::vec2 AreaSize{1, 0.88f};

    static engine::Event<MapLevelMarkerView*> OnShowListeners;
    static engine::Event<MapLevelMarkerView*> OnHideListeners;
    static engine::Event<MapLevelMarkerView*> OnClickListeners;
    static engine::Event<MapLevelMarkerView*> OnClickDisabledListeners;

    MapLevelMarkerView();
    ~MapLevelMarkerView() override;

    void Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) override;
    const std::vector<std::string>& GetIdsToLoad() override;
    void SetFile() override;
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    engine::Node* GetSceneObject() const override;

    void SetLevelNumber(int number) { body_->SetLevelNumber(number); }
    void SetState(KivButtonState state, bool with_prev) { body_->SetState(state, with_prev); }
    void SetHidden(bool hidden) { body_->SetHidden(hidden); }
    void OnPointerDown(glm::vec2 point);
    void OnPointerUp(glm::vec2 point);
    void Click() { OnClickListeners.Invoke(this); }
    void ClickDisabled() { OnClickDisabledListeners.Invoke(this); }

    int LevelNumber() const { return body_->LevelNumber(); }
    bool Disabled() const { return body_->State() == KivButtonState::Disabled; }
    MapLevelMarkerBody& Body() { return *body_; }
    bool MouseDown() const { return mouse_down_; }

private:
    std::unique_ptr<MapLevelMarkerBody> body_;
    bool mouse_down_ = false;
    bool subscribed_ = false;
};

} // namespace peaks
