#pragma once

#include "core/state/kept_state.h"

namespace peaks {

// UNBUILT: the tutorials; the shown ones pass through the saved game unchanged.
class TutorialsManager : public KeptState {
public:
    void Init() {}
    // A tutorial is running; the back key and some taps are ignored meanwhile.
    bool Active = false;
    // The tutorial's shade is fading in or out; buttons wait meanwhile.
    bool IsFading = false;
};

} // namespace peaks
