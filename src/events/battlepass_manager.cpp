/*
 * Runs the content of a season: missions earn points, points reach the thresholds of rewards, and
 * rewards are claimed one by one or all together at the end. ReadStates comes first, then Init
 * rebuilds missions and rewards from the settings and lays the stored progress over them. Game
 * events enter through UpdateMissionsValue, and finished missions are paid by CompleteMissions or
 * CompleteMission. Whether a season runs is asked of the adventure, whereas the points live in the
 * currencies. Missions and rewards are owned here and handed out as raw pointers, which die
 * whenever the lists are rebuilt.
 */
#include "events/battlepass_manager.h"

#include <algorithm>
#include <limits>

#include "cardgame/logic/card_enums.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "content/resources/res.h"
#include "content/resources/res_read_json.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "economy/booster_id.h"
#include "economy/currencies_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "popups/battlepass/battlepass_popups.h"
#include "popups/level/reward_popup.h"
#include "popups/shop/purchase_popups.h"
#include "scripted/tutorial_id.h"
#include "scripted/tutorials_manager.h"

namespace peaks {

namespace {

// An item that is not a string is kept as its JSON text, so a stored number 5 becomes "5" and can
// still match an id.
std::vector<std::string> ReadTexts(const engine::json::object& state, std::string_view key) {
    std::vector<std::string> texts;
    for (const engine::json::value& item : DictUtils::ReadList(state, key))
        texts.push_back(item.is_string() ? std::string(item.get_string()) : engine::json::Write(item));
    return texts;
}

engine::json::array WriteTexts(const std::vector<std::string>& texts) {
    engine::json::array list;
    for (const std::string& text : texts) list.emplace_back(text);
    return list;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Marked shown as it starts, so that a run closed during it does not show it again.
void ShowTutorialOnce(TutorialId id) {
    TutorialsManager& tutorials = Game::Tutorial();
    if (tutorials.IsShowed(id)) return;
    tutorials.Show(id);
    tutorials.SetShowed(id);
}

} // namespace

// A missing key falls back to an empty list, 0 or false, so a state with fewer keys still loads.
BattlepassStates::BattlepassStates(const engine::json::object& state)
    : Completed(ReadTexts(state, "Completed")),
      Chosen(ReadTexts(state, "Chosen")),
      Given(ReadTexts(state, "Given")),
      Time(DictUtils::ReadLong(state, "Time", 0)),
      Ticket(DictUtils::ReadBool(state, "Ticket", false)),
      MissionsHash(DictUtils::ReadInt(state, "MissionsHash", 0)),
      RewardsClaimed(DictUtils::ReadBool(state, "rewards_claimed", false)) {
    if (const auto* active = state.if_contains("Active"); active && active->is_object()) {
        for (const auto& [id, value] : active->get_object()) Active[id] = value;
    }
}

engine::json::object BattlepassStates::ToDictionary() const {
    engine::json::object dict;
    dict["Completed"] = WriteTexts(Completed);
    dict["Chosen"] = WriteTexts(Chosen);
    dict["Active"] = Active;
    dict["Given"] = WriteTexts(Given);
    dict["Time"] = Time;
    dict["Ticket"] = Ticket;
    dict["MissionsHash"] = MissionsHash;
    // The key's spelling is the stored one.
    dict["rewards_claimed"] = RewardsClaimed;
    return dict;
}

BattlepassManager::BattlepassManager() = default;
BattlepassManager::~BattlepassManager() = default;

// ---- life cycle ----

void BattlepassManager::ReadStates(const engine::json::object* state) {
    // With nothing stored states_ stays null, which InitFromStates and InitRewardStates take as
    // nothing to restore.
    if (!state) return;
    states_ = std::make_unique<BattlepassStates>(*state);
    TimeStampLast = states_->Time;
    ticket_bought_ = states_->Ticket;
    MissionsHash = states_->MissionsHash;
    RewardsClaimed = states_->RewardsClaimed;
}

// The order matters: the settings give fresh objects, the stored state is laid over them, and only
// then can it be judged whether the missions are out of date. The points have to be loaded in the
// currencies before this runs, because IsMaxedPoints decides whether missions are kept at all.
void BattlepassManager::Init() {
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &BattlepassManager::OnLastGameLost);
    if (auto stored = Res::ScriptableObjects().Find<BattlepassSettings>(SettingsFileName))
        Settings = std::move(*stored);
    GetFromSettings();
    InitRewardStates();
    if (IsMaxedPoints()) {
        TrackedMission = nullptr;
        Missions.clear();
        OnMissionsRebuiltListeners.Invoke();
        return;
    }
    InitFromStates();
    // A new choice is due when a reset boundary has passed since the stored time, or when the
    // missions of the settings no longer add up to the stored hash.
    if (CheckTimePassed() || IsMissionsChanged()) {
        // Missions that are ready are paid first, as GetFromSettings destroys them together with
        // their progress.
        CompleteMissions(ReadyMissions());
        GetFromSettings();
        // The rebuilt rewards know nothing of what was claimed, so the given marks are applied a
        // second time. Without this, claimed rewards could be claimed again.
        InitRewardStates();
        SetMissionsChosen();
        SetNextActiveMission();
    }
    TryMakeAvailableRewards();
    // From here on CheckTimePassed stays false until the next boundary.
    TimeStampLast = BattlepassAdventure::Now();
}

// Builds a new snapshot and keeps it in states_ as well, replacing what was read at start-up. It
// is not a pure read: GetRewards marks rewards available on the way.
engine::json::object BattlepassManager::GetState() {
    auto states = std::make_unique<BattlepassStates>();
    for (const auto& mission : Missions) {
        const std::string id = mission->GetId();
        // Chosen ids are written in the present order of the list, which InitFromStates later uses
        // to restore it.
        if (mission->IsChosen) states->Chosen.push_back(id);
        if (mission->IsActive) {
            states->Active[id] = mission->GetState();
        } else if (mission->IsCompleted) {
            states->Completed.push_back(id);
        }
    }
    for (const DailyMissionReward* reward : GetRewards()) {
        if (reward->IsGiven) states->Given.push_back(reward->GetId());
    }
    states->Time = TimeStampLast;
    states->Ticket = ticket_bought_;
    // Taken from the present list and not from the MissionsHash member, which keeps the value read
    // at start-up. A list emptied by a completed pass sums to 0.
    states->MissionsHash = GetMissionsHash(Missions);
    states->RewardsClaimed = RewardsClaimed;
    states_ = std::move(states);
    return states_->ToDictionary();
}

// Opens a season with fresh missions and rewards. InitRewardStates is left out on purpose of the
// flow: the given marks in states_ belong to the season before and must not reach the new rewards.
void BattlepassManager::Start() {
    GetFromSettings();
    SetMissionsChosen();
    SetNextActiveMission();
    TimeStampLast = BattlepassAdventure::Now();
}

// Each step feeds the next. Ready missions pay their points, which may open further rewards; those
// are then handed out while the ticket still counts. Dropping the ticket or the points earlier
// would leave rewards closed that the player had earned.
void BattlepassManager::FinishBattlepass() {
    CompleteMissions(ReadyMissions());
    GiveAllAvailableRewardsToPlayer();
    RewardsClaimed = true;
    ticket_bought_ = false;
    OnChangeListeners.Invoke();
    Game::Currencies().SetCount(CurrencyType::BattlepassPoints, 0);
}

// Null when this run's list has no season pass, so callers check the result before use.
BattlepassAdventure* BattlepassManager::Adventure() const {
    AdventuresManager& adventures = Game::Adventures();
    if (!adventures.HasAdventure(AdventureIds::Battlepass)) return nullptr;
    return adventures.GetAdventure<BattlepassAdventure>(AdventureIds::Battlepass);
}

bool BattlepassManager::IsActive() const {
    const BattlepassAdventure* pass = Adventure();
    return pass && pass->IsActive();
}

// A list without the pass has never started a season.
int64_t BattlepassManager::SeasonStart() const {
    const BattlepassAdventure* pass = Adventure();
    return pass ? pass->StartTime : 0;
}

void BattlepassManager::GetFromSettings() {
    // The old missions go: the sidebar icon must not read one through the tracked pointer.
    TrackedMission = nullptr;
    // Assigning the new list frees the old missions, so pointers taken earlier are dead from here
    // on. OnMissionsRebuiltListeners tells their holders to let go.
    Missions = Settings.InitMissions();
    Rewards = Settings.InitRewards();
    // Ascending by threshold. The sort is stable, so rewards that share a threshold keep the order
    // of the settings.
    std::stable_sort(Rewards.begin(), Rewards.end(),
                     [](const auto& a, const auto& b) { return a->CountToComplete < b->CountToComplete; });
    FinalReward = Settings.InitFinalReward();
    OnMissionsRebuiltListeners.Invoke();
}

void BattlepassManager::InitRewardStates() {
    if (!states_) return;
    for (const auto& reward : Rewards) {
        if (Contains(states_->Given, reward->GetId())) reward->MakeGiven();
    }
    if (FinalReward && Contains(states_->Given, FinalReward->GetId())) FinalReward->MakeGiven();
}

// ---- missions ----

void BattlepassManager::OnLastGameLost() {
    // Counted even outside a season, whereas UpdateMissionsValue ignores the event then.
    ++levels_lost_;
    UpdateMissionsValue(DailyMissionData{.IsWin = DailyMissionIsWin::False});
}

void BattlepassManager::UpdateMissionsValue(const DailyMissionData& data) {
    if (!IsActive()) return;
    // Fetched before the tracked mission is set, because GetMissions may replace the whole list
    // when a reset is due.
    const std::vector<DailyMission*> missions = GetMissions();
    // Chosen before the update, so that it points at the mission this event counts for. Afterwards
    // that mission may be ready, and GetExecutableMission would pass over it.
    TrackedMission = GetExecutableMission();
    for (DailyMission* mission : missions) mission->Update(data);
    // A mission that has just become ready frees its place, and the next one starts. It is called
    // after the loop, so a mission activated now does not count the event that freed the place.
    SetNextActiveMission();
    OnChangeListeners.Invoke();
}

// Ids in the stored state that the settings no longer know are simply not matched. An id stored
// both as completed and as active comes back as completed.
void BattlepassManager::InitFromStates() {
    if (!states_) return;
    for (const auto& mission : Missions) {
        const std::string id = mission->GetId();
        if (Contains(states_->Chosen, id)) mission->SetChoosen();
        if (Contains(states_->Completed, id)) {
            mission->Complete();
        } else if (states_->Active.contains(id)) {
            mission->SetState(states_->Active);
            mission->SetActive();
        }
    }
    // The list comes back in the order it was stored in, which the claimed missions and the
    // activation changed: the first mission that counts, the tracked one, stays the same.
    const auto stored_at = [this](const DailyMission& mission) {
        const auto& chosen = states_->Chosen;
        // With Chosen holding "b", "a", mission b gets 0 and a gets 1. An unchosen mission gets 2,
        // the size of the list, and so sorts behind them within its difficulty.
        return std::find(chosen.begin(), chosen.end(), mission.GetId()) - chosen.begin();
    };
    std::stable_sort(Missions.begin(), Missions.end(), [&](const auto& a, const auto& b) {
        if (a->Difficulty != b->Difficulty) return a->Difficulty < b->Difficulty;
        return stored_at(*a) < stored_at(*b);
    });
    TimeStampLast = states_->Time;
}

bool BattlepassManager::IsMissionsChanged() const {
    return GetMissionsHash(Missions) != MissionsHash;
}

int32_t BattlepassManager::GetMissionsHash(const std::vector<std::unique_ptr<DailyMission>>& missions) {
    // Unsigned, so that a large sum wraps around instead of overflowing. A sum does not depend on
    // order, so sorting the missions or moving claimed ones to the end leaves the hash as it is.
    uint32_t sum = 0;
    for (const auto& mission : missions) {
        if (mission) sum += static_cast<uint32_t>(mission->GetHashCode());
    }
    return static_cast<int32_t>(sum);
}

// Gives each candidate a random key, sorts by key and takes the first few, which draws without
// repetition. With MissionsCountByDifficulty at 2, up to six missions are chosen over the three
// difficulties. A difficulty with too few candidates yields fewer, and nothing makes up for them.
void BattlepassManager::SetMissionsChosen() {
    // Through the game's one random source, so that a seeded run chooses the same missions.
    engine::RandomSource& random = engine::Services::Random();
    const auto keys = [&random] { return random.Range(0, std::numeric_limits<int32_t>::max()); };
    std::vector<DailyMission*> chosen;
    const auto pick = [&](DailyMissionDifficulty difficulty) {
        // The kinds taken by the earlier difficulties; one difficulty may hold two of a kind.
        std::vector<DailyMissionType> taken;
        taken.reserve(chosen.size());
        for (const DailyMission* mission : chosen) taken.push_back(mission->Type);
        std::vector<std::pair<int32_t, DailyMission*>> candidates;
        for (const auto& mission : Missions) {
            if (mission->Difficulty != difficulty) continue;
            if (std::find(taken.begin(), taken.end(), mission->Type) != taken.end()) continue;
            candidates.emplace_back(keys(), mission.get());
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // A negative setting counts as 0, since the cast would turn it into a huge number.
        const size_t count = static_cast<size_t>(std::max(Settings.MissionsCountByDifficulty, 0));
        for (size_t i = 0; i < candidates.size() && i < count; ++i) chosen.push_back(candidates[i].second);
    };
    // The order of the calls decides who gives way: kinds picked for Easy are closed to Normal and
    // Hard, and those of Normal to Hard.
    pick(DailyMissionDifficulty::Easy);
    pick(DailyMissionDifficulty::Normal);
    pick(DailyMissionDifficulty::Hard);
    // Marked only after all three picks. Missions chosen before are not unmarked here, so the
    // callers run this on a freshly built list.
    for (DailyMission* mission : chosen) mission->SetChoosen();
}

void BattlepassManager::SetNextActiveMission() {
    // When the ready missions alone would complete the pass once claimed, no further one is
    // started.
    if (IsNextCompleteMaxedPoints()) return;
    // Puts easier missions first, so they are activated first. Being stable, the sort keeps
    // claimed missions behind the others of their difficulty, where MoveToEnd put them.
    std::stable_sort(Missions.begin(), Missions.end(),
                     [](const auto& a, const auto& b) { return a->Difficulty < b->Difficulty; });
    int32_t counting = 0;
    for (const auto& mission : Missions) {
        // A ready mission waits for its claim without holding a place. With ActiveMissionsCount at
        // 3 and three active missions, one of them ready, counting is 2 and one more is activated.
        if (mission->IsActive && !mission->IsReadyToComplete()) ++counting;
    }
    for (; counting < Settings.ActiveMissionsCount; ++counting) {
        auto next = std::find_if(Missions.begin(), Missions.end(), [](const auto& mission) {
            return mission->IsChosen && !mission->IsActive && !mission->IsCompleted;
        });
        // With no chosen mission left to start, the remaining rounds do nothing.
        if (next != Missions.end()) (*next)->SetActive();
    }
}

// Reading may change state: when a reset boundary has passed, ready missions are paid and the list
// is built and chosen anew. Pointers from an earlier call are then dead, so callers should fetch
// again instead of keeping them. Unlike GetFromSettings, the reset leaves the rewards and their
// marks alone.
std::vector<DailyMission*> BattlepassManager::GetMissions() {
    if (CheckTimePassed()) {
        CompleteMissions(ReadyMissions());
        TrackedMission = nullptr;
        Missions = Settings.InitMissions();
        SetMissionsChosen();
        SetNextActiveMission();
        TimeStampLast = BattlepassAdventure::Now();
        OnMissionsRebuiltListeners.Invoke();
    }
    std::vector<DailyMission*> chosen;
    for (const auto& mission : Missions) {
        if (mission->IsChosen) chosen.push_back(mission.get());
    }
    return chosen;
}

// The first active mission that is still counting, in list order, or null when none is.
DailyMission* BattlepassManager::GetExecutableMission() {
    for (DailyMission* mission : GetMissions()) {
        if (mission->IsActive && !mission->IsReadyToComplete()) return mission;
    }
    return nullptr;
}

std::vector<DailyMission*> BattlepassManager::GetSortedMissionsForScroll() {
    const std::vector<DailyMission*> missions = GetMissions();
    // Ready missions come first, then those in progress, then those waiting, and completed ones
    // last. Readiness is tested first because a ready mission may still be active. Only a copy is
    // sorted, so the list's own order, which gets stored, is untouched.
    const auto group = [](const DailyMission* mission) {
        if (mission->IsReadyToComplete()) return 0;
        if (mission->IsActive) return 1;
        if (!mission->IsCompleted) return 2;
        return 3;
    };
    std::vector<DailyMission*> sorted = missions;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const DailyMission* a, const DailyMission* b) { return group(a) < group(b); });
    return sorted;
}

bool BattlepassManager::HaveSmthToShow() {
    const std::vector<DailyMission*> missions = GetMissions();
    return std::any_of(missions.begin(), missions.end(), [](const DailyMission* m) { return m->IsReadyToComplete(); });
}

std::vector<DailyMission*> BattlepassManager::ReadyMissions() const {
    std::vector<DailyMission*> ready;
    for (const auto& mission : Missions) {
        if (mission->IsReadyToComplete()) ready.push_back(mission.get());
    }
    return ready;
}

DailyMission* BattlepassManager::FindMission(const std::string& id) const {
    for (const auto& mission : Missions) {
        if (mission->GetId() == id) return mission.get();
    }
    return nullptr;
}

void BattlepassManager::MoveToEnd(const DailyMission* mission) {
    auto at = std::find_if(Missions.begin(), Missions.end(), [&](const auto& m) { return m.get() == mission; });
    // Shifts the followers one place forward: moving b in a, b, c, d gives a, c, d, b. An unknown
    // pointer changes nothing.
    if (at != Missions.end()) std::rotate(at, at + 1, Missions.end());
}

// Claims a batch as one payment: the rewards are merged, taken once, and the listeners hear of it
// once. An empty or fully stale batch ends without any of this.
void BattlepassManager::CompleteMissions(const std::vector<DailyMission*>& missions) {
    if (missions.empty()) return;
    // A caller may hold its batch across an animation, and a period reset or an earlier claim may
    // come first: only missions still in the list are read, and only ready ones pay, so that a
    // stale batch neither reads freed missions nor pays twice.
    std::vector<std::string> ids;
    for (const DailyMission* mission : missions) {
        const bool listed =
            std::any_of(Missions.begin(), Missions.end(), [&](const auto& owned) { return owned.get() == mission; });
        if (listed) ids.push_back(mission->GetId());
    }
    Reward reward;
    bool claimed = false;
    // Goes by id and not through Missions itself, as MoveToEnd reorders that list during the loop.
    for (const std::string& id : ids) {
        DailyMission* mission = FindMission(id);
        if (!mission || !mission->IsReadyToComplete()) continue;
        if (mission->Reward) reward.Merge(*mission->Reward);
        mission->Complete();
        MoveToEnd(mission);
        claimed = true;
    }
    if (!claimed) return;
    // Paid before the checks below, because both read the points that this payment may have
    // raised.
    reward.TakeWithStatisticsTrack(StatSource::Battlepass);
    if (TryMakeAvailableRewards()) {
        if (BattlepassAdventure* pass = Adventure())
            Game::Statistics().TrackAdventureProgress(*pass, pass->GetProgress());
    }
    if (IsMaxedPoints()) {
        // The pass is complete: no mission is left to track.
        TrackedMission = nullptr;
        Missions.clear();
        OnMissionsRebuiltListeners.Invoke();
    } else {
        SetNextActiveMission();
    }
    OnChangeListeners.Invoke();
}

// Claims one mission by id; an unknown, completed or unready one is ignored. The reward is taken
// before TryMakeAvailableRewards, so that new points can open rewards in the same call.
void BattlepassManager::CompleteMission(const std::string& id) {
    DailyMission* mission = FindMission(id);
    if (!mission || mission->IsCompleted || !mission->IsReadyToComplete()) return;
    if (mission->Reward) mission->Reward->Take();
    mission->Complete();
    MoveToEnd(mission);
    TryMakeAvailableRewards();
    SetNextActiveMission();
    OnChangeListeners.Invoke();
}

// Tells whether claiming all ready missions would fill the pass. The count of each item in their
// rewards is added as points: with 90 points, two ready missions of 5 each and a final threshold
// of 100, the sum is 100 and the answer is true. The sum is 64 bits wide, so adding counts cannot
// easily overflow.
bool BattlepassManager::IsNextCompleteMaxedPoints() const {
    int64_t points = Points();
    for (const DailyMission* mission : ReadyMissions()) {
        if (!mission->Reward) continue;
        for (const auto& item : mission->Reward->GetItems()) points += item->GetCount();
    }
    return points >= FinalCount();
}

void BattlepassManager::MakeMissionsShown() {
    for (const auto& mission : Missions) mission->SetShown();
    OnChangeListeners.Invoke();
}

void BattlepassManager::ShowTutorialMissions() {
    ShowTutorialOnce(TutorialId::BattlepassMissions);
}

void BattlepassManager::ShowTutorialReward() {
    ShowTutorialOnce(TutorialId::BattlepassReward);
}

// Without a final reward the threshold is 0, so at 0 points the pass already counts as full:
// IsMaxedPoints is true and CanShowMissions false.
int32_t BattlepassManager::FinalCount() const {
    return FinalReward ? FinalReward->CountToComplete : 0;
}

bool BattlepassManager::CanShowMissions() const {
    return Points() < FinalCount();
}

bool BattlepassManager::IsMaxedPoints() const {
    return Points() >= FinalCount();
}

// Seconds to the next reset, counted in whole periods from the season's start. With start 1000,
// period 100 and now 1250, k is 2 and the result is 1300 - 1250 = 50. Exactly on a boundary it
// gives a full period. A period of 0 or less means no resets and returns before the division.
int64_t BattlepassManager::GetTimeLeft() const {
    const int64_t start = SeasonStart();
    const int64_t period = Settings.MissionsResetTime;
    const int64_t now = BattlepassAdventure::Now();
    if (period <= 0) return 0;
    const int64_t k = (now - start) / period;
    return start + (k + 1) * period - now;
}

bool BattlepassManager::CheckTimePassed() const {
    const int64_t period = Settings.MissionsResetTime;
    if (period <= 0) return false;
    const int64_t now = BattlepassAdventure::Now();
    // The last boundary not after now, also with a clock set back before the season's start:
    // there the truncated remainder would name the boundary ahead, and every read would choose
    // the missions anew.
    int64_t offset = (now - SeasonStart()) % period;
    if (offset < 0) offset += period;
    // With start 1000, period 100 and now 1250, offset is 50 and the boundary 1200: a stamp of
    // 1190 is out of date, one of 1200 is not. At 950, before the start, the remainder -50 becomes
    // 50 and the boundary is 900.
    return TimeStampLast < now - offset;
}

std::vector<std::string> BattlepassManager::GetIconsNames() const {
    std::vector<std::string> names;
    for (const auto& row : Settings.Icons) {
        // Several rows may share one mission icon, which is listed once. The backgrounds and chest
        // icons are appended without that check.
        if (std::find(names.begin(), names.end(), row.IconName) == names.end()) names.push_back(row.IconName);
    }
    names.push_back(Settings.MissionIconCoreBG);
    names.push_back(Settings.MissionIconNotCoreBG);
    for (const auto& row : Settings.ChestIcons) names.push_back(row.IconName);
    return names;
}

// Each kind of mission is looked up by the field that sets it apart, and the first fitting row of
// Settings.Icons wins, so the order of the rows matters. An empty name means that no row fits or
// that the value is not among those handled.
std::string BattlepassManager::GetIconByCondition(DailyMissionType type, CardRank rank, CardSuit suit,
                                                  BoosterId booster, PrematchBoosterType prematch) const {
    const auto first = [&](auto matches) -> std::string {
        for (const auto& row : Settings.Icons) {
            if (matches(row)) return row.IconName;
        }
        return {};
    };
    using T = DailyMissionType;
    switch (type) {
        case T::WinningStreak:
        case T::Winning:
        case T::FortuneWheel:
        case T::UseJokers:
        case T::EarnCoins:
        case T::CollectCardStreaks: return first([&](const auto& row) { return row.BattlepassMissionType == type; });
        case T::UsePrematchBoosters:
            if (prematch != PrematchBoosterType::Fan && prematch != PrematchBoosterType::Plane &&
                prematch != PrematchBoosterType::Jokers)
                return {};
            return first([&](const auto& row) { return row.PrematchBooster == prematch; });
        case T::UseBoosters:
            if (booster != BoosterId::AdditionalCard && booster != BoosterId::Undo) return {};
            return first([&](const auto& row) { return row.Booster == booster; });
        case T::CollectCards: {
            // Both values stand for a mission that asks for no particular rank.
            const auto any_rank = [](CardRank r) { return r == CardRank::Default || r == CardRank::Unknown; };
            if (any_rank(rank)) {
                if (suit == CardSuit::Unknown) {
                    return first([&](const auto& row) {
                        return row.BattlepassMissionType == T::CollectCards && row.Suit == CardSuit::Unknown &&
                               any_rank(row.Rank);
                    });
                }
                if (suit < CardSuit::Hearts || suit > CardSuit::Spades) return {};
                return first([&](const auto& row) { return row.Suit == suit; });
            }
            // A particular rank outweighs the suit: for an ace of hearts only the row's rank is
            // compared.
            if (rank < CardRank::Two || rank > CardRank::Ace) return {};
            return first([&](const auto& row) { return row.Rank == rank; });
        }
        default: return {};
    }
}

std::string BattlepassManager::GetIconByCondition(const DailyMission& mission) const {
    return GetIconByCondition(mission.Type, mission.CardRank, mission.CardSuit, mission.BoosterType,
                              mission.PrematchBooster);
}

// The tasks of play itself have the core background; winning, streaks, the wheel and coins not.
std::string BattlepassManager::GetIconBGByCondition(DailyMissionType type) const {
    switch (type) {
        case DailyMissionType::Winning:
        case DailyMissionType::WinningStreak:
        case DailyMissionType::FortuneWheel:
        case DailyMissionType::EarnCoins: return Settings.MissionIconNotCoreBG;
        default: return Settings.MissionIconCoreBG;
    }
}

std::string BattlepassManager::GetChestIcon(ChestType type) const {
    for (const auto& row : Settings.ChestIcons) {
        if (row.Type == type) return row.IconName;
    }
    return {};
}

// ---- rewards ----

int32_t BattlepassManager::Points() const {
    return Game::Currencies().GetCount(CurrencyType::BattlepassPoints);
}

// Opens what the points have reached. Bottom rewards need points alone, the others the ticket too.
// Rewards already open or given are skipped, so it may be called at any time. The result is true
// only when a reward of the track was newly opened; the final reward does not affect it.
bool BattlepassManager::TryMakeAvailableRewards() {
    const int32_t points = Points();
    bool any = false;
    for (const auto& reward : Rewards) {
        if (reward->IsGiven || reward->IsAvailable || reward->CountToComplete > points) continue;
        if (reward->Position == RewardPosition::Bottom || ticket_bought_) {
            reward->MakeAvailable();
            any = true;
        }
    }
    if (ticket_bought_ && FinalReward && !FinalReward->IsGiven && !FinalReward->IsAvailable &&
        points >= FinalReward->CountToComplete)
        FinalReward->MakeAvailable();
    return any;
}

// Rewards in ascending order of threshold with the final one last, after opening what is due. The
// pointers hold until GetFromSettings runs again.
std::vector<DailyMissionReward*> BattlepassManager::GetRewards() {
    TryMakeAvailableRewards();
    std::vector<DailyMissionReward*> rewards;
    for (const auto& reward : Rewards) rewards.push_back(reward.get());
    if (FinalReward) rewards.push_back(FinalReward.get());
    return rewards;
}

BattlepassManager::Thresholds BattlepassManager::GetSortedRewards() {
    TryMakeAvailableRewards();
    Thresholds sorted;
    for (const auto& reward : Rewards) {
        auto [at, added] = sorted[reward->CountToComplete].emplace(reward->Position, reward.get());
        // A threshold has room for one reward per position, so a clash in the settings is reported
        // instead of silently dropping one.
        if (!added) throw std::logic_error("Two season pass rewards share the threshold " + reward->GetId());
    }
    return sorted;
}

// Returns the start of the bar, the points, the end of the bar and the number of thresholds
// reached. With thresholds 10, 20 and 30, 15 points give {10, 15, 20, 1}, and 5 points give {0, 5,
// 10, 0}.
std::array<int32_t, 4> BattlepassManager::GetStatusBarValues() const {
    std::vector<int32_t> thresholds;
    for (const auto& reward : Rewards) {
        if (reward->CountToComplete > 0) thresholds.push_back(reward->CountToComplete);
    }
    std::sort(thresholds.begin(), thresholds.end());
    // Two rewards at one threshold, one in each position, count as a single step.
    thresholds.erase(std::unique(thresholds.begin(), thresholds.end()), thresholds.end());
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    const int32_t points = std::clamp(Points(), 0, std::max(FinalCount(), 0));
    if (thresholds.empty()) return {0, points, 0, 0};
    const size_t last = thresholds.size() - 1;
    const int32_t before_last = last > 0 ? thresholds[last - 1] : 0;
    int32_t start = 0;
    int32_t passed = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const int32_t t = thresholds[i];
        if (t < points) {
            ++passed;
            start = t;
            // Past the last threshold the bar keeps showing the last step: 35 points with a final
            // count of 40 give {20, 35, 30, 3}.
            if (i == last) return {before_last, points, t, passed};
        } else if (t > points) {
            return {start, points, t, passed};
        } else if (i != last) {
            // Points exactly on a threshold count it as reached and open the next step: 20 points
            // give {20, 20, 30, 2}.
            return {t, points, thresholds[i + 1], passed + 1};
        } else {
            return {before_last, points, t, passed};
        }
    }
    return {0, points, 0, 0};
}

int32_t BattlepassManager::GetVehiclePosition() const {
    const int32_t passed = GetStatusBarValues()[3];
    // The final reward is one stop beyond the track. With thresholds 10, 20 and 30 and a final
    // count of 40, 40 points give 3 + 1 = 4.
    return Points() >= FinalCount() ? passed + 1 : passed;
}

bool BattlepassManager::IsPointsEnoughToGetReward(const std::string& id) {
    for (const DailyMissionReward* reward : GetRewards()) {
        if (reward->GetId() == id) return Points() >= reward->CountToComplete;
    }
    return false;
}

// An unknown id, a reward already given, too few points or an empty reward end the call, and the
// callback is then not run. Otherwise it is passed to the popup.
void BattlepassManager::GiveRewardToPlayer(const std::string& id, Action on_reward_given) {
    auto found = std::find_if(Rewards.begin(), Rewards.end(), [&](const auto& r) { return r->GetId() == id; });
    if (found == Rewards.end()) return;
    DailyMissionReward& reward = **found;
    if (reward.IsGiven || Points() < reward.CountToComplete || !reward.Reward) return;
    // Marked before the payment and the listeners, so that a repeated call for the same id stops
    // at the check above.
    reward.MakeGiven();
    reward.Reward->TakeWithStatisticsTrack(reward.Position == RewardPosition::Bottom ? StatSource::Battlepass
                                                                                     : StatSource::GoldenTicket);
    OnChangeListeners.Invoke();
    RewardPopup::Open(std::string(), reward.Reward, std::move(on_reward_given));
    FinishEarlier();
}

void BattlepassManager::GiveFinalRewardToPlayer() {
    // The final reward belongs to the ticket: points alone do not release it.
    if (!ticket_bought_ || !FinalReward || FinalReward->IsGiven || Points() < FinalReward->CountToComplete) return;
    FinalReward->MakeGiven();
    FinalReward->Reward->TakeWithStatisticsTrack(StatSource::GoldenTicket);
    OnChangeListeners.Invoke();
    RewardPopup::Open(std::string(), FinalReward->Reward, nullptr);
    FinishEarlier();
}

// Hands out at once what is open and not yet given. Two sums are kept so that the statistics can
// tell ticket rewards from free ones, while the player sees both merged in one popup. It relies on
// the available marks, so TryMakeAvailableRewards must have run after the last change of points.
void BattlepassManager::GiveAllAvailableRewardsToPlayer() {
    Reward paid;
    Reward free;
    if (FinalReward && FinalReward->IsAvailable && !FinalReward->IsGiven) {
        paid.Merge(*FinalReward->Reward);
        FinalReward->MakeGiven();
    }
    for (const auto& reward : Rewards) {
        if (!reward->IsAvailable || reward->IsGiven || !reward->Reward) continue;
        (reward->Position == RewardPosition::Top ? paid : free).Merge(*reward->Reward);
        reward->MakeGiven();
    }
    paid.TakeWithStatisticsTrack(StatSource::GoldenTicket);
    free.TakeWithStatisticsTrack(StatSource::Battlepass);
    auto all = std::make_shared<Reward>(paid);
    all->Merge(free);
    // With nothing left to hand out, no empty popup opens.
    if (all->ItemsCount() > 0)
        RewardPopup::OpenCustomTitle("RewardBattlepassPopup_Subtitle", std::string(), all, nullptr);
    OnChangeListeners.Invoke();
}

// Only the Bottom position counts, so a player without the ticket can still complete the season.
// An empty list gives true.
bool BattlepassManager::AllRewardsTakenOrAvailable() const {
    return std::all_of(Rewards.begin(), Rewards.end(), [](const auto& reward) {
        return reward->Position != RewardPosition::Bottom || reward->IsGiven || reward->IsAvailable;
    });
}

void BattlepassManager::MakeRewardsShown() {
    for (const auto& reward : Rewards) reward->MakeShown();
    if (FinalReward) FinalReward->MakeShown();
    OnChangeListeners.Invoke();
}

// Once the last reward is given, including the final one, the adventure is marked finishable. It
// then stops being active, and the registry finishes it on a later map entry.
void BattlepassManager::FinishEarlier() {
    const bool all_given = std::all_of(Rewards.begin(), Rewards.end(), [](const auto& r) { return r->IsGiven; }) &&
                           (!FinalReward || FinalReward->IsGiven);
    if (!all_given) return;
    if (BattlepassAdventure* pass = Adventure()) pass->FinishEarlier();
}

// ---- golden ticket ----

bool BattlepassManager::CanBuyTicket() const {
    const BattlepassAdventure* pass = Adventure();
    // On sale only after a season has started and before its finish is recorded.
    if (!pass || pass->StartTime <= 0 || pass->FinishTime > 0) return false;
    std::unique_ptr<Price> price = Price::TryCreate(Settings.Buying.Price);
    return price && price->CanSpend();
}

void BattlepassManager::TryBuyTicket() {
    if (!CanBuyTicket()) return;
    std::unique_ptr<Price> price = Price::TryCreate(Settings.Buying.Price);
    // The outcome comes back through OnTicketSpent, and nothing is granted before that.
    price->Spend({this, &BattlepassManager::OnTicketSpent});
}

void BattlepassManager::OnTicketSpent(bool paid) {
    if (!paid) {
        PurchaseSaleCancelledPopup::Open(nullptr);
        return;
    }
    Game::Statistics().TrackBattlepassSale("Payment");
    GrantTicketReward(nullptr);
}

void BattlepassManager::OnTicketPaid(Action on_popup_closed) {
    GrantTicketReward(std::move(on_popup_closed));
}

// Shared by both ways of paying. The callback goes to the popup when there is a reward; without
// one it is run at once, so a waiting caller still goes on.
void BattlepassManager::GrantTicketReward(Action on_popup_closed) {
    std::shared_ptr<const Reward> reward = Reward::TryCreate(Settings.Buying.Reward);
    if (reward) {
        reward->TakeWithStatisticsTrack(StatSource::GoldenTicket);
        RewardBattlepassPopup::Open(reward, std::move(on_popup_closed));
    } else if (on_popup_closed) {
        on_popup_closed();
    }
    // Comes after the reward is taken, so that a change it made to the points or the ticket
    // already counts.
    TryMakeAvailableRewards();
    OnChangeListeners.Invoke();
}

// Rewards opened while the ticket was held keep their available mark; only later openings are
// affected.
void BattlepassManager::UnbuyTicket() {
    ticket_bought_ = false;
    OnChangeListeners.Invoke();
}

} // namespace peaks
