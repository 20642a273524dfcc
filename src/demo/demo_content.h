#pragma once

namespace engine {
class Node;
}

namespace peaks {

// The demo scene's nodes, made by DemoGame and dressed with their components here.
struct DemoNodes {
    engine::Node* camera = nullptr;
    engine::Node* world = nullptr;
    engine::Node* logo = nullptr;
    engine::Node* sparkles = nullptr;
    engine::Node* canvas = nullptr;
    engine::Node* english = nullptr;
    engine::Node* russian = nullptr;
    engine::Node* button = nullptr;
    engine::Node* label = nullptr;
};

// Gives the nodes their camera, canvas, sprites, texts, particles and tweens, with the pictures
// of the demo bundle.
void DressDemo(DemoNodes& nodes);
// The demo's share of the game's per-frame update: the tweens.
void UpdateDemoSystems();
// Shows how often the button was tapped.
void SetDemoLabel(engine::Node& label, int taps);

} // namespace peaks
