#pragma once

#include <memory>

namespace engine {

class WallClock;
class RandomSource;
class Reachability;
class SettingsStore;
class DeviceInfo;
class Desktop;

// Where the game finds the services of the world outside it. Each starts as a working local
// default; the application installs the ones tied to the data folder at start-up, and a test or
// the drive tool swaps in its own (a virtual clock, a seeded random source, a forced network).
class Services {
public:
    static WallClock& Clock();
    static RandomSource& Random();
    static Reachability& Network();
    static SettingsStore& Store();
    static DeviceInfo& Device();
    static engine::Desktop& Desktop();

    // Each replaces one service and hands back the one it replaced; null installs the default.
    static std::unique_ptr<WallClock> SetClock(std::unique_ptr<WallClock> clock);
    static std::unique_ptr<RandomSource> SetRandom(std::unique_ptr<RandomSource> random);
    static std::unique_ptr<SettingsStore> SetStore(std::unique_ptr<SettingsStore> store);
    static std::unique_ptr<DeviceInfo> SetDevice(std::unique_ptr<DeviceInfo> device);
    static std::unique_ptr<engine::Desktop> SetDesktop(std::unique_ptr<engine::Desktop> desktop);

    // Puts every default back (between tests).
    static void ResetAll();
};

} // namespace engine
