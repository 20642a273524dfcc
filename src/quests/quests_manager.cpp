/*
 * Keeps which quests are offered and bought, answers questions about that progress, and turns it
 * into JSON and back. The start and completion times live in QuestsManagerStates, and a change to
 * them marks the counters of the maps stale; the next question to a map's counters walks its
 * settings once and caches the result. Code that changes a time directly must call MarkAllChanged
 * itself, or the counters keep answering with old numbers. ReadStates drops the counters together
 * with the recorded versions, so ReadLocationsStates has to come after it.
 */
#include "quests/quests_manager.h"

#include <charconv>
#include <stdexcept>

#include "content/resources/res_cache.h"
#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/gems_manager.h"
#include "economy/price.h"
#include "engine/base/log.h"
#include "locations/location.h"
#include "locations/locations_manager.h"

namespace peaks {

namespace {

int64_t Now() {
    return Game::ServerTime().Now();
}

// A quest's stored key is its id in decimal; anything else raises.
int32_t ParseId(std::string_view key, const char* what) {
    int32_t id = 0;
    // from_chars stops at the first character that is no digit, so "12a" parses as 12 with end
    // short of the text's end; comparing end is what turns that key down. A number too large for
    // int32_t comes back as an error.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (key.empty() || error != std::errc() || end != key.data() + key.size())
        throw FormatError(std::string(what) + ": the id \"" + std::string(key) + "\" is not a number");
    return id;
}

// The text form of a stored detail: text as it is, anything else as JSON writes it.
std::string DetailText(const engine::json::value& value) {
    // Writing a string as JSON would put quotes around it. A stored number 5 becomes the text "5",
    // and GetStates then saves it as text.
    if (value.is_string()) return std::string(value.get_string());
    return engine::json::Write(value);
}

} // namespace

// --- Counters of one map ---

int32_t QuestsLocationStates::NumStarted() {
    // Each getter recounts only when marked stale, so repeated questions between changes cost no
    // walk.
    if (Changed) Update();
    return NumStartedValue;
}

int32_t QuestsLocationStates::NumCompleted() {
    if (Changed) Update();
    return NumCompletedValue;
}

int32_t QuestsLocationStates::LastStartedQuest() {
    if (Changed) Update();
    return LastStartedQuestValue;
}

int32_t QuestsLocationStates::LastStartedNotCompletedQuest() {
    if (Changed) Update();
    return LastStartedQuestNotCompletedValue;
}

int32_t QuestsLocationStates::LastCompletedQuest() {
    if (Changed) Update();
    return LastCompletedQuestValue;
}

// Counts only quests in the map's settings: a state whose id the settings no longer list stays
// stored but is not counted here. A result of 0 for a last quest means there is none.
void QuestsLocationStates::Update() {
    NumStartedValue = NumCompletedValue = 0;
    LastStartedQuestValue = LastStartedQuestNotCompletedValue = LastCompletedQuestValue = 0;
    Changed = false;
    if (!QuestsStates->Settings) return;
    int64_t latest_start = 0;
    int64_t latest_open_start = 0;
    int64_t latest_completion = 0;
    // Strict comparisons: on equal times the quest earlier in the file wins.
    for (const QuestSettings* quest : QuestsStates->Settings->GetLocQuests(LocationId)) {
        const QuestStates* state = QuestsStates->Find(quest->Id);
        if (!state) continue;
        if (state->StartedTime > 0) {
            ++NumStartedValue;
            if (state->StartedTime > latest_start) {
                latest_start = state->StartedTime;
                LastStartedQuestValue = quest->Id;
            }
            // Kept apart from the latest start, because the newest quest may be bought already.
            // With A started at 100 and still open, and B started at 101 and bought, the last
            // started is B and the last open one is A.
            if (!state->Completed() && state->StartedTime > latest_open_start) {
                latest_open_start = state->StartedTime;
                LastStartedQuestNotCompletedValue = quest->Id;
            }
        }
        if (state->CompletedTime > 0) {
            ++NumCompletedValue;
            if (state->CompletedTime > latest_completion) {
                latest_completion = state->CompletedTime;
                LastCompletedQuestValue = quest->Id;
            }
        }
    }
}

QuestsLocationStates& QuestsManagerLocationsStates::Get(LocationId id) {
    auto found = Dict.find(id);
    // A map's nodes do not move, so the reference returned stays valid while other maps are added,
    // until this entry is erased or Dict is cleared.
    if (found == Dict.end()) found = Dict.emplace(id, QuestsLocationStates(*QuestsStates, id)).first;
    return found->second;
}

// Marks every map, since a quest id alone does not tell which map's counters it touches.
void QuestsManagerLocationsStates::MarkAllChanged() {
    for (auto& [id, location] : Dict) location.Changed = true;
}

// --- Quest states ---

bool QuestsManagerStates::Started(int32_t id) const {
    const QuestStates* state = Find(id);
    return state && state->Started();
}

bool QuestsManagerStates::Completed(int32_t id) const {
    const QuestStates* state = Find(id);
    return state && state->Completed();
}

int64_t QuestsManagerStates::StartedTime(int32_t id) const {
    const QuestStates* state = Find(id);
    return state ? state->StartedTime : 0;
}

int64_t QuestsManagerStates::CompletedTime(int32_t id) const {
    const QuestStates* state = Find(id);
    return state ? state->CompletedTime : 0;
}

// Raises on the mere presence of a state, even one with no start time. Callers that may meet such
// a state start it through Find instead.
void QuestsManagerStates::Start(int32_t id, int64_t time) {
    if (Items.Contains(id)) throw std::logic_error("Quest " + std::to_string(id) + " is started already");
    QuestStates state;
    state.Id = id;
    state.Start(time);
    Items.Set(id, std::move(state));
    LocationsStates.MarkAllChanged();
}

void QuestsManagerStates::Complete(int32_t id, int64_t time) {
    if (!Started(id)) {
        // A state can exist without being started, for example one read with a started_time of 0.
        // Start(id, time) would raise on it, so its time is set in place.
        if (QuestStates* state = Find(id)) {
            state->Start(time);
        } else {
            Start(id, time);
        }
        engine::log::Error("Remove auto creating quest!");
    }
    // The state exists by now, either found started or made above. Completing a quest again
    // overwrites its earlier completion time.
    Find(id)->Complete(time);
    LocationsStates.MarkAllChanged();
}

void QuestsManagerStates::Remove(int32_t id) {
    Items.Erase(id);
    LocationsStates.MarkAllChanged();
}

// The counters do not read the stage or the details, so nothing is marked stale here.
void QuestsManagerStates::SetInteractiveItemProgress(int32_t id, int32_t progress,
                                                     const engine::OrderedMap<std::string, std::string>* info) {
    QuestStates* state = Find(id);
    if (!state) throw std::logic_error("Quest " + std::to_string(id) + " has no state for its puzzle");
    state->ItemStage = progress;
    // Null leaves the stored details as they are; a given map replaces them whole, without
    // merging.
    if (info) state->ItemInfo = *info;
}

// The entries are dropped, not just marked stale, so each map's QuestsVersion goes back to 0 as
// well.
void QuestsManagerStates::Clear() {
    Items.Clear();
    LocationsStates.Dict.clear();
}

// --- The manager ---

QuestsManager::QuestsManager() {
    // The counters reach the quest lists through this pointer. While it is null, Update leaves
    // them all at 0.
    States.Settings = &Settings;
}
QuestsManager::~QuestsManager() = default;

void QuestsManager::StartNew(LocationId id) {
    const QuestsLocationSettings* settings = Settings.FindLocation(id);
    if (!settings) return;
    QuestsLocationStates& counters = States.GetLocation(id);
    if (settings->Quests.empty()) return;
    int64_t time = Now();
    // Read once and then counted along in the loop, since each start makes the counters stale and
    // asking again would walk the whole map. With NumEnabled 5 and 4 quests started so far, bought
    // or not, one more is offered.
    int32_t started = counters.NumStarted();
    bool any = false;
    // One walk, never wrapped: NumEnabled caps every quest ever started here, bought ones too.
    for (size_t index = 0; index < settings->Quests.size() && started < settings->NumEnabled; ++index) {
        QuestSettings* quest = settings->Quests[index];
        if (States.Started(quest->Id)) continue;
        // A quest whose condition fails is passed over without using up a place, so a later one
        // can be offered before it. It gets another chance at the next call.
        if (quest->Access && !quest->Access->IsEnabled()) continue;
        // A state that is stored but not started would make States.Start raise, so it is started
        // in place and the counters are marked here.
        if (States.Find(quest->Id)) {
            States.Find(quest->Id)->Start(time);
            States.LocationsStates.MarkAllChanged();
        } else {
            States.Start(quest->Id, time);
        }
        // Gives each quest of the batch its own time, so that the last one offered counts as the
        // last started. Three quests offered at 1000 get 1000, 1001 and 1002; with equal times the
        // first would win.
        ++time;
        ++started;
        any = true;
    }
    // Listeners hear of the whole batch once, and not at all when nothing was offered. The time
    // recorded below is one past the last start, 1003 in the case above.
    if (!any) return;
    LastChangeTimeDict[id] = time;
    OnChangeListeners.Invoke();
}

// Starts this quest whatever its condition or the map's NumEnabled say, and raises if it already
// has a state. LastChangeTimeDict is left alone.
void QuestsManager::StartNew(int32_t quest_id) {
    States.Start(quest_id, Now());
    OnChangeListeners.Invoke();
}

void QuestsManager::Complete(int32_t quest_id, int64_t time) {
    States.Complete(quest_id, time);
    OnChangeListeners.Invoke();
}

void QuestsManager::Complete(const std::vector<int32_t>& quest_ids, int64_t time) {
    for (int32_t id : quest_ids) {
        // The start must be above 0 to count, so time has to be at least 2. With time 1 the start
        // would be 0, and States.Complete would start the quest again at 1 and log an error.
        States.Start(id, time - 1);
        States.Complete(id, time);
    }
    OnChangeListeners.Invoke();
}

void QuestsManager::SetInteractiveItemProgress(int32_t quest_id, int32_t progress,
                                               const engine::OrderedMap<std::string, std::string>* info) {
    engine::log::Info("SetInteractiveItemProgress");
    States.SetInteractiveItemProgress(quest_id, progress, info);
    OnChangeListeners.Invoke();
}

void QuestsManager::SaveQuestsVersion(LocationId id) {
    const QuestsLocationSettings* settings = Settings.FindLocation(id);
    // GetLocation makes the entry if there is none, so the map appears in GetLocationsStates from
    // then on.
    States.GetLocation(id).QuestsVersion = settings ? settings->Version : 0;
}

void QuestsManager::Clear() {
    States.Clear();
}

// Erasing the map's entry also forgets its recorded version. The other maps are marked because the
// ids given need not belong to this one.
void QuestsManager::Clear(LocationId id, const std::vector<int32_t>& quest_ids) {
    for (int32_t quest : quest_ids) States.Items.Erase(quest);
    States.LocationsStates.Dict.erase(id);
    States.LocationsStates.MarkAllChanged();
}

// Wipes the progress of all maps first, then stores only the given quests. All share one
// completion time, so the last completed quest of a map is the first of them in its file.
// Listeners are not called.
void QuestsManager::CheatSetCompleted(const std::vector<int32_t>& quest_ids) {
    States.Clear();
    const int64_t now = Now();
    for (int32_t id : quest_ids) {
        States.Start(id, now - 1);
        States.Complete(id, now);
    }
}

bool QuestsManager::Completed(int32_t id) const {
    return States.Completed(id);
}

bool QuestsManager::IsActive(int32_t id) const {
    return States.Started(id) && !States.Completed(id);
}

int64_t QuestsManager::GetStartedTime(int32_t id) const {
    return States.StartedTime(id);
}

std::vector<const QuestSettings*> QuestsManager::GetStartedNotCompleted(LocationId id) const {
    std::vector<const QuestSettings*> quests;
    for (QuestSettings* quest : Settings.GetLocQuests(id))
        if (IsActive(quest->Id)) quests.push_back(quest);
    return quests;
}

int32_t QuestsManager::GetNumCompletedQuest(LocationId id) const {
    return States.GetLocation(id).NumCompleted();
}

int32_t QuestsManager::GetLastCompletedQuest() const {
    const Location* current = Game::Locations().Current();
    // Leaving here for a map without settings also keeps GetLocation from adding a counters entry
    // for it.
    if (!current || !Settings.FindLocation(current->Id())) return 0;
    return States.GetLocation(current->Id()).LastCompletedQuest();
}

bool QuestsManager::QuestIsLastCompleted(int32_t id) const {
    const QuestsLocationSettings* location = Settings.FindLocationByQuest(id);
    return location && States.GetLocation(location->LocationId).LastCompletedQuest() == id;
}

glm::vec2 QuestsManager::GetCameraPositionToActiveQuest(LocationId id) const {
    const QuestsLocationSettings* location = Settings.FindLocation(id);
    if (!location) return glm::vec2(0);
    QuestsLocationStates& counters = States.GetLocation(id);
    // Tries the latest open quest, then the latest started one when all are bought, then the map's
    // default. A counter of 0 finds no settings as long as no quest has the id 0, and so falls
    // through to the next.
    if (const QuestSettings* quest = Settings.Find(counters.LastStartedNotCompletedQuest()))
        return quest->CameraPosition;
    if (const QuestSettings* quest = Settings.Find(counters.LastStartedQuest())) return quest->CameraPosition;
    return {location->DefaultCameraPosition.x, location->DefaultCameraPosition.y};
}

bool QuestsManager::CanBuyQuest() const {
    const Location* current = Game::Locations().Current();
    if (!current) return false;
    const QuestsLocationSettings* location = Settings.FindLocation(current->Id());
    if (!location) return false;
    // Counts bought quests too: once NumEnabled have been started here, the answer is no even
    // while some are still open.
    if (States.GetLocation(current->Id()).NumStarted() >= location->NumEnabled) return false;
    if (Game::Gems().Count() == 0) return false;
    // Every map's quests, not only this one's, and whether offered or not.
    for (const auto& [id, quest] : Settings.Items) {
        if (States.Completed(id)) continue;
        if (quest->Access && !quest->Access->IsEnabled()) continue;
        // A quest without a price that applies now cannot be paid for now.
        const Price* price = quest->GetPrice();
        if (price && price->CanSpend()) return true;
    }
    return false;
}

std::string QuestsManager::GetResGroup(int32_t id) const {
    const QuestSettings* quest = Settings.Find(id);
    if (!quest) throw std::out_of_range("No settings of quest " + std::to_string(id));
    return quest->ResPreloadGroup;
}

bool QuestsManager::ResPreloaded(int32_t id) const {
    const std::string group = GetResGroup(id);
    // A quest without a group has nothing to wait for and counts as loaded. An unknown id raises
    // in GetResGroup.
    return group.empty() || ResGroupCache::IsLoaded(group);
}

int64_t QuestsManager::GetLastChangeTime(LocationId id) const {
    const auto found = LastChangeTimeDict.find(id);
    // In this class only StartNew for a map records a time; completing a quest does not move it. 0
    // means none is recorded.
    return found == LastChangeTimeDict.end() ? 0 : found->second;
}

int32_t QuestsManager::GetSpendedCoins() const {
    int32_t sum = 0;
    for (const QuestSettings* quest : Settings.GetAllQuests()) {
        if (!States.Completed(quest->Id)) continue;
        const Price* price = quest->GetPrice();
        // Quests with another kind of price, or with none that applies, add nothing.
        if (price && price->Type == PriceType::Gems) sum += price->Count;
    }
    return sum;
}

engine::json::object QuestsManager::GetStates() const {
    engine::json::object quests;
    for (const auto& [id, state] : States.Items) {
        engine::json::object item;
        item["started_time"] = state.StartedTime;
        item["completed_time"] = state.CompletedTime;
        item["item_stage"] = state.ItemStage;
        engine::json::object info;
        for (const auto& [key, value] : state.ItemInfo) info[key] = value;
        item["item_info"] = std::move(info);
        quests[std::to_string(id)] = std::move(item);
    }
    engine::json::object states;
    states["quests"] = std::move(quests);
    return states;
}

// Clears before looking at the data, so null or data without a "quests" object leaves no progress
// at all.
void QuestsManager::ReadStates(const engine::json::object* data) {
    States.Clear();
    if (!data) return;
    const auto* quests = data->if_contains("quests");
    if (!quests || !quests->is_object()) return;
    for (const auto& member : quests->get_object()) {
        QuestStates state;
        state.Id = ParseId(member.key(), "quests");
        // An entry that is not an object still yields a state, with zero times. That quest is
        // stored but not started, and StartNew for its map can offer it.
        if (member.value().is_object()) {
            const auto& item = member.value().get_object();
            state.StartedTime = DictUtils::ReadLong(item, "started_time", 0);
            state.CompletedTime = DictUtils::ReadLong(item, "completed_time", 0);
            state.ItemStage = DictUtils::ReadInt(item, "item_stage", 0);
            if (const auto* info = item.if_contains("item_info"); info && info->is_object()) {
                for (const auto& detail : info->get_object())
                    state.ItemInfo.Set(std::string(detail.key()), DetailText(detail.value()));
            }
        }
        // Copied out first, so that the call does not read a field of the state it is giving away.
        const int32_t id = state.Id;
        States.Items.Set(id, std::move(state));
    }
    States.LocationsStates.MarkAllChanged();
}

engine::json::object QuestsManager::GetLocationsStates() const {
    engine::json::object locations;
    for (const auto& [id, location] : States.LocationsStates.Dict) {
        engine::json::object item;
        item["quests_version"] = location.QuestsVersion;
        locations[std::to_string(static_cast<int32_t>(id))] = std::move(item);
    }
    return locations;
}

// Updates only the maps named in the data; the others keep the version they have.
void QuestsManager::ReadLocationsStates(const engine::json::object* data) {
    if (!data) return;
    for (const auto& member : *data) {
        if (!member.value().is_object()) continue;
        const auto id = static_cast<LocationId>(ParseId(member.key(), "locations_quests"));
        States.GetLocation(id).QuestsVersion = DictUtils::ReadInt(member.value().get_object(), "quests_version", 0);
    }
}

} // namespace peaks
