#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string_view>

#include "economy/buying_settings.h"
#include "economy/count_manager.h"
#include "economy/infin_manager.h"

namespace peaks {

class ServerTime;

struct LivesSettingsJson {
    int32_t MaxCount = 0;
    int32_t RecoverDuration = 0;
    BuyingSettingsJson Buying;
};
BOOST_DESCRIBE_STRUCT(LivesSettingsJson, (), (MaxCount, RecoverDuration, Buying))

class LivesSettings {
public:
    void Init(const LivesSettingsJson& json);
    int32_t MaxCount = 0;
    // Seconds per life; 0 or less means lives never come back by themselves.
    int32_t RecoverDuration = 0;
    BuyingSettings Buying;
};

// The player's lives: a counter with a maximum, one life back after each full recovery duration
// below it, and a window of infinite lives. Playing a level occupies a life rather than spending
// it: a win gives it back, a loss or leaving spends it, and one still occupied at start-up (the game
// was closed mid-level) is settled once by Verify.
class LivesManager : public CountManager {
public:
    static constexpr const char* SettingsFile = "lives_settings";

    void ReadSettings(std::string_view json_text);

    void SetCount(int32_t value) override;
    void Clear() override;
    void ReadStates(const engine::json::object* data) override;
    engine::json::object GetStates() const override;

    // Once, from the game's start: keeps the clock, ticks recovery on its change event, repairs the
    // stored times.
    void StartUpdating(peaks::ServerTime& clock);
    bool TryRecover();
    void Verify();

    bool CanPlay() const { return count_ > 0 || Infin.IsActiveVisible(); }
    bool IsRecovering() const { return count_ < Settings.MaxCount; }
    int64_t GetRecoverSecsLeft() const;
    // Fills up to the maximum; never lowers a count that rewards took above it.
    void Refill();
    void Occupy();
    void ReturnOccupied();
    void SpendOccupied();
    bool IsInfin() const { return Infin.IsActiveVisible(); }
    void AddInfin(int64_t secs, bool hidden);
    void CheatSetCount(int32_t n) { SetCount(n); }

    LivesSettings Settings;
    InfinManager Infin;
    int64_t RecoverStartTime = 0;
    int64_t OccupyTime = 0;
    peaks::ServerTime* ServerTime = nullptr;

private:
    void OnClockTick();
};

} // namespace peaks
