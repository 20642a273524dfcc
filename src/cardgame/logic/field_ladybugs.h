#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cardgame/logic/controller.h"
#include "engine/base/object.h"

namespace peaks {

class Effect;
class LadybugCard;
class Random;

// The level's ladybug. When play begins it flies in and lands on a random open ladybug card;
// every second player action it moves on to another; when a single ladybug card is left and open
// it flies away for good. It remembers where it sat so that undo can put it back.
class FieldLadybugs : public Controller {
public:
    static constexpr int32_t MaxSteps = 2;

    explicit FieldLadybugs(peaks::Field* field);
    ~FieldLadybugs() override;

    bool IsActive = false;
    int32_t CurrentStep = 0;
    std::vector<LadybugCard*> PrevCards; // a stack: newest last
    LadybugCard* NextCard = nullptr;
    LadybugCard* CurrentBlockedCard = nullptr;
    bool GameStarted = false;
    bool LadybugLanded = false;
    engine::Ref<Effect> LadybugEffect;

    void Prepare(int32_t seed);
    void OnGameStart();
    void OnPlayerAction();
    void OnUndo();
    void PlayFakeMatchEffect();
    void OnCardReadyToBlock(LadybugCard* card);
    // Sends the ladybug off the screen (the last card is free, or the level is left).
    void PlayFlyOffScreenLadybugEffect();
    void Clear() override;

    peaks::Random& GetRandom() { return *random_; }

private:
    LadybugCard* FindRandomCardToLand();
    bool BlockRandomCard();
    void BlockCard(LadybugCard* card);
    void TryLandFromOffscreen();
    bool TryUnlockLastCard();
    void PlayLandLadybugEffect(LadybugCard* card);
    void KillFlight();
    void OnLadybugLand(LadybugCard* card);
    void OnFlightComplete(Effect* effect);

    std::unique_ptr<peaks::Random> random_;
};

} // namespace peaks
