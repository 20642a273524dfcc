#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "cardgame/logic/card_enums.h"

namespace peaks {

// One task of a petard: which card it is pinned to.
struct PetardTask {
    int32_t Id = 0;
    int32_t PinnedCardId = 0;
};

// One card of a level file, as the level reader fills it. The covering table of the level refers
// to board cards by Index.
struct CardData {
    int32_t Index = 0;
    CardType Type = CardType::Unknown;
    CardRank Rank = CardRank::Default;
    CardSuit Suit = CardSuit::Unknown;
    int32_t Power = 0;
    int32_t Group = 0;
    int32_t Layer = 0;
    glm::vec3 Position{0.0f};
    float Rotation = 0.0f;
    int32_t UnstableStep = 0;
    int32_t UnstableTimeout = 0;
    std::optional<std::vector<PetardTask>> BlockerTasks;
    glm::vec2 Size{1.0f, 1.0f};
};

} // namespace peaks
