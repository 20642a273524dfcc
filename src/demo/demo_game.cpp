#include "demo/demo_game.h"

#include <glm/vec3.hpp>

#include "demo/demo_button.h"
#include "demo/demo_content.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/system/application.h"

namespace peaks {

namespace {
constexpr float kSwellSeconds = 0.15f;
constexpr float kSwellScale = 1.15f;
} // namespace

DemoGame::DemoGame(engine::Application& app, std::string language) : app_(app), language_(std::move(language)) {
    Build();
    engine::Scene::SetCurrent(&scene_);
    app_.SetUpdateHook({this, &DemoGame::Update});
    app_.SetPauseHook({this, &DemoGame::OnPause});
}

DemoGame::~DemoGame() {
    if (engine::Scene::Current() == &scene_) engine::Scene::SetCurrent(nullptr);
    engine::Routines::StopAll(this);
}

void DemoGame::Build() {
    engine::Node* root = scene_.Root();
    DemoNodes nodes;
    nodes.camera = root->CreateChild("Camera");
    nodes.world = root->CreateChild("World");
    nodes.logo = nodes.world->CreateChild(kLogo);
    nodes.sparkles = nodes.world->CreateChild("Sparkles");
    nodes.canvas = root->CreateChild("Canvas");
    nodes.english = nodes.canvas->CreateChild("Hello");
    nodes.russian = nodes.canvas->CreateChild("Privet");
    nodes.button = nodes.canvas->CreateChild(kButton);
    nodes.label = nodes.button->CreateChild("Label");
    logo_ = nodes.logo;
    label_ = nodes.label;

    auto* button = nodes.button->AddComponent<DemoButton>();
    button->SetOnClick({this, &DemoGame::OnButton});
    DressDemo(nodes);
}

void DemoGame::Update() {
    UpdateDemoSystems();
}

void DemoGame::OnPause(bool paused) {
    // Nothing to save yet; the real game writes its state here.
    engine::log::Info("demo {}", paused ? "paused" : "resumed");
}

void DemoGame::OnButton() {
    ++taps_;
    engine::log::Info("demo button tapped ({})", taps_);
    SetDemoLabel(*label_, taps_);
    engine::Routines::StopAll(this);
    engine::Routines::Start(this, Swell());
}

engine::Routine DemoGame::Swell() {
    logo_->SetLocalScale(glm::vec3(kSwellScale));
    co_await engine::Seconds(kSwellSeconds);
    logo_->SetLocalScale(glm::vec3(1.0f));
}

} // namespace peaks
