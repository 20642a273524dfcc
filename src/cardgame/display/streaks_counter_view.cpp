/*
 * Shows the current streak as a row of lamps, displays the coming reward and flies currency icons
 * to the vault when a streak is claimed. Construct measures the template's row and the icons'
 * places, which SetStreakLength and Reset rely on later. SetRewardType builds the list of icons
 * that PlayCurrencyFlyAnim sends off, so it has to run before a claim. A claim has two separate
 * ends: the animator's closing event releases the stored claim callback, while the last icon's
 * tween calls the callback passed to the flight.
 */
#include "cardgame/display/streaks_counter_view.h"

#include <algorithm>
#include <memory>
#include <string>

#include "cardgame/display/field_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "core/access/access_enums.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
// Currency icons leave one after another and dip below the straight line on their way.
constexpr float kIconInterval = 0.5f;
constexpr float kIconGrow = 0.15f;
constexpr float kIconFlightDelay = 0.2f;
constexpr float kIconFlight = 0.6f;
constexpr float kIconShrinkDelay = 0.55f;
constexpr float kIconShrink = 0.3f;
constexpr float kIconShrinkTo = 0.5f;
constexpr float kIconDip = 1.5f;
// Pips set closer than the template's shrink a little less than their room, as a lamp leaves
// most of its circle's width free.
constexpr float kPipRoom = 1.1f;
// The interface's units are a tenth of the field's.
constexpr float kInterfaceToField = 10.0f;

engine::Animator* AnimatorAt(engine::Node* root, const char* path) {
    engine::Node* node = root->Find(path);
    return node ? node->GetComponentInChildren<engine::Animator>(true) : nullptr;
}
} // namespace

void StreaksCounterView::Construct() {
    engine::Node* node = GetNode();
    Animator = node->GetComponent<engine::Animator>();
    CardIcon = node->FindDeep("CardIcon");
    JokerIcon = node->FindDeep("JokerIcon");
    CurrencyKeyIcon = node->FindDeep("CurrencyKeyIcon");
    CurrencyTicketIcon = node->FindDeep("CurrencyTicketIcon");
    CurrencyKeyAnimator = CurrencyKeyIcon ? AnimatorAt(CurrencyKeyIcon, "") : nullptr;
    CurrencyTicketAnimator = CurrencyTicketIcon ? AnimatorAt(CurrencyTicketIcon, "") : nullptr;
    // Remembered before any flight moves the icons, so that Reset can return them from wherever
    // they were stopped.
    icon_homes_.clear();
    for (engine::Node* icon : {CurrencyKeyIcon, CurrencyTicketIcon})
        if (icon) icon_homes_.emplace_back(icon, icon->LocalPosition());
    lamps_.clear();
    pips_.clear();
    // Pips are numbered from 1 without gaps; the first one missing, or lacking its On child, ends
    // the search. Both lists grow together, so one index means the same pip in each.
    for (int k = 1;; ++k) {
        engine::Node* pip = node->Find("Pips/Pip" + std::to_string(k));
        engine::Node* lamp = pip ? pip->Find("On") : nullptr;
        if (!lamp) break;
        pips_.push_back(pip);
        lamps_.push_back(lamp);
    }
    // The template shows the usual run; pips it keeps hidden are there for longer ones.
    streak_length_ = 0;
    // Only the leading visible pips are measured. Five of them at x = 0, 10, 20, 30 and 40 give a
    // row from 0 to 40, a step of 10 and a length of 5.
    for (engine::Node* pip : pips_) {
        if (!pip->ActiveSelf()) break;
        const float x = pip->LocalPosition().x;
        if (streak_length_ == 0) row_from_ = x;
        if (streak_length_ == 1) pip_step_ = x - row_from_;
        row_to_ = x;
        ++streak_length_;
    }
    if (Animator) {
        // SetActive switches the whole counter off and on, and the animator should not lose its
        // state with it.
        Animator->SetKeepStateOnDisable(true);
        Animator->Events().Set(ClaimEndEvent, {this, &StreaksCounterView::OnClaimEndEvent});
    }
}

void StreaksCounterView::Reset() {
    SetStreakValue(0);
    // Dropped without being called, so an animation end that still arrives finds nothing to
    // complete.
    OnStreakRewardAnimCompleteCallback = nullptr;
    for (KivTween* tween : fly_tweens_) tween->Kill();
    fly_tweens_.clear();
    // An icon stopped on its way is put back on the counter.
    for (const auto& [icon, home] : icon_homes_) {
        icon->SetLocalPosition(home);
        icon->SetLocalScale(glm::vec3(1));
    }
    // A claim trigger not yet taken up would otherwise play on the emptied counter.
    if (Animator) Animator->ResetTrigger(ClaimRewardTrigger);
}

void StreaksCounterView::SetStreakValue(int value) {
    CurrentStreak = value;
    if (Animator) Animator->SetInteger(StreakValueParam, value);
    // A value of 3 lights indices 0 to 2, and a value beyond the last lamp lights them all. The
    // comparison is made in int because an unsigned one would turn a negative value into a huge
    // one.
    for (size_t k = 0; k < lamps_.size(); ++k) lamps_[k]->SetActive(static_cast<int>(k) < value);
}

void StreaksCounterView::SetStreakLength(int length) {
    // The inner max keeps the upper bound from falling below the lower one when there are no pips,
    // which std::clamp does not allow.
    const int shown = std::clamp(length, 1, std::max(1, static_cast<int>(pips_.size())));
    if (shown == streak_length_ || pips_.empty()) return;
    streak_length_ = shown;
    // Centred on the row, as far apart as the template has them while they fit, and smaller
    // when they stand closer.
    const float middle = (row_from_ + row_to_) / 2;
    // With a row from 0 to 40 and a step of 10, a length of 3 keeps the step and puts pips at 10,
    // 20 and 30. A length of 8 needs 40 / 7, about 5.7, so the pips fill the row from 0 to 40 at a
    // scale of about 0.63.
    const float step = shown > 1 ? std::min(pip_step_, (row_to_ - row_from_) / static_cast<float>(shown - 1)) : 0;
    const float scale = pip_step_ > 0 ? std::min(1.0f, kPipRoom * step / pip_step_) : 1.0f;
    for (size_t k = 0; k < pips_.size(); ++k) {
        engine::Node* pip = pips_[k];
        const bool on = static_cast<int>(k) < shown;
        pip->SetActive(on);
        if (!on) continue;
        const glm::vec3 p = pip->LocalPosition();
        pip->SetLocalPosition({middle + step * (static_cast<float>(k) - static_cast<float>(shown - 1) / 2), p.y, p.z});
        pip->SetLocalScale({scale, scale, 1});
    }
}

void StreaksCounterView::SetRewardType(bool is_joker, CurrencyType currency_type, CurrencyType fortune_type) {
    if (Animator) Animator->SetBool(IsJokerParam, is_joker);
    if (CardIcon) CardIcon->SetActive(!is_joker);
    if (JokerIcon) JokerIcon->SetActive(is_joker);
    bool keys = currency_type == CurrencyType::Keys;
    bool tickets = fortune_type == CurrencyType::FortuneTickets;
    if (CurrencyKeyIcon) CurrencyKeyIcon->SetActive(keys);
    if (CurrencyKeyAnimator) CurrencyKeyAnimator->GetNode()->SetActive(keys);
    if (CurrencyTicketIcon) CurrencyTicketIcon->SetActive(tickets);
    if (CurrencyTicketAnimator) CurrencyTicketAnimator->GetNode()->SetActive(tickets);
    // Rebuilt for each reward. The position in this list is the flight order, keys before tickets,
    // and an entry is added only when its icon exists, so the flight uses IconTransform unchecked.
    Animators.clear();
    if (keys && CurrencyKeyIcon) Animators.push_back({CurrencyType::Keys, CurrencyKeyAnimator, CurrencyKeyIcon});
    if (tickets && CurrencyTicketIcon) {
        Animators.push_back({CurrencyType::FortuneTickets, CurrencyTicketAnimator, CurrencyTicketIcon});
    }
}

void StreaksCounterView::ClaimReward(bool set_trigger) {
    if (!Animator) return;
    if (set_trigger) {
        Animator->SetTrigger(ClaimRewardTrigger);
    } else {
        Animator->ResetTrigger(ClaimRewardTrigger);
    }
}

void StreaksCounterView::PlayBoosterAnim() {
    if (Animator) Animator->SetTrigger(UseBoosterTrigger);
}

void StreaksCounterView::SetActive(bool is_enabled) {
    GetNode()->SetActive(is_enabled);
}

void StreaksCounterView::SetClaimCallback(engine::Callback<void()> on_complete) {
    if (OnStreakRewardAnimCompleteCallback) OnStreakRewardAnimComplete();
    OnStreakRewardAnimCompleteCallback = std::move(on_complete);
}

void StreaksCounterView::PlayCurrencyFlyAnim(FieldView* field_view, engine::Callback<void()> on_complete) {
    ISolitaireBridge* bridge = field_view ? field_view->Bridge() : nullptr;
    IUIBridge* ui = bridge ? bridge->UIBridge() : nullptr;
    // With no currency in the reward the loop does nothing and on_complete is not called.
    for (size_t k = 0; k < Animators.size(); ++k) {
        const CurrencyAnimatorsIcons& icons = Animators[k];
        engine::Node* icon = icons.IconTransform;
        if (icons.Animator) icons.Animator->SetTrigger(ClaimRewardTrigger);
        // Hides the icon until its own grow step begins.
        icon->SetLocalScale(glm::vec3(0, 0, 1));
        glm::vec3 s = icons.Animator ? icons.Animator->GetNode()->WorldPosition() : icon->WorldPosition();
        // Without an interface bridge the icon flies to the origin.
        glm::vec3 vault = ui ? ui->GetVaultCurrencyPosition(icons.Type) : glm::vec3(0);
        glm::vec3 e{vault.x * kInterfaceToField, vault.y * kInterfaceToField, 0};
        glm::vec3 mid{s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2 - kIconDip, s.z / 2};
        // The first icon grows from 0 to 0.15 s, flies from 0.2 to 0.8 s and shrinks from 0.55 to
        // 0.85 s, so it is already getting smaller as it lands. The second does the same 0.5 s
        // later.
        float d = kIconInterval * static_cast<float>(k);
        KivTween* tween = KivTween::Create(KivTweenGroup::Default);
        fly_tweens_.push_back(tween);
        int number = static_cast<int>(k);
        tween->Reset({this, [this, tween, number, s, on_complete]() {
                          // Taken off the list before it is killed, so Reset cannot reach a
                          // finished tween.
                          std::erase(fly_tweens_, tween);
                          tween->Kill();
                          OnPlayEffectComplete(number, s, on_complete);
                      }});
        tween->ScaleFromTo(icon, glm::vec2(0), glm::vec2(1), kIconGrow)->SetDelay(d);
        tween->MoveBezierGlobal(icon, s, mid, e, kIconFlight)
            ->SetEase(EaseType::SineIn)
            ->SetDelay(d + kIconFlightDelay);
        tween->ScaleFromTo(icon, glm::vec2(1), glm::vec2(kIconShrinkTo), kIconShrink)
            ->SetEase(EaseType::SineIn)
            ->SetDelay(d + kIconShrinkDelay);
    }
}

void StreaksCounterView::OnPlayEffectComplete(int number, const glm::vec3& start_pos,
                                              engine::Callback<void()> on_complete) {
    // SetRewardType may have rebuilt the list while the icon was in the air, so the number is
    // checked again.
    if (number < 0 || static_cast<size_t>(number) >= Animators.size()) return;
    engine::Node* icon = Animators[static_cast<size_t>(number)].IconTransform;
    // Back on the counter at full size: it shows the next claim's currency again, which nothing
    // else would grow back.
    icon->SetLocalScale(glm::vec3(1));
    icon->SetWorldPosition(start_pos);
    // Only the last icon reports: with two in the list, number 0 just returns to its place and
    // number 1 calls back.
    if (static_cast<size_t>(number) + 1 == Animators.size()) on_complete();
}

void StreaksCounterView::OnStreakRewardAnimComplete() {
    // The member is emptied before the call, so a callback that stores a new claim does not have
    // it wiped out on return.
    engine::Callback<void()> callback = std::move(OnStreakRewardAnimCompleteCallback);
    OnStreakRewardAnimCompleteCallback = nullptr;
    // No claim waits (a reset came first), or the effect that waited is gone: nothing to do.
    if (callback) callback();
}

void StreaksCounterView::OnClaimEndEvent(const std::string&) {
    OnStreakRewardAnimComplete();
}

} // namespace peaks
