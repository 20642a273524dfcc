#pragma once

#include "events/challenge.h"

namespace peaks {

// UNBUILT: the lottery challenge, which puts a ticket into some levels. Until its schedule of
// ticket levels is in, no level carries one.
class ChallengeLottery : public Challenge {
public:
    ChallengeLottery() : Challenge(ChallengeType::Lottery) {}

    // The level about to be played carries a ticket.
    bool IsActiveOnCurrentLevel() const { return false; }
};

} // namespace peaks
