#include "quests/quest_popup_manager.h"

#include "core/game.h"
#include "core/startup/extended_resources.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "quests/popups/map_quest_popup.h"
#include "quests/popups/quests_popup.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"

namespace peaks {

void QuestPopupManager::OpenQuestPopup() {
    if (TryOpenDownloadContentPopup()) return;
    QuestsPopup::Open();
}

void QuestPopupManager::OpenMapQuestPopup(const QuestSettings& quest, QuestMapIcon* icon) {
    if (TryOpenDownloadContentPopup()) return;
    MapQuestPopup::Open(quest, icon);
}

bool QuestPopupManager::TryOpenDownloadContentPopup() {
    const std::string group = FindResGroupForDownload();
    if (group.empty()) return false;
    // Once it is in, the manager tells the maps that the preloaded content changed; the player
    // opens the quests again themselves.
    Game::DownloadContent().Open(group);
    return true;
}

std::string QuestPopupManager::FindResGroupForDownload() {
    const LocationId location = Game::Locations().GetCurrentLocationId();
    ChaptersManager& chapters = Game::Chapters();
    // With every chapter done, nothing more is asked for, whatever the quests would need.
    const ChapterSettings* chapter = chapters.FindFirstEnabledNotCompleted(location);
    if (!chapter) return {};
    if (chapter->Id > 0 && !chapters.ResPreloaded(chapter->Id)) return chapter->ResPreloadGroup;
    QuestsManager& quests = Game::Quests();
    for (const QuestSettings* quest : quests.GetStartedNotCompleted(location))
        if (!quests.ResPreloaded(quest->Id)) return quest->ResPreloadGroup;
    return {};
}

} // namespace peaks
