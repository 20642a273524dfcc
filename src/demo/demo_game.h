#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/scene/scene.h"

namespace engine {
class Application;
class Node;
class ParticleSystem;
class Text;
} // namespace engine

namespace peaks {

class KivTween;
class ResLoader;

// What the game shows until the real start-up arrives: the demo bundle's scene, loaded through
// the resources manager. A breathing logo among sparkles, a fan of cards and a pile of coins on
// the island, a title in the player's language, and a button that counts its taps. It owns its
// scene and hooks itself into the application's frame and pause.
class DemoGame : public engine::Object {
public:
    // The packaged content must be in place (engine::files::PackagedRoot()); `language` is "en"
    // or "ru" (anything else reads as English).
    DemoGame(engine::Application& app, std::string language);
    ~DemoGame() override;

    engine::Scene& GetScene() { return scene_; }
    int Taps() const { return taps_; }
    const std::string& Language() const { return language_; }
    // Whether the scene has been built from the loaded bundle.
    bool Ready() const { return built_; }

    // The nodes that scripts and tests look for.
    static constexpr const char* kButton = "Button";
    static constexpr const char* kLogo = "Logo";
    static constexpr const char* kCounter = "Taps";

private:
    void Load();
    void OnManifest();
    void OnManifestError();
    void OnLoaded();
    void ReadTexts(const std::string& table);
    void Build();
    void ShowTexts(engine::Node& scene);
    void StartParticles(engine::Node& scene);
    void Update();
    void OnPause(bool paused);
    void OnButton();
    void ShowTaps();

    engine::Application& app_;
    std::string language_;
    engine::Scene scene_;
    ResLoader* loader_ = nullptr;
    bool built_ = false;
    engine::Node* logo_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* counter_ = nullptr;
    engine::Text* taps_text_ = nullptr;
    engine::ParticleSystem* burst_ = nullptr;
    KivTween* breath_ = nullptr;
    KivTween* coins_ = nullptr;
    KivTween* press_ = nullptr;
    int taps_ = 0;
};

} // namespace peaks
