/*
 * Plugs the cheats, their panel and the solitaire editor into the game through maker functions.
 * Install records the new Tools in a file-wide pointer, and MakeCheats later uses that pointer to
 * hand over the cheats it builds. The destructor unhooks the makers before it tears down what they
 * rely on.
 */
#include "devtools/devtools.h"

#include "core/game.h"
#include "devtools/cheats/game_cheats.h"
#include "devtools/cheats/panel/debug_console.h"
#include "devtools/cheats/popups/cheats_panel.h"
#include "devtools/editor/solitaire_editor_location.h"
#include "engine/dev/imgui_overlay.h"
#include "locations/locations_manager.h"
#include "worldmap/location/themed_location_panels.h"

namespace peaks::devtools {

struct Tools::State {
    std::unique_ptr<engine::ImGuiOverlay> overlay;
    std::unique_ptr<GameCheats> cheats;
};

namespace {

// Not an owner: the caller of Install holds the Tools, and ~Tools clears this pointer.
Tools* installed = nullptr;

GameCheats* MakeCheats() {
    // The cheats live in the installed tools; without them there is nothing to keep them in.
    if (!installed) return nullptr;
    auto cheats = std::make_unique<GameCheats>();
    cheats->Init(Game::Locations().Root());
    // Taken before the move; the object stays at the same address, so the pointer holds until Keep
    // replaces the cheats or the tools go.
    GameCheats* made = cheats.get();
    installed->Keep(std::move(cheats));
    return made;
}

std::unique_ptr<Panel> MakeCheatsPanel() {
    return std::make_unique<CheatsPanel>();
}

} // namespace

Tools::Tools() : state_(std::make_unique<State>()) {}

Tools::~Tools() {
    // If a second Install has taken over, the older Tools must leave the newer one's hooks in
    // place.
    if (installed == this) {
        installed = nullptr;
        Game::SetCheatsMaker(nullptr);
        ThemedLocationPanels::SetCheatsPanelMaker(nullptr);
    }
    state_->cheats.reset();
    DebugConsole::Instance().Detach();
    state_->overlay.reset();
}

void Tools::Keep(std::unique_ptr<GameCheats> cheats) {
    state_->cheats = std::move(cheats);
}

std::unique_ptr<Tools> Install(engine::Application* app) {
    auto tools = std::make_unique<Tools>();
    if (app) tools->state_->overlay = engine::ImGuiOverlay::Install(*app);
    installed = tools.get();
    Game::SetCheatsMaker(&MakeCheats);
    ThemedLocationPanels::SetCheatsPanelMaker(&MakeCheatsPanel);
    RegisterSolitaireEditorLocation();
    return tools;
}

} // namespace peaks::devtools
