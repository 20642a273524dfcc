/*
 * Runs the demo from start to teardown: the constructor prepares the services and starts a chain
 * of callbacks, from the manifest through the loader to Build, which wires up the scene. A failure
 * on the way is logged and ends the chain, leaving the game running without a finished scene. From
 * then on Update moves the clock and the tweens, and OnButton answers taps. The node pointers
 * taken in Build belong to the scene's tree and are shared by the later methods.
 */
#include "demo/demo_game.h"

#include <array>
#include <exception>
#include <utility>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "content/resources/res_seams.h"
#include "core/localization.h"
#include "core/server_time.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "demo/demo_button.h"
#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/system/application.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {

// The content version the packaged manifest is read with.
constexpr const char* kContentVersion = "1";
constexpr const char* kManifest = "resources_common";
constexpr const char* kSceneTemplate = "demo_scene";
constexpr const char* kTextTable = "demo_texts";
constexpr const char* kSparkles = "demo_sparkles";
constexpr const char* kBurst = "demo_burst";

// Sparkles draw over the logo. The canvas keeps the default order, drawn after the world's
// sprites of that order, and apart from the sparkles nothing in the world reaches above it.
constexpr int kParticlesOrder = 20;

// The logo breathes: a slow swell and back, for ever.
constexpr float kBreathScale = 1.06f;
constexpr float kBreathSeconds = 1.6f;
// The top coin bobs on its pile.
constexpr float kBobHeight = 0.12f;
constexpr float kBobSeconds = 0.9f;
// A tap squashes the button and springs it back, and pops the counter.
constexpr float kPressScale = 0.88f;
constexpr float kPressSeconds = 0.35f;
constexpr float kPopScale = 1.18f;
constexpr float kPopSeconds = 0.3f;

// Which texts the scene's labels show, by path from the scene's root.
struct Label {
    const char* path;
    const char* text_id;
};
// The paths must match the node names in the scene template, and the ids those in the text table;
// a mismatch shows up only as a logged error at run time.
constexpr std::array<Label, 3> kLabels = {{
    {"Canvas/Title", "DemoHello"},
    {"Canvas/Subtitle", "DemoSubtitle"},
    {"Canvas/Button/Label", "DemoTapMe"},
}};
constexpr const char* kTapsText = "DemoTaps";

// Compares just the beginning, so "ru" and "ru-RU" both count as Russian; the constructor takes
// English for the rest.
bool IsRussian(const std::string& language) {
    return language.rfind("ru", 0) == 0;
}

// A missing id is logged and gives the empty text, so the scene still comes up.
std::string TextOf(const char* id) {
    const TextsManager& texts = res_seams::Texts();
    if (!texts.Has(id)) engine::log::Error("demo: no text {}", id);
    return texts.Get(id);
}

} // namespace

DemoGame::DemoGame(engine::Application& app, std::string language) : app_(app), language_(std::move(language)) {
    // Component kinds are registered before anything loads, because the scene template names its
    // components by kind.
    engine::RegisterBuiltinComponentKinds();
    DemoButton::RegisterKind();
    res_seams::Language().Init(IsRussian(language_) ? peaks::Language::Ru : peaks::Language::En);
    // No time server yet: the clock starts from the device and runs with the frames.
    res_seams::Clock().Start("");

    // The runner's node must exist before Res::Init, which is handed the runner, and Load comes
    // last because it uses Res and may lead on to the other callbacks.
    auto* runner = scene_.Root()->CreateChild("Resources")->AddComponent<ResRunner>();
    Res::Init(engine::files::PackagedRoot() + "/", kContentVersion, runner);
    engine::Scene::SetCurrent(&scene_);
    app_.SetUpdateHook({this, &DemoGame::Update});
    app_.SetPauseHook({this, &DemoGame::OnPause});
    Load();
}

DemoGame::~DemoGame() {
    // Tweens and the loader hold pointers into the scene or callbacks to this object, so they are
    // stopped first, while Res is still up.
    for (KivTween** tween : {&breath_, &coins_, &press_}) StopTimer(*tween);
    if (loader_) loader_->Kill();
    // Cleared only if this scene is still the current one, so that a scene set by someone else
    // stays.
    if (engine::Scene::Current() == &scene_) engine::Scene::SetCurrent(nullptr);
    Res::Shutdown();
}

void DemoGame::Load() {
    Res::Assets().LoadSettings(kManifest, false, {this, &DemoGame::OnManifest}, {this, &DemoGame::OnManifestError});
}

void DemoGame::OnManifestError() {
    engine::log::Error("demo: the packaged manifest {} did not load from {}", kManifest, engine::files::PackagedRoot());
}

void DemoGame::OnManifest() {
    loader_ = ResLoader::Create();
    loader_->Add(kSceneTemplate);
    // The text table is read by ReadTexts during the load, so the texts are there when OnLoaded
    // builds the scene.
    loader_->AddTextFileWithReader(kTextTable, ResFileText::Reader(this, &DemoGame::ReadTexts));
    loader_->Load({this, &DemoGame::OnLoaded}, nullptr);
}

void DemoGame::ReadTexts(const std::string& table) {
    // A bad table does not stop the demo: the exception ends here, entries read before the error
    // remain, and TextOf logs the ids that are missing.
    try {
        res_seams::Texts().Read(table);
    } catch (const std::exception& e) {
        engine::log::Error("demo: bad text table {}: {}", kTextTable, e.what());
    }
}

void DemoGame::OnLoaded() {
    // The result is read before Kill, and the pointer is nulled so that the destructor does not
    // kill the loader a second time.
    const bool failed = loader_->Error();
    loader_->Kill();
    loader_ = nullptr;
    if (failed) {
        engine::log::Error("demo: the demo bundle did not load");
        return;
    }
    Build();
}

void DemoGame::Build() {
    engine::Node* scene = Res::Prefabs().Instantiate(kSceneTemplate, scene_.Root());
    if (!scene) return; // the resources have said why

    if (auto* canvas = scene->GetComponentInChildren<engine::Canvas>()) {
        canvas->SetWorldCamera(scene->GetComponentInChildren<engine::Camera>());
    }
    logo_ = scene->Find("World/Logo");
    button_ = scene->Find("Canvas/Button");
    counter_ = scene->Find("Canvas/Counter");
    engine::Node* taps = scene->Find("Canvas/Counter/Taps");
    taps_text_ = taps ? taps->GetComponent<engine::Text>() : nullptr;
    auto* button = button_ ? button_->GetComponent<DemoButton>() : nullptr;
    // OnButton and ShowTaps use these pointers unchecked, so the click handler is attached only
    // once all of them are known to be there.
    if (!logo_ || !counter_ || !taps_text_ || !button) {
        engine::log::Error("demo: the template {} lacks the logo, the counter or the button", kSceneTemplate);
        return;
    }
    button->SetOnClick({this, &DemoGame::OnButton});
    // Needs taps_text_ already set, since it ends in ShowTaps.
    ShowTexts(*scene);
    StartParticles(*scene);

    breath_ = KivTween::Reset(breath_, nullptr);
    breath_->ScaleFromTo(logo_, 1.0f, kBreathScale, kBreathSeconds)
        ->SetEase(EaseType::SineInOut)
        ->SetRepeat(-1, RepeatType::Yoyo);
    // The coin is optional. Its bob starts from the place the template gives it: a coin at y 2
    // moves between 2 and 2.12, with x unchanged.
    if (engine::Node* coin = scene->Find("World/Coins/Coin3")) {
        const glm::vec3 at = coin->LocalPosition();
        coins_ = KivTween::Reset(coins_, nullptr);
        coins_->MoveFromTo(coin, {at.x, at.y}, {at.x, at.y + kBobHeight}, kBobSeconds)
            ->SetEase(EaseType::SineInOut)
            ->SetRepeat(-1, RepeatType::Yoyo);
    }
    built_ = true;
}

void DemoGame::ShowTexts(engine::Node& scene) {
    for (const Label& label : kLabels) {
        engine::Node* node = scene.Find(label.path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        // A missing label costs only its own text; the others are still filled.
        if (!text) {
            engine::log::Error("demo: no label at {}", label.path);
            continue;
        }
        text->SetText(TextOf(label.text_id));
    }
    ShowTaps();
}

void DemoGame::StartParticles(engine::Node& scene) {
    auto lookup = [](std::string_view id) { return Res::Sprites().Find(std::string(id)); };
    // Each node path is paired with the id of the text file that holds its settings.
    const std::pair<const char*, const char*> systems[] = {{"World/Sparkles", kSparkles}, {"World/Burst", kBurst}};
    for (const auto& [path, id] : systems) {
        engine::Node* node = scene.Find(path);
        const std::string* text = Res::TextFiles().Find(id);
        // Particles are decoration: without the node or the settings the system is skipped without
        // a log line.
        if (!node || !text) continue;
        std::string error;
        auto value = engine::json::Parse(*text, &error);
        engine::json::Reader reader(id);
        std::optional<engine::ParticleSettings> settings;
        if (value) settings = engine::ReadParticleSettings(*value, reader, lookup);
        if (!settings) {
            // Without a value the parser has failed and its message is logged; otherwise the JSON
            // was sound but the reader refused the settings, and the reader holds the reason.
            engine::log::Error("demo: bad particles {}: {}", id, value ? reader.ErrorText() : error);
            continue;
        }
        auto* system = node->AddComponent<engine::ParticleSystem>();
        system->SetSettings(std::move(*settings));
        system->SetSortingOrder(kParticlesOrder);
        // Kept for OnButton to play on a tap; it stays unset if the burst was skipped, hence the
        // check there.
        if (std::string_view(id) == kBurst) burst_ = system;
    }
}

void DemoGame::Update() {
    // The clock moves before the tweens, so callbacks fired by a tween see this frame's time.
    res_seams::Clock().Update();
    KivTween::Update();
}

void DemoGame::OnPause(bool paused) {
    // Nothing to save yet; the real game writes its state here.
    engine::log::Info("demo {}", paused ? "paused" : "resumed");
}

void DemoGame::OnButton() {
    ++taps_;
    engine::log::Info("demo button tapped ({})", taps_);
    ShowTaps();
    // Reset comes before the new scalings, so that a quick second tap starts the effect afresh.
    // Button and counter share press_, which lets the destructor stop both through one pointer.
    press_ = KivTween::Reset(press_, nullptr);
    // Starts at the squashed scale and runs to 1, so the button reacts at once and ends at its
    // normal size; the counter does the same from above.
    press_->ScaleFromTo(button_, kPressScale, 1.0f, kPressSeconds)->SetEase(EaseType::BackOut);
    press_->ScaleFromTo(counter_, kPopScale, 1.0f, kPopSeconds)->SetEase(EaseType::BackOut);
    if (burst_) burst_->Play();
}

void DemoGame::ShowTaps() {
    // The text is a pattern that may use only place {0}, filled with the count; FormatPattern
    // throws on a higher number. ShowTexts calls this too, so the counter has its text before the
    // first tap.
    taps_text_->SetText(FormatPattern(TextOf(kTapsText), {taps_}));
}

} // namespace peaks
