#pragma once

namespace peaks {

// Adds (on) or removes (off) a click listener on an element that may be missing; the element is
// anything with OnClickListeners, such as an InteractiveObject or a KivButton.
template <class Target, class Owner, class Method>
void ListenClick(Target* target, bool on, Owner* owner, Method method) {
    if (!target) return;
    if (on) {
        target->OnClickListeners.Add(owner, method);
    } else {
        target->OnClickListeners.Remove(owner, method);
    }
}

} // namespace peaks
