/*
 * Counts lives against the server clock and keeps recovery and occupation as start times, so that
 * time spent with the game closed counts too. ReadSettings and ReadStates supply the limits and
 * saved values; StartUpdating then settles them through Verify and lets each clock change run
 * TryRecover. Occupy marks a life without lowering the count, and ReturnOccupied or SpendOccupied
 * clears the mark. An OccupyTime of 0 means that no counted life is occupied.
 */
#include "economy/lives_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/settings_error.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"

namespace peaks {
namespace {
int64_t Now() {
    return Game::ServerTime().Now();
}

// The last second of the year 9999: a time read from a saving lies between the epoch and it, so
// that no difference of times taken from a damaged file overflows.
constexpr int64_t kLatestTime = 253402300799;

int64_t ReadTime(const engine::json::object& data, std::string_view key) {
    return std::clamp<int64_t>(DictUtils::ReadLong(data, key, 0), 0, kLatestTime);
}
} // namespace

void LivesSettings::Init(const LivesSettingsJson& json) {
    MaxCount = json.MaxCount;
    RecoverDuration = json.RecoverDuration;
    Buying.Init(json.Buying);
}

void LivesManager::ReadSettings(std::string_view json_text) {
    engine::json::Reader reader(SettingsFile);
    LivesSettingsJson json;
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    AtField(SettingsFile, "$.Buying", [&] { Settings.Init(json); });
}

void LivesManager::SetCount(int32_t value) {
    if (value < 0) throw std::invalid_argument(fmt::format("GameLives cant set count {} < 0", value));
    // Recovery starts when the count drops from full to below full, so this test needs the old
    // count_ and must precede the assignment. Going from 4 to 3 of 5 keeps the running start time.
    if (count_ >= Settings.MaxCount && value < Settings.MaxCount) RecoverStartTime = Now();
    count_ = value;
    OnChangeListeners.Invoke();
}

void LivesManager::Clear() {
    count_ = 0;
    RecoverStartTime = 0;
    OccupyTime = 0;
}

void LivesManager::ReadStates(const engine::json::object* data) {
    CountManager::ReadStates(data);
    if (!data) return;
    RecoverStartTime = ReadTime(*data, "recover");
    OccupyTime = ReadTime(*data, "occupy");
    const auto* infin = data->if_contains("infin");
    Infin.ReadStates(infin && infin->is_object() ? &infin->get_object() : nullptr);
}

engine::json::object LivesManager::GetStates() const {
    return {{"count", count_}, {"recover", RecoverStartTime}, {"occupy", OccupyTime}, {"infin", Infin.GetStates()}};
}

void LivesManager::StartUpdating(peaks::ServerTime& clock) {
    if (ServerTime) return;
    ServerTime = &clock;
    clock.OnChangeListeners.Add(this, &LivesManager::OnClockTick);
    Verify();
}

void LivesManager::OnClockTick() {
    if (TryRecover()) OnChange();
}

// Credits all full durations at once, up to the maximum, and leaves notifying to the caller. With
// a maximum of 5, count 2, duration 1800 and 4000 seconds elapsed, n is 2: the count becomes 4 and
// the start moves by 3600, so the remaining 400 seconds count towards the next life.
bool LivesManager::TryRecover() {
    if (count_ >= Settings.MaxCount) return false;
    // A clock far ahead of the recovery start must not wrap into a negative count of lives.
    const int64_t elapsed64 = std::max<int64_t>(0, Now() - RecoverStartTime);
    const int32_t elapsed = static_cast<int32_t>(std::min<int64_t>(elapsed64, std::numeric_limits<int32_t>::max()));
    // Must precede the division, which a duration of 0 would break.
    if (Settings.RecoverDuration <= 0) return false;
    int32_t n = elapsed / Settings.RecoverDuration;
    if (n < 1) return false;
    n = std::min(n, Settings.MaxCount - count_);
    count_ += n;
    RecoverStartTime += static_cast<int64_t>(n) * Settings.RecoverDuration;
    return true;
}

void LivesManager::Verify() {
    const int64_t now = Now();
    if (RecoverStartTime > now) {
        RecoverStartTime = now;
        engine::log::Error("Lives: recovering out of sync");
    }
    if (OccupyTime > now) {
        OccupyTime = now;
        engine::log::Error("Lives: occupy out of sync");
    }
    TryRecover();
    if (OccupyTime <= 0) return;
    if (count_ < Settings.MaxCount) {
        if (count_ > 0) --count_;
    } else {
        // At full count the life is taken only if it could not have recovered since. With a
        // duration of 1800 and an older RecoverStartTime, a life occupied 600 seconds ago is taken
        // and has 1200 seconds left; one occupied 2000 seconds ago has already come back.
        const int64_t t = std::max(OccupyTime, RecoverStartTime);
        if (std::max<int64_t>(0, now - t) < Settings.RecoverDuration) {
            RecoverStartTime = t;
            --count_;
        }
    }
    OccupyTime = 0;
}

// Not clamped: it is 0 or less when a life is due but no tick has run, or when a full count has
// left an old start time behind.
int64_t LivesManager::GetRecoverSecsLeft() const {
    return RecoverStartTime + Settings.RecoverDuration - Now();
}

void LivesManager::Refill() {
    SetCount(std::max(count_, Settings.MaxCount));
}

void LivesManager::Occupy() {
    if (OccupyTime > 0) throw std::logic_error("Cant LivesManager.Occupy, live is already occupied!");
    Infin.SetOccupy();
    if (!Infin.IsOccupying) {
        OccupyTime = Now();
        OnChange();
    }
}

void LivesManager::ReturnOccupied() {
    if (OccupyTime > 0 || Infin.IsOccupying) {
        OccupyTime = 0;
        OnChange();
        return;
    }
    // The second letter is a Cyrillic "е": the message is matched as it stands.
    throw std::logic_error("Cant LivesManager.R\xD0\xB5turnOccupied, live is not occupied!");
}

void LivesManager::SpendOccupied() {
    if (OccupyTime <= 0 && !Infin.IsOccupying) {
        throw std::logic_error("Cant LivesManager.SpendOccupied, live is not occupied!");
    }
    OccupyTime = 0;
    if (!Infin.IsOccupying) Spend(1);
}

void LivesManager::AddInfin(int64_t secs, bool hidden) {
    Infin.Add(secs);
    if (hidden) Infin.AddHidden(secs);
    if (count_ >= Settings.MaxCount) {
        OnChange();
        return;
    }
    // The hidden amount is the gap being filled, so it is taken before SetCount closes it: at 3 of
    // 5 it is 2.
    if (hidden) AddHidden(Settings.MaxCount - count_);
    SetCount(Settings.MaxCount);
}

} // namespace peaks
