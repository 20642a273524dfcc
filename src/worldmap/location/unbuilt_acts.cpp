/*
 * Plays one act script, a tree of JSON nodes, on a map world. Start picks the behaviour by the
 * node's type: groups build a child player for each child node, while the others change the render
 * set, load, move the camera, fade or animate views. Whether a step ends at once or through a
 * later callback, it ends in Complete, which hands control back to whoever started the player.
 * Stop ends a run without that call.
 */
#include "worldmap/location/unbuilt_acts.h"

#include <glm/geometric.hpp>

#include "content/resources/res_loader.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/location/map_world.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_anim_modify.h"

namespace peaks::unbuilt::worldmap {

namespace {

// The act engine's timings: a camera flight of the Auto style and a view fade.
constexpr float MovingDuration = 1.0f;
constexpr float FadeDuration = 0.75f;
// Closer than this the camera does not move at all.
constexpr float DistanceMin = 0.05f;

// The single View comes first, then Views in their order; an id named in both appears twice.
std::vector<std::string> Targets(const ActJson& json) {
    std::vector<std::string> ids;
    if (!json.View.empty()) ids.push_back(json.View);
    for (const std::string& id : json.Views) ids.push_back(id);
    return ids;
}

} // namespace

ActPlayer::ActPlayer(const ActJson& json, MapWorld& world) : json_(json), world_(world) {}

ActPlayer::~ActPlayer() {
    Stop();
}

void ActPlayer::Start(Action on_complete) {
    // A second Start drops the run in progress, whose completion callback is then never called.
    Stop();
    on_complete_ = std::move(on_complete);
    playing_ = true;
    const std::string& type = json_.Type;
    if (type == "Queue" || type == "Together") {
        children_.clear();
        for (const ActJson& child : json_.Children) children_.push_back(std::make_unique<ActPlayer>(child, world_));
        if (type == "Queue") {
            next_child_ = 0;
            StartNextChild();
            return;
        }
        pending_ = children_.size() + 1; // one for the start itself, so that quick children wait
        for (auto& child : children_) child->Start({this, &ActPlayer::OnTogetherChildComplete});
        // Drops the start's own count. With three children of which two finish inside Start,
        // pending_ goes 4, 3, 2, then 1 here, and the last child brings it to 0. An empty group
        // goes from 1 to 0 and completes at once.
        OnTogetherChildComplete();
    } else if (type == "Load") {
        StartLoad();
    } else if (type == "MoveTo") {
        StartFly();
    } else if (type == "AddToRender") {
        for (const std::string& id : Targets(json_)) world_.AddToRender(id);
        Complete();
    } else if (type == "RemoveFromRender") {
        for (const std::string& id : Targets(json_)) world_.RemoveFromRender(id);
        Complete();
    } else if (type == "Redraw") {
        world_.Redraw();
        Complete();
    } else if (type == "ViewAlphaEffect") {
        StartFade();
    } else if (type == "PlayAnim") {
        StartPlayAnim();
    } else {
        engine::log::Error("No act of the kind {} can play on the map", type);
        // An unknown kind still completes, so that a queue holding it goes on.
        Complete();
    }
}

void ActPlayer::Stop() {
    if (!playing_) return;
    playing_ = false;
    on_complete_ = nullptr;
    for (auto& child : children_) child->Stop();
    if (loader_) {
        loader_->Kill();
        loader_ = nullptr;
    }
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
        // A fade cut short leaves its sprites opaque, whichever way it ran; faded_ must still be
        // filled here.
        ApplyAlpha(1);
    }
    faded_.clear();
}

void ActPlayer::Complete() {
    if (!playing_) return;
    playing_ = false;
    // The callback may start this player again or destroy it, so the state is reset first and no
    // member is touched afterwards.
    Action done = std::move(on_complete_);
    on_complete_ = nullptr;
    if (done) done();
}

void ActPlayer::StartNextChild() {
    if (!playing_) return;
    if (next_child_ >= children_.size()) {
        Complete();
        return;
    }
    // The index moves on before the child starts, because a child that finishes inside Start comes
    // straight back here through OnChildComplete.
    ActPlayer* child = children_[next_child_++].get();
    child->Start({this, &ActPlayer::OnChildComplete});
}

void ActPlayer::OnChildComplete() {
    StartNextChild();
}

void ActPlayer::OnTogetherChildComplete() {
    if (pending_ > 0 && --pending_ == 0) Complete();
}

void ActPlayer::StartLoad() {
    std::vector<std::string> ids;
    for (const std::string& id : Targets(json_)) {
        LocView* view = world_.FindView(id);
        if (!view) continue;
        for (const std::string& resource : view->GetIdsToLoad()) ids.push_back(resource);
    }
    if (ids.empty()) {
        Complete();
        return;
    }
    loader_ = ResLoader::Create();
    loader_->Add(ids);
    loader_->Load({this, &ActPlayer::OnLoaded}, nullptr);
}

void ActPlayer::OnLoaded() {
    if (loader_) {
        loader_->Kill();
        loader_ = nullptr;
    }
    Complete();
}

void ActPlayer::StartFly() {
    LocView* view = world_.FindView(json_.View);
    if (!view) {
        engine::log::Error("ActMoveTo cant find view {}", json_.View);
        Complete();
        return;
    }
    const glm::vec2 spot = view->GetCameraPosition();
    LocWorldCamera& camera = world_.Camera();
    const glm::vec3 from = camera.GetPosition();
    // The vertical offset counts downwards: a spot at (10, 5) with the offset (2, 3) gives (12,
    // 2). The camera keeps its z.
    const glm::vec3 to{spot.x + json_.CameraOffset.x, spot.y - json_.CameraOffset.y, from.z};
    if (glm::distance(glm::vec2(from), glm::vec2(to)) < DistanceMin) {
        Complete();
        return;
    }
    // TimeScale stretches the time: 2 doubles the flight, 0.5 halves it.
    const float duration = MovingDuration * json_.TimeScale;
    if (json_.CameraZoom > 0) world_.Zoom().SetZoom(json_.CameraZoom, duration);
    if (!camera.Enabled()) {
        // A hidden map only moves its logical camera.
        camera.SetPosition(to);
        Complete();
        return;
    }
    camera.Move(to, duration, {this, &ActPlayer::OnFlown});
}

void ActPlayer::OnFlown() {
    Complete();
}

void ActPlayer::StartFade() {
    faded_.clear();
    for (const std::string& id : json_.Views) {
        LocView* view = world_.FindView(id);
        if (!view) {
            engine::log::Error("ActViewEffect cant find view ViewId = {}", id);
            continue;
        }
        engine::Node* object = view->GetSceneObject();
        if (!object) {
            // Off screen: nothing to fade.
            continue;
        }
        for (engine::SpriteRenderer* sprite : object->GetComponentsInChildren<engine::SpriteRenderer>(true))
            faded_.emplace_back(sprite);
    }
    if (faded_.empty()) {
        Complete();
        return;
    }
    // Any Id but "Disappear" fades in, an empty one included.
    const bool appear = json_.Id != "Disappear";
    // Set at once, so that the sprites do not show at their old alpha before the tween's first
    // step.
    ApplyAlpha(appear ? 0.0f : 1.0f);
    tween_ = KivTween::Create();
    tween_->Reset({this, &ActPlayer::OnFaded});
    tween_->FromTo(engine::Callback<void(float)>(this, &ActPlayer::OnFadeStep), appear ? 0.0f : 1.0f,
                   appear ? 1.0f : 0.0f, FadeDuration * json_.TimeScale);
}

void ActPlayer::OnFadeStep(float alpha) {
    ApplyAlpha(alpha);
}

void ActPlayer::ApplyAlpha(float alpha) {
    for (const auto& sprite : faded_) {
        // A sprite may be gone before the fade ends; its reference then yields null and it is
        // passed over.
        if (engine::SpriteRenderer* renderer = sprite.Peek()) {
            engine::Color color = renderer->GetColor();
            color.a = alpha;
            renderer->SetColor(color);
        }
    }
}

void ActPlayer::OnFaded() {
    // The faded objects go back to their pools soon; they must come out of them opaque.
    ApplyAlpha(1);
    faded_.clear();
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    Complete();
}

void ActPlayer::StartPlayAnim() {
    LocView* view = world_.FindView(json_.View);
    // A missing view casts to null as well, so it completes quietly, just like a view of another
    // kind.
    auto* anim = dynamic_cast<LocViewAnimModify*>(view);
    if (!anim) {
        Complete();
        return;
    }
    // OnFlown serves here too, as all it does is complete.
    anim->PlayAnim({this, &ActPlayer::OnFlown});
}

} // namespace peaks::unbuilt::worldmap
