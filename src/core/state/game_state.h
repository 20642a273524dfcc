#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace peaks {

// One saving of the player's whole progress: every stateful manager's dictionary under its own
// key, plus the saving's id, version and time. The same record is the local save file and the
// cloud save. Version counts the savings made and Time is the game clock's time of the last
// one; the start-up compares both with the cloud save's to tell which is ahead.
class GameState {
public:
    // Id is this device's identifier.
    GameState();

    engine::json::object States;
    const std::string& Id() const { return id_; }
    int64_t Version = 0;
    int64_t Time = 0;

    // Raises the version, stamps the clock's time and gathers every manager's state anew.
    void PrepareNewSaving();
    // Hands every manager its part; a missing part gives that manager its defaults, and so does
    // one it cannot read (logged).
    void ApplyToGameManagers() const;
    // The same without the check of the clock; false when any manager could not read its part.
    bool TryOnGameManagers() const;
    // Every part of the saving that is present is a dictionary, and the counts the game goes on
    // from (lives, coins, gems, levels won) are numbers; false, logged, for a damaged saving.
    bool PartsAreWhole() const;
    // Whether the saving holds any manager's part besides its id, version and time.
    bool HoldsParts() const;
    // The dictionary under a key, or null with a warning.
    const engine::json::object* GetData(std::string_view key) const;
    // Reports a saving from the future; it is used anyway.
    void CheckSyncTime() const;

    // The JSON text of a saving; false (and an empty saving) when it is empty or unreadable.
    bool Read(std::string_view hash);
    void Read(const GameState& other) { SetStates(&other.States); }
    // Null makes an empty saving of version 1 at the clock's time. Never changes Id. Counts the
    // game cannot go on from (negative lives, coins beyond reach, a version at the integer's end)
    // are brought into range, each with a warning.
    void SetStates(const engine::json::object* states);
    std::string GetHash() const;

    int32_t GetNumLevelsCompleted() const;
    int32_t GetCoins() const;
    int32_t GetLives() const;

    // Coins, gems and lives stay this far below the integer's end, so that a reward still adds.
    static constexpr int64_t kMaxCount = 1'000'000'000;
    static constexpr int64_t kMaxVersion = int64_t{1} << 53;

private:
    void BringIntoRange();
    int32_t ReadCount(std::string_view key, std::string_view count_key) const;
    std::string id_;
};

// The text form of a saving: compact JSON, members in their order, every character outside
// printable ASCII escaped as \u with lower-case digits, floats in their shortest form and never
// with an exponent. Nothing is ciphered or signed.
struct GameStateCrypto {
    static std::string Encode(const engine::json::object& state);
    // Null for empty text, text that is not JSON, and JSON whose top is not an object.
    static std::optional<engine::json::object> Decode(std::string_view state_hash);
};

} // namespace peaks
