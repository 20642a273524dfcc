/*
 * Drives tutorials through engine routines that share a few fields: CurrentTutorialId names the
 * running one, IsFading holds finish requests back and HasLoadedTutorials tells that one has been
 * shown. The start routine waits for the start condition and shows the overlay; Update and OnMatch
 * ask for the finish, whose routine marks the id seen, hides the overlay and starts the next id or
 * completes. Other calls may change these fields during a wait, so resumed routines compare ids,
 * presenter generations or screen counts.
 */
#include "scripted/tutorials/tutorial_system.h"

#include "core/game.h"
#include "core/input/mouse.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "scripted/tutorials/routine_end.h"
#include "scripted/tutorials/tutorial_characters.h"
#include "scripted/tutorials/tutorial_presenter.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials_manager.h"
#include "ui/interfaces_manager.h"

namespace peaks::tutorials {

namespace {
// Level 1 teaches the table on every start.
constexpr const char* kAlwaysTaughtLevel = "level_1";
} // namespace

TutorialSystem::TutorialSystem() = default;

// Defined here, where TutorialPresenter is a complete type, because unique_ptr has to delete it
// and the header only declares it.
TutorialSystem::~TutorialSystem() = default;

TutorialsManager& TutorialSystem::Manager() const {
    return manager_ ? *manager_ : Game::Tutorial();
}

TutorialSettingsDict& TutorialSystem::Settings() const {
    return Manager().Settings();
}

const TutorialSettings* TutorialSystem::CurrentSettings() const {
    return Settings().Find(CurrentTutorialId);
}

void TutorialSystem::Init() {
    CurrentTutorialId = 0;
    FieldZeroCellPosition = DefaultCellPosition;
    FieldCellSide = 0.0f;
    if (TutorialPresenter) {
        TutorialPresenter->Kill();
        TutorialPresenter.reset();
    }
    engine::Camera* camera = Game::Interfaces().Camera();
    engine::Node* canvas = Game::Interfaces().CanvasNode();
    TutorialPresenter = std::make_unique<tutorials::TutorialPresenter>();
    TutorialPresenter->Init(camera ? camera->GetNode() : GetNode(), canvas ? canvas : GetNode(), this);
}

bool TutorialSystem::OnLevelStart(const std::string& level_name) {
    const int32_t id = Settings().GetOnLevelStart(level_name);
    // Zero or below means the level has no tutorial; false lets TutorialsManager::OnLevelStart go
    // on to the boosters.
    if (id <= 0) return false;
    if (level_name != kAlwaysTaughtLevel && Manager().IsShowed(id)) return false;
    CurrentTutorialId = id;
    engine::Routines::Start(this, StartNextTutorial());
    return true;
}

void TutorialSystem::StartTutorialById(int32_t id) {
    engine::Routines::Start(this, StartTutorialByIdAsync(id));
}

// Ends when the tutorial is up or its start was given up, not when the player finishes it. An id
// without settings still goes through Complete, so that waiters hear an end; 0 does so without an
// error line.
engine::Routine TutorialSystem::StartTutorialByIdAsync(int32_t id) {
    if (Settings().Has(id)) {
        CurrentTutorialId = id;
        RoutineEnd started(engine::Routines::Start(this, StartNextTutorial()));
        co_await started.Wait();
        co_return;
    }
    if (id != 0) engine::log::Error("{}{}", UnknownIdError, id);
    Complete();
}

engine::Routine TutorialSystem::StartNextTutorial() {
    const int32_t id = CurrentTutorialId;
    if (id == 0) co_return;
    Manager().OnStartListeners();
    // A listener may have dropped it.
    if (CurrentTutorialId != id) co_return;
    tutorials::TutorialPresenter* presenter = TutorialPresenter.get();
    presenter->Reset();
    engine::log::Info("Set {}", id);
    Pressed = false;
    const TutorialSettings* settings = CurrentSettings();
    if (!settings) co_return;
    if (settings->StartCondition == StartCondition::OnWaitSecond) {
        float elapsed = 0.0f;
        // The delta is added before each wait: with WaitSecond 0.5 and frames of 0.2 the sum goes
        // 0.2, 0.4, 0.6, which is three frames. A WaitSecond of 0 does not wait at all.
        while (elapsed < settings->WaitSecond) {
            elapsed += engine::FrameTime::Delta();
            co_await engine::NextFrame();
        }
        // Skipped, or replaced by another start, while it waited.
        if (CurrentTutorialId != id) co_return;
    }
    presenter->Set(*settings);
    // A different value after a later wait means the overlay has been taken over. The id could not
    // show that when the same tutorial is started again.
    const uint64_t generation = presenter->Generation();
    // Blocks FinishTutorialAsync until the overlay is shown. In a chain this flag alone does so,
    // since HasLoadedTutorials stays true from the previous tutorial and Update keeps testing the
    // pointer.
    IsFading = true;
    if (settings->StartCondition == StartCondition::OnFieldCalm)
        co_await engine::While({this, &TutorialSystem::AwaitingFieldCalm});
    if (presenter->Generation() != generation) co_return;
    RoutineEnd shown(engine::Routines::Start(this, presenter->Show()));
    co_await shown.Wait();
    // A skip or a newer start reset the overlay before it was up: that one owns what follows.
    if (presenter->Generation() != generation) co_return;
    // EndTimeout is in milliseconds: 2500 gives 2.5 seconds. The finish routine is started
    // directly because FinishTutorialAsync would return while IsFading is still set.
    if (presenter->EndCondition() == EndCondition::OnTimeout)
        engine::Routines::Start(this, FinishCurrentTutorial(presenter->EndTimeout() / 1000.0f));
    IsFading = false;
    HasLoadedTutorials = true;
}

void TutorialSystem::Update(float) {
    if (TutorialPresenter) TutorialPresenter->FollowScreen();
    if (!HasLoadedTutorials || CurrentTutorialId == 0 || !TutorialPresenter) return;
    switch (TutorialPresenter->EndCondition()) {
        case EndCondition::OnClickAnywhere:
        case EndCondition::OnActiveAreaClick:
        case EndCondition::OnTimeout:
            if (ClickedActiveArea()) {
                TutorialPresenter->OnActiveAreaClick();
                CheckCompletion();
            }
            break;
        case EndCondition::OnPressAndRelease:
            if (PressedOnActiveArea() && ReleasedOnActiveArea()) CheckCompletion();
            break;
        case EndCondition::OnActiveAreaOver:
            if (OverActiveArea()) CheckCompletion();
            break;
        case EndCondition::OnMatch:
        case EndCondition::Unknown: break;
    }
}

void TutorialSystem::CheckCompletion() {
    // Meeting the end condition is not enough: while the characters have steps left, the tutorial
    // stays up.
    if (TutorialPresenter->Characters->AreStepsCompleted()) FinishTutorialAsync();
}

bool TutorialSystem::IsPointerDown(bool ignore_mouse_lock) const {
    if (!engine::Input::ButtonHeld(0)) return false;
    if (Game::Built() && Game::Mouse().Locked() && !ignore_mouse_lock) return false;
    return true;
}

bool TutorialSystem::IsPointerUp() {
    if (!engine::Input::ButtonHeld(0)) return false;
    if (!Pressed) return false;
    Pressed = false;
    return true;
}

bool TutorialSystem::ClickedActiveArea() const {
    // Asked as the press test would be, but the lock does not hold the tutorial back.
    (void)IsPointerDown(false);
    return TutorialPresenter->IsPointInActiveAreas(engine::Input::PointerPosition());
}

bool TutorialSystem::PressedOnActiveArea() {
    if (Pressed) return true;
    const bool down = IsPointerDown(true);
    const bool in_areas = TutorialPresenter->IsPointInActiveAreas(engine::Input::PointerPosition());
    Pressed = down && in_areas;
    return Pressed;
}

bool TutorialSystem::ReleasedOnActiveArea() {
    if ((Pressed || engine::Input::ButtonHeld(0)) && IsPointerUp())
        return TutorialPresenter->IsPointInActiveAreas(engine::Input::PointerPosition());
    return false;
}

bool TutorialSystem::OverActiveArea() const {
    return TutorialPresenter->IsPointInActiveAreas(engine::Input::PointerPosition());
}

void TutorialSystem::OnMatch() {
    if (TutorialPresenter && TutorialPresenter->EndCondition() == EndCondition::OnMatch) {
        // Set before the finish is asked for, so a next tutorial that starts on OnFieldCalm waits
        // until the OnFieldCalm method clears it.
        WaitingForFieldCalm = true;
        FinishTutorialAsync();
    }
}

void TutorialSystem::FinishTutorialAsync() {
    if (!HasLoadedTutorials || CurrentTutorialId == 0 || IsFading) return;
    // The finish begins a frame later; if the screen is left in between, EndWithScreen compares
    // this id and still marks the tutorial seen.
    finish_asked_ = CurrentTutorialId;
    engine::Routines::Start(this, FinishCurrentTutorial(0.0f));
}

// Waits first, then acts only if its tutorial is still current. Say tutorial 5 has a timeout of 3
// seconds but ends after 1 and 6 follows: when the timeout routine wakes, 6 is not 5, so it
// neither hides 6 nor completes.
engine::Routine TutorialSystem::FinishCurrentTutorial(float timeout) {
    const int32_t tutorial_to_finish = CurrentTutorialId;
    const uint64_t screen = screens_left_;
    if (timeout > 0.0f) {
        co_await engine::Seconds(timeout);
    } else {
        co_await engine::NextFrame();
    }
    // Its screen was left meanwhile, which ended the tutorial and announced it.
    if (screen != screens_left_) co_return;
    if (finish_asked_ == tutorial_to_finish) finish_asked_ = 0;
    tutorials::TutorialPresenter* presenter = TutorialPresenter.get();
    if (CurrentTutorialId != 0 && CurrentTutorialId == tutorial_to_finish) {
        IsFading = true;
        // Read before the id is cleared, because GetNextTutorialId looks up the current settings.
        const int32_t next = GetNextTutorialId();
        // Marked before the fade, so leaving the screen during it cannot lose the seen mark.
        Manager().SetShowed(CurrentTutorialId);
        CurrentTutorialId = 0;
        going_on_to_ = next;
        RoutineEnd hidden(engine::Routines::Start(this, presenter->Hide()));
        co_await hidden.Wait();
        going_on_to_ = 0;
        // EndWithScreen has already reset the state and raised completion; going on could start
        // the chain after its screen was left.
        if (screen != screens_left_) co_return;
        // A hide that a newer tutorial's start cut short leaves the chain to that tutorial.
        if (next > 0 && !presenter->LastHideCancelled()) {
            RoutineEnd started(engine::Routines::Start(this, StartTutorialByIdAsync(next)));
            co_await started.Wait();
            if (screen != screens_left_) co_return;
        }
        IsFading = false;
    }
    // A second finish request for the same tutorial finds the id cleared and skips the block
    // above; the presenter's own IsFading then keeps it from completing during the fade.
    if (!presenter->IsFading && CurrentTutorialId == 0) Complete();
}

int32_t TutorialSystem::GetNextTutorialId() const {
    if (CurrentTutorialId == 0) return 0;
    const TutorialSettings* settings = CurrentSettings();
    return settings ? settings->NextTutorial : 0;
}

// Ends without SetShowed or a look at NextTutorial, so the tutorial is not marked seen and its
// chain stops. Complete runs even when nothing is current.
void TutorialSystem::FinishTutorialCheat() {
    if (HasLoadedTutorials && CurrentTutorialId != 0 && !IsFading) {
        IsFading = true;
        CurrentTutorialId = 0;
        engine::Routines::Start(this, TutorialPresenter->Hide());
        IsFading = false;
    } else if (CurrentTutorialId != 0) {
        // Still starting, alone or next in a chain: it is dropped as well, or it would come up
        // after the completion that its waiters took for its end.
        CurrentTutorialId = 0;
        IsFading = false;
    }
    Complete();
}

void TutorialSystem::EndWithScreen() {
    if (!TutorialPresenter) return;
    // A hide under way belongs to a tutorial already counted as seen.
    if (CurrentTutorialId == 0 && !TutorialPresenter->IsHiding() && !HasLoadedTutorials) return;
    // The tap that leaves may be the one the tutorial asked for, before the tutorial saw it.
    const bool done = CurrentTutorialId == finish_asked_ || TutorialPresenter->AnsweredByArea();
    // The comparison above also holds when both ids are 0, hence the separate test for a current
    // tutorial.
    if (CurrentTutorialId != 0 && HasLoadedTutorials && done) Manager().SetShowed(CurrentTutorialId);
    // A finish routine that saved 3 now reads 4 and returns when it resumes.
    ++screens_left_;
    finish_asked_ = 0;
    going_on_to_ = 0;
    CurrentTutorialId = 0;
    IsFading = false;
    Pressed = false;
    WaitingForFieldCalm = false;
    HasLoadedTutorials = false;
    TutorialPresenter->HideAtOnce();
    OnCompleteListeners();
}

// The overlay is reset before the event is raised; in the other order a tutorial started by a
// listener would have its overlay reset under it.
void TutorialSystem::Complete() {
    HasLoadedTutorials = false;
    if (TutorialPresenter) TutorialPresenter->Reset();
    OnCompleteListeners();
}

void TutorialSystem::OnDestroy() {
    if (TutorialPresenter) {
        TutorialPresenter->Kill();
        TutorialPresenter.reset();
    }
    // Clears only a manager that was set, not the fallback one. ~TutorialsManager passes null
    // first, so a system that outlives its manager does not reach its freed settings.
    if (manager_) manager_->Settings().Clear();
    OnCompleteListeners.Clear();
    Component::OnDestroy();
}

} // namespace peaks::tutorials
