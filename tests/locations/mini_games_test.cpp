/*
 * Plays the mini-games from their shipped templates under a bare host location and checks how they
 * finish, what they pay and what Stop leaves behind. Begin adds the template, makes the game
 * through the host, then calls Prepare and Start in that order. The tests hand clicks and pointer
 * events straight to the game and move time on between them, since flips, falls and flying coins
 * need it. Finishes are counted by a listener, coins are read from the host, and the base
 * fixture's locks must be back at 0 once cards may be taken.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_fixture.h"
#include "locations/mini_game_location.h"
#include "locations/minigames/mini_game_games.h"
#include "tween/kiv_tween.h"
#include "ui/ui_component_kinds.h"

namespace {

using peaks::MiniGameType;

// The games' templates as the game ships them.
void AddShippedTemplate(const std::string& id) {
    // An id that is already in the prefab table is left as it is, so Begin can ask for the same
    // template again.
    if (peaks::Res::Prefabs().Has(id)) return;
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterUiComponentKinds();
    peaks::RegisterMiniGameComponentKinds();
    std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    // __FILE__ is relative when the compiler was given a relative path, and the working folder of
    // the run need not be that of the build. The path is then taken from the folder above the
    // executable's own, read from the /proc link, which needs Linux. With the executable at
    // /w/build/bin/t and a root of "..", this gives /w/build/.., which weakly_canonical below
    // turns into /w.
    if (root.is_relative()) root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / root;
    const auto path = std::filesystem::weakly_canonical(root) / "assets/minigames/templates" / (id + ".json");
    auto text = engine::files::ReadText(path.string());
    // A failed ASSERT returns without a value, so a helper that uses it has to return void.
    ASSERT_TRUE(text) << path;
    std::string error;
    auto parsed = engine::Template::Parse(id, *text, &error);
    ASSERT_TRUE(parsed) << error;
    peaks::Res::Prefabs().Add(id, parsed);
}

// Turns both cards of every pair at once, without waiting for a flip.
void TurnEveryPair(peaks::MiniGameMemory* game) {
    // Cards with the same Group are a pair. Starting j after i means a pair is met once, and its
    // two clicks come with no time between them, so the checks of several pairs are pending
    // together.
    for (size_t i = 0; i < game->Cards.size(); ++i) {
        for (size_t j = i + 1; j < game->Cards.size(); ++j) {
            if (game->Cards[i]->Group != game->Cards[j]->Group) continue;
            game->OnCardClick(game->Cards[i]);
            game->OnCardClick(game->Cards[j]);
        }
    }
}

// The location without its switch: its scene object is a plain node the games are made under.
class Host : public peaks::MiniGameLocation {
public:
    explicit Host(engine::Node* root) { SetGameObject(root->CreateChild("MiniGameLocation")); }
};

class MiniGamesTest : public test::LocationsTest {
protected:
    // Makes and starts one game. NextMiniGameType has to be set before FindOrCreateMiniGame, which
    // picks the kind from it, and the finish listener is added before Start so that no finish is
    // missed. A second Begin in the same test replaces the host, so the coins count from the start
    // again, while finishes_ keeps its count until the test clears it.
    peaks::MiniGame* Begin(MiniGameType type, const char* prefab) {
        AddShippedTemplate(prefab);
        host_ = std::make_unique<Host>(scene_->Root());
        peaks::MiniGameLocation::NextMiniGameType = type;
        peaks::MiniGame* game = host_->FindOrCreateMiniGame();
        game->OnFinishListeners.Add(&finishes_, &Finishes::On);
        game->Prepare();
        game->Start();
        return game;
    }
    // The game is stopped while its host is still there, and the host goes before the base fixture
    // takes down the scene it was made in. The pause of the tween group belongs to KivTween and
    // not to the host, so it is lifted separately, whatever state the test ended in.
    void TearDown() override {
        if (host_ && host_->CurrentGame()) host_->CurrentGame()->Stop();
        host_.reset();
        peaks::KivTween::UnpauseGroup(peaks::KivTweenGroup::MiniGames);
        test::LocationsTest::TearDown();
    }
    struct Finishes : engine::Object {
        int count = 0;
        void On() { ++count; }
    };

    std::unique_ptr<Host> host_;
    // Games get a pointer to this listener. Member order would destroy it before host_, but
    // TearDown has already emptied host_ by then.
    Finishes finishes_;
};

TEST_F(MiniGamesTest, MemoryTurnedQuicklyEndsOnceAndPaysEveryLitIcon) {
    auto* game = static_cast<peaks::MiniGameMemory*>(Begin(MiniGameType::Memory, "MiniGameMemory"));
    ASSERT_EQ(game->Cards.size(), 12u);
    Run(1);
    game->OnTapToStartClick();
    // The tap starts the memorising time, and 4.5 seconds are enough for it to pass and for the
    // locks to be released.
    Run(4.5f);
    ASSERT_EQ(locks, 0) << "the memorising time is over";
    // Every pair turned at once: the last two pairs' checks land together.
    TurnEveryPair(game);
    Run(6);
    // Several checks can each find the board complete, and still the finish must be reported once.
    // The payout below is that of five stages, the full bar.
    EXPECT_EQ(finishes_.count, 1);
    EXPECT_EQ(host_->CoinsCollected, 5 * peaks::MiniGameMemory::CoinsRewardPerStage);
}

TEST_F(MiniGamesTest, MemoryMistakesEmptyTheBarAndFaceUpCardsIgnoreClicks) {
    auto* game = static_cast<peaks::MiniGameMemory*>(Begin(MiniGameType::Memory, "MiniGameMemory"));
    Run(1);
    game->OnTapToStartClick();
    Run(4.5f);
    peaks::MiniGameCard* first = game->Cards[0];
    peaks::MiniGameCard* other = nullptr;
    // Keeps the last card that belongs to another group, so turning it after the first card is a
    // sure mistake.
    for (auto* card : game->Cards)
        if (card->Group != first->Group) other = card;
    // In each round the first click opens the card and the second falls on a face-up card, so the
    // count is still the one left by earlier rounds. The card from another group then makes the
    // mistake, and 1.6 seconds let the first card turn back before the next round clicks it again.
    for (int mistake = 0; mistake < 5; ++mistake) {
        game->OnCardClick(first);
        game->OnCardClick(first);
        EXPECT_EQ(game->MistakesCount, mistake) << "a face-up card does nothing";
        game->OnCardClick(other);
        Run(1.6f);
        EXPECT_FALSE(first->IsOpen);
    }
    // The fifth mistake brings the bar to exactly 0, and no lock is left behind.
    EXPECT_FLOAT_EQ(game->CalcProgress(), 0);
    EXPECT_EQ(locks, 0);
}

TEST_F(MiniGamesTest, SwipeWaitsForAHeldCardPastAMinuteAndPaysItOnce) {
    auto* game = static_cast<peaks::MiniGameSwipe*>(Begin(MiniGameType::Swipe, "MiniGameSwipe"));
    ASSERT_FALSE(game->Cards.empty());
    peaks::MiniGameSwipeCard* held = game->Cards[0];
    ASSERT_TRUE(held->Swipe);
    Run(1);
    engine::PointerEvent press;
    held->Swipe->OnPointerDown(press);
    ASSERT_TRUE(held->IsTaken);
    // Far longer than the minute in the test's name, so the card under the pointer is what keeps
    // the game open.
    Run(200);
    EXPECT_EQ(finishes_.count, 0) << "the end waits for the held card";
    EXPECT_FALSE(game->WantsToFinish);
    // Let go over the side that shows its suit.
    const bool left = game->Suits[0] == held->RankSuitPair.Suit || game->Suits[1] == held->RankSuitPair.Suit;
    held->GetNode()->SetWorldPosition({left ? -3.0f : 0.0f, 0, 0});
    held->Swipe->OnPointerUp(press);
    Run(4);
    EXPECT_EQ(finishes_.count, 1);
    // One reward in all: the release pays once, and the cards that were not swiped during the long
    // wait add nothing.
    EXPECT_EQ(host_->CoinsCollected, peaks::MiniGameSwipe::CardReward);
}

TEST_F(MiniGamesTest, UnderTheExitPopupTheFallStopsWhereItIsAndGoesOnAfter) {
    auto* game = static_cast<peaks::MiniGameSwipe*>(Begin(MiniGameType::Swipe, "MiniGameSwipe"));
    Run(1);
    engine::Node* card = game->Cards[0]->GetNode();
    const float y = card->WorldPosition().y;
    peaks::KivTween::PauseGroup(peaks::KivTweenGroup::MiniGames);
    Run(3);
    // The same y, taken before the pause, serves both checks: it is unchanged after three paused
    // seconds, and the card is more than one unit below it half a second after the pause is
    // lifted.
    EXPECT_FLOAT_EQ(card->WorldPosition().y, y);
    peaks::KivTween::UnpauseGroup(peaks::KivTweenGroup::MiniGames);
    Run(0.5f);
    EXPECT_LT(card->WorldPosition().y, y - 1);
}

TEST_F(MiniGamesTest, GuessPaysEveryCardStillStandingWhenTheStrongOneIsFound) {
    auto* game = static_cast<peaks::MiniGameGuess*>(Begin(MiniGameType::Guess, "MiniGameGuess"));
    const int n = static_cast<int>(game->Cards.size());
    ASSERT_GT(n, 1);
    Run(1);
    peaks::MiniGameCard* weak = nullptr;
    peaks::MiniGameCard* strong = nullptr;
    // A Group above 0 marks a strong card. The conditional picks which of the two pointers is
    // assigned, so each ends on the last card of its kind, or stays null if the table has none,
    // which the assertion below catches.
    for (auto* card : game->Cards) (card->Group > 0 ? strong : weak) = card;
    ASSERT_TRUE(weak && strong) << "the shipped table has a strong card";
    game->OnCardClick(weak);
    // Long enough for the weak card to be flagged and the lock to be gone, so the next click is
    // accepted.
    Run(1.2f);
    EXPECT_TRUE(weak->Flag);
    EXPECT_EQ(locks, 0) << "the next card may be taken while the weak one falls";
    game->OnCardClick(strong);
    Run(5);
    EXPECT_EQ(finishes_.count, 1);
    EXPECT_EQ(host_->CoinsCollected, peaks::MiniGameGuess::CardReward * n);
}

TEST_F(MiniGamesTest, ShufflePaysAClaimedCardOnceAndItsOrderFollowsThePlaces) {
    auto* game = static_cast<peaks::MiniGameShuffle*>(Begin(MiniGameType::Shuffle, "MiniGameShuffle"));
    using Shuffle = peaks::MiniGameShuffle;
    // Turns the cards down, shuffles them and waits for the pick; each card stands on its place.
    const auto shuffle = [&](int round) {
        Run(1.5f);
        game->OnTapToStartClick();
        // The wait grows by a quarter of a second for each round, since later rounds shuffle
        // longer: round 2 gets half a second more than round 0.
        Run(1 + 0.25f * static_cast<float>(round + Shuffle::ShufflesCount));
        ASSERT_TRUE(game->Picking);
        // Shuffling reorders Cards to follow the places, so Cards[i] has to stand at the i-th x
        // position of this round, within 0.001.
        for (int i = 0; i < Shuffle::CardsCount; ++i)
            EXPECT_NEAR(game->Cards[static_cast<size_t>(i)]->GetNode()->WorldPosition().x,
                        Shuffle::CardsPositionsByRounds[static_cast<size_t>(round)][static_cast<size_t>(i)], 1e-3f)
                << "round " << round << " place " << i;
    };
    shuffle(0);
    // Kept as a pointer and not as an index, because the next shuffle may move the card to another
    // index.
    peaks::MiniGameShuffleCard* first = game->Cards[1];
    game->OnCardClick(first);
    Run(1.5f);
    EXPECT_TRUE(first->Flag);
    EXPECT_EQ(host_->CoinsCollected, first->Group);
    shuffle(1);
    game->OnCardClick(first);
    Run(1.5f);
    EXPECT_EQ(host_->CoinsCollected, first->Group) << "a claimed card pays nothing";
    EXPECT_EQ(game->CurrentRound, 2);
    shuffle(2);
    // The last round needs a card that has not been paid yet: the one at place 4, or the one at
    // place 3 when the claimed card stands at 4.
    peaks::MiniGameShuffleCard* last = game->Cards[4] == first ? game->Cards[3] : game->Cards[4];
    game->OnCardClick(last);
    Run(4);
    EXPECT_EQ(finishes_.count, 1);
    EXPECT_EQ(host_->CoinsCollected, first->Group + last->Group);
    EXPECT_EQ(locks, 0);
}

TEST_F(MiniGamesTest, StreakEndsWhenTheLastFlyingCardLandsAndPaysTheIconsLitThen) {
    using peaks::MiniGameStreak;
    using peaks::MiniGameStreakCard;
    // Frames with the scene's own updates too: the bar glides in its component's frame.
    const auto play = [&](float seconds) {
        // The small margin keeps rounding in the summed steps from adding a frame: for 0.01
        // seconds the loop runs once, since the next t of 0.01 is no longer below 0.0099.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            Frame(0.01f);
            scene_->Update(0.01f);
        }
    };
    // The same board rules are played at two speeds: clicks 0.01 seconds apart outrun the flying
    // cards and the bar, and clicks 1.5 seconds apart let both catch up.
    for (const float gap : {0.01f, 1.5f}) {
        auto* game = static_cast<MiniGameStreak*>(Begin(MiniGameType::Streak, "MiniGameStreak"));
        // The listener is shared by both passes, so the finish of the first pass must not count in
        // the second.
        finishes_.count = 0;
        play(1);
        // An order that takes the whole board, found on the dealt ranks.
        std::vector<MiniGameStreakCard*> order;
        // Backtracking search: take a card next to the current rank, go on from its rank, and put
        // it back if that leads nowhere. Cards are compared by pointer, because the same rank can
        // lie on the board more than once. It is a std::function so that the lambda can call
        // itself by name.
        std::function<bool(peaks::CardRank)> search = [&](peaks::CardRank at) {
            if (order.size() == game->CardsOnBoard.size()) return true;
            for (auto* card : game->CardsOnBoard) {
                if (std::find(order.begin(), order.end(), card) != order.end() ||
                    !MiniGameStreak::AreNeighbours(card->RankSuitPair.Rank, at))
                    continue;
                order.push_back(card);
                if (search(card->RankSuitPair.Rank)) return true;
                order.pop_back();
            }
            return false;
        };
        ASSERT_TRUE(search(game->CurrentRank));
        for (auto* card : order) {
            game->OnCardClick(card);
            play(gap);
        }
        const int icons = static_cast<int>(game->StreakBar->Icons.size());
        if (gap < 0.1f) {
            // The last click is not the end: the game is over when the last flying card has
            // landed, which has not happened yet.
            EXPECT_FALSE(game->Over) << "cards are still in flight";
            play(4);
            // The bar glides at 0.3 a second and had lit only part of its icons when the end came.
            EXPECT_LT(host_->CoinsCollected, MiniGameStreak::CoinsRewardPerStage * icons);
        } else {
            play(4);
            // At this pace the bar has reached its end before the game does, so each icon is lit
            // and the full sum is paid.
            EXPECT_EQ(host_->CoinsCollected, MiniGameStreak::CoinsRewardPerStage * icons);
        }
        EXPECT_TRUE(game->Over);
        EXPECT_EQ(finishes_.count, 1);
        game->Stop();
    }
}

TEST_F(MiniGamesTest, StopTwiceClearsEveryTweenAndTheNextEntryStartsFresh) {
    peaks::MiniGame* game = Begin(MiniGameType::Swipe, "MiniGameSwipe");
    Run(0.5f);
    game->Stop();
    // A second Stop has to be harmless: no tween, an inactive object and no lock left over.
    game->Stop();
    EXPECT_EQ(game->Tween(), nullptr);
    EXPECT_FALSE(game->GameObject()->ActiveSelf());
    EXPECT_EQ(locks, 0);
    game->Prepare();
    game->Start();
    EXPECT_TRUE(game->GameObject()->ActiveSelf());
    ASSERT_NE(game->Tween(), nullptr);
    // NextMiniGameType is still Swipe from Begin, so the host hands back the game it already has
    // instead of making another.
    EXPECT_EQ(host_->FindOrCreateMiniGame(), game) << "a kind is made once";
}

TEST_F(MiniGamesTest, LeavingWhileCoinsFlyLeavesNoCoinOnScreenForTheNextGame) {
    auto* swipe = static_cast<peaks::MiniGameSwipe*>(Begin(MiniGameType::Swipe, "MiniGameSwipe"));
    peaks::MiniGameSwipeCard* card = swipe->Cards[0];
    Run(1);
    engine::PointerEvent press;
    card->Swipe->OnPointerDown(press);
    // The first two entries of Suits belong to the left side. A card whose suit is one of them is
    // dropped at x -3, and another card at x 3.
    const bool left = swipe->Suits[0] == card->RankSuitPair.Suit || swipe->Suits[1] == card->RankSuitPair.Suit;
    card->GetNode()->SetWorldPosition({left ? -3.0f : 3.0f, 0, 0});
    card->Swipe->OnPointerUp(press);
    Run(0.9f);
    // Makes sure that 0.9 seconds after the release the coin really is in flight, without which
    // the check after Prepare would prove nothing.
    ASSERT_TRUE(card->TrailView()->ActiveSelf()) << "its coin is on its way";
    swipe->Stop();
    swipe->Prepare();
    for (auto* c : swipe->Cards) EXPECT_FALSE(c->TrailView()->ActiveSelf());

    // This Begin replaces the host, so the Swipe pointers above are not used from here on.
    auto* memory = static_cast<peaks::MiniGameMemory*>(Begin(MiniGameType::Memory, "MiniGameMemory"));
    Run(1);
    memory->OnTapToStartClick();
    Run(4.5f);
    TurnEveryPair(memory);
    Run(1.2f);
    ASSERT_TRUE(memory->Won);
    // One icon with its coin in the air is enough here, as the coins need not all fly at the same
    // moment. After Stop and Prepare none may be left.
    bool flying = false;
    for (auto* icon : memory->ProgressBar->Icons) flying = flying || icon->TrailView()->ActiveSelf();
    ASSERT_TRUE(flying) << "the bar's coins are on their way";
    memory->Stop();
    memory->Prepare();
    for (auto* icon : memory->ProgressBar->Icons) EXPECT_FALSE(icon->TrailView()->ActiveSelf());
}

TEST_F(MiniGamesTest, StreakRanksAlwaysAllowTakingAllTwelve) {
    using peaks::CardRank;
    using peaks::MiniGameStreak;
    const auto example = MiniGameStreak::GenerateRanks(CardRank::Seven, 1, 1);
    // Hand 7, with 1 and 1, gives runs that cross the hand's rank: 8 lies at both index 1 and
    // index 11, so there are two cards to start with.
    const std::array<int, 12> expected{7, 8, 9, 6, 5, 4, 3, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < 12; ++i) EXPECT_EQ(static_cast<int>(example[i]), expected[i]) << i;
    EXPECT_TRUE(MiniGameStreak::AreNeighbours(CardRank::Ace, CardRank::Two));
    EXPECT_FALSE(MiniGameStreak::AreNeighbours(CardRank::Five, CardRank::Five));
    // Taken in the order hand+1..+2k, back to the hand's rank, then the other run: every step neighbours.
    for (int hand = 2; hand <= 14; ++hand) {
        for (int k = 1; k <= 5; ++k) {
            for (int d : {1, -1}) {
                const auto e = MiniGameStreak::GenerateRanks(static_cast<CardRank>(hand), k, d);
                // Slots are marked by index and not by rank, because ranks repeat: the example
                // above holds 7 twice. The array is made anew for each board, so a finished search
                // leaves no marks for the next.
                std::array<bool, 12> taken{};
                CardRank current = static_cast<CardRank>(hand);
                int count = 0;
                // Depth-first search for an order that takes all twelve.
                std::function<bool(CardRank, int)> search = [&](CardRank at, int n) {
                    if (n == 12) return true;
                    for (size_t i = 0; i < 12; ++i) {
                        if (taken[i] || !MiniGameStreak::AreNeighbours(e[i], at)) continue;
                        taken[i] = true;
                        if (search(e[i], n + 1)) return true;
                        // This branch failed, so the slot is free again for another order.
                        taken[i] = false;
                    }
                    return false;
                };
                EXPECT_TRUE(search(current, count)) << hand << " " << k << " " << d;
                EXPECT_EQ(e[1], e[11]) << "two first moves";
            }
        }
    }
}

TEST_F(MiniGamesTest, ShippedTablesHoldWhatTheirRulesNeed) {
    auto* shuffle = static_cast<peaks::MiniGameShuffle*>(Begin(MiniGameType::Shuffle, "MiniGameShuffle"));
    ASSERT_EQ(shuffle->Cards.size(), 5u);
    // The comparison is strict, so two cards of equal value would fail as well. Together with the
    // check that the first is above 0, each card is worth something.
    for (size_t i = 1; i < shuffle->Cards.size(); ++i)
        EXPECT_LT(shuffle->Cards[i - 1]->Group, shuffle->Cards[i]->Group) << "valued, cheapest first";
    EXPECT_GT(shuffle->Cards[0]->Group, 0);
    // Texts have no facing: a face-down card hides its value only because its back draws over it.
    for (auto* card : shuffle->Cards) {
        auto* back = card->GetNode()->Find("CardBack")->GetComponent<engine::SpriteRenderer>();
        for (auto* text : card->GetNode()->GetComponentsInChildren<engine::WorldText>(true))
            EXPECT_GT(back->SortingOrder(), text->SortingOrder()) << text->GetNode()->Name();
    }
    shuffle->Stop();
    auto* streak = static_cast<peaks::MiniGameStreak*>(Begin(MiniGameType::Streak, "MiniGameStreak"));
    EXPECT_EQ(streak->CardsOnBoard.size(), static_cast<size_t>(peaks::MiniGameStreak::BoardSize));
    ASSERT_NE(streak->CardInHand, nullptr);
    // Every dealt card shows its own rank and suit in the card table's pictures.
    auto shown = [](peaks::MiniGameStreakCard* card, const char* child) {
        const auto& sprite = card->GetNode()->Find(child)->GetComponent<engine::SpriteRenderer>()->GetSprite();
        return sprite ? sprite->name : std::string();
    };
    auto cards = streak->CardsOnBoard;
    cards.push_back(streak->CardInHand);
    for (auto* card : cards) {
        const int suit = static_cast<int>(card->RankSuitPair.Suit);
        ASSERT_GE(suit, 1);
        ASSERT_LE(suit, 4);
        // Suits run from 1 to 4, which the two assertions above make sure of before suit - 1 is
        // used as an index. Suit 1 with rank 7 has to show "rank_h_7" and "suit_hearts".
        const char letter = "hdcs"[suit - 1];
        const std::array<const char*, 4> suits = {"suit_hearts", "suit_diamonds", "suit_clubs", "suit_spades"};
        EXPECT_EQ(shown(card, "CardRank"),
                  "rank_" + std::string(1, letter) + "_" + std::to_string(static_cast<int>(card->RankSuitPair.Rank)));
        EXPECT_EQ(shown(card, "CardSuit"), suits[static_cast<size_t>(suit - 1)]);
    }
}

TEST_F(MiniGamesTest, FactoryRefusesAnUnknownKind) {
    Host host(scene_->Root());
    // A kind the factory cannot make has to throw and not return null, both for the named Unknown
    // and for a number cast to the enum.
    EXPECT_THROW(peaks::MiniGameFactory::Create(MiniGameType::Unknown, &host), std::out_of_range);
    EXPECT_THROW(peaks::MiniGameFactory::Create(static_cast<MiniGameType>(9), &host), std::out_of_range);
}

} // namespace
