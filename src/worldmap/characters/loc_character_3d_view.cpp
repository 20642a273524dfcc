/*
 * Places a template's model on the map and drives its animation, facing, speed, order and pop
 * effect. Stage, rotation, speed and draw order are kept in fields, so they can be set while no
 * object exists. AddToParent finds the nodes, writes the kept values to them and builds the
 * effect; RemoveFromParent lets the nodes go and keeps the values for the next placing. The effect
 * scales the container while SetScale scales the model inside it, so neither overwrites the other.
 * Camera hooks end in UpdateContainerByPreload, which switches the container on or off.
 */
#include "worldmap/characters/loc_character_3d_view.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"
#include "tween/ease.h"
#include "tween/kiv_tween.h"
#include "worldmap/characters/loc_character_3d.h"

namespace peaks {

namespace {

constexpr float kBackOvershoot = 1.70158f;

// The conversion goes through a node so that it follows the engine's own Euler convention;
// GetAngle goes back the same way.
glm::quat EulerDegrees(const glm::vec3& degrees) {
    engine::Node scratch;
    scratch.SetLocalEuler(degrees);
    return scratch.LocalRotation();
}

} // namespace

const glm::vec3 LocCharacter3DView::IsometricRotation{-30, 40, -20};

// The appear effect -----------------------------------------------------------------------------

LocCharacter3DViewAppearEffect::~LocCharacter3DViewAppearEffect() {
    // The tween is bound to this object's methods, so it must end with it.
    if (tween_) tween_->Kill();
}

// Records the scales that count as full size. It has to run after the container has got its final
// scale, since Appear grows towards the values read here.
void LocCharacter3DViewAppearEffect::Init(engine::Node* container, engine::Node* shadow) {
    transform_ = container;
    shadow_transform_ = shadow;
    local_scale_ = container ? container->LocalScale() : glm::vec3(1);
    shadow_local_scale_ = shadow ? shadow->LocalScale() : glm::vec3(0);
}

void LocCharacter3DViewAppearEffect::Appear(bool fast, Action on_complete) {
    // A callback still waiting from an interrupted run is replaced here and is then not called.
    callback_ = std::move(on_complete);
    start_scale_ = glm::vec3(0);
    Play(fast, true);
}

void LocCharacter3DViewAppearEffect::Disappear(bool fast, Action on_complete) {
    // Shrinking starts from the present scale, so a Disappear that cuts an Appear short does not
    // jump to full size first.
    start_scale_ = transform_ ? transform_->LocalScale() : glm::vec3(0);
    callback_ = std::move(on_complete);
    Play(fast, false);
}

void LocCharacter3DViewAppearEffect::Play(bool fast, bool appear) {
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    // The fast path applies the end state and completes at once: the callback has run before
    // Appear or Disappear returns. Progress 1 means full scale when appearing and zero when
    // disappearing.
    if (fast) {
        appear ? OnAppearStep(1) : OnDisappearStep(1);
        OnComplete();
        return;
    }
    tween_ = KivTween::Reset(tween_, nullptr);
    auto step = appear ? engine::Callback<void(float)>(this, &LocCharacter3DViewAppearEffect::OnAppearStep)
                       : engine::Callback<void(float)>(this, &LocCharacter3DViewAppearEffect::OnDisappearStep);
    // The time scale stretches the effect: at 2 it lasts 0.75 * 2 = 1.5. The same value divides
    // the animator speed, so both slow down together.
    tween_->DoProgress(std::move(step), time_scale_ * EffectDuration)
        ->SetOnComplete({this, &LocCharacter3DViewAppearEffect::OnComplete});
}

// The model widens quickly and rises with an overshoot.
void LocCharacter3DViewAppearEffect::OnAppearStep(float p) {
    // Progress is doubled and capped, so the width is complete at p = 0.5 and holds from there on.
    const float c = EaseFunctions::SineOut(std::min(1.0f, 2 * p));
    // The back curve passes 1 before it settles there: at p = 0.5 it gives about 1.09, so the
    // model is then 9% too tall while its width is already exact.
    const float b = EaseFunctions::BackOut(p, kBackOvershoot);
    if (engine::Node* node = transform_.Peek()) {
        const glm::vec3 s = start_scale_, l = local_scale_;
        // Each axis goes from the start scale to the full one; a factor above 1 carries y beyond
        // its full value for a while.
        node->SetLocalScale({s.x + (l.x - s.x) * c, s.y + (l.y - s.y) * b, s.z + (l.z - s.z) * c});
    }
    if (engine::Node* shadow = shadow_transform_.Peek()) shadow->SetLocalScale(b * shadow_local_scale_);
}

void LocCharacter3DViewAppearEffect::OnDisappearStep(float p) {
    // This curve first dips below zero, so 1 - e exceeds 1 and the model swells a little before it
    // shrinks.
    const float e = EaseFunctions::BackIn(p, kBackOvershoot);
    if (engine::Node* node = transform_.Peek()) node->SetLocalScale(start_scale_ * (1 - e));
    if (engine::Node* shadow = shadow_transform_.Peek()) shadow->SetLocalScale((1 - e) * shadow_local_scale_);
}

void LocCharacter3DViewAppearEffect::OnComplete() {
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
    // The field is emptied before the call because the callback may start another effect, which
    // stores a callback of its own; clearing afterwards would wipe that one. The call comes last,
    // so the callback may also remove the view and this effect with it.
    Action callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
}

// Abandons the effect without calling the waiting callback, and lets go of the nodes at whatever
// scale they have reached.
void LocCharacter3DViewAppearEffect::Kill() {
    transform_ = nullptr;
    shadow_transform_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    callback_ = nullptr;
}

// The view --------------------------------------------------------------------------------------

LocCharacter3DView::LocCharacter3DView() {
    // Once reached, a walker stays placed: its model only sleeps while the camera is away.
    show_always_ = true;
}

LocCharacter3DView::~LocCharacter3DView() = default;

// In all four camera hooks the base runs first, because the container's state is worked out from
// preload and viewport flags that live in the base.
void LocCharacter3DView::EnterPreload() {
    LocViewPrefab::EnterPreload();
    UpdateContainerByPreload();
}

void LocCharacter3DView::ExitPreload() {
    LocViewPrefab::ExitPreload();
    UpdateContainerByPreload();
}

void LocCharacter3DView::EnterViewport() {
    LocViewPrefab::EnterViewport();
    UpdateContainerByPreload();
}

void LocCharacter3DView::ExitViewport() {
    LocViewPrefab::ExitViewport();
    UpdateContainerByPreload();
}

void LocCharacter3DView::AddToParent(engine::Node* parent) {
    LocViewPrefab::AddToParent(parent);
    engine::Node* object = scene_object_.Peek();
    // Without a placed object the references stay empty, and the setters just keep their values
    // for a later placing.
    if (!object) return;
    engine::Node* container = object->Find("Container");
    container_ = container;
    if (container) {
        container->SetLocalEuler(IsometricRotation);
        const glm::vec3 scale = container->LocalScale();
        // Only the depth is overwritten, with -1 whatever the template holds. This comes before
        // the effect's Init, which then takes -1 as part of the full scale.
        container->SetLocalScale({scale.x, scale.y, -1});
    }
    engine::Node* model = container && container->ChildCount() > 0 ? container->Child(0) : nullptr;
    container_child_ = model;
    engine::Animator* animator = model ? model->GetComponent<engine::Animator>() : nullptr;
    animator_ = animator;
    if (animator) {
        animator->SetEnabled(true);
        animator->SetKeepStateOnDisable(true);
        animator->SetSpeed(anim_speed_ / time_scale_);
    }
    engine::Node* shadow = object->Find("Shadow");
    shadow_transform_ = shadow;
    appear_effect_ = std::make_unique<LocCharacter3DViewAppearEffect>();
    appear_effect_->Init(container, shadow);
    // Applies a rotation that may have been requested before there was a model.
    if (model) model->SetLocalRotation(quaternion_);
    if (auto* group = object->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(draw_order_);
    // A placed object from the pool may still be asked for an older state.
    if (animator && stage_ >= 0) {
        // Unlike PlayAnim, this does not compare with the animator's present stage: the trigger
        // fires even if the number already matches.
        animator->SetInteger(AnimatorStageKeyName, stage_);
        animator->SetInteger(AnimatorIdleIndexKeyName, 0);
        animator->SetTrigger(AnimatorOnStateChangeTriggerKeyName);
    }
    // The camera may have come near before the container existed, so its state is settled now.
    UpdateContainerByPreload();
}

glm::vec2 LocCharacter3DView::Feet() const {
    if (const engine::Node* container = container_.Peek()) return glm::vec2(container->LocalPosition());
    if (!Res::Prefabs().Has(Id())) return glm::vec2(0.0f);
    const std::shared_ptr<const engine::Template>* found = Res::Prefabs().Find(Id());
    // The entry and the template pointer inside it can each be empty, and both are tested before
    // use.
    const engine::TemplateNode* container = found && *found ? (*found)->FindNode("Container") : nullptr;
    return container ? glm::vec2(container->position) : glm::vec2(0.0f);
}

void LocCharacter3DView::RemoveFromParent() {
    // The animator is stopped and the references are dropped while the object is still held; the
    // base call comes last.
    if (engine::Animator* animator = animator_.Peek()) animator->SetEnabled(false);
    animator_ = nullptr;
    container_ = nullptr;
    container_child_ = nullptr;
    shadow_transform_ = nullptr;
    if (appear_effect_) appear_effect_->Kill();
    appear_effect_.reset();
    LocViewPrefab::RemoveFromParent();
}

engine::Animator* LocCharacter3DView::Animator() const {
    return animator_.Peek();
}

void LocCharacter3DView::SetAnimSpeed(float speed) {
    anim_speed_ = speed;
    // With speed 1 and a time scale of 2 the animator runs at 0.5. The time scale must not be
    // zero. SetTimeScale just stores its value, so a running animator follows it at the next
    // SetAnimSpeed or placing.
    if (engine::Animator* animator = animator_.Peek()) animator->SetSpeed(speed / time_scale_);
}

void LocCharacter3DView::PlayAnim(LocCharacter3DAnimState state) {
    const int stage = static_cast<int>(state);
    engine::Animator* animator = animator_.Peek();
    if (!animator) {
        // Nothing can play yet; AddToParent starts the remembered stage.
        stage_ = stage;
        return;
    }
    stage_ = stage;
    // Asking again for the stage already set must not fire the trigger, or the state would start
    // over.
    if (animator->GetInteger(AnimatorStageKeyName) == stage) return;
    animator->SetInteger(AnimatorStageKeyName, stage);
    animator->SetInteger(AnimatorIdleIndexKeyName, 0);
    animator->SetTrigger(AnimatorOnStateChangeTriggerKeyName);
}

void LocCharacter3DView::Rotate(const glm::quat& rotation) {
    quaternion_ = rotation;
    if (engine::Node* model = container_child_.Peek()) model->SetLocalRotation(rotation);
}

void LocCharacter3DView::Rotate(float angle) {
    Rotate(EulerDegrees({0, angle, 0}));
}

// Reads the model when there is one, otherwise the kept rotation, so the angle is also available
// before placing.
float LocCharacter3DView::GetAngle() const {
    engine::Node scratch;
    scratch.SetLocalRotation(quaternion_);
    if (const engine::Node* model = container_child_.Peek()) return model->LocalEuler().y;
    return scratch.LocalEuler().y;
}

// The scale is not kept in a field: without a model the call does nothing, and GetScale then
// answers 1.
void LocCharacter3DView::SetScale(float scale) {
    if (engine::Node* model = container_child_.Peek()) model->SetLocalScale(glm::vec3(scale));
}

float LocCharacter3DView::GetScale() const {
    const engine::Node* model = container_child_.Peek();
    return model ? model->LocalScale().x : 1;
}

void LocCharacter3DView::SetHardInPreload(bool value) {
    hard_in_preload_ = value;
    // Switching on also marks the view as preloaded. Switching off clears just the hard flag, so
    // the container can stay active through the other two.
    if (value) is_in_preload_ = true;
    UpdateContainerByPreload();
}

void LocCharacter3DView::Appear(bool fast, engine::Callback<void()> callback) {
    UpdateContainerByPreload();
    // With no object there is nothing to animate, but the caller may be waiting, so the callback
    // runs immediately.
    if (!appear_effect_) {
        if (callback) callback();
        return;
    }
    appear_effect_->SetTimeScale(time_scale_);
    appear_effect_->Appear(fast, std::move(callback));
}

void LocCharacter3DView::Disappear(bool fast, engine::Callback<void()> callback) {
    UpdateContainerByPreload();
    if (!appear_effect_) {
        if (callback) callback();
        return;
    }
    appear_effect_->SetTimeScale(time_scale_);
    appear_effect_->Disappear(fast, std::move(callback));
}

void LocCharacter3DView::UpdateContainerByPreload() {
    // Any one of the three flags is enough to keep the container active.
    if (engine::Node* container = container_.Peek())
        container->SetActive(is_in_preload_ || is_in_viewport_ || hard_in_preload_);
}

void LocCharacter3DView::MoveTo(const glm::vec3& position) {
    // The position is stored even without an object, and listeners are told after both the stored
    // and the placed position are up to date.
    LocView::SetPosition(position);
    if (engine::Node* object = scene_object_.Peek()) object->SetLocalPosition(position);
    InvokeOnPositionChange();
}

void LocCharacter3DView::SetDrawOrder(int order) {
    // Kept for AddToParent, which writes it to the sorting group of the next placed object.
    draw_order_ = order;
    engine::Node* object = scene_object_.Peek();
    if (auto* group = object ? object->GetComponent<engine::SortingGroup>() : nullptr) group->SetSortingOrder(order);
}

} // namespace peaks
