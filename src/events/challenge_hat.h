#pragma once

#include <cstdint>

#include "events/challenge.h"

namespace peaks {

// UNBUILT: the hat challenge, whose hat grows a stage with the levels won. Until it is in, its
// hat stays at the first stage.
class ChallengeHat : public Challenge {
public:
    ChallengeHat() : Challenge(ChallengeType::Hat) {}

    int32_t GetCurrentStage() const { return 0; }
};

} // namespace peaks
