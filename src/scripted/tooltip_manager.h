#pragma once

#include <glm/vec3.hpp>

#include <string>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class Reward;

// UNBUILT: the tooltips.
class TooltipManager : public engine::Object {
public:
    // UNBUILT: shows a text beside a target; until the tooltips are in, the last one is only kept.
    void Show(const std::string& text, engine::Node* target, const glm::vec3& offset) {
        LastText = text;
        LastTarget = target;
        LastOffset = offset;
    }
    // UNBUILT: shows a reward's items beside a target, offset by (x, y); until the tooltips are
    // in, the last one is only kept.
    void Show(const Reward& reward, engine::Node* target, float offset_x, float offset_y) {
        LastReward = &reward;
        LastTarget = target;
        LastOffset = {offset_x, offset_y, 0};
        ++RewardsShown;
    }
    const Reward* LastReward = nullptr;
    int RewardsShown = 0;
    std::string LastText;
    engine::Node* LastTarget = nullptr;
    glm::vec3 LastOffset{0.0f};
};

} // namespace peaks
