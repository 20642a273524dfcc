#include "devtools/cheats/console/game_cheats_console.h"

#include <memory>
#include <stdexcept>

#include "devtools/cheats/console/console_commands.h"
#include "devtools/cheats/console/terminal.h"
#include "engine/scene/node.h"

namespace peaks {

void GameCheatsConsole::Init(engine::Node* transform) {
    if (!transform) throw std::invalid_argument("The console needs the locations' root to live under");
    auto node = std::make_unique<engine::Node>(kObjectName);
    terminal_ = node->AddComponent<Terminal>();
    transform->AddChild(std::move(node));
    Terminal& shell = *terminal_;
    shell.Register(std::make_unique<WealthConsoleCommands>());
    shell.Register(std::make_unique<Match3ConsoleCommands>());
    shell.Register(std::make_unique<GameStateConsoleCommands>());
    shell.Register(std::make_unique<PaymentConsoleCommands>());
    shell.Register(std::make_unique<PopupsConsoleCommands>());
    shell.Register(std::make_unique<TutorialsConsoleCommands>());
    shell.Register(std::make_unique<DialoguesConsoleCommands>());
    shell.Register(std::make_unique<UidConsoleCommands>());
    shell.Register(std::make_unique<MiniGamesCommands>());
    shell.Register(std::make_unique<SolitaireConsoleCommands>());
    shell.Register(std::make_unique<LocationsConsoleCommands>());
}

void GameCheatsConsole::Clear() {
    if (Terminal* terminal = terminal_.Peek()) terminal->GetNode()->Destroy();
    terminal_.Reset();
}

} // namespace peaks
