/*
 * Fades two kinds of pooled dimming layer in and out. Create takes one from its pool, Show builds
 * the scene object on first use and fades it up, Hide fades it down and deactivates it, and only
 * Kill returns it to the pool. Each layer has one tween and one callback slot, so a Hide during a
 * Show replaces the callback that was waiting. The holder must drop its pointer after Kill,
 * because the next Create may hand the same object to someone else.
 */
#include "ui/popups/black_screen.h"

#include "core/game.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"
#include "ui/pool.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
UiPool<BlackScreen>& ScreenPool() {
    static UiPool<BlackScreen> pool;
    return pool;
}
UiPool<BlackBottom>& BottomPool() {
    static UiPool<BlackBottom> pool;
    return pool;
}
void MoveLast(engine::Node* node) {
    // Last among the siblings: with 4 children that is index 3.
    if (node && node->Parent()) node->SetSiblingIndex(static_cast<int>(node->Parent()->ChildCount()) - 1);
}
// A dimmer that has faded out goes dark and back under the parent it shows in by default.
void PutAway(engine::Node* node, engine::Node* parent) {
    if (!node) return;
    node->SetActive(false);
    if (parent && node->Parent() != parent) node->SetParent(parent, false);
}
} // namespace

// Tweens go back to their free list, never with their holder.
BlackScreen::~BlackScreen() {
    if (tween_) tween_->Kill();
}

BlackBottom::~BlackBottom() {
    if (tween_) tween_->Kill();
}

BlackScreen* BlackScreen::Create() {
    BlackScreen* screen = ScreenPool().Take();
    screen->idle_ = false;
    return screen;
}

size_t BlackScreen::PoolSize() {
    // Counts the screens waiting for reuse, not those in use.
    return ScreenPool().Idle();
}

void BlackScreen::Show(float duration, float dark_alpha, Done callback) {
    callback_ = std::move(callback);
    // Looked up at every Show, because PutAway later returns the layer to this parent if SetParent
    // has moved it.
    default_parent_ = Game::Interfaces().Panels();
    if (!game_object_) {
        engine::Node* node = ui_res::Instantiate(PrefabName, default_parent_.Peek());
        game_object_ = node;
        if (node) {
            interactive_ = node->GetComponent<InteractiveObject>();
            image_ = node->GetComponent<engine::Image>();
            sprite_renderer_ = node->GetComponent<engine::SpriteRenderer>();
            // The image darkens the interface; the renderer only when a caller asks for it.
            if (auto* sprite = sprite_renderer_.Peek()) sprite->SetEnabled(false);
        }
    } else {
        game_object_->SetActive(true);
    }
    MoveLast(game_object_.Peek());
    // The stored colour brings its own alpha, 1 by default, so SetAlpha must follow or the layer
    // would start fully opaque.
    if (auto* image = image_.Peek()) image->SetColor(color_);
    SetAlpha(0.0f);
    tween_ = KivTween::Reset(tween_, {this, &BlackScreen::OnShowComplete});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, dark_alpha, duration)->SetEase(EaseType::SineInOut);
}

void BlackScreen::OnShowComplete() {
    // The slot is emptied before the call, so a callback that starts a Hide can store its own
    // without losing it.
    Done callback = std::move(callback_);
    callback_ = nullptr;
    // listening_ keeps a second Show without a Hide between from adding the handler twice.
    // Subscribing comes before the callback, so that a Hide made inside it finds the handler and
    // removes it.
    if (auto* interactive = interactive_.Peek(); interactive && !listening_) {
        interactive->OnClickListeners.Add(this, &BlackScreen::OnClick);
        listening_ = true;
    }
    callback();
}

void BlackScreen::OnClick() {
    OnClickListeners();
}

void BlackScreen::Hide(float duration, float delay, Done callback) {
    callback_ = std::move(callback);
    // Taps stop as the fade-out begins, including its delay, not when it ends.
    if (auto* interactive = interactive_.Peek()) interactive->OnClickListeners.Remove(this, &BlackScreen::OnClick);
    listening_ = false;
    tween_ = KivTween::Reset(tween_, {this, &BlackScreen::OnHideComplete});
    // Starts from the current alpha, so a layer hidden when it had only reached 0.3 fades from 0.3
    // to 0 without a jump.
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, alpha_, 0.0f, duration)
        ->SetDelay(delay)
        ->SetEase(EaseType::QuadOut);
}

void BlackScreen::OnHideComplete() {
    Done callback = std::move(callback_);
    callback_ = nullptr;
    // The layer is put away before the callback runs, so a callback that shows it again is not
    // undone.
    PutAway(game_object_.Peek(), default_parent_.Peek());
    callback();
}

void BlackScreen::Kill() {
    // Emptied first, so that the OnHideComplete call below puts the node away without reporting to
    // whoever was waiting for the fade.
    callback_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (auto* interactive = interactive_.Peek()) interactive->OnClickListeners.Remove(this, &BlackScreen::OnClick);
    listening_ = false;
    OnHideComplete();
    SetAlpha(0.0f);
    // The colour and the tap listeners belong to the last user and must not reach the next one.
    color_ = engine::Color{0, 0, 0, 1};
    OnClickListeners.Clear();
    // A second Kill on an idle screen repeats the clean-up but does not push it again.
    if (!idle_) {
        idle_ = true;
        ScreenPool().Push(this);
    }
}

int BlackScreen::GetSiblingIndex() const {
    auto* node = game_object_.Peek();
    return node ? node->SiblingIndex() : 0;
}

void BlackScreen::SetSiblingIndex(int index) {
    if (auto* node = game_object_.Peek()) node->SetSiblingIndex(index);
}

void BlackScreen::SetParent(engine::Node* parent) {
    if (auto* node = game_object_.Peek()) node->SetParent(parent, false);
}

void BlackScreen::SetSpriteRenderer(bool value) {
    auto* image = image_.Peek();
    auto* sprite = sprite_renderer_.Peek();
    // Just one of the two draws at a time: turning the sprite on turns the image off, and the
    // reverse.
    if (image) image->SetEnabled(!value);
    if (sprite) sprite->SetEnabled(value);
    auto* node = game_object_.Peek();
    if (!node) return;
    if (value) {
        // Twice the screen each way, so the layer covers the view from any camera position.
        if (node->GetComponent<engine::RectTransform>()) {
            const glm::vec2 screen = engine::Camera::ScreenSize();
            // A screen of 1000 by 500 gives a scale of 2000 by 1000. The position is centred in x
            // and y while z is kept.
            node->SetLocalScale({2.0f * screen.x, 2.0f * screen.y, 0.0f});
            const glm::vec3 p = node->LocalPosition();
            node->SetLocalPosition({0, 0, p.z});
        }
    } else {
        node->SetLocalScale({1, 1, 1});
    }
}

void BlackScreen::SetAlpha(float alpha) {
    alpha_ = alpha;
    // Both renderers get the alpha, whichever is enabled, so switching between them during a fade
    // keeps the level.
    if (auto* image = image_.Peek()) image->SetColor(image->GetColor().WithAlpha(alpha));
    if (auto* sprite = sprite_renderer_.Peek()) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}

BlackBottom* BlackBottom::Create() {
    return BottomPool().Take();
}

void BlackBottom::Show(float duration, float dark_alpha, Done callback) {
    callback_ = std::move(callback);
    default_parent_ = Game::Interfaces().Panels();
    if (!game_object_) {
        engine::Node* node = ui_res::Instantiate(PrefabName, default_parent_.Peek());
        game_object_ = node;
        if (node) image_ = node->GetComponent<engine::Image>();
    } else {
        game_object_->SetActive(true);
    }
    MoveLast(game_object_.Peek());
    SetAlpha(0.0f);
    ui_res::ReplaceImages(game_object_.Peek());
    tween_ = KivTween::Reset(tween_, {this, [this] {
                                          // Same order as in BlackScreen: take the callback out,
                                          // clear the slot, then call, so the callback may start a
                                          // Hide.
                                          Done done = std::move(callback_);
                                          callback_ = nullptr;
                                          done();
                                      }});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, 0.0f, dark_alpha, duration)->SetEase(EaseType::QuadOut);
}

void BlackBottom::Hide(float duration, float delay, Done callback) {
    callback_ = std::move(callback);
    // The node goes inactive only in OnHideComplete, after the delay and the fade have both
    // passed.
    tween_ = KivTween::Reset(tween_, {this, &BlackBottom::OnHideComplete});
    tween_->FromTo({this, [this](float v) { SetAlpha(v); }}, alpha_, 0.0f, duration)
        ->SetDelay(delay)
        ->SetEase(EaseType::QuadOut);
}

void BlackBottom::OnHideComplete() {
    Done callback = std::move(callback_);
    callback_ = nullptr;
    PutAway(game_object_.Peek(), default_parent_.Peek());
    callback();
}

void BlackBottom::Kill() {
    // Dropped without being called, so a holder waiting for a fade to end hears nothing after
    // Kill.
    callback_ = nullptr;
    if (auto* node = game_object_.Peek()) node->SetActive(false);
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    SetAlpha(0.0f);
    // There is no idle flag here; a repeated Kill relies on the pool, whose Push ignores an item
    // it already holds.
    BottomPool().Push(this);
}

void BlackBottom::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (auto* image = image_.Peek()) image->SetColor(image->GetColor().WithAlpha(alpha));
}

} // namespace peaks
