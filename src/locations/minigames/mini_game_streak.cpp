/*
 * Plays a chain game: a board card can be taken when its rank neighbours the last one taken, and
 * the game ends when no such card is left. Prepare draws the hand card, builds the board's ranks
 * around it and shuffles the positions; Start deals the cards to those positions, so Prepare has
 * to run first. Clicks move CurrentRank on at once, while the card is still in flight, and
 * OnTakeComplete judges the end after the flights have landed.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "cardgame/display/card_motion.h"
#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/card_random_deck.h"
#include "cardgame/logic/cardgame_utils.h"
#include "core/game.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "locations/minigames/mini_game_games.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
constexpr float kFinishAfterFlights = 0.7f + 0.5f;

std::unique_ptr<CardRandomDeck> NewDeck() {
    return std::make_unique<CardRandomDeck>(
        SubtractiveGenerator(engine::Services::Random().Range(0, SubtractiveGenerator::kMax)));
}
} // namespace

MiniGameStreak::MiniGameStreak(MiniGameLocation* location) : MiniGame(location) {}
MiniGameStreak::~MiniGameStreak() = default;

// The card game's own rank steps and neighbour rule: Ace and Two wrap round to each other.
CardRank MiniGameStreak::Step(CardRank rank, int direction) {
    return direction > 0 ? CardRankExtension::Inc(rank) : CardRankExtension::Dec(rank);
}

bool MiniGameStreak::AreNeighbours(CardRank a, CardRank b) {
    return CardRankExtension::CanMatch(a, b);
}

// Builds the board as runs of single steps that start from the hand's rank: 2 * k steps one way, 5
// - k steps the other way, then back in the first direction until the board is full. With a Seven,
// k = 2 and direction 1 it gives Seven, Eight, Nine, Ten, Jack, then Six, Five, Four, then Five,
// Six and so on. The first two runs and the hand's rank fill 6 + k entries without a bounds check,
// so BoardSize must be at least that for the largest k.
std::array<CardRank, MiniGameStreak::BoardSize> MiniGameStreak::GenerateRanks(CardRank hand, int k, int direction) {
    std::array<CardRank, BoardSize> e{};
    size_t at = 0;
    e[at++] = hand;
    CardRank r = hand;
    for (int i = 0; i < 2 * k; ++i) e[at++] = r = Step(r, direction);
    CardRank back = hand;
    for (int i = 0; i < 5 - k; ++i) e[at++] = back = Step(back, -direction);
    CardRank run = back;
    while (at < BoardSize) e[at++] = run = Step(run, direction);
    return e;
}

void MiniGameStreak::CreateGameObject() {
    MiniGame::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    if (engine::Node* hand = root->Find("CardInHand")) {
        CardInHand = hand->GetComponent<MiniGameStreakCard>();
        // Kept because the hand card falls away at the end of a game and Prepare has to put it
        // back.
        CardInHandStartPos = hand->WorldPosition();
    }
    if (engine::Node* board = root->Find("Board"))
        CardsOnBoard = board->GetComponentsInChildren<MiniGameStreakCard>(true);
    CardsPositions.clear();
    for (auto* card : CardsOnBoard) {
        // Read once from the scene's layout, one position for each board card. Later shuffles only
        // reorder this list, so its size keeps matching CardsOnBoard.
        CardsPositions.push_back(card->GetNode()->WorldPosition());
        card->OnClickListeners.Add(this, &MiniGameStreak::OnCardClick);
    }
    if (engine::Node* bar = root->Find("Canvas/StreakBar")) StreakBar = bar->GetComponent<ProgressBar>();
    BindCanvasToInterfaceCamera(root);
    if (CardInHand) CardInHand->DisableInput();
}

void MiniGameStreak::Prepare() {
    MiniGame::Prepare();
    for (auto& stage : ProgressRewards) stage.IsTaken = false;
    CurrentDepth = 0;
    Over = false;
    ReseedCardGameRandom();
    deck_ = NewDeck();
    if (CardInHand) {
        // The hand card is drawn before the board, since its rank is the starting point for
        // GenerateRanks.
        CardInHand->RankSuitPair = deck_->TakeRandomCard();
        CardInHand->UpdateSprites();
        CardInHand->GetNode()->SetWorldPosition(CardInHandStartPos);
        CardInHand->ResetRotation(false);
        CardInHand->GetNode()->SetActive(true);
        CurrentRank = CardInHand->RankSuitPair.Rank;
    }
    auto& random = engine::Services::Random();
    const int k = random.Range(1, 6);
    const int d = random.Range(0.0f, 1.0f) > 0.5f ? 1 : -1;
    const auto ranks = GenerateRanks(CurrentRank, k, d);
    for (size_t j = 0; j < CardsOnBoard.size(); ++j) {
        MiniGameStreakCard* card = CardsOnBoard[j];
        card->EnableInput();
        // Only the rank is fixed here; no particular suit is asked for. The modulo reuses ranks
        // from the start if the board holds more cards than the list.
        card->RankSuitPair = deck_->TakeCard(ranks[j % ranks.size()], CardSuit::Unknown);
        card->UpdateSprites();
        card->IsTaken = false;
        card->IsAnimated = false;
        card->ResetRotation(false);
        card->ResetDepth();
        card->SetAlpha(1);
    }
    ShuffleCards();
    if (StreakBar) {
        StreakBar->SetProgressFast(0);
        StreakBar->MoveToHiddenPos();
        StreakBar->HideTrails();
    }
}

void MiniGameStreak::ShuffleCards() {
    // The positions are shuffled and not the cards, which breaks up the runs that GenerateRanks
    // laid down in index order.
    Array::Shuffle(CardsPositions);
    for (size_t i = 0; i < CardsOnBoard.size(); ++i) CardsOnBoard[i]->GetNode()->SetWorldPosition(CardsPositions[i]);
}

void MiniGameStreak::Start() {
    MiniGame::Start();
    LockMouse();
    const size_t n = CardsOnBoard.size();
    for (size_t i = 0; i < n; ++i) {
        CardsOnBoard[i]->TargetPos = CardsPositions[i];
        CardsOnBoard[i]->GetNode()->SetActive(true);
        CardsOnBoard[i]->GetNode()->SetWorldPosition(MiniGameCard::DealStartPos);
    }
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    // Deals from the middle column outwards: targets at x = -2, 0 and 4 are dealt in the order 0,
    // -2, 4.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return std::abs(CardsOnBoard[a]->TargetPos.x) < std::abs(CardsOnBoard[b]->TargetPos.x);
    });
    for (size_t k = 0; k < n; ++k)
        CardsOnBoard[order[k]]->PlayDealAnim(tween_, CardsOnBoard[order[k]]->TargetPos, static_cast<int>(k), 0);
    // Input stays locked until the last card has had its interval and its full flight.
    tween_->DoAfter({this, &MiniGameStreak::OnDealt}, n * MiniGameCard::DealInterval + MiniGameCard::DealDuration);
}

void MiniGameStreak::OnDealt() {
    if (StreakBar) StreakBar->Show(tween_);
    OnGameStart();
    UnlockMouse();
}

void MiniGameStreak::OnCardClick(MiniGameCard* clicked) {
    auto* card = dynamic_cast<MiniGameStreakCard*>(clicked);
    // Clicks on a card that does not neighbour the current rank are dropped without a sound or any
    // change of state.
    if (!card || Over || card->IsTaken || !AreNeighbours(card->RankSuitPair.Rank, CurrentRank)) return;
    PlaySound(CardTakeSound);
    card->DisableInput();
    card->IsAnimated = true;
    card->IsTaken = true;
    // Each card taken gets a depth one greater than the card before it, so cards piling up on the
    // hand keep the order in which they were taken.
    card->SetDepth(CurrentDepth);
    ++CurrentDepth;
    // Set before the flight ends, so the next card of a chain can be clicked without waiting for
    // this one to land.
    CurrentRank = card->RankSuitPair.Rank;
    engine::Node* node = card->GetNode();
    const glm::vec3 hand = CardInHand ? CardInHand->GetNode()->WorldPosition() : node->WorldPosition();
    CardTakeHelper::Start(tween_, node, node->WorldPosition(), hand, {this, [this, card] { OnTakeComplete(card); }});
    int taken = 0;
    for (auto* c : CardsOnBoard) taken += c->IsTaken ? 1 : 0;
    // Progress is the share of the board taken, so 5 cards out of 20 give 0.25.
    if (StreakBar && !CardsOnBoard.empty())
        StreakBar->SetTargetProgress(static_cast<float>(taken) / static_cast<float>(CardsOnBoard.size()));
}

// Runs for each landing, but only a landing with no other card in flight goes on to look for a
// remaining move. With a Nine on top and only a Five and a Two left, nothing matches and the game
// ends; an emptied board ends it the same way.
void MiniGameStreak::OnTakeComplete(MiniGameStreakCard* card) {
    card->IsAnimated = false;
    if (Over) return;
    for (auto* c : CardsOnBoard) {
        if (c->IsAnimated) return;
    }
    for (auto* c : CardsOnBoard) {
        if (!c->IsTaken && AreNeighbours(c->RankSuitPair.Rank, CurrentRank)) return;
    }
    // Set before the ending starts, so later clicks and landings cannot start it a second time.
    Over = true;
    PlaySound(WinSound);
    if (CardInHand) CardInHand->PlayFallAnim(tween_, 0);
    int order = 0;
    for (auto* c : CardsOnBoard) {
        if (c->IsTaken) {
            c->PlayFallAnim(tween_, 0);
        } else {
            // Only cards left on the board advance the order, so they fall one after another
            // without gaps for the taken ones.
            c->PlayFallAnimPretty(tween_, order++);
        }
    }
    if (StreakBar)
        StreakBar->FlyTrailsFromActiveCoins(tween_, VaultIconPos(),
                                            {this, [this] { AddCoinsToVault(CoinsRewardPerStage); }});
    // The wait allows one RewardDelay for every stage, reached or not, plus 1.2 s, and only then
    // hides the bar and finishes.
    tween_->DoAfter({this,
                     [this] {
                         if (StreakBar) StreakBar->Hide(tween_);
                         FinishGame();
                     }},
                    ProgressRewards.size() * ProgressBar::RewardDelay + kFinishAfterFlights);
}

} // namespace peaks
