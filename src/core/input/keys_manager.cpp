#include "core/input/keys_manager.h"

#include "core/input/mouse.h"
#include "core/input/standins.h"
#include "engine/input/input.h"

namespace peaks {

void KeysManager::Update() {
    if (!engine::Input::KeyReleased(kBackKey)) return;
    if (IsLocked(kBackKey)) return;
    if (standin::mouse != nullptr && standin::mouse->Locked()) return;
    if (standin::tutorial_active) return;
    OnBackListeners.Invoke();
}

bool KeysManager::IsLocked(const std::string& key) const {
    auto found = KeyLock.find(key);
    return found == KeyLock.end() || found->second;
}

} // namespace peaks
