/*
 * Runs a whole game shell on a bare node, with a recording bridge in place of the location and no
 * table view. The fixture deals a tiny level of two board cards and one library card, then
 * advances the shared routines until play has begun. Each fixture test then acts through the shell
 * or its input assistant and reads the result from the bridge's call counts, the field and the
 * daily mission counters. The last test builds the global economy itself, because it checks values
 * that the shell takes from there.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/solitaire_game.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/scene/node.h"
#include "field_fixture.h"

namespace peaks::testing {
namespace {

// The bridge as the location gives it: a component beside the game shell.
class BridgeComponent : public engine::Component, public RecordingBridge {};

// The ranks drive the tests: the Five goes to the hand first, the Six fits on it, and the Nine
// does not fit on the Six.
const std::string kTwoCards = R"({"Cards": [)" + CardJson("Six", -1, 0) + ", " + CardJson("Nine", 1, 0) +
                              R"(], "Library": [)" + CardJson("Five", 0, 0) + "]}";

class SolitaireGameTest : public ::testing::Test {
protected:
    // The bridge joins the node before Init and is not handed to the game, yet the game's calls
    // arrive in it. Level must be set before Init, and the closing Frames lets the deal and the
    // first card finish, so every test body starts in open play.
    void SetUp() override {
        bridge = node.AddComponent<BridgeComponent>();
        game = node.AddComponent<SolitaireGame>();
        game->Level = SolitaireLevelData::Load(kTwoCards);
        game->Init();
        game->StartGame();
        Frames();
    }
    // Routines are reached through static calls and outlive the fixture, so what is left of them
    // is dropped here before the next test.
    void TearDown() override {
        game->Clear();
        engine::Routines::Clear();
    }
    static void Frames() {
        for (int i = 0; i < 3; ++i) engine::Routines::Update();
    }
    // Asks the game for its field on each call, so no reference to an older field is kept across a
    // restart.
    Field& F() { return *game->Field(); }

    engine::Node node{"Table"};
    BridgeComponent* bridge = nullptr;
    SolitaireGame* game = nullptr;
};

// The Five was the library's single card, so drawing it leaves the pile empty and EmptyHandReached
// is already set.
TEST_F(SolitaireGameTest, PlayBeginsAfterTheDealAndTheFirstCard) {
    EXPECT_EQ(bridge->Count("OnConstructLevel"), 1);
    EXPECT_EQ(bridge->Count("OnLevelReadyToPlay"), 1);
    EXPECT_EQ(bridge->Count("OnLevelStart"), 1);
    ASSERT_NE(F().Hand->CurrentCard, nullptr);
    EXPECT_EQ(F().Hand->CurrentCard->Rank, CardRank::Five);
    EXPECT_TRUE(F().Hand->EmptyHandReached);
}

TEST_F(SolitaireGameTest, AdditionalCardsAreReportedOnlyWhenTheyWereAdded) {
    int confirmed = 0;
    auto confirm = engine::Callback<void()>::Free([&confirmed] { ++confirmed; });
    // A tap while the pile is still full after a refill adds nothing and spends nothing.
    F().Hand->AddCardToLibrary(F().Cards->Create(CardType::Card));
    // One card in the pile is enough for a refusal: the call returns false, and the bridge, the
    // mission counter and the callback stay untouched.
    EXPECT_FALSE(game->ActivateAdditionalCards(confirm));
    EXPECT_EQ(bridge->Count("OnAdditionalCards"), 0);
    EXPECT_EQ(F().DailyMissions->AdditionalCards, 0);
    EXPECT_EQ(confirmed, 0);

    // Empties the pile directly, without playing a move, so the next call is accepted and the
    // final count is exactly CardsCount.
    F().Hand->Library.clear();
    EXPECT_TRUE(game->ActivateAdditionalCards(confirm));
    Frames();
    EXPECT_EQ(bridge->Count("OnAdditionalCards"), 1);
    EXPECT_EQ(F().DailyMissions->AdditionalCards, 1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(F().Hand->LibraryCount(), FieldAdditionalCards::CardsCount);
}

TEST_F(SolitaireGameTest, ClicksDrawAndMatchUnlessTheInputIsHeld) {
    Card* six = F().Board->GetCards()[0];
    bridge->someone_else_locks = true;
    game->InputAssistant()->OnCardClick(six);
    EXPECT_EQ(six->State, CardState::OnBoard);

    bridge->someone_else_locks = false;
    // The same click now matches the Six onto the Five, and the hand changes within the call, with
    // no frames run in between.
    game->InputAssistant()->OnCardClick(six);
    EXPECT_EQ(F().Hand->CurrentCard, six);

    // Forces a state that is neither on the board nor in the hand; the click must then throw a
    // report instead of being ignored.
    six->State = CardState::MovingToLibrary;
    try {
        game->InputAssistant()->OnCardClick(six);
        FAIL() << "a card in no playable state was clicked without a report";
    } catch (const std::logic_error& error) {
        std::string text = error.what();
        // Searching backwards from position 0 can only match at the very start, so this checks how
        // the report begins.
        EXPECT_EQ(text.rfind("Клик по поломанной карте.\nlevelName = ", 0), 0u) << text;
        EXPECT_NE(text.find("state = MovingToLibrary \n"), std::string::npos) << text;
        EXPECT_NE(text.find("cardClass = Card \n"), std::string::npos) << text;
        EXPECT_NE(text.find("playingEffects = "), std::string::npos) << text;
    }
}

TEST_F(SolitaireGameTest, RestartRaisesItsListenersOnce) {
    struct Counter : engine::Object {
        int n = 0;
        void Hit() { ++n; }
    } counter;
    game->OnRestartListeners.Add(&counter, &Counter::Hit);
    game->RestartGame();
    Frames();
    EXPECT_EQ(counter.n, 1);
    // Raising the event also empties the list, so a listener that wants the next restart has to
    // add itself again.
    EXPECT_TRUE(game->OnRestartListeners.Empty());
    EXPECT_EQ(bridge->Count("UpdateDailyMissions"), 1);
}

TEST_F(SolitaireGameTest, WinningReportsToTheBridgeAndFreesTheInput) {
    // Both cards are fetched up front, so the second click does not depend on board indexes after
    // the first card has left.
    Card* six = F().Board->GetCards()[0];
    Card* nine = F().Board->GetCards()[1];
    game->InputAssistant()->OnCardClick(six);
    F().Hand->CurrentCard->Rank = CardRank::Ten; // the last card: make it fit the Nine
    game->InputAssistant()->OnCardClick(nine);
    Frames();
    EXPECT_EQ(bridge->Count("OnLevelWon"), 1);
    EXPECT_FALSE(F().Input->Locked);
    EXPECT_EQ(F().DailyMissions->IsWin, DailyMissionIsWin::True);
    // Counts the two matched board cards; the Five dealt into the hand is not among them.
    EXPECT_EQ(F().DailyMissions->TotalCards, 2);
}

// In the game the hint delay and the seconds left of infinite prestart boosters come from the
// economy, not from the play's data.
TEST(SolitaireGameInTheGame, TakesItsHintDelayAndInfiniteTimeFromTheEconomy) {
    Game::Teardown();
    // The process id keeps test processes that run at the same time out of each other's data
    // folder.
    Game::SetDataPath(
        (std::filesystem::temp_directory_path() / ("peaks-shell-" + std::to_string(::getpid()))).string());
    Game::Build();
    Game::Levels().Settings.Init(R"({"Hints": {"LevelHints": [{"Delay": 9}]}})");
    Game::PrestartBoosters().AddInfin(PrestartBoosterId::Plane, 900);

    engine::Node node{"Table"};
    node.AddComponent<BridgeComponent>();
    auto* game = node.AddComponent<SolitaireGame>();
    game->Level = SolitaireLevelData::Load(kTwoCards);
    // A deliberately different value: the 5 must give way to the economy's 900, both in the shell
    // and in its GameData.
    game->PrestartBoostersInfin.Set(PrestartBoosterId::Plane, 5);
    game->Init();
    game->StartGame();
    EXPECT_EQ(game->Field()->Hints->HintDelay, 9.0f);
    game->UpdatePrestartBoostersInfin();
    ASSERT_NE(game->PrestartBoostersInfin.Find(PrestartBoosterId::Plane), nullptr);
    EXPECT_EQ(*game->PrestartBoostersInfin.Find(PrestartBoosterId::Plane), 900);
    EXPECT_EQ(*game->GameData.PrestartBoostersInfin.Find(PrestartBoosterId::Plane), 900);
    // The game is cleared while the economy it reads from still exists; Teardown comes last.
    game->Clear();
    engine::Routines::Clear();
    Game::Teardown();
}

} // namespace
} // namespace peaks::testing
