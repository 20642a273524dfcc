#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class Field;
class LevelTasksViews;
class LevelsManager;
class ResLoader;
class Task;

// Fills a level popup's row of goals: for a level about to start, the goals the card game would
// set, built on a throw-away field that is never shown; for a level in progress, the game's own
// tasks handed in. One belongs to each popup and is kept while the popup is pooled.
class LevelTasksConstructor : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    static constexpr const char* TaskIconId = "paper_card_task_icon";
    static constexpr const char* GoalsIconId = "goals_card_normal_icon";

    LevelTasksConstructor();
    ~LevelTasksConstructor() override;

    void Load(int32_t level_number, Done on_complete);
    void Redraw();
    void StartWatchChallenge();
    std::vector<std::string> GetIdsToLoad() const { return {TaskIconId}; }
    void Clear();
    void StopLoading();

    void SetView(LevelTasksViews* view);
    void SetLevelsManager(peaks::LevelsManager* levels_manager) { LevelsManager = levels_manager; }
    // A copy is kept: the popup shows the list after loading, when the level's field may
    // already be gone.
    void SetTasks(const std::vector<std::unique_ptr<Task>>& tasks);

    // The throw-away field of the last build, shared by every constructor.
    static std::unique_ptr<Field>& FieldCached();
    // The seed of a build: the clock's seconds folded to 32 bits.
    static int32_t SeedOf(int64_t now);

    LevelTasksViews* View() const;
    int32_t LevelNumber = 0;
    // What a view shows of one task.
    struct TaskShown {
        std::string Icon;
        int32_t CountLeft = 0;
        bool Completed() const { return CountLeft <= 0; }
    };
    // Empty until built or handed in.
    std::vector<TaskShown> Tasks;
    bool HasTasks = false;
    peaks::LevelsManager* LevelsManager = nullptr;

private:
    void OnLoaded();
    void BuildTasks();
    void OnChallengesChange();
    void StopWatchChallenge();

    engine::Ref<LevelTasksViews> view_;
    ResLoader* loader_ = nullptr;
    Done on_load_complete_;
    bool watching_ = false;
};

} // namespace peaks
