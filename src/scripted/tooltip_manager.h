#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

// UNBUILT: the tooltips.
class TooltipManager : public engine::Object {
public:
    // UNBUILT: shows a text beside a target; until the tooltips are in, the last one is only kept.
    void Show(const std::string& text, engine::Node* target, const glm::vec3& offset) {
        LastText = text;
        LastTarget = target;
        LastOffset = offset;
    }
    std::string LastText;
    engine::Node* LastTarget = nullptr;
    glm::vec3 LastOffset{0.0f};
};

} // namespace peaks
