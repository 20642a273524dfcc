#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/event.h"

namespace peaks {

// Raises the back event when the back key (Escape on the desktop) is released. Keys carry a
// lock flag each, and a key that was never set counts as locked, so the back key does nothing
// until the game has started and unlocked it; screens that must not be left lock it meanwhile.
// The back key is also ignored while the mouse is locked or a tutorial runs.
class KeysManager {
public:
    // The engine's name of the back key.
    static constexpr const char* kBackKey = "Escape";

    KeysManager() = default;

    // Every frame, after the mouse.
    void Update();

    bool IsLocked(const std::string& key) const;
    void Lock(const std::string& key) { SetLock(key, true); }
    void Unlock(const std::string& key) { SetLock(key, false); }
    void SetLock(const std::string& key, bool state) { KeyLock[key] = state; }

    std::unordered_map<std::string, bool> KeyLock;
    engine::Event<> OnBackListeners;
};

} // namespace peaks
