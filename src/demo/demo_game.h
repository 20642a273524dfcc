#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/scene/scene.h"

namespace engine {
class Application;
class Node;
} // namespace engine

namespace peaks {

class DemoButton;

// What the game shows until the real start-up arrives: one scene from the demo bundle with a
// sprite that breathes, sparkles, a button that counts its taps and a line of English and of
// Russian text. It owns its scene and hooks itself into the application's frame and pause.
class DemoGame : public engine::Object {
public:
    DemoGame(engine::Application& app, std::string language);
    ~DemoGame() override;

    engine::Scene& GetScene() { return scene_; }
    int Taps() const { return taps_; }
    const std::string& Language() const { return language_; }

    // The nodes that scripts and tests look for.
    static constexpr const char* kButton = "Button";
    static constexpr const char* kLogo = "Logo";

private:
    void Build();
    void Update();
    void OnPause(bool paused);
    void OnButton();
    // Swells the logo once after a tap, as a routine: a few frames up, a few down.
    engine::Routine Swell();

    engine::Application& app_;
    std::string language_;
    engine::Scene scene_;
    engine::Node* logo_ = nullptr;
    engine::Node* label_ = nullptr;
    int taps_ = 0;
};

} // namespace peaks
