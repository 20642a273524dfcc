/*
 * Flips a per-locker flag and runs a hook shared by all lockers only on a change, setting the flag
 * first.
 */
#include "core/input/mouse_locker.h"

namespace peaks {

void MouseLocker::Lock() {
    if (locked_) return;
    locked_ = true;
    ActionLock();
}

void MouseLocker::Unlock() {
    if (!locked_) return;
    locked_ = false;
    ActionUnlock();
}

void MouseLocker::Init(Action action_lock, Action action_unlock) {
    ActionLock = std::move(action_lock);
    ActionUnlock = std::move(action_unlock);
}

} // namespace peaks
