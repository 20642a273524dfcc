/*
 * Runs the closing animations of a level: the piles slide away, the leftover cards are thrown for
 * coins, and the banner plays. The first two lay all their tracks on the effect's tween in Start
 * and complete when it ends, while the banner's view reports its own end. For the thrown cards,
 * labels are created up front and hidden, and a delayed Throw per card shows the label and raises
 * the event. Labels and banner belong to their effects and are killed in Clear.
 */
#include "cardgame/display/level_end_effects.h"

#include <algorithm>

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/coins_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr int kMaxMultiplier = 5;
constexpr float kDelayFalloff = 0.0015f;
// Delay plus fade come to 0.3, so a card and its label turn invisible just as their rise ends.
constexpr float kFadeDelay = 0.21f;
constexpr float kFade = 0.09f;
constexpr float kTail = 0.6f;
const glm::vec3 kLabelStart{0, 2, 0};
const glm::vec3 kLabelEnd{0, 3, 0};
const glm::vec3 kCardRise{0, 1, 0};
} // namespace

void HidePilesEffect::Start(std::span<Card* const> cards) {
    Tween()->Reset({this, &HidePilesEffect::Complete});
    FieldView* field_view = GetFieldView();
    if (StreaksCounterView* counter = field_view->Streaks()) {
        Tween()->MoveFromTo3(counter->GetNode(), field_view->StreaksStartPos(), field_view->StreaksHiddenPos(),
                             Duration);
    }
    // The drop clears a 16:9 view; a taller view shows as much more below, so the piles drop as
    // much further.
    glm::vec3 offset = Offset;
    // When half the visible height is 2 units more than the default, the drop of -4 becomes -6.
    offset.y -= FieldView::VisibleHalfHeight() - engine::Camera::kDefaultOrthographicSize;
    for (Card* card : cards) {
        if (!field_view->Views()->Has(card->Id)) continue;
        engine::Node* node = field_view->Views()->Get(card->Id)->GetNode();
        // The slide is relative to where the card is now, so cards may start from different
        // places.
        glm::vec3 from = node->LocalPosition();
        Tween()->MoveFromTo3(node, from, from + offset, Duration);
    }
    // The piles' empty outlines go with them, out from under the win popup's line.
    if (BoardView* board = field_view->GetBoardView()) {
        for (engine::Node* slot : board->Slots())
            Tween()->MoveFromTo3(slot, slot->LocalPosition(), slot->LocalPosition() + offset, Duration);
    }
    // Nothing to move still ends on the next frame, as the tracks would.
    if (!Tween()->Active()) Tween()->Wait(0);
}

// The gaps between cards shrink as the row goes on: order 1 gives 0.1485, 10 gives 1.35, 20 gives
// 2.4. The delay grows only up to order 50, where it reaches 3.75, so larger orders would no
// longer leave in sequence.
float LastBlastEffect::CalcDelay(int order) {
    return (Delay - kDelayFalloff * static_cast<float>(order)) * static_cast<float>(order);
}

CoinsView* LastBlastEffect::CreateTextView(const glm::vec3& coords, const glm::vec3& scale, int start_value) {
    auto* label = GetFieldView()->Views()->Create<CoinsView>(ViewType::Coins);
    if (!label) return nullptr;
    label->GetNode()->SetLocalPosition(coords);
    label->GetNode()->SetLocalScale(glm::vec3(0));
    label->AddValue(start_value);
    // Remembered so that Clear can kill the label; callers must cope with the null returned above.
    Texts.push_back(label);
    label->Appear(scale);
    return label;
}

void LastBlastEffect::Start(std::span<Card* const> cards) {
    Tween()->Reset({this, &LastBlastEffect::Complete});
    if (cards.empty()) {
        Complete();
        return;
    }
    Field* field = GetFieldView()->GetField();
    // A missing field or vault counts as not fixed, so the growing rewards apply.
    bool fixed = field && field->Vault && field->Vault->FixedRewards();
    int order = 0;
    for (Card* card : cards) {
        ++order;
        // Order counts from 1 for the reward and the event, but the delay counts from 0, so the
        // first card leaves at once.
        float d = CalcDelay(order - 1);
        auto* view = GetFieldView()->Views()->Get<CardView>(card->Id);
        glm::vec3 p = view->GetNode()->LocalPosition();
        int coins = SolitaireSettingsData::GetRewardForCardType(card->Type);
        // With a base reward of 10 the labels read 10, 20, 30, 40, 50, and stay at 50 from the
        // fifth card on.
        if (!fixed) coins *= std::clamp(order, 1, kMaxMultiplier);
        CoinsView* label = CreateTextView(p + kLabelStart, CoinsView::SmallScale, coins);
        // Hidden until its card's turn, as the labels of the whole row are made in this one loop.
        if (label) label->GetNode()->SetActive(false);
        Tween()->DoAfter({this, [this, order, card, label]() { Throw(order, card, label); }}, d);
        if (label) {
            Tween()
                ->MoveFromTo3(label->GetNode(), p + kLabelStart, p + kLabelEnd, Duration)
                ->SetEase(EaseType::SineOut)
                ->SetDelay(d);
            Tween()
                ->FromTo({label, [label](float a) { label->SetAlpha(a); }}, 1.0f, 0.0f, kFade)
                ->SetDelay(d + kFadeDelay);
            Tween()->DoAfter({label, [label]() { label->GetNode()->SetActive(false); }}, d + Duration);
        }
        Tween()->MoveFromTo3(view->GetNode(), p, p + kCardRise, Duration)->SetEase(EaseType::SineOut)->SetDelay(d);
        Tween()
            ->FromTo({view, [view](float a) { view->SetTransparency(a); }}, 1.0f, 0.0f, kFade)
            ->SetDelay(d + kFadeDelay);
    }
    // Holds the effect open past the last throw: ten cards wait 1.35 + 0.6 = 1.95, while the last
    // card is gone by about 1.53.
    Tween()->Wait(CalcDelay(static_cast<int>(cards.size())) + kTail);
}

void LastBlastEffect::Throw(int order, Card* card, CoinsView* label) {
    if (label) label->GetNode()->SetActive(true);
    PlaySound(Sound);
    OnCardRemoveFromLibraryListeners.Invoke(order, card);
}

void LastBlastEffect::Clear() {
    OnCardRemoveFromLibraryListeners.Clear();
    for (CoinsView* label : Texts) label->Kill();
    Texts.clear();
    Effect::Clear();
}

// Must run before Start, which completes at once when there is no view. SetBonusText takes no
// arguments, so it comes after the coins and difficulty have been given to the view.
void CompleteLevelEffect::Init(LevelHard hard, int additional_coins) {
    View = GetFieldView()->Views()->Create<CompleteLevelEffectViewSprite>(ViewType::CompleteLevelEffect);
    if (!View) return;
    View->GetNode()->SetWorldPosition(CompleteLevelEffectViewSprite::StartPosition);
    View->SetAdditionalCoins(additional_coins);
    View->SetLevelHard(hard);
    View->SetBonusText();
}

void CompleteLevelEffect::Start() {
    if (!View) {
        Complete();
        return;
    }
    // Made transparent before Play, so the banner doesn't flash up at full strength first.
    View->SetAlphaGroup(0);
    View->Play({this, &CompleteLevelEffect::Complete});
}

void CompleteLevelEffect::Clear() {
    CompleteLevelEffectViewSprite* view = View;
    // Nulled before Kill, so anything that comes back here during the kill finds no view to kill
    // twice.
    View = nullptr;
    if (view) view->Kill();
    Effect::Clear();
}

} // namespace peaks
