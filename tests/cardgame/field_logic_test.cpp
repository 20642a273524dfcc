#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cardgame/logic/card.h"
#include "cardgame/logic/card_settings.h"
#include "cardgame/logic/cards_factory.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/key_lock_cards.h"
#include "cardgame/logic/prematch_boosters_assistant.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "cardgame/logic/task.h"
#include "field_fixture.h"

namespace peaks::testing {
namespace {

// A peak of three: a Six on top of a Five (left) and a Seven (right); the draw pile holds a King
// at the bottom and a Five on top.
const std::string kPeak = R"({"Cards": [)" + CardJson("Five", -0.9f, 0) + ", " + CardJson("Seven", 0.9f, 0) + ", " +
                          CardJson("Six", 0, 1, 1) + R"(],
    "Library": [)" + CardJson("King", 0, 0) +
                          ", " + CardJson("Five", 0, 0) + R"(],
    "Blocks": [{"Index": 2, "Blocks": [0, 1]}]})";

class Listener : public engine::Object {
public:
    int wins = 0, losses = 0, coins = -1;
    void OnWin(int32_t won_coins, const FieldLogic::Currencies&) {
        ++wins;
        coins = won_coins;
    }
    void OnLose() { ++losses; }
};

TEST(CardRanks, NeighboursByOneWithAceAndTwoAdjacent) {
    struct Case {
        CardRank a, b;
        bool match;
    };
    const Case cases[] = {
        {CardRank::King, CardRank::Ace, true},     {CardRank::Ace, CardRank::Two, true},
        {CardRank::Two, CardRank::Three, true},    {CardRank::Two, CardRank::King, false},
        {CardRank::Five, CardRank::Five, false},   {CardRank::Five, CardRank::Seven, false},
        {CardRank::Unknown, CardRank::Ace, false}, {CardRank::Unknown, CardRank::Default, false},
        {CardRank::Unknown, CardRank::Two, false}, {CardRank::Default, CardRank::Queen, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardRankExtension::CanMatch(c.a, c.b), c.match) << ToString(c.a) << " " << ToString(c.b);
        EXPECT_EQ(CardRankExtension::CanMatch(c.b, c.a), c.match) << ToString(c.b) << " " << ToString(c.a);
    }
    EXPECT_EQ(CardRankExtension::Inc(CardRank::Ace), CardRank::Two);
    EXPECT_EQ(CardRankExtension::Dec(CardRank::Two), CardRank::Ace);
    EXPECT_EQ((Card::GetMatchingRanks(CardRank::Two)), (std::array{CardRank::Ace, CardRank::Three}));
    EXPECT_EQ(CardRankExtension::ToShortString(CardRank::Ten), "0");
    EXPECT_EQ(CardRankExtension::ToShortString(CardRank::Unknown), "X");
}

TEST_F(FieldTest, ConstructionCoversAndDealsThePile) {
    Build(kPeak);
    ASSERT_EQ(field->Board->Cards.size(), 3u);
    EXPECT_FALSE(BoardCard(0)->IsOpen());
    EXPECT_FALSE(BoardCard(1)->IsOpen());
    EXPECT_TRUE(BoardCard(2)->IsOpen());
    EXPECT_EQ(BoardCard(0)->Blocked, std::vector<Card*>{BoardCard(2)});
    // The file's last library card is on top.
    ASSERT_EQ(field->Hand->LibraryCount(), 2);
    EXPECT_EQ(field->Hand->Library.front()->Rank, CardRank::Five);
    EXPECT_EQ(field->Hand->Library.front()->LibraryIndex, 1);
    EXPECT_EQ(field->Hand->Library.back()->LibraryIndex, 0);
    EXPECT_EQ(field->Tasks->Tasks.front()->CountLeft, 3);
}

TEST_F(FieldTest, MatchTakesANeighbourAndUncoversLeftToRight) {
    BuildAndStart(kPeak);
    Card* six = BoardCard(2);
    Card* five = BoardCard(0);
    Card* seven = BoardCard(1);
    Card* first = Current();
    ASSERT_EQ(first->Rank, CardRank::Five);

    field->Logic->Match(five); // covered: nothing happens
    EXPECT_EQ(Current(), first);

    field->Logic->Match(six);
    EXPECT_EQ(Current(), six);
    EXPECT_EQ(six->State, CardState::InHand);
    EXPECT_EQ(first->State, CardState::Discarded);
    EXPECT_TRUE(five->IsOpen());
    EXPECT_TRUE(seven->IsOpen());
    EXPECT_EQ(field->Tasks->Tasks.front()->CountLeft, 2);

    field->Logic->Match(five);
    EXPECT_EQ(Current(), five);
    field->Logic->Match(seven); // Seven and Five are not neighbours
    EXPECT_EQ(seven->State, CardState::OnBoard);
}

TEST_F(FieldTest, UndoOfAMatchPutsTheCardBackAndCoversAgain) {
    BuildAndStart(kPeak);
    Card* first = Current();
    Card* six = BoardCard(2);
    field->Logic->Match(six);
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(six->State, CardState::OnBoard);
    EXPECT_EQ(Current(), first);
    EXPECT_FALSE(BoardCard(0)->IsOpen());
    EXPECT_EQ(BoardCard(0)->Blocked, std::vector<Card*>{six}); // exactly once again
}

TEST_F(FieldTest, DrawingTheLastCardWithTasksLeftLosesAndMatchingOnStillWins) {
    BuildAndStart(kPeak);
    Listener listener;
    field->Logic->OnLoseListeners.Add(&listener, &Listener::OnLose);
    field->Logic->OnWinListeners.Add(&listener, &Listener::OnWin);

    field->Logic->TakeCard(); // the King: the pile is empty now
    EXPECT_EQ(Current()->Rank, CardRank::King);
    EXPECT_TRUE(field->Hand->EmptyHandReached);
    EXPECT_EQ(listener.losses, 1);
    EXPECT_EQ(bridge.Count("CardsLeft 3 0"), 1);
    // The draw ignored the Six that the Five could take: the undo button says so.
    EXPECT_EQ(bridge.Count("HighlightUndo"), 1);

    // Undo the draw, then clear the board: the level is won once.
    ASSERT_TRUE(field->Undo->Undo(nullptr, nullptr));
    Frames();
    EXPECT_EQ(Current()->Rank, CardRank::Five);
    field->Logic->Match(BoardCard(2));
    field->Logic->Match(BoardCard(0));
    EXPECT_EQ(listener.wins, 0);
    field->Logic->TakeCard();          // King
    field->Logic->Match(BoardCard(0)); // nothing matches a King: the Seven stays
    EXPECT_EQ(listener.losses, 2);
    EXPECT_FALSE(field->Logic->HaveWon);
}

// Cards put into the draw pile during play: the top half of a pile of one is the place under its
// top card, of a pile of ten one of the five places under the top five; a card added to an empty
// pile reports the refill (which closes the pre-lose panels) and one added to a full pile does not.
TEST_F(FieldTest, CardsGoIntoTheDrawPileWhereTheyShouldAndOnlyAnEmptyPileReportsARefill) {
    BuildAndStart(kPeak); // the King is left in the pile
    auto plain = [this] {
        Card* card = field->Cards->Create(CardType::Card);
        card->InitForLibrary({CardRank::Two, CardSuit::Clubs});
        card->State = CardState::InLibrary;
        return card;
    };
    Card* king = field->Hand->GetLibrary().front();
    const int refills = bridge.Count("Refill");
    Card* second = plain();
    field->Hand->ShuffleIntoTopPartOfLibrary(second);
    EXPECT_EQ(field->Hand->GetLibrary(), (std::vector<Card*>{king, second}));
    EXPECT_EQ(king->LibraryIndex, 1);
    EXPECT_EQ(second->LibraryIndex, 0);

    field->Logic->TakeCard();
    field->Logic->TakeCard();
    ASSERT_EQ(field->Hand->LibraryCount(), 0);
    EXPECT_EQ(bridge.Count("Refill"), refills);
    field->Hand->AddCardToLibrary(plain());
    EXPECT_EQ(bridge.Count("Refill"), refills + 1);
    for (int i = 0; i < 9; ++i) field->Hand->AddCardToLibrary(plain());
    EXPECT_EQ(bridge.Count("Refill"), refills + 1);

    std::set<size_t> places;
    for (int trial = 0; trial < 20; ++trial) {
        Card* card = plain();
        field->Hand->ShuffleIntoTopPartOfLibrary(card);
        const std::vector<Card*> pile = field->Hand->GetLibrary();
        const size_t place = std::find(pile.begin(), pile.end(), card) - pile.begin();
        EXPECT_GE(place, 1u);
        EXPECT_LE(place, 5u);
        places.insert(place);
        field->Hand->Library.remove(card);
    }
    EXPECT_GT(places.size(), 1u);
}

TEST_F(FieldTest, ClearingTheBoardWinsOnceWithTheVaultsCoins) {
    BuildAndStart(kPeak);
    Listener listener;
    field->Logic->OnWinListeners.Add(&listener, &Listener::OnWin);
    field->Vault->SetEnabled(true);
    field->Logic->Match(BoardCard(2)); // Six
    field->Logic->Match(BoardCard(1)); // Seven
    field->Logic->TakeCard();          // King
    EXPECT_EQ(listener.wins, 0);
    // No neighbour for the Five: re-cast the King's rank to finish by taking it.
    Current()->Rank = CardRank::Four;
    field->Logic->Match(BoardCard(0));
    Frames();
    EXPECT_TRUE(field->Logic->HaveWon);
    EXPECT_EQ(listener.wins, 1);
    EXPECT_EQ(listener.coins, field->Vault->CoinsCount());
    EXPECT_GT(listener.coins, 0);
    field->Logic->UpdateTasks();
    Frames();
    EXPECT_EQ(listener.wins, 1);
}

TEST_F(FieldTest, HintsAreScheduledOnlyBetweenPlaysStartAndTheWin) {
    Build(kPeak);
    field->Hints->HintDelay = 5.0f;
    field->Logic->UpdateTasks(); // during the deal
    EXPECT_FALSE(field->Hints->IsHintPending());

    field->Logic->TakeFirstCard(nullptr);
    Frames();
    field->Logic->UpdateTasks();
    EXPECT_TRUE(field->Hints->IsHintPending());

    field->Logic->HaveWon = true;
    field->Hints->ResetTimers();
    field->Logic->UpdateTasks(); // a late task update after the win
    EXPECT_FALSE(field->Hints->IsHintPending());
}

// A card that acts on a tap: one that refuses before doing anything, like a key whose lock is
// still covered, and one whose own match fails after it has acted, like a magic ball.
class RefusingCard : public Card {
public:
    bool IsActivationRefused() override { return refused_activation; }
    bool Match() override { return false; }
    inline static bool refused_activation = true;
};

TEST_F(FieldTest, ARefusedActivationRecordsNoUndoStepButAFailedMatchDoes) {
    CardsFactory::Register(CardType::Key, [] { return std::unique_ptr<Card>(new RefusingCard()); });
    BuildAndStart(R"({"Cards": [{"Type": "Key", "Position": {"x": 0, "y": 0}}],
                      "Library": [)" +
                  CardJson("Five", 0, 0) + "]}");
    Card* key = BoardCard(0);
    int32_t steps = field->Undo->UndoSteps();

    RefusingCard::refused_activation = true;
    field->Logic->Match(key);
    EXPECT_EQ(field->Undo->UndoSteps(), steps);

    RefusingCard::refused_activation = false;
    field->Logic->Match(key);
    EXPECT_EQ(field->Undo->UndoSteps(), steps + 1);
    EXPECT_EQ(key->State, CardState::OnBoard);
    CardsFactory::Register(CardType::Key, [] { return std::unique_ptr<Card>(new KeyCard()); });
}

TEST_F(FieldTest, PooledCardsComeBackLastInFirstOutAndOutOfTheLibrary) {
    Build(kPeak);
    Card* bottom = field->Hand->Library.back();
    Card* top = field->Hand->Library.front();
    ASSERT_EQ(bottom->LibraryIndex, 0);
    field->Hand->Library.clear();
    bottom->Kill(false, false);
    top->Kill(false, false);
    EXPECT_TRUE(bottom->IsDead());
    EXPECT_THROW(bottom->Kill(false, false), std::logic_error);

    Card* reused = field->Cards->Create(CardType::Card);
    EXPECT_EQ(reused, top);
    EXPECT_EQ(reused->LibraryIndex, -1); // not taken for a drawn card by an undo
    EXPECT_EQ(field->Cards->Create(CardType::Card), bottom);
    EXPECT_EQ(reused->Id, 5);
}

TEST_F(FieldTest, TheSameSeedAndMovesDealTheSameCards) {
    const std::string dealt = R"({"Cards": [)" + CardJson("", -2, 0) + ", " + CardJson("", 0, 0) + ", " +
                              CardJson("", 2, 0) + R"(], "Library": [)" + CardJson("", 0, 0) + ", " +
                              CardJson("", 0, 0) + ", " + CardJson("", 0, 0) + ", " + CardJson("", 0, 0) + "]}";
    auto play = [&](int32_t seed) {
        Build(dealt, true, seed);
        std::vector<std::string> seen;
        for (Card* card : field->Board->GetCards()) seen.push_back(card->GetRankSuitPair().ToString());
        field->Logic->TakeFirstCard(nullptr);
        Frames();
        for (int i = 0; i < 3; ++i) {
            seen.push_back(Current()->GetRankSuitPair().ToString());
            field->Logic->TakeCard();
        }
        seen.push_back(Current()->GetRankSuitPair().ToString());
        field->Clear();
        return seen;
    };
    std::vector<std::string> first = play(42);
    EXPECT_EQ(play(42), first);
    for (const std::string& pair : first) EXPECT_EQ(pair.find("Unknown"), std::string::npos) << pair;
}

TEST_F(FieldTest, ACoverIndexOutsideTheBoardFailsClearlyAndTheFieldStillClears) {
    const std::string bad = R"({"Cards": [)" + CardJson("Five", 0, 0) + R"(],
        "Blocks": [{"Index": 0, "Blocks": [3]}]})";
    level = SolitaireLevelData::Load(bad);
    field = std::make_unique<Field>(nullptr, nullptr, &bridge);
    try {
        field->Logic->ConstructField(level, 1, 0.5f, 0.5f, false);
        FAIL() << "construction went on";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("cover index 3"), std::string::npos) << error.what();
    }
    field->Clear();
    EXPECT_TRUE(field->Cards->Cards().Empty());
}

TEST_F(FieldTest, DefaultTaskCountsTheTaskCardsLeft) {
    BuildAndStart(kPeak);
    auto& task = *field->Tasks->Tasks.front();
    EXPECT_EQ(task.CountTotal, 3);
    field->Logic->Match(BoardCard(2));
    EXPECT_EQ(task.CountLeft, 2);
    EXPECT_FALSE(field->Tasks->HasCompletedAllTasks());
    try {
        TasksFactory::Create(TaskType::None, field.get());
        ADD_FAILURE() << "a task of no type was made";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot create task of type None"), std::string::npos) << error.what();
    }
}

// The tournament's goal counts gold cards taken since the start; once reached it stays reached,
// even when a gold card comes back to the board.
TEST_F(FieldTest, AGoldCardsTaskCountsTheGoldCardsTakenAndStaysDone) {
    BuildAndStart(kPeak);
    std::vector<Card*> gold;
    for (int i = 0; i < 3; ++i) {
        gold.push_back(field->Cards->Create(CardType::GoldCard));
        field->Board->AddCard(gold.back());
    }
    field->Tasks->Tasks.push_back(TasksFactory::Create(TaskType::CollectGoldCards, field.get()));
    Task& task = *field->Tasks->Tasks.back();
    task.InitByData({TaskType::CollectGoldCards, 3});
    task.Prepare();
    EXPECT_EQ(task.CountLeft, 3);
    EXPECT_EQ(task.GetTaskIcon(), "goals_card_golden_icon");
    for (int left = 2; left >= 0; --left) {
        field->Board->RemoveCard(gold[static_cast<size_t>(left)]);
        field->Tasks->Update();
        EXPECT_EQ(task.CountLeft, left);
    }
    field->Board->AddCard(gold[0]);
    field->Tasks->Update();
    EXPECT_TRUE(task.Completed());
}

// A card that notes its flip hooks.
class FlipRecorder : public Card {
public:
    std::vector<std::string> calls;
    void OnStartFlipEffect(bool open) override { calls.push_back(open ? "start open" : "start closed"); }
    void OnCompleteFlipEffect(bool open) override { calls.push_back(open ? "done open" : "done closed"); }
};

// The card model's guards: a card is killed once, a kind outside the table has no settings, a
// record is preset by a rank or a suit alone, and a one-sided card that opens ends its flip at
// once without starting one.
TEST_F(FieldTest, ACardDiesOncePresetsComeFromTheFileAndOneSidedCardsFlipAtOnce) {
    BuildAndStart(kPeak);
    Card* card = field->Cards->Create(CardType::Card);
    card->Kill(false, false);
    try {
        card->Kill(false, false);
        ADD_FAILURE() << "a dead card was killed again";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Trying to kill an already dead card");
    }
    try {
        CardSettings::GetSettings(CardType::Unknown);
        ADD_FAILURE() << "a card of no kind got settings";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot find settings for card type Unknown"), std::string::npos);
    }

    struct Preset {
        CardRank rank;
        CardSuit suit;
        bool preset;
    };
    for (const Preset& c :
         {Preset{CardRank::Default, CardSuit::Unknown, false}, Preset{CardRank::Unknown, CardSuit::Unknown, false},
          Preset{CardRank::Default, CardSuit::Hearts, true}, Preset{CardRank::Five, CardSuit::Unknown, true}}) {
        Card plain;
        CardData data;
        data.Type = CardType::Card;
        data.Rank = c.rank;
        data.Suit = c.suit;
        plain.InitByData(data);
        EXPECT_EQ(plain.IsPreset, c.preset) << ToString(c.rank) << " " << ToString(c.suit);
    }

    FlipRecorder cloud;
    Card cover;
    CardData data;
    data.Type = CardType::Cloud;
    cloud.InitByData(data);
    cloud.AddBlock(&cover);
    cloud.RemoveBlock(&cover, 0);
    EXPECT_TRUE(cloud.IsOpen());
    EXPECT_EQ(cloud.calls, std::vector<std::string>{"done open"});
}

TEST_F(FieldTest, PrematchBoostersApplyPlaneThenJokersAndFreeTheInput) {
    // The jokers booster turns dealt cards, never the ones the level fixed.
    Build(R"({"Cards": [)" + CardJson("", -2, 0) + ", " + CardJson("", 0, 0) + ", " + CardJson("", 2, 0) + ", " +
          CardJson("Five", 4, 0) + R"(], "Library": [)" + CardJson("", 0, 0) + "]}");
    PrematchBoostersAssistant assistant(field.get());
    const int32_t length = field->Streaks->CurrentMaxStreak();
    assistant.ActivatePrematchBoosters(PrematchBoosterType::Plane | PrematchBoosterType::Jokers);
    EXPECT_EQ(field->Streaks->CurrentMaxStreak(), length - 1);
    EXPECT_EQ(field->Board->GetCards<Card>(CardType::Joker).size(), 2u);
    int fixed_kept = 0;
    for (Card* card : field->Board->GetCards()) fixed_kept += card->IsPreset && card->Type == CardType::Card;
    EXPECT_EQ(fixed_kept, 1);
    EXPECT_FALSE(field->Input->Locked);
    EXPECT_FALSE(bridge.mouse_locked);

    assistant.ActivatePrematchBoosters(PrematchBoosterType::Unknown);
    EXPECT_FALSE(bridge.mouse_locked);
}

// Effects that overlap (a magnet's pull during the win, two magic balls) each hold the input: the
// first to end must not free the taps while another still runs, and a card that goes lets go.
TEST_F(FieldTest, TheInputStaysLockedUntilItsLastHolderLetsGo) {
    Build(kPeak);
    FieldInput& input = *field->Input;
    Card* card = field->Board->GetCards().front();
    const int win = 0;
    input.LockInput(&win);
    input.LockInput(card);
    input.LockInput(card);
    EXPECT_TRUE(bridge.mouse_locked);
    input.UnlockInput(&win);
    EXPECT_TRUE(bridge.mouse_locked) << "the card still holds the input";
    input.UnlockInput(&win);
    EXPECT_TRUE(bridge.mouse_locked) << "a holder that let go cannot free another's hold";
    field->Board->RemoveCard(card);
    card->Kill(false, false);
    EXPECT_FALSE(bridge.mouse_locked) << "a card that goes lets go of its hold";
    EXPECT_FALSE(input.Locked);

    input.LockInput(&win);
    input.Clear();
    EXPECT_FALSE(bridge.mouse_locked);
    EXPECT_FALSE(input.HoldsInput(&win));
}

} // namespace
} // namespace peaks::testing
