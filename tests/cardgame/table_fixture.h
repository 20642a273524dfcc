#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_component_kinds.h"
#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_input.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/prematch_boosters_assistant.h"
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
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/frame_time.h"
#include "field_fixture.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace peaks::testing {

// The table's templates as the game packs them.
inline const std::vector<std::string> kTableTemplates = {
    "SolitaireTable",          "CardView",          "CoinsView",         "CompleteLevelEffectViewSprite",
    "CardCreateParticlesView", "CardGlowView",      "CardHighlightView", "DestroyByFanParticlesView",
    "MagicBallSwapView",       "GoldCardTrailView", "MagicHatView",      "MagicHatTrailView"};

// Hears what the table plays.
class RecordingAudioBridge : public RecordingBridge, public IAudioBridge {
public:
    std::vector<std::string> sounds;
    IAudioBridge* AudioBridge() override { return this; }
    void PlaySound(const std::string& name, bool) override { sounds.push_back(name); }
    void StopSound(const std::string&) override {}
    int Played(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds) n += s == name;
        return n;
    }
};

// The packaged content, beside the folder of the test binaries.
inline std::string PackagedContent() {
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) return "content";
    return (std::filesystem::path(std::string(path, static_cast<size_t>(n))).parent_path().parent_path() / "content")
        .string();
}

// A headless window of the given shape over the packaged content, for the screenshot tests: the
// scene becomes current with the resources' runner in it, and the templates named are loaded.
inline void OpenShotWindow(engine::Application& app, engine::Scene& scene, glm::ivec2 shape,
                           const std::vector<std::string>& ids) {
    engine::AppOptions options;
    options.width = shape.x;
    options.height = shape.y;
    options.headless = true;
    options.audio = false;
    std::string error;
    ASSERT_TRUE(app.Init(options, &error)) << error;
    app.SetUpdateHook(engine::Callback<void()>([] {
        engine::Http::Poll();
        KivTween::Update();
    }));
    engine::Camera::SetScreenSize({static_cast<float>(shape.x), static_cast<float>(shape.y)});
    engine::Scene::SetCurrent(&scene);
    // The level-end effects dim the interface through the registry's panels, as in the game.
    Game::Teardown();
    Game::SetDataPath(
        (std::filesystem::temp_directory_path() / ("peaks-shots-" + std::to_string(::getpid()))).string());
    Game::Build();
    engine::Node* canvas = scene.Root()->CreateChild("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    engine::Node* panels = canvas->CreateChild("Panels");
    panels->AddComponent<engine::RectTransform>();
    Game::Interfaces().Init(canvas->AddComponent<engine::Canvas>(), nullptr, panels);
    auto* runner = scene.Root()->CreateChild("Resources")->AddComponent<ResRunner>();
    Res::Init(PackagedContent() + "/", "1", runner);
    bool ready = false;
    Res::Assets().LoadSettings("resources_common", false, engine::Callback<void()>::Free([&ready] { ready = true; }),
                               nullptr);
    for (int i = 0; i < 600 && !ready; ++i) app.Frame(1.0f / 60, false);
    ASSERT_TRUE(ready);
    bool loaded = false;
    ResLoader* loader = ResLoader::Create();
    loader->Add(ids);
    loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
    for (int i = 0; i < 600 && !loaded; ++i) app.Frame(1.0f / 60, false);
    ASSERT_TRUE(loaded);
}

// The card table over the packaged content: the table's scene from its template, and a field
// built on it by the real rules, advanced a frame at a time.
class TableTest : public ::testing::Test {
protected:
    // Frames of whole milliseconds, so that tween time and frame counts agree exactly.
    static constexpr float kFrame = 0.02f;

    static void SetUpTestSuite() {
        engine::RegisterBuiltinComponentKinds();
        RegisterTableComponentKinds();
        if (loaded_) return;
        content_ = PackagedContent();
        ASSERT_TRUE(std::filesystem::exists(content_ + "/resources_common.json")) << content_;
        loader_scene_ = new engine::Scene();
        auto* runner = loader_scene_->Root()->CreateChild("Resources")->AddComponent<ResRunner>();
        Res::Init(content_ + "/", "1", runner);
        bool ready = false;
        Res::Assets().LoadSettings("resources_common", false,
                                   engine::Callback<void()>::Free([&ready] { ready = true; }), nullptr);
        for (int i = 0; i < 600 && !ready; ++i) Pump(loader_scene_);
        ASSERT_TRUE(ready);
        LoadTemplates(kTableTemplates);
        LoadTemplates(SettingsLoader::TextTableIds());
        loaded_ = true;
    }

    // Loads the templates named, as the game's preloader does before a level is shown.
    static void LoadTemplates(const std::vector<std::string>& ids) {
        bool loaded = false;
        ResLoader* loader = ResLoader::Create();
        loader->Add(ids);
        loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
        for (int i = 0; i < 600 && !loaded; ++i) Pump(loader_scene_);
        ASSERT_TRUE(loaded);
    }

    void SetUp() override {
        engine::FrameTime::Reset();
        scene_ = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene_.get());
        // The level-end effects dim the interface through the registry's panels, as in the game.
        Game::Teardown();
        Game::SetDataPath(
            (std::filesystem::temp_directory_path() / ("peaks-table-" + std::to_string(::getpid()))).string());
        Game::Build();
        // The start-up text tables, read as the game reads them before any level.
        for (const std::string& id : SettingsLoader::TextTableIds())
            if (const std::string* table = Res::TextFiles().Find(id)) Game::Texts().Read(*table);
        engine::Node* canvas = scene_->Root()->CreateChild("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        engine::Node* panels = canvas->CreateChild("Panels");
        panels->AddComponent<engine::RectTransform>();
        Game::Interfaces().Init(canvas->AddComponent<engine::Canvas>(), nullptr, panels);
        table_ = Res::Prefabs().Instantiate("SolitaireTable", scene_->Root());
        ASSERT_TRUE(table_);
        view = table_->GetComponent<FieldView>();
        ASSERT_TRUE(view);
        view->SetBridge(&bridge);
    }

    void TearDown() override {
        if (field) field->Clear();
        field.reset();
        engine::Routines::Clear();
        view = nullptr;
        engine::Scene::SetCurrent(nullptr);
        scene_.reset();
        engine::Graveyard::Flush();
        Game::Teardown();
    }

    static void Pump(engine::Scene* scene, float dt = kFrame) {
        engine::FrameTime::Advance(dt);
        engine::Http::Poll();
        KivTween::Update();
        engine::Routines::Update();
        scene->Update(dt);
        engine::Graveyard::Flush();
    }
    void Frame() { Pump(scene_.get()); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until the effects let the logic go; false when they still hold it after the time.
    bool RunUntilCalm(float seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (!view->Effects()->Playing()) return true;
            Frame();
        }
        return !view->Effects()->Playing();
    }
    // Puts the booster fan into the draw pile and draws as fast as the table lets the player,
    // until the fan is next.
    void DrawUntilTheFanIsNext(InputAssistant& input) {
        PrematchBoostersAssistant boosters(field.get());
        boosters.ActivatePrematchBoosters(PrematchBoosterType::Fan);
        field->Logic->TakeFirstCard(nullptr);
        for (int frame = 0; frame < 600 && field->Hand->Library.front()->Type != CardType::BoosterFan; ++frame) {
            if (!field->Input->IsInputLocked()) input.OnCardClick(field->Hand->Library.front());
            Frame();
        }
    }
    // The frames that pass before the logic is let go.
    int FramesUntilCalm(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (!view->Effects()->Playing()) return i;
            Frame();
        }
        return limit;
    }

    // A field built by the rules on this table: construction, deal and the view of every card.
    void Build(const std::string& level_text, int32_t seed = 7) {
        level = SolitaireLevelData::Load(level_text);
        field = std::make_unique<Field>(nullptr, view, &bridge);
        field->Logic->ConstructField(level, seed, 0.5f, 0.5f, false);
    }

    // The player leaves the level now, whatever plays; true when the take-down reported its end
    // within the frames.
    bool LeaveLevel(int frame_limit = 2000) {
        bool left = false;
        field->Logic->OnDeconstructFieldCompleteListeners.Add(
            scene_->Root(), engine::Callback<void()>(scene_->Root(), [&left] { left = true; }));
        field->Logic->DeconstructField();
        for (int i = 0; i < frame_limit && !left; ++i) Frame();
        return left;
    }
    // The names of the effects still playing, for a failure's message.
    std::string PlayingEffects() const {
        std::string names;
        for (const std::string& name : view->Effects()->GetPlayingEffectsNamesDebug()) names += " " + name;
        return names;
    }

    template <class T>
    T* NewEffect(EffectType type) {
        return view->Effects()->Create<T>(type);
    }
    CardView* ViewOf(Card* card) const { return view->Views()->Get<CardView>(card->Id); }
    Card* BoardCard(size_t index) const {
        auto cards = field->Board->GetCards();
        return index < cards.size() ? cards[index] : nullptr;
    }

    inline static bool loaded_ = false;
    inline static std::string content_;
    inline static engine::Scene* loader_scene_ = nullptr;

    RecordingAudioBridge bridge;
    SolitaireLevelData level;
    std::unique_ptr<Field> field;
    FieldView* view = nullptr;
    std::unique_ptr<engine::Scene> scene_;
    engine::Node* table_ = nullptr;
};

// A peak of three: a Six over a Five and a Seven; the draw pile holds a King under a Five.
inline const std::string kTablePeak = R"({"Cards": [)" + CardJson("Five", -1.2f, 0) + ", " +
                                      CardJson("Seven", 1.2f, 0) + ", " + CardJson("Six", 0, 1.2f, 1) + R"(],
    "Library": [)" + CardJson("King", 0, 0) +
                                      ", " + CardJson("Five", 0, 0) + R"(],
    "Blocks": [{"Index": 2, "Blocks": [0, 1]}]})";

} // namespace peaks::testing
