/*
 * Puts the cards of a level on the table: it creates and places their views, deals them in, and
 * later drops bonus cards onto the draw pile. The deal and the bonus drop are not stepped frame by
 * frame; Start computes a delay for each card and queues the whole animation as tweens, and the
 * handler given to Reset runs once they have ended. The deal looks views up by card Id, so the
 * field must have been constructed first. Views are made and found through the FieldViews
 * registry, and the effects only point at them.
 */
#include "cardgame/display/field_build_effects.h"

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/streaks_counter_view.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
using table_math::Euler;

// Board cards swing out to the side they land on and roll a full turn on the way.
constexpr float kBoardSwing = 4.0f;
// Together with the swing these shape the curve's middle point. A card landing at (3, 1) passes by
// way of (7, -0.5, -2), one landing at (-3, 1) by way of (-7, -0.5, -2).
constexpr float kBoardDip = 1.5f;
constexpr float kBoardMidZ = -2.0f;
constexpr float kBoardRollFrom = 180.0f;
constexpr float kFullTurn = 360.0f;
constexpr float kStreaksSlide = 0.4f;

// Bonus cards hop up from the pile and drop onto their places.
constexpr float kBonusHop = 2.0f;
// Times in seconds from a card's own start, which have to stay in step with each other. The rise
// ends at 0.2, the fall at 0.2 + 0.16 = 0.36, which is kBonusLandAt, and the settling at 0.4,
// which is Duration. The squash starts at 0.32 and takes 0.04 each way, so it ends at 0.4 too.
constexpr float kBonusRise = 0.2f;
constexpr float kBonusFall = 0.16f;
constexpr float kBonusSettle = 0.04f;
constexpr float kBonusSquashAt = 0.32f;
constexpr float kBonusLandAt = 0.36f;
const glm::quat kBonusStartRot = Euler(0, 180, -180);
const glm::quat kBonusEndRot = Euler(0, 180, 0);

// Must equal the number of entries in DealCardsEffect::Sounds, since Land uses it as the bound of
// the index.
constexpr int kDealSoundCount = 7;

// Null when the table has no board view or the board has no draw pile; the effects below then
// carry on without a pile.
CardPileView* LibraryOf(FieldView* field_view) {
    BoardView* board = field_view->GetBoardView();
    return board ? board->LibraryPile : nullptr;
}

bool OneSided(const Card* card) {
    return (card->Settings.Perks & CardPerk::OneSided) != CardPerk::None;
}
} // namespace

// Everything happens inside this call, so the effect has already completed when Start returns.
// Library cards get no position of their own here: they join the pile, and the last
// UpdatePositions lays them out after all have been added.
void ConstructFieldEffect::Start(peaks::Field* field) {
    Field = field;
    FieldViews* views = GetFieldView()->Views();
    CardPileView* library = LibraryOf(GetFieldView());
    for (Card* card : field->Board->Cards) {
        CardView* view = views->Create(card);
        if (!view) continue;
        view->UpdateView();
        view->SetPositionOnBoard();
        view->SetSize();
    }
    if (library) library->UpdatePositions();
    for (Card* card : field->Hand->Library) {
        CardView* view = views->Create(card);
        if (!view) continue;
        view->UpdateView();
        if (library) library->AddCard(view);
    }
    if (library) library->UpdatePositions();
    Complete();
}

void ConstructFieldEffect::Clear() {
    Field = nullptr;
    Effect::Clear();
}

// Each card needs a view registered under its Id beforehand. Board and draw-pile cards run on
// separate delays, so the third card of either stream starts at 0.075 s.
void DealCardsEffect::Start(std::span<Card* const> cards) {
    FieldView* field_view = GetFieldView();
    if (StreaksCounterView* counter = field_view->Streaks()) {
        counter->GetNode()->SetLocalPosition(field_view->StreaksHiddenPos());
    }
    Tween()->Reset({this, &DealCardsEffect::ShowStreaksAndComplete});
    int depth = 0;
    int dealt = 0;
    float board_delay = 0;
    float library_delay = 0;
    std::vector<CardView*> held_back;
    CardPileView* library = LibraryOf(field_view);
    for (Card* card : cards) {
        auto* view = field_view->Views()->Get<CardView>(card->Id);
        // Views that bring their own dealing animation stay hidden for now. They take no depth and
        // no delay, so they leave no gap in the stream.
        if (dynamic_cast<IDealingOnStart*>(view)) {
            view->GetNode()->SetActive(false);
            held_back.push_back(view);
            continue;
        }
        ++dealt;
        view->MoveToDepth(depth++);
        glm::vec3 s, e, m;
        float roll_from, roll_to, d;
        bool on_board = card->State == CardState::OnBoard;
        if (on_board) {
            s = StartPos;
            e = card->StartingPosition;
            m = {e.x > 0 ? e.x + kBoardSwing : e.x - kBoardSwing, e.y - kBoardDip, kBoardMidZ};
            roll_from = kBoardRollFrom;
            // The roll is tweened as a plain angle because a blend between two rotations would
            // take the shortest way round. With a StartingRotation of 10, a card on the right
            // rolls from 180 to 370 and one on the left from 180 to -350; both end up looking like
            // 10. A card at x = 0 counts as left.
            roll_to = card->StartingRotation + (e.x > 0 ? kFullTurn : -kFullTurn);
            d = board_delay;
            board_delay += Delay;
        } else {
            s = StartHandDealPos;
            e = library ? library->CalculateCardPosition(view->PileIndex) : view->GetNode()->LocalPosition();
            m = MidHandDealPos;
            roll_from = StartRot;
            roll_to = card->StartingRotation;
            d = library_delay;
            library_delay += Delay;
        }
        engine::Node* node = view->GetNode();
        // Set at once, not by the tween, so that a card still waiting for its delay already sits
        // at the start point.
        node->SetLocalPosition(s);
        node->SetWorldRotation(Euler(0, 180, roll_from));
        Tween()->MoveBezier(node, s, m, e, FlyDuration)->SetEase(EaseType::SineIn)->SetDelay(d);
        glm::quat face = OneSided(card) ? glm::quat(1, 0, 0, 0) : Euler(0, 180, 0);
        Tween()
            ->FromTo({node, [node, face](float v) { node->SetWorldRotation(Euler(0, 0, v) * face); }}, roll_from,
                     roll_to, FlyDuration)
            ->SetEase(EaseType::SineOut)
            ->SetDelay(d);
        // Only board cards change size: they fly at 0.9 and grow or shrink to their StartingSize
        // in the 0.1 s after landing.
        if (on_board) {
            node->SetLocalScale(LandScale);
            glm::vec2 size{card->StartingSize.x, card->StartingSize.y};
            Tween()
                ->ScaleFromTo(node, glm::vec2(LandScale), size, ScaleDuration)
                ->SetEase(EaseType::SineOut)
                ->SetDelay(d + FlyDuration);
        }
        Tween()->DoAfter({view, [this, view]() { Land(view); }}, d + FlyDuration);
    }
    // Counts the cards of both streams together: 20 board cards and 10 draw-pile cards give 30 *
    // 0.0375 = 1.125 s. The list is captured by copy because it is local to Start and the callback
    // runs later.
    float appear_at = static_cast<float>(dealt) * Delay;
    if (!held_back.empty()) {
        Tween()->DoAfter({this,
                          [held_back]() {
                              for (CardView* view : held_back) {
                                  view->GetNode()->SetActive(true);
                                  dynamic_cast<IDealingOnStart*>(view)->PlayDealingAnim();
                              }
                          }},
                         appear_at);
    }
    // An empty deal still lets the logic go on the next frame.
    if (!Tween()->Active()) Tween()->Wait(0);
}

void DealCardsEffect::Land(CardView* view) {
    view->MoveToOwnDepth();
    // The cast drops the fraction, so 3.7 picks index 3, "sc_deal_card_4". The upper limit just
    // below 7 and the clamp keep the index within 0 to 6.
    int pick = static_cast<int>(engine::Services::Random().Range(0.0f, static_cast<float>(kDealSoundCount) - 0.001f));
    PlaySound(Sounds[std::clamp(pick, 0, kDealSoundCount - 1)]);
}

void DealCardsEffect::ShowStreaksAndComplete() {
    FieldView* field_view = GetFieldView();
    // Starts a second phase on the same tween, now ending in Complete. CompleteCritical below
    // releases the logic while the counter is still sliding; without a counter, an equal wait
    // keeps the timing the same.
    Tween()->Reset({this, &DealCardsEffect::Complete});
    if (StreaksCounterView* counter = field_view->Streaks()) {
        Tween()->MoveFromTo3(counter->GetNode(), field_view->StreaksHiddenPos(), field_view->StreaksStartPos(),
                             kStreaksSlide);
    } else {
        Tween()->Wait(kStreaksSlide);
    }
    CompleteCritical();
}

void BonusCardsCreateEffect::Start(std::span<Card* const> cards) {
    Tween()->Reset({this, &BonusCardsCreateEffect::ReturnToOwnDepthAndComplete});
    int n = static_cast<int>(cards.size());
    Views.assign(static_cast<size_t>(n), nullptr);
    CardPileView* library = LibraryOf(GetFieldView());
    glm::vec3 p = library ? library->GetNode()->LocalPosition() : glm::vec3(0);
    for (int i = 0; i < n; ++i) {
        // Counts from the end, so the last card gets k = 1 and drops first. With three cards, the
        // first has k = 3, a delay of 0.2 s, depth 98 and slot 2 in Views; the last has no delay,
        // depth 100 and slot 0. A card without a view leaves its slot null.
        int k = n - i;
        CardView* view = GetFieldView()->Views()->Create(cards[static_cast<size_t>(i)]);
        if (!view) continue;
        view->UpdateView();
        Views[static_cast<size_t>(k - 1)] = view;
        if (library) library->AddCard(view);
        view->MoveToDepth(BaseDepth + 1 - k);
        glm::vec3 t = library ? library->CalculateCardPosition(k) : p;
        engine::Node* node = view->GetNode();
        node->SetLocalPosition(p);
        node->SetWorldRotation(Euler(0, 180, 0));
        float d = static_cast<float>(k - 1) * Delay;
        Tween()->RotateFromTo(node, kBonusStartRot, kBonusEndRot, Duration)->SetEase(EaseType::SineInOut)->SetDelay(d);
        glm::vec3 hop = p + glm::vec3(0, kBonusHop, 0);
        Tween()->MoveFromTo3(node, p, hop, kBonusRise)->SetEase(EaseType::SineIn)->SetDelay(d);
        Tween()
            ->MoveFromTo3(node, hop, t + BounceOffset, kBonusFall)
            ->SetEase(EaseType::SineIn)
            ->SetDelay(d + kBonusRise);
        Tween()
            ->MoveFromTo3(node, t + BounceOffset, t, kBonusSettle)
            ->SetEase(EaseType::SineOut)
            ->SetDelay(d + kBonusLandAt);
        Tween()
            ->ScaleFromTo3(node, glm::vec3(1), BounceScale, kBonusSettle)
            ->SetEase(EaseType::SineIn)
            ->SetDelay(d + kBonusSquashAt)
            ->SetRepeat(2, RepeatType::Yoyo);
        Tween()->DoAfter({this, [this]() { OnAddCardListeners.Invoke(); }}, d + kBonusLandAt);
    }
    if (!Tween()->Active()) Tween()->Wait(0);
}

void BonusCardsCreateEffect::ReturnToOwnDepthAndComplete() {
    // The indexes are renewed before the depths, so the loop works on a pile that already counts
    // the new cards. A view that is no longer in a pile by now keeps its depth.
    if (CardPileView* library = LibraryOf(GetFieldView())) library->UpdateIndexes();
    for (CardView* view : Views) {
        if (view && view->Pile) view->MoveToLibraryDepth();
    }
    Complete();
}

void BonusCardsCreateEffect::Clear() {
    Views.clear();
    // Effects are reused through a pool, so listeners left here would be called again for a later
    // drop.
    OnAddCardListeners.Clear();
    Effect::Clear();
}

} // namespace peaks
