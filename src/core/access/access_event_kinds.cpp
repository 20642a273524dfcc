/*
 * Answers conditions about adventures, challenges and the fortune wheel. Init keeps the settings'
 * id, and the time and place kinds also have their base read the range. Evaluation fetches the
 * facts through Src(), so a result follows the live state; the elapsed-time kinds subtract a
 * recorded time from Now and let AccessMinMaxLong compare the difference.
 */
#include "core/access/access_event_kinds.h"

#include <optional>

#include "core/access/access_json.h"
#include "core/access/access_sources.h"

namespace peaks {

namespace {

AccessSources& Src() {
    return AccessSources::Current();
}

constexpr const char* kSeasonPassId = "Battlepass";

// Settings name registered adventures; one that is not reads as never started.
AccessSources::AdventureFacts FindAdventure(const std::string& id) {
    for (auto& adventure : Src().Adventures()) {
        // Returns a copy, so the caller's facts do not depend on the list that was searched.
        if (adventure.id == id) return adventure;
    }
    return {};
}

// Differences of clock times wrap rather than overflow: an end "at the end of time" gives a
// value far below zero, as it should.
int64_t Since(int64_t now, int64_t then) {
    // Signed overflow is undefined, while unsigned subtraction wraps and converts back to the
    // expected sign: now 100 and then 160 give -60.
    return static_cast<int64_t>(static_cast<uint64_t>(now) - static_cast<uint64_t>(then));
}

} // namespace

void AccessAdventureActive::Init(const AccessJson& data) {
    Id = data.Id;
}
bool AccessAdventureActive::IsEnabled() {
    return Src().AdventureIsActive(Id);
}

void AccessLastActiveAdventureActive::Init(const AccessJson& data) {
    Id = data.Id;
}
bool AccessLastActiveAdventureActive::IsEnabled() {
    // Answered before the source is asked. The negated kind builds on this result, so for the
    // season pass it always holds.
    if (Id == kSeasonPassId) return false;
    auto last = Src().LastActiveAdventure();
    return last && *last == Id;
}

void AccessAdventurePlaceTaken::Init(const AccessJson& data) {
    AccessMinMax::Init(data);
    Id = data.Id;
}
int32_t AccessAdventurePlaceTaken::GetCurrentValue() {
    return FindAdventure(Id).place;
}

void AccessTimeSinceAdventureStart::Init(const AccessJson& data) {
    AccessMinMaxLong::Init(data);
    Id = data.Id;
}
int64_t AccessTimeSinceAdventureStart::GetCurrentValue() {
    return Since(Src().Now(), FindAdventure(Id).start_time);
}

void AccessTimeSinceAdventureEnd::Init(const AccessJson& data) {
    AccessMinMaxLong::Init(data);
    Id = data.Id;
}
int64_t AccessTimeSinceAdventureEnd::GetCurrentValue() {
    // With a finish time of 0 the result is the whole of Now, so a range with only a small Min can
    // also hold while the adventure runs.
    return Since(Src().Now(), FindAdventure(Id).finish_time);
}

void AccessAdventureEverStarted::Init(const AccessJson& data) {
    Id = data.Id;
}
bool AccessAdventureEverStarted::IsEnabled() {
    // A start time of 0 means never started, which is also how an unregistered id reads.
    return FindAdventure(Id).start_time > 0;
}

void AccessAdventureNextInQueue::Init(const AccessJson& data) {
    Id = data.Id;
}
bool AccessAdventureNextInQueue::IsEnabled() {
    return Id == Src().NextAdventureInQueue();
}

bool AccessSomeAdventureIsActive::IsEnabled() {
    for (const auto& adventure : Src().Adventures()) {
        // The season pass is skipped even when active, so on its own it leaves this false and the
        // negated kind true.
        if (!adventure.season_pass && adventure.active) return true;
    }
    return false;
}

void AccessTimeSinceChallengeEnd::Init(const AccessJson& data) {
    AccessMinMaxLong::Init(data);
    Id = data.Id;
}
int64_t AccessTimeSinceChallengeEnd::GetCurrentValue() {
    const int64_t now = Src().Now();
    auto end = Src().ChallengeEndTime(Id);
    // An unknown challenge counts as one that ended at time 0.
    return end ? Since(now, *end) : now;
}

int32_t AccessFortuneWheelSpins::GetCurrentValue() {
    // No wheel data counts as 0 spins, which a range starting at 0 accepts.
    return Src().FortuneWheelSpins().value_or(0);
}

} // namespace peaks
