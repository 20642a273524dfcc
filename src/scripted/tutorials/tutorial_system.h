#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace peaks {
struct TutorialSettings;
class TutorialSettingsDict;
class TutorialsManager;
} // namespace peaks

namespace peaks::tutorials {

class TutorialPresenter;

// Runs one tutorial at a time: waits for its start condition, has the presenter show it, watches
// the pointer each frame against its end condition, advances the speech, hides it, marks it seen
// and goes on to the next tutorial of its chain; then reports completion. It stores nothing: the
// manager keeps what was seen. A component on the manager's "TutorialManager" object.
class TutorialSystem : public engine::Component {
public:
    static inline const glm::vec3 DefaultCellPosition{-2.56f, 2.56f, 0.0f};
    static constexpr const char* UnknownIdError = "Cant find tutorial id = ";
    // The tutorial layer stands this far beyond the camera's near plane.
    static constexpr float LayerDistanceBeyondNear = 0.2f;

    TutorialSystem();
    ~TutorialSystem() override;

    // The manager whose settings and seen list this system uses; the registry's by default.
    void SetManager(TutorialsManager* manager) { manager_ = manager; }
    void Init();
    bool OnLevelStart(const std::string& level_name);
    engine::Routine StartTutorialByIdAsync(int32_t id);
    void StartTutorialById(int32_t id);
    void FinishTutorialAsync();
    void FinishTutorialCheat();
    // The screen the tutorial stands on is going: its overlay goes at once. One whose finish was
    // asked for already counts as seen; any other is dropped unseen, and no chain goes on.
    void EndWithScreen();
    void OnMatch();
    void OnFieldCalm() { WaitingForFieldCalm = false; }
    bool IsCellInActiveArea(int32_t, int32_t) const { return false; }

    tutorials::TutorialPresenter* Presenter() const { return TutorialPresenter.get(); }
    // A finished tutorial fades out and its chain's next one is to follow: none is current yet.
    bool GoingOnToNext() const { return going_on_to_ != 0; }

    glm::vec3 FieldZeroCellPosition = DefaultCellPosition;
    float FieldCellSide = 0.0f;
    std::unique_ptr<tutorials::TutorialPresenter> TutorialPresenter;
    int32_t CurrentTutorialId = 0;
    bool HasLoadedTutorials = false;
    bool IsFading = false;
    bool Pressed = false;
    bool WaitingForFieldCalm = false;
    engine::Event<> OnCompleteListeners;

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    engine::Routine StartNextTutorial();
    engine::Routine FinishCurrentTutorial(float timeout);
    void Complete();
    int32_t GetNextTutorialId() const;
    const TutorialSettings* CurrentSettings() const;
    TutorialSettingsDict& Settings() const;
    TutorialsManager& Manager() const;

    bool IsPointerDown(bool ignore_mouse_lock) const;
    bool IsPointerUp();
    bool ClickedActiveArea() const;
    bool PressedOnActiveArea();
    bool ReleasedOnActiveArea();
    bool OverActiveArea() const;
    void CheckCompletion();

    bool IsPresenterFading() const;
    bool StillFading() const { return IsFading; }
    bool AwaitingFieldCalm() const { return WaitingForFieldCalm; }

    TutorialsManager* manager_ = nullptr;
    // The tutorial whose finish was asked for and has not begun yet.
    int32_t finish_asked_ = 0;
    // Counts the screens left: a routine that saw another value was cut short with its screen.
    uint64_t screens_left_ = 0;
    // The next tutorial of the chain whose previous one is hiding; 0 when none.
    int32_t going_on_to_ = 0;
};

} // namespace peaks::tutorials
