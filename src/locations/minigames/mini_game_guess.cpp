/*
 * Plays the strong-card game as a chain of tweens in which each step starts the next. Start deals
 * the cards and later unlocks the mouse; a click locks it, flies the card to the compare place and
 * ends in Judge, which picks the weak or the strong effect. A weak card gives the mouse back for
 * another pick, while the strong one leads through PlayFinishGameEffect, which pays for the cards
 * still standing, to FinishGame. All of it runs on tween_, so the base Start has to make that
 * first, and Stop cuts the chain at any point.
 */
#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>

#include "cardgame/display/card_motion.h"
#include "cardgame/logic/cardgame_utils.h"
#include "core/game.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "locations/mini_games_manager.h"
#include "locations/minigames/mini_game_games.h"
#include "tween/ease_names.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kMarkerFadeAt = 0.3f;
constexpr float kMarkerFade = 0.1f;
constexpr float kFinishStep = 0.1f;
constexpr float kFinishTail = 0.7f + 0.5f;

// Before the game is built there is no manager to ask, so a default set, made once on first use,
// is returned.
const MiniGamesSettings& Tuning() {
    static const MiniGamesSettings defaults;
    return Game::Built() ? Game::MiniGames().Settings : defaults;
}

glm::vec2 FallOffset() {
    const auto& o = Tuning().WeakFallOffset;
    // Each axis has its own default, so a short list works: {3} gives (3, -10) and an empty one
    // gives (2, -10).
    return {o.size() > 0 ? o[0] : 2.0f, o.size() > 1 ? o[1] : -10.0f};
}
} // namespace

void MiniGameGuess::CreateGameObject() {
    MiniGame::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    CardsContainer = root->Find("CardsContainer");
    ComparingCardTransform = root->Find("ComparingCard");
    if (ComparingCardTransform) {
        ComparingCard = ComparingCardTransform->GetComponent<MiniGameCard>();
        ComparingCardStartPos = ComparingCardTransform->WorldPosition();
    }
    ComparePosition = CardsContainer ? CardsContainer->Find("ComparePosition") : nullptr;
    ComparePosSprite = ComparePosition ? ComparePosition->GetComponent<engine::SpriteRenderer>() : nullptr;
    Cards = CardsContainer ? CardsContainer->GetComponentsInChildren<MiniGameCard>(true) : std::vector<MiniGameCard*>{};
    CardsPositions.clear();
    for (auto* card : Cards) {
        // Read before the first shuffle moves the cards, so the list holds the prefab's own
        // layout.
        CardsPositions.push_back(card->GetNode()->WorldPosition());
        card->OnClickListeners.Add(this, &MiniGameGuess::OnCardClick);
    }
    // The comparing card is never picked.
    if (ComparingCard) ComparingCard->DisableInput();
}

void MiniGameGuess::Prepare() {
    MiniGame::Prepare();
    CardTakeIndex = 0;
    StrongFound = false;
    if (ComparingCard) {
        ComparingCard->GetNode()->SetWorldPosition(ComparingCardStartPos);
        // The identity rotation undoes the tilt to -45 that the strong card's hit leaves behind.
        ComparingCard->GetNode()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        ComparingCard->HideTrail();
    }
    ShuffleCardsPositions();
    ResetCards();
}

void MiniGameGuess::Start() {
    MiniGame::Start();
    LockMouse();
    tween_->Reset(nullptr);
    const int n = static_cast<int>(Cards.size());
    for (size_t i = 0; i < Cards.size(); ++i) {
        Cards[i]->GetNode()->SetWorldPosition(MiniGameCard::DealStartPos);
        // The node now stands at the deal's start, so its destination is kept apart; the finish
        // sorts by it later.
        Cards[i]->TargetPos = CardsPositions[i];
        Cards[i]->GetNode()->SetActive(true);
        Cards[i]->EnableInput();
    }
    if (ComparingCard) {
        ComparingCard->GetNode()->SetActive(true);
        ComparingCard->SetAlpha(1);
        ComparingCard->PlayDealAnim(tween_, ComparingCardStartPos, 0, 0);
        ComparingCard->DisableInput();
    }
    // The comparing card has deal index 0, so these begin at 1.
    for (size_t i = 0; i < Cards.size(); ++i)
        Cards[i]->PlayDealAnim(tween_, Cards[i]->TargetPos, static_cast<int>(i) + 1, 180);
    if (ComparePosSprite) {
        engine::Color c = ComparePosSprite->GetColor();
        c.a = 0;
        ComparePosSprite->SetColor(c);
        tween_->AlphaTo(ComparePosSprite, 1, kMarkerFade)->SetDelay(n * MiniGameCard::DealInterval + kMarkerFadeAt);
    }
    // The last deal index is n, so the unlock waits for n intervals and one deal's duration.
    tween_->DoAfter({this, [this] { UnlockMouse(); }}, n * MiniGameCard::DealInterval + MiniGameCard::DealDuration);
    OnGameStart();
}

void MiniGameGuess::OnCardClick(MiniGameCard* card) {
    // Ignores clicks once the strong card is found, on a card already taken and on one knocked
    // off.
    if (StrongFound || card->IsOpen || card->Flag) return;
    LockMouse();
    card->SetDepth(CardTakeIndex);
    ++CardTakeIndex;
    card->DisableInput();
    PlaySound(CardTakeSound);
    engine::Node* node = card->GetNode();
    // Both ends of the flight are local positions, and ComparePosition is looked up in the same
    // container as the cards. Without it the card turns where it lies.
    const glm::vec3 to = ComparePosition ? ComparePosition->LocalPosition() : node->LocalPosition();
    card->IsOpen = true;
    CardTakeHelper::StartWithFlip(tween_, node, node->LocalPosition(), to, 360, {this, [this, card] { Judge(card); }});
}

void MiniGameGuess::Judge(MiniGameCard* card) {
    Action unlock{this, [this] { UnlockMouse(); }};
    // Group alone decides: 0 or less is weak, 1 or more is strong.
    if (card->Group <= 0) {
        PlayWeakCardEffect(card, std::move(unlock));
    } else {
        StrongFound = true;
        PlayStrongCardEffect(card, std::move(unlock));
    }
}

void MiniGameGuess::PlayWeakCardEffect(MiniGameCard* card, Action on_complete) {
    const auto& s = Tuning();
    const float h = s.WeakHitDuration;
    // Keeps the card out of later clicks and out of the final payout.
    card->Flag = true;
    if (ComparingCard) {
        engine::Node* comparing = ComparingCard->GetNode();
        const glm::vec2 from(comparing->WorldPosition());
        const glm::vec2 spot(card->GetNode()->WorldPosition());
        tween_->MoveFromToGlobal(comparing, from, spot, h)->SetEase(EaseNamed(s.WeakHitEase, EaseType::CircIn));
        // Both moves are set up now, so the return names its own start point and waits h: the
        // comparing card has not reached the spot yet.
        tween_->MoveFromToGlobal(comparing, spot, from, s.WeakHitReturnDuration)
            ->SetEase(EaseNamed(s.WeakHitReturnEase, EaseType::SineOut))
            ->SetDelay(h);
    }
    tween_->DoAfter({this, [] { PlaySound(WeakCardSound); }}, h);
    engine::Node* node = card->GetNode();
    const glm::vec2 at(node->WorldPosition());
    tween_->MoveFromToGlobal(node, at, at + FallOffset(), s.WeakFallDuration)
        ->SetEase(EaseNamed(s.WeakFallEase, EaseType::CircIn))
        ->SetDelay(h);
    const glm::vec3 euler = node->LocalEuler();
    tween_->RotateFromTo(node, euler, {euler.x, euler.y, -30}, s.WeakFallRotateDuration)
        ->SetEase(EaseNamed(s.WeakFallRotateEase, EaseType::SineIn))
        ->SetDelay(h);
    // The mouse comes back at the hit and not after the fall, so the next card can be picked while
    // this one drops.
    if (on_complete) tween_->DoAfter(std::move(on_complete), h);
}

// The strong card hits at h and goes back. From h the comparing card hops 1.5 up for 0.3 of a,
// then drops for the other 0.7. With a WeakFallDuration of 0.4, a is 0.6, which gives 0.18 up and
// 0.42 down.
void MiniGameGuess::PlayStrongCardEffect(MiniGameCard* card, Action on_complete) {
    const auto& s = Tuning();
    const float h = s.WeakHitDuration;
    const float a = s.WeakFallDuration * 1.5f;
    engine::Node* node = card->GetNode();
    const glm::vec2 from(node->WorldPosition());
    // Without a comparing card the target is the card's own place, so the hit goes nowhere but the
    // steps after it still run.
    const glm::vec3 c = ComparingCard ? ComparingCard->GetNode()->WorldPosition() : glm::vec3(from, 0);
    tween_->MoveFromToGlobal(node, from, glm::vec2(c), h)->SetEase(EaseNamed(s.WeakHitEase, EaseType::CircIn));
    tween_->MoveFromToGlobal(node, glm::vec2(c), from, s.WeakHitReturnDuration)
        ->SetEase(EaseNamed(s.WeakHitReturnEase, EaseType::SineOut))
        ->SetDelay(h);
    tween_->DoAfter({this, [] { PlaySound(StrongCardSound); }}, h);
    if (ComparingCard) {
        engine::Node* comparing = ComparingCard->GetNode();
        const glm::vec2 up = glm::vec2(c) + glm::vec2(0, 1.5f);
        tween_->MoveFromToGlobal(comparing, glm::vec2(c), up, 0.3f * a)->SetEase(EaseType::SineOut)->SetDelay(h);
        tween_->MoveFromToGlobal(comparing, up, glm::vec2(c) + FallOffset(), 0.7f * a)
            ->SetEase(EaseNamed(s.WeakFallEase, EaseType::CircIn))
            ->SetDelay(0.3f * a + h);
        const glm::vec3 euler = comparing->LocalEuler();
        tween_->RotateFromTo(comparing, euler, {euler.x, euler.y, -45}, s.WeakFallRotateDuration * 1.5f)
            ->SetEase(EaseNamed(s.WeakFallRotateEase, EaseType::SineIn))
            ->SetDelay(h);
        ComparingCard->FlyTrailView(tween_, VaultPos(), h, {this, [this] { AddCoinsToVault(CardReward); }});
    }
    // The lambda is mutable because it moves its captured callback onward. That callback is the
    // unlock, so the mouse stays locked through the whole finish.
    tween_->DoAfter({this, [this, done = std::move(on_complete)]() mutable { PlayFinishGameEffect(std::move(done)); }},
                    h + s.WeakHitReturnDuration);
}

void MiniGameGuess::PlayFinishGameEffect(Action on_complete) {
    if (ComparePosSprite) tween_->AlphaFromTo(ComparePosSprite, 1, 0, kMarkerFade);
    std::vector<size_t> order(Cards.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](size_t x, size_t y) {
        // Ordering by x - y runs from top left to bottom right: (-2, 1) gives -3, (-2, -1) gives
        // -1 and (2, -1) gives 3.
        return Cards[x]->TargetPos.x - Cards[x]->TargetPos.y < Cards[y]->TargetPos.x - Cards[y]->TargetPos.y;
    });
    int k = 0;
    const glm::vec3 vault = VaultPos();
    for (size_t i : order) {
        MiniGameCard* card = Cards[i];
        // Knocked-off cards are skipped without advancing k, so the payouts keep an even step.
        if (card->Flag) continue;
        const float at = k * kFinishStep;
        card->FlyTrailView(tween_, vault, at, {this, [this] { AddCoinsToVault(CardReward); }});
        card->PlayFadeOutAnim(tween_, at);
        ++k;
    }
    tween_->DoAfter({this,
                     [this, done = std::move(on_complete)]() mutable {
                         // Runs before the end is reported, so finish listeners find this game's
                         // mouse lock already released.
                         if (done) done();
                         FinishGame();
                     }},
                    k * kFinishStep + kFinishTail);
}

void MiniGameGuess::ShuffleCardsPositions() {
    // Only the places are shuffled. The cards keep their order, and Start relies on Cards[i] still
    // matching CardsPositions[i].
    Array::Shuffle(CardsPositions);
    for (size_t i = 0; i < Cards.size(); ++i) Cards[i]->GetNode()->SetWorldPosition(CardsPositions[i]);
}

void MiniGameGuess::ResetCards() {
    for (auto* card : Cards) {
        card->Flag = false;
        card->ResetDepth();
        card->ResetRotation(true);
        card->SetAlpha(1);
        card->HideTrail();
    }
}

void MiniGameGuess::Stop() {
    MiniGame::Stop();
    // The base call has already killed the tween. Hidden one by one, the cards stay out of sight
    // when Prepare wakes the root again, until Start activates them.
    for (auto* card : Cards) card->GetNode()->SetActive(false);
}

} // namespace peaks
