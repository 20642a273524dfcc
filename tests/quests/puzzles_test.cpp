// The quest puzzles with their packed scenes: the ornament played by taps from its quest to the
// reward, its hint, what a reopened puzzle keeps, and the ways a puzzle is left, each of which
// completes the quest once; the backpack's follow-ups; the totem's memory game and the sequence
// that follows it.
#include <gtest/gtest.h>

#include "core/game.h"
#include "economy/coins_manager.h"
#include "economy/gems_manager.h"
#include "economy/reward.h"
#include "engine/animation/animator.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "locations/locations_manager.h"
#include "popups/level/reward_popup.h"
#include "quests/interactive_item_manager.h"
#include "quests/puzzles/int_it_backpack_popup.h"
#include "quests/puzzles/int_it_compas_popup.h"
#include "quests/puzzles/int_it_ornament_popup.h"
#include "quests/puzzles/int_it_speech_popup.h"
#include "quests/puzzles/int_it_totem_minigame_popup.h"
#include "quests/puzzles/int_it_totem_popup.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/black_screen.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/map_fixture.h"

namespace {

using peaks::Game;
using peaks::IntItCommonSpeechPopup;
using peaks::IntItOrnamentPopup;
using peaks::KivButton;
using peaks::Popup;

constexpr int32_t OrnamentQuest = 1908;
// The start-up reads the puzzles' settings; the map alone does not.
constexpr const char* OrnamentSettings = R"({"List": [{"Id": "Ornament", "HelpCooldown": 8,
    "InteractiveZones": [{"Id": "RewardZone1", "Reward": {"Items": [{"Type": "Coins", "Count": 150},
                                                                   {"Type": "Gems", "Count": 1}]}}],
    "EasterEggs": [{"Id": "EasterEgg1", "Reward": {"Items": [{"Type": "Coins", "Count": 60}]}}]}]})";
const char* const Pieces[] = {"Piece1", "Piece2", "Piece3", "Piece4"};

class PuzzlesTest : public test::MapTest {
public:
    // A press and a release on a button, as the input delivers them.
    static void Tap(KivButton* button) {
        ASSERT_TRUE(button);
        engine::PointerEvent event;
        button->OnPointerEnter(event);
        button->OnPointerDown(event);
        button->OnPointerUp(event);
    }

protected:
    void SetUp() override {
        MapTest::SetUp();
        if (!open_) GTEST_SKIP() << "no packed content or GL";
        map_ = Enter(peaks::LocationId::Au19);
        ASSERT_TRUE(map_);
        if (!Game::InteractiveItems().GetSettings("Ornament")) Game::InteractiveItems().Settings.Read(OrnamentSettings);
        ASSERT_TRUE(Game::InteractiveItems().GetSettings("Ornament"));
        quest_ = Game::Quests().Settings.Find(OrnamentQuest);
        ASSERT_TRUE(quest_ && quest_->InteractiveItemId);
        if (!Game::Quests().States.Started(OrnamentQuest)) Game::Quests().States.Start(OrnamentQuest, 1);
        Game::Gems().Add(20);
    }
    void TearDown() override {
        if (map_) map_->QuestCompleteEffect().Cancel();
        MapTest::TearDown();
    }

    static KivButton* Zone(IntItOrnamentPopup& popup, const char* name) {
        engine::Node* node = popup.GameObject()->Find(std::string("LogicHolder/Buttons/") + name);
        return node ? node->GetComponent<KivButton>() : nullptr;
    }
    IntItOrnamentPopup* Open() {
        auto* popup = dynamic_cast<IntItOrnamentPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
        Run(0.5f);
        EXPECT_TRUE(popup && popup->GetStage() == Popup::Stage::Open);
        return popup;
    }
    // The first opening's bubble, closed once it may be.
    void CloseBubble() {
        Run(1.2f);
        auto* bubble = dynamic_cast<IntItCommonSpeechPopup*>(Game::Popups().Top());
        ASSERT_TRUE(bubble);
        bubble->ExitSpeech();
        Run(0.3f);
    }
    void PlacePieces(IntItOrnamentPopup& popup) {
        for (const char* piece : Pieces) {
            Tap(Zone(popup, piece));
            Run(0.1f);
        }
    }

    peaks::StoryLocation* map_ = nullptr;
    peaks::QuestSettings* quest_ = nullptr;
};

TEST_F(PuzzlesTest, TheOrnamentIsGluedByTapsPaysOnceAndCompletesItsQuest) {
    const int32_t gems = Game::Gems().Count();
    IntItOrnamentPopup* popup = Open();
    ASSERT_TRUE(popup);
    // The first opening pays and stores stage 1; a bubble comments on the ornament.
    EXPECT_LT(Game::Gems().Count(), gems);
    EXPECT_EQ(Game::Quests().States.Find(OrnamentQuest)->ItemStage, 1);
    const int32_t paid = Game::Gems().Count();
    CloseBubble();
    Shoot("puzzle_ornament_broken");

    // A hint marks a piece still on the cloth, and the button rests for its cooldown.
    Tap(popup->HintButton());
    EXPECT_TRUE(popup->HintTransform()->ActiveInHierarchy());
    EXPECT_FALSE(popup->HintReady());
    // Tweens count whole milliseconds, so a test's 60 frames are a little short of a second.
    Run(static_cast<float>(popup->Settings->HelpCooldown) + 0.6f);
    EXPECT_TRUE(popup->HintReady());

    PlacePieces(*popup);
    EXPECT_EQ(popup->OrnamentZones.Size(), 0u);
    EXPECT_EQ(popup->ItemInfo.Size(), 4u);
    // Input is held from the last piece through the glue until the puzzle may close.
    EXPECT_TRUE(popup->InputLock.Locked());
    Run(1.0f);
    EXPECT_EQ(popup->FinalReward->ItemsCount(), 2);
    EXPECT_FALSE(popup->ReadyToClose);
    Run(3.3f);
    EXPECT_FALSE(popup->InputLock.Locked());
    EXPECT_TRUE(popup->ReadyToClose);
    EXPECT_TRUE(popup->TapToCloseText()->ActiveInHierarchy());
    Shoot("puzzle_ornament_glued");

    // The egg under the cloth adds its bonus; the puzzle still waits for the player.
    engine::Node* egg = popup->GameObject()->Find("LogicHolder/EasterEggs/EasterEgg1");
    ASSERT_TRUE(egg && egg->ActiveInHierarchy());
    engine::PointerEvent press;
    egg->GetComponent<KivButton>()->OnPointerDown(press);
    EXPECT_FALSE(egg->ActiveSelf());
    EXPECT_TRUE(popup->GameObject()->Find("flash_ornament")->ActiveSelf());
    // While it shines the shade lies over the whole panels root, and the puzzle over the shade.
    engine::Node* shade = popup->GetBlackScreen()->GameObject();
    engine::Node* canvas = Game::Interfaces().CanvasNode();
    ASSERT_EQ(shade->Parent(), canvas);
    EXPECT_GT(shade->SiblingIndex(), Game::Interfaces().Panels()->SiblingIndex());
    EXPECT_EQ(popup->GameObject()->Parent(), canvas);
    EXPECT_EQ(popup->GameObject()->SiblingIndex(), shade->SiblingIndex() + 1);
    Run(1.0f);
    Shoot("puzzle_ornament_egg");
    Run(4.0f);
    EXPECT_EQ(popup->GetStage(), Popup::Stage::Open);

    const int32_t coins = Game::Coins().Count();
    const int reward_popups = peaks::RewardPopup::OpenCount();
    Tap(popup->CloseButton());
    EXPECT_TRUE(Game::Quests().Completed(OrnamentQuest));
    EXPECT_EQ(shade->Parent(), Game::Interfaces().Panels());
    EXPECT_EQ(popup->GameObject()->Parent(), Game::Interfaces().Panels());
    EXPECT_EQ(popup->GameObject()->SiblingIndex(), shade->SiblingIndex() + 1);
    Run(0.5f);
    // What was found is granted once and shown; the stored stage says the puzzle was played.
    EXPECT_EQ(Game::Coins().Count(), coins + 150 + 60);
    EXPECT_EQ(Game::Gems().Count(), paid + 1);
    EXPECT_EQ(peaks::RewardPopup::OpenCount(), reward_popups + 1);
    EXPECT_EQ(Game::Quests().States.Find(OrnamentQuest)->ItemStage, 2);
}

TEST_F(PuzzlesTest, AReopenedOrnamentKeepsItsPiecesAndPaysNothing) {
    IntItOrnamentPopup* popup = Open();
    ASSERT_TRUE(popup);
    CloseBubble();
    Tap(Zone(*popup, "Piece2"));
    Run(0.2f);
    // Left half done: nothing closes it but the skip, so the stage and marks are stored at the end.
    popup->SaveProgress();
    EXPECT_EQ(Game::Quests().States.Find(OrnamentQuest)->ItemInfo.Find("Piece2")->c_str(), std::string("1"));
    popup->OnBackButtonClick();
    Run(0.5f);
    EXPECT_FALSE(Game::Quests().Completed(OrnamentQuest));

    const int32_t gems = Game::Gems().Count();
    popup = Open();
    ASSERT_TRUE(popup);
    // No bubble and no payment the second time; the placed piece stays placed.
    EXPECT_EQ(Game::Gems().Count(), gems);
    EXPECT_EQ(Game::Popups().Top(), popup);
    EXPECT_EQ(popup->OrnamentZones.Size(), 3u);
    EXPECT_FALSE(Zone(*popup, "Piece2")->GetNode()->ActiveSelf());
}

// A puzzle that closes takes its bubbles with it: their callbacks never reach the closed puzzle,
// and the skip under them completes the quest once.
TEST_F(PuzzlesTest, SkippingUnderABubbleClosesTheBubbleAndFinishesOnce) {
    IntItOrnamentPopup* popup = Open();
    ASSERT_TRUE(popup);
    Run(1.2f);
    auto* bubble = dynamic_cast<IntItCommonSpeechPopup*>(Game::Popups().Top());
    ASSERT_TRUE(bubble);
    int called = 0;
    bubble->OnExit = engine::Callback<void()>::Free([&called] { ++called; });
    bubble->OnSpeechClosing.Add(+[] { FAIL() << "the bubble spoke after its puzzle closed"; });
    EXPECT_EQ(popup->FollowUpsCount(), 1u);

    const int32_t coins = Game::Coins().Count();
    Tap(popup->SkipButton());
    EXPECT_TRUE(Game::Quests().Completed(OrnamentQuest));
    EXPECT_EQ(popup->FollowUpsCount(), 0u);
    Run(0.5f);
    EXPECT_EQ(bubble->GetStage(), Popup::Stage::Pooled);
    EXPECT_EQ(called, 0);
    // The skip grants the reward zone alone.
    EXPECT_EQ(Game::Coins().Count(), coins + 150);
    bubble->ExitSpeech();
    EXPECT_EQ(called, 0);
}

// The self-close of a finished puzzle dies as soon as the player closes it, so the quest and its
// reward come once even when the tap falls just before the timer.
TEST_F(PuzzlesTest, ClosingJustBeforeTheSelfCloseFinishesOnce) {
    std::unique_ptr<peaks::Reward> kept = std::move(quest_->Reward);
    quest_->Reward = peaks::Reward::TryCreate(peaks::RewardJson{{{"Coins", 1000, "", ""}}});
    IntItOrnamentPopup* popup = Open();
    ASSERT_TRUE(popup);
    CloseBubble();
    PlacePieces(*popup);
    Run(4.5f);
    ASSERT_TRUE(popup->ReadyToClose);
    // With no egg left to find the puzzle closes by itself 3 s later.
    popup->EasterEggsZones = {};
    popup->AllowClosing();
    EXPECT_TRUE(popup->SelfClosing());
    Run(2.9f);
    const int32_t coins = Game::Coins().Count();
    Tap(popup->CloseButton());
    EXPECT_FALSE(popup->SelfClosing());
    Run(1.0f);
    EXPECT_EQ(Game::Coins().Count(), coins + 1000 + 150);
    quest_->Reward = std::move(kept);
}

} // namespace

namespace {

TEST(InteractiveItemSettingsTest, ReadsZonesInOrderAndRefusesRepeatedIds) {
    peaks::InteractiveItemSettings settings;
    settings.Read(OrnamentSettings);
    const peaks::SingleItemSettings* item = settings.GetSettings("Ornament");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->HelpCooldown, 8);
    ASSERT_EQ(item->InteractiveZones.Size(), 1u);
    EXPECT_EQ((*item->InteractiveZones.Find("RewardZone1"))->ItemsCount(), 2);
    EXPECT_EQ(item->EasterEggs.Size(), 1u);
    // The same item again, or a zone named twice, is a broken file: nothing of it is taken.
    EXPECT_THROW(settings.Read(OrnamentSettings), std::exception);
    EXPECT_THROW(settings.Read(R"({"List": [{"Id": "Totem", "InteractiveZones": [{"Id": "A"}, {"Id": "A"}]}]})"),
                 std::exception);
    EXPECT_FALSE(settings.GetSettings("Totem"));
}

} // namespace

namespace {

using peaks::IntItBackPackPopup;
using peaks::IntItCrabAnimation;

constexpr int32_t BackpackQuest = 1806;
constexpr const char* BackpackSettings = R"({"List": [{"Id": "BackPack", "HelpCooldown": 10,
    "InteractiveZones": [
        {"Id": "RewardZone1", "Reward": {"Items": [{"Type": "Coins", "Count": 100}]}},
        {"Id": "RewardZone2", "Reward": {"Items": [{"Type": "QuestItems", "Id": "quest_items_strange_gem"},
                                                   {"Type": "Coins", "Count": 7}]}},
        {"Id": "RewardZone3", "Reward": {"Items": [{"Type": "QuestItems", "Id": "quest_items_photo_icon"}]}},
        {"Id": "RewardZone4", "Reward": {"Items": [{"Type": "Coins", "Count": 50}]}}],
    "EasterEggs": [{"Id": "EasterEgg1", "Reward": {"Items": [{"Type": "Coins", "Count": 50}]}}]}]})";

// The first island with one of its puzzle quests on offer and gems enough to open it.
class IslandPuzzleTest : public test::MapTest {
protected:
    void Prepare(int32_t quest, const char* item, const char* settings) {
        map_ = Enter(peaks::LocationId::Au18);
        ASSERT_TRUE(map_);
        if (!Game::InteractiveItems().GetSettings(item)) Game::InteractiveItems().Settings.Read(settings);
        quest_ = Game::Quests().Settings.Find(quest);
        ASSERT_TRUE(quest_);
        if (!Game::Quests().States.Started(quest)) Game::Quests().States.Start(quest, 1);
        Game::Gems().Add(20);
    }
    void TearDown() override {
        if (map_) map_->QuestCompleteEffect().Cancel();
        MapTest::TearDown();
    }

    peaks::StoryLocation* map_ = nullptr;
    peaks::QuestSettings* quest_ = nullptr;
};

class BackpackTest : public IslandPuzzleTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (!open_) GTEST_SKIP() << "no packed content or GL";
        Prepare(BackpackQuest, "BackPack", BackpackSettings);
    }
    IntItBackPackPopup* Open() {
        auto* popup = dynamic_cast<IntItBackPackPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
        Run(0.5f);
        EXPECT_TRUE(popup && popup->GetStage() == Popup::Stage::Open);
        return popup;
    }
    static void Find(IntItBackPackPopup& popup, const char* zone) {
        engine::Node* node = popup.GameObject()->Find(std::string("LogicHolder/RewardZones/") + zone);
        ASSERT_TRUE(node);
        engine::PointerEvent press;
        node->GetComponent<KivButton>()->OnPointerDown(press);
    }
    static IntItCommonSpeechPopup* Bubble() { return dynamic_cast<IntItCommonSpeechPopup*>(Game::Popups().Top()); }
};

// The first bubble asks for a hint when it closes; a puzzle skipped under it takes it along, so
// the quest is finished and paid once.
TEST_F(BackpackTest, SkippingUnderTheFirstBubbleFinishesOnce) {
    IntItBackPackPopup* popup = Open();
    ASSERT_TRUE(popup);
    Run(1.2f);
    IntItCommonSpeechPopup* bubble = Bubble();
    ASSERT_TRUE(bubble);
    const int32_t coins = Game::Coins().Count();
    PuzzlesTest::Tap(popup->SkipButton());
    EXPECT_TRUE(Game::Quests().Completed(BackpackQuest));
    Run(0.5f);
    EXPECT_EQ(bubble->GetStage(), Popup::Stage::Pooled);
    bubble->ExitSpeech();
    Run(0.5f);
    // Every zone once, the strange gem's coins included; the pearl was not found.
    EXPECT_EQ(Game::Coins().Count(), coins + 100 + 7 + 50);
}

// The gem's comment and the photo hold the puzzle open until they are closed, and a quest-item
// zone gives its quest item alone.
TEST_F(BackpackTest, TheGemAndThePhotoCountOnceClosed) {
    IntItBackPackPopup* popup = Open();
    ASSERT_TRUE(popup);
    Run(1.2f);
    ASSERT_TRUE(Bubble());
    Bubble()->ExitSpeech();
    Run(0.5f);
    // The free hint points at a zone and the hint button rests.
    EXPECT_TRUE(popup->HintTransform()->ActiveInHierarchy());
    EXPECT_FALSE(popup->HintReady());

    for (const char* zone : {"RewardZone1", "RewardZone4"}) {
        Find(*popup, zone);
        Run(1.9f);
    }
    Find(*popup, "RewardZone2");
    EXPECT_EQ(popup->RewardCount, 2);
    Run(1.9f);
    ASSERT_TRUE(Bubble());
    Bubble()->ExitSpeech();
    Run(0.5f);
    EXPECT_EQ(popup->RewardCount, 1);
    Find(*popup, "RewardZone3");
    Run(2.5f);
    // The photo, large, with Tamsel's comment over it.
    engine::Node* photo = Game::Interfaces().CanvasNode()->Find("PhotoPopup/BtnZone");
    ASSERT_TRUE(photo && photo->ActiveInHierarchy());
    ASSERT_TRUE(Bubble());
    Bubble()->ExitSpeech();
    EXPECT_FALSE(popup->ReadyToClose);
    Run(1.5f);
    PuzzlesTest::Tap(photo->GetComponent<KivButton>());
    Run(0.3f);
    EXPECT_TRUE(popup->ReadyToClose);
    // Coins of both plain zones merge; the gem's zone gave its quest item alone.
    ASSERT_EQ(popup->FinalReward->ItemsCount(), 3);
    EXPECT_EQ(popup->FinalReward->First().GetCount(), 150);
    // The pearl is still hidden, so the puzzle waits for the player.
    EXPECT_FALSE(popup->SelfClosing());
}

TEST(CrabTest, BlinksWhenTheDrawIsAboveTheChance) {
    struct Case {
        bool shell;
        int draw;
        const char* clip;
    };
    for (const Case& c : {Case{false, 20, IntItCrabAnimation::Idle}, Case{false, 21, IntItCrabAnimation::IdleBlink},
                          Case{true, 0, IntItCrabAnimation::Shell}, Case{true, 99, IntItCrabAnimation::ShellBlink}})
        EXPECT_STREQ(IntItCrabAnimation::CycleClip(c.shell, c.draw), c.clip) << c.draw;
}

} // namespace

namespace {

using peaks::IntItCompasPopup;
using peaks::IntItCompasStageEnum;

// The note and the secret lead to the same stage in either order; the arrow is marked apart.
TEST(CompasStageTest, NoteAndSecretInEitherOrder) {
    for (const auto& order :
         {std::vector<std::string>{"RewardZone1", "EasterEgg"}, std::vector<std::string>{"EasterEgg", "RewardZone1"}}) {
        IntItCompasPopup compas;
        compas.CurrentState = IntItCompasStageEnum::LidOpened;
        compas.AnimatorSetState(order[0], nullptr);
        EXPECT_NE(compas.CurrentState, IntItCompasStageEnum::NoteTakenSecretOpened);
        compas.AnimatorSetState(order[1], nullptr);
        EXPECT_EQ(compas.CurrentState, IntItCompasStageEnum::NoteTakenSecretOpened) << order[0];
    }
    IntItCompasPopup compas;
    compas.CurrentState = IntItCompasStageEnum::LidOpened;
    // An arrow whose reward is not two items still counts as turned.
    compas.AnimatorSetState("RewardZone2", nullptr);
    EXPECT_EQ(compas.CurrentState, IntItCompasStageEnum::LidOpened);
    EXPECT_TRUE(compas.ItemInfo.Find("ArrowTurned"));
}

} // namespace

namespace {

using peaks::IntItTotemMinigamePopup;
using peaks::IntItTotemPopup;
using peaks::QuestItemsTotemNotePopup;
using peaks::QuestItemsTotemPhotosPopup;

constexpr int32_t TotemQuest = 1821;
constexpr const char* TotemSettings = R"({"List": [{"Id": "Totem", "HelpCooldown": 10,
    "InteractiveZones": [{"Id": "RewardZone1", "Reward": {"Items": [{"Type": "Coins", "Count": 150},
                                                                   {"Type": "Gems", "Count": 1}]}}],
    "EasterEggs": [{"Id": "EasterEgg1", "Reward": {"Items": [{"Type": "Coins", "Count": 50}]}}]}]})";

class TotemTest : public IslandPuzzleTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (!open_) GTEST_SKIP() << "no packed content or GL";
        Prepare(TotemQuest, "Totem", TotemSettings);
    }
    template <class T>
    static T* Top() {
        return dynamic_cast<T*>(Game::Popups().Top());
    }
    // The totem, its first comment closed.
    IntItTotemPopup* Open() {
        auto* popup = dynamic_cast<IntItTotemPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
        Run(1.7f);
        EXPECT_TRUE(popup && popup->GetStage() == Popup::Stage::Open);
        if (auto* bubble = Top<IntItCommonSpeechPopup>()) bubble->ExitSpeech();
        Run(0.3f);
        return popup;
    }
    // The note, with its comment read: the totem goes on to the photos.
    void ReadNote() {
        Run(1.8f);
        ASSERT_TRUE(Top<IntItCommonSpeechPopup>());
        Top<IntItCommonSpeechPopup>()->ExitSpeech();
        Run(0.3f);
        ASSERT_TRUE(Top<QuestItemsTotemNotePopup>());
        Top<QuestItemsTotemNotePopup>()->OnExitClick();
    }
    static void PressEgg(IntItTotemPopup& totem) {
        engine::Node* egg = totem.GameObject()->Find("LogicHolder/EasterEggs/EasterEgg1");
        ASSERT_TRUE(egg);
        engine::PointerEvent press;
        egg->GetComponent<KivButton>()->OnPointerDown(press);
    }
};

// The symbol stone tapped while Tamsel's first comment is still up: the comment goes, so it stands
// over none of the symbols the memory game asks for.
TEST_F(TotemTest, TheMemoryGameTakesTheCommentAway) {
    auto* totem = dynamic_cast<IntItTotemPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
    Run(1.7f);
    ASSERT_TRUE(totem && totem->GetStage() == Popup::Stage::Open);
    auto* bubble = Top<IntItCommonSpeechPopup>();
    ASSERT_TRUE(bubble);
    PuzzlesTest::Tap(totem->OpenMinigame());
    Run(0.8f);
    EXPECT_EQ(bubble->GetStage(), Popup::Stage::Pooled);
    EXPECT_EQ(totem->FollowUpsCount(), 1u) << "the memory game alone";
    EXPECT_TRUE(Top<IntItTotemMinigamePopup>());
}

// The five symbols light in their order while taps are held off; a wrong tap fails the attempt
// and opens the restart button, right taps shut it; the whole order, tapped, opens the jaw.
TEST_F(TotemTest, TheMemoryGameTakesTheOrderItShowed) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    PuzzlesTest::Tap(totem->OpenMinigame());
    Run(0.3f);
    auto* game = Top<IntItTotemMinigamePopup>();
    ASSERT_TRUE(game);
    engine::Animator* anim = game->Anim();
    ASSERT_TRUE(anim);
    EXPECT_FALSE(totem->HintButton()->GetNode()->ActiveSelf());
    EXPECT_TRUE(game->InputLock.Locked());
    Run(1.5f);
    EXPECT_EQ(game->CurrentShow, 5);
    EXPECT_TRUE(anim->GetBool("4"));
    PuzzlesTest::Tap(game->Symbol("1"));
    EXPECT_EQ(game->CurrentClick, 0);
    // A second of the lit order, then the caption; the lock goes when it fades.
    Run(3.1f);
    EXPECT_FALSE(game->InputLock.Locked());
    EXPECT_FALSE(anim->GetBool("1"));

    PuzzlesTest::Tap(game->Symbol("3"));
    EXPECT_TRUE(anim->GetBool("3f"));
    EXPECT_TRUE(game->InputLock.Locked());
    Run(0.6f);
    EXPECT_FALSE(game->InputLock.Locked());
    PuzzlesTest::Tap(game->Symbol("1"));
    EXPECT_FALSE(game->Symbol("1")->GetNode()->ActiveSelf());
    EXPECT_TRUE(game->RestartButton()->Disabled());
    PuzzlesTest::Tap(game->Symbol("5"));
    EXPECT_FALSE(game->RestartButton()->Disabled());
    Run(0.6f);
    // The failed attempt starts again from the first symbol, every symbol back.
    EXPECT_EQ(game->CurrentClick, 0);
    EXPECT_TRUE(game->Symbol("1")->GetNode()->ActiveSelf());
    // The restart button, open again after the wrong tap, shows the order once more.
    PuzzlesTest::Tap(game->RestartButton());
    EXPECT_TRUE(game->InputLock.Locked());
    Run(1.6f);
    EXPECT_EQ(game->CurrentShow, 5);
    EXPECT_TRUE(anim->GetBool("2"));
    Run(3.1f);
    EXPECT_FALSE(game->InputLock.Locked());

    for (const char* symbol : {"1", "3", "5", "2", "4"}) PuzzlesTest::Tap(game->Symbol(symbol));
    EXPECT_EQ(game->CurrentClick, 5);
    Run(0.9f);
    EXPECT_FALSE(totem->AnimationInProcess);
    Run(0.3f);
    EXPECT_TRUE(totem->AnimationInProcess);
    EXPECT_FALSE(totem->OpenMinigame()->GetNode()->ActiveSelf());
    EXPECT_EQ(totem->FinalReward->ItemsCount(), 2);
    Run(0.3f);
    EXPECT_EQ(game->GetStage(), Popup::Stage::Pooled);
    EXPECT_TRUE(totem->HintButton()->GetNode()->ActiveSelf());
}

// A tap outside the game closes it with nothing won, and the next opening shows the order again.
TEST_F(TotemTest, ATapOutsideTheGameWinsNothing) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    PuzzlesTest::Tap(totem->OpenMinigame());
    Run(5.0f);
    auto* game = Top<IntItTotemMinigamePopup>();
    ASSERT_TRUE(game && game->GetBlackScreen());
    for (const char* symbol : {"1", "3", "5", "2"}) PuzzlesTest::Tap(game->Symbol(symbol));
    game->TryBackClick();
    EXPECT_EQ(game->GetStage(), Popup::Stage::Open);
    game->GetBlackScreen()->OnClickListeners.Invoke();
    Run(1.5f);
    EXPECT_EQ(game->GetStage(), Popup::Stage::Pooled);
    EXPECT_FALSE(totem->AnimationInProcess);
    EXPECT_EQ(totem->FinalReward->ItemsCount(), 0);
    PuzzlesTest::Tap(totem->OpenMinigame());
    Run(0.3f);
    ASSERT_EQ(Top<IntItTotemMinigamePopup>(), game);
    EXPECT_EQ(game->CurrentClick, 0);
    EXPECT_TRUE(game->InputLock.Locked());
}

// Solved, the totem plays its sequence untouchable: the note 6 s later, the photos 2 s after the
// note, which hold taps for 1.5 s; then it may close, and closing pays the jaw and the frog once.
TEST_F(TotemTest, TheRewardSequencePlaysThroughAndPaysOnce) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    const int32_t gems = Game::Gems().Count();
    totem->MinigamePassed();
    ASSERT_TRUE(totem->AnimationInProcess);
    PuzzlesTest::Tap(totem->HintButton());
    EXPECT_TRUE(totem->HintReady());
    PressEgg(*totem);
    EXPECT_EQ(totem->EasterEggsZones.Size(), 1u);
    Run(5.8f);
    EXPECT_EQ(totem->FollowUpsCount(), 0u);
    ReadNote();
    // The icons come out of the jaw; the photos follow.
    Run(1.8f);
    EXPECT_FALSE(Top<QuestItemsTotemPhotosPopup>());
    Run(0.8f);
    auto* photos = Top<QuestItemsTotemPhotosPopup>();
    ASSERT_TRUE(photos);
    EXPECT_FALSE(totem->AnimationInProcess);
    EXPECT_EQ(photos->PhotosTexts.Size(), 3u);
    photos->OnExitClick();
    EXPECT_EQ(photos->GetStage(), Popup::Stage::Open);
    Run(1.6f);
    photos->OnExitClick();
    EXPECT_TRUE(totem->ReadyToClose);

    // The frog's gift: the egg's reward, the found stage for this opening and 3 s of held taps.
    PressEgg(*totem);
    EXPECT_EQ(totem->ItemStage, IntItTotemPopup::EggFoundStage);
    EXPECT_TRUE(totem->InputLock.Locked());
    Run(3.3f);
    EXPECT_FALSE(totem->InputLock.Locked());
    const int32_t coins = Game::Coins().Count();
    PuzzlesTest::Tap(totem->CloseButton());
    EXPECT_TRUE(Game::Quests().Completed(TotemQuest));
    Run(0.5f);
    EXPECT_EQ(Game::Coins().Count(), coins + 150 + 50);
    EXPECT_EQ(Game::Gems().Count(), gems + 1);
    // The totem stores nothing of its own when it closes.
    EXPECT_EQ(Game::Quests().States.Find(TotemQuest)->ItemStage, 0);
}

// The skip still works while the sequence plays: the note goes with the totem, its tap reaches
// nobody, and the quest is finished once with the reward zone alone.
TEST_F(TotemTest, SkippingUnderTheNoteFinishesOnce) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    totem->MinigamePassed();
    Run(7.5f);
    auto* bubble = Top<IntItCommonSpeechPopup>();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(totem->FollowUpsCount(), 2u);
    const int32_t coins = Game::Coins().Count();
    PuzzlesTest::Tap(totem->SkipButton());
    EXPECT_TRUE(Game::Quests().Completed(TotemQuest));
    EXPECT_EQ(totem->FollowUpsCount(), 0u);
    Run(0.5f);
    EXPECT_EQ(bubble->GetStage(), Popup::Stage::Pooled);
    EXPECT_EQ(Game::Coins().Count(), coins + 150);
    EXPECT_EQ(totem->GetStage(), Popup::Stage::Pooled);
}

// A skip a moment before the note is due: the totem is already closing when its delay would end,
// and no note opens over the map.
TEST_F(TotemTest, SkippingJustBeforeTheNoteOpensNothingAfter) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    totem->MinigamePassed();
    Run(6.2f);
    ASSERT_EQ(totem->FollowUpsCount(), 0u);
    PuzzlesTest::Tap(totem->SkipButton());
    ASSERT_EQ(totem->GetStage(), Popup::Stage::Disappearing);
    Run(1.5f);
    EXPECT_EQ(totem->GetStage(), Popup::Stage::Pooled);
    // Only the reward popup is up: no note, and no comment of it.
    EXPECT_EQ(totem->FollowUpsCount(), 0u);
    EXPECT_EQ(Game::Popups().CountOpened(), 1);
    EXPECT_TRUE(dynamic_cast<peaks::RewardPopup*>(Game::Popups().Top()));
}

// Left by the back key after the frog was found, the totem keeps only that: the next opening has no
// comment and no frog, and starts again from the game.
TEST_F(TotemTest, AReopenedTotemKeepsItsFoundFrogHidden) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    PressEgg(*totem);
    Run(3.3f);
    totem->OnBackButtonClick();
    Run(1.5f);
    EXPECT_FALSE(Game::Quests().Completed(TotemQuest));
    ASSERT_EQ(Game::Quests().States.Find(TotemQuest)->ItemStage, IntItTotemPopup::EggFoundStage);

    totem = dynamic_cast<IntItTotemPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
    Run(1.7f);
    ASSERT_TRUE(totem && totem->GetStage() == Popup::Stage::Open);
    EXPECT_EQ(Game::Popups().Top(), totem);
    EXPECT_EQ(totem->ItemStage, IntItTotemPopup::EggFoundStage);
    EXPECT_FALSE(totem->GameObject()->Find("LogicHolder/EasterEggs/EasterEgg1")->ActiveSelf());
    EXPECT_TRUE(totem->OpenMinigame()->GetNode()->ActiveSelf());
    EXPECT_FALSE(totem->AnimationInProcess);
}

// The note put away before its comment is read takes the comment with it: nothing is left over the
// photos or the totem.
TEST_F(TotemTest, PuttingTheNoteAwayTakesItsCommentAlong) {
    IntItTotemPopup* totem = Open();
    ASSERT_TRUE(totem);
    totem->MinigamePassed();
    Run(7.8f);
    auto* bubble = Top<IntItCommonSpeechPopup>();
    ASSERT_TRUE(bubble);
    ASSERT_EQ(totem->FollowUpsCount(), 2u);
    QuestItemsTotemNotePopup* note = nullptr;
    for (Popup* popup : Game::Popups().Opened()) {
        if (auto* found = dynamic_cast<QuestItemsTotemNotePopup*>(popup)) note = found;
    }
    ASSERT_TRUE(note);
    note->OnExitClick();
    Run(0.8f);
    EXPECT_EQ(bubble->GetStage(), Popup::Stage::Pooled);
    Run(2.0f);
    EXPECT_TRUE(Top<QuestItemsTotemPhotosPopup>());
    EXPECT_EQ(totem->FollowUpsCount(), 1u);
}

// On every shape of screen Tamsel's comment keeps clear of what the puzzle asks the player to look
// at: the totem's mouth and the frog at its foot, the hint button, and "Tap to close" under the
// puzzle. A squarish screen is taller in the canvas's units; the bubble goes up with the puzzle.
class SpeechBubble : public IslandPuzzleTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Open(GetParam(), 1080);
        if (!open_) GTEST_SKIP() << "no packed content or GL";
        Prepare(TotemQuest, "Totem", TotemSettings);
    }
};

TEST_P(SpeechBubble, KeepsClearOfTheTotemItsFrogTheHintAndTapToClose) {
    auto* totem = dynamic_cast<IntItTotemPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
    Run(1.7f);
    ASSERT_TRUE(totem && totem->GetStage() == Popup::Stage::Open);
    auto* bubble = dynamic_cast<IntItCommonSpeechPopup*>(Game::Popups().Top());
    ASSERT_TRUE(bubble && bubble->GameObject());
    auto rect_of = [](engine::Node* root, const char* path) {
        engine::Node* node = root->Find(path);
        EXPECT_TRUE(node) << path;
        return node ? engine::ScreenRectOf(*node) : std::nullopt;
    };
    auto overlap = [](const engine::ScreenRect& a, const engine::ScreenRect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // The mouth's glow, the frog and "Tap to close" come and go with the puzzle's steps: each is
    // measured where it shows.
    const char* const shown_parts[] = {"interactive_item_totem/Shake/MouthGlow", "interactive_item_totem/Frog",
                                       "LogicHolder/HelpButton", "ReadyText"};
    for (const char* shown : shown_parts)
        if (engine::Node* node = totem->GameObject()->Find(shown)) node->SetActive(true);
    Frame();
    for (const char* part : {"speech_bubble/text_bg", "speech_bubble/face"}) {
        SCOPED_TRACE(part);
        const auto said = rect_of(bubble->GameObject(), part);
        ASSERT_TRUE(said);
        for (const char* shown : shown_parts) {
            const auto rect = rect_of(totem->GameObject(), shown);
            ASSERT_TRUE(rect);
            EXPECT_FALSE(overlap(*said, *rect)) << "over " << shown;
        }
    }
}

// The backpack's comments keep clear of the pearl's coins, shown where the pearl was found.
TEST_P(SpeechBubble, KeepsClearOfTheBackpacksFinds) {
    Prepare(BackpackQuest, "BackPack", BackpackSettings);
    auto* backpack = dynamic_cast<IntItBackPackPopup*>(peaks::InteractiveItemPopup::CreateInteractivePopup(*quest_));
    Run(1.7f);
    ASSERT_TRUE(backpack && backpack->GetStage() == Popup::Stage::Open);
    auto* bubble = dynamic_cast<IntItCommonSpeechPopup*>(Game::Popups().Top());
    ASSERT_TRUE(bubble && bubble->GameObject());
    engine::Node* coins = backpack->GameObject()->Find("interactive_item_backpack/Icon_4");
    ASSERT_TRUE(coins);
    coins->SetActive(true);
    Frame();
    const auto shown = engine::ScreenRectOf(*coins);
    const auto said = engine::ScreenRectOf(*bubble->GameObject()->Find("speech_bubble/text_bg"));
    ASSERT_TRUE(shown && said);
    EXPECT_FALSE(said->x < shown->x + shown->width && shown->x < said->x + said->width &&
                 said->y < shown->y + shown->height && shown->y < said->y + said->height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpeechBubble, ::testing::Values(1920, 2400, 1440));

} // namespace
