#pragma once

#include <cstdint>

#include "cardgame/logic/controller.h"
#include "cardgame/logic/level_hard.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/base/routine.h"

namespace peaks {

class Card;
class SolitaireLevelData;
enum class CurrencyType : int32_t;

// The flow of one level: it constructs and deals the field, turns the first card, carries out the
// player's two moves (take an open board card onto the current card, or turn the top card of the
// draw pile), decides the win and the loss, and takes the field down when the player leaves.
// It never draws. Every visible step is an effect of the field view, and the step routines wait,
// a frame at a time, while a critical effect plays; that wait is the only meeting point of the
// rules and the animation.
class FieldLogic : public Controller {
public:
    using Currencies = engine::OrderedMap<CurrencyType, int32_t>;

    explicit FieldLogic(peaks::Field* field);
    ~FieldLogic() override;

    bool IsFullyRandom = false;
    bool HaveWon = false;
    int32_t AdditionalCoins = 0;
    LevelHard Hard = LevelHard::Normal;

    engine::Event<> OnCompleteListeners;
    engine::Event<> OnDeconstructFieldCompleteListeners;
    engine::Event<int32_t, const Currencies&> OnWinListeners;
    engine::Event<> OnLoseListeners;

    // A critical effect is playing.
    bool EffectsPlaying() const;
    // Play has begun (the first card is turned) and the level is not won yet: the time in which
    // hints may be scheduled.
    bool IsPlaying() const { return playing_ && !HaveWon; }

    void ConstructField(const SolitaireLevelData& level, int32_t seed, float luck, float streaks_difficulty,
                        bool is_fully_random);
    void TakeFirstCard(engine::Callback<void()> on_complete);
    void Match(Card* card);
    void TakeCard();
    void UpdateTasks();
    void TryLose();
    void OnPlayerAction();
    void DeconstructField();
    void PlayHidePilesEffect();
    void PlayCompleteLevelEffect();
    void Clear() override;

private:
    engine::Routine ConstructRoutine();
    engine::Routine TakeFirstCardRoutine();
    engine::Routine WinRoutine();
    engine::Routine DeconstructRoutine();
    // Waits while a critical effect plays; passes at once otherwise.
    engine::While WaitEffects();
    bool EffectsPlayingTest() { return EffectsPlaying(); }

    engine::Callback<void()> first_card_complete_;
    bool playing_ = false;
};

} // namespace peaks
