#pragma once

#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/object.h"

namespace peaks {

class Card;
class Effect;
class KivTween;

// Helps a player who hesitates. Every move restarts a timer; when it runs out first, the board
// cards the current card can take glow, or, with none, the top card of the draw pile. Apart from
// the timer it lights the joker button when one more card would complete the streak or few cards
// are left, and it tells the field logic whether a match was possible before a draw.
class FieldHints : public Controller {
public:
    explicit FieldHints(peaks::Field* field);
    ~FieldHints() override;

    void RestartTimers();
    void ResetTimers();
    Card* FindHint() const;
    void HighlightUndoButton();
    void Clear() override;

    // Seconds before a hint; 0 or less turns the timed hints off.
    float HintDelay = -1.0f;

    bool IsHintPending() const;
    const std::vector<engine::Ref<Effect>>& HighlightEffects() const { return highlight_effects_; }

private:
    std::vector<Card*> CollectHints() const;
    void ShowBoardHints();
    void ShowLibraryHint();

    KivTween* tween_ = nullptr;
    std::vector<int> pending_ids_; // the cards of the pending hint, by id
    std::vector<engine::Ref<Effect>> highlight_effects_;
};

} // namespace peaks
