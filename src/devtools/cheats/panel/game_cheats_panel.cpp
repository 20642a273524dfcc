/*
 * Owns the two cheat panels and lends them to the debugging console from Init until Clear.
 */
#include "devtools/cheats/panel/game_cheats_panel.h"

#include "devtools/cheats/panel/common_cheats_panel.h"
#include "devtools/cheats/panel/popups_cheats_panel.h"

namespace peaks {

GameCheatsPanel::GameCheatsPanel()
    : OptionsContainer(std::make_unique<CommonCheatsPanel>()),
      PopupsOptionsContainer(std::make_unique<PopupsCheatsPanel>()) {}

GameCheatsPanel::~GameCheatsPanel() {
    // Members are destroyed after this body, so the console lets go of its raw pointers while the
    // panels still exist. Calling Clear earlier as well does no harm.
    Clear();
}

void GameCheatsPanel::Init() {
    DebugConsole::Instance().AddOptionsContainer(OptionsContainer.get());
    DebugConsole::Instance().AddOptionsContainer(PopupsOptionsContainer.get());
    DebugConsole::Instance().Attach();
}

void GameCheatsPanel::Clear() {
    DebugConsole::Instance().RemoveOptionsContainer(OptionsContainer.get());
    DebugConsole::Instance().RemoveOptionsContainer(PopupsOptionsContainer.get());
}

} // namespace peaks
