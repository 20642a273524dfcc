// The story maps in the running game: entering and leaving, the progress redraw with its view
// modifies, and what the camera loads and shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/texts_manager.h"
#include "economy/sales_manager.h"
#include "engine/assets/template.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "locations/dummy_location.h"
#include "locations/effects/location_switch_effect_guide.h"
#include "locations/locations_manager.h"
#include "locations/sidebar_manager.h"
#include "map_fixture.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/dialogues/dialogue.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "ui/panels/hud/sidebar_panel.h"
#include "ui/popups/black_screen.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/camera/loc_zoom.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/modifies.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/views/loc_audio.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_views_render.h"

namespace {

using peaks::LocationId;

constexpr int32_t JungleLock = 1830;
constexpr const char* JungleVeil = "au18_lock_jungle_veil";

int redraws_completed = 0;
void CountRedraw() {
    ++redraws_completed;
}

bool Rendered(peaks::MapWorld& world, const std::string& id) {
    const auto ids = world.GetRenderingViewsIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class StoryLocationTest : public test::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        redraws_completed = 0;
    }
    bool Locked() { return peaks::Game::Mouse().Locked(); }
    // The dialogue scene, as the start-up loads it before the game starts.
    bool LoadDialogueScene() {
        bool done = false;
        peaks::ResLoader* loader = peaks::ResLoader::Create();
        loader->Add(std::vector<std::string>{"DialogueView", "BlackScreen"});
        loader->Load(peaks::ResLoader::Done::Free([&done] { done = true; }), nullptr);
        for (int i = 0; i < 300 && !done; ++i) Frame();
        loader->Kill();
        if (done) peaks::Game::Dialogues().Init();
        return done && peaks::Game::Dialogues().GetDialogue()->GameObject();
    }
};

TEST_F(StoryLocationTest, ARedrawWithoutModifiesIsOverBeforeItReturns) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    map->OnRedrawCompleteListeners.Add(&CountRedraw);
    map->RedrawWithEffects();
    EXPECT_EQ(redraws_completed, 1);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Rendered(map->World(), JungleVeil));
}

TEST_F(StoryLocationTest, OpeningTheJungleFadesItsVeilOutWithTheMapLocked) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    map->OnRedrawCompleteListeners.Add(&CountRedraw);
    peaks::Game::Upgrades().SetStage(JungleLock, 1);
    map->RedrawWithEffects();
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Rendered(map->World(), JungleVeil)) << "the old state shows while the camera flies";
    Run(0.5f);
    EXPECT_EQ(redraws_completed, 0);
    Run(3);
    EXPECT_EQ(redraws_completed, 1);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Rendered(map->World(), JungleVeil));
    EXPECT_FALSE(map->World().FindView(JungleVeil)->Showing());
}

TEST_F(StoryLocationTest, ARestoredBuildingFadesInOverItsRuin) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    map->OnRedrawCompleteListeners.Add(&CountRedraw);
    peaks::Game::Upgrades().SetStage(1801, 1); // the pier
    map->RedrawWithEffects();
    Run(1.3f); // the camera has flown there and the fade is under way
    peaks::LocView* restored = world.FindView("au18_pier_restored");
    peaks::LocView* ruined = world.FindView("au18_pier_ruined");
    ASSERT_TRUE(restored->GetSceneObject() && ruined->GetSceneObject());
    const float alpha = restored->GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>()->GetColor().a;
    EXPECT_GT(alpha, 0.05f);
    EXPECT_LT(alpha, 0.95f);
    const glm::vec2 pier = restored->GetCameraPosition();
    EXPECT_NEAR(world.Camera().GetPositionMap().x, pier.x, 0.05f) << "the camera looks at the pier";
    Run(1.5f);
    EXPECT_EQ(redraws_completed, 1);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Rendered(world, "au18_pier_restored"));
    EXPECT_FALSE(Rendered(world, "au18_pier_ruined"));
    EXPECT_FLOAT_EQ(restored->GetSceneObject()->GetComponentInChildren<engine::SpriteRenderer>()->GetColor().a, 1);
}

// Leaving in the middle of a redraw used to keep the map locked for good, and whoever waited
// for the redraw waited for ever.
TEST_F(StoryLocationTest, LeavingDuringARedrawFreesTheMapAndTheNextStartFinishesIt) {
    peaks::StoryLocation* lagoon = Enter(LocationId::Au18);
    ASSERT_TRUE(lagoon);
    lagoon->OnRedrawCompleteListeners.Add(&CountRedraw);
    peaks::Game::Upgrades().SetStage(JungleLock, 1);
    lagoon->RedrawWithEffects();
    Run(0.2f);
    ASSERT_TRUE(Locked());
    Enter(LocationId::Au19);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(redraws_completed, 0);
    Enter(LocationId::Au18);
    EXPECT_EQ(redraws_completed, 1) << "raised once, when the map started again";
    EXPECT_FALSE(Locked());
    Enter(LocationId::Au19);
    Enter(LocationId::Au18);
    EXPECT_EQ(redraws_completed, 1);
}

// Both maps share the dialogues manager, which keeps the file read last.
TEST_F(StoryLocationTest, EachEntryBringsBackTheMapsOwnDialogues) {
    // 18101 and 19101 open the first quests of each map; the intro is in both files.
    auto& dialogues = peaks::Game::Dialogues();
    Enter(LocationId::Au18);
    EXPECT_TRUE(dialogues.Has(18101) && dialogues.Has(92651) && !dialogues.Has(19101));
    Enter(LocationId::Au19);
    EXPECT_TRUE(dialogues.Has(19101) && dialogues.Has(92651) && !dialogues.Has(18101));
    Enter(LocationId::Au18);
    EXPECT_TRUE(dialogues.Has(18101) && !dialogues.Has(19101));
}

// Only the first map's chatter is read at start-up; every other table comes with its map, and
// coming back must not trip over the ids already read.
TEST_F(StoryLocationTest, EachMapBringsItsOwnTexts) {
    EXPECT_FALSE(peaks::Game::Texts().Has("au19_chat_pelmo_1"));
    Enter(LocationId::Au19);
    EXPECT_FALSE(peaks::Game::Texts().Get("au19_chat_pelmo_1").empty());
    Enter(LocationId::Au18);
    Enter(LocationId::Au19);
    EXPECT_FALSE(peaks::Game::Texts().Get("au19_chat_pelmo_2").empty());
}

// Each island is built of props of its own: no building's picture on the second island, ruined
// or restored, is one that already stands on the first.
TEST_F(StoryLocationTest, EachIslandBuildsWithPropsOfItsOwn) {
    std::map<LocationId, std::set<std::string>> props;
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = Enter(id);
        ASSERT_TRUE(map);
        for (const peaks::LocView* view : map->World().AllViews()) {
            const std::shared_ptr<const engine::Template>* found = peaks::Res::Prefabs().Find(view->Id());
            if (!found || !*found) continue;
            for (const engine::TemplateRef& ref : (*found)->References())
                if (ref.kind == engine::TemplateRef::Kind::Sprite && ref.id.starts_with("prop_"))
                    props[id].insert(ref.id);
        }
        EXPECT_GE(props[id].size(), 24u) << "a ruined and a restored picture for each of a dozen upgrades";
    }
    for (const std::string& picture : props[LocationId::Au19])
        EXPECT_FALSE(props[LocationId::Au18].contains(picture)) << picture << " stands on both islands";
}

// Coming back to the map builds its views a share a frame behind the load screen, which lifts
// only once every view due on screen is there; the map starts whole.
TEST_F(StoryLocationTest, TheMapArrivesOverSeveralFramesAndStartsWhole) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    Enter(LocationId::Au19);
    peaks::MapWorld& world = map->World();
    auto showing = [&world] {
        const auto views = world.AllViews();
        return std::count_if(views.begin(), views.end(), [](peaks::LocView* view) { return view->Showing(); });
    };
    auto& locations = peaks::Game::Locations();
    locations.Goto(LocationId::Au18);
    int frames_showing = 0;
    long before = 0;
    for (int i = 0; i < 600 && locations.Effect(); ++i) {
        Frame();
        const long now = showing();
        EXPECT_LE(now - before, peaks::LocViewsRender::ArrivalShowsPerFrame) << "frame " << i;
        if (now > before) ++frames_showing;
        before = now;
        auto* guide = dynamic_cast<peaks::LocationSwitchEffectGuide*>(locations.Effect());
        if (guide && guide->Disappearing()) {
            EXPECT_TRUE(map->SceneBuilt()) << "the screen lifts off a half-built map";
        }
        if (locations.Effect()) {
            EXPECT_TRUE(peaks::Game::Mouse().Locked());
        }
    }
    ASSERT_EQ(locations.Current(), map);
    ASSERT_FALSE(locations.Effect());
    EXPECT_GT(frames_showing, 1);
    EXPECT_FALSE(world.Arriving());
    size_t due = 0;
    for (peaks::LocView* view : world.GetRenderingViews()) {
        if (!view->Loaded() || !(view->ShowAlways() || world.Camera().IntersectsVisible(view->Area()))) continue;
        ++due;
        EXPECT_TRUE(view->Showing()) << view->Id() << " missing when the map started";
    }
    EXPECT_GT(due, size_t(peaks::LocViewsRender::ArrivalShowsPerFrame));
}

TEST_F(StoryLocationTest, ComingBackFindsTheCameraWhereItWasLeft) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    map->World().SetCameraPosition({12, 1});
    Run(0.2f);
    Enter(LocationId::Au19);
    EXPECT_EQ(map->ExitCameraPosition, glm::vec2(12, 1));
    Enter(LocationId::Au18);
    EXPECT_EQ(map->NumVisitsThisSession, 2);
    EXPECT_EQ(map->World().Camera().GetPositionMap(), glm::vec2(12, 1));
}

// The surf is heard while the shore is on screen and falls silent once the camera has left it.
TEST_F(StoryLocationTest, TheShoreSoundsWhileItIsSeen) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    peaks::LocView* waves = world.FindView("au18_anim_waves_1");
    ASSERT_TRUE(waves);
    world.SetCameraPosition({waves->Position().x, waves->Position().y});
    Run(1.5f);
    ASSERT_TRUE(waves->Showing());
    EXPECT_EQ(waves->Audio().Sound(), "au18_waves_sound");
    EXPECT_TRUE(waves->Audio().Loop());
    EXPECT_FALSE(waves->Audio().Paused());
    world.SetCameraPosition({world.FieldRect().Max.x, world.FieldRect().Max.y});
    Run(1.5f);
    EXPECT_TRUE(waves->Audio().Paused()) << "off screen the loop stops";
}

TEST_F(StoryLocationTest, ViewsShowNearTheCameraAndGoWhenItLeaves) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    const auto& field = world.FieldRect();
    world.SetCameraPosition({field.Min.x, 0});
    Run(0.5f);
    peaks::LocView* west = world.FindView("au18_land_0");
    peaks::LocView* east = world.FindView("au18_land_5");
    ASSERT_TRUE(west && east);
    EXPECT_TRUE(west->Showing());
    EXPECT_FALSE(east->Showing());
    world.SetCameraPosition({field.Max.x, 0});
    Run(0.5f);
    EXPECT_FALSE(west->Showing());
    EXPECT_TRUE(east->Showing());
}

// A new player's first entry: the intro dialogue once the panels are up, then the first map
// tutorial; later entries remind of the play button. The second start of a map also triggers the
// pseudo-login sales.
TEST_F(StoryLocationTest, ANewPlayerMeetsTheIntroThenTheFirstTutorial) {
    ASSERT_TRUE(LoadDialogueScene());
    auto& dialogues = peaks::Game::Dialogues();
    auto& tutorials = peaks::Game::Tutorial();
    tutorials.Init();
    Enter(LocationId::Au18);
    Run(2);
    engine::SettingsStore& store = engine::Services::Store();
    ASSERT_TRUE(dialogues.IsActive) << "the intro dialogue is on";
    peaks::BlackScreen* shade = dialogues.GetDialogue()->BlackScreen;
    ASSERT_NE(shade, nullptr);
    EXPECT_NEAR(shade->Alpha(), peaks::dialogues::Dialogue::DarkAlpha, 1e-4);
    EXPECT_TRUE(shade->GameObject()->ActiveInHierarchy());
    EXPECT_EQ(store.GetInt("countShowIntroDialogue"), 0);
    EXPECT_EQ(tutorials.Current(), 0) << "the tutorial waits for the dialogue";
    dialogues.Skip();
    Run(2);
    EXPECT_FALSE(dialogues.IsActive);
    EXPECT_EQ(store.GetInt("countShowIntroDialogue"), 1);
    EXPECT_EQ(store.GetInt("countShowIntroTutorial"), 1);
    EXPECT_EQ(tutorials.Current(), 21035) << "once the panels are back";
    tutorials.SkipCurrent();
    Enter(LocationId::Au19);
    Run(2);
    EXPECT_FALSE(dialogues.IsActive) << "later entries skip the dialogue";
    EXPECT_EQ(tutorials.Current(), 21036);
    tutorials.SkipCurrent();
    Enter(LocationId::Au18);
    Run(2);
    EXPECT_EQ(tutorials.Current(), 21036);
}

} // namespace

namespace {

// Skipping a scene re-enters the map through the pass-through location: the zoom is back at the
// base size and the camera on the active quest, which is also where the map is left from.
TEST_F(StoryLocationTest, PassThroughPutsTheCameraOnTheActiveQuestAtBaseZoom) {
    peaks::StoryLocation* map = Enter(LocationId::Au19);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    const float base = world.Zoom().DefaultCameraSize();
    world.Zoom().SetZoom(2.5f);
    ASSERT_NE(world.Camera().GetSize(), base);
    map->SetExitCameraPosition({7, 7});

    auto& locations = peaks::Game::Locations();
    auto* dummy = static_cast<peaks::DummyLocation*>(locations.FindOrCreate(LocationId::Dummy));
    dummy->MapLocationId = LocationId::Au19;
    dummy->NextLocationId = LocationId::Au19;
    locations.Goto(LocationId::Dummy);
    for (int i = 0; i < 600 && (dummy->EnterCounts == 0 || locations.Effect()); ++i) Frame();
    EXPECT_EQ(dummy->EnterCounts, 1);
    EXPECT_EQ(locations.Current(), map); // it never stays
    EXPECT_FLOAT_EQ(world.Camera().GetSize(), base);
    const glm::vec2 quest = peaks::Game::Quests().GetCameraPositionToActiveQuest(LocationId::Au19);
    EXPECT_EQ(map->ExitCameraPosition, quest);
}

// Every arrival on a story map starts the map-enter sales before the distributor runs, so their
// icons show on that arrival; the second arrival on a map in a run also starts the pseudo-login
// ones.
TEST_F(StoryLocationTest, ArrivalsStartTheSalesOfTheirTriggers) {
    const auto sale = [](int id, const char* trigger) {
        return R"({"Type": "NovicePack", "Name": "S)" + std::to_string(id) + R"(", "Id": )" + std::to_string(id) +
               R"(, "Duration": 1000, "UseLimit": -1, "StartTriggers": [")" + trigger + R"("], "Options": []})";
    };
    for (const auto& [id, json] :
         {std::pair<std::string, std::string>{"SalesListsContainer", R"({"List": [{"List": "SalesT"}]})"},
          {"SalesT", R"({"List": [)" + sale(1, "OnMapEnter") + "," + sale(2, "OnPseudoLogin") + "]}"}}) {
        peaks::Res::ScriptableObjects().Remove(id);
        peaks::Res::ScriptableObjects().Add(
            id, std::make_shared<const peaks::ResSettingsAsset>(peaks::ResSettingsAsset{id, json}));
    }
    peaks::Game::Player().SessionNum = 2;
    peaks::SalesManager& sales = peaks::Game::Sales();
    sales.Init();
    ASSERT_TRUE(Enter(LocationId::Au18));
    EXPECT_TRUE(sales.IsActive(1));
    EXPECT_FALSE(sales.IsActive(2));
    bool icon = false;
    for (auto* panel : peaks::Game::Sidebars().GetPanels(LocationId::Au18))
        icon = icon || panel->HasIcon("SaleWithTimer_1");
    EXPECT_TRUE(icon) << "the distributor filed the icon of the sale just started";
    ASSERT_TRUE(Enter(LocationId::Au19));
    EXPECT_FALSE(sales.IsActive(2)) << "a first arrival on the other map";
    ASSERT_TRUE(Enter(LocationId::Au18));
    EXPECT_TRUE(sales.IsActive(2)) << "the second arrival on Au18";
    for (const char* id : {"SalesListsContainer", "SalesT"}) peaks::Res::ScriptableObjects().Remove(id);
}

} // namespace
