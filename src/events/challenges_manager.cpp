/*
 * Builds the challenges from the first enabled settings list and drives their runs from calls made
 * by the rest of the game. ReadStates must come before Init, because Init hands each new challenge
 * its stored state. After that, Refresh, TryStartNew, TryLose and Complete change the runs, and
 * OnChangeListeners tells the panels about it. Server time decides each deadline, and the time of
 * the last Refresh is kept so that the next one can spot runs that ended in between. Rewards of
 * won levels become effects here, and playing them is left to Effects.
 */
#include "events/challenges_manager.h"

#include <stdexcept>

#include "content/resources/res_read_json.h"
#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "core/server_time.h"
#include "core/state/game_state_saver.h"
#include "economy/levels_manager.h"
#include "economy/reward.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/base/log.h"
#include "events/challenge_lottery.h"
#include "events/challenge_reward_effects.h"
#include "events/challenge_settings.h"

namespace peaks {

ChallengesManager::ChallengesManager() : Effects(std::make_unique<ChallengeRewardEffectManager>()) {}

// The cheater check's event skips this manager once it is gone.
ChallengesManager::~ChallengesManager() = default;

void ChallengesManager::ReadStates(const engine::json::object* states) {
    if (!states) return;
    for (const auto& [key, value] : *states) {
        // An entry that is not an object is skipped, so its challenge starts without a stored
        // state and the others still load.
        if (value.is_object()) ChallengeStates.Set(std::string(key), value.get_object());
    }
}

void ChallengesManager::Init() {
    auto container = Res::ScriptableObjects().Find<ChallengesListsContainer>(kSettingsAsset);
    if (!container) {
        engine::log::Error("ChallengesManager: no settings asset {}", kSettingsAsset);
        return;
    }
    // The order of the container matters: the first enabled entry wins and later ones are not
    // looked at, even if they are enabled too.
    const ChallengesListAccess* chosen = nullptr;
    for (const auto& entry : container->List) {
        if (entry.IsEnabled()) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) return;
    auto list = Res::ScriptableObjects().Find<ChallengesList>(chosen->List);
    if (!list) return;
    for (auto& settings : list->List) {
        if (!settings) continue;
        // Checked before the challenge is created, as Set would otherwise meet an id already in
        // use. The exception leaves Init before it sets enabled_ or adds the listener.
        if (Challenges.Contains(settings->Id))
            throw std::invalid_argument("two challenges with the id \"" + settings->Id + "\"");
        std::unique_ptr<Challenge> challenge = ChallengesFactory::Create(settings);
        if (const auto* stored = ChallengeStates.Find(challenge->Id)) challenge->SetState(stored);
        // A copy, so that the key does not refer to a string inside the object whose ownership is
        // being handed over.
        const std::string id = challenge->Id;
        Challenges.Set(id, std::move(challenge));
    }
    enabled_ = true;
    // A change of the cheat level is treated as a lost level by the active challenges.
    Game::CheaterChecker().OnCheatLevelListeners.Add(this, &ChallengesManager::UpdateAfterLoseLevel);
}

engine::json::object ChallengesManager::GetStates() const {
    engine::json::object states;
    for (const auto& [id, challenge] : Challenges) states[id] = challenge->GetState();
    return states;
}

Challenge* ChallengesManager::Find(const std::string& id) const {
    const auto* found = Challenges.Find(id);
    return found ? found->get() : nullptr;
}

// The Find template in the header calls this when a challenge is registered under the name but
// fails the cast to the requested class.
void ChallengesManager::ThrowWrongClass(ChallengeType type) {
    throw std::logic_error(std::string("the challenge \"") + ChallengeTypeName(type) + "\" is of another kind");
}

// The pointers stay owned by Challenges. The vector is a separate list, so loops over it do not
// iterate the registry while they start or finish runs.
std::vector<Challenge*> ChallengesManager::GetAll() const {
    std::vector<Challenge*> all;
    for (const auto& [id, challenge] : Challenges) all.push_back(challenge.get());
    return all;
}

std::vector<Challenge*> ChallengesManager::GetWithIcons() const {
    std::vector<Challenge*> found;
    for (const auto& [id, challenge] : Challenges)
        if (challenge->HasIcon()) found.push_back(challenge.get());
    return found;
}

bool ChallengesManager::IsActive(const std::string& id) const {
    const Challenge* challenge = Find(id);
    return challenge && challenge->IsActive();
}

int32_t ChallengesManager::CalcLevelsCompleted(const std::string& id) const {
    const Challenge* challenge = Find(id);
    return challenge ? challenge->CalcLevelsCompleted() : Game::Levels().NumCompleted();
}

float ChallengesManager::CalcProgress(const std::string& id) const {
    const Challenge* challenge = Find(id);
    return challenge ? challenge->CalcProgress() : 0.0f;
}

// A start at 1000 with a duration of 3600 gives 4600. A duration of 0 gives the start itself, so
// callers must test for an untimed run first, as TryLose does.
int64_t ChallengesManager::CalcEndTime(const Challenge& challenge) {
    return challenge.State.StartTime + challenge.Settings.Duration;
}

void ChallengesManager::Track(StatEventChallenges event, const Challenge& challenge) const {
    Game::Statistics().Challenge(event, challenge);
}

void ChallengesManager::Refresh() {
    if (!enabled_) return;
    // Read before the loop, because the end of this method overwrites it with the current time.
    const int64_t last = Game::Timestamps().Get(TimestampId::ChallengeIsActiveCheck);
    const int64_t now = Game::ServerTime().Now();
    bool changed = false;
    for (Challenge* challenge : GetAll()) {
        // Ran out while the player was away.
        if (challenge->IsActiveAt(last) && !challenge->IsActive() && challenge->State.FinishTime <= 0) {
            // The finish carries the time of this check, unlike the deadline case below.
            challenge->Finish(now);
            Track(StatEventChallenges::Lose, *challenge);
        }
        // A run switched off in the settings is reported as closed, not lost. The continue keeps
        // it from also reaching the deadline test and being reported twice.
        if (challenge->IsActive() && !challenge->Settings.Enabled) {
            challenge->Finish(now);
            Track(StatEventChallenges::Close, *challenge);
            changed = true;
            continue;
        }
        // A duration of 0 or less means no deadline. The finish is set to the deadline and not to
        // the time it was noticed: with an end at 4600 and a check at 5000, 4600 is stored.
        if (challenge->IsActive() && challenge->Settings.Duration > 0 && now >= challenge->EndTime()) {
            challenge->Finish(challenge->EndTime());
            Track(StatEventChallenges::Lose, *challenge);
            changed = true;
        }
    }
    Game::Timestamps().Set(TimestampId::ChallengeIsActiveCheck, now);
    // Comes after the finishes, so each challenge is asked about its popup in its final state.
    RebuildProgressPopupsQueue();
    // Listeners run once for the whole pass, when the queue is already rebuilt.
    if (changed) {
        Game::Saver().MarkToSave();
        OnChangeListeners.Invoke();
    }
}

// Starts from an empty queue, so popups left from an earlier Refresh are not queued twice. The
// entries are Refs because time passes before they are opened; TryOpenProgressPopup checks each
// one.
void ChallengesManager::RebuildProgressPopupsQueue() {
    QueueToOpenProgressPopups.clear();
    for (Challenge* challenge : GetAll())
        if (challenge->WantsOpenProgressPopup()) QueueToOpenProgressPopups.emplace_back(challenge);
}

bool ChallengesManager::TryStartNew() {
    // At most one challenge starts per call, and registry order decides which one when several
    // want to.
    for (Challenge* challenge : GetAll()) {
        if (challenge->WantsStart()) {
            StartNew(*challenge);
            return true;
        }
    }
    return false;
}

void ChallengesManager::StartNew(Challenge& challenge) {
    // The run starts before it is tracked, so the statistics event describes the started
    // challenge, and listeners hear of it last.
    challenge.Start(Game::ServerTime().Now(), Game::Levels().NumCompleted());
    Track(StatEventChallenges::Start, challenge);
    challenge.TryOpenPopup();
    OnChangeListeners.Invoke();
}

bool ChallengesManager::TryLose(Challenge& challenge, int64_t end_time) {
    // The end must lie strictly in the past: with an end at 4600 the run goes on at 4600 and is
    // lost at 4601. Untimed runs are never lost here.
    if (challenge.Settings.Duration <= 0 || end_time >= Game::ServerTime().Now()) return false;
    // A run already finished counts as over, but sends no second event and no second notification.
    if (challenge.State.FinishTime > 0) return true;
    challenge.Finish(end_time);
    Track(StatEventChallenges::Lose, challenge);
    OnChangeListeners.Invoke();
    return true;
}

void ChallengesManager::Complete(const std::string& id, int64_t time) {
    Challenge* challenge = Find(id);
    if (!challenge) return;
    // No statistics event is sent from here, and an unknown id was dropped above without an error.
    challenge->Finish(time);
    OnChangeListeners.Invoke();
}

// The developer tools name challenges by hand, and the list in play may not hold that one: the
// tools show the exception's message.
Challenge& ChallengesManager::FindForCheat(const std::string& id) const {
    Challenge* challenge = Find(id);
    if (!challenge) throw std::invalid_argument("no challenge \"" + id + "\" in the list in play");
    return *challenge;
}

void ChallengesManager::StartByCheat(const std::string& id) {
    // Skips the WantsStart test that TryStartNew makes.
    StartNew(FindForCheat(id));
}

void ChallengesManager::FinishByCheat(const std::string& id) {
    FindForCheat(id).Finish(Game::ServerTime().Now());
}

void ChallengesManager::UpdateAfterWinLevel(int64_t level_started_time, const Challenge::Currencies& currencies) {
    if (!enabled_) return;
    for (Challenge* challenge : GetAll()) {
        if (!challenge->IsActiveAt(level_started_time)) continue;
        challenge->UpdateAfterWinLevel(currencies);
        // Read after the update above; without a current reward the win is counted but no effect
        // is added.
        if (!challenge->CurrentReward) continue;
        auto effect = ChallengeRewardEffectsFactory::Create(challenge->EffectType);
        effect->Fill(*challenge, challenge->CurrentReward, challenge->WinAllLevels());
        Effects->Add(std::move(effect));
    }
}

// Takes no arguments because it also serves as the cheat level listener. It looks at the runs
// active now, not at those active when the level began.
void ChallengesManager::UpdateAfterLoseLevel() {
    for (Challenge* challenge : GetAll())
        if (challenge->IsActive()) challenge->UpdateAfterLoseLevel();
}

bool ChallengesManager::WantsToStopProgress() const {
    // The cast gives null for a missing challenge as well as for one of another class, so both
    // answer false.
    const auto* lottery = dynamic_cast<const ChallengeLottery*>(Find(ChallengesIds::Lottery));
    return lottery && lottery->IsActiveOnCurrentLevel();
}

bool ChallengesManager::TryOpenProgressPopup() {
    while (!QueueToOpenProgressPopups.empty()) {
        engine::Ref<Challenge> first = QueueToOpenProgressPopups.front();
        // Taken off the queue before the popup opens, so the same entry cannot be opened again by
        // a nested call. Challenges that are gone are dropped and the next one is tried.
        QueueToOpenProgressPopups.pop_front();
        if (Challenge* challenge = first.Peek()) {
            challenge->OpenProgressPopup();
            return true;
        }
    }
    return false;
}

// More than a query: in mode Start it can finish a run, track the loss and fire OnChangeListeners
// before it returns.
std::vector<Challenge*> ChallengesManager::GetActiveForPanels(ChallengePanelMode mode) {
    std::vector<Challenge*> shown;
    for (Challenge* challenge : GetAll()) {
        if (!challenge->IsActive()) continue;
        // A run whose time is up is lost here; one still handing out a reward stays active but
        // shows no panel.
        if (mode == ChallengePanelMode::Start && TryLose(*challenge, CalcEndTime(*challenge)) && challenge->IsActive())
            continue;
        // A run lost just above gets here too, so NeedShowPanel decides whether its panel still
        // appears.
        if (challenge->NeedShowPanel(mode)) shown.push_back(challenge);
    }
    return shown;
}

bool ChallengesManager::NeedReplaceLevelTasks(ChallengePanelMode mode) const {
    for (Challenge* challenge : GetAll()) {
        // The first active challenge that replaces the tasks panel decides alone; later ones are
        // not asked, even if this one answers false.
        if (challenge->IsActive() && challenge->Settings.ReplaceTasksPanel) return challenge->NeedShowPanel(mode);
    }
    return false;
}

bool ChallengesManager::RewardEffectFilled() const {
    return Effects->Filled();
}

std::vector<std::string> ChallengesManager::GetRewardEffectsIdsToLoad() const {
    return Effects->GetIdsToLoad();
}

void ChallengesManager::TryTakeRewards() {
    Effects->TryTakeRewards();
}

void ChallengesManager::TryReplaceGiftsAtPanel() {
    Effects->TryReplaceGiftAtPanel();
}

void ChallengesManager::SetRewardEffectBlackScreen(BlackScreen* black_screen) {
    Effects->SetBlackScreen(black_screen);
}

void ChallengesManager::SetEffectsCallback(engine::Callback<void()> callback) {
    Effects->SetCallback(std::move(callback));
}

void ChallengesManager::PlayRewardsEffects() {
    // The panels are closed first, before the effects begin.
    Panels.Close();
    Effects->Play();
}

} // namespace peaks
