#pragma once

namespace peaks {

class QuestSettings;

// UNBUILT: the scripted sequence that follows a quest's purchase on its story map. Until it can
// run, it only tells whether one runs, and for which quest.
class QuestCompleteEffect {
public:
    bool Active = false;
    const QuestSettings* Quest = nullptr;
};

// UNBUILT: the sequence that opens a quest's interactive item; as QuestCompleteEffect.
class QuestInteractiveItemEffect {
public:
    bool Active = false;
    const QuestSettings* Quest = nullptr;
};

} // namespace peaks
