#pragma once

#include <cstdint>
#include <vector>

#include "core/state/kept_state.h"
#include "engine/base/event.h"
#include "scripted/tutorial_id.h"

namespace peaks {

// UNBUILT: the tutorials; the shown ones pass through the saved game unchanged. Until the
// tutorial runtime is in, a shown tutorial is only recorded: it counts as seen at once (for this
// run only, so nothing is announced), and whoever waits for it waits for OnCompleteListeners,
// which nothing raises yet.
class TutorialsManager : public KeptState {
public:
    void Init() {}

    void Show(TutorialId id) { Show(static_cast<int32_t>(id)); }
    void Show(int32_t id) {
        ShownNow.push_back(id);
        SetShowed(id);
    }
    // UNBUILT: TutorialSettingsDict.Has(id); no tutorial settings are read yet, so none is held.
    bool HasSettings(int32_t) const { return false; }
    bool IsShowed(TutorialId id) const { return IsShowed(static_cast<int32_t>(id)); }
    bool IsShowed(int32_t id) const;
    void SetShowed(int32_t id);

    // A tutorial is running; the back key and some taps are ignored meanwhile.
    bool Active = false;
    // The tutorial's shade is fading in or out; buttons wait meanwhile.
    bool IsFading = false;
    // Ids marked as shown, in the order they were marked.
    std::vector<int32_t> ShowedIds;
    // Every tutorial asked for, in order, until the runtime shows them.
    std::vector<int32_t> ShownNow;
    // Raised whenever the running tutorial chain has finished or was skipped.
    engine::Event<> OnCompleteListeners;
};

inline bool TutorialsManager::IsShowed(int32_t id) const {
    for (int32_t showed : ShowedIds) {
        if (showed == id) return true;
    }
    return false;
}

inline void TutorialsManager::SetShowed(int32_t id) {
    if (!IsShowed(id)) ShowedIds.push_back(id);
}

} // namespace peaks
