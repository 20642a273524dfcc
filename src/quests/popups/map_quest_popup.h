#pragma once

namespace peaks {

class QuestMapIcon;
class QuestSettings;

// UNBUILT: the small popup that sells the one quest whose map icon was tapped. Until it can be
// shown, opening it only records for which quest and icon.
class MapQuestPopup {
public:
    static void Open(const QuestSettings& quest, QuestMapIcon* icon) {
        ++OpenCount();
        LastQuest() = &quest;
        LastIcon() = icon;
    }
    static int& OpenCount() {
        static int count = 0;
        return count;
    }
    static const QuestSettings*& LastQuest() {
        static const QuestSettings* quest = nullptr;
        return quest;
    }
    static QuestMapIcon*& LastIcon() {
        static QuestMapIcon* icon = nullptr;
        return icon;
    }
};

} // namespace peaks
