// The scene after a purchase, with the quest's own step held open by the test: the order of what
// the residents hear, refusals, reuse of the settings' acts and the skip.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/game.h"
#include "core/publisher.h"
#include "economy/economy_fixture.h"
#include "quests/chapters_manager.h"
#include "quests/puzzles/interactive_item_popup.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "scripted/acts/act.h"
#include "support/log_capture.h"

namespace {

using peaks::Game;
using peaks::QuestEffectState;

// A quest's step that runs until the test lets it end.
class HeldAct : public peaks::Act {
public:
    using Act::Start;
    void Start() override {
        SetPlayingAndStarted();
        ++starts;
    }
    void Finish() { Complete(); }
    int starts = 0;
};

struct Heard : engine::Object {
    void On(const QuestEffectState& state) {
        states.push_back(state);
        active_then.push_back(effect->Active());
    }
    std::vector<QuestEffectState> states;
    std::vector<bool> active_then;
    peaks::QuestCompleteEffect* effect = nullptr;
};

class QuestEffectsTest : public test::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        quest_.Id = 5;
        quest_.Name = "Pier";
        quest_.ActBeforeReward = held_;
        heard_.effect = &effect_;
        Game::Quests().QuestEffectPublisher.Subscribe(&subscriber_);
    }
    peaks::QuestSettings quest_;
    std::shared_ptr<HeldAct> held_ = std::make_shared<HeldAct>();
    peaks::QuestCompleteEffect effect_;
    Heard heard_;
    peaks::QuestEffectSubscriber subscriber_{{&heard_, &Heard::On}};
};

TEST_F(QuestEffectsTest, ResidentsHearTheStartBeforeTheStepsAndTheEndWhenIdle) {
    effect_.Start(quest_, nullptr);
    ASSERT_EQ(heard_.states, std::vector<QuestEffectState>{QuestEffectState::Start});
    EXPECT_TRUE(heard_.active_then[0]);
    EXPECT_EQ(held_->starts, 1);
    EXPECT_EQ(effect_.Quest, &quest_);

    test::LogCapture log;
    effect_.Start(quest_, nullptr);
    EXPECT_TRUE(log.Contains("LocQuestsCompleteEffect already started for Quest 5 (Pier)"));
    EXPECT_EQ(held_->starts, 1);

    // The fixed steps after the quest's own finish at once without a map.
    held_->Finish();
    EXPECT_FALSE(effect_.Active());
    ASSERT_EQ(heard_.states.size(), 2u);
    EXPECT_EQ(heard_.states[1], QuestEffectState::Complete);
    EXPECT_FALSE(heard_.active_then[1]);

    effect_.Stop();
    EXPECT_TRUE(log.Contains("LocQuestsCompleteEffect already stopped"));
    // The same act object runs afresh next time.
    effect_.Start(quest_, nullptr);
    EXPECT_EQ(held_->starts, 2);
}

TEST_F(QuestEffectsTest, TheChapterAddsItsFirstEnabledActOnly) {
    peaks::ChapterSettings chapter;
    chapter.Id = 1;
    for (const char* record : {R"({"Type": "Log", "Value": "closed", "Access": {"Type": "False"}})",
                               R"({"Type": "Log", "Value": "open"})", R"({"Type": "Log", "Value": "later"})"})
        chapter.ActsJson.push_back(*engine::json::Parse(record));
    quest_.ActBeforeReward = nullptr;
    effect_.Start(quest_, &chapter);
    EXPECT_FALSE(effect_.Active());
    const auto& acts = chapter.GetActs();
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_FALSE(acts[0]->Started());
    EXPECT_TRUE(acts[1]->Started());
    EXPECT_FALSE(acts[2]->Started());
}

TEST_F(QuestEffectsTest, ASkipTellsNobodyAndLeavesTheEffectReady) {
    effect_.Start(quest_, nullptr);
    effect_.Cancel();
    EXPECT_FALSE(effect_.Active());
    EXPECT_FALSE(held_->Playing());
    EXPECT_EQ(heard_.states, std::vector<QuestEffectState>{QuestEffectState::Start});
    // A late end of the cancelled step changes nothing.
    held_->Finish();
    EXPECT_EQ(heard_.states.size(), 1u);

    effect_.Start(quest_, nullptr);
    EXPECT_TRUE(effect_.Active());
    held_->Finish();
    EXPECT_EQ(heard_.states.back(), QuestEffectState::Complete);

    // A skip reaches the map's idle effects too: nothing to stop there, and nothing amiss.
    test::LogCapture log;
    effect_.Cancel();
    EXPECT_FALSE(log.Contains("already stopped"));
}

TEST_F(QuestEffectsTest, APuzzleWithoutLeadInOpensAtOnceAndSaysNothing) {
    peaks::QuestInteractiveItemEffect effect;
    quest_.InteractiveItemId = "Compas";
    const int opened = peaks::InteractiveItemPopup::OpenCount();
    effect.Start(quest_);
    EXPECT_FALSE(effect.Active());
    EXPECT_EQ(peaks::InteractiveItemPopup::OpenCount(), opened + 1);
    EXPECT_TRUE(heard_.states.empty());
}

} // namespace
