/*
 * Evaluates conditions on quests, chapters and the map's completion effect, including the gem cost
 * of a quest together with the quests it waits for. Malformed ids make ParseAccessInt throw out of
 * Init, while the chapter kind logs an error and returns. The cost kind reads other condition
 * nodes: it follows the opening condition of each quest to further quests and sums their prices in
 * its own TotalCost, so evaluating it changes the node.
 */
#include "core/access/access_quest_kinds.h"

#include "core/access/access_json.h"
#include "core/access/access_logic.h"
#include "core/access/access_min_max.h"
#include "core/access/access_sources.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {
AccessSources& Src() {
    return AccessSources::Current();
}
// Quest conditions form no cycle in sound settings; a walk this deep has met one and stops.
constexpr int kMaxParentDepth = 64;
} // namespace

void AccessChapterQuestsCompleted::Init(const AccessJson& data) {
    auto chapter = engine::ParseInt(data.Id);
    // The round trip through int32_t refuses a number that 32 bits cannot hold: 4294967297 would
    // turn into 1, which differs.
    if (!chapter || *chapter != static_cast<int32_t>(*chapter)) {
        engine::log::Error("AccessChapterQuestsCompleted cant parse Id: {}", data.Id);
        return;
    }
    ChapterId = static_cast<int32_t>(*chapter);
    auto require = engine::ParseInt(data.Value);
    if (!require || *require != static_cast<int32_t>(*require)) {
        engine::log::Error("AccessChapterQuestsCompleted cant parse Value: {}", data.Value);
        return;
    }
    Require = static_cast<int32_t>(*require);
}

bool AccessChapterQuestsCompleted::IsEnabled() {
    const auto* quests = Src().ChapterQuests(ChapterId);
    int32_t count = 0;
    if (quests) {
        for (int32_t quest : *quests) {
            // Counting ends once the result is settled: with Require 2 the third completed quest
            // already returns false.
            if (Src().QuestCompleted(quest) && ++count > Require) return false;
        }
    }
    // An unknown chapter counts 0, so it holds for Require 0 and fails for any other number.
    return count == Require;
}

void AccessQuestCompleted::Init(const AccessJson& data) {
    QuestId = ParseAccessInt(data.Id);
}
bool AccessQuestCompleted::IsEnabled() {
    return Src().QuestCompleted(QuestId);
}

void AccessQuestLastCompleted::Init(const AccessJson& data) {
    QuestId = ParseAccessInt(data.Id);
}
bool AccessQuestLastCompleted::IsEnabled() {
    return Src().QuestIsLastCompleted(QuestId);
}

void AccessQuestActive::Init(const AccessJson& data) {
    QuestId = ParseAccessInt(data.Id);
}
bool AccessQuestActive::IsEnabled() {
    return Src().QuestIsActive(QuestId);
}

void AccessQuestEnoughMoneyToBuyWithParents::Init(const AccessJson& data) {
    QuestId = ParseAccessInt(data.Id);
}

// The quest's own price is added here because AddParents adds only the parents. If quest 3 costs
// 100 and waits on quests 1 (50) and 2 (30), and quest 2 also waits on 1, the total is 100 + 50 +
// 30 + 50 = 230.
bool AccessQuestEnoughMoneyToBuyWithParents::IsEnabled() {
    // Without the reset each evaluation would add to the sum of the one before.
    TotalCost = 0;
    AddCost(QuestId);
    AddParents(QuestId, 0);
    return Src().CanSpendGems(TotalCost);
}

void AccessQuestEnoughMoneyToBuyWithParents::AddCost(int32_t quest_id) {
    if (auto quest = Src().Quest(quest_id)) TotalCost = engine::WrapAdd(TotalCost, quest->gems_price);
}

// Every quest that the opening condition waits for, each followed by its own parents; a quest
// reached twice counts twice.
void AccessQuestEnoughMoneyToBuyWithParents::AddParents(int32_t quest_id, int depth) {
    // Reaching the limit ends this branch but keeps the sum. A quest of 10 gems that waits on
    // itself is added once by IsEnabled and 64 times by the walk, so 650 is what gets compared.
    if (depth >= kMaxParentDepth) {
        engine::log::Error("AccessQuestEnoughMoneyToBuyWithParents: quest {} waits on itself", QuestId);
        return;
    }
    auto quest = Src().Quest(quest_id);
    if (!quest || quest->opening == nullptr) return;
    Access* opening = quest->opening;
    auto visit = [this, depth](AccessQuestCompleted* parent) {
        AddCost(parent->QuestId);
        AddParents(parent->QuestId, depth + 1);
        return true;
    };
    // The opening may be a lone quest condition or a group of them; an opening of another kind
    // adds no parents.
    if (auto* single = dynamic_cast<AccessQuestCompleted*>(opening)) {
        visit(single);
    } else if (dynamic_cast<AccessAnd*>(opening) != nullptr) {
        opening->ForEach<AccessQuestCompleted>(visit);
    }
}

void AccessQuestEffectActive::Init(const AccessJson& data) {
    // Id is optional here: an empty text becomes 0, which stands for any quest, while other
    // malformed text still throws.
    QuestId = data.Id.empty() ? 0 : ParseAccessInt(data.Id);
}
bool AccessQuestEffectActive::IsEnabled() {
    auto quest = Src().QuestEffectQuestId();
    if (!quest) return false;
    return QuestId <= 0 || *quest == QuestId;
}

} // namespace peaks
