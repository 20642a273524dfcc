#pragma once

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "scripted/acts/act_type.h"

namespace peaks {

class Act;
class ActQueue;
class ChapterSettings;
class QuestSettings;
class ThemedLocation;

// The scene that shows a bought quest on its story map: the map locks its input, the HUD goes,
// the quest's own acts play around the redraw that brings in the restored views, the chapter
// may add its act, and the map comes back to the player. The purchase has happened before the
// scene starts, so skipping or killing it loses nothing. Each story map owns one and reuses it.
class QuestCompleteEffect : public engine::Object {
public:
    QuestCompleteEffect();
    ~QuestCompleteEffect() override;

    void Init(ThemedLocation& map) { Map = &map; }
    // A second start while one runs is logged and refused.
    void Start(QuestSettings& quest, ChapterSettings* chapter);
    // The skip: cancels every step, so those not reached apply their lasting effects, and stops
    // without telling the residents; the map is reloaded after it.
    void Cancel();
    void Stop();
    bool Active() const { return Quest != nullptr; }
    void AddAct(ActType type);
    void AddAct(std::shared_ptr<Act> act);

    QuestSettings* Quest = nullptr;
    ThemedLocation* Map = nullptr;
    std::shared_ptr<ActQueue> ActsQueue;

private:
    void OnQueueComplete();
    // The acts of the run that ended last. The queue is emptied inside its own completion, while
    // its last act is still returning from its start; they are let go at the next run's end.
    std::vector<std::shared_ptr<Act>> retired_;
};

// The lead-in of a quest that is solved as a puzzle: a short scene, if the quest has one, and
// then the puzzle popup. It works on the current story map.
class QuestInteractiveItemEffect : public engine::Object {
public:
    QuestInteractiveItemEffect();
    ~QuestInteractiveItemEffect() override;

    void Start(QuestSettings& quest);
    void Cancel();
    void Stop();
    bool Active() const { return Quest != nullptr; }
    void ShowInteractiveItemPopup();
    void AddAct(ActType type);
    void AddAct(std::shared_ptr<Act> act);

    QuestSettings* Quest = nullptr;
    std::shared_ptr<ActQueue> ActsQueue;

private:
    void OnQueueComplete();
    std::vector<std::shared_ptr<Act>> retired_;
};

} // namespace peaks
