#include "quests/puzzles/interactive_item_popup.h"

#include "core/game.h"
#include "core/server_time.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

void InteractiveItemPopup::Open(QuestSettings& quest) {
    ++OpenCount();
    QuestsManager& quests = Game::Quests();
    // The first opening pays; an item opened before was paid for then.
    const QuestStates* state = quests.States.Find(quest.Id);
    if (!(state && state->ItemInProgress())) {
        Price* price = quest.GetPrice();
        if (price && price->CanSpend()) {
            price->Spend();
            if (state) quests.SetInteractiveItemProgress(quest.Id, 1, &state->ItemInfo);
        }
    }
    FinishQuest(quest);
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map()))
        map->IconsManager().SetLockByBuyQuestEffect(false);
    StartQuestCompleteEffect(quest);
}

void InteractiveItemPopup::FinishQuest(QuestSettings& quest) {
    QuestsManager& quests = Game::Quests();
    const LocationId location = Game::Locations().GetCurrentLocationId();
    const int64_t now = Game::ServerTime().Now();
    if (quest.Reward) quest.Reward->Take();
    quests.Complete(quest.Id, now);
    quests.SaveQuestsVersion(location);
    if (const int32_t chapter = Game::Chapters().FindWantsComplete(location); chapter > 0)
        Game::Chapters().Complete(chapter, now);
    quests.StartNew(location);
    if (const QuestStates* state = quests.States.Find(quest.Id))
        quests.SetInteractiveItemProgress(quest.Id, 0, &state->ItemInfo);
}

void InteractiveItemPopup::StartQuestCompleteEffect(QuestSettings& quest) {
    auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    if (!map) return;
    ChaptersManager& chapters = Game::Chapters();
    map->QuestCompleteEffect().Start(quest, chapters.Settings.Find(chapters.GetQuestChapter(quest.Id)));
}

} // namespace peaks
