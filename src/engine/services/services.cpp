/*
 * Keeps one registry for the whole process, with a slot for each service, and answers the
 * accessors from it. A slot builds its default when it is first asked, and the setters swap in
 * another object and return the old one to the caller. The accessors give out plain references, so
 * one obtained earlier dangles once the replaced object is destroyed; ResetAll destroys them at
 * once by dropping what Replace returns.
 */
#include "engine/services/services.h"

#include "engine/services/desktop.h"
#include "engine/services/device_info.h"
#include "engine/services/random_source.h"
#include "engine/services/reachability.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"

namespace engine {

namespace {

// T is what callers see and Default the class built for it, which must be constructible without
// arguments. T itself is built when no Default is named, so it must not be abstract then.
template <class T, class Default = T>
struct Slot {
    std::unique_ptr<T> service;
    T& Get() {
        // Emptiness is the only sign that a default is needed, so after Replace(nullptr) the next
        // Get builds a fresh one.
        if (!service) service = std::make_unique<Default>();
        return *service;
    }
    std::unique_ptr<T> Replace(std::unique_ptr<T> next) {
        std::unique_ptr<T> previous = std::move(service);
        service = std::move(next);
        return previous;
    }
};

struct Registry {
    Slot<WallClock, SystemClock> clock;
    Slot<RandomSource, SeededRandom> random;
    Slot<Reachability> network;
    Slot<SettingsStore> store;
    Slot<DeviceInfo> device;
    Slot<engine::Desktop> desktop;
};

Registry& Get() {
    // Made on the first call, so it is ready even for code that runs during static initialisation.
    static Registry registry;
    return registry;
}

} // namespace

WallClock& Services::Clock() {
    return Get().clock.Get();
}
RandomSource& Services::Random() {
    return Get().random.Get();
}
Reachability& Services::Network() {
    return Get().network.Get();
}
SettingsStore& Services::Store() {
    return Get().store.Get();
}
DeviceInfo& Services::Device() {
    return Get().device.Get();
}
engine::Desktop& Services::Desktop() {
    return Get().desktop.Get();
}

std::unique_ptr<WallClock> Services::SetClock(std::unique_ptr<WallClock> clock) {
    return Get().clock.Replace(std::move(clock));
}
std::unique_ptr<RandomSource> Services::SetRandom(std::unique_ptr<RandomSource> random) {
    return Get().random.Replace(std::move(random));
}
std::unique_ptr<SettingsStore> Services::SetStore(std::unique_ptr<SettingsStore> store) {
    return Get().store.Replace(std::move(store));
}
std::unique_ptr<DeviceInfo> Services::SetDevice(std::unique_ptr<DeviceInfo> device) {
    return Get().device.Replace(std::move(device));
}
std::unique_ptr<engine::Desktop> Services::SetDesktop(std::unique_ptr<engine::Desktop> desktop) {
    return Get().desktop.Replace(std::move(desktop));
}

void Services::ResetAll() {
    Registry& registry = Get();
    registry.clock.Replace(nullptr);
    registry.random.Replace(nullptr);
    registry.network.Replace(nullptr);
    registry.store.Replace(nullptr);
    registry.device.Replace(nullptr);
    registry.desktop.Replace(nullptr);
}

} // namespace engine
