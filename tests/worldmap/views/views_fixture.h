#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "worldmap/views/loc_view_json.h"

namespace engine {
class Node;
}

namespace test {

// A scene with a map root, the resources dictionaries filled by hand (templates, pictures, clips,
// texts) and the tweens stepped on a virtual frame clock, so views can be shown, played and hidden
// without the content build.
class ViewsTest : public ::testing::Test {
public:
    static peaks::LocViewJson Record(const std::string& id, const std::string& type, float x, float y, float width,
                                     float height);

protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames of 1/100 s for about that long.
    void Run(float seconds);
    void Frame(float seconds);

    static void AddTemplate(const std::string& id, const std::string& json);
    // A picture of that many pixels, every texel of the given red.
    static void AddSprite(const std::string& id, int width, int height, uint8_t red = 255);
    // A vector clip of that many frames at that rate, each frame the picture "test_frame".
    static void AddClip(const std::string& id, int frames, float rate = 10);
    static void AddText(const std::string& id, const std::string& text);
    // The object templates the views take their objects from, as the map's content shapes them.
    static void AddViewTemplates();

    std::unique_ptr<engine::Scene> scene_;
    engine::Node* root_ = nullptr;
    std::vector<std::string> added_;
};

} // namespace test
