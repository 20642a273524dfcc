#pragma once

#include <memory>
#include <vector>

#include "cardgame/logic/controller.h"
#include "cardgame/logic/task.h"

namespace peaks {

// The level's tasks: a level is won when all of them are done.
class FieldTasks : public Controller {
public:
    explicit FieldTasks(peaks::Field* field) : Controller(field) {}

    // Adds the default task: take every task card off the board.
    void Init();
    void Prepare();
    // Updates the tasks not yet completed; a completed task stays completed.
    void Update();
    bool HasCompletedAllTasks() const;
    const std::vector<std::unique_ptr<Task>>& GetAllTasks() const { return Tasks; }
    void Clear() override { Tasks.clear(); }

    std::vector<std::unique_ptr<Task>> Tasks;
};

} // namespace peaks
