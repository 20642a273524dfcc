#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "worldmap/views/loc_view_prefab.h"

namespace engine {
class Animator;
}

namespace peaks {

class KivTween;
enum class LocCharacter3DAnimState;

// The pop of a 3D character: the model widens quickly and rises with an overshoot, and its
// shadow grows with it; disappearing shrinks both back to nothing.
class LocCharacter3DViewAppearEffect : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    static constexpr float EffectDuration = 0.75f;

    ~LocCharacter3DViewAppearEffect() override;
    void Init(engine::Node* container, engine::Node* shadow);
    void Appear(bool fast, Action on_complete);
    void Disappear(bool fast, Action on_complete);
    void Kill();
    void SetTimeScale(float time_scale) { time_scale_ = time_scale; }
    bool Running() const { return tween_ != nullptr; }

private:
    void Play(bool fast, bool appear);
    void OnAppearStep(float p);
    void OnDisappearStep(float p);
    void OnComplete();

    engine::Ref<engine::Node> transform_;
    engine::Ref<engine::Node> shadow_transform_;
    glm::vec3 local_scale_{1};
    glm::vec3 shadow_local_scale_{0};
    glm::vec3 start_scale_{0};
    KivTween* tween_ = nullptr;
    Action callback_;
    float time_scale_ = 1;
};

// The map view of a 3D character: an object template with a "Container" whose first child is
// the model (parts moved by the template's animation states) and an optional "Shadow". The view
// stays placed once the render has reached it; the model is active only while the camera's
// preload area or viewport covers it, or while the character walks (HardInPreload).
class LocCharacter3DView : public LocViewPrefab {
public:
    static constexpr const char* AnimatorStageKeyName = "Stage";
    static constexpr const char* AnimatorCurrentStageKeyName = "CurrentStage";
    static constexpr const char* AnimatorOnStateChangeTriggerKeyName = "OnStateChange";
    static constexpr const char* AnimatorIdleIndexKeyName = "IdleIndex";
    static const glm::vec3 IsometricRotation;

    LocCharacter3DView();
    ~LocCharacter3DView() override;

    void EnterPreload() override;
    void ExitPreload() override;
    void EnterViewport() override;
    void ExitViewport() override;
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    // A resident's model, rig and animator take about as long to put in the scene as eight
    // ordinary views.
    int ShowCost() const override { return 8; }

    void SetAnimSpeed(float speed);
    void PlayAnim(LocCharacter3DAnimState state);
    void Rotate(const glm::quat& rotation);
    void Rotate(float angle);
    float GetAngle() const;
    void SetScale(float scale);
    float GetScale() const;
    void SetHardInPreload(bool value);
    void Appear(bool fast, engine::Callback<void()> callback);
    void Disappear(bool fast, engine::Callback<void()> callback);
    void SetTimeScale(float time_scale) { time_scale_ = time_scale; }
    float TimeScale() const { return time_scale_; }
    void UpdateContainerByPreload();
    // Where the model's feet stand from the view's place on the map (its corner): the template's
    // "Container", read from the placed object or the loaded template; zero before either exists.
    glm::vec2 Feet() const;
    // Writes the placed object's position (or the stored one) with this depth.
    void MoveTo(const glm::vec3& position);
    // The order of the model among the map views, on its sorting group.
    void SetDrawOrder(int order);
    int DrawOrder() const { return draw_order_; }

    bool HardInPreload() const { return hard_in_preload_; }
    engine::Animator* Animator() const;
    engine::Node* Container() const { return container_.Peek(); }
    engine::Node* ContainerChild() const { return container_child_.Peek(); }
    int RequestedStage() const { return stage_; }

private:
    engine::Ref<engine::Animator> animator_;
    bool hard_in_preload_ = false;
    engine::Ref<engine::Node> container_;
    engine::Ref<engine::Node> container_child_;
    glm::quat quaternion_{1, 0, 0, 0};
    std::unique_ptr<LocCharacter3DViewAppearEffect> appear_effect_;
    engine::Ref<engine::Node> shadow_transform_;
    float time_scale_ = 1;
    float anim_speed_ = 1;
    // The state asked of the controller last; -1 before the first.
    int stage_ = -1;
    int draw_order_ = 0;
};

} // namespace peaks
