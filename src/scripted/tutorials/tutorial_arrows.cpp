/*
 * Shows the arrow that points at a tutorial area's object. ArrowPresenter creates a single or
 * double view under the object, asks the area for the point to aim at, and adds the offsets from
 * the settings. The view then bobs around that point with an endless tween until it is killed.
 * Follow moves the centre of the bob when the object has moved. Init must come before Set, and
 * after Kill the presenter does nothing until Init runs again.
 */
#include "scripted/tutorials/tutorial_arrows.h"

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "engine/animation/vector_clip.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/interfaces_manager.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks::tutorials {

namespace {

float DirectionAngle(ArrowDirection dir) {
    switch (dir) {
        case ArrowDirection::Up: return 180.0f;
        case ArrowDirection::Down: return 0.0f;
        case ArrowDirection::Left: return -90.0f;
        case ArrowDirection::Right: return 90.0f;
        default: throw std::invalid_argument("Unknown arrow direction");
    }
}

// Null when the root, the container or the clip is missing; DoubleArrowView skips such an arrow.
engine::VectorClip* FindClip(engine::Node* root, const char* container) {
    engine::Node* node = root ? root->Find(std::string("ArrowsRoot/") + container) : nullptr;
    return node ? node->GetComponentInChildren<engine::VectorClip>(true) : nullptr;
}

} // namespace

Arrow::~Arrow() {
    // The tween calls SetPositionAnim on this object, so it must not outlive it.
    if (Tween) Tween->Kill();
}

// The derived Init sets TemplateName first. If no node comes back, the methods that move the arrow
// do nothing.
void Arrow::Init(engine::Node* parent) {
    engine::Node* node = Res::Prefabs().Instantiate(TemplateName, parent);
    if (node) node->SetName(TemplateName);
    object_ = node;
    Tween = KivTween::Create();
}

void Arrow::Kill() {
    if (Tween) Tween->Kill();
    Tween = nullptr;
    Renderer = nullptr;
    if (engine::Node* node = object_.Peek()) node->Destroy();
    object_ = nullptr;
}

void Arrow::SetParent(engine::Node* parent) {
    if (engine::Node* node = object_.Peek()) node->SetParent(parent, true);
}

void Arrow::SetPositionAndDirection(float x, float y, ArrowDirection dir) {
    // Computed before anything changes, because an unknown direction throws.
    const float angle = DirectionAngle(dir);
    Direction = dir;
    engine::Node* node = object_.Peek();
    if (!node) return;
    node->SetLocalPosition({x, y, 0.0f});
    node->SetLocalEuler({0.0f, 0.0f, angle});
    // Read back in world space after the local placement, since the bob adds its offset to a world
    // position.
    Position = node->WorldPosition();
}

void Arrow::SetLocalScale(const glm::vec3& scale) {
    if (engine::Node* node = object_.Peek()) node->SetLocalScale(scale);
}

void Arrow::StartAnim(float ratio) {
    if (!Tween) Tween = KivTween::Create();
    // Puts the arrow at the start of its swing now, without waiting for the tween's first step.
    SetPositionAnim(-ratio);
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->FromTo({this, &Arrow::SetPositionAnim}, -ratio, ratio, BobDuration)->SetRepeat(-1, RepeatType::Yoyo);
}

void Arrow::StopAnim() {
    if (Tween) Tween->Kill();
    Tween = nullptr;
}

// Counts from the stored centre and not from the current place, so steps don't add up to a drift.
// With a centre at x = 3 and a ratio of 0.2, Left swings from 2.8 to 3.2 and Right from 3.2 to
// 2.8.
void Arrow::SetPositionAnim(float value) {
    engine::Node* node = object_.Peek();
    if (!node) return;
    glm::vec3 position = Position;
    switch (Direction) {
        case ArrowDirection::Left: position.x += value; break;
        case ArrowDirection::Right: position.x -= value; break;
        case ArrowDirection::Up:
        case ArrowDirection::Down: position.y -= value; break;
        default: throw std::invalid_argument("Unknown arrow direction");
    }
    node->SetWorldPosition(position);
}

void ArrowView::Init(engine::Node* parent) {
    TemplateName = Template;
    Arrow::Init(parent);
    engine::Node* node = object_.Peek();
    Clip = node ? node->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
    // The alpha must be saved before the arrow is hidden below.
    if (auto* clip = Clip.Peek()) DefaultTransparency = clip->GetColor().a;
    SetTransparency(0.0f);
}

void ArrowView::SetTransparency(float transparency) {
    if (auto* clip = Clip.Peek()) clip->SetColor(clip->GetColor().WithAlpha(transparency));
}

void DoubleArrowView::Init(engine::Node* parent) {
    TemplateName = Template;
    Arrow::Init(parent);
    FirstArrowClip = FindClip(object_.Peek(), "Arrow 1 Container");
    SecondArrowClip = FindClip(object_.Peek(), "Arrow 2 Container");
    // The pair pulses, one a beat after the other.
    auto clip = FindSwfClip(ClipName);
    int start = 0;
    for (auto* arrow : {FirstArrowClip.Peek(), SecondArrowClip.Peek()}) {
        if (!arrow || !clip) continue;
        arrow->SetClip(clip);
        arrow->SetFrame(start);
        arrow->Play(true);
        // The second arrow starts half a clip later: with 30 frames, at frame 15.
        start += arrow->FrameCount() / 2;
    }
    // The first arrow's alpha stands for both.
    if (auto* clip = FirstArrowClip.Peek()) DefaultTransparency = clip->Tint().a;
    SetTransparency(0.0f);
}

void DoubleArrowView::Kill() {
    Arrow::Kill();
    FirstArrowClip = nullptr;
    SecondArrowClip = nullptr;
}

void DoubleArrowView::SetTransparency(float transparency) {
    for (auto* clip : {FirstArrowClip.Peek(), SecondArrowClip.Peek()}) {
        if (clip) clip->SetTint(clip->Tint().WithAlpha(transparency));
    }
}

ArrowPresenter::~ArrowPresenter() {
    Kill();
}

// The model made here is written by Set without a null test.
void ArrowPresenter::Init(ArrowType arrow_type, engine::Node* parent) {
    switch (arrow_type) {
        case ArrowType::Single: View = std::make_unique<ArrowView>(); break;
        case ArrowType::Double: View = std::make_unique<DoubleArrowView>(); break;
    }
    if (View) View->Init(parent);
    ArrowModel = std::make_unique<tutorials::ArrowModel>();
}

void ArrowPresenter::Set(const TutorialArrowSettings& arrow, AreaPresenter* area) {
    ArrowModel->OffsetX = arrow.OffsetX;
    ArrowModel->OffsetY = arrow.OffsetY;
    ArrowModel->Direction = arrow.Direction;
    ArrowModel->Area = area;
    Reposition();
}

void ArrowPresenter::Reposition(bool restart_bob) {
    if (!View || !ArrowModel->Area) return;
    // Follow compares against this matrix to tell whether the object has moved.
    if (engine::Node* object = ArrowModel->Area->Object()) placed_at_ = object->WorldMatrix();
    const glm::vec2 p = ArrowModel->Area->GetArrowPosition(ArrowModel->Direction);
    View->SetPositionAndDirection(p.x + ArrowModel->OffsetX, p.y + ArrowModel->OffsetY, ArrowModel->Direction);
    float ratio = Arrow::BobRatio;
    const bool canvas_area = ArrowModel->Area->Model && ArrowModel->Area->Model->IsCanvasArea;
    const engine::Camera* camera = Game::Built() ? Game::Interfaces().Camera() : nullptr;
    if (canvas_area && camera && !camera->Orthographic()) ratio = Arrow::BobRatioPerspectiveCanvas;
    // Without a restart, the running tween picks up the new centre at its next step.
    if (restart_bob || !View->Tween) View->StartAnim(ratio);
}

void ArrowPresenter::Follow() {
    if (!View || !ArrowModel || !ArrowModel->Area) return;
    engine::Node* object = ArrowModel->Area->Object();
    engine::Node* arrow = View->GameObject();
    // The arrow's position is local to the object, so an arrow moved under another parent is left
    // alone.
    if (!object || !arrow || arrow->Parent() != object) return;
    // An object that keeps moving (a pulse, a slide) moves the bob's centre, not its phase.
    if (object->WorldMatrix() != placed_at_) Reposition(false);
}

void ArrowPresenter::Scale(float x, float y) {
    if (View) View->SetLocalScale({x, y, 1.0f});
}

void ArrowPresenter::Kill() {
    // Resetting the view alone would stop the tween but leave the arrow's node in the scene.
    if (View) View->Kill();
    View.reset();
    ArrowModel.reset();
}

} // namespace peaks::tutorials
