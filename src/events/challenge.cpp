/*
 * Runs a timed event whose progress is the number of main-road levels completed since it started.
 * Settings stay constant and shared, while State holds the start, finish and level baseline that
 * are saved with the game. Start sets that baseline, and the activity, progress and win checks are
 * computed from it on demand. The factory chooses the subclass by settings id and falls back to
 * the plain class.
 */
#include "events/challenge.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenge_hat.h"
#include "events/challenge_icon.h"
#include "events/challenge_lottery.h"
#include "events/challenge_panel.h"
#include "events/challenge_pumpkin.h"
#include "events/challenge_settings.h"
#include "events/challenges_manager.h"
#include "locations/location_id.h"
#include "locations/locations_manager.h"
#include "ui/panels/panel.h"

namespace peaks {

namespace {

// The constructor calls this, so settings with an unknown type name fail when the challenge is
// created, not later in play.
ChallengeType ParseType(const std::string& name) {
    for (ChallengeType type : {ChallengeType::None, ChallengeType::Pumpkin, ChallengeType::Lottery, ChallengeType::Hat,
                               ChallengeType::FortuneWheel}) {
        if (name == ChallengeTypeName(type)) return type;
    }
    throw std::invalid_argument("challenge type \"" + name + "\" names no kind");
}

// Scans the numeric range from None to Dummy, so a new location has to lie between those two
// values to be found.
LocationId ParseLocation(const std::string& name) {
    for (int32_t id = static_cast<int32_t>(LocationId::None); id <= static_cast<int32_t>(LocationId::Dummy); ++id) {
        if (LocationName(static_cast<LocationId>(id)) == name) return static_cast<LocationId>(id);
    }
    throw std::invalid_argument("challenge location \"" + name + "\" names no location");
}

// Fills only the id and type, both with the type's name; everything else keeps the defaults of
// ChallengeSettings.
std::shared_ptr<const ChallengeSettings> DefaultSettings(ChallengeType type) {
    auto settings = std::make_shared<ChallengeSettings>();
    settings->Id = ChallengeTypeName(type);
    settings->Type = ChallengeTypeName(type);
    return settings;
}

int32_t MainRoadCompleted() {
    return Game::Levels().NumCompleted();
}

} // namespace

engine::json::object ChallengeState::GetState() const {
    engine::json::object state;
    state["StartTime"] = StartTime;
    state["FinishTime"] = FinishTime;
    state["StartedLevel"] = StartedLevel;
    state["StartNumber"] = StartNumber;
    return state;
}

// Null leaves the state untouched, whereas a missing key is read as 0. The keys must match those
// written by GetState, or saved progress is lost.
void ChallengeState::SetState(const engine::json::object* state) {
    if (!state) return;
    StartTime = DictUtils::ReadLong(*state, "StartTime", 0);
    FinishTime = DictUtils::ReadLong(*state, "FinishTime", 0);
    StartedLevel = DictUtils::ReadInt(*state, "StartedLevel", 0);
    StartNumber = DictUtils::ReadInt(*state, "StartNumber", 0);
}

Challenge::Challenge(std::shared_ptr<const ChallengeSettings> settings)
    : Challenge(std::move(settings), std::make_unique<ChallengeState>()) {}

Challenge::Challenge(ChallengeType type) : Challenge(DefaultSettings(type)) {}

// Settings and State are references into the objects owned by settings_ and state_, so those two
// must be declared first in the class and neither may be null.
Challenge::Challenge(std::shared_ptr<const ChallengeSettings> settings, std::unique_ptr<ChallengeState> state)
    : settings_(std::move(settings)),
      state_(std::move(state)),
      Settings(*settings_),
      State(*state_),
      Id(Settings.Id),
      Type(ParseType(Settings.Type)),
      EffectType(Settings.RewardEffectType),
      StartAccess(Access::TryCreate(&Settings.StartAccess)) {
    // NumLevels is the highest level number, not the count of entries: levels numbered 1, 3 and 5
    // give 5.
    for (const ChallengeLevel& level : Settings.Levels) NumLevels = std::max(NumLevels, level.Number);
}

Challenge::~Challenge() = default;

bool Challenge::ManagerEnabled() {
    // The Built check comes first so that the challenges manager is not asked for before the game
    // is built.
    return Game::Built() && Game::Challenges().Enabled();
}

// A Duration of 0 means no end. Otherwise an explicit finish time replaces the planned one: a
// start at 1000 with Duration 600 ends at 1600, or at 1200 after Finish(1200).
int64_t Challenge::EndTime() const {
    if (Settings.Duration == 0) return std::numeric_limits<int64_t>::max();
    return State.FinishTime > 0 ? State.FinishTime : State.StartTime + Settings.Duration;
}

bool Challenge::IsActive() const {
    // A current reward keeps the challenge active outside its time span, as long as the manager is
    // enabled.
    if (!CurrentReward) {
        const int64_t now = Game::ServerTime().Now();
        if (now < State.StartTime || now >= EndTime()) return false;
    }
    return ManagerEnabled();
}

// Looks at the time span alone, without the reward or the manager. A start time of 0 or less
// counts as not started, and the end moment itself still belongs to the span.
bool Challenge::IsActiveAt(int64_t time) const {
    if (State.StartTime <= 0 || time < State.StartTime) return false;
    if (Settings.Duration <= 0) return true;
    const int64_t end = State.FinishTime > 0 ? State.FinishTime : State.StartTime + Settings.Duration;
    return time <= end;
}

bool Challenge::WinAllLevels() const {
    return CalcLevelsCompleted() >= NumLevels;
}

// The plain challenge has no panel, so callers must handle null.
std::unique_ptr<ChallengePanel> Challenge::CreatePanel(ChallengePanelMode) {
    return nullptr;
}

void Challenge::UpdateAfterWinLevel(const Currencies&) {}

// StartedLevel is the baseline: a start at 40 completed levels and 43 now gives 3.
int32_t Challenge::CalcLevelsCompleted() const {
    return MainRoadCompleted() - State.StartedLevel;
}

std::shared_ptr<Reward> Challenge::FindReward(int32_t levels_completed) {
    for (const ChallengeLevel& level : Settings.Levels) {
        // Needs an exact match, so a count between two listed levels gives null, not the reward of
        // the lower one.
        if (level.Number == levels_completed) return Reward::TryCreate(level.Reward);
    }
    return nullptr;
}

void Challenge::Finish(int64_t time) {
    State.FinishTime = time;
}

// `levels_completed` must be the main-road total, as CalcLevelsCompleted subtracts it from that
// total later. FinishTime is cleared because a value left from the last run would override the new
// end.
void Challenge::Start(int64_t time, int32_t levels_completed) {
    State.StartTime = time;
    State.FinishTime = 0;
    State.StartedLevel = levels_completed;
    ++State.StartNumber;
}

// CurrentReward is not reset here, and IsActive keeps reading it.
void Challenge::TakeCurrentReward() {
    if (CurrentReward) CurrentReward->Take();
}

bool Challenge::NeedShowPanel(ChallengePanelMode) const {
    return true;
}

// Moves the start so that start plus Duration falls `seconds` from now. At time 5000 with Duration
// 600 and 60 seconds, the start becomes 4460 and the end 5060. This applies while FinishTime is 0,
// since a set one takes precedence in EndTime.
void Challenge::SetTimeToTheEnd(int64_t seconds) {
    State.StartTime = Game::ServerTime().Now() + seconds - Settings.Duration;
}

bool Challenge::HasIcon() const {
    return !Settings.Icon.empty();
}

bool Challenge::WantsStart() const {
    // A challenge without a start condition is started by the cheats only.
    return Settings.Enabled && !IsActive() && StartAccess && StartAccess->IsEnabled();
}

void Challenge::TryOpenPopup() {
    // The name is parsed before the comparison, so an unknown location throws wherever the player
    // is.
    const LocationId where = ParseLocation(Settings.Location);
    if (where == Game::Locations().GetCurrentLocationId()) OpenPopup();
}

// Levels beyond the last one are capped, so the result does not pass 1: 3 of 5 gives 0.6, and 7 of
// 5 gives 1. Without levels it is 0, which also avoids dividing by zero.
float Challenge::CalcProgress() const {
    if (NumLevels <= 0) return 0.0f;
    return static_cast<float>(std::min(CalcLevelsCompleted(), NumLevels)) / static_cast<float>(NumLevels);
}

const std::string& Challenge::IconName() const {
    return Settings.Icon;
}

void Challenge::SetIcon(ChallengeIcon* icon) {
    Icon = icon;
}

std::unique_ptr<Challenge> ChallengesFactory::Create(std::shared_ptr<const ChallengeSettings> settings) {
    // Copied out first, because `settings` is moved into the chosen constructor. The subclass
    // follows Id, while the Type member is parsed separately from Settings.Type.
    const std::string id = settings ? settings->Id : std::string();
    if (id == ChallengesIds::Pumpkin) return std::make_unique<ChallengePumpkin>(std::move(settings));
    if (id == ChallengesIds::Lottery) return std::make_unique<ChallengeLottery>(std::move(settings));
    if (id == ChallengesIds::Hat) return std::make_unique<ChallengeHat>(std::move(settings));
    if (id == ChallengesIds::FortuneWheel) return std::make_unique<ChallengeFortuneWheel>(std::move(settings));
    return std::make_unique<Challenge>(std::move(settings));
}

// Ignores the level and gives a new default Reward, not null, unlike Challenge::FindReward.
std::shared_ptr<Reward> ChallengeLevelReward::FindReward(int32_t) const {
    return std::make_shared<Reward>();
}

} // namespace peaks
