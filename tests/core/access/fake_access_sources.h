/*
 * An AccessSources held in memory, whose public fields are the answers. A test fills the fields,
 * and the conditions read them through the overrides at each evaluation, so a change shows in a
 * tree that already exists. Absent entries answer in one of two ways: zero or false where the
 * interface returns a plain value, and an empty optional or null pointer where it can say that the
 * thing does not exist. Nothing ties the fields together, so a test sets each fact it relies on.
 */
#pragma once

#include <map>
#include <memory>
#include <set>

#include "core/access/access.h"
#include "core/access/access_sources.h"

namespace peaks {

// A small world for the conditions to read; it puts itself in place for its lifetime.
struct FakeAccessSources : AccessSources {
    FakeAccessSources() { AccessSources::Set(this); }
    // Sets null rather than the source that was there before. Two worlds with overlapping
    // lifetimes would therefore not hand over to each other; keep one at a time.
    ~FakeAccessSources() override { AccessSources::Set(nullptr); }

    // The clock stands still until a test changes it.
    int64_t now = 1'000'000;
    int32_t levels_completed = 0, levels_total = 0, coins = 0, gems = 0;
    std::set<int32_t> tutorials;
    std::set<TimestampId> timestamps;
    std::map<BoosterId, int32_t> booster_counts, booster_used;
    std::map<int32_t, std::vector<int32_t>> chapters;
    // Three independent sets: putting a quest in last_completed does not also make it completed,
    // nor take it out of active.
    std::set<int32_t> completed, last_completed, active;
    std::map<int32_t, int32_t> quest_gems;
    // Owns the opening conditions. Quest hands out plain pointers to them, so an entry must stay
    // in place while such facts are in use.
    std::map<int32_t, std::unique_ptr<Access>> quest_opening;
    // Empty means there is no such quest, which a reader can tell apart from an id of 0.
    std::optional<int32_t> effect_quest;
    std::map<int32_t, int32_t> upgrades;
    std::map<std::string, glm::vec3> characters;
    std::map<std::string, float> angles;
    // Opposite corners, with x0 not above x1 and y0 not above y1; otherwise no point lies inside.
    struct Box {
        float x0, y0, x1, y1;
    };
    std::map<std::string, Box> areas;
    std::map<int32_t, int32_t> ab_groups;
    std::map<CurrencyType, int32_t> currencies;
    std::set<CurrencyType> enabled_currencies;
    std::vector<AdventureFacts> adventures;
    std::optional<std::string> last_adventure;
    std::string next_adventure;
    std::map<std::string, int64_t> challenge_ends;
    std::optional<int32_t> wheel_spins;
    std::map<std::string, int32_t> sale_uses;
    std::set<std::string> finished_sales;
    std::string next_sale;
    bool marked_sale_active = false;
    // Not worked out from now: moving the clock leaves it as it is.
    int64_t since_q_sale = 0;
    std::map<LocationId, int32_t> enter_counts;
    LocationId current_location = LocationId::None;
    std::optional<int32_t> solitaire_visits;
    int32_t api_level = 0, version_code = 3105, session_num = 0;

    template <class M, class K>
    static auto Get(const M& map, const K& key) -> typename M::mapped_type {
        // Uses find because the map is const and a lookup must not add entries, as operator[]
        // would. A missing key gives a value-initialised result, 0 for the numeric maps. The value
        // is returned by copy, so this does not suit quest_opening, whose pointers cannot be
        // copied.
        auto found = map.find(key);
        return found == map.end() ? typename M::mapped_type{} : found->second;
    }

    int64_t Now() override { return now; }
    int32_t LevelsNumCompleted() override { return levels_completed; }
    int32_t LevelsNumTotal() override { return levels_total; }
    bool TutorialIsShowed(int32_t id) override { return tutorials.count(id) > 0; }
    bool TimestampHas(TimestampId id) override { return timestamps.count(id) > 0; }
    int32_t BoosterCount(BoosterId id) override { return Get(booster_counts, id); }
    int32_t BoosterNumUsed(BoosterId id) override { return Get(booster_used, id); }
    int32_t Coins() override { return coins; }
    // Compares and takes nothing away, so asking twice gives the same answer. With no gems a count
    // of 0 still passes.
    bool CanSpendGems(int32_t count) override { return gems >= count; }
    const std::vector<int32_t>* ChapterQuests(int32_t id) override {
        auto found = chapters.find(id);
        // Null for an unknown chapter differs from a pointer to an empty list for a known one. The
        // pointer leads into the map and ends with its entry.
        return found == chapters.end() ? nullptr : &found->second;
    }
    bool QuestCompleted(int32_t id) override { return completed.count(id) > 0; }
    bool QuestIsLastCompleted(int32_t id) override { return last_completed.count(id) > 0; }
    bool QuestIsActive(int32_t id) override { return active.count(id) > 0; }
    std::optional<QuestFacts> Quest(int32_t id) override {
        // An entry in either map makes the quest exist. With quest_gems[7] = 5 alone, quest 7 has
        // 5 gems and a null opening condition; with an opening alone it has 0 gems.
        if (!quest_gems.count(id) && !quest_opening.count(id)) return std::nullopt;
        auto opening = quest_opening.find(id);
        return QuestFacts{Get(quest_gems, id), opening == quest_opening.end() ? nullptr : opening->second.get()};
    }
    std::optional<int32_t> QuestEffectQuestId() override { return effect_quest; }
    int32_t UpgradeStage(int32_t id) override { return Get(upgrades, id); }
    std::optional<glm::vec3> CharacterViewPosition(const std::string& id) override {
        auto found = characters.find(id);
        if (found == characters.end()) return std::nullopt;
        return found->second;
    }
    std::optional<bool> AreaContains(const std::string& id, float x, float y) override {
        auto found = areas.find(id);
        if (found == areas.end()) return std::nullopt;
        const Box& b = found->second;
        // Edges count as inside: a box from (0, 0) to (2, 2) contains (2, 2) but not (2.5, 1).
        return x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1;
    }
    std::optional<float> CharacterAngle(const std::string& id) override {
        auto found = angles.find(id);
        if (found == angles.end()) return std::nullopt;
        return found->second;
    }
    std::optional<int32_t> AbGroup(int32_t campaign) override {
        auto found = ab_groups.find(campaign);
        if (found == ab_groups.end()) return std::nullopt;
        return found->second;
    }
    // Count and enabling are separate facts, so a currency can have an amount here and still be
    // reported as not enabled.
    int32_t CurrencyCount(CurrencyType type) override { return Get(currencies, type); }
    bool CurrencyEnabled(CurrencyType type) override { return enabled_currencies.count(type) > 0; }
    std::vector<AdventureFacts> Adventures() override { return adventures; }
    bool AdventureIsActive(const std::string& id) override {
        // The first entry with the id decides, even if a later one repeats it; an id not in the
        // list is inactive.
        for (auto& a : adventures) {
            if (a.id == id) return a.active;
        }
        return false;
    }
    std::optional<std::string> LastActiveAdventure() override { return last_adventure; }
    std::string NextAdventureInQueue() override { return next_adventure; }
    std::optional<int64_t> ChallengeEndTime(const std::string& id) override {
        auto found = challenge_ends.find(id);
        if (found == challenge_ends.end()) return std::nullopt;
        return found->second;
    }
    std::optional<int32_t> FortuneWheelSpins() override { return wheel_spins; }
    std::optional<int32_t> SaleUsingCount(const std::string& name) override {
        auto found = sale_uses.find(name);
        // A sale without an entry gives no count at all, unlike an entry of 0. LocationEnterCounts
        // below does not make that difference and answers 0 for both.
        if (found == sale_uses.end()) return std::nullopt;
        return found->second;
    }
    bool SaleFinished(const std::string& name) override { return finished_sales.count(name) > 0; }
    std::string NextSaleInQueue() override { return next_sale; }
    bool AnyMarkedSaleActiveInThisSession() override { return marked_sale_active; }
    int64_t TimeSinceStartLastQSale() override { return since_q_sale; }
    int32_t LocationEnterCounts(LocationId id) override { return Get(enter_counts, id); }
    LocationId CurrentLocation() override { return current_location; }
    std::optional<int32_t> SolitaireVisitsThisSession() override { return solitaire_visits; }
    int32_t AndroidApiLevel() override { return api_level; }
    int32_t AppVersionCode() override { return version_code; }
    int32_t SessionNum() override { return session_num; }
};

} // namespace peaks
