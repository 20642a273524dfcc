#pragma once

#include <cstdint>
#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/callback.h"

namespace peaks {

class ISolitaireBridge;

// The undo booster. It records one step per move with the streak count before it, and takes back
// the last one: a taken board card goes back to its place, or a turned card back on top of the
// draw pile, and the previous current card returns from the discard pile. Events that cannot be
// taken back (a claimed streak, a joker, added cards, the special kinds' steps) drop every step.
class FieldUndo : public Controller {
public:
    using Action = engine::Callback<void()>;

    explicit FieldUndo(peaks::Field* field);
    ~FieldUndo() override;

    void AddStep();
    void ResetSteps();
    bool CanUndo() const;
    // Runs on_confirm_usage (which spends the booster) only when an undo runs.
    bool Undo(Action on_confirm_usage, Action on_complete);
    void Clear() override;

    int32_t UndoSteps() const { return undo_steps_; }
    const std::vector<int32_t>& StreakValues() const { return streak_values_; }

private:
    void OnMovedBack();

    int32_t undo_steps_ = 0;
    std::vector<int32_t> streak_values_; // a stack: newest last
    ISolitaireBridge* bridge_ = nullptr;
};

} // namespace peaks
