#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/callback.h"

namespace peaks {

class Reward;

// UNBUILT: the popup that shows a reward just received; it never grants anything, its opener
// has already done that. Until it can be shown, each opening is counted and the popup closes at
// once, so that what waits for it goes on.
class RewardPopup {
public:
    using Action = engine::Callback<void()>;

    // A reward of a chapter's completion, or of none when `chapter_id` is -1.
    static void Open(int32_t chapter_id, std::shared_ptr<Reward> reward, Action on_close);

    // Openings since the count was last set to 0.
    static int& OpenCount();
};

} // namespace peaks
