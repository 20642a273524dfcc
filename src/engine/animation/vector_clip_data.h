#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/render/color.h"

namespace engine {

// One sprite of a frame, placed relative to the clip's node.
struct VectorClipPart {
    SpritePtr sprite;
    glm::vec2 offset{0, 0};
    float rotation = 0; // degrees, counter-clockwise
    glm::vec2 scale{1, 1};
    Color color;
};

// A frame is one sprite or a set of parts drawn in order.
struct VectorClipFrame {
    std::vector<VectorClipPart> parts;
};

// The frames of a vector clip and the rate they were drawn at; shared by every clip showing them.
struct VectorClipData {
    std::string name;
    float rate = 24; // frames per second
    std::vector<VectorClipFrame> frames;
};

// Reads a clip from its JSON form (see docs/content.md); null, with the errors in the reader,
// when it is broken.
std::shared_ptr<const VectorClipData> ReadVectorClip(const boost::json::value& v, json::Reader& reader,
                                                     const SpriteLookup& sprites);

} // namespace engine
