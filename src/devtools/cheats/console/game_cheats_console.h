#pragma once

#include "devtools/cheats/console/terminal.h"
#include "engine/base/object.h"

namespace engine {
class Node;
}

namespace peaks {

class Terminal;

// The command console: the scene object "[ConsoleTerminal]" with the terminal on it, and every
// group of commands registered with the terminal's shell.
class GameCheatsConsole {
public:
    static constexpr const char* kObjectName = "[ConsoleTerminal]";

    // Makes the object under transform and registers the commands.
    void Init(engine::Node* transform);
    // Destroys the object.
    void Clear();

    Terminal* GetTerminal() const { return terminal_.Peek(); }

private:
    engine::Ref<Terminal> terminal_;
};

} // namespace peaks
