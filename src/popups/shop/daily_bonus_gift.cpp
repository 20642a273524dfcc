/*
 * Runs the gift box from its rest on a card to its destruction, using one tween for moving the box
 * and another for repeating the shudder. FlyOpenAndKill starts a chain: the flight ends in
 * OnArrive, which plays the opening clip, then the vanishing one, and at last Kill. Beside those
 * clips a delay leads to OnPeak, which starts the fall and tells the listeners. The callbacks
 * point to this object, so its owner has to keep it until the chain is over.
 */
#include "popups/shop/daily_bonus_gift.h"

#include <array>
#include <cctype>
#include <utility>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "engine/animation/vector_clip.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "tween/animation/anim_swf.h"
#include "tween/kiv_tween.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks {

DailyBonusGift::DailyBonusGift() = default;

DailyBonusGift::~DailyBonusGift() {
    // The tweens call back into this object, so they are stopped before it goes.
    if (tween_) tween_->Kill();
    if (tween_anim_) tween_anim_->Kill();
}

std::string DailyBonusGift::GetPrefabName(const std::string& gift_name) {
    return "DailyBonusGift" + gift_name;
}

// "Big" with "open" gives "daily_bonus_big_open". The cast to unsigned char is needed because
// tolower is undefined for negative char values.
std::string DailyBonusGift::GetClipName(const std::string& gift_name, const std::string& state) {
    std::string lower = gift_name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "daily_bonus_" + lower + "_" + state;
}

void DailyBonusGift::CreateGameObject(const std::string& name, engine::Node* parent) {
    // Kept before the template is made, since SetClip builds the clip ids from it. If the template
    // gives no node, the box stays empty and the later calls find nothing to move or play.
    name_ = name;
    engine::Node* node = ui_res::Instantiate(GetPrefabName(name), parent);
    if (!node) return;
    transform_ = node;
    normal_scale_ = node->LocalScale().x;
    rewards_ = node->Find("Rewards");
    if (engine::Node* anim = node->Find("Anim")) {
        auto* clip = anim->GetComponent<engine::VectorClip>();
        if (!clip) clip = anim->AddComponent<engine::VectorClip>();
        anim_ = std::make_unique<AnimSwf>(clip);
        // Drawn with the interface, in its tree order: over its card, then over the dark screen.
        anim_->SetSortingLayer(SortingLayerName::Interfaces);
        anim_->SetSortingOrder(RestingSortingOrder);
    }
}

void DailyBonusGift::SetClip(const char* state) {
    // The repeating shudder is stopped before the clip changes, or its next beat would replay
    // whatever clip is set by then.
    if (tween_anim_) tween_anim_->Kill();
    tween_anim_ = nullptr;
    if (!anim_ || !anim_->SwfClip()) return;
    const std::string id = GetClipName(name_, state);
    auto data = FindSwfClip(id);
    if (!data) engine::log::Error("DailyBonusGift: clip \"{}\" is not loaded", id);
    anim_->Stop();
    anim_->SetMc(std::move(data));
    anim_->SetFps(Fps);
}

void DailyBonusGift::PlayStatic() {
    SetClip(StateStatic);
    if (anim_) anim_->Redraw(0);
}

void DailyBonusGift::PlayShudder() {
    SetClip(StateShudder);
    // The first frame is drawn at once, so the box is visible while it waits between shudders.
    if (anim_) anim_->Redraw(0);
    tween_anim_ = KivTween::Reset(tween_anim_, nullptr);
    tween_anim_->DoEvery({this, &DailyBonusGift::Shudder}, ShudderPeriod);
}

void DailyBonusGift::Shudder() {
    if (anim_) anim_->Play(nullptr);
    Game::Sounds().Play(SoundShudder);
}

void DailyBonusGift::PlayShudderAllTime() {
    SetClip(StateShudder);
    if (anim_) anim_->PlayLoop();
}

void DailyBonusGift::PlayOpen(engine::Callback<void()> callback) {
    SetClip(StateOpen);
    // With no clip to play the callback runs immediately, so a chain waiting for the end still
    // goes on. PlayDisappear follows the same rule.
    if (anim_ && anim_->SwfClip()) {
        anim_->Play(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void DailyBonusGift::PlayDisappear(engine::Callback<void()> callback) {
    SetClip(StateDisappear);
    if (anim_ && anim_->SwfClip()) {
        anim_->Play(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void DailyBonusGift::SetParent(engine::Node* parent) {
    if (auto* node = transform_.Peek()) node->SetParent(parent, true);
}

void DailyBonusGift::FlyOpenAndKill(BlackScreen* black_screen, bool is_pumpkin) {
    black_screen_ = black_screen;
    // Reset drops whatever this tween was doing and makes OnArrive its new ending.
    tween_ = KivTween::Reset(tween_, {this, &DailyBonusGift::OnArrive});
    engine::Node* node = transform_.Peek();
    if (!node) return;
    const glm::vec3 from = node->WorldPosition();
    // The reward point, not the box's foot, lands on the middle of the screen: its offset from the
    // box in world units, as large as it will be once the box has grown.
    glm::vec2 offset{0, 0};
    if (engine::Node* rewards = rewards_.Peek(); rewards && !is_pumpkin) {
        // The offset is measured at the box's resting scale and enlarged by the same factor as the
        // box: a reward point 0.4 above the origin will be 0.6 above it on landing.
        const glm::vec3 world = (rewards->WorldPosition() - from) * FlyToScale;
        offset = {world.x, world.y};
    }
    const float target_x = 0 - offset.x;
    const float base_y = 0 - offset.y;
    const float end_y = is_pumpkin ? base_y : base_y - 0.5f;
    const float arc = is_pumpkin ? FlyDyPerspective : FlyDy;
    const std::array<float, 3> times{0.0f, 0.5f, 1.0f};
    // Height runs through three points. For a gift with an offset of 0.6, base_y is -0.6 and end_y
    // is -1.1, so the box passes 1.9 halfway and ends at -1.1. For a pumpkin the points after the
    // start are 0.5 and 0.
    const std::array<float, 3> points{from.y, end_y + arc, end_y};
    tween_->MoveGlobal(node, false, from.x, target_x, times, points, FlyDyEase, FlyDuration)->SetEase(FlyEase);
    tween_->ScaleTo(node, normal_scale_ * FlyToScale, FlyDuration)->SetEase(FlyToScaleEase);
}

void DailyBonusGift::OnArrive() {
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoAfter({this, &DailyBonusGift::OnPeak}, PeakDelay);
    PlayOpen({this, [this] { PlayDisappear({this, &DailyBonusGift::OnDisappeared}); }});
}

void DailyBonusGift::OnPeak() {
    // The flag keeps the fall and the event to a single run for each gift.
    if (peaked_) return;
    peaked_ = true;
    if (black_screen_) black_screen_->SetSpriteRenderer(true);
    if (anim_ && anim_->SwfClip()) anim_->SetSortingOrder(0);
    if (engine::Node* node = transform_.Peek()) {
        const glm::vec3 at = node->WorldPosition();
        // DownDy is negative, so a box at -1.1 falls to -5.1 within a second.
        tween_->MoveFromTo3Global(node, at, at + glm::vec3(0, DownDy, 0), DownDuration)->SetEase(DownEase);
    }
    // Raised last, when the fall is already under way, since a listener may hand the gift to
    // another owner.
    OnPeakListeners();
}

void DailyBonusGift::OnDisappeared() {
    if (black_screen_) black_screen_->SetSpriteRenderer(false);
    black_screen_ = nullptr;
    Kill();
}

// Leaves this object alive but empty: Transform() returning null is how an owner learns that the
// box is gone. A second call finds the pointers cleared and has nothing left to stop or destroy.
void DailyBonusGift::Kill() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (tween_anim_) tween_anim_->Kill();
    tween_anim_ = nullptr;
    if (anim_) anim_->Stop();
    anim_.reset();
    if (auto* node = transform_.Peek()) node->Destroy();
    transform_ = nullptr;
    rewards_ = nullptr;
}

} // namespace peaks
