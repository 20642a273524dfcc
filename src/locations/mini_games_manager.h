#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"

namespace peaks {

class Access;

enum class MiniGameType { Unknown = 0, Memory = 1, Guess = 2, Shuffle = 3, Streak = 4, Swipe = 5 };
BOOST_DESCRIBE_ENUM(MiniGameType, Unknown, Memory, Guess, Shuffle, Streak, Swipe)

// The name of a kind as statistics and the exit report spell it ("Memory", ..., "Unknown").
std::string MiniGameTypeName(MiniGameType type);

// When mini-games come and in which order, and the Guess game's hit and fall tuning. Eases are
// spelled by their names ("CircIn").
struct MiniGamesSettings {
    AccessJson Access;
    int32_t Interval = 1;
    std::vector<MiniGameType> Queue;
    std::string WeakHitEase = "CircIn";
    std::string WeakHitReturnEase = "SineOut";
    float WeakHitDuration = 0.25f;
    float WeakHitReturnDuration = 0.25f;
    std::string WeakFallEase = "CircIn";
    std::string WeakFallRotateEase = "SineIn";
    float WeakFallDuration = 1.0f;
    float WeakFallRotateDuration = 0.5f;
    std::vector<float> WeakFallOffset = {2, -10, 0};
};
BOOST_DESCRIBE_STRUCT(MiniGamesSettings, (),
                      (Access, Interval, Queue, WeakHitEase, WeakHitReturnEase, WeakHitDuration, WeakHitReturnDuration,
                       WeakFallEase, WeakFallRotateEase, WeakFallDuration, WeakFallRotateDuration, WeakFallOffset))

// Every few completed levels of the main road the map's play button leads to a mini-game instead
// of a level. This decides whether one is due and which, and remembers the completed-level count
// at which the player last started one.
class MiniGamesManager : public engine::Object {
public:
    static constexpr const char* SettingsFileName = "MiniGamesSettings";

    MiniGamesManager();
    ~MiniGamesManager() override;

    // Finds the settings and builds the start condition; without settings nothing is ever due.
    void Init();
    // For tests and the console: settings handed in directly.
    void Init(MiniGamesSettings settings);

    void ReadStates(const engine::json::object* data);
    engine::json::object GetState() const;

    int32_t GetMiniGamesStartLevel() const;
    bool IsMiniGameAvailable() const;
    MiniGameType GetCurrentMiniGameType() const;
    void UpdateLastPlayedLevel();

    MiniGamesSettings Settings;
    std::unique_ptr<Access> StartAccess;
    int32_t LastPlayedAt = 0;
    engine::Event<> OnChangeListeners;
};

} // namespace peaks
