#pragma once

#include "engine/base/object.h"
#include "events/challenge.h"

namespace peaks {

class FortuneWheelPanel;

// UNBUILT: the fortune-wheel challenge, as far as the map's HUD reads it: its tickets and the
// panel that shows them. Until the challenge is in, it has no tickets.
class ChallengeFortuneWheel : public Challenge {
public:
    ChallengeFortuneWheel() : Challenge(ChallengeType::FortuneWheel) {}

    int GetCurrentTicketsToSpin() const { return 0; }
    void SetPanel(FortuneWheelPanel* panel);

    engine::Ref<FortuneWheelPanel> Panel;
};

} // namespace peaks
