#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"

namespace peaks {

class GameState;

enum class ChooseSavingType : int32_t { Local = 0, Server = 1 };

struct ChooseSavingData {
    ChooseSavingType Type = ChooseSavingType::Local;
    const GameState* State = nullptr;
    engine::Callback<void()> OnChoose;
    std::optional<std::string> DebugMessage;
};

// UNBUILT: the choice between two savings. Until it can be shown, the entries wait here for a
// choice (tests and the developer make it with Choose).
class ChooseSavingPopup {
public:
    static void Open(ChooseSavingData local, ChooseSavingData server);
    static bool IsOpen();
    static void Choose(ChooseSavingType type);
};

} // namespace peaks
