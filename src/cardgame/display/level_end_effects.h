#pragma once

#include <glm/vec3.hpp>

#include <span>
#include <vector>

#include "cardgame/display/complete_level_effect_view.h"
#include "cardgame/display/effect.h"

namespace peaks {

class Card;
class CoinsView;

// At the level's end the piles and the streaks counter slide off the table.
class HidePilesEffect : public Effect {
public:
    static constexpr float Duration = 0.4f;
    static inline const glm::vec3 Offset{0, -4, 0};

    // The draw pile, the discard pile and the current card.
    void Start(std::span<Card* const> cards);
    const char* ClassName() const override { return "HidePilesEffect"; }
};

// The cards left in the draw pile are thrown away one after another, each for a "+ n" of coins
// that grows with its place in the row unless the vault pays fixed rewards.
class LastBlastEffect : public Effect {
public:
    static constexpr const char* Sound = "sc_last_blast";
    static constexpr float Duration = 0.3f;
    static constexpr float Delay = 0.15f;

    std::vector<CoinsView*> Texts;
    // Raised as each card leaves, with its place (from 1) and the card; the logic pays its coins.
    engine::Event<int, Card*> OnCardRemoveFromLibraryListeners;

    void Start(std::span<Card* const> cards);
    static float CalcDelay(int order);
    CoinsView* CreateTextView(const glm::vec3& coords, const glm::vec3& scale, int start_value);
    const char* ClassName() const override { return "LastBlastEffect"; }

protected:
    void Clear() override;

private:
    void Throw(int order, Card* card, CoinsView* label);
};

// The level-complete banner, tinted by how hard the level was.
class CompleteLevelEffect : public Effect {
public:
    CompleteLevelEffectViewSprite* View = nullptr;

    void Init(LevelHard hard, int additional_coins);
    void Start();
    const char* ClassName() const override { return "CompleteLevelEffect"; }

protected:
    void Clear() override;
};

} // namespace peaks
