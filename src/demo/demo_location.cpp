/*
 * Shows one demo scene for all the ids in kUnbuiltLocations, which share a factory function and a
 * template. Creating the game object leads to Build, which reads the texts, finds the nodes, hooks
 * up the buttons and adds the particles. Start sets two endless tweens going, and Stop ends them
 * along with the tap's. A tap arrives through OnButton, which updates the count, its label, the
 * squash and the burst. The pointers found in Build are shared by the later methods, so the
 * optional ones are tested for null before use.
 */
#include "demo/demo_location.h"

#include <array>
#include <exception>
#include <utility>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "demo/demo_button.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/particles/particle_settings.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_factory.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {

// Sparkles draw over the logo. The canvas keeps the default order, drawn after the world's
// sprites of that order, and apart from the sparkles nothing in the world reaches above it.
constexpr int kParticlesOrder = 20;

// The logo breathes: a slow swell and back, for ever.
constexpr float kBreathScale = 1.06f;
// Length of one leg: with the Yoyo repeat in Start, a swell and the way back take 3.2 seconds
// together.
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
// The size is written by hand. A fourth row without a larger number does not compile, but a row
// removed without a smaller one leaves a Label of null pointers for ShowTexts to look up.
constexpr std::array<Label, 3> kLabels = {{
    {"Canvas/Title", "DemoHello"},
    {"Canvas/Subtitle", "DemoSubtitle"},
    {"Canvas/Button/Label", "DemoTapMe"},
}};
// Kept out of kLabels because it is a pattern: ShowTaps fills in the count and sets the text again
// after each tap.
constexpr const char* kTapsText = "DemoTaps";

constexpr LocationId kUnbuiltLocations[] = {LocationId::IntroCartoon, LocationId::Au18, LocationId::Au19,
                                            LocationId::LevelsRoad, LocationId::MiniGame};

std::string TextOf(const char* id) {
    const TextsManager& texts = Game::Texts();
    if (!texts.Has(id)) engine::log::Error("demo: no text {}", id);
    return texts.Get(id);
}

// Takes the pointer by reference to clear it, so a second call on the same tween does nothing.
void Stop(KivTween*& tween) {
    if (tween) tween->Kill();
    tween = nullptr;
}

std::unique_ptr<Location> Make(LocationId id) {
    return std::make_unique<DemoLocation>(id);
}

} // namespace

DemoLocation::DemoLocation(LocationId id) : Location(id, TemplateName, "") {}

DemoLocation::~DemoLocation() {
    // Covers a location destroyed while its tweens run; after Stop the pointers are null and the
    // loop does nothing. The peaks:: is needed because inside the class the member Stop hides the
    // helper.
    for (KivTween** tween : {&breath_, &coins_, &press_}) peaks::Stop(*tween);
}

void DemoLocation::RegisterForUnbuiltLocations() {
    DemoButton::RegisterKind();
    for (LocationId id : kUnbuiltLocations) LocationsFactory::Register(id, &Make);
}

// Build looks these up without waiting for them, so they must be loaded before CreateGameObject
// runs.
std::vector<std::string> DemoLocation::GetIdsToLoad() const {
    return {TemplateName, TextTable, Sparkles, Burst};
}

void DemoLocation::CreateGameObject() {
    Location::CreateGameObject();
    engine::Node* scene = GameObject();
    if (!scene) return; // the resources manager has said why
    // The interface camera draws every location, so the popups stay above the scene; the
    // template's own camera is for looking at the scene on its own.
    if (engine::Node* camera = scene->Find("Camera")) camera->Destroy();
    if (auto* canvas = scene->GetComponentInChildren<engine::Canvas>()) {
        canvas->SetWorldCamera(Game::Interfaces().Camera());
    }
    Build(*scene);
}

// The text table is read first because ShowTexts takes its strings from it. A table that fails to
// parse is logged and the rest of the scene is still built.
void DemoLocation::Build(engine::Node& scene) {
    if (const std::string* table = Res::TextFiles().Find(TextTable)) {
        try {
            Game::Texts().Read(*table);
        } catch (const std::exception& e) {
            engine::log::Error("demo: bad text table {}: {}", TextTable, e.what());
        }
    }
    logo_ = scene.Find("World/Logo");
    button_ = scene.Find("Canvas/Button");
    counter_ = scene.Find("Canvas/Counter");
    coin_ = scene.Find("World/Coins/Coin3");
    engine::Node* taps = scene.Find("Canvas/Counter/Taps");
    taps_text_ = taps ? taps->GetComponent<engine::Text>() : nullptr;
    auto* button = button_ ? button_->GetComponent<DemoButton>() : nullptr;
    // The coin is not required: without it Start just leaves out the bobbing. When a required node
    // is missing, the scene stays without button handlers, label texts and particles.
    if (!logo_ || !counter_ || !taps_text_ || !button) {
        engine::log::Error("demo: the template {} lacks the logo, the counter or the button", TemplateName);
        return;
    }
    button->SetOnClick({this, &DemoLocation::OnButton});
    if (engine::Node* close = Id() == LocationId::IntroCartoon ? scene.Find("Canvas/CloseBtn") : nullptr) {
        close->SetActive(true);
        // A cross, the same in every language.
        if (engine::Node* label = close->Find("Label"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText("\u00D7");
        if (auto* close_button = close->GetComponent<DemoButton>())
            close_button->SetOnClick({this, &DemoLocation::OnClose});
    }
    ShowTexts(scene);
    StartParticles(scene);
}

void DemoLocation::Start() {
    Location::Start();
    if (logo_) {
        breath_ = KivTween::Reset(breath_, nullptr);
        breath_->ScaleFromTo(logo_, 1.0f, kBreathScale, kBreathSeconds)
            ->SetEase(EaseType::SineInOut)
            ->SetRepeat(-1, RepeatType::Yoyo);
    }
    if (coin_) {
        const glm::vec3 at = coin_->LocalPosition();
        coins_ = KivTween::Reset(coins_, nullptr);
        // Both ends share the same x, so only the height changes: a coin resting at y 2.0 moves
        // between 2.0 and 2.12.
        coins_->MoveFromTo(coin_, {at.x, at.y}, {at.x, at.y + kBobHeight}, kBobSeconds)
            ->SetEase(EaseType::SineInOut)
            ->SetRepeat(-1, RepeatType::Yoyo);
    }
}

void DemoLocation::Stop() {
    for (KivTween** tween : {&breath_, &coins_, &press_}) peaks::Stop(*tween);
    Location::Stop();
}

void DemoLocation::ShowTexts(engine::Node& scene) {
    for (const Label& label : kLabels) {
        engine::Node* node = scene.Find(label.path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        if (!text) {
            engine::log::Error("demo: no label at {}", label.path);
            continue;
        }
        text->SetText(TextOf(label.text_id));
    }
    ShowTaps();
}

void DemoLocation::StartParticles(engine::Node& scene) {
    auto lookup = [](std::string_view id) { return Res::Sprites().Find(std::string(id)); };
    const std::pair<const char*, const char*> systems[] = {{"World/Sparkles", Sparkles}, {"World/Burst", Burst}};
    for (const auto& [path, id] : systems) {
        engine::Node* node = scene.Find(path);
        const std::string* text = Res::TextFiles().Find(id);
        if (!node || !text) continue;
        std::string error;
        auto value = engine::json::Parse(*text, &error);
        engine::json::Reader reader(id);
        std::optional<engine::ParticleSettings> settings;
        // Parsing and reading can both fail. Either way settings stays empty, and the log below
        // picks the parser's message when there is no value and the reader's when there is one.
        if (value) settings = engine::ReadParticleSettings(*value, reader, lookup);
        if (!settings) {
            engine::log::Error("demo: bad particles {}: {}", id, value ? reader.ErrorText() : error);
            continue;
        }
        auto* system = node->AddComponent<engine::ParticleSystem>();
        system->SetSettings(std::move(*settings));
        system->SetSortingOrder(kParticlesOrder);
        // The string_view makes this compare characters; two plain const char* would compare
        // addresses. Only the burst is kept, since OnButton plays it again.
        if (std::string_view(id) == Burst) burst_ = system;
    }
}

void DemoLocation::OnButton() {
    ++taps_;
    engine::log::Info("demo button tapped ({})", taps_);
    ShowTaps();
    press_ = KivTween::Reset(press_, nullptr);
    // One tween carries both movements, and resetting it lets a quick second tap start them
    // afresh. The button goes from 0.88 to 1.0 and the counter from 1.18 to 1.0, each running
    // slightly past its end before settling, as BackOut does. Neither node can be null here,
    // because Build sets this handler only after finding both.
    press_->ScaleFromTo(button_, kPressScale, 1.0f, kPressSeconds)->SetEase(EaseType::BackOut);
    press_->ScaleFromTo(counter_, kPopScale, 1.0f, kPopSeconds)->SetEase(EaseType::BackOut);
    if (burst_) burst_->Play();
}

void DemoLocation::OnClose() {
    // What the cartoon does when it is closed: the intro counts as seen, the player goes on to
    // the first map.
    Game::Timestamps().Set(TimestampId::IntroCartoon);
    Game::Locations().Goto(LocationId::Au18);
}

void DemoLocation::ShowTaps() {
    if (taps_text_) taps_text_->SetText(FormatPattern(TextOf(kTapsText), {taps_}));
}

} // namespace peaks
