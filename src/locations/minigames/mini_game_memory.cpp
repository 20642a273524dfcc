/*
 * Runs the pairs game in phases on one tween: the cards are dealt behind a tap panel, the tap
 * opens them, OnMemorised turns them down and reports the start, and clicks then open pairs.
 * SelectedCard tells OnCardClick whether a click begins or completes a pair. A match leads to
 * CheckVictoryCondition, while a wrong pair locks the mouse until the cards are turned back and
 * lowers the bar. When all cards are open, the bar's coins fly to the vault and FinishGame follows
 * after a fixed wait.
 */
#include <algorithm>
#include <numeric>

#include "cardgame/logic/cardgame_utils.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/minigames/mini_game_games.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {
// Counted from the tap, so the time the opening flips take comes out of these four seconds.
constexpr float kMemoriseFor = 4.0f;
constexpr int kCountdown = 3;
constexpr float kFallsStartAt = 5;
constexpr float kFinishAfterFlights = 0.7f + 0.5f;

// Indices of the cards in the order of a key, ties kept in template order.
template <class Key>
std::vector<size_t> OrderBy(size_t n, Key key) {
    // Example: keys 2, 0, 2 give the order 1, 0, 2, with index 0 kept before index 2.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(a) < key(b); });
    return order;
}
} // namespace

void BindCanvasToInterfaceCamera(engine::Node* root) {
    engine::Node* node = root ? root->Find("Canvas") : nullptr;
    auto* canvas = node ? node->GetComponent<engine::Canvas>() : nullptr;
    // Without a canvas or a built game, the canvas setup from the prefab is left as it is.
    if (!canvas || !Game::Built()) return;
    canvas->SetWorldCamera(Game::Interfaces().Camera());
    canvas->SetPlaneDistance(1);
}

void MiniGameMemory::CreateGameObject() {
    MiniGame::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    if (engine::Node* panel = root->Find("TapToStartPanel")) {
        TapToStartPanel = panel->GetComponent<InteractiveObject>();
        if (engine::Node* text = panel->Find("Text")) TapToStartText = text->GetComponent<engine::WorldText>();
        if (TapToStartText) TapToStartText->SetText(Game::Texts().Get("MiniGames_TapToStart"));
    }
    Cards = root->GetComponentsInChildren<MiniGameCard>(true);
    CardsPositions.clear();
    for (auto* card : Cards) CardsPositions.push_back(card->GetNode()->WorldPosition());
    Timer = GameStartTimer(root->Find("GameStartTimer"));
    if (engine::Node* bar = root->Find("Canvas/ProgressBar")) ProgressBar = bar->GetComponent<peaks::ProgressBar>();
    BindCanvasToInterfaceCamera(root);
    // Click handlers are added once, with the scene object. Stop clears only the start and finish
    // lists, so these last from run to run.
    if (TapToStartPanel) TapToStartPanel->OnClickListeners.Add(this, &MiniGameMemory::OnTapToStartClick);
    for (auto* card : Cards) card->OnClickListeners.Add(this, &MiniGameMemory::OnCardClick);
}

void MiniGameMemory::Prepare() {
    MiniGame::Prepare();
    MistakesCount = 0;
    Won = false;
    if (ProgressBar) {
        // The bar starts full, as mistakes take from it, and stays at its hidden place until
        // OnMemorised shows it.
        ProgressBar->SetProgressFast(1);
        ProgressBar->MoveToHiddenPos();
        ProgressBar->HideTrails();
    }
    for (auto& stage : ProgressRewards) stage.IsTaken = false;
    ShuffleCardsPositions();
    ResetCardsRotations(true);
}

void MiniGameMemory::Start() {
    MiniGame::Start();
    SelectedCard = nullptr;
    tween_->Reset(nullptr);
    if (TapToStartPanel) TapToStartPanel->GetNode()->SetActive(true);
    for (auto* card : Cards) {
        card->GetNode()->SetActive(true);
        card->GetNode()->SetWorldPosition(MiniGameCard::DealStartPos);
        card->EnableInput();
        card->SetAlpha(1);
    }
    LockMouse();
    // The panel is active during the deal but takes no tap until the deal's time is up.
    if (TapToStartPanel) TapToStartPanel->SetDisabled(true);
    // Deals from the middle outwards: x values of -3, 0 and 3 put 0 first, then the two equal
    // distances in card order.
    const auto order = OrderBy(Cards.size(), [this](size_t i) { return std::abs(Cards[i]->TargetPos.x); });
    for (size_t k = 0; k < order.size(); ++k)
        Cards[order[k]]->PlayDealAnim(tween_, Cards[order[k]]->TargetPos, static_cast<int>(k), 180);
    const float dealt = Cards.size() * MiniGameCard::DealInterval + MiniGameCard::DealDuration;
    tween_->DoAfter({this,
                     [this] {
                         if (TapToStartPanel) TapToStartPanel->SetDisabled(false);
                         UnlockMouse();
                     }},
                    dealt);
}

void MiniGameMemory::OnTapToStartClick() {
    LockMouse();
    if (TapToStartPanel) TapToStartPanel->GetNode()->SetActive(false);
    FlipCards();
    // The countdown waits for the flips: with 12 cards it starts 12 * FlipDelay + 0.4 seconds
    // after the tap.
    tween_->DoAfter({this, [this] { Timer.StartCountdown(tween_, kCountdown); }},
                    Cards.size() * MiniGameCard::FlipDelay + 0.4f);
    tween_->DoAfter({this, &MiniGameMemory::OnMemorised}, kMemoriseFor);
}

void MiniGameMemory::OnMemorised() {
    UnlockMouse();
    // The same call that opened the cards after the tap now closes them, since Flip turns a card
    // to its other side.
    FlipCards();
    OnGameStart();
    if (ProgressBar) ProgressBar->Show(tween_);
}

void MiniGameMemory::OnCardClick(MiniGameCard* card) {
    if (card->IsOpen || Won) return;
    if (!SelectedCard) {
        PlaySound(CardSelectSound);
        SelectedCard = card;
        card->Flip(tween_, 0);
        return;
    }
    if (card->Group == SelectedCard->Group) {
        PlaySound(CorrectCardSound);
        // The mouse stays free here, so another pair can begin while this card turns; the check
        // for the end is handed to the flip as its callback.
        card->Flip(tween_, 0, {this, &MiniGameMemory::CheckVictoryCondition});
    } else {
        PlaySound(WrongCardSound);
        LockMouse();
        card->Flip(tween_, 0);
        // SelectedCard is null again by the time the delayed step runs, so the lambda needs its
        // own copy of the first card.
        MiniGameCard* old_card = SelectedCard;
        tween_->DoAfter({this,
                         [this, old_card, card] {
                             old_card->Flip(tween_, 0);
                             // Only the second card's flip, which has the higher index, carries
                             // the unlock, so the mouse is freed once for the pair.
                             card->Flip(tween_, 1, {this, [this] { UnlockMouse(); }});
                         }},
                        WrongCardDelay);
        ++MistakesCount;
        if (ProgressBar) ProgressBar->SetTargetProgress(CalcProgress());
    }
    SelectedCard = nullptr;
}

void MiniGameMemory::CheckVictoryCondition() {
    // Two pairs completed in quick succession both test here; only the first ends the game.
    if (Won) return;
    for (auto* card : Cards) {
        // One closed card is enough to keep playing. A first card waiting for its partner cannot
        // end the game, because that partner is still closed.
        if (!card->IsOpen) return;
    }
    Won = true;
    PlaySound(CardsFallSound);
    PlaySound(WinSound);
    // The lowest middle cards fall first: (0, -1) has the key -1, while (2, -1) and (0, 1) both
    // have 1 and go in card order.
    const auto order =
        OrderBy(Cards.size(), [this](size_t i) { return std::abs(Cards[i]->TargetPos.x) + Cards[i]->TargetPos.y; });
    for (size_t k = 0; k < order.size(); ++k)
        Cards[order[k]]->PlayFallAnimPretty(tween_, static_cast<int>(kFallsStartAt + k));
    if (ProgressBar)
        ProgressBar->FlyTrailsFromActiveCoins(tween_, VaultIconPos(),
                                              {this, [this] { AddCoinsToVault(CoinsRewardPerStage); }});
    // The wait counts all five stages even if fewer icons are lit, so its length does not depend
    // on the mistakes made.
    tween_->DoAfter({this,
                     [this] {
                         if (ProgressBar) ProgressBar->Hide(tween_);
                         FinishGame();
                     }},
                    ProgressRewards.size() * peaks::ProgressBar::RewardDelay + kFinishAfterFlights);
}

float MiniGameMemory::CalcProgress() const {
    // No mistakes give 1, one gives 0.75 and four give 0; max keeps a fifth from taking the bar
    // below 0.
    return std::max(0, MaxMistakes - MistakesCount) * 0.25f;
}

void MiniGameMemory::ShuffleCardsPositions() {
    Array::Shuffle(CardsPositions);
    for (size_t i = 0; i < Cards.size(); ++i) Cards[i]->TargetPos = CardsPositions[i];
}

void MiniGameMemory::ResetCardsRotations(bool closed) {
    for (auto* card : Cards) card->ResetRotation(closed);
}

void MiniGameMemory::FlipCards() {
    // The flips sweep from left to right by where the cards stand now, and cards in one column
    // turn in card order.
    const auto order = OrderBy(Cards.size(), [this](size_t i) { return Cards[i]->GetNode()->WorldPosition().x; });
    for (size_t k = 0; k < order.size(); ++k) Cards[order[k]]->Flip(tween_, static_cast<int>(k));
}

void MiniGameMemory::Stop() {
    // Killing the tween here first drops callbacks still waiting, such as a wrong pair's turn
    // back. The cards are then hidden until the next Start.
    MiniGame::Stop();
    for (auto* card : Cards) card->GetNode()->SetActive(false);
}

} // namespace peaks
