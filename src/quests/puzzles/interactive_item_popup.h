#pragma once

namespace peaks {

class QuestSettings;

// UNBUILT: the puzzle popups of the quests solved as puzzles. Until they are in, opening one
// stands for a puzzle skipped as soon as it opened: the price is paid at that first opening, the
// quest is finished and the map plays the quest's scene, so that the story goes on past it.
class InteractiveItemPopup {
public:
    static void Open(QuestSettings& quest);
    static void CancelInteractivePopup() {}
    // Completes the quest, the chapter it finished and offers the next quests.
    static void FinishQuest(QuestSettings& quest);
    static void StartQuestCompleteEffect(QuestSettings& quest);
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
