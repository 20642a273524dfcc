#pragma once

#include <glm/vec3.hpp>

#include <array>

#include "cardgame/display/card_view.h"
#include "cardgame/display/effect.h"

namespace peaks {

class Card;
class CardCreateParticlesView;
class CardGlowView;

// The lottery ticket on the table: a card view with a ticket of its own. On the board it lies one
// step below the card it hides under (which shares its layer), so that only its ends show.
class LotteryCardView : public CardView {
public:
    static constexpr const char* PrefabName = "LotteryCardView";

    void MoveToDepth(int depth) override;
};

// The ticket flies in from outside the screen, past the middle, and tucks itself under the card
// it hides beneath. The logic may go on before it has landed.
class LotteryTicketCreateEffect : public Effect {
public:
    static constexpr const char* LotteryTicketSound = "sc_lottery_ticket";
    static constexpr float FlyDuration = 0.8f;
    static constexpr float MidWaitDuration = 0.6f;
    static constexpr float MoveToFinalPosDuration = 0.6f;
    static inline const glm::vec3 MidPoint{0, 0, -4};
    static inline const std::array<glm::vec3, 4> FlyPoints{glm::vec3{9, 10, 2}, glm::vec3{9, -4.5f, 1},
                                                           glm::vec3{0, -4.5f, 0}, MidPoint};
    static inline const glm::vec3 ZOffset{0, 0, 0.01f};

    LotteryCardView* View = nullptr;

    void Start(Card* ticket);
    const char* ClassName() const override { return "LotteryTicketCreateEffect"; }

protected:
    void Clear() override;

private:
    void SetFinalPositionAndComplete();
    void FaceMotion();
    Card* card_ = nullptr;
    glm::vec3 last_position_{0};
};

// The collected ticket flies to the middle of the screen, glows, and goes into the vault, which
// pulses. The cards beneath it are freed while it glows.
class LotteryTicketDestroyEffect : public Effect {
public:
    static constexpr const char* LotteryTicketSound = "sc_lottery_ticket";
    static constexpr float Delay = 0.4f;
    static constexpr float FlyToMidDuration = 0.6f;
    static constexpr float WaitMidDuration = 0.6f;
    static constexpr float FlyToVaultDuration = 0.8f;
    static inline const glm::vec3 MidPos{0, 0, -6};

    LotteryCardView* View = nullptr;
    CardCreateParticlesView* AppearView = nullptr;
    CardGlowView* GlowView = nullptr;
    engine::Event<> OnReadyToReleaseListeners;

    void Start(Card* card);
    const char* ClassName() const override { return "LotteryTicketDestroyEffect"; }

protected:
    void Clear() override;

private:
    void ShowGlowAndRelease();
    void FlyToVault();
    void FaceMotion();
    void PulseAndComplete();
    void KillDecorations();
    glm::vec3 last_position_{0};
};

} // namespace peaks
