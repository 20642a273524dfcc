/*
 * Turns the running managers' state into one JSON object and back. PrepareNewSaving gathers the
 * parts into States; in the other direction text goes through Read, Decode and SetStates, which
 * fixes out-of-range counts before Version and Time are taken, and TryOnGameManagers then deals
 * the parts out by the same keys. States is the record itself, while Version and Time are copies
 * that are brought in line with it on reading and gathering. Damage is logged and replaced by
 * defaults or zeros where it can be, so that a bad part does not cost the player the rest.
 */
#include "core/state/game_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/abtest/ab_campaigns_manager.h"
#include "content/purchases/purchases_manager.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "core/rating/app_rating_manager.h"
#include "core/server_time.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/daily_bonus_manager.h"
#include "economy/game_factors_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/sales_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/base/log.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "events/challenges_manager.h"
#include "locations/mini_games_manager.h"
#include "quests/chapters_manager.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

GameState::GameState() : id_(engine::Services::Device().UniqueId()) {}

// The new object is built aside and replaces States whole, so a key that is not gathered here
// vanishes from the next saving. That is how coins read from "diamonds" move to "coins". A new
// part needs its line here and the same key in TryOnGameManagers. A saving read at version 7 goes
// out as version 8.
void GameState::PrepareNewSaving() {
    ++Version;
    Time = Game::ServerTime().Now();
    engine::json::object states;
    // The three bookkeeping members plus 26 managers' parts.
    states.reserve(29);
    // The id is this device's own even when the saving read before came from another one, because
    // SetStates leaves id_ alone.
    states["save_id"] = id_;
    states["version"] = Version;
    states["time"] = Time;
    states["player"] = Game::Player().GetStates();
    states["lives"] = Game::Lives().GetStates();
    states["levels"] = Game::Levels().GetStates();
    states["coins"] = Game::Coins().GetStates();
    states["boosters"] = Game::Boosters().GetStates();
    states["prestart_boosters"] = Game::PrestartBoosters().GetStates();
    states["gems"] = Game::Gems().GetStates();
    states["quests"] = Game::Quests().GetStates();
    states["chapters"] = Game::Chapters().GetStates();
    states["upgrades"] = Game::Upgrades().GetStates();
    states["tutorials"] = Game::Tutorial().GetStates();
    states["timestamps"] = Game::Timestamps().GetStates();
    states["music"] = Game::Music().GetStates();
    states["sounds"] = Game::Sounds().GetStates();
    states["sales"] = Game::Sales().GetStates();
    states["daily_bonus"] = Game::DailyBonus().GetStates();
    states["abcampaigns"] = Game::AbCampaigns().GetStates();
    states["currencies"] = Game::Currencies().GetStates();
    states["adventures"] = Game::Adventures().GetStates();
    states["challenges"] = Game::Challenges().GetStates();
    states["app_rating"] = Game::AppRating().GetStates();
    states["purchases"] = Game::Purchases().GetStates();
    states["anticheater"] = Game::CheaterChecker().GetState();
    states["minigames"] = Game::MiniGames().GetState();
    states["battlepass"] = Game::Battlepass().GetState();
    states["game_factors"] = Game::GameFactors().GetStates();
    States = std::move(states);
}

namespace {

// One manager's part of a saving. A part that the manager cannot read (a list of numbers holding
// an object, a count holding a text) must not stop the start-up, which would then never end: it
// is logged, and that manager starts from its defaults as if its part were missing.
template <class Manager>
bool ReadPart(std::string_view key, const engine::json::object* part, Manager& manager) {
    // A missing part arrives here as null and counts as read, so only a throwing manager yields
    // false.
    try {
        manager.ReadStates(part);
        return true;
    } catch (const std::exception& error) {
        engine::log::Error("GameState: the part {} cannot be read, its defaults are used: {}", key, error.what());
        // This second call may follow a half-done first one, so ReadStates(nullptr) has to reset
        // whatever the failed read already changed. It runs outside the try: an exception from it
        // would leave ReadPart.
        manager.ReadStates(nullptr);
        return false;
    }
}

} // namespace

// The result of the read is dropped on purpose: managers with unreadable parts already stand on
// their defaults. A caller that must know about them uses TryOnGameManagers.
void GameState::ApplyToGameManagers() const {
    TryOnGameManagers();
    CheckSyncTime();
}

bool GameState::TryOnGameManagers() const {
    bool whole = true;
    const auto read = [this, &whole](std::string_view key, auto& manager) {
        // ReadPart stands left of && so that it runs for each manager. With the operands swapped,
        // the first failure would short-circuit the rest and leave those managers without their
        // state.
        whole = ReadPart(key, GetData(key), manager) && whole;
    };
    read("player", Game::Player());
    read("lives", Game::Lives());
    read("levels", Game::Levels());
    // Savings of earlier versions kept the coins under "diamonds".
    const auto* coins = GetData("coins");
    // The old key is tried when "coins" is missing or is not a dictionary. The part is read under
    // the name "coins" either way, so a log line about it does not tell which key it came from.
    if (!coins) coins = GetData("diamonds");
    whole = ReadPart("coins", coins, Game::Coins()) && whole;
    read("boosters", Game::Boosters());
    read("prestart_boosters", Game::PrestartBoosters());
    read("tutorials", Game::Tutorial());
    read("timestamps", Game::Timestamps());
    read("music", Game::Music());
    read("sounds", Game::Sounds());
    read("gems", Game::Gems());
    read("quests", Game::Quests());
    read("chapters", Game::Chapters());
    read("upgrades", Game::Upgrades());
    read("sales", Game::Sales());
    read("daily_bonus", Game::DailyBonus());
    read("abcampaigns", Game::AbCampaigns());
    read("currencies", Game::Currencies());
    read("adventures", Game::Adventures());
    read("challenges", Game::Challenges());
    read("app_rating", Game::AppRating());
    read("purchases", Game::Purchases());
    read("anticheater", Game::CheaterChecker());
    read("minigames", Game::MiniGames());
    read("battlepass", Game::Battlepass());
    read("game_factors", Game::GameFactors());
    return whole;
}

namespace {

// The counts the game goes on from, each in its part; the same places are kept in range when a
// saving is read.
struct Count {
    std::string_view part;
    std::string_view key;
};
// PartsAreWhole and BringIntoRange both walk this table, so a new row is checked for its type and
// clamped to [0, kMaxCount] at once.
constexpr Count kCounts[] = {{"lives", "count"}, {"coins", "count"},          {"diamonds", "count"},
                             {"gems", "count"},  {"levels", "num_completed"}, {"levels", "max_level"}};

// The saving's own id, version and time; every other member is a manager's part.
bool IsBookkeeping(std::string_view key) {
    // A further member that is not a dictionary must be named here too, or PartsAreWhole would
    // report each saving as damaged and HoldsParts would take it for progress.
    return key == "save_id" || key == "version" || key == "time";
}

} // namespace

// Looks at keys alone: {"version": 3, "time": 10} holds no parts, while a part with a damaged
// value still counts as one.
bool GameState::HoldsParts() const {
    for (const auto& member : States) {
        if (!IsBookkeeping(member.key())) return true;
    }
    return false;
}

// Absence is no damage: an empty saving passes, and so does a part without its count. Both loops
// run to the end instead of stopping at the first fault, so the log names them all.
bool GameState::PartsAreWhole() const {
    // Besides its id, version and time, every member of a saving is one manager's dictionary.
    bool whole = true;
    for (const auto& member : States) {
        const std::string_view key = member.key();
        if (IsBookkeeping(key) || member.value().is_object()) continue;
        engine::log::Warn("GameState: the part {} is not a dictionary", key);
        whole = false;
    }
    for (const Count& count : kCounts) {
        const auto* part = States.if_contains(count.part);
        // A part that is no dictionary gives null here and is skipped, as the first loop has
        // already reported it.
        const auto* value = part && part->is_object() ? part->as_object().if_contains(count.key) : nullptr;
        if (!value || value->is_number()) continue;
        engine::log::Warn("GameState: {}.{} is not a number", count.part, count.key);
        whole = false;
    }
    return whole;
}

// A value of the wrong type is treated like a missing one. The pointer leads into States and must
// not be kept once States is replaced or changed.
const engine::json::object* GameState::GetData(std::string_view key) const {
    const auto* value = States.if_contains(key);
    if (!value || !value->is_object()) {
        // A new player's saving is empty: that every part is missing there is no fault.
        if (!States.empty()) engine::log::Warn("Not implemented field in GameState : {}", key);
        return nullptr;
    }
    return &value->as_object();
}

void GameState::CheckSyncTime() const {
    const int64_t now = Game::ServerTime().Now();
    // Equal times are in order: a saving may be read within the same tick in which it was stamped.
    if (now >= Time) return;
    Game::Statistics().TrackOutOfSyncTime();
    engine::log::Error("OutOfSyncTime: now {} < saving {}", ServerTime::UnixToLocalStr(now),
                       ServerTime::UnixToLocalStr(Time));
}

// Empty and undecodable text both end in the fresh saving of SetStates(nullptr). The text "{}"
// differs: it decodes, so the result is true and Version is 0, not 1.
bool GameState::Read(std::string_view hash) {
    std::optional<engine::json::object> states;
    if (!hash.empty()) states = GameStateCrypto::Decode(hash);
    SetStates(states ? &*states : nullptr);
    return states.has_value();
}

void GameState::SetStates(const engine::json::object* states) {
    if (states) {
        // States may be handed to itself; the copy is then skipped but the ranges and the two
        // fields are still refreshed.
        if (states != &States) States = *states;
        // Must come before Version is read below, so that the field gets the clamped number and
        // the ++ in PrepareNewSaving has room.
        BringIntoRange();
        // A hand-edited or foreign file may hold anything under these keys; it is then version 0.
        try {
            Time = DictUtils::ReadLong(States, "time", 0);
            Version = DictUtils::ReadLong(States, "version", 0);
        } catch (const std::exception& error) {
            engine::log::Warn("Saving has an unreadable version or time: {}", error.what());
            // Both are reset even if just one was unreadable, since Time may already have been set
            // when the version threw.
            Time = 0;
            Version = 0;
        }
        return;
    }
    // The fresh version and time live in the fields only; States stays empty, which GetData relies
    // on to keep quiet for a new player.
    States = {};
    Time = Game::ServerTime().Now();
    Version = 1;
}

namespace {

// Brings a whole number into [low, high]; false when it was there already (or is no number).
bool Clamp(engine::json::value& value, int64_t low, int64_t high) {
    if (value.is_int64()) {
        const int64_t number = value.as_int64();
        if (number >= low && number <= high) return false;
        value = number < low ? low : high;
        return true;
    }
    if (value.is_uint64()) {
        value = high;
        return true;
    }
    if (value.is_double()) {
        // A fraction within the range is left as it is; one outside becomes a whole bound, so
        // 1e300 turns into high. The bounds in use, up to 2^53, are exact as doubles.
        const double number = value.as_double();
        if (number >= static_cast<double>(low) && number <= static_cast<double>(high)) return false;
        value = number < static_cast<double>(low) ? low : high;
        return true;
    }
    return false;
}

} // namespace

// Changes States in place. Coins of -5 become 0 and 5000000000 becomes 1000000000, which fits the
// int32_t that ReadCount returns. Missing values are not added, and texts or objects are left for
// PartsAreWhole to report.
void GameState::BringIntoRange() {
    const auto warn = [](std::string_view what, const engine::json::value& was, const engine::json::value& now) {
        engine::log::Warn("Saving: {} {} is out of range; read as {}", what, engine::json::Write(was),
                          engine::json::Write(now));
    };
    if (auto* version = States.if_contains("version")) {
        // Copied first because Clamp overwrites the value that the warning has to show.
        const engine::json::value was = *version;
        if (Clamp(*version, 0, kMaxVersion)) warn("version", was, *version);
    }
    for (const Count& count : kCounts) {
        auto* part = States.if_contains(count.part);
        if (!part || !part->is_object()) continue;
        auto* value = part->as_object().if_contains(count.key);
        if (!value) continue;
        const engine::json::value was = *value;
        if (Clamp(*value, 0, kMaxCount)) warn(fmt::format("{}.{}", count.part, count.key), was, *value);
    }
}

// Writes States alone, so Version and Time appear as PrepareNewSaving or the last reading stored
// them there.
std::string GameState::GetHash() const {
    return GameStateCrypto::Encode(States);
}

// Looks the part up directly, without GetData's warning. Zero can mean a true zero, a missing part
// or an unreadable value.
int32_t GameState::ReadCount(std::string_view key, std::string_view count_key) const {
    const auto* value = States.if_contains(key);
    if (!value || !value->is_object()) return 0;
    try {
        return DictUtils::ReadInt(value->as_object(), count_key, 0);
    } catch (const std::exception&) {
        return 0;
    }
}

int32_t GameState::GetNumLevelsCompleted() const {
    return ReadCount("levels", "num_completed");
}
int32_t GameState::GetCoins() const {
    return ReadCount("coins", "count");
}
int32_t GameState::GetLives() const {
    return ReadCount("lives", "count");
}

namespace {

void AppendEscape(std::string& out, uint32_t unit) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[] = {
        '\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF], kHex[unit & 0xF]};
    // The array has no closing zero, so its length of six is passed along.
    out.append(escape, sizeof escape);
}

// The writer leaves characters beyond ASCII as UTF-8; the saving spells them as \u escapes
// (UTF-16 units, pairs above the first plane). They occur only inside strings.
std::string EscapeBeyondAscii(std::string text) {
    // 0x7F is left out of the plain range: it is one byte in UTF-8 but not printable, and gets its
    // own branch below.
    auto plain = [](char c) { return static_cast<unsigned char>(c) < 0x7F; };
    auto first = std::find_if_not(text.begin(), text.end(), plain);
    if (first == text.end()) return text;
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    size_t i = static_cast<size_t>(first - text.begin());
    out.append(text, 0, i);
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x7F) {
            const size_t run_end = static_cast<size_t>(
                std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), plain) - text.begin());
            out.append(text, i, run_end - i);
            i = run_end;
            continue;
        }
        if (byte == 0x7F) {
            AppendEscape(out, 0x7F);
            ++i;
            continue;
        }
        // The lead byte tells how many bytes follow; a continuation byte (0x80 to 0xBF) in this
        // place gives 0 and is treated as stray.
        const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        if (extra == 0 || i + static_cast<size_t>(extra) >= text.size()) {
            // A stray byte cannot come from the writer; keep it visible rather than lose it.
            AppendEscape(out, 0xFFFD);
            ++i;
            continue;
        }
        uint32_t code = extra == 3 ? byte & 0x07u : extra == 2 ? byte & 0x0Fu : byte & 0x1Fu;
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
        i += static_cast<size_t>(extra) + 1;
        if (code >= 0x10000) {
            code -= 0x10000;
            AppendEscape(out, 0xD800 + (code >> 10));
            AppendEscape(out, 0xDC00 + (code & 0x3FF));
        } else {
            AppendEscape(out, code);
        }
    }
    return out;
}

} // namespace

std::string GameStateCrypto::Encode(const engine::json::object& state) {
    // Escaping the finished text is enough, as an escape inside a JSON string reads back as the
    // same character, so Decode needs no reverse step.
    return EscapeBeyondAscii(engine::json::Write(state));
}

std::optional<engine::json::object> GameStateCrypto::Decode(std::string_view state_hash) {
    if (state_hash.empty()) return std::nullopt;
    auto parsed = engine::json::Parse(state_hash);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return std::move(parsed->as_object());
}

} // namespace peaks
