#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

// UNBUILT: the tooltips. Until they are in, showing one shows nothing.
class TooltipManager : public engine::Object {
public:
    // Hides any tooltip and shows the text beside the target, moved by the offset; it hides on the
    // next press or the back key.
    void Show(const std::string& /*text*/, engine::Node* /*target*/, glm::vec2 /*offset*/ = {0.0f, 0.0f}) {}
};

} // namespace peaks
