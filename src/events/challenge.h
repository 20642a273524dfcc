#pragma once

#include <cstdint>

#include "engine/base/object.h"

namespace peaks {

enum class ChallengeType : int32_t { None = 0, Pumpkin = 1, Lottery = 2, Hat = 3, FortuneWheel = 4 };

// UNBUILT: one challenge of the live events, as far as its neighbours read it. Until the
// challenges are in, none is configured.
class Challenge : public engine::Object {
public:
    explicit Challenge(ChallengeType type) : Type(type) {}

    const ChallengeType Type;
};

} // namespace peaks
