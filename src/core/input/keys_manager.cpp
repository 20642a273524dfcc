#include "core/input/keys_manager.h"

#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/input/input.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

void KeysManager::Update() {
    if (!engine::Input::KeyReleased(kBackKey)) return;
    if (IsLocked(kBackKey)) return;
    if (Game::Mouse().Locked()) return;
    // Also between two tips of a chain: what the key opened would lie under the next one.
    if (Game::Tutorial().Busy()) return;
    OnBackListeners.Invoke();
}

bool KeysManager::IsLocked(const std::string& key) const {
    auto found = KeyLock.find(key);
    return found == KeyLock.end() || found->second;
}

} // namespace peaks
