/*
 * Plays one fixed level from deal to finish at two screen shapes and saves pictures of the bonus
 * cards at rest and in mid-effect. Small lambdas drive it: one advances frames and watches which
 * effects play, one waits for calm, one saves a picture. Every frame outside a picture goes
 * through the watching one, so a moment is caught wherever in the deal or the play its effect
 * starts. All global state is taken down after each shape, so the second starts afresh.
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
#include "core/texts_manager.h"
#include "engine/assets/template.h"
#include "engine/base/routine.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "field_fixture.h"
#include "table_fixture.h"
#include "tween/kiv_tween.h"

#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_matches.h"
#include "cardgame/logic/prematch_boosters_assistant.h"
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks::testing {
namespace {

// The gold, gift, lottery-ticket and fan cards on the table, at rest and in the middle of each
// of their effects, on the gift level with two gold cards, a ticket and the fan booster. Writes
// PNGs into $PEAKS_TABLE_SHOTS; skipped when that is not set, since it draws on the software
// renderer.

// Each effect is shot once, this many frames after it first plays.
struct Moment {
    // Must equal a name reported by FieldDisplay::PlayingEffectsNames; otherwise the moment is
    // never shot and the test fails at the end.
    const char* effect;
    int after_frames;
    const char* name;
    bool done = false;
    // Frame number at which the effect was first seen playing; -1 until then, since 0 is a valid
    // frame.
    int seen_at = -1;
};

TEST(BonusKindsScreenshots, EachKindAtRestAndMidEffect) {
    const char* out = std::getenv("PEAKS_TABLE_SHOTS");
    if (!out) GTEST_SKIP() << "set PEAKS_TABLE_SHOTS to a folder to write the table's screenshots";
    engine::RegisterBuiltinComponentKinds();
    RegisterTableComponentKinds();
    for (const glm::ivec2 shape : {glm::ivec2{1920, 1080}, glm::ivec2{1440, 1080}}) {
        std::vector<std::string> ids = kTableTemplates;
        for (const char* id : {"level_61", "GoldCardView", "GiftCardView", "LotteryCardView", "BoosterFanCardView"})
            ids.emplace_back(id);
        engine::Application app;
        engine::Scene scene;
        OpenShotWindow(app, scene, shape, ids);
        // A fatal assertion inside the helper ends only the helper, so the test has to stop itself
        // here.
        if (HasFatalFailure()) return;

        engine::Node* camera_node = scene.Root()->CreateChild("Camera");
        camera_node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
        auto* camera = camera_node->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Keeps the size times width/height at 9.6 or more, so a narrower screen shows more height
        // instead of losing the sides. The second term is 5.4 for 1920x1080 and 7.2 for 1440x1080.
        camera->SetOrthographicSize(std::max(engine::Camera::kDefaultOrthographicSize,
                                             9.6f * static_cast<float>(shape.y) / static_cast<float>(shape.x)));

        RecordingAudioBridge bridge;
        auto* view = Res::Prefabs().Instantiate("SolitaireTable", scene.Root())->GetComponent<FieldView>();
        view->SetBridge(&bridge);
        auto field = std::make_unique<Field>(nullptr, view, &bridge);
        // The gold count and the ticket flag are set before ConstructField, which deals with them.
        field->GoldCards->CountToConvert = 2;
        field->Lottery->SetSpawnFlag(true);
        field->Logic->ConstructField(SolitaireLevelData::LoadFromRes("level_61"), 2, 0.5f, 0.5f, false);
        const std::string tag = std::string(out) + "/kinds_" + std::to_string(shape.x) + "x" + std::to_string(shape.y);
        // Requests the capture, draws the frame that fulfils it, then saves. That extra frame is
        // not counted in the frame variable, so another moment waiting at that time is shot one
        // drawn frame later than its number says.
        auto shot = [&app](const std::string& file) {
            app.CaptureNextFrame();
            app.Frame(1.0f / 60, true);
            EXPECT_TRUE(app.SaveScreenshot(file)) << file;
        };

        // Made anew for each shape, so done and seen_at start clean. At 60 frames a second, 140
        // frames is about 2.3 seconds into the effect.
        std::vector<Moment> moments = {
            {"GoldCardCreate", 140, "gold_dissolve"},     {"LotteryTicketCreate", 30, "ticket_flies_in"},
            {"BoosterFanCreate", 35, "fan_arrives"},      {"BoosterFanActivate", 120, "fan_blows"},
            {"LotteryTicketDestroy", 75, "ticket_glows"}, {"GiftCardDestroy", 95, "gift_opens"},
        };
        int frame = 0;
        auto step = [&](int frames) {
            for (int i = 0; i < frames; ++i, ++frame) {
                app.Frame(1.0f / 60, false);
                const std::vector<std::string> playing = FieldDisplay::PlayingEffectsNames(field.get());
                for (Moment& m : moments) {
                    if (m.done) continue;
                    // Only the first sighting counts; with two gold cards, a later play of the
                    // same effect does not move the start.
                    if (m.seen_at < 0 && std::find(playing.begin(), playing.end(), m.effect) != playing.end())
                        m.seen_at = frame;
                    // Equality is enough because the frame number grows by one and is checked each
                    // time: an effect seen at frame 200 with a wait of 35 is shot at 235. The
                    // effect need not still be playing by then.
                    if (m.seen_at >= 0 && frame - m.seen_at == m.after_frames) {
                        shot(tag + "_" + m.name + ".png");
                        m.done = true;
                    }
                }
            }
        };
        // Gives up after 900 frames, 15 seconds, and returns whether or not the effects have
        // ended.
        auto calm = [&] {
            for (int i = 0; i < 900 && FieldDisplay::EffectsPlaying(field.get()); ++i) step(1);
        };
        calm();
        step(60);
        shot(tag + "_rest.png");
        PrematchBoostersAssistant boosters(field.get());
        boosters.ActivatePrematchBoosters(PrematchBoosterType::Fan);
        // A fixed 2.5 seconds lets the fan arrive and its picture be taken before the first card
        // is drawn.
        step(150);
        field->Logic->TakeFirstCard(nullptr);
        calm();

        // Play as the careful player would until every moment has been shot or the level ends.
        for (int move = 0; move < 80; ++move) {
            Card* current = field->Hand->CurrentCard;
            Card* match = nullptr;
            for (Card* card : field->Board->GetCards())
                if (!match && card->IsOpen() && current && field->Matches->CanMatch(card)) match = card;
            // Takes the first open card that fits. With no current card nothing matches, and the
            // move falls through to drawing.
            if (match) {
                field->Logic->Match(match);
            } else if (!field->Hand->Library.empty()) {
                field->Logic->TakeCard();
            } else {
                // Nothing fits and the pile is empty, so no move is left.
                break;
            }
            // Gives the move's effects time to start; checked straight away, the table could still
            // look calm.
            step(10);
            calm();
            step(10);
            // Moves count from 0, so this is the table after the fourth move.
            if (move == 3) shot(tag + "_play.png");
        }
        for (const Moment& m : moments) EXPECT_TRUE(m.done) << m.name << " never played";
        EXPECT_EQ(app.EscapedExceptions(), 0u);
        // The field goes first, while the view and bridge it points to still exist. The routines,
        // the current scene and the resources are static state: the scene is a local of this loop
        // pass, so the current pointer must be reset before the next pass.
        field->Clear();
        field.reset();
        engine::Routines::Clear();
        engine::Scene::SetCurrent(nullptr);
        Res::Shutdown();
        app.Shutdown();
    }
}

} // namespace
} // namespace peaks::testing
