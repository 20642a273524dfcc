#include <gtest/gtest.h>

#include "cardgame/display/bubbles_effects.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/magnet_card.h"
#include "cardgame/logic/random.h"
#include "cardgame/random_play.h"
#include "cardgame/table_fixture.h"
#include "support/log_capture.h"

namespace peaks::testing {
namespace {

using random_play::ExpectEveryCardOnce;
using random_play::RandomMove;
using random_play::ReadLevel;

// The levels that bring in bubbles, ladybugs, unstable cards, magnets, magic balls and powered
// cards.
constexpr int kFirstLevel = 41;
constexpr int kLastLevel = 46;

TEST(KindsRandomPlay, RulesAloneLoseOrDoubleNoCard) {
    Random taps;
    for (int number = kFirstLevel; number <= kLastLevel; ++number) {
        const SolitaireLevelData level = SolitaireLevelData::Load(ReadLevel(number));
        for (int32_t seed = 1; seed <= 6; ++seed) {
            RecordingBridge bridge;
            Field field(nullptr, nullptr, &bridge);
            field.Streaks->SetEnabled(true);
            field.Logic->ConstructField(level, seed, level.BaseLuck, level.Difficulty, false);
            field.Logic->TakeFirstCard({});
            engine::Routines::Update();
            field.Ladybugs->OnGameStart();
            taps.Prepare(number * 100 + seed);
            for (int step = 0; step < 200 && !field.Logic->HaveWon; ++step) {
                RandomMove(field, taps);
                engine::Routines::Update();
                ExpectEveryCardOnce(field, "level " + std::to_string(number) + " seed " + std::to_string(seed) +
                                               " step " + std::to_string(step));
                if (::testing::Test::HasFailure()) return;
            }
            field.Clear();
            engine::Routines::Clear();
        }
    }
}

// The same on the table, with every effect playing: taps come whenever the input is free, often
// while cards still fly, and the level is left at a random frame, mid-effect or not. The views'
// animators are asked only for the triggers they have: none of them warns.
class KindsTableRandomPlay : public TableTest {
protected:
    // What the game's preloader loads for these levels.
    static void SetUpTestSuite() {
        TableTest::SetUpTestSuite();
        std::vector<int> numbers;
        for (int number = kFirstLevel; number <= kLastLevel; ++number) numbers.push_back(number);
        LoadTemplates(random_play::PreloadIdsOf(numbers));
    }
};

TEST_F(KindsTableRandomPlay, TapsDuringEffectsAndExitsAtAnyFrameHangNothing) {
    test::LogCapture log;
    Random taps;
    for (int number = kFirstLevel; number <= kLastLevel; ++number) {
        for (int32_t seed = 1; seed <= 2; ++seed) {
            const std::string where = "level " + std::to_string(number) + " seed " + std::to_string(seed);
            taps.Prepare(number * 10 + seed);
            Build(ReadLevel(number), seed);
            ASSERT_TRUE(RunUntilCalm(20)) << where << ": the deal";
            field->Logic->TakeFirstCard({});
            field->Ladybugs->OnGameStart();
            const int exit_frame = taps.Range(100, 1500);
            int moves = 0;
            for (int frame = 0; frame < exit_frame && !field->Logic->HaveWon; ++frame) {
                if (!field->Input->IsInputLocked() && taps.Range(0, 8) == 0) {
                    RandomMove(*field, taps);
                    ++moves;
                }
                Frame();
                if (::testing::Test::HasFailure()) return;
            }
            EXPECT_GT(moves, 0) << where << ": the input never came free";
            // The player leaves: the take-down plays and ends, whatever was under way.
            EXPECT_TRUE(LeaveLevel(1500)) << where << ": the take-down never ended;" << PlayingEffects();
            field->Clear();
            field.reset();
            Frames(2);
            EXPECT_EQ(BubblesEffect::ScenesHoldingInput(), 0) << where << ": a bubble scene kept the pointer";
            std::vector<std::string> warned;
            for (const std::string& line : log.Problems())
                if (line.find("animator ") != std::string::npos) warned.push_back(line);
            EXPECT_EQ(warned, std::vector<std::string>{}) << where;
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// A magnet matched while it still pulls its card (another magnet's end has let the input go):
// the pull ends there and the card goes back, and nothing is left holding the table.
TEST_F(KindsTableRandomPlay, AMagnetTappedInMidPullLetsTheTableGo) {
    // The magnet Six lies under a King; the draw pile holds a Five of Spades at the bottom.
    Build(R"({"Cards": [{"Type": "Magnet", "Rank": "Six", "Suit": "Clubs", "Position": {"x": -3, "y": 0}},)" +
          CardJson("King", -3, 0, 1) + "," + CardJson("Queen", 3, 0) + R"(], "Library": [)" +
          R"({"Type": "Card", "Rank": "Five", "Suit": "Spades", "Position": {"x": 0, "y": 0}},)" +
          CardJson("Seven", 0, 0) + "," + CardJson("Seven", 0, 0) + "," + CardJson("Five", 0, 0) +
          R"(], "Blocks": [{"Index": 1, "Blocks": [0]}]})");
    ASSERT_TRUE(RunUntilCalm(20)) << "the deal";
    field->Logic->TakeFirstCard({});
    ASSERT_TRUE(RunUntilCalm(5));
    auto* magnet = dynamic_cast<MagnetCard*>(field->Board->GetCards().front());
    ASSERT_NE(magnet, nullptr);
    field->Hand->CurrentCard->Rank = CardRank::Queen;
    field->Logic->Match(field->Board->GetCards()[1]);
    for (int frame = 0; frame < 500 && !(magnet->IsMagnetized && magnet->MagnetizedCard); ++frame) Frame();
    ASSERT_TRUE(magnet->IsMagnetized && magnet->MagnetizedCard) << "the pull never began";
    Frames(10);
    ASSERT_NE(magnet->MagnetizedCard, nullptr) << "the pull is still under way";
    // A tap in mid-pull is refused; once the pull is over the magnet matches and gives a card back.
    field->Input->UnlockInput(magnet);
    field->Hand->CurrentCard->Rank = CardRank::Seven;
    field->Logic->Match(magnet);
    EXPECT_NE(field->Hand->CurrentCard, magnet);
    EXPECT_TRUE(RunUntilCalm(5)) << PlayingEffects();
    EXPECT_FALSE(field->Input->Locked);
    field->Hand->CurrentCard->Rank = CardRank::Seven;
    field->Logic->Match(magnet);
    EXPECT_TRUE(RunUntilCalm(5)) << PlayingEffects();
    EXPECT_EQ(field->Hand->CurrentCard, magnet);
    EXPECT_FALSE(field->Input->Locked);
}

// The fan blows away three cards, the last of them the King over a magnet; the magnet opens and
// pulls while the fan still blows, and its pull outlasts the gust. Neither end may free the taps
// while the other still runs.
TEST_F(KindsTableRandomPlay, AMagnetPullingInTheFansGustKeepsTheTapsHeldUntilBothAreDone) {
    LoadTemplates(std::vector<std::string>{"BoosterFanCardView"});
    std::string library;
    for (int i = 0; i < 8; ++i) library += (i ? "," : "") + CardJson("Two", 0, 0);
    Build(R"({"Cards": [{"Type": "Magnet", "Rank": "Six", "Suit": "Clubs", "Position": {"x": -3, "y": 0}},)" +
          CardJson("King", -3, 0, 1) + "," + CardJson("Queen", -6, 0) + "," + CardJson("Jack", -5, 0) +
          R"(], "Library": [)" + library + R"(], "Blocks": [{"Index": 1, "Blocks": [0]}]})");
    ASSERT_TRUE(RunUntilCalm(20)) << "the deal";
    auto* magnet = dynamic_cast<MagnetCard*>(field->Board->GetCards().front());
    ASSERT_NE(magnet, nullptr);
    InputAssistant input(field.get());
    DrawUntilTheFanIsNext(input);
    ASSERT_TRUE(RunUntilCalm(20)) << PlayingEffects();
    Frames(120);
    ASSERT_EQ(field->Hand->Library.front()->Type, CardType::BoosterFan);
    ASSERT_GE(field->Hand->Library.size(), 3u) << "nothing left for the magnet to pull";

    input.OnCardClick(field->Hand->Library.front());
    bool pulled_in_gust = false;
    int freed_in_gust = 0, freed_in_pull = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        const bool gust = view->Effects()->IsPlayingEffects({EffectType::BoosterFanActivate});
        const bool pulling = magnet->IsMagnetized && magnet->MagnetizedCard;
        if (gust && pulling) pulled_in_gust = true;
        if (gust && !field->Input->IsInputLocked()) ++freed_in_gust;
        if (pulling && !field->Input->IsInputLocked()) ++freed_in_pull;
    }
    EXPECT_TRUE(pulled_in_gust) << "the magnet never pulled while the fan blew";
    EXPECT_EQ(freed_in_gust, 0) << "frames of the gust with the taps free";
    EXPECT_EQ(freed_in_pull, 0) << "frames of the pull with the taps free";
    EXPECT_TRUE(RunUntilCalm(5)) << PlayingEffects();
    EXPECT_FALSE(field->Input->Locked);
}

} // namespace
} // namespace peaks::testing
