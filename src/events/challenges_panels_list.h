#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"

namespace engine {
class Node;
}

namespace peaks {

// Which popup shows the challenges' panels.
enum class ChallengePanelMode { Start = 0, Win = 1, Lose = 2 };

// UNBUILT: the panels of the running challenges shown in the level popups. Until the challenges
// are in, the list stays empty: nothing to load, show, move or grow.
class ChallengesPanelsList {
public:
    using FollowUp = engine::Callback<void()>;

    void Refill(ChallengePanelMode) {}
    std::vector<std::string> GetIdsToLoad() const { return {}; }
    void Open() {}
    void Close() {}
    void UpdatePanels(engine::Node*) {}
    void TryShowAndHidePanels(bool) {}
    void PlayGrowingEffect(float) {}
    size_t Count() const { return 0; }

    // A panel's own button asks for its challenge's popup once the current popup is hidden.
    engine::Event<FollowUp> OnSomeClickListeners;
};

} // namespace peaks
