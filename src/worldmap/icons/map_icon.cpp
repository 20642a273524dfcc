/*
 * Joins two independent events, the wish to show and the end of loading, so an icon grows in
 * whichever of them comes last. Show records the wish and OnLoadComplete checks it again; both
 * lead to Appear, which builds the scene object on first use, subscribes and starts the scale
 * tween. Hiding shrinks the object to zero but keeps it, so the next Appear reuses it until Kill
 * drops it.
 */
#include "worldmap/icons/map_icon.h"

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

MapIcon::MapIcon(std::string prefab_name, engine::Node* parent, glm::vec2 icon_position)
    : prefab_name_(prefab_name.empty() ? std::string(DefaultPrefabName) : std::move(prefab_name)),
      parent_(parent),
      icon_position_(icon_position) {}

MapIcon::~MapIcon() {
    ReleaseLoader();
    if (anim_tween_) anim_tween_->Kill();
}

void MapIcon::ReleaseLoader() {
    if (!loader_) return;
    loader_->Kill();
    loader_ = nullptr;
}

void MapIcon::Load() {
    is_loaded_ = false;
    ReleaseLoader();
    loader_ = ResLoader::Create();
    loader_->Add(GetIdsToLoad());
    loader_->Load({this, &MapIcon::OnLoadComplete}, nullptr);
}

// The loaded flag is set first because CanVisible reads it. A Show that came during the load has
// left is_showed_ set, and is honoured here.
void MapIcon::OnLoadComplete() {
    is_loaded_ = true;
    ReleaseLoader();
    if (is_showed_ && CanVisible()) Appear();
}

std::vector<std::string> MapIcon::GetIdsToLoad() const {
    return {prefab_name_};
}

void MapIcon::Show() {
    is_showed_ = true;
    if (CanVisible()) Appear();
}

void MapIcon::Hide() {
    is_showed_ = false;
    if (CanVisible() && is_appeared_) Disappear();
}

engine::Node* MapIcon::GetNewGameObject() {
    return Res::Prefabs().Instantiate(prefab_name_, parent_.Peek());
}

engine::Node* MapIcon::TakeGameObject(std::vector<engine::Ref<engine::Node>>& pool) {
    while (!pool.empty()) {
        engine::Ref<engine::Node> ref = pool.back();
        pool.pop_back();
        if (engine::Node* object = ref.Peek()) {
            object->SetParent(parent_.Peek(), false);
            return object;
        }
    }
    // The qualified name skips virtual dispatch: a kind whose GetNewGameObject calls
    // TakeGameObject would otherwise recurse without end once the pool is empty.
    return MapIcon::GetNewGameObject();
}

void MapIcon::BuildGameObject() {
    engine::Node* object = GetNewGameObject();
    object_ = object;
    if (!object) return;
    // Drawn by the camera that draws the canvas it stands in.
    if (const engine::Node* parent = object->Parent()) object->SetLayer(parent->Layer(), true);
    // Starts at zero so that Appear grows it in; an object taken from a pool may still carry its
    // earlier scale.
    object->SetLocalScale({0, 0, 1});
    Replacer::ReplaceImages(object);
}

float MapIcon::CameraZ() const {
    return 0;
}

float MapIcon::GetIconZ() const {
    return CameraZ() + 1;
}

// May run again on an icon already shown: the object is kept, listeners are not added twice, and
// the tween restarts from the current scale. Building comes before subscribing because a kind may
// look up its button while building.
void MapIcon::Appear() {
    if (!object_) BuildGameObject();
    if (!is_listening_) SetListeners(true);
    is_appeared_ = true;
    if (engine::Node* object = object_.Peek()) {
        object->SetActive(true);
        object->SetWorldPosition({icon_position_.x, icon_position_.y, GetIconZ()});
    }
    PlayScaleEffect(scale_, false, EaseType::BackOut);
}

void MapIcon::Disappear() {
    if (is_listening_) SetListeners(false);
    is_appeared_ = false;
    PlayScaleEffect(0, false, EaseType::BackIn);
}

// The running tween is killed first, even for a fast change, or it would go on overwriting the new
// scale. A scale of 2 becomes a local scale of 2 * 0.005 = 0.01.
void MapIcon::PlayScaleEffect(float scale, bool fast, EaseType ease) {
    if (anim_tween_) {
        anim_tween_->Kill();
        anim_tween_ = nullptr;
    }
    engine::Node* object = object_.Peek();
    if (!object) return;
    const float s = scale * BaseScale;
    if (fast) {
        object->SetLocalScale({s, s, 1});
        return;
    }
    anim_tween_ = KivTween::Reset(anim_tween_, {this, &MapIcon::OnScaleEffectComplete});
    anim_tween_->ScaleTo(object, glm::vec2(s, s), AnimScaleDuration)->SetDelay(AnimScaleDelay)->SetEase(ease);
}

void MapIcon::OnScaleEffectComplete() {
    if (anim_tween_) anim_tween_->Kill();
    anim_tween_ = nullptr;
}

void MapIcon::SetScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    // A hidden or shrinking icon only remembers the scale, which its next Appear grows to.
    if (is_appeared_) PlayScaleEffect(scale, true, EaseType::Linear);
}

glm::vec3 MapIcon::GetScale() const {
    return {scale_ * BaseScale, scale_ * BaseScale, 1};
}

// A killed icon is gone for good: a load still running is cancelled, so its completion cannot
// bring the icon back.
void MapIcon::Kill() {
    ReleaseLoader();
    is_showed_ = false;
    // Listeners go while object_ is still set, before the object is let go.
    if (is_listening_) SetListeners(false);
    if (anim_tween_) {
        anim_tween_->Kill();
        anim_tween_ = nullptr;
    }
    if (engine::Node* object = object_.Peek()) object->SetActive(false);
    object_ = nullptr;
    is_appeared_ = false;
}

} // namespace peaks
