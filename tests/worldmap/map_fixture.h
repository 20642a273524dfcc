#pragma once

#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "locations/location_id.h"

namespace engine {
class Camera;
}

namespace peaks {
class StoryLocation;
}

namespace test {

// The packed game content on a headless window of one screen shape, with the registry built and
// the story maps registered with the location manager: a test goes to a map, feeds real pointer
// input, runs frames and takes pictures. Skipped without packed content or a GL ES 3 context.
class MapTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { Open(1920, 1080); }
    void TearDown() override;
    void Open(int width, int height);
    // Called once the registry is built, before the content's catalogue is read (its language
    // decides which texts the catalogue names).
    virtual void BeforeContent() {}

    // Goes to the map and waits until it has started.
    peaks::StoryLocation* Enter(peaks::LocationId id);
    void Run(float seconds, bool draw = false);
    void Frame(bool draw = false);
    // A press, moves in steps of a frame and a release, as a finger would.
    void Drag(glm::vec2 from, glm::vec2 to, int frames);
    void Wheel(glm::vec2 at, float notches);
    // The window resized as a player drags its edge; the game sees it in the next frame.
    void Resize(int width, int height);
    void Shoot(const std::string& name);
    glm::vec2 Screen() const { return {width_, height_}; }

    engine::Application app_;
    engine::Scene scene_;
    engine::Camera* interface_camera_ = nullptr;
    std::filesystem::path data_;
    int width_ = 0;
    int height_ = 0;
    bool open_ = false;
};

} // namespace test
