/*
 * Builds the console first, then the panel; if the console's Init throws on a null transform, no
 * panel is made.
 */
#include "devtools/cheats/game_cheats.h"

#include "devtools/cheats/console/game_cheats_console.h"
#include "devtools/cheats/panel/common_cheats_panel.h"
#include "devtools/cheats/panel/game_cheats_panel.h"
#include "devtools/cheats/panel/popups_cheats_panel.h"

namespace peaks {

GameCheats::GameCheats() = default;
// Defined here, where the types held by the unique_ptr members are complete.
GameCheats::~GameCheats() = default;

void GameCheats::Init(engine::Node* transform) {
    Console = std::make_unique<GameCheatsConsole>();
    Console->Init(transform);
    Panel = std::make_unique<GameCheatsPanel>();
    Panel->Init();
}

} // namespace peaks
