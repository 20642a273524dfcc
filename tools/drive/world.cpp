#include "world.h"

#include <algorithm>
#include <fstream>

#include "core/entry/main.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/server_time.h"
#include "engine/canvas/screen_rect_of.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/wall_clock.h"
#include "engine/text/text.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_blocker.h"
#include "scripted/tutorials/tutorial_presenter.h"

namespace drive {

std::optional<engine::ScreenRect> GameWorld::ScreenRectOf(const engine::Node& node) {
    return engine::ScreenRectOf(node);
}

std::string GameWorld::TextOf(const engine::Node& node) {
    if (auto* text = node.GetComponent<engine::Text>()) return text->GetText();
    if (auto* text = node.GetComponent<engine::WorldText>()) return text->GetText();
    return {};
}

std::string GameWorld::SavedGame() {
    return peaks::SavedGameLine();
}

bool GameWorld::InputLocked() {
    // Every lock of the game ends in switching the event system off, but only at the mouse's
    // next update: a lock taken in this frame counts already.
    return !engine::EventSystem::Enabled() || (peaks::Game::Built() && peaks::Game::Mouse().Locked());
}

bool GameWorld::TakesTaps(const engine::Node& node) {
    // What shows only (a glow, the table's mat) has nothing a blocker could keep a tap from.
    bool handles = false;
    for (const engine::Node* at = &node; at && !handles; at = at->Parent())
        for (size_t i = 0; i < at->ComponentCount() && !handles; ++i)
            handles = dynamic_cast<const engine::PointerHandler*>(at->ComponentAt(i)) != nullptr;
    if (!handles) return true;
    const engine::Scene* scene = engine::Scene::Current();
    const std::optional<engine::ScreenRect> rect = ScreenRectOf(node);
    if (!scene || !rect) return true;
    const glm::vec2 middle(rect->x + rect->width / 2, rect->y + rect->height / 2);
    const engine::Node* hit = engine::EventSystem::Pick(*scene, middle).node;
    const auto* blocker = hit ? hit->GetComponent<peaks::tutorials::TutorialBlocker>() : nullptr;
    if (!blocker) return true;
    // The blocker itself, or what lies on it, takes the tap.
    for (const engine::Node* at = hit; at; at = at->Parent())
        if (at == &node) return true;
    // The blocker hands a press on to a card that the tutorial points at.
    if (!blocker->Presenter || !blocker->Presenter->Model) return false;
    for (const peaks::tutorials::AreaPresenter* area : blocker->Presenter->Model->ActiveAreas())
        if (area->Model && area->Model->IsSolitaireArea && area->Object() == &node) return true;
    return false;
}

void GameWorld::AdvanceClock(double seconds) {
    // The tool installs a virtual clock at start; a clock that someone else put in stays as it is.
    auto* clock = dynamic_cast<engine::VirtualClock*>(&engine::Services::Clock());
    if (!clock) return;
    clock->Advance(seconds);
    // The game reads the device clock only at start and then counts its own frames, so the time
    // moved on here would reach it only at the next start. The player waited that long with the
    // game open: its clock starts again from the device clock, moved past its own time as far.
    if (peaks::Game::Built()) {
        const int64_t game_millis = (peaks::Game::ServerTime().Now() + static_cast<int64_t>(seconds)) * 1000;
        clock->Set(std::max(clock->NowMillis(), game_millis));
        peaks::Game::ServerTime().Start("");
    }
    if (ClockFile.empty()) return;
    std::ofstream file(ClockFile, std::ios::trunc);
    file << clock->NowMillis() << "\n";
}

void GameWorld::SetNetwork(bool reachable) {
    engine::Services::Network().SetOverride(reachable);
}

} // namespace drive
