#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "events/challenge.h"

namespace peaks {

class FortuneWheelPanel;
class Price;

// One row of the wheel: what a spin costs while the row applies.
struct FortuneWheelUnit {
    // Tickets one spin costs.
    int32_t TicketsCount = 0;
    // The spin's price when it is bought for real money; null otherwise.
    std::shared_ptr<peaks::Price> Price;
};

// UNBUILT: the fortune-wheel challenge, as far as the map's HUD, the purchases and statistics read
// it: its tickets, its rows and the panel that shows them. Until the challenge is in, it has no
// tickets and no rows, so no purchase is a spin of it, and a spin closes at once without turning.
class ChallengeFortuneWheel : public Challenge {
public:
    ChallengeFortuneWheel() : Challenge(ChallengeType::FortuneWheel) {}

    int GetCurrentTicketsToSpin() const { return 0; }
    void SetPanel(FortuneWheelPanel* panel);
    // The spins made in this run.
    int32_t GetNumberOfSpins() const { return 0; }
    // The player's fortune tickets.
    int32_t TicketsCount() const { return 0; }
    // Spins once with the row's price; `on_close` runs once the wheel's popup has closed.
    void SpinOnceWithUnit(const FortuneWheelUnit&, engine::Callback<void()> on_close) {
        if (on_close) on_close();
    }

    std::vector<FortuneWheelUnit> Units;
    engine::Ref<FortuneWheelPanel> Panel;
};

} // namespace peaks
