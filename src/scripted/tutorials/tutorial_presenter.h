#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "scripted/tutorials/tutorial_settings.h"

namespace engine {
class Node;
}

namespace peaks {
class KivTween;
class LoadingIcon;
} // namespace peaks

namespace peaks::tutorials {

class AreaPresenter;
class CharacterPresenter;
class CharactersController;
class Shadow;
class TutorialPresenter;
class TutorialSystem;

// A piece of the overlay that fades with it: its alpha now, and the full alpha it had in its
// template (every piece is made transparent and faded up to that).
class ITransparent {
public:
    virtual ~ITransparent() = default;
    virtual void SetTransparency(float transparency) = 0;
    virtual float GetTransparency() const = 0;
};

// Fades the arrows, the shade and the characters together by one factor.
class TransparentGroup {
public:
    void Init(std::vector<ITransparent*> children);
    void ChangeAlpha(float alpha);
    void Clear();

    std::vector<ITransparent*> Children;
    std::vector<float> ChildrenAlphas;
    tutorials::TutorialPresenter* TutorialPresenter = nullptr;
    float Alpha = 0.0f;
};

// What the running tutorial needs of its settings.
class TutorialModel {
public:
    // The active areas, in order; worked out on first use.
    const std::vector<AreaPresenter*>& ActiveAreas();
    void SetAreas(std::vector<std::unique_ptr<AreaPresenter>> areas);
    void ClearAreas();

    int32_t Id = 0;
    std::vector<std::unique_ptr<AreaPresenter>> Areas;
    std::vector<CharacterPresenter*> Characters;
    peaks::StartCondition StartCondition = peaks::StartCondition::None;
    std::string StartLevel;
    peaks::EndCondition EndCondition = peaks::EndCondition::OnActiveAreaClick;
    float EndTimeout = 0.0f;
    int32_t NextTutorial = 0;
    float SourceWidth = 0.0f;
    float SourceHeight = 0.0f;
    bool CanBeSkipped = false;

private:
    std::vector<AreaPresenter*> active_areas_;
    bool active_areas_known_ = false;
};

// The overlay's scene objects: the shade on the "Tutorial" layer in front of the camera, and the
// "TutorialCanvas" above the interface, where lifted interface objects go.
class TutorialView : public engine::Object {
public:
    static constexpr const char* TutorialTemplate = "Tutorial";
    static constexpr const char* CanvasTemplate = "TutorialCanvas";
    static constexpr const char* ShadowChild = "Shadow";
    // Catches every tap on the interface while the overlay is up, under the lifted objects.
    static constexpr const char* BlockerChild = "Blocker";

    TutorialView();
    ~TutorialView() override;

    // Builds the objects on the first call of the run only.
    void Init(engine::Node* parent, engine::Node* parent_canvas, tutorials::TutorialPresenter* tutorial);
    void Kill();
    void FadeIn(bool show_button, float duration);
    void FadeOut(float duration);
    void SetActive(bool active);

    engine::Node* TutorialObject() const;

    // Built: a second Init does nothing. The canvas stays for the whole run and is found again
    // by a later view.
    bool IsInit = false;
    std::unique_ptr<tutorials::Shadow> Shadow;
    std::unique_ptr<TransparentGroup> SpriteGroup;
    tutorials::TutorialPresenter* Tutorial = nullptr;
    KivTween* Tween = nullptr;

    // Frames the tutorial layer as the field plane is framed: the layer stands just beyond the
    // camera's near plane, and its units stay design units however the camera zooms.
    void FitToCamera();
    // Keeps the overlay over the whole screen while the window changes its size; true when the
    // screen's shape changed since the last call, so that what stands on the layer is placed anew.
    bool FollowScreen();
    // Ends a fade under way and forgets the pieces it faded: they may be gone with a reset.
    void StopFade();

private:
    void OnFade(float alpha);

    engine::Ref<engine::Node> tutorial_;
    engine::Ref<engine::Node> canvas_;
    engine::Ref<engine::Node> blocker_;
    glm::vec2 fitted_units_{0.0f};
};

// Builds one tutorial's overlay from its settings and animates it in and out; reused for every
// tutorial. Owns the model, the view, the areas, the characters and the fade group.
class TutorialPresenter : public engine::Object {
public:
    static constexpr float ShowDuration = 0.3f;
    static constexpr float HideDuration = 0.2f;
    // Characters that load longer than this show the loading icon.
    static constexpr float WaitingLimit = 0.25f;
    // A hide takes the pointer this long after it began.
    static constexpr float MouseLockDelay = 0.15f;
    static constexpr const char* MouseLockerName = "TutorialPresenter";

    TutorialPresenter();
    ~TutorialPresenter() override;

    void Init(engine::Node* parent, engine::Node* parent_canvas, TutorialSystem* system);
    void Set(const TutorialSettings& settings);
    void Reset();
    // Clears the tutorial and takes its overlay away now, without a fade.
    void HideAtOnce();
    void Kill();
    engine::Routine Show();
    engine::Routine Hide();
    void OnActiveAreaClick();
    bool IsPointInActiveAreas(glm::vec2 point);
    void OnSkipButtonClick();

    peaks::EndCondition EndCondition() const { return Model ? Model->EndCondition : peaks::EndCondition::Unknown; }
    float EndTimeout() const { return Model ? Model->EndTimeout : 0.0f; }
    bool CanBeFinished() const;
    // The last speech step is up and a tap on an active area has answered it.
    bool AnsweredByArea() const;
    // Keeps the shown overlay fitted to a window that changes its size; called every frame.
    void FollowScreen();
    bool IsFadingNow() const { return IsFading; }
    // A hide routine runs (from its start to its end or to a reset).
    bool IsHiding() const { return hiding_; }
    // The last hide was ended by a reset before it finished.
    bool LastHideCancelled() const { return hide_cancelled_; }
    // Counts the resets: a routine that saw another value before its wait was cut short.
    uint64_t Generation() const { return generation_; }

    // The pointer test that a tutorial without areas able to report a click falls back on:
    // every active area lacks an object, lies in the world or has nothing to click.
    bool NoActiveAreaCanReportClick();

    const TutorialSettings* Settings = nullptr;
    std::unique_ptr<TutorialView> View;
    std::unique_ptr<TutorialModel> Model;
    std::unique_ptr<tutorials::CharactersController> Characters;
    KivTween* Tween = nullptr;
    engine::Ref<engine::Node> Container;
    bool IsFading = false;
    bool IsBubbleScaling = false;
    MouseLocker Mouse{MouseLockerName};

private:
    bool relayout_pending_ = false;
    bool relift_pending_ = false;
    glm::vec2 lifted_units_{0.0f};
    bool clear_pending_ = false;
    void OnDataUpdate();
    void OnShowComplete();
    void OnHideComplete();
    void OnBubbleScaleComplete();
    void MouseLockWithDelay();
    void ChangeArrowsParents();
    void OnStepBubbleHidden();
    std::vector<ITransparent*> GetTransparentChildren() const;
    void DestroyAreas();
    bool CharactersLoading() const;

    LoadingIcon* loading_icon_ = nullptr;
    // A reset ends the running show and hide: each checks its generation after every wait.
    uint64_t generation_ = 0;
    bool showing_ = false;
    bool hiding_ = false;
    bool hide_cancelled_ = false;
    // The step that an area's click advanced; later steps take a tap anywhere.
    bool area_click_used_ = false;
};

} // namespace peaks::tutorials
