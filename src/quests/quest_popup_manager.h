#pragma once

namespace peaks {

// UNBUILT: opens the quests popup, or the content download when the quests' content is missing.
// Until the quests popup can be shown, opening it is only counted.
class QuestPopupManager {
public:
    static void OpenQuestPopup() { ++OpenCount(); }
    // Opens the content download when the chapter's or the offered quests' content is missing
    // and says so. UNBUILT: nothing is asked for until the quests name their content.
    static bool TryOpenDownloadContentPopup() { return false; }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
