/*
 * Puts the terminal on a node of its own, hands that node to the scene tree and keeps a reference,
 * through which Clear later destroys the node.
 */
#include "devtools/cheats/console/game_cheats_console.h"

#include <memory>
#include <stdexcept>

#include "devtools/cheats/console/terminal.h"
#include "engine/scene/node.h"

namespace peaks {

void GameCheatsConsole::Init(engine::Node* transform) {
    if (!transform) throw std::invalid_argument("The console needs the locations' root to live under");
    auto node = std::make_unique<engine::Node>(kObjectName);
    terminal_ = node->AddComponent<Terminal>();
    transform->AddChild(std::move(node));
}

void GameCheatsConsole::Clear() {
    // Does nothing when Peek gives null.
    if (Terminal* terminal = terminal_.Peek()) terminal->GetNode()->Destroy();
    terminal_.Reset();
}

} // namespace peaks
