#pragma once

#include <cstdint>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace peaks {

// UNBUILT: the cartoon location. Until it is in, a cartoon plays nothing and ends as soon as it
// starts, and the game never leaves the map for it.
class MultLocation : public engine::Object {
public:
    static constexpr int32_t IntroId = 1;

    // UNBUILT: LocationsManager.Mult, the cartoon location made on first use.
    static MultLocation& Get() {
        static MultLocation mult;
        return mult;
    }

    void SetSettings(int32_t mult_id) { MultId = mult_id; }
    void StartMult() {
        ++StartCount;
        OnStartListeners.Invoke();
        OnCompleteListeners.Invoke();
    }
    void EndMult() { OnEndListeners.Invoke(); }

    int32_t MultId = 0;
    int StartCount = 0;
    engine::Event<> OnStartListeners;
    engine::Event<> OnEndListeners;
    // Raised when the cartoon was played to its end or skipped.
    engine::Event<> OnCompleteListeners;
};

} // namespace peaks
