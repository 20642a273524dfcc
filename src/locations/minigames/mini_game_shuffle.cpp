/*
 * Runs a three-round game in which three, then four, then five cards are turned over, swapped
 * about and picked from. Prepare orders and hides the cards, Start deals them, and a tap on the
 * panel leads through FlipCards and ShuffleCards to the moment when Picking lets one click
 * through. TryFinishGame then begins the next round or plays the ending. Throughout, a card's
 * index in Cards is its place in the round's row, so code that moves a card to another place must
 * reorder Cards as well. The steps are chained by delays and callbacks on tween_, and mouse locks
 * are taken in one step and released in a later one.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "cardgame/logic/cardgame_utils.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/minigames/mini_game_games.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"

namespace peaks {

namespace {
constexpr float kSlideDuration = 0.25f;
constexpr float kShuffleStep = 0.25f;
constexpr float kEndFallsAt = 1.4f;
constexpr float kEndAfter = 5 * 0.0625f + 0.4f + 0.4f + 1.0f;
constexpr float kFlipLength = 0.4f;
} // namespace

// Each row holds the x of every place in one round. Round r plays on its first r + 3 entries; the
// rest wait at 20, away from the row in play, until a later round slides them in.
const std::array<std::array<float, MiniGameShuffle::CardsCount>, MiniGameShuffle::RoundsCount>
    MiniGameShuffle::CardsPositionsByRounds = {{{-3, 0, 3, 20, 20}, {-4.5f, -1.5f, 1.5f, 4.5f, 20}, {-6, -3, 0, 3, 6}}};

glm::vec3 MiniGameShuffle::Place(int round, int index) const {
    return {CardsPositionsByRounds[static_cast<size_t>(round)][static_cast<size_t>(index)], 0, 0};
}

void MiniGameShuffle::CreateGameObject() {
    MiniGame::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    Cards = root->GetComponentsInChildren<MiniGameShuffleCard>(true);
    if (engine::Node* panel = root->Find("TapToStartPanel")) {
        TapToStartPanel = panel->GetComponent<InteractiveObject>();
        if (engine::Node* text = panel->Find("Text")) {
            if (auto* label = text->GetComponent<engine::WorldText>())
                label->SetText(Game::Texts().Get("MiniGames_TapToStart"));
        }
    }
    if (TapToStartPanel) TapToStartPanel->OnClickListeners.Add(this, &MiniGameShuffle::OnTapToStartClick);
    for (auto* card : Cards) card->OnClickListeners.Add(this, &MiniGameShuffle::OnCardClick);
}

void MiniGameShuffle::Prepare() {
    MiniGame::Prepare();
    // ShuffleCards leaves Cards in the order of the last play, so the order is restored here.
    // Group is also what a card pays, so the cards with the largest payouts take the last indices
    // and join only in the later rounds.
    std::stable_sort(Cards.begin(), Cards.end(), [](auto* a, auto* b) { return a->Group < b->Group; });
    PrepareCards();
}

// Stop runs this too, so a game broken off midway leaves no card visible or marked as paid.
void MiniGameShuffle::PrepareCards() {
    for (auto* card : Cards) {
        card->Flag = false;
        card->SetSwapProgress(0);
        card->HideTrail();
        card->GetNode()->SetActive(false);
    }
}

void MiniGameShuffle::Start() {
    MiniGame::Start();
    CurrentRound = 0;
    tween_->Reset(nullptr);
    StartRound();
    OnGameStart();
}

void MiniGameShuffle::StartRound() {
    const int r = CurrentRound;
    Picking = false;
    if (TapToStartPanel) {
        TapToStartPanel->GetNode()->SetActive(true);
        TapToStartPanel->SetDisabled(true);
    }
    float ready = 0;
    const int n = static_cast<int>(Cards.size());
    if (r == 0) {
        for (int i = 0; i < n; ++i) {
            MiniGameShuffleCard* card = Cards[static_cast<size_t>(i)];
            card->ResetRotation(false);
            card->SetAlpha(1);
            card->SetSwapProgress(0);
            if (i < 3) {
                card->GetNode()->SetWorldPosition(MiniGameCard::DealStartPos);
                card->PlayDealAnim(tween_, Place(0, i), i, 0);
            } else {
                card->GetNode()->SetWorldPosition(Place(0, i));
            }
            card->GetNode()->SetActive(true);
        }
        ready = CardsCount * MiniGameCard::DealInterval + 0.4f;
    } else {
        // The slide waits for the reveal to finish: in round 1 that is 4 * FlipDelay + 0.4 s.
        const float slide_at = (r + 3) * MiniGameCard::FlipDelay + kFlipLength;
        for (int i = 0; i < n; ++i) {
            MiniGameShuffleCard* card = Cards[static_cast<size_t>(i)];
            // The card picked in the last round is open already, and another flip would turn it
            // back over.
            if (!card->IsOpen) card->Flip(tween_, i);
            // The starting point comes from the old row by index, which holds because ShuffleCards
            // keeps Cards in place order. Going into round 1, card 0 slides from -3 to -4.5, card
            // 3 comes in from 20 to 4.5, and card 4 stays at 20.
            tween_->MoveFromTo3Global(card->GetNode(), Place(r - 1, i), Place(r, i), kSlideDuration)
                ->SetEase(EaseType::BackOut)
                ->SetDelay(slide_at);
        }
        ready = slide_at + 0.4f;
    }
    tween_->DoAfter({this,
                     [this, r] {
                         if (TapToStartPanel) TapToStartPanel->SetDisabled(false);
                         // Releases the lock taken by the previous round's pick. Round 0 has no
                         // pick before it, so it has nothing to release.
                         if (r > 0) UnlockMouse();
                     }},
                    ready);
}

void MiniGameShuffle::OnTapToStartClick() {
    LockMouse();
    if (TapToStartPanel) TapToStartPanel->GetNode()->SetActive(false);
    FlipCards({this, [this] {
                   // The number of swaps grows by one each round, from ShufflesCount in round 0.
                   // Picking is set only after the last swap, together with the release of the
                   // lock taken above.
                   ShuffleCards(CurrentRound + ShufflesCount, {this, [this] {
                                                                   Picking = true;
                                                                   UnlockMouse();
                                                               }});
               }});
}

// Turns the cards over from left to right, the waiting ones included. Only the rightmost flip
// carries on_complete, so the callback belongs to the last card in the order and is not repeated
// for each one.
void MiniGameShuffle::FlipCards(engine::Callback<void()> on_complete) {
    std::vector<size_t> order(Cards.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return Cards[a]->GetNode()->WorldPosition().x < Cards[b]->GetNode()->WorldPosition().x;
    });
    for (size_t k = 0; k < order.size(); ++k) {
        const bool last = k + 1 == order.size();
        Cards[order[k]]->Flip(tween_, static_cast<int>(k), last ? on_complete : nullptr);
    }
}

// Plays count swaps in a row by calling itself with count - 1 after each step, and hands over to
// on_complete at zero. The delay equals the length of the moves, because the next step takes its
// starting points from where the cards then stand.
void MiniGameShuffle::ShuffleCards(int count, engine::Callback<void()> on_complete) {
    if (count <= 0) {
        if (on_complete) on_complete();
        return;
    }
    PlaySound(ShuffleSound);
    const int r = CurrentRound;
    const int playing = r + 3;
    // One cycle through every playing place, so no card stays where it was.
    std::vector<int> p(static_cast<size_t>(playing));
    std::iota(p.begin(), p.end(), 0);
    Array::ShuffleExceptSelf(p);
    // Starting from a copy keeps the waiting cards at their own indices. Writing straight into
    // Cards would overwrite entries that the loop has yet to read.
    std::vector<MiniGameShuffleCard*> moved = Cards;
    for (int i = 0; i < playing; ++i) {
        MiniGameShuffleCard* card = Cards[static_cast<size_t>(i)];
        const glm::vec3 s = card->GetNode()->WorldPosition();
        const glm::vec3 e = Place(r, p[static_cast<size_t>(i)]);
        // The curve's control point is the midpoint pushed up or down by half the distance. A move
        // from -3 to 3 gives a lift of 3, so an even index passes over through (0, 3) and an odd
        // one under through (0, -3).
        glm::vec3 mid = (s + e) * 0.5f;
        const float lift = std::abs(e.x - s.x) / 2;
        mid.y += i % 2 == 0 ? lift : -lift;
        tween_->MoveBezierGlobal(card->GetNode(), s, mid, e, kShuffleStep)->SetEase(EaseType::SineInOut);
        // p[i] is the new place of card i: with p = {1, 2, 0}, card 0 goes to index 1 and card 2
        // to index 0.
        moved[static_cast<size_t>(p[static_cast<size_t>(i)])] = card;
    }
    Cards = moved;
    tween_->DoAfter({this, [this, count, done = std::move(on_complete)]() mutable { ShuffleCards(count - 1, done); }},
                    kShuffleStep);
}

void MiniGameShuffle::OnCardClick(MiniGameCard* clicked) {
    if (!Picking || clicked->IsOpen) return;
    auto* card = dynamic_cast<MiniGameShuffleCard*>(clicked);
    if (!card) return;
    // Cleared before the flip starts, so a second click during the reveal is ignored and a round
    // takes one pick.
    Picking = false;
    LockMouse();
    card->Flip(tween_, 0, {this, [this, card] { OnPickRevealed(card); }});
}

// Flag marks a card that has paid in an earlier round of this game; picking it again pays nothing
// but still uses up the round.
void MiniGameShuffle::OnPickRevealed(MiniGameShuffleCard* card) {
    if (card->Flag) {
        PlaySound(CardWithoutCoinsSound);
        TryFinishGame();
        return;
    }
    PlaySound(CardWithCoinsSound);
    card->Flag = true;
    card->PlayTextureSwapAnim(tween_);
    // The round advances only when the trail has arrived, so the coins are in the vault before
    // FinishGame can run.
    card->FlyTrailView(tween_, VaultPos(), 0, {this, [this, card] {
                                                   AddCoinsToVault(card->Group);
                                                   TryFinishGame();
                                               }});
}

void MiniGameShuffle::TryFinishGame() {
    ++CurrentRound;
    if (CurrentRound < RoundsCount) {
        StartRound();
        return;
    }
    PlaySound(WinSound);
    for (size_t i = 0; i < Cards.size(); ++i) {
        MiniGameShuffleCard* card = Cards[i];
        if (!card->IsOpen) card->Flip(tween_, static_cast<int>(i) + 1);
        tween_->DoAfter({this, [this, card, i] { card->PlayFallAnim(tween_, static_cast<int>(i)); }},
                        i * MiniGameCard::FlipDelay + kEndFallsAt);
    }
    tween_->DoAfter({this,
                     [this] {
                         // No further StartRound will release the lock of the last pick, so it is
                         // released here.
                         UnlockMouse();
                         FinishGame();
                     }},
                    kEndAfter);
}

void MiniGameShuffle::Stop() {
    MiniGame::Stop();
    PrepareCards();
}

} // namespace peaks
