#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace peaks {

class GameCheatsConsole;
class GameCheatsPanel;

// The developer cheats of a development build: the command console and the option panel.
// Game::Start makes one; it lives until the program ends.
class GameCheats {
public:
    GameCheats();
    ~GameCheats();

    // Makes the console under the locations' root, then the option panel.
    void Init(engine::Node* transform);

    std::unique_ptr<GameCheatsConsole> Console;
    std::unique_ptr<GameCheatsPanel> Panel;
};

} // namespace peaks
