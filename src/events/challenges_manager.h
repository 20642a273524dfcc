#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "events/challenge.h"

namespace peaks {

// UNBUILT: the challenges; their states pass through the saved game unchanged. Init listens for a level
// left unfinished by the previous run. No challenge is configured until their settings are read.
class ChallengesManager : public KeptState {
public:
    void Init();
    void UpdateAfterLoseLevel() { ++levels_lost_; }
    int LevelsLost() const { return levels_lost_; }

    // The challenge of that kind; none when it is not configured.
    Challenge* Find(ChallengeType type) const {
        for (const auto& challenge : Challenges) {
            if (challenge && challenge->Type == type) return challenge.get();
        }
        return nullptr;
    }

    // The challenge with that id ("Pumpkin", "Hat" ...); none when it is not configured.
    Challenge* Find(const std::string& id) const {
        for (const auto& challenge : Challenges) {
            if (challenge && challenge->Id == id) return challenge.get();
        }
        return nullptr;
    }
    // The challenge registered under the kind's name when it is of that class; else none.
    template <class T>
    T* Find(ChallengeType type) const {
        return dynamic_cast<T*>(Find(std::string(ChallengeTypeName(type))));
    }

    // In registry order.
    std::vector<std::unique_ptr<Challenge>> Challenges;

private:
    int levels_lost_ = 0;
};

} // namespace peaks
