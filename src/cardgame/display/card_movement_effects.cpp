/*
 * Plays the moves of cards between board, hand, draw pile and discard pile, and their creation,
 * destruction and fall off the screen. An effect finds or creates the card's view, resets its
 * tween, adds the tracks and calls Complete once the motion is over; some entry points have no
 * motion and complete at once. Pile moves register the card with the pile first, because its index
 * decides where it has to land. Depth, input and the playing flag are changed for the flight and
 * put back by the finishing method. Clear drops the view, and for the destroy effect it also kills
 * it.
 */
#include "cardgame/display/card_movement_effects.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <memory>

#include "cardgame/display/board_view.h"
#include "cardgame/display/card_motion.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/gold_card_view.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/display/table_math.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "economy/currency_type.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
using table_math::Euler;

// Taking a board card.
constexpr int kTakeDepth = 99;
// The trail appears shortly after the card reaches the top of its arc.
constexpr float kTakeTrailDelay = 0.3f;
// The gold cards' currency, and the vault's place on the interface in table units.
constexpr CurrencyType kGoldCards = CurrencyType::GoldCards;
constexpr float kVaultScale = 10.0f;

// Turning the draw pile's top card into the hand, and back.
constexpr int kLibraryTakeDepth = 101;
constexpr float kLibraryHop = 0.8f;
constexpr float kLibraryTilt = 15.0f;

// Streak rewards and gift cards.
constexpr int kGiftDepth = 199;
constexpr int kAwardDepth = 201;
constexpr float kGiftGrow = 0.15f;
constexpr float kGiftOwnDepthAt = 0.45f;
// Doubles as the time of the last small turn and as the wait, after the flight, before the rest of
// the pile moves.
constexpr float kAwardSettle = 0.24f;
constexpr float kAwardDrop = 0.42f;
constexpr float kAwardBounce = 0.09f;
constexpr float kAwardDropHeight = 5.0f;
constexpr float kAwardLow = -4.0f;
constexpr float kAwardSpinFrom = 45.0f;
// 730 is two full turns plus 10, so the spin stops at kAwardSettleTilt and the settling turn takes
// over without a jump.
constexpr float kAwardSpinTo = 730.0f;
constexpr float kAwardSpinShare = 1.1f;
constexpr float kAwardGrowShare = 0.4f;
constexpr float kAwardSettleTilt = 10.0f;

// Moving back and onto other cards.
constexpr float kReturnArc = 3.0f;
constexpr float kMoveToCardCurve = 1.2f;
constexpr float kMoveToCardShrinkAt = 0.42f;
constexpr float kMoveToCardShrink = 0.18f;
constexpr float kMoveToCardScale = 0.7f;

// Throwing cards out of the draw pile.
constexpr float kThrowLeft = 2.5f;
constexpr float kThrowInterval = 0.3f;
constexpr float kThrowFadeDelay = 0.225f;
constexpr float kThrowFade = 0.15f;

// Falling off the screen.
constexpr float kLiftDuration = 0.5f;
constexpr float kDropDuration = 0.5f;
// Drop start plus drop duration gives 1.2, and so does turn start plus settling turn; kFallEnd has
// to match both.
constexpr float kDropStart = 0.7f;
constexpr float kTurnStart = 0.6f;
constexpr float kTurnDuration = 0.4f;
constexpr float kSettleTurn = 0.6f;
constexpr float kFallEnd = 1.2f;
constexpr float kLiftSpread = 0.3f;
constexpr float kDropSpread = 1.2f;

const glm::vec3 kSquash{1.1f, 0.9f, 1.0f};

// The card must already have a view under its Id: the take and move effects use the result without
// a check.
CardView* ViewOf(Effect* effect, Card* card) {
    return effect->GetFieldView()->Views()->Get<CardView>(card->Id);
}

BoardView* Board(Effect* effect) {
    return effect->GetFieldView()->GetBoardView();
}

glm::vec3 HandPos(Effect* effect) {
    BoardView* board = Board(effect);
    return board && board->HandTransform ? board->HandTransform->LocalPosition() : glm::vec3(0);
}

// Null when there is no board, so callers test the pile before using it.
CardPileView* Library(Effect* effect) {
    BoardView* board = Board(effect);
    return board ? board->LibraryPile : nullptr;
}

// Random values for looks: here they vary the height of a throw and the drift and tumbling of a
// fall.
float Cosmetic(float min, float max) {
    return engine::Services::Random().Range(min, max);
}

// A held pose: position and Euler angles written by separate value tracks, then applied together.
struct Pose {
    glm::vec3 position{0};
    glm::vec3 angles{0};
};

// The target points into the pose, so the lambda also holds the shared pointer; without it the
// pose could be gone while the track still writes. The track is returned so that a repeat can be
// added.
Tic* Track(KivTween* tween, engine::Node* owner, float* target, std::shared_ptr<Pose> keep, float from, float to,
           float duration, EaseType ease, float delay) {
    return tween->FromTo({owner, [target, keep](float v) { *target = v; }}, from, to, duration)
        ->SetEase(ease)
        ->SetDelay(delay);
}
} // namespace

// ---- take ----

void CardTakeEffect::Start(Card* card, int coins_awarded) {
    View = ViewOf(this, card);
    // Cards with something on top of them play its disappearance while they fly.
    if (auto* disappearing = dynamic_cast<IDisappearingOnTake*>(View)) disappearing->PlayDisappearAnim();
    View->DisableInput();
    View->MoveToDepth(kTakeDepth);
    PlaySound(TakeFromBoardSound);
    // No completion here: the take helper below gets the finishing method and calls it at the end
    // of its own 0.75 seconds. The reset comes before the first track is added.
    Tween()->Reset(nullptr);
    Tween()->DoAfter({this, &CardTakeEffect::ShowTrail}, kTakeTrailDelay);
    // This overload starts from the card's StartingPosition, not from where its node happens to
    // be.
    CardTakeHelper::Start(Tween(), View, {this, &CardTakeEffect::UpdateViewAndComplete});
    if (auto* gold = card->Type == CardType::GoldCard ? dynamic_cast<GoldCardView*>(View) : nullptr) {
        glm::vec3 vault(0);
        ISolitaireBridge* bridge = GetFieldView()->Bridge();
        // Without a bridge or its interface part the trail flies to the table's origin.
        if (IUIBridge* ui = bridge ? bridge->UIBridge() : nullptr) vault = ui->GetVaultCurrencyPosition(kGoldCards);
        gold->CreateAndFlyTrailView({vault.x * kVaultScale, vault.y * kVaultScale, 0},
                                    {this, &CardTakeEffect::OnGoldTrailHit});
    }
    if (coins_awarded > 0) ShowCoinsAwardEffect(View, coins_awarded);
}

void CardTakeEffect::ShowTrail() {
    // Clear sets the view to null, so a late call does nothing.
    if (View) View->ShowTrail();
}

void CardTakeEffect::OnGoldTrailHit() {
    OnGoldTrailHitListeners.Invoke();
    // The trail flies apart from this effect's tween and may land after the effect is dead. The
    // field view is then left alone and the vault does not pulse, though the listeners above are
    // still told.
    ISolitaireBridge* bridge = IsDead() ? nullptr : GetFieldView()->Bridge();
    if (IUIBridge* ui = bridge ? bridge->UIBridge() : nullptr) ui->PlayPulseEffectOnVault();
}

void CardTakeEffect::UpdateViewAndComplete() {
    // Snaps the card to its exact place in the hand before the effect completes.
    View->SetPositionInHand();
    View->MoveToOwnDepth();
    View->HideTrail();
    Complete();
}

void CardTakeEffect::TakeFromLibrary(Card* card) {
    View = ViewOf(this, card);
    PlaySound(TakeFromLibSound);
    View->MoveToDepth(kLibraryTakeDepth);
    // Taken out of the pile before the flight starts, so the pile no longer counts it.
    if (View->Pile) View->Pile->RemoveCard(View);
    engine::Node* node = View->GetNode();
    glm::vec3 p = node->LocalPosition();
    glm::vec3 h = HandPos(this);
    float l = LiftedFromLibraryOffset.z;
    // Seeded with the present position and angles, so an axis whose track starts late holds its
    // value until then.
    auto pose = std::make_shared<Pose>();
    pose->position = p;
    pose->angles = node->WorldEuler();
    // The finishing method runs when the whole tween is over, since no track here carries it.
    Tween()->Reset({this, &CardTakeEffect::UpdateViewAndComplete});
    KivTween* t = Tween();
    float* x = &pose->position.x;
    float* y = &pose->position.y;
    float* z = &pose->position.z;
    float* rx = &pose->angles.x;
    float* ry = &pose->angles.y;
    float* rz = &pose->angles.z;
    // The flight takes 0.2625: x runs straight through, while y climbs and falls in two halves of
    // 0.13125. The dip and the squash then take two pulses of 0.04375, up to 0.35.
    Track(t, node, x, pose, p.x, h.x, 0.2625f, EaseType::SineInOut, 0);
    Track(t, node, y, pose, p.y, p.y + kLibraryHop, 0.13125f, EaseType::SineOut, 0);
    Track(t, node, y, pose, p.y + kLibraryHop, h.y, 0.13125f, EaseType::SineIn, 0.13125f);
    Track(t, node, y, pose, h.y, h.y - 0.1f, 0.04375f, EaseType::SineOut, 0.2625f)->SetRepeat(2, RepeatType::Yoyo);
    // A slow first twelfth of the lift frees the card from the pile, then the rest follows
    // quickly, ending at 0.13125 with the top of the hop.
    Track(t, node, z, pose, p.z, p.z + l / 12, 0.02625f, EaseType::QuadOutIn, 0);
    Track(t, node, z, pose, p.z + l / 12, p.z + l, 0.105f, EaseType::SineOut, 0.02625f);
    Track(t, node, z, pose, p.z + l, h.z, 0.13125f, EaseType::SineIn, 0.13125f);
    t->DoFunc({node, [node, pose]() { node->SetLocalPosition(pose->position); }}, Duration);
    Track(t, node, rx, pose, 0, kLibraryTilt, 0.13125f, EaseType::SineInOut, 0)->SetRepeat(2, RepeatType::Yoyo);
    // The card turns face up on the way.
    Track(t, node, ry, pose, pose->angles.y, 0, 0.23625f, EaseType::SineInOut, 0.02625f);
    // The roll sways 0, -5, 8, -5, 0. Each track starts at the time and the value where the
    // previous one ends.
    Track(t, node, rz, pose, 0, -5, 0.02625f, EaseType::SineOut, 0.02625f);
    Track(t, node, rz, pose, -5, 8, 0.105f, EaseType::QuadInOut, 0.0525f);
    Track(t, node, rz, pose, 8, -5, 0.105f, EaseType::SineInOut, 0.1575f);
    Track(t, node, rz, pose, -5, 0, 0.04375f, EaseType::SineIn, 0.2625f);
    t->DoFunc({node, [node, pose]() { node->SetWorldRotation(Euler(pose->angles)); }}, Duration);
    t->ScaleFromTo3(node, glm::vec3(1), kSquash, 0.04375f)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(0.2625f)
        ->SetRepeat(2, RepeatType::Yoyo);
}

void CardTakeEffect::StartFast(Card* card) {
    View = ViewOf(this, card);
    View->EnableInput();
    View->SetPositionInHand();
    BoardView* board = Board(this);
    // The last test matters when both pointers are null: they would compare equal, and there would
    // be no pile to remove the card from.
    if (board && View->Pile == board->DiscardPile && View->Pile) View->Pile->RemoveCard(View);
    Complete();
}

void CardTakeEffect::Clear() {
    View = nullptr;
    OnGoldTrailHitListeners.Clear();
    Effect::Clear();
}

// ---- create ----

void CardCreateEffect::StartSimple(Card* card) {
    View = GetFieldView()->Views()->Create(card);
    // No view could be made, so there is nothing to show; completing still lets the effect end.
    if (!View) {
        Complete();
        return;
    }
    if (card->State == CardState::InLibrary) {
        Tween()->Reset(nullptr);
        if (CardPileView* library = Library(this)) {
            library->AddCard(View);
            // Indexes come before positions, since a place in the pile is worked out from the
            // index.
            library->UpdateIndexes();
            library->UpdatePositions();
        }
    } else if (card->State == CardState::OnBoard) {
        View->SetPositionOnBoard();
    }
    View->UpdateView();
    Complete();
}

void CardCreateEffect::StartGift(Card* card, Card* gift, int order) {
    View = GetFieldView()->Views()->Create(card);
    if (!View) {
        Complete();
        return;
    }
    // Marks the card as animated before it joins the pile, so that pile updates leave its flight
    // alone; UpdatePositionInLibrary checks the same flag.
    View->IsPlayingEffect = true;
    View->DisableInput();
    glm::vec3 s = ViewOf(this, gift)->GetNode()->WorldPosition();
    View->MoveToDepth(kGiftDepth);
    View->UpdateView();
    Tween()->Reset({this, &CardCreateEffect::UpdateAndCompleteGift});
    CardPileView* library = Library(this);
    // With no draw pile the card ends where it started, at the gift.
    glm::vec3 e = s;
    if (library) {
        library->AddCard(View);
        library->UpdateIndexes();
        library->UpdatePositionsExceptAnimated();
    }
    engine::Node* node = View->GetNode();
    node->SetWorldPosition(s);
    node->SetLocalScale(glm::vec3(0));
    node->SetLocalRotation(Euler(0, 180, 0));
    if (library) e = library->CalculateCardPosition(View->PileIndex);
    // Gifts start one after another: order 0 waits GiftCreateDelay, order 2 waits two intervals
    // more.
    float d = static_cast<float>(order) * GiftCreateInterval + GiftCreateDelay;
    // Pins the card to the gift's world position until its turn comes.
    Tween()->DoFunc({node, [node, s]() { node->SetWorldPosition(s); }}, d);
    Tween()->ScaleFromTo3(node, glm::vec3(0), glm::vec3(1), kGiftGrow)->SetEase(EaseType::SineIn)->SetDelay(d);
    // Read only after the card has joined the pile and been placed, because the take path works in
    // the node's local space while s is a world position.
    glm::vec3 local_s = node->LocalPosition();
    // The take helper has no delay of its own, so its tracks are added to the running tween when
    // the wait is over.
    Tween()->DoAfter({this, [this, node, local_s, e]() { CardTakeHelper::Start(Tween(), node, local_s, e, nullptr); }},
                     d);
    Tween()->DoAfter({this, [this]() { View->MoveToOwnDepth(); }}, d + kGiftOwnDepthAt);
}

void CardCreateEffect::UpdateAndCompleteGift() {
    View->EnableInput();
    // Cleared before the pile update, so that this card is placed along with the others.
    View->IsPlayingEffect = false;
    if (CardPileView* library = Library(this)) library->UpdatePositionsExceptAnimated();
    Complete();
}

void CardCreateEffect::StartAddToLibrary(Card* card) {
    // If no view can be made below, the effect completes without any track in this tween.
    Tween()->Reset({this, &CardCreateEffect::UpdateAndComplete});
    PlaySound(card->Type == CardType::Joker ? JokerSound : CardSound);
    View = GetFieldView()->Views()->Create(card);
    if (!View) {
        Complete();
        return;
    }
    View->UpdateView();
    View->DisableInput();
    View->IsPlayingEffect = true;
    View->MoveToDepth(kAwardDepth);
    CardPileView* library = Library(this);
    if (library) {
        library->AddCard(View);
        library->UpdateIndexes();
    }
    // Valid only after UpdateIndexes, as the card has just joined the pile.
    glm::vec3 p = View->GetPositionInPile();
    // The flight takes longer the farther the card has to go.
    float d = glm::length(StartPos - p) * FlyDurationCoeff;
    KivTween* t = Tween();
    CardView* view = View;
    // The other cards make room while the new one is still dropping: the drop starts at d and
    // takes 0.42, this comes at d + 0.24. The new card is left out because its own tracks are
    // moving it.
    t->DoAfter({this,
                [this, library, view]() {
                    if (library) {
                        CardView* except[] = {view};
                        library->UpdatePositionsAnimated(Tween(), except);
                    }
                    view->MoveToLibraryDepth();
                }},
               d + kAwardSettle);
    engine::Node* node = View->GetNode();
    node->SetLocalPosition(StartPos);
    node->SetLocalScale(glm::vec3(0));
    node->SetWorldRotation(Euler(0, 180, kAwardSpinFrom));
    glm::vec3 above{p.x, p.y + kAwardDropHeight, p.z};
    // The flight ends kAwardDropHeight above the card's place, and the drop that follows starts
    // from that very point.
    t->MoveBezierGlobal(node, StartPos, MidBezierPos, glm::vec3(p.x, kAwardLow, 0), above, d)
        ->SetEase(EaseType::SineInOut);
    t->MoveFromTo3(node, above, p, kAwardDrop)->SetEase(EaseType::CubeIn)->SetDelay(d);
    t->MoveFromTo3(node, p, p - glm::vec3(0, 0.1f, 0), kAwardBounce)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(d + kAwardDrop)
        ->SetRepeat(2, RepeatType::Yoyo);
    t->ScaleFromTo(node, glm::vec2(0), glm::vec2(1), kAwardGrowShare * d)->SetEase(EaseType::SineOut);
    t->ScaleFromTo3(node, glm::vec3(1), kSquash, kAwardBounce)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(d + kAwardDrop)
        ->SetRepeat(2, RepeatType::Yoyo);
    // For d = 1 the card is full size at 0.4, ends its flight at 1, spins until 1.1, is straight
    // at 1.34, lands at 1.42 and stops bouncing at 1.6.
    t->FromTo({node, [node](float a) { node->SetWorldRotation(Euler(0, 180, std::fmod(a, 360.0f))); }}, kAwardSpinFrom,
              kAwardSpinTo, kAwardSpinShare * d)
        ->SetEase(EaseType::SineOut);
    t->RotateFromTo(node, Euler(0, 180, kAwardSettleTilt), Euler(0, 180, 0), kAwardSettle)
        ->SetEase(EaseType::SineIn)
        ->SetDelay(kAwardSpinShare * d);
}

void CardCreateEffect::UpdateAndComplete() {
    // Restores what StartAddToLibrary switched off, then places every card of the pile exactly.
    View->EnableInput();
    View->IsPlayingEffect = false;
    if (CardPileView* library = Library(this)) library->UpdatePositions();
    Complete();
}

void CardCreateEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

// ---- move ----

void CardMoveEffect::MoveToStartingTransform(Card* card) {
    View = ViewOf(this, card);
    View->MoveToDepth(CardView::EffectsDepth);
    View->EnableInput();
    Tween()->Reset({this, &CardMoveEffect::SetPositionOnBoardAndComplete});
    engine::Node* node = View->GetNode();
    glm::vec3 p = node->LocalPosition();
    glm::vec3 t = card->StartingPosition;
    // A control point that pulls the path towards negative z, the same direction as the lift of a
    // take, so the card passes over the others.
    glm::vec3 mid{(p.x + t.x) / 2, (p.y + t.y) / 2, (p.z + t.z) / 2 - kReturnArc};
    Tween()->MoveBezier(node, p, mid, t, ReturnToBoardDuration)->SetEase(EaseType::SineInOut);
    Tween()
        ->RotateFromTo(node, glm::quat(1, 0, 0, 0), View->GetOnBoardRotation(true), ReturnToBoardDuration)
        ->SetEase(EaseType::SineInOut);
}

void CardMoveEffect::SetPositionOnBoardAndComplete() {
    // Puts the card exactly in its board place and size before any appearance animation starts.
    View->SetPositionOnBoard();
    View->SetSize();
    View->UpdateView();
    if (auto* appearing = dynamic_cast<IAppearingOnUndo*>(View)) appearing->PlayAppearAnimOnUndo();
    Complete();
}

void CardMoveEffect::MoveToLibrary(Card* card) {
    View = ViewOf(this, card);
    View->MoveToDepth(CardView::EffectsDepth);
    CardPileView* library = Library(this);
    glm::vec3 target = View->GetNode()->LocalPosition();
    // Adding the card and renumbering the pile must come first, since the target is computed from
    // the new index. Without a pile the card flies to where its node is now.
    if (library) {
        library->AddCard(View);
        library->UpdateIndexes();
        target = library->CalculateCardPosition(View->PileIndex);
    }
    glm::vec3 h = HandPos(this);
    float l = CardTakeEffect::LiftedFromLibraryOffset.z;
    Tween()->Reset({this, &CardMoveEffect::SetPositionInLibraryAndComplete});
    engine::Node* node = View->GetNode();
    auto pose = std::make_shared<Pose>();
    // The path starts at the hand, wherever the node is, so this suits only a card that lies
    // there.
    pose->position = h;
    KivTween* t = Tween();
    float* x = &pose->position.x;
    float* y = &pose->position.y;
    float* z = &pose->position.z;
    float* rx = &pose->angles.x;
    float* ry = &pose->angles.y;
    float* rz = &pose->angles.z;
    // The way back uses the times of TakeFromLibrary stretched by 4/3: 0.2625 becomes 0.35 and
    // 0.13125 becomes 0.175. There is no landing bounce.
    Track(t, node, x, pose, h.x, target.x, 0.35f, EaseType::SineInOut, 0);
    Track(t, node, y, pose, h.y, h.y + kLibraryHop, 0.175f, EaseType::SineOut, 0);
    Track(t, node, y, pose, h.y + kLibraryHop, target.y, 0.175f, EaseType::SineIn, 0.175f);
    Track(t, node, z, pose, h.z, h.z + l / 12, 0.035f, EaseType::QuadOutIn, 0);
    Track(t, node, z, pose, h.z + l / 12, h.z + l, 0.14f, EaseType::SineOut, 0.035f);
    Track(t, node, z, pose, h.z + l, target.z, 0.175f, EaseType::SineIn, 0.175f);
    t->DoFunc({node, [node, pose]() { node->SetLocalPosition(pose->position); }}, 0.35f);
    Track(t, node, rx, pose, 0, kLibraryTilt, 0.175f, EaseType::SineInOut, 0)->SetRepeat(2, RepeatType::Yoyo);
    // The card turns face down on the way.
    Track(t, node, ry, pose, 0, 180, 0.315f, EaseType::SineInOut, 0.035f);
    Track(t, node, rz, pose, 0, -5, 0.035f, EaseType::SineOut, 0.035f);
    Track(t, node, rz, pose, -5, 8, 0.14f, EaseType::QuadInOut, 0.07f);
    Track(t, node, rz, pose, 8, 0, 0.14f, EaseType::SineInOut, 0.21f);
    t->DoFunc({node, [node, pose]() { node->SetWorldRotation(Euler(pose->angles)); }}, 0.35f);
}

void CardMoveEffect::SetPositionInLibraryAndComplete() {
    // A card that joined no pile stays where the flight left it.
    if (View->Pile) {
        View->GetNode()->SetLocalPosition(View->GetPositionInPile());
        View->UpdateView();
        View->MoveToLibraryDepth();
    }
    Complete();
}

void CardMoveEffect::MoveToCard(Card* card, Card* destination) {
    View = ViewOf(this, card);
    engine::Node* node = View->GetNode();
    glm::vec3 p = node->LocalPosition();
    glm::vec3 q = ViewOf(this, destination)->GetNode()->LocalPosition();
    Tween()->Reset({this, &CardMoveEffect::Complete});
    glm::vec3 control = (q - p) * kMoveToCardCurve + glm::vec3(0, 0, -1);
    Tween()->MoveBezier(node, p, control, q, MoveToCardDuration)->SetEase(EaseType::SineOut);
    bool to_right = q.x > p.x;
    Tween()
        ->RotateFromTo(node, to_right ? 360.0f : 0.0f, to_right ? 0.0f : 360.0f, MoveToCardDuration)
        ->SetEase(EaseType::SineInOut);
    Tween()
        ->ScaleFromTo(node, glm::vec2(1), glm::vec2(kMoveToCardScale), kMoveToCardShrink)
        ->SetDelay(kMoveToCardShrinkAt);
}

void CardMoveEffect::UpdatePositionInLibrary(Card* card, int index_offset) {
    View = ViewOf(this, card);
    // A card in flight has its own tracks and will be placed when they end, so a second move would
    // fight them.
    if (View->IsPlayingEffect) {
        Complete();
        return;
    }
    // Cards too deep in the pile to be seen are put in place without a slide.
    if (View->PileIndex > BoardView::VisibleCardsInLibrary) {
        SetPositionInLibraryAndComplete();
        return;
    }
    // The index changes before the target is computed, so the card slides to its new place.
    View->PileIndex -= index_offset;
    Tween()->Reset({this, &CardMoveEffect::SetPositionInLibraryAndComplete});
    engine::Node* node = View->GetNode();
    glm::vec3 to = View->Pile ? View->Pile->CalculateCardPosition(View->PileIndex) : node->LocalPosition();
    Tween()->MoveFromTo3(node, node->LocalPosition(), to, UpdateLibPosDuration)->SetEase(EaseType::SineIn);
}

void CardMoveEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

// ---- discard ----

void CardDiscardEffect::Start(Card* card) {
    View = ViewOf(this, card);
    if (BoardView* board = Board(this); board && board->DiscardPile) {
        board->DiscardPile->AddCard(View);
        board->DiscardPile->UpdatePositions();
    }
    View->MoveToDiscardDepth();
    Complete();
}

void CardDiscardEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

// ---- destroy ----

void CardDestroyEffect::Start(Card* card) {
    View = ViewOf(this, card);
    // Completing is enough: the view is killed in Clear.
    Complete();
}

void CardDestroyEffect::StartByFan(Card* card) {
    View = ViewOf(this, card);
    View->DisableInput();
    Tween()->Reset({this, &CardDestroyEffect::Complete});
    // The burst comes a frame later, once the fan's own update has placed the card.
    Tween()->DoAfter({this, &CardDestroyEffect::CreateDestroyByFanView}, 0);
    // Spins from the card's present roll, so it does not jump when the delay ends. The total
    // duration keeps the tween, and with it the effect, alive for the burst.
    CardSpinAndDestroyHelper::Start(Tween(), View, DestroyByFanEffectDelay, View->GetNode()->WorldEuler().z,
                                    DestroyByFanEffectDuration);
}

void CardDestroyEffect::CreateDestroyByFanView() {
    Particles = GetFieldView()->Views()->Create<DestroyByFanParticlesView>(ViewType::DestroyByFanParticles);
    // The burst is optional; without it the card still spins away.
    if (!Particles) return;
    // The position is copied once, so the burst stays where the card was at that moment.
    Particles->GetNode()->SetWorldPosition(View->GetNode()->WorldPosition());
    Particles->MoveToDepth(CardView::EffectsDepth);
}

void CardDestroyEffect::StartFromLibrary(Card* card, int order) {
    View = ViewOf(this, card);
    View->DisableInput();
    glm::vec3 p = View->GetNode()->LocalPosition();
    Tween()->Reset(nullptr);
    glm::vec3 to{p.x - kThrowLeft, p.y + Cosmetic(0, 1), p.z};
    CardTakeHelper::Start(Tween(), View->GetNode(), p, to, nullptr, true);
    // Order 2 starts to fade at 0.825 and is gone at 0.975.
    float d = static_cast<float>(order) * kThrowInterval + kThrowFadeDelay;
    CardView* view = View;
    Tween()->FromTo({view, [view](float a) { view->SetTransparency(a); }}, 1.0f, 0.0f, kThrowFade)->SetDelay(d);
    // The end of the fade completes the effect, not the end of the take: for order 0 that is
    // 0.375, halfway through the 0.75 of the flight.
    Tween()->DoAfter({this, &CardDestroyEffect::Complete}, d + kThrowFade);
}

void CardDestroyEffect::Clear() {
    // The members are emptied before the kills, so if a kill leads back here nothing is killed
    // twice.
    CardView* view = View;
    DestroyByFanParticlesView* particles = Particles;
    View = nullptr;
    Particles = nullptr;
    if (view) view->Kill();
    if (particles) particles->Kill();
    Effect::Clear();
}

// ---- fall ----

void CardFallEffect::Start(Card* card, int order) {
    View = ViewOf(this, card);
    // Such a card runs its own falling animation, and the effect does not wait for it.
    if (auto* falling = dynamic_cast<IFallingOnExit*>(View)) {
        falling->PlayFallingAnim();
        Complete();
        return;
    }
    engine::Node* node = View->GetNode();
    glm::vec3 p = node->LocalPosition();
    float a = static_cast<float>(order) * FallDelay;
    float r1 = Cosmetic(-1, 1);
    float r2 = Cosmetic(-2, 0);
    Tween()->Reset({this, &CardFallEffect::Complete});
    // The shift grows with the distance from the middle, so the cards fan outwards: at x = -2 the
    // lift goes 0.6 further left and the drop 2.4.
    glm::vec3 k = p + LiftedOffset + glm::vec3(kLiftSpread * p.x, 0, 0);
    // The control point keeps the starting z, so the card first slides in the plane of the table
    // and then rises from it.
    Tween()
        ->MoveBezier(node, p, glm::vec3(k.x, k.y, p.z), k, kLiftDuration)
        ->SetEase(EaseType::QuadIn)
        ->SetDelay(a + PrepareDuration);
    glm::vec3 e = p + EndOffset + glm::vec3(kDropSpread * p.x + r1, 0, r2);
    glm::vec3 mid{(k.x + e.x) / 2, (k.y + e.y) / 2, p.z};
    Tween()->MoveBezier(node, k, mid, e, kDropDuration)->SetEase(EaseType::SineIn)->SetDelay(a + kDropStart);
    glm::quat current = node->LocalRotation();
    float y = node->LocalEuler().y;
    glm::quat f = Euler(0, y, 0);
    glm::vec3 right = node->WorldRotation() * glm::vec3(1, 0, 0);
    // A tumble of 70 to 120 degrees about the card's own right axis, read before it is
    // straightened, plus 10 degrees of turn for each unit of x.
    glm::quat g =
        f * table_math::AngleAxis(Cosmetic(70, 120), right) * table_math::AngleAxis(10.0f * p.x, glm::vec3(0, 1, 0));
    // Has no order delay: all cards straighten at once, then fall one after another.
    Tween()->RotateFromTo(node, current, f, PrepareDuration)->SetEase(EaseType::SineInOut);
    Tween()->RotateFromTo(node, f, g, kTurnDuration)->SetEase(EaseType::SineIn)->SetDelay(a + PrepareDuration);
    Tween()
        ->RotateFromTo(node, g, Euler(180, y + Cosmetic(-90, 90), 0), kSettleTurn)
        ->SetEase(EaseType::SineOut)
        ->SetDelay(a + kTurnStart);
    // Holds the tween open until the last tracks end, at 1.2 after this card's turn comes.
    Tween()->Wait(a + kFallEnd);
}

void CardFallEffect::Clear() {
    View = nullptr;
    Effect::Clear();
}

} // namespace peaks
