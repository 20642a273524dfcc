#pragma once

namespace peaks {

// UNBUILT: opens the quests popup, or the content download when the quests' content is missing.
// Until the quests popup can be shown, opening it is only counted.
class QuestPopupManager {
public:
    static void OpenQuestPopup() { ++OpenCount(); }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
