#pragma once

#include <memory>
#include <string>
#include <vector>

#include "locations/location.h"

namespace engine {
class Node;
class ParticleSystem;
class Text;
} // namespace engine

namespace peaks {

class KivTween;

// UNBUILT: the intro cartoon, the world maps, the card table, the levels road and the
// mini-games are later work. Until each registers its own kind, every one of those ids resolves
// to this location, which shows the demo scene: a breathing logo among sparkles, a fan of cards
// and a pile of coins on the island, a title in the player's language, and a button that counts
// its taps.
class DemoLocation : public Location {
public:
    static constexpr const char* TemplateName = "demo_scene";
    static constexpr const char* TextTable = "demo_texts";
    static constexpr const char* Sparkles = "demo_sparkles";
    static constexpr const char* Burst = "demo_burst";

    // The nodes that scripts and tests look for.
    static constexpr const char* kButton = "Button";
    static constexpr const char* kLogo = "Logo";
    static constexpr const char* kCounter = "Taps";

    explicit DemoLocation(LocationId id);
    ~DemoLocation() override;

    // Every location that has no kind of its own yet becomes this one.
    static void RegisterForUnbuiltLocations();

    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Start() override;
    void Stop() override;

    int Taps() const { return taps_; }

private:
    void Build(engine::Node& scene);
    void ShowTexts(engine::Node& scene);
    void StartParticles(engine::Node& scene);
    void OnButton();
    // Standing in for the intro cartoon, its close button ends the cartoon as skipped.
    void OnClose();
    void ShowTaps();

    engine::Node* logo_ = nullptr;
    engine::Node* button_ = nullptr;
    engine::Node* counter_ = nullptr;
    engine::Node* coin_ = nullptr;
    engine::Text* taps_text_ = nullptr;
    engine::ParticleSystem* burst_ = nullptr;
    KivTween* breath_ = nullptr;
    KivTween* coins_ = nullptr;
    KivTween* press_ = nullptr;
    int taps_ = 0;
};

} // namespace peaks
