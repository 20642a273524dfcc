/*
 * Runs location switch effects by hand, without their manager, to check when each one reports that
 * it has covered the screen and when it reports that it has gone. The fixture creates an effect
 * through the factory, binds it to a test location and hooks one shared counter to its completion
 * event. Tests then alternate Appear or Disappear with Run, and read the phase from the counter:
 * odd after covering, even after leaving. Kill followed by another Appear checks that the same
 * effect object can serve a second switch.
 */
#include <gtest/gtest.h>

#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "locations/effects/location_switch_effect_complete_chapters.h"
#include "locations/effects/location_switch_effect_guide.h"
#include "locations/effects/location_switch_effects_manager.h"
#include "locations/locations_fixture.h"
#include "popups/story/chapter_popup.h"

namespace {

using peaks::LocationId;
using peaks::LocationSwitchEffectType;
using test::TestLocation;

struct Counter : engine::Object {
    int calls = 0;
    void Hit() { ++calls; }
};

// Drives one effect by hand, the way the manager does, and counts its completions.
class SwitchEffectsTest : public test::LocationsTest {
protected:
    void SetUp() override {
        LocationsTest::SetUp();
        next_ = std::make_unique<TestLocation>(LocationId::Au18);
    }
    void TearDown() override {
        // The effect must go first: it was given a pointer to next_ and a listener on done_. Left
        // to the destructor, done_ would be destroyed before effect_, because members die in
        // reverse order of declaration.
        if (effect_) effect_->Kill();
        effect_.reset();
        LocationsTest::TearDown();
    }

    template <class T>
    T* Make(LocationSwitchEffectType type) {
        effect_ = peaks::LocationSwitchEffectsFactory::Create(type);
        effect_->Reborn(type, next_.get(), nullptr);
        effect_->OnCompleteListeners.Add(&done_, &Counter::Hit);
        // The cast is unchecked, so T has to be the class the factory creates for this type.
        return static_cast<T*>(effect_.get());
    }
    engine::CanvasGroup* Group(peaks::LocationSwitchEffectGuide* guide) {
        return guide->Screen()->GetComponent<engine::CanvasGroup>();
    }

    std::unique_ptr<TestLocation> next_;
    std::unique_ptr<peaks::LocationSwitchEffect> effect_;
    Counter done_;
};

TEST_F(SwitchEffectsTest, GuideBarFollowsLoadingForwardOnlyAndRunsToFullOnDisappear) {
    auto* guide = Make<peaks::LocationSwitchEffectGuide>(LocationSwitchEffectType::Guide);
    guide->Appear();
    ASSERT_TRUE(guide->Screen());
    EXPECT_FALSE(guide->Screen()->FindDeep("HelpImage")->ActiveSelf()) << "no help picture on the plain guide";
    Run(0.3f);
    EXPECT_EQ(done_.calls, 0);
    EXPECT_GT(Group(guide)->Alpha(), 0.5f);
    Run(0.06f);
    EXPECT_EQ(done_.calls, 1) << "covered after the fade in";
    EXPECT_FLOAT_EQ(Group(guide)->Alpha(), 1.0f);

    // Checks come every half second; a report of exactly 0 is no report.
    Run(0.2f);
    EXPECT_EQ(guide->Progress(), 0.0f);
    next_->progress = 0.5f;
    // Long enough for the worst case: up to 0.5 s until the next check, then about 0.28 s of
    // filling, 0.78 s in all.
    Run(0.8f);
    EXPECT_FLOAT_EQ(guide->Progress(), 0.5f);
    EXPECT_NEAR(guide->BarFill(), 0.5f, 0.02f) << "half the bar in about 0.28 s, then creeping";
    const float fill = guide->BarFill();
    next_->progress = 0.2f; // a late, lower report
    Run(1.0f);
    EXPECT_GE(guide->BarFill(), fill) << "the bar never moves back";
    EXPECT_LT(guide->BarFill(), 0.6f);

    guide->Disappear();
    EXPECT_TRUE(guide->Disappearing());
    // Half the bar is left, so filling takes about 0.55 × 0.5 = 0.275 s. The fade out is still
    // unfinished at 0.35 s, which keeps the count at 1.
    Run(0.35f);
    EXPECT_FLOAT_EQ(guide->BarFill(), 1.0f) << "the rest of the bar within 0.55 s × what was left";
    EXPECT_EQ(done_.calls, 1);
    Run(0.36f);
    EXPECT_EQ(done_.calls, 2);
    EXPECT_FLOAT_EQ(Group(guide)->Alpha(), 0.0f);

    // Killing clears it for the next switch and keeps the screen object, switched off.
    engine::Node* screen = guide->Screen();
    guide->Kill();
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(guide->NextLocation, nullptr);
    EXPECT_EQ(guide->Progress(), 0.0f);
    guide->Reborn(LocationSwitchEffectType::Guide, next_.get(), nullptr);
    guide->Appear();
    EXPECT_EQ(guide->Screen(), screen);
    EXPECT_EQ(guide->BarFill(), 0.0f);
    Run(0.4f);
    // Make is not called again, so this third call also shows that the listener outlives Kill and
    // Reborn.
    EXPECT_EQ(done_.calls, 3);
}

TEST_F(SwitchEffectsTest, MiniGameGuideShowsItsHelpPicture) {
    auto* guide = Make<peaks::LocationSwitchEffectGuideToMiniGame>(LocationSwitchEffectType::GuideToMiniGame);
    EXPECT_EQ(guide->GetIdsToLoad(),
              (std::vector<std::string>{"SwitchScreenGuide", "switch_screen_guide_help_mini_game"}));
    guide->Appear();
    Run(0.4f);
    ASSERT_TRUE(guide->Screen());
    EXPECT_TRUE(guide->Screen()->FindDeep("HelpImage")->ActiveSelf());
    EXPECT_EQ(done_.calls, 1);
}

TEST_F(SwitchEffectsTest, ChapterPopupStaysAtLeastItsTimeEvenWhenAskedToGoEarly) {
    auto* chapters = Make<peaks::LocationSwitchEffectCompleteChapters>(LocationSwitchEffectType::CompleteChapters);
    chapters->Appear();
    // The chapter card covers the switch.
    EXPECT_NE(peaks::ChapterPopup::LastOpenedPopup(), nullptr);
    // Without its picture here the card is up at once; the switch goes on behind it.
    Run(0.1f);
    EXPECT_EQ(done_.calls, 1);
    chapters->Disappear();
    EXPECT_TRUE(chapters->IsGetDisappear);
    // With the 0.1 s already run, the card's age is TimeShow - 0.2 s here and TimeShow + 0.2 s
    // after the next Run, one check on each side of the limit.
    Run(peaks::LocationSwitchEffectCompleteChapters::TimeShow - 0.3f);
    EXPECT_EQ(done_.calls, 1);
    Run(0.4f);
    EXPECT_EQ(done_.calls, 2);
    EXPECT_TRUE(chapters->IsAfterDisappear);

    // Asked after its time: it goes at once.
    chapters->Kill();
    EXPECT_FALSE(chapters->IsGetDisappear);
    chapters->Appear();
    Run(2.5f);
    chapters->Disappear();
    // The third call came from covering during the 2.5 s. The fourth comes from inside Disappear,
    // as no frame runs between it and this check.
    EXPECT_EQ(done_.calls, 4);
}

} // namespace
