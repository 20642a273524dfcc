/*
 * Tracks how many cards a level's task still requires. InitByData copies the goal, Prepare takes
 * the starting count from the board, and Update recounts from the board, so Prepare must run once
 * the cards are in place and before the first Update.
 */
#include "cardgame/logic/task.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <stdexcept>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"

namespace peaks {

void Task::InitByData(const TaskData& data) {
    Type = data.Type;
    CountTotal = data.Count;
}

void TaskCollectCards::Prepare() {
    // A goal of 0 means every counted card, and the total becomes the number on the board now.
    if (CountTotal == 0) {
        All = true;
        CountTotal = CountLeft = GetCardsCountOnBoard();
    } else {
        All = false;
        CountLeft = CountTotal;
        StartCount = GetCardsCountOnBoard();
    }
}

void TaskCollectCards::Update() {
    if (All) {
        CountLeft = GetCardsCountOnBoard();
    } else {
        // With a goal of 10 and 30 cards at the start, 24 on the board leave 10 + 24 - 30 = 4; at
        // 18 the sum is -2 and is held at 0.
        CountLeft = std::max(0, CountTotal + GetCardsCountOnBoard() - StartCount);
    }
}

int32_t TaskCollectCards::GetCardsCountOnBoard() const {
    return Field->Board->CardsCount();
}

int32_t TaskCollectGoldCards::GetCardsCountOnBoard() const {
    return static_cast<int32_t>(std::count_if(Field->Board->Cards.begin(), Field->Board->Cards.end(),
                                              [](const Card* card) { return card->Type == CardType::GoldCard; }));
}

std::unique_ptr<Task> TasksFactory::Create(TaskType type, peaks::Field* field) {
    switch (type) {
        case TaskType::CollectCards: return std::make_unique<TaskCollectCards>(field);
        case TaskType::CollectGoldCards: return std::make_unique<TaskCollectGoldCards>(field);
        default: break;
    }
    const char* name = boost::describe::enum_to_string(type, nullptr);
    throw std::out_of_range("Cannot create task of type " +
                            (name ? std::string(name) : std::to_string(static_cast<int32_t>(type))) +
                            " (Parameter 'type')");
}

} // namespace peaks
