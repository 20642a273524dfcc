// The quest icons: one per quest on offer, placed by its view or its camera spot, pooled when
// the quest goes, looking payable or not with the gems, and a tap that flies to the quest
// before its popup opens.
#include <gtest/gtest.h>

#include <memory>

#include "core/game.h"
#include "economy/gems_manager.h"
#include "economy/price.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "quests/popups/map_quest_popup.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_component_kinds.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/quests_fixture.h"
#include "worldmap/views/views_fixture.h"

namespace test {
namespace {

using peaks::Game;
using peaks::LocationId;
using peaks::QuestMapIcon;
using peaks::QuestSettings;

// A map whose permission for quest icons can be switched off in the middle of a test through a
// plain field.
class QuestMap : public peaks::ThemedLocation {
public:
    QuestMap() : ThemedLocation(LocationId::Au18, "Empty", "", "") {}
    peaks::ThemedLocationPanels* Panels() override { return nullptr; }
    bool CanShowQuestIcons() const override { return allowed; }
    bool allowed = true;
};

// Holds three quests, 100 to 102, and the icons collection that follows whichever of them are on
// offer.
class QuestIconsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        Game::Build();
        // The icon's template uses UI component kinds such as KivButton, so they are registered
        // before an icon is built from it.
        peaks::RegisterUiComponentKinds();
        AddSprite("quest_pic", 64, 48);
        AddTemplate(QuestMapIcon::QuestIconPrefab, R"({"Name": "QuestIconPrefab", "Children": [
            {"Name": "QuestButton", "Components": [{"Kind": "RectTransform"}, {"Kind": "KivButton"}], "Children": [
                {"Name": "Image", "Components": [{"Kind": "RectTransform"}, {"Kind": "Image"}]},
                {"Name": "IconGems", "Components": [{"Kind": "RectTransform"}]}]}]})");
        AddText("t_quest_views", R"({"List": []})");
        // The field runs from x -20 to 20 and from y 10 down to -10, which leaves room around the
        // quests' camera spots. The list of views is empty, so an icon's place comes from places_
        // or from the camera spot.
        map_.World().Init(R"({"Files": {"Views": "t_quest_views"},
            "Zoom": {"DefaultCameraSize": 5.4, "MaxZoomCamera": 2, "MinZoomCamera": 8, "IsActive": true},
            "FieldSize": {"X": -20, "Y": 10, "Width": 40, "Height": 20, "CameraZ": -10}})");
        map_.World().SetCameraPosition({0, 0});
        canvas_ = root_->CreateChild("Icons");
        // Quest i gets id 100 + i and the camera spot (-4 + 4i, 2), so quest 101 stands at (0, 2).
        // Quest 100 costs 10 gems and the other two have no price.
        for (int i = 0; i < 3; ++i)
            quests_.push_back(&map_quests_.Add(100 + i, "quest_" + std::to_string(i), "quest_pic", {-4.0f + 4 * i, 2},
                                               i == 0 ? 10 : 0));
    }
    void TearDown() override {
        // The icons go first, while the game and the scene they were built in still exist. Left to
        // the member's destructor, they would outlive both.
        collection_.reset();
        Game::Teardown();
        ViewsTest::TearDown();
    }
    // Takes the complete set on offer, not an addition to it: a quest left out loses its icon.
    // Show is asked of kept and new icons alike, and the ten frames let their prefabs load.
    void Offer(const std::vector<int32_t>& ids) {
        map_quests_.Offer(ids);
        collection_->CreateOrFreeIcons(map_, canvas_, places_);
        for (peaks::MapIcon* icon : collection_->GetAll()) icon->Show();
        for (int i = 0; i < 10; ++i) Frame(0.01f);
    }

    QuestMap map_;
    engine::Node* canvas_ = nullptr;
    peaks::MapIconsViewDataCollection places_;
    std::unique_ptr<peaks::QuestIconsCollection> collection_ = std::make_unique<peaks::QuestIconsCollection>();
    MapQuests map_quests_{LocationId::Au18};
    // Not owned: the entries point at the settings in map_quests_, and index i is quest 100 + i.
    std::vector<QuestSettings*> quests_;
};

TEST_F(QuestIconsTest, IconsFollowTheQuestsOnOfferAndGoBackToThePool) {
    // Places are keyed by the quest's name. Without this entry quest_0 would stand at its camera
    // spot, (-4, 2).
    places_.IconsPlacesData.Set("quest_0", {6, -1});
    Offer({100, 101});
    QuestMapIcon* first = collection_->Find(100);
    QuestMapIcon* second = collection_->Find(101);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->IconPosition(), glm::vec2(6, -1)) << "placed by its view";
    EXPECT_EQ(second->IconPosition(), glm::vec2(0, 2)) << "without a view, at its camera spot";
    ASSERT_NE(second->GameObject(), nullptr);
    EXPECT_EQ(second->GameObject()->Name(), "quest_1");
    // The bare node is remembered because its icon is gone after the next offer, and the node's
    // identity is what proves the reuse.
    engine::Node* second_object = second->GameObject();

    // The next offer puts one node into the pool and takes one out, so the count must come back to
    // the same number.
    const size_t pooled = QuestMapIcon::PooledCount();
    Offer({100, 102});
    EXPECT_EQ(collection_->Find(100), first) << "a quest still on offer keeps its icon";
    EXPECT_EQ(collection_->Find(101), nullptr);
    ASSERT_NE(collection_->Find(102), nullptr);
    EXPECT_EQ(collection_->Find(102)->GameObject(), second_object) << "the pooled object is reused";
    EXPECT_EQ(second_object->Name(), "quest_2");
    EXPECT_EQ(QuestMapIcon::PooledCount(), pooled);
}

TEST_F(QuestIconsTest, TheLookFollowsTheGemsAtOnceAndAQuestWithoutPriceCannotBePaid) {
    Offer({100, 101});
    QuestMapIcon* priced = collection_->Find(100);
    QuestMapIcon* free_of_price = collection_->Find(101);
    ASSERT_TRUE(priced && priced->IsAppeared() && priced->Button() && priced->IconGems());
    // The player has fewer than 10 gems here. The button is only made to look disabled, and the
    // gems sign is hidden with it.
    EXPECT_TRUE(priced->Button()->FakeDisabled());
    EXPECT_FALSE(priced->IconGems()->ActiveSelf());
    EXPECT_EQ(priced->Button()->Texture(), "quest_pic");

    // No frame runs between the gain and the checks, so the icon must react to the change of gems
    // itself and not to a later update.
    Game::Gems().Add(10);
    EXPECT_FALSE(priced->Button()->FakeDisabled()) << "buying gems shows it payable";
    EXPECT_TRUE(priced->IconGems()->ActiveSelf());
    EXPECT_TRUE(free_of_price->Button()->FakeDisabled()) << "no price that holds: not payable";
    EXPECT_FALSE(free_of_price->IconGems()->ActiveSelf());
}

TEST_F(QuestIconsTest, AMapThatAllowsNoQuestIconsShowsNone) {
    map_.allowed = false;
    // Offer calls Show on the icon, yet it stays out of sight: the map's refusal stops the
    // appearing, not the creation or the loading.
    Offer({101});
    QuestMapIcon* icon = collection_->Find(101);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsLoaded());
    EXPECT_FALSE(icon->CanVisible());
    EXPECT_FALSE(icon->IsAppeared());
}

TEST_F(QuestIconsTest, ATapFliesToTheQuestWithInputLockedThenOpensItsPopup) {
    // A zoom of 0 goes back to the map's base size; another is a factor of the scripted size 3.25.
    struct Case {
        // A larger factor means a closer camera, because the scripted size is divided by it: 3.25
        // / 1.25 = 2.6.
        float zoom;
        float expected_size;
    };
    peaks::MapWorld& world = map_.World();
    // A shown map: its camera is bound to the scene.
    engine::Node* eye = root_->CreateChild("MapCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    world.Camera().SetSceneCamera(camera);
    // Read from the world rather than written as a number, so the expectation follows the base
    // size the map really uses.
    const float base = world.Zoom().DefaultCameraSize();
    int32_t id = 100;
    for (const Case& c : {Case{0, base}, Case{1.25f, 2.6f}}) {
        // The id is raised before use, so the two cases run on quests 101 and 102, each with its
        // own icon and camera spot.
        ++id;
        QuestSettings& quest = *quests_[static_cast<size_t>(id - 100)];
        quest.CameraZoom = c.zoom;
        Offer({id});
        QuestMapIcon* icon = collection_->Find(id);
        ASSERT_NE(icon, nullptr);
        // Size 3 is neither of the expected sizes, so the flight has to change the zoom in both
        // cases.
        world.Zoom().SetZoom(3);
        icon->Button()->Click();
        EXPECT_TRUE(icon->Mouse().Locked());
        // The click starts the flight and nothing more: the popup may open only when the camera
        // has arrived, and the mouse stays locked until then.
        EXPECT_EQ(peaks::Game::Popups().Top(), nullptr);
        Run(0.3f);
        EXPECT_FALSE(icon->Mouse().Locked());
        auto* popup = dynamic_cast<peaks::MapQuestPopup*>(peaks::Game::Popups().Top());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Icon, icon);
        popup->Hide();
        // The camera is read after the popup has closed, so the check also shows that closing it
        // does not move the view away from the quest.
        Run(0.3f);
        EXPECT_NEAR(world.Camera().GetPosition().x, quest.CameraPosition.x, 0.01f);
        // The three quests share the camera height 2.
        EXPECT_NEAR(world.Camera().GetPosition().y, 2, 0.01f);
        EXPECT_NEAR(world.Camera().GetSize(), c.expected_size, 0.01f) << "zoom " << c.zoom;
        // Withdraws the quest so that its icon is gone before the next case.
        Offer({});
    }
}

} // namespace
} // namespace test
