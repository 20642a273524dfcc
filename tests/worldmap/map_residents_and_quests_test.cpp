// The story map as a returning player sees it: the residents idle with their variants, and the
// quests on offer stand on the map as icons, payable or not. The pictures go to
// PEAKS_SCREENSHOT_DIR (or a temporary folder) to be looked at.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/game.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/price.h"
#include "engine/animation/animator.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "map_fixture.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "ui/buttons/kiv_button.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/quests_fixture.h"
#include "worldmap/views/loc_view.h"

namespace {

using peaks::Game;
using peaks::LocationId;

// Each test runs once for every window shape listed at the end of the file, one wide and one tall.
class ResidentsAndQuests : public test::MapTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        Open(GetParam().first, GetParam().second);
        // The progress is set only on an application that has opened; a skip inside Open does not
        // end this function by itself.
        if (IsSkipped()) return;
        Game::Levels().States.NumCompleted = 4;
    }
    std::string Shape() const { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
};

TEST_P(ResidentsAndQuests, TheResidentsIdleWithTheirVariants) {
    // Set before the map is entered, so that random choices made while it starts come from the
    // seed too and the run can be repeated.
    engine::Services::SetRandom(std::make_unique<engine::SeededRandom>(7));
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    std::vector<peaks::LocCharacter3DView*> residents;
    for (peaks::LocView* view : map->World().AllViews())
        if (auto* resident = dynamic_cast<peaks::LocCharacter3DView*>(view)) residents.push_back(resident);
    ASSERT_FALSE(residents.empty());
    std::set<std::string> seen;
    // States are sampled once a second, 90 times, and gathered by name over all residents. A state
    // that begins and ends between two samples is not seen, which is why either idle variant from
    // any resident is enough.
    for (int second = 0; second < 90; ++second) {
        Run(1);
        for (peaks::LocCharacter3DView* resident : residents)
            if (engine::Animator* animator = resident->Animator()) seen.insert(animator->CurrentState());
    }
    EXPECT_TRUE(seen.count("Idle_1") || seen.count("Idle_2")) << "no idle variant in 90 s";
    EXPECT_TRUE(seen.count("Walk")) << "the residents still wander";
}

TEST_P(ResidentsAndQuests, QuestsOnOfferStandOnTheMap) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    // The balance lies between the two prices: 35 gems pay for the boat at 20 but not for the
    // bridge at 90.
    Game::Gems().SetCount(35);
    // The props are placed relative to where the camera stands after entering, one on each side,
    // so the test does not depend on the map's starting point.
    const glm::vec2 at = map->World().Camera().GetPositionMap();
    test::MapQuests quests(LocationId::Au18);
    peaks::QuestSettings& boat = quests.Add(18001, "quest_boat", "prop_boat_restored", at + glm::vec2(-3, 0.5f), 20);
    peaks::QuestSettings& bridge =
        quests.Add(18002, "quest_bridge", "prop_bridge_restored", at + glm::vec2(3, -0.5f), 90);
    quests.Offer({18001, 18002});
    // The listeners are invoked by hand after each change of the offer, and the frames that follow
    // give the icons time to appear.
    Game::Quests().OnChangeListeners.Invoke();
    Run(1.5f);
    peaks::MapIconsManager& icons = map->IconsManager();
    peaks::QuestMapIcon* payable = icons.GetQuestIcon(boat);
    peaks::QuestMapIcon* too_dear = icons.GetQuestIcon(bridge);
    ASSERT_TRUE(payable && too_dear);
    ASSERT_TRUE(payable->IsAppeared() && too_dear->IsAppeared());
    EXPECT_FALSE(payable->Button()->FakeDisabled());
    EXPECT_TRUE(too_dear->Button()->FakeDisabled());
    Shoot("au18_quest_icons_" + Shape());

    // The boat leaves the offer while the bridge stays. No frame is run before the checks, so the
    // icons must be up to date as soon as the listeners return.
    quests.Offer({18002});
    Game::Quests().OnChangeListeners.Invoke();
    EXPECT_EQ(icons.GetQuestIcon(boat), nullptr) << "a bought quest's icon goes";
    // The same pointer as before: the icon of a quest still on offer is kept, not made again.
    EXPECT_EQ(icons.GetQuestIcon(bridge), too_dear);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResidentsAndQuests, ::testing::Values(std::pair{1280, 720}, std::pair{720, 1280}));

} // namespace
