#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "cardgame/logic/card_enums.h"

namespace peaks {

class Card;

// The kinds of a petard task's condition.
enum class PetardTaskType : int32_t { Suit = 0, Rank = 1, Color = 2 };

// One task of a petard: the level file gives its number and, optionally, the board card it is
// pinned to; the construction pins it and gives it a condition taken from that card.
struct PetardTask {
    int32_t Id = 0;
    int32_t PinnedCardId = -1; // -1: the task picks its card itself
    CardSuit Suit = CardSuit::Unknown;
    CardRank Rank = CardRank::Unknown;
    bool CheckOnlyColor = false;
    Card* PinnedCard = nullptr;
    Card* UndoCard = nullptr; // the matched card that ticked it off
    bool IsExecuted = false;
    bool IsDistributed = false;

    bool IsAutomatic() const { return PinnedCard == nullptr && PinnedCardId == -1; }
    std::string ToString() const;
    // The matched card meets the condition and the task is still open.
    bool Check(const Card* card) const;
    void Execute(Card* card);
    bool TryRollback(const Card* card);
    void Reset();
    void Distribute(PetardTaskType type);
    void PinCard(Card* card);
    void PinCard(int32_t id) { PinnedCardId = id; }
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
