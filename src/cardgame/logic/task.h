#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace peaks {

class Field;

enum class TaskType : int32_t { None = 0, CollectCards = 1, CollectGoldCards = 2 };
BOOST_DESCRIBE_ENUM(TaskType, None, CollectCards, CollectGoldCards)

struct TaskData {
    TaskType Type = TaskType::None;
    int32_t Count = 0;
};

// One goal of a level and how much of it is left. Every level has the default one: take all task
// cards off the board. The level start popup adds a gold-cards goal for the tournament.
class Task {
public:
    explicit Task(peaks::Field* field) : Field(field) {}
    virtual ~Task() = default;

    TaskType Type = TaskType::None;
    int32_t CountTotal = 0;
    int32_t CountLeft = 0;
    peaks::Field* const Field;

    bool Completed() const { return CountLeft <= 0; }

    virtual void InitByData(const TaskData& data);
    virtual void Prepare() = 0;
    virtual void Update() = 0;
    virtual std::string GetTaskIcon() const = 0;
};

// Take task cards off the board: all of them (the default, total 0 at start), or a given number.
class TaskCollectCards : public Task {
public:
    using Task::Task;

    int32_t StartCount = 0;
    bool All = false;

    void Prepare() override;
    void Update() override;
    std::string GetTaskIcon() const override { return "goals_card_normal_icon"; }
    // Task cards now on the board.
    virtual int32_t GetCardsCountOnBoard() const;
};

// The same, counting the gold cards on the board.
class TaskCollectGoldCards : public TaskCollectCards {
public:
    using TaskCollectCards::TaskCollectCards;

    std::string GetTaskIcon() const override { return "goals_card_golden_icon"; }
    int32_t GetCardsCountOnBoard() const override;
};

struct TasksFactory {
    // An unknown type is an out-of-range error: "Cannot create task of type None", the type named
    // (or its number when it has no name).
    static std::unique_ptr<Task> Create(TaskType type, peaks::Field* field);
};

} // namespace peaks
