/*
 * Exercises the icons that stand on a map, from a single icon's life to the manager that decides
 * whether icons may show. Bare maps and a minimal icon stand in for real content, with the game
 * built anew for each test. An icon is created, initialised, shown, loaded over some frames, then
 * hidden or killed, and the tests check its node at each stage. The last tests cover the icon that
 * starts the second map, including what its click leaves in the dummy location, whose state
 * persists between clicks.
 */
#include <gtest/gtest.h>

#include "content/resources/res.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_settings.h"
#include "core/game.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/scene/node.h"
#include "locations/dummy_location.h"
#include "locations/locations_manager.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "worldmap/icons/map_icon.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/start_adventure_map_icon.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/views/views_fixture.h"

namespace test {
namespace {

// A map without panels or files, enough to own an icons manager. It permits quest icons, so a
// refusal in these tests comes from the manager's own locks.
class BareMap : public peaks::ThemedLocation {
public:
    explicit BareMap(peaks::LocationId id) : ThemedLocation(id, "Empty", "", "") {}
    peaks::ThemedLocationPanels* Panels() override { return nullptr; }
    bool CanShowQuestIcons() const override { return true; }
};

// The smallest concrete icon: its prefab is an empty node and its state never changes, which
// leaves loading, scale and visibility to the base class.
class PinIcon : public peaks::MapIcon {
public:
    PinIcon(engine::Node* parent, glm::vec2 at) : MapIcon("test_pin", parent, at) {}
    void UpdateState() override {}
};

class MapIconsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        peaks::Game::Build();
        AddTemplate("test_pin", R"({"Name": "test_pin"})");
    }
    // The game goes before the base fixture, the reverse of the order in SetUp.
    void TearDown() override {
        peaks::Game::Teardown();
        ViewsTest::TearDown();
    }
    // Lets the resource loader finish what it was asked.
    void Settle() {
        // Ten frames of 0.01 s make 0.1 s, short enough that an icon shown just before is still
        // waiting out its 0.2 s delay.
        for (int i = 0; i < 10; ++i) Frame(0.01f);
    }
};

TEST_F(MapIconsTest, IconGrowsInAfterItsDelayToTheSizeTheManagerGives) {
    PinIcon icon(root_, {3, -2});
    icon.SetScale(2);
    icon.Init();
    icon.Show();
    Settle();
    ASSERT_TRUE(icon.IsLoaded());
    ASSERT_NE(icon.GameObject(), nullptr);
    EXPECT_TRUE(icon.IsAppeared());
    // At most 0.2 s have passed since Show, counting the 0.1 s spent in Settle, so growth has not
    // begun. The next 0.4 s cover the rest of the delay and the whole growth.
    Run(0.1f);
    EXPECT_FLOAT_EQ(icon.GameObject()->LocalScale().x, 0) << "waits 0.2 s before growing";
    Run(0.4f);
    EXPECT_NEAR(icon.GameObject()->LocalScale().x, 2 * peaks::MapIcon::BaseScale, 1e-6);
    EXPECT_FLOAT_EQ(icon.GameObject()->WorldPosition().x, 3);

    icon.SetScale(1);
    EXPECT_NEAR(icon.GameObject()->LocalScale().x, peaks::MapIcon::BaseScale, 1e-6) << "zoom resizes at once";
    icon.Hide();
    Run(0.5f);
    EXPECT_FLOAT_EQ(icon.GameObject()->LocalScale().x, 0);
    EXPECT_TRUE(icon.GameObject()->ActiveSelf()) << "a hidden icon stays active at scale 0";
}

TEST_F(MapIconsTest, IconKilledWhileLoadingStaysGone) {
    PinIcon icon(root_, {0, 0});
    // Loads that take a while, as they do from a slow disk.
    peaks::Res::Settings().SlowLoadingSimulate = true;
    icon.Init();
    icon.Show();
    ASSERT_TRUE(icon.Loading());
    icon.Kill();
    // Runs past the longest simulated load, so a load that finishes after the kill has had its
    // chance to bring the icon back.
    Run(peaks::ResSettings::SlowLoadingMax + 0.2f);
    peaks::Res::Settings().SlowLoadingSimulate = false;
    EXPECT_EQ(icon.GameObject(), nullptr);
    EXPECT_FALSE(icon.IsAppeared());
    EXPECT_FALSE(icon.IsListening());
}

TEST_F(MapIconsTest, IconKilledWhileShownVanishesAtOnce) {
    PinIcon icon(root_, {0, 0});
    icon.Init();
    icon.Show();
    Settle();
    // Kept aside because the icon lets go of its node on Kill, while the check that it went
    // inactive still needs it.
    engine::Node* object = icon.GameObject();
    ASSERT_NE(object, nullptr);
    icon.Kill();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(icon.GameObject(), nullptr);
}

TEST_F(MapIconsTest, IconsBelongToTheLocationThatOwnsThem) {
    BareMap story(peaks::LocationId::Au18);
    BareMap road(peaks::LocationId::LevelsRoad);
    // The canvas node is placed under the root first, so that it is there when the manager joins
    // the scene.
    root_->CreateChild(peaks::MapIconsManager::CanvasPrefabName);
    road.IconsManager().AddToScene(root_);
    EXPECT_EQ(road.IconsManager().Location(), &road);
    EXPECT_NE(road.IconsManager().IconsCanvas(), nullptr);
}

TEST_F(MapIconsTest, ManagerShowsIconsOnlyWhileStartedAndUnlocked) {
    BareMap map(peaks::LocationId::Au18);
    peaks::MapIconsManager& icons = map.IconsManager();
    EXPECT_FALSE(icons.CanShowIcons());
    icons.Start();
    // Starting twice is not counted: the single Stop at the end is enough to turn the icons off
    // again.
    icons.Start();
    EXPECT_TRUE(icons.CanShowIcons());
    // The locks are tried one at a time, with the earlier one released first, so each refusal has
    // a single cause.
    icons.IconsLocByAct = true;
    EXPECT_FALSE(icons.CanShowIcons());
    icons.IconsLocByAct = false;
    icons.IconsLocByBuyQuestEffect = true;
    EXPECT_FALSE(icons.CanShowIcons());
    icons.IconsLocByBuyQuestEffect = false;
    peaks::QuestSettings quest;
    map.QuestCompleteEffect().Quest = &quest;
    EXPECT_FALSE(icons.CanShowIcons());
    // The map holds a plain pointer to a local quest that is destroyed before the map, so it is
    // cleared here.
    map.QuestCompleteEffect().Quest = nullptr;
    icons.Stop();
    EXPECT_FALSE(icons.CanShowIcons());
}

TEST_F(MapIconsTest, StartIconOnlyOnTheSecondMapBeforeItsFirstVisit) {
    BareMap first(peaks::LocationId::Au18);
    BareMap second(peaks::LocationId::Au19);
    // The game is freshly built, so no visit has been recorded and the map's id alone makes the
    // difference.
    peaks::StartAdventureIconsCollection collection;
    EXPECT_FALSE(collection.CanCreate(first));
    EXPECT_TRUE(collection.CanCreate(second));
}

TEST_F(MapIconsTest, StartIconSendsTheCartoonBackToItsMapBehindABlackScreen) {
    BareMap map(peaks::LocationId::Au19);
    auto* dummy = dynamic_cast<peaks::DummyLocation*>(peaks::Game::Locations().FindOrCreate(peaks::LocationId::Dummy));
    ASSERT_NE(dummy, nullptr);
    // Whatever a skipped scene left there before.
    dummy->MapLocationId = peaks::LocationId::Au18;
    // Guide differs from the expected BlackScreen, so the check after the click proves that the
    // click wrote the value.
    dummy->SwitchEffectType = peaks::LocationSwitchEffectType::Guide;
    peaks::StartAdventureMapIcon icon(map, root_, {0, 0});
    icon.OnBtnStartAdventureClick();
    EXPECT_EQ(dummy->MapLocationId, peaks::LocationId::Au19);
    EXPECT_EQ(dummy->NextLocationId, peaks::LocationId::Au19);
    EXPECT_EQ(dummy->SwitchEffectType, peaks::LocationSwitchEffectType::BlackScreen);

    // With the cartoon seen, the scene starts at once and the dummy is left alone.
    peaks::Game::Timestamps().Set(peaks::TimestampId::IntroCartoon);
    // Set to Guide again so that a click which touched the dummy would show.
    dummy->SwitchEffectType = peaks::LocationSwitchEffectType::Guide;
    icon.OnBtnStartAdventureClick();
    EXPECT_TRUE(peaks::Game::Timestamps().Has(peaks::TimestampId::Au19FirstVisit));
    EXPECT_EQ(dummy->SwitchEffectType, peaks::LocationSwitchEffectType::Guide);
    dummy->ResetSwitchEffectType();
    EXPECT_EQ(dummy->SwitchEffectType, peaks::LocationSwitchEffectType::BlackScreen);
}

} // namespace
} // namespace test
