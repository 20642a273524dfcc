#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;
class ChallengeIcon;
class ChallengePanel;
class ChallengeSettings;
class Popup;
class Reward;
enum class ChallengePanelMode;
enum class ChallengeRewardEffectType : int32_t;
enum class CurrencyType : int32_t;

// The kind of a challenge, whose name is also the id of its one challenge.
enum class ChallengeType : int32_t { None = 0, Pumpkin = 1, Lottery = 2, Hat = 3, FortuneWheel = 4 };

// The name of a challenge kind, which is also the id of its one challenge.
const char* ChallengeTypeName(ChallengeType type);

namespace ChallengesIds {
inline constexpr const char* Pumpkin = "Pumpkin";
inline constexpr const char* Lottery = "Lottery";
inline constexpr const char* Hat = "Hat";
inline constexpr const char* FortuneWheel = "FortuneWheel";
} // namespace ChallengesIds

// What a challenge keeps in the saved game. The kinds that remember more add their keys after
// these.
class ChallengeState {
public:
    virtual ~ChallengeState() = default;

    bool Started() const { return StartTime > 0; }
    bool Finished() const { return FinishTime > 0; }
    // "StartTime", "FinishTime", "StartedLevel", "StartNumber", then the kind's own keys.
    virtual engine::json::object GetState() const;
    // Null keeps what is there; a missing key reads as 0.
    virtual void SetState(const engine::json::object* state);

    // Server seconds of the last start; 0: never started.
    int64_t StartTime = 0;
    // When the run was finished; 0: not finished.
    int64_t FinishTime = 0;
    // The main road's completed levels when the run started.
    int32_t StartedLevel = 0;
    int32_t StartNumber = 0;
};

// A timed live event that counts the levels won on the main road since its start, and pays at
// configured counts. The manager owns and drives every challenge; the kinds replace what they
// do differently. A challenge is built once per run from its settings, which it shares with the
// loaded settings asset and never changes.
class Challenge : public engine::Object {
    // Declared first: the public references below are bound to them.
    std::shared_ptr<const ChallengeSettings> settings_;
    std::unique_ptr<ChallengeState> state_;

public:
    using Currencies = engine::OrderedMap<CurrencyType, int32_t>;

    // A settings Type that names no kind is an error.
    explicit Challenge(std::shared_ptr<const ChallengeSettings> settings);
    // A challenge of that kind with default settings, as tests and tools make them.
    explicit Challenge(ChallengeType type);
    ~Challenge() override;

    // Running now, or still handing out a reward it won; never while the manager is disabled.
    virtual bool IsActive() const;
    virtual bool WinAllLevels() const;
    virtual void OpenPopup() {}
    virtual bool WantsOpenProgressPopup() const { return false; }
    virtual void OpenProgressPopup() {}
    // None for kinds without a panel.
    virtual std::unique_ptr<ChallengePanel> CreatePanel(ChallengePanelMode mode);
    // `currencies`: each event currency collected in the level and its count.
    virtual void UpdateAfterWinLevel(const Currencies& currencies);
    virtual int32_t CalcLevelsCompleted() const;
    // The first row paying at exactly that count; none when no row does.
    virtual std::shared_ptr<Reward> FindReward(int32_t levels_completed);
    virtual void UpdateAfterLoseLevel() {}
    virtual void Finish(int64_t time);
    virtual void Start(int64_t time, int32_t levels_completed);
    // The popup the reward effect opens before it shows the prize; none for most kinds.
    virtual Popup* GetPreRewardPopup() { return nullptr; }
    virtual void OpenPreRewardPopup(engine::Callback<void()> callback) { (void)callback; }
    virtual void TakeCurrentReward();
    virtual bool NeedShowPanel(ChallengePanelMode mode) const;
    virtual int32_t GetEventProgress() const { return -1; }
    virtual int32_t GetLevelsTotal() const { return -1; }
    // Moves the start so that the run ends `seconds` from now.
    virtual void SetTimeToTheEnd(int64_t seconds);
    virtual std::string GetIconTexture() const { return {}; }

    int32_t StartNumber() const { return State.StartNumber; }
    // The largest time for a challenge without duration; else its finish, or its start plus the
    // duration while it is not finished.
    int64_t EndTime() const;
    bool HasIcon() const;
    // Enabled in the settings, not running, and its start condition holds.
    bool WantsStart() const;
    // Opens the challenge's popup when the player is where its settings say.
    void TryOpenPopup();
    // Running at that second, its end included; a pending reward does not count here.
    bool IsActiveAt(int64_t time) const;
    void ChangeStartedLevel(int32_t started_level) { State.StartedLevel = started_level; }
    int64_t GetFinishedTime() const { return State.FinishTime; }
    int64_t GetStartedTime() const { return State.StartTime; }
    bool Finished() const { return State.Finished(); }
    engine::json::object GetState() const { return State.GetState(); }
    void SetState(const engine::json::object* state) { State.SetState(state); }
    // The share of the levels done, 0..1; 0 without levels.
    float CalcProgress() const;
    // The sidebar icon's template name.
    const std::string& IconName() const;
    void SetIcon(ChallengeIcon* icon);

    const ChallengeSettings& Settings;
    ChallengeState& State;
    const std::string Id;
    const ChallengeType Type;
    const ChallengeRewardEffectType EffectType;
    // None when the settings carry no start condition.
    std::unique_ptr<Access> StartAccess;
    engine::Ref<ChallengeIcon> Icon;
    // The largest paying count; 0 without levels.
    int32_t NumLevels = 0;
    // Won by the last level and not handed out yet.
    std::shared_ptr<Reward> CurrentReward;

protected:
    // Kinds that keep more pass their own state.
    Challenge(std::shared_ptr<const ChallengeSettings> settings, std::unique_ptr<ChallengeState> state);
    // The manager's switch, which every activity test reads.
    static bool ManagerEnabled();
};

// Builds the challenge for a record, chosen by its Id: the four kinds by their names, a plain
// challenge for anything else.
class ChallengesFactory {
public:
    static std::unique_ptr<Challenge> Create(std::shared_ptr<const ChallengeSettings> settings);
};

// What the challenges add to a won level's own reward: nothing, so the reward stays the level's.
class ChallengeLevelReward {
public:
    std::shared_ptr<Reward> FindReward(int32_t level_number) const;
};

inline const char* ChallengeTypeName(ChallengeType type) {
    switch (type) {
        case ChallengeType::Pumpkin: return ChallengesIds::Pumpkin;
        case ChallengeType::Lottery: return ChallengesIds::Lottery;
        case ChallengeType::Hat: return ChallengesIds::Hat;
        case ChallengeType::FortuneWheel: return ChallengesIds::FortuneWheel;
        case ChallengeType::None: break;
    }
    return "None";
}

} // namespace peaks
