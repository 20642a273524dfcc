#pragma once

#include <string>

namespace peaks {

class QuestMapIcon;
class QuestSettings;

// The gate before the popups about quests: when the current chapter or an offered quest needs
// content that is not downloaded yet, the download is offered in place of the popup.
class QuestPopupManager {
public:
    // From the quests button.
    static void OpenQuestPopup();
    // From a quest's map icon.
    static void OpenMapQuestPopup(const QuestSettings& quest, QuestMapIcon* icon);
    // True when the download popup was opened.
    static bool TryOpenDownloadContentPopup();
    // The resource group to download first for the current map; empty when none.
    static std::string FindResGroupForDownload();
};

} // namespace peaks
