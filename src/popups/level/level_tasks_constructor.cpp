/*
 * Builds the list of goals a level popup shows and pushes it into the popup's view. Load fetches
 * the icons and the level file; OnLoaded then works the goals out on a Field that is never shown,
 * unless SetTasks has already handed in a list. Redraw copies the finished list to the view, so it
 * belongs after the completion callback. Separately, StartWatchChallenge hides or shows the whole
 * row as the challenges change. Clear returns the object to its unloaded state, after which the
 * next Load builds again.
 */
#include "popups/level/level_tasks_constructor.h"

#include <exception>

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/task.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/levels_manager.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "events/adventures_manager.h"
#include "events/challenges_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "ui/elements/elements.h"

namespace peaks {

LevelTasksConstructor::LevelTasksConstructor() = default;

LevelTasksConstructor::~LevelTasksConstructor() {
    // Both the challenge listener and the loader's callback point at this object, so they are
    // dropped before it goes.
    StopWatchChallenge();
    StopLoading();
}

std::unique_ptr<Field>& LevelTasksConstructor::FieldCached() {
    static std::unique_ptr<Field> field;
    return field;
}

// XORs the upper and lower halves, so both affect the seed: 2^32 + 5 has halves 1 and 5 and gives
// 4. A value below 2^31 has an upper half of 0 and comes out unchanged.
int32_t LevelTasksConstructor::SeedOf(int64_t now) {
    const auto bits = static_cast<uint64_t>(now);
    return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
}

LevelTasksViews* LevelTasksConstructor::View() const {
    return view_.Peek();
}

void LevelTasksConstructor::SetView(LevelTasksViews* view) {
    view_ = view;
}

void LevelTasksConstructor::SetTasks(const std::vector<std::unique_ptr<Task>>& tasks) {
    Tasks.clear();
    for (const auto& task : tasks) {
        if (task) Tasks.push_back({task->GetTaskIcon(), task->CountLeft});
    }
    // Set even when the list is empty, because this flag, not the list's size, stops OnLoaded from
    // building goals over it.
    HasTasks = true;
}

void LevelTasksConstructor::Load(int32_t level_number, Done on_complete) {
    if (!LevelsManager) LevelsManager = &Game::Levels();
    LevelNumber = level_number;
    on_load_complete_ = std::move(on_complete);
    // A second Load before the first has finished replaces both the loader and the callback, so
    // the earlier callback is dropped without being called.
    if (loader_) loader_->Kill();
    loader_ = ResLoader::Create();
    loader_->Add(std::vector<std::string>{GoalsIconId, LevelsManager->GetLevelFileName(LevelNumber)});
    loader_->Load({this, &LevelTasksConstructor::OnLoaded}, nullptr);
}

void LevelTasksConstructor::OnLoaded() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    if (!HasTasks) BuildTasks();
    // The callback is moved out before it runs, so it may call Load or Clear here without its new
    // state being overwritten afterwards.
    Done done = std::move(on_load_complete_);
    on_load_complete_ = nullptr;
    if (done) done();
}

void LevelTasksConstructor::BuildTasks() {
    Tasks.clear();
    // Set before anything can fail: a level without data counts as built and empty, and is not
    // tried again until Clear.
    HasTasks = true;
    // A level file that did not load leaves the row empty; the popup still opens.
    const SolitaireLevelData* data = nullptr;
    try {
        data = LevelsManager->GetLevelData(LevelNumber);
    } catch (const std::exception& e) {
        engine::log::Error("LevelTasksConstructor: level {}: {}", LevelNumber, e.what());
    }
    if (!data) return;
    // A bare field: no game, no bridge, no view, so nothing of it is ever seen.
    FieldCached() = std::make_unique<Field>(nullptr, nullptr, nullptr);
    Field& field = *FieldCached();
    field.Constructor->ConstructLevelWithoutStreak(*data, SeedOf(Game::ServerTime().Now()));
    // Borrowed pointers; the field owns the tasks and keeps them alive until the next build
    // replaces it.
    std::vector<Task*> tasks;
    for (const auto& task : field.Tasks->Tasks) tasks.push_back(task.get());

    AdventuresManager& adventures = Game::Adventures();
    if (adventures.IsActive(TournamentGoldCardsAdventure::kId)) {
        auto* tournament = adventures.GetAdventure<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
        const int32_t count = tournament ? tournament->GetCardsCountToSpawn() : 0;
        auto gold = std::make_unique<TaskCollectGoldCards>(&field);
        gold->Type = TaskType::CollectGoldCards;
        gold->CountTotal = count;
        gold->CountLeft = count;
        // The raw pointer is taken before the move; it stays valid because the task itself does
        // not move, just its ownership.
        tasks.push_back(gold.get());
        field.Tasks->Tasks.push_back(std::move(gold));
        // The gold cards take the place of as many of the level's cards.
        for (Task* task : tasks) {
            if (dynamic_cast<TaskCollectCards*>(task)) {
                // With 20 cards to collect and 3 gold ones, the row shows 17 and 3. The loop stops
                // at the first card task, so a second one keeps its full count.
                task->CountLeft -= count;
                break;
            }
        }
    }
    for (Task* task : tasks) Tasks.push_back({task->GetTaskIcon(), task->CountLeft});
}

void LevelTasksConstructor::Redraw() {
    LevelTasksViews* view = View();
    if (!view) return;
    view->SetCountVisible(static_cast<int>(Tasks.size()));
    for (size_t i = 0; i < Tasks.size(); ++i) {
        LevelTaskView* task_view = view->FindTaskView(static_cast<int>(i));
        if (!task_view) {
            engine::log::Error("LevelTasksConstructor: no view for task {}", i);
            continue;
        }
        const TaskShown& task = Tasks[i];
        task_view->SetCount(task.CountLeft, false);
        task_view->SetTexture(task.Icon);
        // The completed look is redrawn just when it changes, while count and icon are set on each
        // pass.
        if (task_view->Completed() != task.Completed()) {
            task_view->SetCompleted(task.Completed());
            task_view->Redraw();
        }
    }
}

void LevelTasksConstructor::StartWatchChallenge() {
    if (!watching_) {
        watching_ = true;
        Game::Challenges().OnChangeListeners.Add(this, &LevelTasksConstructor::OnChallengesChange);
    }
    // Runs at once as well, so the row is right before the first change arrives.
    OnChallengesChange();
}

void LevelTasksConstructor::OnChallengesChange() {
    LevelTasksViews* view = View();
    if (!view || !view->GetNode()) return;
    // A challenge's panel takes the row's place.
    view->GetNode()->SetActive(!Game::Challenges().NeedReplaceLevelTasks(ChallengePanelMode::Start));
}

void LevelTasksConstructor::StopWatchChallenge() {
    if (!watching_) return;
    watching_ = false;
    // The flag is cleared either way, but the manager is reached only while the game exists, as
    // this also runs from the destructor.
    if (Game::Built()) Game::Challenges().OnChangeListeners.Remove(this, &LevelTasksConstructor::OnChallengesChange);
}

void LevelTasksConstructor::StopLoading() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    on_load_complete_ = nullptr;
}

// The view, the level number and the levels manager are kept; a new level's goals need this call
// first, or HasTasks would keep the old ones.
void LevelTasksConstructor::Clear() {
    StopLoading();
    Tasks.clear();
    HasTasks = false;
    StopWatchChallenge();
}

} // namespace peaks
