#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/localization.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"

namespace engine {
class Camera;
class Canvas;
class Node;
} // namespace engine

namespace test {

// The packaged content beside the test binaries.
std::string PackagedContentDir();

// A headless window of one shape over the packaged content, for the screenshot tests: the game's
// registry rebuilt in a language, an orthographic camera over a plain colour, a canvas with the
// loot container, the resources' manifest read and the ids named loaded. What the test puts on
// the canvas before `AddPanels` lies under the registry's panels and popups.
class ShotStage {
public:
    ShotStage() = default;
    ShotStage(const ShotStage&) = delete;
    ShotStage& operator=(const ShotStage&) = delete;
    ~ShotStage();

    // Records a failure and answers false when the window or the content does not come up.
    bool Open(glm::ivec2 shape, peaks::Language language, const char* background, const std::vector<std::string>& ids);
    // The registry's panels root over the whole canvas.
    engine::Node* AddPanels();
    void Frames(int count);
    // Draws the scene and writes it as a PNG; records a failure when it cannot be written.
    void Shoot(const std::string& file);

    engine::Application app;
    engine::Scene scene;
    glm::ivec2 shape{0};
    engine::Camera* camera = nullptr;
    engine::Node* canvas_node = nullptr;
    engine::Canvas* canvas = nullptr;

private:
    engine::FrameCollector collector_;
    std::unique_ptr<engine::Renderer> renderer_;
    bool open_ = false;
};

} // namespace test
