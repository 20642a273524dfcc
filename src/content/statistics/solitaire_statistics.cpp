/*
 * Keeps the running facts of one level and turns them into a JSON object and back. StartLevel
 * wipes the old level and stamps StartTime, the calls during play add to the counters, and
 * EndLevel stamps EndTime, so EndTime < StartTime marks a level still open. SaveState copies
 * another instance's fields into this one's State, and SetState reads such an object into the
 * fields. Methods that raise the shared change event do so last, so a listener that saves sees
 * finished values.
 */
#include "content/statistics/solitaire_statistics.h"

#include <stdexcept>

#include "cardgame/logic/solitaire_game_data.h"
#include "content/statistics/game_facts.h"
#include "content/statistics/stat_records.h"
#include "content/statistics/statistics_clock.h"
#include "core/dict_utils.h"
#include "core/enum_utils.h"

namespace peaks {

namespace {
// Stored keys may carry these prefixes or not: SaveState writes bare member names and SetState
// takes both, so "booster_Undo" and "Undo" name the same booster.
constexpr std::string_view kBoosterKeyPrefix = "booster_";
constexpr std::string_view kPrestartKeyPrefix = "preBooster_";

// Cuts the prefix only where the key starts with it, case and all; a key shorter than the prefix
// compares unequal and comes back whole. The result points into the key's own characters, so it
// must not outlive them.
std::string_view WithoutPrefix(std::string_view key, std::string_view prefix) {
    if (key.substr(0, prefix.size()) == prefix) key.remove_prefix(prefix.size());
    return key;
}
} // namespace

// One event for all instances, built at the first call, so a listener must look at the pointer it
// gets to tell the live level from another instance.
engine::Event<SolitaireStatistics*>& SolitaireStatistics::OnChangeListeners() {
    static engine::Event<SolitaireStatistics*> event;
    return event;
}

void SolitaireStatistics::StartLevel(const std::string& levelName, int32_t attempts,
                                     PrematchBoosterType prematchBoosters, PrematchBoosterType prematchBoostersInfin,
                                     const engine::OrderedMap<PrestartBoosterId, int64_t>& prestartBoostersInfin,
                                     int32_t cardsOnBoardAtStart, int32_t cardsInLibraryAtStart, float streaksFactor,
                                     float luckFactor, bool spawnLotteryTicket, const std::string& gameFactor,
                                     int32_t seed) {
    // Clear has to come first, or it would wipe the values set below. Some arguments are
    // references, so passing this object's own NowPlayingLevel or PrestartBoostersInfin would hand
    // over values already emptied here.
    Clear();
    NowPlayingLevel = levelName;
    NowLevelAttempt = attempts;
    PrematchBoosters = prematchBoosters;
    PrematchBoostersInfin = prematchBoostersInfin;
    PrestartBoostersInfin = prestartBoostersInfin;
    CardsOnBoardAtStart = cardsOnBoardAtStart;
    CardsInLibraryAtStart = cardsInLibraryAtStart;
    StreaksFactor = streaksFactor;
    LuckFactor = luckFactor;
    SpawnLotteryTicket = spawnLotteryTicket;
    GameFactor = gameFactor;
    Seed = seed;
    StartTime = statistics_clock::Now();
    Changed();
}

void SolitaireStatistics::Clear() {
    EmptiedHand = false;
    NumUsingBoosters.Clear();
    Spent.Clear();
    Earned.Clear();
    NumBuyingMoves = NumUsingSteps = 0;
    StartTime = EndTime = 0;
    NowLevelAttempt = 0;
    CardsOnBoardAtStart = CardsInLibraryAtStart = CardsLeftInLibrary = CardsLeftOnBoard = 0;
    StreaksCount = 0;
    NowPlayingLevel.clear();
    PrematchBoosters = PrematchBoostersInfin = PrematchBoosterType::Unknown;
    PrestartBoostersInfin = {};
}

// Adds the booster coins to Spent rather than setting them, so calling it twice for one level
// counts them twice. Zero coins still leave an entry with 0.
void SolitaireStatistics::EndLevel(int32_t coinsSpentOnBoosters, const SolitaireGameData& data) {
    EndTime = statistics_clock::Now();
    AddCountToDict(Spent, CoinsSpentOnBoosters, coinsSpentOnBoosters);
    PrestartBoostersInfin = data.PrestartBoostersInfin;
    Changed();
}

void SolitaireStatistics::OnCollectStreak() {
    ++StreaksCount;
    Changed();
}

void SolitaireStatistics::UseBooster(BoosterId booster) {
    auto* uses = NumUsingBoosters.Find(booster);
    NumUsingBoosters.Set(booster, uses ? *uses + 1 : 1);
    Changed();
}

void SolitaireStatistics::BuyMoves(int32_t coinsSpent) {
    ++NumBuyingMoves;
    AddCountToDict(Spent, CoinsSpentOnMoves, coinsSpent);
}

void SolitaireStatistics::SetCardsLeft(int32_t boardCardsCount, int32_t libCount) {
    CardsLeftInLibrary = libCount;
    CardsLeftOnBoard = boardCardsCount;
    Changed();
}

void SolitaireStatistics::AddCountToDict(Counts& dict, const std::string& name, int32_t count) {
    auto* present = dict.Find(name);
    dict.Set(name, (present ? *present : 0) + count);
}

// Prices every recorded use at what GameFacts gives now, whatever was paid at the time: 3 uses at
// a price of 50 and 1 at 80 make 230.
int32_t SolitaireStatistics::CalcCoinsSpentOnBoosters() const {
    int32_t coins = 0;
    for (const auto& [booster, uses] : NumUsingBoosters) coins += uses * GameFacts::Current().BoosterPrice(booster);
    return coins;
}

int32_t SolitaireStatistics::GetNumUsingBooster(BoosterId boosterType) const {
    const auto* uses = NumUsingBoosters.Find(boosterType);
    return uses ? *uses : 0;
}

// Meaningful only once the end time is set: with StartTime 1000 and EndTime still 0 it gives
// -1000.
int32_t SolitaireStatistics::Duration() const {
    return static_cast<int32_t>(EndTime - StartTime);
}

// Fills only State; this object's other fields stay as they are. The old State is cleared first,
// so no key of an earlier level lingers, and data may be this very object, because State is not
// among the fields read from it.
void SolitaireStatistics::SaveState(const SolitaireStatistics& data) {
    State.clear();
    State["CardsOnBoardAtStart"] = data.CardsOnBoardAtStart;
    State["CardsInLibraryAtStart"] = data.CardsInLibraryAtStart;
    State["CardsLeftInLibrary"] = data.CardsLeftInLibrary;
    State["CardsLeftOnBoard"] = data.CardsLeftOnBoard;
    State["StreaksCount"] = data.StreaksCount;
    State["StartTime"] = data.StartTime;
    State["EndTime"] = data.EndTime;
    State["NowPlayingLevel"] = data.NowPlayingLevel;
    State["StreaksFactor"] = engine::json::FromFloat(data.StreaksFactor);
    engine::json::object boosters;
    for (const auto& [booster, uses] : data.NumUsingBoosters) boosters[EnumName(booster)] = uses;
    State["Boosters"] = std::move(boosters);
    engine::json::object infinite;
    for (const auto& [booster, time] : data.PrestartBoostersInfin) infinite[EnumName(booster)] = time;
    State["PrestartBoostersInfin"] = std::move(infinite);
    State["PrestartBoosters"] = static_cast<int>(data.PrematchBoosters);
}

void SolitaireStatistics::SetState(const engine::json::object* state) {
    if (!state) return;
    const auto& dict = *state;
    CardsOnBoardAtStart = DictUtils::ReadInt(dict, "CardsOnBoardAtStart", 0);
    CardsInLibraryAtStart = DictUtils::ReadInt(dict, "CardsInLibraryAtStart", 0);
    CardsLeftInLibrary = DictUtils::ReadInt(dict, "CardsLeftInLibrary", 0);
    CardsLeftOnBoard = DictUtils::ReadInt(dict, "CardsLeftOnBoard", 0);
    StreaksCount = DictUtils::ReadInt(dict, "StreaksCount", 0);
    StreaksFactor = DictUtils::ReadFloat(dict, "StreaksFactor", 0);
    StartTime = DictUtils::ReadLong(dict, "StartTime", 0);
    EndTime = DictUtils::ReadLong(dict, "EndTime", 0);
    if (dict.contains("NowPlayingLevel")) {
        NowPlayingLevel = DictUtils::ReadString(dict, "NowPlayingLevel", {});
    } else {
        NowPlayingLevel.clear();
    }
    if (const auto* boosters = dict.if_contains("Boosters"); boosters && boosters->is_object()) {
        // Keys are collected here first, so a bad or doubled one throws before NumUsingBoosters is
        // touched; the plain fields above have been overwritten by then.
        engine::OrderedMap<BoosterId, int32_t> read;
        for (const auto& entry : boosters->get_object()) {
            auto id = EnumUtils::ToEnum<BoosterId>(WithoutPrefix(entry.key(), kBoosterKeyPrefix));
            if (read.Find(id)) throw std::invalid_argument("An item with the same key has already been added.");
            read.Set(id, DictUtils::ReadInt(boosters->get_object(), entry.key(), 0));
        }
        // Stored uses are added to those already present: 2 stored and 1 counted give 3.
        for (const auto& [id, uses] : read) {
            auto* present = NumUsingBoosters.Find(id);
            NumUsingBoosters.Set(id, (present ? *present : 0) + uses);
        }
    }
    if (const auto* infinite = dict.if_contains("PrestartBoostersInfin"); infinite && infinite->is_object()) {
        engine::OrderedMap<PrestartBoosterId, int64_t> read;
        for (const auto& entry : infinite->get_object()) {
            auto id = EnumUtils::ToEnum<PrestartBoosterId>(WithoutPrefix(entry.key(), kPrestartKeyPrefix));
            if (read.Find(id)) throw std::invalid_argument("An item with the same key has already been added.");
            read.Set(id, DictUtils::ReadLong(infinite->get_object(), entry.key(), 0));
        }
        // Unlike the booster uses, a stored time replaces the one present.
        for (const auto& [id, time] : read) PrestartBoostersInfin.Set(id, time);
    }
    if (dict.contains("PrestartBoosters")) {
        PrematchBoosters = static_cast<PrematchBoosterType>(DictUtils::ReadInt(dict, "PrestartBoosters", 0));
    }
}

} // namespace peaks
