/*
 * Plays one fixed level in a headless window at three screen shapes, saving screenshots at chosen
 * moments and printing one line of timing figures for each shape. The test drives the logic
 * directly through a small helper that advances frames, makes moves and gathers costs from the
 * drawn frames. Each pass builds its own window, scene, table and field, then takes them down in
 * order, since the resources and game registries are global and the next pass sets them up again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/level_end_effects.h"
#include "cardgame/display/streak_effect.h"
#include "cardgame/display/table_component_kinds.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "core/startup/startup_loaders.h"
#include "core/texts_manager.h"
#include "engine/assets/template.h"
#include "engine/base/routine.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "field_fixture.h"
#include "table_fixture.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace peaks::testing {
namespace {

// The card table on screen at the three shapes we check every screen at: at rest and in the
// middle of its effects, over the busiest of the shipped layouts. Writes PNGs into
// $PEAKS_TABLE_SHOTS and prints the frame costs and draw calls of a few seconds of play; skipped
// when that is not set, since it draws on the software renderer.

double Percentile(std::vector<double> values, double share) {
    // No samples give 0; without this, size() - 1 would wrap around to a huge index.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Takes a real sample with no interpolation: with 981 values a share of 0.99 gives 971.19, so
    // index 971. The cap matters for a share of 1, which would land one past the end.
    size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[at];
}

// Holds the application by reference and the view as a plain pointer into the scene, so both must
// outlive it; only the field is owned.
class Table {
public:
    engine::Application& app;
    FieldView* view = nullptr;
    std::unique_ptr<Field> field;
    std::vector<double> cpu;
    size_t draw_calls = 0;

    void Frames(int n, bool draw = false) {
        for (int i = 0; i < n; ++i) {
            // A fixed step of 1/60 s makes frame counts stand for game time, whatever the
            // renderer's real speed.
            app.Frame(1.0f / 60, draw);
            // Only drawn frames are sampled, so the undrawn waiting in Calm doesn't dilute the
            // percentiles.
            if (draw) {
                cpu.push_back(app.LastFrameCost().cpu_ms);
                draw_calls = std::max(draw_calls, app.DrawCalls());
            }
        }
    }
    void Shot(const std::string& file) {
        // The capture is requested before the frame it should catch. That frame is advanced
        // directly rather than through Frames, so its cost stays out of the samples, though it
        // still moves the game on by one step.
        app.CaptureNextFrame();
        app.Frame(1.0f / 60, true);
        EXPECT_TRUE(app.SaveScreenshot(file)) << file;
    }
    // Waits undrawn for at most 900 frames, 15 s of game time, and returns false if effects still
    // hold the logic then.
    bool Calm(int limit = 900) {
        for (int i = 0; i < limit && view->Effects()->Playing(); ++i) Frames(1);
        return !view->Effects()->Playing();
    }
    // Taps the first open board card that matches the current card, as the player would.
    bool TapMatch() {
        Card* current = field->Hand->CurrentCard;
        for (Card* card : field->Board->GetCards()) {
            // With no current card nothing matches, and the caller falls back to the draw pile.
            if (card->IsOpen() && current && card->CanMatchWith(current)) {
                field->Logic->Match(card);
                return true;
            }
        }
        return false;
    }
    void TapLibrary() {
        // An empty pile makes this a move that does nothing, so a long run of moves can't fail
        // here.
        if (!field->Hand->Library.empty()) field->Logic->TakeCard();
    }
};

TEST(TableScreenshots, TheTableAtRestAndMidEffectAtThreeShapes) {
    const char* out = std::getenv("PEAKS_TABLE_SHOTS");
    if (!out) GTEST_SKIP() << "set PEAKS_TABLE_SHOTS to a folder to write the table's screenshots";
    engine::RegisterBuiltinComponentKinds();
    RegisterTableComponentKinds();
    const glm::ivec2 shapes[] = {{1920, 1080}, {2400, 1080}, {1440, 1080}};
    for (const auto shape : shapes) {
        std::vector<std::string> ids = kTableTemplates;
        ids.push_back("level_20");
        ids.push_back("BlackScreen");
        ids.insert(ids.end(), SettingsLoader::TextTableIds().begin(), SettingsLoader::TextTableIds().end());
        engine::Application app;
        engine::Scene scene;
        OpenShotWindow(app, scene, shape, ids);
        // A failed ASSERT inside OpenShotWindow returns only from that function, so the test has
        // to stop itself.
        if (HasFatalFailure()) return;

        // The field plane framed so that the whole 19.2 x 10.8 reference area shows on any shape.
        engine::Node* camera_node = scene.Root()->CreateChild("Camera");
        camera_node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
        auto* camera = camera_node->AddComponent<engine::Camera>();
        float aspect = static_cast<float>(shape.x) / static_cast<float>(shape.y);
        // 9.6 is half the reference width, so dividing by the aspect gives the half height that
        // just fits it: 7.2 at 1440x1080. At 2400x1080 it would be 4.32, too low for the 10.8
        // height, and the default size wins.
        float half_height = std::max(engine::Camera::kDefaultOrthographicSize, 9.6f / aspect);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(half_height);
        camera->SetBackground(engine::Color::FromHex("#0E5A7A"));

        // As the card-game location finds them: the texts read at start-up, and an interface
        // drawn by the table's camera, whose canvas the level-end dimming lies on.
        for (const std::string& id : SettingsLoader::TextTableIds())
            if (const std::string* table = Res::TextFiles().Find(id)) Game::Texts().Read(*table);
        if (engine::SortingLayers::ValueOf(FieldViews::InterfaceLayerName) == 0)
            engine::SortingLayers::Set({FieldViews::DefaultLayerName, FieldViews::InterfaceLayerName});
        engine::Node* canvas_node = scene.Root()->CreateChild("Canvas");
        canvas_node->AddComponent<engine::RectTransform>();
        auto* canvas = canvas_node->AddComponent<engine::Canvas>();
        canvas->SetSortingLayer(FieldViews::InterfaceLayerName);
        engine::Node* panels = canvas_node->CreateChild("Panels");
        auto* panels_rect = panels->AddComponent<engine::RectTransform>();
        panels_rect->SetAnchors({0, 0}, {1, 1});
        panels_rect->SetSizeDelta({0, 0});
        // OpenShotWindow has already given the registry a canvas without a camera; this second
        // call points it at the one drawn here.
        Game::Interfaces().Init(canvas, camera, panels);

        // Declared before the table, so on an early return the field is destroyed while the bridge
        // it points to still exists.
        RecordingAudioBridge bridge;
        Table table{app};
        table.view = Res::Prefabs().Instantiate("SolitaireTable", scene.Root())->GetComponent<FieldView>();
        table.view->SetBridge(&bridge);
        const std::string tag = std::string(out) + "/table_" + std::to_string(shape.x) + "x" + std::to_string(shape.y);
        SolitaireLevelData level = SolitaireLevelData::LoadFromRes("level_20");
        table.field = std::make_unique<Field>(nullptr, table.view, &bridge);
        // The same seed for every shape keeps the deals alike, so the pictures differ by shape
        // alone.
        table.field->Logic->ConstructField(level, 11, 0.5f, 0.5f, false);
        table.Frames(20, true);
        table.Shot(tag + "_deal.png");
        ASSERT_TRUE(table.Calm());
        table.field->Logic->TakeFirstCard(nullptr);
        ASSERT_TRUE(table.Calm());
        table.Frames(30, true);
        table.Shot(tag + "_rest.png");

        // A few moves: matches when there are any, draws otherwise; one shot in a flight.
        bool shot_take = false;
        for (int move = 0; move < 12; ++move) {
            // Moves come about every 48 frames without waiting for calm, so effects of successive
            // moves may overlap.
            if (!table.TapMatch()) table.TapLibrary();
            table.Frames(8, true);
            if (!shot_take) {
                table.Shot(tag + "_take.png");
                shot_take = true;
            }
            table.Frames(40, true);
        }
        table.Shot(tag + "_play.png");

        // A streak paid, then the level's end: the banner over the dimmed table and the last blast.
        table.view->Effects()->Create<StreakEffect>(EffectType::Streak)->SetStreak(0, true);
        table.Frames(20, true);
        table.Shot(tag + "_streak.png");
        table.Frames(60, true);
        auto* banner = table.view->Effects()->Create<CompleteLevelEffect>(EffectType::CompleteLevel);
        banner->Init(LevelHard::Purple, 40);
        banner->Start();
        table.Frames(40, true);
        table.Shot(tag + "_banner.png");
        table.Frames(90, true);
        // The front of the pile is the next card drawn, so this reversed copy begins with the last
        // one.
        std::vector<Card*> library(table.field->Hand->Library.rbegin(), table.field->Hand->Library.rend());
        table.view->Effects()->Create<LastBlastEffect>(EffectType::LastBlast)->Start(library);
        table.Frames(25, true);
        table.Shot(tag + "_blast.png");
        table.Frames(120, true);

        std::printf("{\"shape\":\"%dx%d\",\"cpu_ms_p50\":%.3f,\"cpu_ms_p99\":%.3f,\"draw_calls\":%zu,\"frames\":%zu}\n",
                    shape.x, shape.y, Percentile(table.cpu, 0.5), Percentile(table.cpu, 0.99), table.draw_calls,
                    table.cpu.size());
        EXPECT_EQ(app.EscapedExceptions(), 0u);
        // The field goes first, while its view and the scene still stand; the globals follow,
        // ready for the next shape.
        table.field->Clear();
        table.field.reset();
        engine::Routines::Clear();
        Game::Teardown();
        engine::Scene::SetCurrent(nullptr);
        Res::Shutdown();
        app.Shutdown();
    }
}

} // namespace
} // namespace peaks::testing
