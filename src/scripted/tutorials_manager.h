#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/json.h"
#include "engine/base/object.h"
#include "scripted/tutorial_id.h"

namespace engine {
class Node;
}

namespace peaks {

class TutorialSettingsDict;

namespace tutorials {
class TutorialSystem;
}

// The game's door to the tutorials. It remembers which ones the player has seen (saved under
// "tutorials"), holds their definitions and owns the scene object whose TutorialSystem runs and
// draws the current one; every request about a running tutorial is passed on to that system.
class TutorialsManager : public engine::Object {
public:
    static constexpr const char* TemplateName = "TutorialManager";

    TutorialsManager();
    ~TutorialsManager() override;

    // Once, when the game starts after loading: builds the runtime's scene object.
    void Init();

    // Starts the tutorial once its start condition holds; shown ones are not skipped here.
    void Show(TutorialId id) { Show(static_cast<int32_t>(id)); }
    void Show(int32_t id);
    bool IsShowed(TutorialId id) const { return IsShowed(static_cast<int32_t>(id)); }
    bool IsShowed(int32_t id) const;
    // Announces a change even when the id was there already.
    void SetShowed(TutorialId id) { SetShowed(static_cast<int32_t>(id)); }
    void SetShowed(int32_t id);
    void SetShowed(TutorialId id, bool showed) { SetShowed(static_cast<int32_t>(id), showed); }
    void SetShowed(int32_t id, bool showed);
    void ClearShowed();

    // The running tutorial's id, 0 when none.
    int32_t Current() const;
    bool Active() const { return Current() != 0; }
    // The shade fades in or out; buttons take a release anywhere meanwhile.
    bool IsFading() const;
    // A tutorial is up, or its chain is on the way to the next one (none is current meanwhile).
    // What would open over a tutorial waits while this holds.
    bool Busy() const;

    // Ends the running tutorial as done: it counts as seen and its next one follows.
    void FinishCurrentTutorial();
    // Drops the running tutorial unseen; completion is announced in every case.
    void SkipCurrent();
    void Hide() { SkipCurrent(); }
    // A tutorial belongs to the screen it stands on: leaving that screen takes it away at once
    // (see TutorialSystem::EndWithScreen), and completion is announced.
    void EndWithScreen();

    // The card table's level is ready: true when a tutorial started and the table should wait
    // for OnCompleteListeners.
    bool OnLevelStart(int32_t level_number);
    void OnMatch();
    void OnFieldCalm();

    void SetCellsSettings(const glm::vec3& zero_cell_position, float cell_side);
    glm::vec3 GetCellPosition() const;
    float GetCellSide() const;
    bool IsCellInActiveArea(int32_t x, int32_t y) const;

    engine::json::object GetStates() const;
    // Null, a missing key or a value that is no list leaves nothing shown.
    void ReadStates(const engine::json::object* data);

    TutorialSettingsDict& Settings() { return *settings_; }
    const TutorialSettingsDict& Settings() const { return *settings_; }

    // Ids marked as shown, in the order they were marked.
    std::vector<int32_t> ShowedIds;
    engine::Ref<engine::Node> Container;
    // The runtime on Container; null before Init.
    engine::Ref<tutorials::TutorialSystem> System;
    engine::Event<> OnChangeListeners;
    // Raised as a tutorial begins, alone or next in its chain.
    engine::Event<> OnStartListeners;
    // Raised whenever the runtime has finished a chain of tutorials or dropped one.
    engine::Event<> OnCompleteListeners;

private:
    void OnSystemComplete();

    std::unique_ptr<TutorialSettingsDict> settings_;
    // The runtime's object when there is no scene to put it in.
    std::unique_ptr<engine::Node> owned_container_;
};

} // namespace peaks
