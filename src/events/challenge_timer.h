#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class TimerView;

// The time left of a challenge, in its popup and on its panels; never below zero.
class ChallengeTimer {
public:
    ChallengeTimer();
    ~ChallengeTimer();

    // A missing view shows nothing; its child "Text" gets the time.
    void Init(engine::Node* transform);
    void SetTime(int64_t secs);
    void SetVisible(bool value);
    int64_t Secs() const { return secs_; }

private:
    engine::Ref<engine::Node> transform_;
    std::unique_ptr<TimerView> timer_;
    int64_t secs_ = 0;
};

} // namespace peaks
