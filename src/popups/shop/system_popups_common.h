#pragma once

#include <string>

#include "engine/base/event.h"

namespace peaks::system_popups {

// Adds or removes one handler, as a popup starts or stops listening.
template <class Owner>
void Listen(engine::Event<>* event, bool on, Owner* owner, void (Owner::*method)()) {
    if (!event) return;
    if (on) {
        event->Add(owner, method);
    } else {
        event->Remove(owner, method);
    }
}

} // namespace peaks::system_popups
