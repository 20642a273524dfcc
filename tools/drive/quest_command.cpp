/*
 * Runs three checks before anything changes, so a false return leaves reward, price and quest
 * state as they were. After them the quest either starts its interactive item or is rewarded, paid
 * for and completed here, ending with the map's completion scene.
 */
#include "quest_command.h"

#include <fmt/format.h>

#include "core/game.h"
#include "core/server_time.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "worldmap/location/themed_location.h"

namespace drive {

using peaks::Game;

bool BuyQuest(int32_t quest_id, std::string* error) {
    auto* map = dynamic_cast<peaks::ThemedLocation*>(Game::Locations().Current());
    peaks::QuestSettings* quest = Game::Quests().Settings.Find(quest_id);
    // The map and the quest are tested for null first, so that map->Id() is read only with a story
    // map shown.
    if (!map || !quest || !Game::Quests().Settings.FindLocation(map->Id())->HasQuest(quest_id)) {
        *error = fmt::format("quest {} is not a quest of the map shown", quest_id);
        return false;
    }
    if (!Game::Quests().IsActive(quest_id)) {
        *error = fmt::format("quest {} is not offered", quest_id);
        return false;
    }
    peaks::Price* price = quest->GetPrice();
    if (!price || !price->CanSpend()) {
        *error = fmt::format("quest {} cannot be paid for now", quest_id);
        return false;
    }
    // A quest with a puzzle is paid for and completed by its puzzle, which its lead-in opens.
    if (quest->InteractiveItemId) {
        // True here means the item was started; this function has spent and completed nothing.
        map->QuestInteractiveItemEffect().Start(*quest);
        return true;
    }
    const int64_t now = Game::ServerTime().Now();
    if (quest->Reward) quest->Reward->TakeWithStatisticsTrack("QuestReward");
    price->Spend();
    Game::Quests().Complete(quest_id, now);
    Game::Quests().SaveQuestsVersion(map->Id());
    // Asked after Complete, so that this quest already counts as done; a chapter of 0 means none
    // to complete.
    if (const int32_t chapter = Game::Chapters().FindWantsComplete(map->Id())) Game::Chapters().Complete(chapter, now);
    Game::Quests().StartNew(map->Id());
    map->QuestCompleteEffect().Start(*quest,
                                     Game::Chapters().Settings.Find(Game::Chapters().GetQuestChapter(quest_id)));
    return true;
}

} // namespace drive
