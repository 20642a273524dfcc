#include "scripted/tutorials/tutorial_presenter.h"

#include <cmath>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_arrows.h"
#include "scripted/tutorials/tutorial_blocker.h"
#include "scripted/tutorials/tutorial_characters.h"
#include "scripted/tutorials/tutorial_room.h"
#include "scripted/tutorials/tutorial_system.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/loading_icon.h"

namespace peaks::tutorials {

// ---- fade group ----

void TransparentGroup::Init(std::vector<ITransparent*> children) {
    Alpha = 0.0f;
    Children = std::move(children);
    ChildrenAlphas.clear();
    for (ITransparent* child : Children) ChildrenAlphas.push_back(child->GetTransparency());
}

void TransparentGroup::ChangeAlpha(float alpha) {
    Alpha = alpha;
    for (size_t i = 0; i < Children.size(); ++i) Children[i]->SetTransparency(alpha * ChildrenAlphas[i]);
}

void TransparentGroup::Clear() {
    Children.clear();
    ChildrenAlphas.clear();
    TutorialPresenter = nullptr;
}

// ---- model ----

const std::vector<AreaPresenter*>& TutorialModel::ActiveAreas() {
    if (!active_areas_known_) {
        active_areas_.clear();
        for (const auto& area : Areas) {
            if (area->IsActive()) active_areas_.push_back(area.get());
        }
        active_areas_known_ = true;
    }
    return active_areas_;
}

void TutorialModel::SetAreas(std::vector<std::unique_ptr<AreaPresenter>> areas) {
    Areas = std::move(areas);
    active_areas_known_ = false;
}

void TutorialModel::ClearAreas() {
    Areas.clear();
    active_areas_.clear();
    active_areas_known_ = false;
}

// ---- view ----

TutorialView::TutorialView() = default;

TutorialView::~TutorialView() {
    if (Tween) Tween->Kill();
}

void TutorialView::Init(engine::Node* parent, engine::Node* parent_canvas, tutorials::TutorialPresenter* tutorial) {
    if (IsInit) return;
    IsInit = true;
    // The canvas outlives the views: a later one takes it over.
    engine::Node* canvas = parent_canvas ? parent_canvas->Find(CanvasTemplate) : nullptr;
    if (!canvas && parent_canvas) canvas = Res::Prefabs().Instantiate(CanvasTemplate, parent_canvas);
    if (canvas) {
        canvas->SetName(CanvasTemplate);
        canvas_ = canvas;
        if (engine::Node* blocker = canvas->Find(BlockerChild)) {
            blocker_ = blocker;
            blocker->SetActive(false);
            auto* catcher = blocker->GetComponent<TutorialBlocker>();
            if (!catcher) catcher = blocker->AddComponent<TutorialBlocker>();
            catcher->Presenter = tutorial;
        }
    }
    engine::Node* node = Res::Prefabs().Instantiate(TutorialTemplate, parent);
    if (node) {
        node->SetName(TutorialTemplate);
        node->SetActive(false);
        tutorial_ = node;
    }
    SpriteGroup = std::make_unique<TransparentGroup>();
    SpriteGroup->TutorialPresenter = tutorial;
    Tutorial = tutorial;
    Tween = KivTween::Create();
    Shadow = std::make_unique<tutorials::Shadow>();
    Shadow->Init(node ? node->Find(ShadowChild) : nullptr);
    Shadow->Scale(1920.0f, 1080.0f);
}

void TutorialView::Kill() {
    if (Shadow) Shadow->Kill();
    if (SpriteGroup) SpriteGroup->Clear();
    Tutorial = nullptr;
    if (Tween) Tween->Kill();
    Tween = nullptr;
    if (engine::Node* node = tutorial_.Peek()) node->Destroy();
    tutorial_ = nullptr;
    if (engine::Node* blocker = blocker_.Peek()) blocker->SetActive(false);
}

void TutorialView::OnFade(float alpha) {
    if (SpriteGroup) SpriteGroup->ChangeAlpha(alpha);
}

void TutorialView::FadeIn(bool, float duration) {
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->FromTo({this, &TutorialView::OnFade}, 0.0f, 1.0f, duration);
}

void TutorialView::FadeOut(float duration) {
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->FromTo({this, &TutorialView::OnFade}, 1.0f, 0.0f, duration);
}

void TutorialView::StopFade() {
    if (Tween) Tween = KivTween::Reset(Tween, nullptr);
    if (SpriteGroup) {
        SpriteGroup->Children.clear();
        SpriteGroup->ChildrenAlphas.clear();
    }
}

void TutorialView::SetActive(bool active) {
    if (active) FitToCamera();
    if (engine::Node* node = tutorial_.Peek()) node->SetActive(active);
    if (engine::Node* blocker = blocker_.Peek()) blocker->SetActive(active);
    // Lifted objects stay above the interface while the overlay is up.
    if (engine::Node* canvas = canvas_.Peek())
        canvas->SetSiblingIndex(static_cast<int>(canvas->Parent()->ChildCount()) - 1);
}

void TutorialView::FitToCamera() {
    engine::Node* node = tutorial_.Peek();
    if (!node || !node->Parent()) return;
    const auto* camera = node->Parent()->GetComponent<engine::Camera>();
    if (!camera) return;
    const float distance = camera->NearClip() + TutorialSystem::LayerDistanceBeyondNear;
    // Half the height the camera sees at the layer's distance, against half the screen's height
    // in layer units.
    float half_height = camera->OrthographicSize();
    if (!camera->Orthographic()) {
        constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
        half_height = distance * std::tan(camera->FieldOfView() * 0.5f * kDegreesToRadians);
    }
    const float scale = half_height / (TutorialScreenUnits().y / 2);
    const glm::vec3 position{0.0f, 0.0f, distance};
    // Depth shrinks with the rest: a piece lifted a little towards the camera, as a bubble's text
    // over its body, would otherwise come far nearer a perspective camera than its size says, and
    // be drawn larger and pushed out from the screen's middle.
    const glm::vec3 scales{scale, scale, scale};
    // Called every frame while shown: only a change moves the layer.
    if (node->LocalPosition() != position) node->SetLocalPosition(position);
    if (node->LocalScale() != scales) node->SetLocalScale(scales);
}

bool TutorialView::FollowScreen() {
    engine::Node* node = tutorial_.Peek();
    if (!node || !node->ActiveSelf()) return false;
    FitToCamera();
    const glm::vec2 units = TutorialScreenUnits();
    if (units == fitted_units_) return false;
    const bool first = fitted_units_ == glm::vec2(0.0f);
    fitted_units_ = units;
    if (Shadow) Shadow->Scale(1920.0f, 1080.0f);
    return !first;
}

engine::Node* TutorialView::TutorialObject() const {
    return tutorial_.Peek();
}

// ---- presenter ----

TutorialPresenter::TutorialPresenter() = default;

TutorialPresenter::~TutorialPresenter() {
    Kill();
}

void TutorialPresenter::Init(engine::Node* parent, engine::Node* parent_canvas, TutorialSystem*) {
    Tween = KivTween::Create();
    Model = std::make_unique<TutorialModel>();
    View = std::make_unique<TutorialView>();
    View->Init(parent, parent_canvas, this);
    Container = View->TutorialObject();
    Characters = std::make_unique<tutorials::CharactersController>();
    Characters->Init(Container.Peek());
    // The guide and its bubble keep clear of what the tutorial points at and of what the player
    // needs next on the screen under it.
    Characters->KeepClearOf = [this] {
        return Model ? KeepClearBoxes(Model->Areas) : std::vector<engine::ScreenRect>();
    };
}

void TutorialPresenter::Set(const TutorialSettings& settings) {
    Settings = &settings;
    OnDataUpdate();
}

void TutorialPresenter::OnDataUpdate() {
    Reset();
    Model->Id = Settings->Id;
    Model->NextTutorial = Settings->NextTutorial;
    Model->StartCondition = Settings->StartCondition;
    Model->StartLevel = Settings->StartLevel;
    Model->EndCondition = Settings->EndCondition;
    Model->EndTimeout = Settings->EndTimeout;
    Model->CanBeSkipped = Settings->CanBeSkipped;
    std::vector<std::unique_ptr<AreaPresenter>> areas;
    for (const TutorialAreaSettings& area_settings : Settings->Areas) {
        auto area = std::make_unique<AreaPresenter>();
        area->Init(Container.Peek(), area_settings.Type);
        area->Set(area_settings);
        areas.push_back(std::move(area));
    }
    Model->SetAreas(std::move(areas));
    Characters->SetData(Settings->Characters, Settings->Steps);
}

void TutorialPresenter::DestroyAreas() {
    if (!Model) return;
    for (const auto& area : Model->Areas) area->Destroy();
}

void TutorialPresenter::Reset() {
    if (View) View->StopFade();
    DestroyAreas();
    if (Tween) Tween->Reset();
    if (Characters) Characters->Clear();
    if (Model) Model->ClearAreas();
    area_click_used_ = false;
    // A show or hide still running would act on the next tutorial: end them here, with what
    // they hold.
    ++generation_;
    if (hiding_ || showing_) {
        if (hiding_) hide_cancelled_ = true;
        hiding_ = false;
        showing_ = false;
        IsFading = false;
        IsBubbleScaling = false;
        if (View) View->SetActive(false);
        Mouse.Unlock();
    }
    if (loading_icon_) {
        loading_icon_->HideAndKill();
        loading_icon_ = nullptr;
    }
}

void TutorialPresenter::HideAtOnce() {
    Reset();
    if (View) View->SetActive(false);
    Mouse.Unlock();
}

void TutorialPresenter::Kill() {
    Settings = nullptr;
    DestroyAreas();
    Model.reset();
    if (Characters) Characters->Clear();
    Characters.reset();
    if (Tween) Tween->Kill();
    Tween = nullptr;
    Container = nullptr;
    if (View) View->Kill();
    View.reset();
    Mouse.Unlock();
}

bool TutorialPresenter::CharactersLoading() const {
    return Characters && Characters->IsLoading();
}

engine::Routine TutorialPresenter::Show() {
    const uint64_t generation = generation_;
    showing_ = true;
    Mouse.Lock();
    View->SetActive(true);
    float waited = 0.0f;
    while (CharactersLoading()) {
        if (waited > WaitingLimit && !loading_icon_) {
            loading_icon_ = LoadingIcon::CreateImage();
            loading_icon_->Show(Game::Interfaces().Panels(), {0.0f, 0.0f}, 0.0f);
        }
        co_await engine::NextFrame();
        if (generation != generation_) co_return;
        waited += engine::FrameTime::Delta();
    }
    if (loading_icon_) {
        loading_icon_->HideAndKill();
        loading_icon_ = nullptr;
    }
    Characters->PlaceSpeaker();
    View->SpriteGroup->Init(GetTransparentChildren());
    View->SpriteGroup->ChangeAlpha(0.0f);
    IsFading = true;
    View->FadeIn(Model->CanBeSkipped, ShowDuration);
    Characters->FadeIn(ShowDuration);
    Tween->DoAfter({this, &TutorialPresenter::OnShowComplete}, ShowDuration);
    while (IsFading) {
        co_await engine::NextFrame();
        if (generation != generation_) co_return;
    }
    IsBubbleScaling = true;
    Characters->ShowBubble({this, &TutorialPresenter::OnBubbleScaleComplete});
    Mouse.Unlock();
    showing_ = false;
}

void TutorialPresenter::OnShowComplete() {
    IsFading = false;
    View->Shadow->ResetColliders();
    for (AreaPresenter* area : Model->ActiveAreas()) View->Shadow->AddAreaToCollider(area);
}

engine::Routine TutorialPresenter::Hide() {
    const uint64_t generation = generation_;
    hiding_ = true;
    hide_cancelled_ = false;
    Tween->DoAfter({this, &TutorialPresenter::MouseLockWithDelay}, MouseLockDelay);
    ChangeArrowsParents();
    IsBubbleScaling = true;
    Characters->HideBubble({this, &TutorialPresenter::OnBubbleScaleComplete});
    View->Shadow->ResetColliders();
    IsFading = true;
    while (IsBubbleScaling) {
        co_await engine::NextFrame();
        if (generation != generation_) co_return;
    }
    View->FadeOut(HideDuration);
    Characters->FadeOut(HideDuration);
    Tween->DoAfter({this, &TutorialPresenter::OnHideComplete}, HideDuration);
    while (IsFading) {
        co_await engine::NextFrame();
        if (generation != generation_) co_return;
    }
    View->SetActive(false);
    Mouse.Unlock();
    hiding_ = false;
}

void TutorialPresenter::OnHideComplete() {
    IsFading = false;
}

void TutorialPresenter::OnBubbleScaleComplete() {
    IsBubbleScaling = false;
}

void TutorialPresenter::MouseLockWithDelay() {
    Mouse.Lock();
}

void TutorialPresenter::ChangeArrowsParents() {
    engine::Node* shade = View->Shadow->Renderer ? View->Shadow->Renderer->GetNode() : nullptr;
    if (!shade) return;
    for (const auto& area : Model->Areas) {
        if (ArrowPresenter* arrow = area->Arrow(); arrow && arrow->View) arrow->View->SetParent(shade);
    }
}

void TutorialPresenter::OnActiveAreaClick() {
    if (Characters->AreStepsCompleted()) return;
    // An area reports one click: the step it advanced is the last one it can.
    for (AreaPresenter* area : Model->ActiveAreas()) {
        if (area->IsPointOnArea) area_click_used_ = true;
    }
    Characters->HideBubble({this, &TutorialPresenter::OnStepBubbleHidden});
}

void TutorialPresenter::OnStepBubbleHidden() {
    Characters->NextStep();
    Characters->ShowBubble(nullptr);
}

bool TutorialPresenter::NoActiveAreaCanReportClick() {
    for (AreaPresenter* area : Model->ActiveAreas()) {
        if (area->CanReportClick()) return false;
    }
    return true;
}

bool TutorialPresenter::AnsweredByArea() const {
    if (!Model || !Characters || !Characters->AreStepsCompleted()) return false;
    for (const auto& area : Model->Areas) {
        if (!area->IsActive()) continue;
        // The click may still be on its way to the area, its object's own handler first.
        const peaks::InteractiveObject* clicked = area->InteractiveObject.Peek();
        if (area->IsPointOnArea || (clicked && clicked->Clicking())) return true;
    }
    return false;
}

bool TutorialPresenter::IsPointInActiveAreas(glm::vec2) {
    const bool held = engine::Input::ButtonHeld(0);
    if (!Model) return held;
    const auto& active = Model->ActiveAreas();
    if (active.empty() || Model->EndCondition == peaks::EndCondition::OnClickAnywhere) return held;
    const peaks::EndCondition end = Model->EndCondition;
    const bool ends_by_area = end == peaks::EndCondition::OnActiveAreaClick ||
                              end == peaks::EndCondition::OnPressAndRelease ||
                              end == peaks::EndCondition::OnActiveAreaOver;
    // An area that can never report a click, or one that already did, would hold the tutorial
    // for good: a tap anywhere goes on instead.
    if (ends_by_area && NoActiveAreaCanReportClick()) return held;
    if (area_click_used_) return held;
    bool clicked = false;
    for (AreaPresenter* area : active) clicked = clicked || area->IsPointOnArea;
    return clicked;
}

void TutorialPresenter::OnSkipButtonClick() {
    if (!Model || !Model->CanBeSkipped) return;
    if (auto* system = Game::Tutorial().System.Peek()) system->FinishTutorialCheat();
}

void TutorialPresenter::FollowScreen() {
    if (!View) return;
    if (View->FollowScreen()) relayout_pending_ = true;
    // Lifted objects follow the screen's shape also while the overlay waits to come up. The
    // panels may take their new places a frame after the canvas took its new size: the lifted
    // objects are placed again then too, and while the overlay fades out: they go back into their
    // panels from where they stand.
    const glm::vec2 units = TutorialScreenUnits();
    const bool reshaped = units != lifted_units_;
    lifted_units_ = units;
    const bool relift = reshaped || relift_pending_;
    relift_pending_ = reshaped;
    if (Model) {
        for (const auto& area : Model->Areas) area->FollowLayout(relift);
    }
    // The characters grow in and shrink out by tweens of their own: they move once those end.
    // The room the speaker made is looked for again a frame after it went back to its place, once
    // the screen's cameras and the table have taken the new shape too.
    if (clear_pending_ && Characters) Characters->KeepSpeakerClear();
    clear_pending_ = false;
    if (!relayout_pending_ || IsFading || !Characters) return;
    relayout_pending_ = false;
    Characters->Reposition();
    clear_pending_ = true;
}

bool TutorialPresenter::CanBeFinished() const {
    return Characters && Characters->AreStepsCompleted();
}

std::vector<ITransparent*> TutorialPresenter::GetTransparentChildren() const {
    std::vector<ITransparent*> children;
    for (const auto& area : Model->Areas) {
        if (ArrowPresenter* arrow = area->Arrow(); arrow && arrow->View) children.push_back(arrow->View.get());
    }
    children.push_back(View->Shadow.get());
    for (const auto& character : Characters->Characters) {
        if (character->CharacterView) children.push_back(character->CharacterView.get());
    }
    return children;
}

} // namespace peaks::tutorials
