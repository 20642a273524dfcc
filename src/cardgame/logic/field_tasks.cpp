/*
 * Keeps the level's list of tasks, fills it with a default one on Init, and passes preparation and
 * updates on to each task.
 */
#include "cardgame/logic/field_tasks.h"

#include <algorithm>

namespace peaks {

void FieldTasks::Init() {
    auto task = TasksFactory::Create(TaskType::CollectCards, Field);
    task->InitByData(TaskData{.Type = TaskType::CollectCards, .Count = 0});
    Tasks.push_back(std::move(task));
}

void FieldTasks::Prepare() {
    for (auto& task : Tasks) task->Prepare();
}

void FieldTasks::Update() {
    for (auto& task : Tasks)
        if (!task->Completed()) task->Update();
}

// An empty list counts as completed, so tasks must be added before this is asked.
bool FieldTasks::HasCompletedAllTasks() const {
    return std::all_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->Completed(); });
}

} // namespace peaks
