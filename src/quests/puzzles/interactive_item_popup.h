#pragma once

namespace peaks {

class QuestSettings;

// UNBUILT: the puzzle popups of the quests solved as puzzles. Until they are in, opening one
// only counts the opening; the quest stays offered.
class InteractiveItemPopup {
public:
    static void Open(const QuestSettings&) { ++OpenCount(); }
    static void CancelInteractivePopup() {}
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
};

} // namespace peaks
