// The story maps' residents in the running map: the walkers stand at their spawns, wander off
// between the map's areas, the painted villagers and birds hold their spots, and whoever speaks a
// map speech stands on screen beside the bubble, clear of the sidebars' icons, and never under a
// popup or a tutorial's tip. The pictures go to PEAKS_SCREENSHOT_DIR (or a temporary folder) to
// be looked at.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/battlepass_manager.h"
#include "events/daily_mission.h"
#include "locations/sidebar_manager.h"
#include "map_fixture.h"
#include "popups/shop/quit_popup.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "quests_fixture.h"
#include "scripted/acts/character_acts.h"
#include "scripted/acts/composite_acts.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"
#include "ui/panels/hud/event_icons.h"
#include "ui/panels/hud/sidebar_panel.h"
#include "ui/popups/popups_manager.h"
#include "worldmap/camera/loc_world_camera.h"
#include "worldmap/characters/loc_areas_manager.h"
#include "worldmap/characters/loc_char_behaviours.h"
#include "worldmap/characters/loc_character.h"
#include "worldmap/characters/loc_character_3d.h"
#include "worldmap/characters/loc_character_3d_view.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/icons/loc_clouds.h"
#include "worldmap/icons/loc_speeches_manager.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/icons/quest_map_icon.h"
#include "worldmap/location/map_world.h"
#include "worldmap/location/story_locations.h"
#include "worldmap/location/themed_location_panels.h"
#include "worldmap/location/world_settings.h"
#include "worldmap/views/loc_view.h"
#include "worldmap/views/loc_view_json.h"
#include "worldmap/views/loc_view_speech.h"
#include "worldmap/views/loc_views_dict.h"
#include "worldmap/views/loc_views_render.h"

namespace {

using peaks::LocationId;

class ResidentsShots : public test::MapTest {
protected:
    struct Spot {
        const peaks::LocView* him = nullptr;
        const peaks::LocViewSpeech* bubble = nullptr;
    };
    // The spot Tamsel stands at, with the camera on it, and the bubble he speaks into there.
    Spot FindTamsel(peaks::MapWorld& world) {
        for (const char* at : {"pier", "nets", "well"}) {
            const peaks::LocView* view = world.FindView(std::string("au18_tamsel_") + at);
            if (!view) continue;
            world.SetCameraPosition(view->Area().Min);
            for (int k = 0; k < 60 && !view->Showing(); ++k) Frame();
            if (!view->Showing()) continue;
            return {view,
                    dynamic_cast<const peaks::LocViewSpeech*>(world.FindView(std::string("au18_speech_tamsel_") + at))};
        }
        return {};
    }
    // The first map, zoomed in on Tamsel at one of his spots: then the screen's edge can run
    // through a bubble at every spot, the map's corners too.
    struct AtTamsel {
        peaks::StoryLocation* map = nullptr;
        Spot spot;
        peaks::LocRect place;        // where the views file puts his bubble
        glm::vec2 half_screen{0, 0}; // half the viewport, in map units
    };
    void EnterAtTamsel(AtTamsel& at, bool zoom_in = true) {
        at.map = Enter(LocationId::Au18);
        ASSERT_TRUE(at.map);
        at.spot = FindTamsel(at.map->World());
        ASSERT_TRUE(at.spot.him && at.spot.bubble) << "Tamsel stands at one of his spots";
        at.place = PlaceInViewsFile(at.map->World(), at.spot.bubble->Id());
        for (int i = 0; zoom_in && i < 3; ++i) Wheel(Screen() / 2.0f, 3);
        Frame();
        const peaks::LocRect& viewport = at.map->World().Camera().Camera().ViewportArea;
        at.half_screen = (viewport.Max - viewport.Min) / 2.0f;
    }
    // Where the views file puts a bubble, whatever was said into it since.
    static peaks::LocRect PlaceInViewsFile(const peaks::MapWorld& world, const std::string& id) {
        const std::string& file = world.Settings()->FilesSettings.Views;
        const std::string* text = peaks::Res::TextFiles().Find(file);
        peaks::LocViewJsonList list;
        if (text && peaks::ReadLocViewJsonList(file, *text, list))
            for (const peaks::LocViewJson& record : list.List)
                if (record.Id == id) return {record.X, record.Y, record.Width, record.Height};
        ADD_FAILURE() << id << " is not in " << file;
        return {};
    }
    // Whatever was said so far, the chatter starts afresh from here.
    static void Restart(peaks::StoryLocation& map) {
        map.Speeches().Stop();
        map.Speeches().Init(map.World());
        map.Speeches().Start();
    }
    // Moves the camera so that the bubble's place stands at that screen point (its left or right
    // edge, its middle height); false where the map's bounds keep the camera from it.
    bool PlaceBubbleAt(const AtTamsel& at, glm::vec2 point, bool right) {
        peaks::MapWorld& world = at.map->World();
        const float pixels_per_unit = Screen().y / (2 * world.Camera().GetSize());
        const glm::vec2 from(right ? at.place.Max.x : at.place.Min.x, (at.place.Min.y + at.place.Max.y) / 2);
        for (int step = 0; step < 2; ++step) {
            const glm::vec2 now(world.Camera().GetWorldToScreenPoint({from, 0}));
            world.SetCameraPosition(world.Camera().GetPositionMap() + (now - point) / pixels_per_unit);
            Frame();
        }
        return glm::distance(glm::vec2(world.Camera().GetWorldToScreenPoint({from, 0})), point) < 1;
    }
    // Where the bubble's place stands on the screen now.
    static engine::ScreenRect PlaceOnScreen(const AtTamsel& at) {
        const peaks::LocWorldCamera& camera = at.map->World().Camera();
        const glm::vec2 low(camera.GetWorldToScreenPoint({at.place.Min, 0}));
        const glm::vec2 high(camera.GetWorldToScreenPoint({at.place.Max, 0}));
        const glm::vec2 from = glm::min(low, high);
        const glm::vec2 size = glm::abs(high - low);
        return {from.x, from.y, size.x, size.y};
    }
    // Whether the bubble comes up within five seconds of the chatter starting afresh.
    bool SpeaksSoon(const AtTamsel& at) {
        Restart(*at.map);
        for (int k = 0; k < 60 * 5; ++k) {
            Frame();
            if (at.spot.bubble->IsActive()) return true;
        }
        return false;
    }
    // The bubble's frame and tail as drawn, clear of that part of the screen.
    static void ExpectDrawnClearOf(const peaks::LocViewSpeech& bubble, const engine::ScreenRect& box,
                                   const std::string& what) {
        for (const engine::SpriteRenderer* part : {bubble.Background(), bubble.Arrow()}) {
            const engine::ScreenRect drawn = *engine::ScreenRectOf(*part->GetNode());
            EXPECT_TRUE(drawn.x > box.x + box.width || drawn.x + drawn.width < box.x || drawn.y > box.y + box.height ||
                        drawn.y + drawn.height < box.y)
                << part->GetNode()->Name() << " clear of " << what;
        }
    }
};

TEST_F(ResidentsShots, WalkersWanderAndPaintedResidentsHoldTheirSpots) {
    struct Case {
        LocationId id;
        const char* walker;
        glm::vec2 camera;
    } cases[] = {{LocationId::Au18, "raccoon", {1, 1}}, {LocationId::Au19, "crab", {-6, -1}}};
    for (const Case& c : cases) {
        peaks::StoryLocation* map = Enter(c.id);
        ASSERT_TRUE(map);
        peaks::MapWorld& world = map->World();
        world.SetCameraPosition(c.camera);
        auto* walker = dynamic_cast<peaks::LocCharacter3D*>(map->Characters().Find(c.walker));
        ASSERT_NE(walker, nullptr);
        ASSERT_TRUE(walker->HasCurrentView());
        const glm::vec3 start = walker->GetCurrentViewPosition();
        Run(1.0f, true);
        Shoot(std::string(map->Traits().Prefix) + "_residents_0");
        Run(8.0f, true);
        Shoot(std::string(map->Traits().Prefix) + "_residents_8");
        EXPECT_NE(walker->GetCurrentViewPosition(), start) << c.walker << " has wandered";
        for (const auto& character : map->Characters().Characters())
            EXPECT_TRUE(character->HasCurrentView()) << character->Id();
    }
}

// Where a walker may go: it walks straight from its spawn to a point of one of its areas and on
// between points of its areas, so every walk lies within the convex hull of those points. The
// corners are the ground under its feet, which stand below and right of its place on the map.
struct Reach {
    std::string who;
    std::vector<glm::vec2> hull; // counter-clockwise

    bool Contains(glm::vec2 p) const {
        for (size_t i = 0; i < hull.size(); ++i) {
            const glm::vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
        }
        return hull.size() >= 3;
    }
    // Points every `step` along the hull's outline.
    std::vector<glm::vec2> Outline(float step) const {
        std::vector<glm::vec2> out;
        for (size_t i = 0; i < hull.size(); ++i) {
            const glm::vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
            const int n = std::max(1, static_cast<int>(glm::distance(a, b) / step));
            for (int k = 0; k < n; ++k) out.push_back(a + (b - a) * (static_cast<float>(k) / n));
        }
        return out;
    }
    // Whether a walk could take its feet into the rectangle.
    bool Meets(const peaks::LocRect& r) const {
        for (const glm::vec2 p : Outline(0.05f))
            if (p.x > r.Min.x && p.x < r.Max.x && p.y > r.Min.y && p.y < r.Max.y) return true;
        for (const glm::vec2 c : {r.Min, r.Max, glm::vec2(r.Min.x, r.Max.y), glm::vec2(r.Max.x, r.Min.y)})
            if (Contains(c)) return true;
        return false;
    }
};

void CollectAreas(const peaks::Act* act, std::vector<std::string>& areas) {
    if (const auto* to_area = dynamic_cast<const peaks::ActMoveCharacterToArea*>(act)) areas.push_back(to_area->AreaId);
    if (const auto* composite = dynamic_cast<const peaks::ActWithChildren*>(act))
        for (const auto& child : composite->GetChildren()) CollectAreas(child.get(), areas);
}

// The areas a character's wander sends it to; none for one who keeps to its spot.
std::vector<std::string> RoamedAreas(peaks::LocCharacter& character) {
    std::vector<std::string> areas;
    if (auto* wander = character.FindBehaviour<peaks::LocCharWanderBehaviour>())
        for (const auto& child : wander->Children()) CollectAreas(child->Act.get(), areas);
    return areas;
}

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    const auto turn = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

class WalkersReach : public ResidentsShots {
protected:
    // Every walker of the map with the reach of its feet.
    std::vector<Reach> Reaches(peaks::StoryLocation& map) {
        std::vector<Reach> reaches;
        for (const auto& character : map.Characters().Characters()) {
            auto* walker = dynamic_cast<peaks::LocCharacter3D*>(character.get());
            const std::vector<std::string> areas = walker ? RoamedAreas(*walker) : std::vector<std::string>{};
            if (areas.empty()) continue;
            const glm::vec2 feet = Feet(map, *walker);
            std::vector<glm::vec2> corners;
            for (const peaks::LocCharacterSpawn& spawn : walker->SpawnManager().List)
                for (const peaks::LocCharacterSpawnPoint& point : spawn.Points)
                    corners.push_back(glm::vec2(point.Position) + feet);
            for (const std::string& id : areas) {
                const peaks::LocArea* area = map.Areas().Find(id);
                EXPECT_TRUE(area) << walker->Id() << " roams " << id;
                if (area)
                    for (const glm::vec2 p : area->Points) corners.push_back(p + feet);
            }
            reaches.push_back({walker->Id(), ConvexHull(corners)});
        }
        EXPECT_FALSE(reaches.empty());
        // A tap sends the raccoon's feet to any point of any area, whoever roams it.
        auto* raccoon = dynamic_cast<peaks::LocCharacter3D*>(map.Characters().Find("raccoon"));
        EXPECT_TRUE(raccoon);
        const glm::vec2 feet = raccoon ? Feet(map, *raccoon) : glm::vec2(0);
        for (const auto& [id, area] : map.Areas().All()) {
            std::vector<glm::vec2> corners;
            for (const glm::vec2 p : area.Points) corners.push_back(p + feet);
            reaches.push_back({"a tap in " + id, ConvexHull(corners)});
        }
        return reaches;
    }
    // Where the feet stand from the place: the model's shadow, with the walker on screen.
    glm::vec2 Feet(peaks::StoryLocation& map, peaks::LocCharacter3D& walker) {
        map.World().SetCameraPosition(glm::vec2(walker.GetCurrentViewPosition()));
        Run(0.5f, true);
        const engine::Node* object = walker.Char3DView() ? walker.Char3DView()->GetSceneObject() : nullptr;
        const engine::Node* shadow = object ? object->Find("Shadow") : nullptr;
        EXPECT_TRUE(shadow) << walker.Id() << " is drawn";
        return shadow ? glm::vec2(shadow->WorldPosition() - object->WorldPosition()) : glm::vec2(0);
    }
};

// The residents are drawn over everything on the map, so a walker whose feet went onto a garden
// bed, a path's ruin or behind a hut would stand on it: no walk of any walker, and no tapped
// ground of any area, meets the picture of a restorable spot at either stage, a painted
// villager's or bird's spot, or a resident who keeps to his.
TEST_F(WalkersReach, WalkersKeepClearOfWhatStandsOnTheGround) {
    const auto ends_with = [](const std::string& s, const std::string& end) {
        return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    };
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = Enter(id);
        ASSERT_TRUE(map);
        std::vector<std::pair<std::string, peaks::LocRect>> standing;
        for (const peaks::LocView* view : map->World().AllViews())
            if (view->Type() == peaks::LocViewType::Prefab &&
                (ends_with(view->Id(), "_ruined") || ends_with(view->Id(), "_restored")))
                standing.emplace_back(view->Id(), view->Area());
        for (const auto& character : map->Characters().Characters())
            if (!dynamic_cast<peaks::LocCharacter3D*>(character.get()) || RoamedAreas(*character).empty())
                for (const auto& view : character->Views())
                    if (view->View) standing.emplace_back(view->Id, view->View->Area());
        ASSERT_GT(standing.size(), 10u);
        for (const Reach& reach : Reaches(*map))
            for (const auto& [what, area] : standing)
                EXPECT_FALSE(reach.Meets(area)) << reach.who << " would walk onto " << what;
    }
}

// Wherever a walk or a tap may take a walker, the ground drawn under its feet is land, never the blue of
// the sea, a creek or a waterfall: the ground under its whole reach, inside and along its edge, is
// read from the drawn map, a screenful at a time.
TEST_F(WalkersReach, WalkersFeetStayOnTheLand) {
    constexpr float kStep = 0.25f;
    for (LocationId id : {LocationId::Au18, LocationId::Au19}) {
        peaks::StoryLocation* map = Enter(id);
        ASSERT_TRUE(map);
        peaks::MapWorld& world = map->World();
        for (const Reach& reach : Reaches(*map)) {
            std::vector<glm::vec2> ground = reach.Outline(kStep);
            glm::vec2 low = ground.front(), high = ground.front();
            for (const glm::vec2 p : ground) low = glm::min(low, p), high = glm::max(high, p);
            for (float x = low.x; x <= high.x; x += kStep)
                for (float y = low.y; y <= high.y; y += kStep)
                    if (reach.Contains({x, y})) ground.push_back({x, y});
            // The screen is read clear of the counters along its top and the buttons along its
            // bottom, and of its sides, where the sidebars' icons may stand.
            const peaks::LocRect& viewport = world.Camera().Camera().ViewportArea;
            const glm::vec2 half = (viewport.Max - viewport.Min) / 2.0f - glm::vec2(0.5f, 1.6f);
            int looked = 0;
            std::vector<bool> read(ground.size(), false);
            for (size_t first = 0; first < ground.size(); ++first) {
                if (read[first]) continue;
                world.SetCameraPosition(ground[first]);
                Frame();
                // The ground there may still be loading, the sea's colour showing through.
                for (int wait = 0; wait < 120 && (!world.CheckAllViewsLoaded() || world.Arriving()); ++wait) Frame();
                const glm::vec2 middle = world.Camera().GetPositionMap();
                app_.CaptureNextFrame();
                Frame(true);
                const std::vector<uint8_t>& pixels = app_.CapturedPixels();
                ASSERT_EQ(pixels.size(), size_t(width_) * height_ * 4);
                for (size_t i = first; i < ground.size(); ++i) {
                    const glm::vec2 p = ground[i];
                    if (read[i] || glm::abs(p.x - middle.x) > half.x || glm::abs(p.y - middle.y) > half.y) continue;
                    const glm::vec3 at = world.Camera().GetWorldToScreenPoint({p, 0});
                    const int x = static_cast<int>(at.x);
                    const int y = height_ - 1 - static_cast<int>(at.y);
                    if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
                    read[i] = true;
                    ++looked;
                    const uint8_t* c = &pixels[(size_t(y) * width_ + x) * 4];
                    // The sea, the creeks and the falls are light blue-green; flowers and
                    // painted roofs may be bluish, never both that blue and that green.
                    EXPECT_FALSE(c[2] > c[0] + 40 && c[1] > c[0] + 40 && c[2] > 140)
                        << reach.who << " would stand in the water at (" << p.x << ", " << p.y << "): colour "
                        << int(c[0]) << " " << int(c[1]) << " " << int(c[2]);
                }
                // A point the camera's bounds keep off the middle of the screen is left unread.
                read[first] = true;
            }
            EXPECT_GT(looked, static_cast<int>(ground.size()) / 2) << reach.who << ": the ground is read";
        }
    }
}

// The raccoon walks to where the player taps on its ground, and its feet stop under the finger;
// a tap on the sea, or on the grass above the beach's band, sends it nowhere.
TEST_F(ResidentsShots, TheRaccoonsFeetStopWhereItsGroundIsTapped) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    auto* raccoon = dynamic_cast<peaks::LocCharacter3D*>(map->Characters().Find("raccoon"));
    ASSERT_TRUE(raccoon && raccoon->Char3DView());
    auto* wander = raccoon->FindBehaviour<peaks::LocCharWanderBehaviour>();
    auto* move = raccoon->FindBehaviour<peaks::LocCharMoveBehaviour>();
    ASSERT_TRUE(wander && move);
    wander->SetWanderAvailable(false);
    Run(0.5f);
    world.SetCameraPosition({-10.0f, 0.6f});
    Run(0.5f, true);
    const auto tap = [&](glm::vec2 ground) {
        const glm::vec2 at(world.Camera().GetWorldToScreenPoint({ground, 0}));
        Drag(at, at, 0);
    };
    const struct {
        const char* what;
        glm::vec2 ground;
    } nowhere[] = {{"the sea below the beach", {-10.0f, -1.5f}}, {"the grass above the beach", {-10.0f, 1.55f}}};
    for (const auto& miss : nowhere) {
        tap(miss.ground);
        EXPECT_FALSE(move->Moving()) << miss.what;
        Run(0.5f);
    }
    const glm::vec2 sand(-10.0f, 0.6f);
    tap(sand);
    ASSERT_TRUE(move->Moving()) << "a tap on the beach's sand";
    for (int second = 0; second < 60 && move->Moving(); ++second) Run(1.0f);
    ASSERT_FALSE(move->Moving());
    Run(0.5f, true);
    const engine::Node* object = raccoon->Char3DView()->GetSceneObject();
    const engine::Node* shadow = object ? object->Find("Shadow") : nullptr;
    ASSERT_TRUE(shadow) << "the raccoon is drawn where it stopped";
    const glm::vec2 feet(shadow->WorldPosition());
    EXPECT_NEAR(feet.x, sand.x, 0.05f);
    EXPECT_NEAR(feet.y, sand.y, 0.05f);
}

TEST_F(ResidentsShots, VillagersChatWhileTheCameraWatchesThem) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    // Every one of Tamsel's spots on screen, with room for its bubble.
    map->World().SetCameraPosition({1.5f, 1});
    bool spoke = false;
    for (int k = 0; k < 300 && !spoke; ++k) {
        Frame();
        spoke = map->Speeches().CurrentSpeech() && map->Speeches().CurrentSpeech()->CurrentSpeechView();
    }
    ASSERT_TRUE(spoke) << "a speech starts 1 to 2 s after the map";
    Run(1.0f, true);
    Shoot("au18_chatter");
}

// Each map's speeches in turn, for as long as they take: while a bubble shows, a resident stands
// on screen within a step of it, so no line is said from off screen or by someone who walked away.
TEST_F(ResidentsShots, AMapSpeechIsSaidBySomeoneOnScreenBesideItsBubble) {
    constexpr float kBeside = 3.0f; // a bubble stands about two units above its speaker's feet
    constexpr int kFrames = 60 * 40;
    struct Case {
        LocationId id;
        glm::vec2 camera;
    } cases[] = {{LocationId::Au18, {1.5f, 1}}, {LocationId::Au19, {2, 0}}};
    for (const Case& c : cases) {
        peaks::StoryLocation* map = Enter(c.id);
        ASSERT_TRUE(map);
        map->World().SetCameraPosition(c.camera);
        int spoken = 0;
        for (int k = 0; k < kFrames; ++k) {
            Frame();
            const peaks::LocSpeech* speech = map->Speeches().CurrentSpeech();
            const peaks::LocViewSpeech* bubble = speech ? speech->CurrentSpeechView() : nullptr;
            if (!bubble || !bubble->IsActive()) continue;
            ++spoken;
            const glm::vec2 at(bubble->Position());
            bool beside = false;
            for (const auto& character : map->Characters().Characters()) {
                if (!character->HasCurrentView() || !character->CurrentView()->View->IsInViewport()) continue;
                beside = beside || glm::distance(glm::vec2(character->GetCurrentViewPosition()), at) < kBeside;
            }
            ASSERT_TRUE(beside) << bubble->Id() << " speaks with no one beside it, " << k / 60 << " s in";
        }
        EXPECT_GT(spoken, 0) << "the map spoke";
    }
}

// Tamsel at his spot with the screen's edge between him and the end of his bubble: he keeps quiet
// until the camera makes room for the whole bubble.
TEST_F(ResidentsShots, ASpeechWaitsUntilItsBubbleFitsOnTheScreen) {
    AtTamsel at;
    ASSERT_NO_FATAL_FAILURE(EnterAtTamsel(at));
    peaks::MapWorld& world = at.map->World();
    const peaks::LocViewSpeech* bubble = at.spot.bubble;
    const glm::vec2 half = at.half_screen;
    const peaks::LocRect& him = at.spot.him->Area();
    const peaks::LocRect& words = bubble->Area();
    // The screen's right or top edge through the bubble, beyond Tamsel; the map's bounds may
    // refuse one of them.
    const glm::vec2 middle = (glm::max(him.Max, words.Max) + glm::min(him.Min, words.Min)) / 2.0f;
    const glm::vec2 cuts[] = {{(him.Max.x + words.Max.x) / 2 - half.x, middle.y},
                              {middle.x, (him.Max.y + words.Max.y) / 2 - half.y}};
    bool cut = false;
    for (const glm::vec2& at : cuts) {
        world.SetCameraPosition(at);
        Frame();
        cut = world.Camera().IntersectsViewport(him) && !world.Camera().ViewportContains(words);
        if (cut) break;
    }
    ASSERT_TRUE(cut) << "the screen's edge runs through the bubble";
    Restart(*at.map);
    for (int k = 0; k < 60 * 5; ++k) {
        Frame();
        ASSERT_FALSE(bubble->IsActive()) << k / 60 << " s in";
    }
    world.SetCameraPosition(middle);
    bool spoke = false;
    for (int k = 0; k < 60 * 5 && !spoke; ++k) {
        Frame();
        spoke = bubble->IsActive();
    }
    EXPECT_TRUE(spoke);
}

// The screen's top edge just above the bubble's place in the views file: a long line would grow
// the frame past it, so Tamsel keeps quiet until the camera leaves room above.
TEST_F(ResidentsShots, ASpeechWaitsForRoomForItsBubbleGrownWithItsLines) {
    AtTamsel at;
    ASSERT_NO_FATAL_FAILURE(EnterAtTamsel(at));
    peaks::MapWorld& world = at.map->World();
    const peaks::LocViewSpeech* bubble = at.spot.bubble;
    const peaks::LocRect& words = at.place;
    const glm::vec2 under((words.Min.x + words.Max.x) / 2, words.Max.y + 0.05f - at.half_screen.y);
    world.SetCameraPosition(under);
    Frame();
    ASSERT_TRUE(world.Camera().ViewportContains(words)) << "the bubble's place is on screen";
    Restart(*at.map);
    for (int k = 0; k < 60 * 5; ++k) {
        Frame();
        ASSERT_FALSE(bubble->IsActive()) << k / 60 << " s in";
    }
    world.SetCameraPosition(under + glm::vec2(0, 1.5f));
    bool spoke = false;
    for (int k = 0; k < 60 * 5 && !spoke; ++k) {
        Frame();
        spoke = bubble->IsActive();
    }
    EXPECT_TRUE(spoke) << "with room above, he speaks";
}

// A quest's marker over the place of Tamsel's bubble keeps him quiet, for the player is to tap
// it; once the quest on offer stands elsewhere, he speaks.
TEST_F(ResidentsShots, ABubbleKeepsClearOfAQuestMarker) {
    AtTamsel at;
    ASSERT_NO_FATAL_FAILURE(EnterAtTamsel(at, false));
    const glm::vec2 middle = (at.place.Min + at.place.Max) / 2.0f;
    at.map->World().SetCameraPosition(middle);
    const peaks::LocViewSpeech* bubble = at.spot.bubble;
    peaks::Game::Gems().SetCount(35);
    peaks::Game::Levels().States.NumCompleted = 4; // quest markers show once a level is won
    test::MapQuests quests(LocationId::Au18);
    peaks::QuestSettings& over = quests.Add(18101, "quest_over", "prop_pier_restored", middle);
    peaks::QuestSettings& aside = quests.Add(18102, "quest_aside", "prop_pier_restored", middle + glm::vec2(0, -4));
    quests.Offer({over.Id});
    peaks::Game::Quests().OnChangeListeners.Invoke();
    Run(1.5f);
    peaks::QuestMapIcon* marker = at.map->IconsManager().GetQuestIcon(over);
    ASSERT_TRUE(marker && marker->IsAppeared());
    Restart(*at.map);
    for (int k = 0; k < 60 * 5; ++k) {
        Frame();
        ASSERT_FALSE(bubble->IsActive()) << "speaking over the marker, " << k / 60 << " s in";
    }
    quests.Offer({aside.Id});
    peaks::Game::Quests().OnChangeListeners.Invoke();
    Run(1.5f);
    Restart(*at.map);
    bool spoke = false;
    for (int k = 0; k < 60 * 5 && !spoke; ++k) {
        Frame();
        spoke = bubble->IsActive();
    }
    EXPECT_TRUE(spoke) << "with the marker elsewhere, he speaks";
}

// The sidebars' icons lie over the map at the screen's sides, on every shape of screen: Tamsel
// keeps quiet while his bubble or its tail would stand under one, and speaks once the camera has
// moved the bubble clear of it.
class ResidentsBesideTheSidebars : public ResidentsShots, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override { Open(GetParam().first, GetParam().second); }
};

TEST_P(ResidentsBesideTheSidebars, ABubbleKeepsClearOfTheSidebarIcons) {
    AtTamsel at;
    ASSERT_NO_FATAL_FAILURE(EnterAtTamsel(at, false));
    peaks::MapWorld& world = at.map->World();
    const peaks::LocViewSpeech* bubble = at.spot.bubble;
    const peaks::LocRect& place = at.place;
    // Full columns of the Starter offer's icon, in the sales' column at the right, where the
    // offer stands, and at the left, so that one of them can lie over the bubble wherever the
    // map's bounds let the camera go.
    peaks::ThemedLocationPanels& panels = *at.map->Panels();
    std::vector<const peaks::SidebarIcon*> icons;
    for (peaks::SidebarPanel* column : {static_cast<peaks::SidebarPanel*>(panels.SidebarRight),
                                        static_cast<peaks::SidebarPanel*>(panels.SidebarLeft)})
        for (int slot = 0; slot < peaks::SidebarPanel::IconsInColumn; ++slot)
            icons.push_back(column->AddIcon<peaks::SidebarIcon>(fmt::format("Starter{}{}", column->Name, slot),
                                                                "sale_novice_icon", nullptr));
    peaks::Game::Sidebars().Update(at.map->Id());
    Run(1.5f);
    constexpr float kInside = 10; // pixels between the bubble and the screen's edge
    bool placed = false;
    for (const peaks::SidebarIcon* icon : icons) {
        ASSERT_TRUE(icon->GameObject() && icon->GameObject()->ActiveInHierarchy()) << icon->Id << " is shown";
        const engine::ScreenRect box = *engine::ScreenRectOf(*icon->GameObject());
        const bool right = box.x > Screen().x / 2;
        const float middle = box.y + box.height / 2;
        const glm::vec2 under(right ? Screen().x - kInside : kInside, middle);
        if (!PlaceBubbleAt(at, under, right)) continue;
        placed = true;
        ASSERT_TRUE(world.Camera().ViewportContains(place)) << "the bubble's place is on screen";
        ASSERT_FALSE(SpeaksSoon(at)) << "speaking under " << icon->Id;
        // The place holds the frame and the tail across; beside the icon, it leaves room for the
        // icon's timer too.
        const float room = box.height * 0.15f + kInside;
        ASSERT_TRUE(PlaceBubbleAt(at, {right ? box.x - room : box.x + box.width + room, middle}, right));
        ASSERT_TRUE(SpeaksSoon(at)) << "clear of " << icon->Id << ", he speaks";
        Run(0.6f);
        ExpectDrawnClearOf(*bubble, box, icon->Id);
        Shoot("au18_bubble_beside_sidebar");
        break;
    }
    EXPECT_TRUE(placed) << "the bubble's place could stand under an icon";
}

// The season pass's icon shows the daily mission that has just moved on in a preview that grows
// out of it over the map for a few seconds after a level: Tamsel keeps quiet where the preview
// shows while the season runs, though his bubble stands clear of the icon itself, and speaks
// beyond it; the preview then comes up beside his words, not over them.
TEST_P(ResidentsBesideTheSidebars, ABubbleKeepsClearOfTheSeasonPassPreview) {
    AtTamsel at;
    ASSERT_NO_FATAL_FAILURE(EnterAtTamsel(at, false));
    // The shipped adventures and the pass's settings, as the start-up reads them, with the pass's
    // introductions seen so that no tip stands over the map.
    bool loaded = false;
    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(std::vector<std::string>{"AdventuresListsContainer", peaks::BattlepassManager::SettingsFileName});
    loader->Load(peaks::ResLoader::Done::Free([&loaded] { loaded = true; }), nullptr);
    for (int i = 0; i < 300 && !loaded; ++i) Frame();
    loader->Kill();
    ASSERT_TRUE(loaded);
    peaks::Game::Levels().States.NumCompleted = 10; // the pass comes with the sixth level
    for (peaks::TutorialId id : {peaks::TutorialId::BattlepassStart, peaks::TutorialId::BattlepassReward,
                                 peaks::TutorialId::BattlepassMissions})
        peaks::Game::Tutorial().SetShowed(id);
    peaks::Game::Adventures().Init();
    peaks::Game::Battlepass().Init();
    peaks::Game::Adventures().StartAdventure(peaks::BattlepassAdventure::kId);
    ASSERT_TRUE(peaks::Game::Adventures().IsActive(peaks::BattlepassAdventure::kId));
    peaks::Game::Sidebars().Update(at.map->Id());
    Run(1.5f);
    auto* pass = dynamic_cast<peaks::BattlepassIcon*>(at.map->Panels()->SidebarLeft->FindIcon("Adventure_Battlepass"));
    ASSERT_TRUE(pass && pass->GameObject() && pass->GameObject()->ActiveInHierarchy()) << "the pass's icon is shown";
    const engine::ScreenRect icon = *engine::ScreenRectOf(*pass->GameObject());
    const std::optional<engine::ScreenRect> preview = pass->OverlayArea();
    ASSERT_TRUE(preview) << "the preview's place while the season runs";
    const float beside = icon.height * 0.15f + 10; // clear of the icon and its timer
    ASSERT_GT(preview->x + preview->width, icon.x + icon.width + beside) << "the preview reaches into the map";
    const float middle = preview->y + preview->height / 2;
    // The map's bounds may hold the camera a little short of the preview's middle height, as
    // at Tamsel's highest spot; the bubble's place must reach into the preview all the same.
    PlaceBubbleAt(at, {icon.x + icon.width + beside, middle}, false);
    const engine::ScreenRect place = PlaceOnScreen(at);
    ASSERT_TRUE(place.x < preview->x + preview->width && preview->x < place.x + place.width &&
                place.y < preview->y + preview->height && preview->y < place.y + place.height)
        << "the bubble's place reaches into the preview";
    ASSERT_TRUE(at.map->World().Camera().ViewportContains(at.place)) << "the bubble's place is on screen";
    ASSERT_FALSE(SpeaksSoon(at)) << "speaking where the preview shows";
    const float beyond = preview->x + preview->width + preview->height * 0.15f + 10;
    PlaceBubbleAt(at, {beyond, middle}, false);
    ASSERT_NEAR(PlaceOnScreen(at).x, beyond, 1) << "the bubble's place stands beyond the preview";
    ASSERT_TRUE(SpeaksSoon(at)) << "beyond the preview, he speaks";
    // A mission moves on, as after a level: the preview grows out of the icon.
    peaks::DailyMission* mission = peaks::Game::Battlepass().GetExecutableMission();
    ASSERT_TRUE(mission);
    mission->CurrentValue = std::max(mission->CurrentValue, 1);
    pass->Mission = std::make_shared<peaks::DailyMission>(*mission);
    pass->Mission->CurrentValue = 0;
    pass->ShowMission();
    Run(1.2f);
    ExpectDrawnClearOf(*at.spot.bubble, *preview, "the season pass's preview");
    Shoot("au18_bubble_beside_season_pass_" + std::to_string(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResidentsBesideTheSidebars,
                         ::testing::Values(std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1440, 1080}));

// A popup or a tutorial's tip that comes over a speech takes its bubble down at once; the map
// keeps quiet while it shows, though a speech could play, and speaks again soon after it has gone.
TEST_F(ResidentsShots, TheMapKeepsQuietUnderAPopupOrATutorialTip) {
    peaks::QuitPopup* popup = nullptr;
    struct Cover {
        const char* name;
        std::function<void()> open, close;
        std::function<bool()> shown;
    } covers[] = {
        {"popup", [&] { popup = peaks::QuitPopup::Open(nullptr, nullptr); }, [&] { popup->Hide(); },
         [] { return peaks::Game::Popups().CountOpened() > 0; }},
        // The map's welcome, chained to the tips that follow it; the tutorials are set up only now,
        // so that they leave the map's entry alone.
        {"tutorial",
         [] {
             peaks::Game::Tutorial().Init();
             peaks::Game::Tutorial().Show(21035);
         },
         [] { peaks::Game::Tutorial().SkipCurrent(); }, [] { return peaks::Game::Tutorial().Active(); }},
    };
    for (const Cover& cover : covers) {
        peaks::StoryLocation* map = Enter(LocationId::Au18);
        ASSERT_TRUE(map);
        map->World().SetCameraPosition({1.5f, 1});
        const peaks::LocSpeechesManager& speeches = map->Speeches();
        const auto bubble_shown = [&] {
            for (const auto& speech : speeches.Speeches())
                if (speech->CurrentSpeechView() && speech->CurrentSpeechView()->IsActive()) return true;
            return false;
        };
        // A speech other than the last one could start now, were the map clear.
        const auto could_speak = [&] {
            for (const auto& speech : speeches.Speeches())
                if (speech.get() != speeches.LastSpeech() && speech->CanShow()) return true;
            return false;
        };
        for (int k = 0; k < 60 * 3 && !bubble_shown(); ++k) Frame();
        ASSERT_TRUE(bubble_shown()) << "a speech starts 1 to 2 s after the map";
        cover.open();
        Frame();
        ASSERT_TRUE(cover.shown()) << cover.name;
        EXPECT_FALSE(bubble_shown()) << "the " << cover.name << " cut the speech short";
        EXPECT_FALSE(speeches.CurrentSpeech()->Playing());
        // What was said is forgotten, so that the speech cut short may come again; the tries the
        // cover left scheduled go on.
        map->Speeches().Init(map->World());
        bool could = false;
        for (int k = 0; k < 60 * 16; ++k) {
            Frame();
            could = could || could_speak();
            ASSERT_FALSE(bubble_shown()) << "a bubble under the " << cover.name << ", " << k / 60 << " s in";
        }
        EXPECT_TRUE(could) << "a speech waited for the " << cover.name;
        Shoot(std::string("au18_quiet_under_") + cover.name);
        cover.close();
        for (int k = 0; k < 60 * 2 && cover.shown(); ++k) Frame();
        ASSERT_FALSE(cover.shown()) << cover.name;
        ASSERT_TRUE(could_speak());
        bool spoke = false;
        for (int k = 0; k < 60 * 2 + 10 && !spoke; ++k) {
            Frame();
            spoke = bubble_shown();
        }
        EXPECT_TRUE(spoke) << "the map speaks again within 2 s of the " << cover.name << "'s end";
    }
}

TEST_F(ResidentsShots, CloudsCoverWhatStillLoadsWhereTheCameraJumps) {
    peaks::StoryLocation* map = Enter(LocationId::Au18);
    ASSERT_TRUE(map);
    peaks::MapWorld& world = map->World();
    const engine::Camera* map_camera = world.Camera().SceneCamera();
    ASSERT_NE(map_camera, nullptr);
    // The packed map is read whole before it opens; the pictures where the camera jumps are let
    // go and their reading held, as when they still come over a slow line.
    const glm::vec2 target{30, 0};
    const peaks::LocRect around(target.x - 12, target.y + 8, 24, 16);
    peaks::Res::SetPause(true);
    for (peaks::LocView* view : world.Views().List())
        if (!view->Showing() && view->Area().Intersects(around))
            for (const std::string& id : view->GetIdsToLoad()) peaks::Res::Unload(id);
    world.SetCameraPosition(target);
    Frame(true);
    // The clouds over the views still loading are drawn by the map's camera, which scrolls them
    // with the map, and not by the interface camera on top.
    int shown = 0;
    for (const auto& cloud : world.Clouds().Clouds()) {
        if (!cloud->Visible || !cloud->SpriteRenderer()) continue;
        ++shown;
        const int layer = cloud->SpriteRenderer()->GetNode()->Layer();
        EXPECT_TRUE(map_camera->Sees(layer)) << "cloud at " << cloud->Position().x << ", " << cloud->Position().y;
        EXPECT_FALSE(interface_camera_->Sees(layer));
    }
    EXPECT_GT(shown, 0);
    Shoot("au18_clouds_loading");
    peaks::Res::SetPause(false);
    Run(2.0f, true);
    Shoot("au18_clouds_loaded");
    for (const auto& cloud : world.Clouds().Clouds()) EXPECT_FALSE(cloud->Visible) << "all has loaded";
}

} // namespace
