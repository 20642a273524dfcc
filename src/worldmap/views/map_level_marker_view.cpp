/*
 * Shows a level marker on the map and turns pointer presses into clicks. The view listens to the
 * map's touch and tells its static events of showing and hiding; the body holds the scene object,
 * borrowed from the pool while shown, and draws the button state on it. Number and state outlive
 * the scene object, so changes made off screen appear at the next showing. A press saves the state
 * in prev_state_ and the release swaps it back before the click is judged.
 */
#include "worldmap/views/map_level_marker_view.h"

#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/animation/vector_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/animation/anim_swf.h"
#include "ui/ui_names.h"
#include "worldmap/camera/loc_touch.h"
#include "worldmap/views/loc_view_anim.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_view_layer.h"
#include "worldmap/views/loc_views_pool.h"

namespace peaks {

// Static, so one subscription hears all markers; the argument tells which one it is about.
engine::Event<MapLevelMarkerView*> MapLevelMarkerView::OnShowListeners;
engine::Event<MapLevelMarkerView*> MapLevelMarkerView::OnHideListeners;
engine::Event<MapLevelMarkerView*> MapLevelMarkerView::OnClickListeners;
engine::Event<MapLevelMarkerView*> MapLevelMarkerView::OnClickDisabledListeners;

MapLevelMarkerBody::MapLevelMarkerBody() = default;
MapLevelMarkerBody::~MapLevelMarkerBody() = default;

void MapLevelMarkerBody::AddToParent(engine::Node* parent, int sorting_order, const std::string& id, float x, float y) {
    showing_ = true;
    // Must come first: the calls below work through the references it fills and do nothing where
    // one is null, as when the template is not loaded.
    CreateSceneObject(parent, id);
    UpdateView();
    SetSortingOrder(sorting_order);
    SetPosition(x, y);
}

void MapLevelMarkerBody::CreateSceneObject(engine::Node* parent, const std::string& id) {
    engine::Node* object = LocViewsPool::Instantiate(LocViewType::LevelMarker, parent);
    scene_object_ = object;
    if (!object) return;
    object->SetName(id);
    // Only the map's camera draws the map's layer: the marker scrolls with the road.
    object->SetLayer(LocViewLayer(), true);
    // The template's children are known by position: child 0 carries the number, child 1 the glow.
    if (object->ChildCount() > 0) {
        engine::Node* label = object->Child(0);
        level_text_ = label->GetComponent<engine::WorldText>();
        // Read before any pressed offset is applied, which relies on RemoveFromParent having put
        // the label back before pooling.
        text_normal_position_ = label->LocalPosition();
    }
    if (object->ChildCount() > 1) {
        active_anim_object_ = object->Child(1);
        active_anim_ = std::make_unique<AnimSwf>(object->Child(1));
        active_anim_playing_ = false;
    }
    sprite_renderer_ = object->GetComponent<engine::SpriteRenderer>();
    // A pooled object comes back deactivated, so it has to be switched on here, unless the marker
    // was set hidden.
    object->SetActive(!hidden_);
}

void MapLevelMarkerBody::SetHidden(bool hidden) {
    // Remembered even without a scene object, and applied when the next one is created.
    hidden_ = hidden;
    if (engine::Node* object = scene_object_.Peek()) object->SetActive(!hidden);
}

void MapLevelMarkerBody::RemoveFromParent() {
    showing_ = false;
    engine::Node* object = scene_object_.Peek();
    if (!object) return;
    // The player is dropped before the object is pooled, since the next marker to take the object
    // makes its own player on the same child.
    if (active_anim_) active_anim_->Stop();
    active_anim_.reset();
    active_anim_playing_ = false;
    // Without this, a marker hidden while pressed would return the label shifted, and the next one
    // would record the shifted place as normal and add PressedOffset on top.
    if (auto* label = level_text_.Peek()) label->GetNode()->SetLocalPosition(text_normal_position_);
    object->SetActive(false);
    LocViewsPool::Add(LocViewType::LevelMarker, object);
    // The pooled node may soon belong to another marker. If the reference stayed, SetHidden on
    // this one would switch the other's object.
    scene_object_ = nullptr;
    level_text_ = nullptr;
    active_anim_object_ = nullptr;
    sprite_renderer_ = nullptr;
}

void MapLevelMarkerBody::SetState(KivButtonState state, bool with_prev) {
    if (state == state_) return;
    // With with_prev both fields hold the new state, so a release on a disabled marker finds them
    // equal and swaps nothing. Otherwise prev_state_ keeps the state being left.
    prev_state_ = with_prev ? state : state_;
    state_ = state;
    TryUpdateView();
}

void MapLevelMarkerBody::SetLevelNumber(int number) {
    level_number_ = number;
    TryUpdateView();
}

void MapLevelMarkerBody::TryUpdateView() {
    if (showing_) UpdateView();
}

void MapLevelMarkerBody::UpdateView() {
    if (auto* label = level_text_.Peek()) {
        label->SetText(std::to_string(level_number_));
        // Starts from the normal position, not the current one, so repeated updates while pressed
        // do not add the offset twice.
        glm::vec3 position = text_normal_position_;
        if (state_ == KivButtonState::Pressed) position += PressedOffset;
        label->GetNode()->SetLocalPosition(position);
        // A material that is not loaded leaves the label with the one it has.
        if (auto material = Res::Materials().Find(state_ == KivButtonState::Disabled ? FontMaterialNames::BtnDisBold
                                                                                     : FontMaterialNames::BlueBold)) {
            label->SetMaterial(*material);
        }
    }
    if (auto* glow = active_anim_object_.Peek()) {
        bool play = IsPlayActiveAnim();
        glow->SetActive(play);
        if (play && active_anim_ && active_anim_->SwfClip()) {
            // A press keeps the glow running; only a fresh highlight starts it over.
            if (!active_anim_playing_) {
                active_anim_->SetMc(FindSwfClip(ActiveAnimName));
                active_anim_->PlayLoop();
                active_anim_playing_ = true;
            }
        } else if (active_anim_) {
            // Reached when the highlight ends, and also when there is no clip to play; clearing
            // the flag lets the next highlight start from the beginning.
            active_anim_->Stop();
            active_anim_playing_ = false;
        }
    }
    if (auto* renderer = sprite_renderer_.Peek()) renderer->SetSprite(Res::Sprites().Find(GetTexture()));
}

void MapLevelMarkerBody::SetSortingOrder(int order) {
    if (auto* renderer = sprite_renderer_.Peek()) renderer->SetSortingOrder(order);
    // The number is drawn one step above the badge: order 5 puts the badge and glow at 5 and the
    // label at 6.
    if (auto* label = level_text_.Peek()) label->SetSortingOrder(order + 1);
    if (active_anim_ && active_anim_->SwfClip()) active_anim_->SetSortingOrder(order);
}

void MapLevelMarkerBody::SetPosition(float x, float y) {
    // Markers always stand at depth 0.
    if (auto* object = scene_object_.Peek()) object->SetLocalPosition({x, y, 0});
}

bool MapLevelMarkerBody::IsPlayActiveAnim() const {
    // A marker pressed while Active still counts as highlighted; one pressed from any other state
    // does not glow.
    return state_ == KivButtonState::Active ||
           (state_ == KivButtonState::Pressed && prev_state_ == KivButtonState::Active);
}

const char* MapLevelMarkerBody::GetTexture() const {
    if (state_ == KivButtonState::Disabled) return TextureDisabled;
    if (state_ == KivButtonState::Pressed) return TexturePressed;
    // An Active marker uses the normal picture too; only the glow sets it apart.
    return TextureNormal;
}

MapLevelMarkerView::MapLevelMarkerView() : body_(std::make_unique<MapLevelMarkerBody>()) {}
MapLevelMarkerView::~MapLevelMarkerView() = default;

void MapLevelMarkerView::Init(const LocViewJson& model, LocTouch* loc_touch, int sorting_order) {
    LocView::Init(model, loc_touch, sorting_order);
    // Every marker answers taps on the same badge, whatever size the file gave.
    area_.SetWidth(AreaSize.x);
    area_.SetHeight(AreaSize.y);
}

const std::vector<std::string>& MapLevelMarkerView::GetIdsToLoad() {
    // Filled at the first call and kept, as the markers all need the same single template.
    if (ids_to_load_.empty()) ids_to_load_.push_back(MapLevelMarkerBody::PrefabName);
    return ids_to_load_;
}

void MapLevelMarkerView::SetFile() {
    SetFileOf(MapLevelMarkerBody::PrefabName);
}

engine::Node* MapLevelMarkerView::GetSceneObject() const {
    // The renderer sits on the marker's root node, so its node is the scene object. The body drops
    // the renderer when it is removed, and the result is then null.
    auto* renderer = body_->Renderer();
    return renderer ? renderer->GetNode() : nullptr;
}

void MapLevelMarkerView::AddToParent(engine::Node* parent) {
    // The flag keeps a second AddToParent without a removal from adding the listeners twice.
    // Without a touch object the marker is drawn but hears no taps.
    if (loc_touch_ && !subscribed_) {
        loc_touch_->OnPointerDownListeners.Add(this, &MapLevelMarkerView::OnPointerDown);
        loc_touch_->OnPointerUpListeners.Add(this, &MapLevelMarkerView::OnPointerUp);
        subscribed_ = true;
    }
    body_->AddToParent(parent, sorting_order_, id_, position_.x, position_.y);
    mouse_down_ = false;
    // Invoked last, so listeners find the scene object in place.
    OnShowListeners.Invoke(this);
}

void MapLevelMarkerView::RemoveFromParent() {
    if (loc_touch_ && subscribed_) {
        loc_touch_->OnPointerDownListeners.Remove(this, &MapLevelMarkerView::OnPointerDown);
        loc_touch_->OnPointerUpListeners.Remove(this, &MapLevelMarkerView::OnPointerUp);
    }
    subscribed_ = false;
    body_->RemoveFromParent();
    mouse_down_ = false;
    // By now the body has let its object go, so listeners get null from GetSceneObject.
    OnHideListeners.Invoke(this);
}

void MapLevelMarkerView::OnPointerDown(glm::vec2 point) {
    if (Game::Mouse().IsOverInteractiveObject()) return;
    if (!area_.Contains(point.x, point.y)) return;
    // Set before the disabled check below, so that a release on a disabled marker still reaches
    // ClickDisabled.
    mouse_down_ = true;
    KivButtonState state = body_->state_;
    // A disabled marker keeps its look while pressed.
    if (state == KivButtonState::Pressed || state == KivButtonState::Disabled) return;
    body_->prev_state_ = state;
    body_->state_ = KivButtonState::Pressed;
    body_->TryUpdateView();
}

void MapLevelMarkerView::OnPointerUp(glm::vec2 point) {
    if (!mouse_down_) return;
    mouse_down_ = false;
    // An Active marker under a press holds Pressed with Active as previous; the swap makes it
    // Active again, so the click sees the state from before the press.
    if (body_->state_ != body_->prev_state_) {
        std::swap(body_->state_, body_->prev_state_);
        body_->TryUpdateView();
    }
    // Tested after the swap: a finger that slid off the marker restores its look but makes no
    // click.
    if (Game::Mouse().IsOverInteractiveObject() || !area_.Contains(point.x, point.y)) return;
    if (body_->state_ == KivButtonState::Disabled) {
        ClickDisabled();
    } else {
        Click();
    }
}

} // namespace peaks
