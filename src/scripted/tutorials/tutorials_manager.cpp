/*
 * Keeps the list of seen tutorial ids, saves and restores it, and forwards requests about the
 * running tutorial to a TutorialSystem that Init places on a node. The system is reached through
 * Peek, so calls made before Init fall back to defaults or have no tutorial to act on. Completion
 * travels the other way: the system raises its event and OnSystemComplete repeats it to the
 * manager's own listeners.
 */
#include "scripted/tutorials_manager.h"

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "economy/boosters_manager.h"
#include "economy/levels_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/routine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials/tutorial_system.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {
constexpr const char* kShowedIds = "showed_ids";
}

TutorialsManager::TutorialsManager() : settings_(std::make_unique<TutorialSettingsDict>()) {}

TutorialsManager::~TutorialsManager() {
    // The scene may outlive the registry: its runtime must not reach back here then.
    if (auto* system = System.Peek()) {
        system->OnCompleteListeners.RemoveAll(this);
        // Null also makes the system's OnDestroy skip clearing the settings, which are freed with
        // this manager.
        system->SetManager(nullptr);
    }
}

void TutorialsManager::Init() {
    // The node becomes a sibling of the panels; without them it goes under the root of the current
    // scene.
    engine::Node* panels = Game::Interfaces().Panels();
    engine::Node* parent = panels ? panels->Parent() : nullptr;
    if (!parent) {
        if (engine::Scene* scene = engine::Scene::Current()) parent = scene->Root();
    }
    engine::Node* node =
        parent && Res::Prefabs().Has(TemplateName) ? Res::Prefabs().Instantiate(TemplateName, parent) : nullptr;
    // Without its template or a scene (a test's bare game) the tutorials still run, on a plain
    // object of their own.
    if (!node && parent) node = parent->CreateChild(TemplateName);
    // With no parent there is no tree to own the node, so the manager holds it itself.
    if (!node) {
        owned_container_ = std::make_unique<engine::Node>(TemplateName);
        node = owned_container_.get();
    }
    node->SetName(TemplateName);
    Container = node;
    auto* system = node->GetComponent<tutorials::TutorialSystem>();
    // The template may bring its own TutorialSystem; one is added only if it does not.
    if (!system) system = node->AddComponent<tutorials::TutorialSystem>();
    System = system;
    system->SetManager(this);
    system->Init();
    system->OnCompleteListeners.Add(this, &TutorialsManager::OnSystemComplete);
}

void TutorialsManager::OnSystemComplete() {
    OnCompleteListeners();
}

// Replaces whatever runs, since the start routine overwrites the current id. Before Init the
// request is only logged, and no completion follows.
void TutorialsManager::Show(int32_t id) {
    if (auto* system = System.Peek()) {
        engine::Routines::Start(system, system->StartTutorialByIdAsync(id));
        return;
    }
    engine::log::Error("Tutorial {} asked for before the tutorials were set up", id);
}

bool TutorialsManager::IsShowed(int32_t id) const {
    for (int32_t showed : ShowedIds) {
        if (showed == id) return true;
    }
    return false;
}

void TutorialsManager::SetShowed(int32_t id) {
    // An id already in the list is not added again, so it keeps the place of its first marking.
    if (!IsShowed(id)) ShowedIds.push_back(id);
    OnChangeListeners();
}

void TutorialsManager::SetShowed(int32_t id, bool showed) {
    if (showed) {
        SetShowed(id);
        return;
    }
    // Unmarking announces a change even when the id was not in the list.
    for (auto it = ShowedIds.begin(); it != ShowedIds.end(); ++it) {
        if (*it == id) {
            ShowedIds.erase(it);
            break;
        }
    }
    OnChangeListeners();
}

void TutorialsManager::ClearShowed() {
    ShowedIds.clear();
}

int32_t TutorialsManager::Current() const {
    const auto* system = System.Peek();
    return system ? system->CurrentTutorialId : 0;
}

// While a finished tutorial fades out the current id is already 0, so the id alone would report a
// gap in the middle of a chain.
bool TutorialsManager::Busy() const {
    const auto* system = System.Peek();
    return system && (system->CurrentTutorialId != 0 || system->GoingOnToNext());
}

bool TutorialsManager::IsFading() const {
    const auto* system = System.Peek();
    return system && system->IsFading;
}

void TutorialsManager::FinishCurrentTutorial() {
    auto* system = System.Peek();
    if (system && system->HasLoadedTutorials && system->CurrentTutorialId != 0 && !system->IsFading)
        system->FinishTutorialAsync();
}

void TutorialsManager::SkipCurrent() {
    if (auto* system = System.Peek()) {
        system->FinishTutorialCheat();
        return;
    }
    // Nothing runs without the runtime, and whoever waits still hears the end.
    OnCompleteListeners();
}

void TutorialsManager::EndWithScreen() {
    if (auto* system = System.Peek()) system->EndWithScreen();
}

// The level's own tutorial comes first, and boosters are looked at only when it does not start. A
// booster's tutorial is not checked against the seen list, so it can come up again on a later
// start while that booster is free.
bool TutorialsManager::OnLevelStart(int32_t level_number) {
    auto* system = System.Peek();
    if (!system) return false;
    if (system->OnLevelStart(Game::Levels().GetLevelFileNameWithoutSuffix(level_number))) return true;
    // Only the first booster that is free here is introduced.
    for (const BoosterSettings* booster : Game::Boosters().Settings.GetAll()) {
        // A booster without an entry in IsFree counts as not free.
        const bool* free = Game::Boosters().IsFree.Find(booster->Id);
        if (!free || !*free) continue;
        Show(booster->Tutorial);
        return true;
    }
    return false;
}

void TutorialsManager::OnMatch() {
    if (auto* system = System.Peek()) system->OnMatch();
}

void TutorialsManager::OnFieldCalm() {
    if (auto* system = System.Peek()) system->OnFieldCalm();
}

// The values live in the system, so those passed before Init are dropped, and its Init sets them
// back to the defaults.
void TutorialsManager::SetCellsSettings(const glm::vec3& zero_cell_position, float cell_side) {
    if (auto* system = System.Peek()) {
        system->FieldZeroCellPosition = zero_cell_position;
        system->FieldCellSide = cell_side;
    }
}

glm::vec3 TutorialsManager::GetCellPosition() const {
    const auto* system = System.Peek();
    return system ? system->FieldZeroCellPosition : tutorials::TutorialSystem::DefaultCellPosition;
}

float TutorialsManager::GetCellSide() const {
    const auto* system = System.Peek();
    return system ? system->FieldCellSide : 0.0f;
}

bool TutorialsManager::IsCellInActiveArea(int32_t x, int32_t y) const {
    const auto* system = System.Peek();
    return system && system->IsCellInActiveArea(x, y);
}

engine::json::object TutorialsManager::GetStates() const {
    engine::json::array ids;
    for (int32_t id : ShowedIds) ids.emplace_back(id);
    engine::json::object states;
    states[kShowedIds] = std::move(ids);
    return states;
}

// The old list goes first, so null or missing data empties it. A bad element throws midway: [3,
// "x"] leaves 3 in the list.
void TutorialsManager::ReadStates(const engine::json::object* data) {
    ShowedIds.clear();
    if (!data) return;
    auto found = data->find(kShowedIds);
    if (found == data->end() || !found->value().is_array()) return;
    for (const engine::json::value& id : found->value().get_array()) {
        // Anything but a number is a broken save, which the game state reports.
        if (!id.is_number()) throw std::invalid_argument("tutorials: showed_ids holds " + engine::json::Write(id));
        // Going through double lets both 7 and 7.0 be read from the save.
        ShowedIds.push_back(engine::ToInt32(id.to_number<double>()));
    }
}

} // namespace peaks
