#pragma once

#include <memory>

namespace engine {
class Application;
}

namespace peaks {
class GameCheats;
}

namespace peaks::devtools {

// What the developer tools keep for the run: the debugging overlay and the cheats.
class Tools {
public:
    Tools();
    ~Tools();
    Tools(const Tools&) = delete;
    Tools& operator=(const Tools&) = delete;

    // The cheats that the game made, kept with the tools.
    void Keep(std::unique_ptr<GameCheats> cheats);

private:
    struct State;
    std::unique_ptr<State> state_;
    friend std::unique_ptr<Tools> Install(engine::Application* app);
};

// Hooks the developer tools into a development build, before the game boots: Game::Start then
// makes the cheats (the console and the option panel), the story maps add their cheats panel,
// and the debugging windows are drawn over the application's window. Without an application
// (a test's own loop) the tools work but draw nothing. Keep the result while the game runs and
// drop it before the application shuts down.
std::unique_ptr<Tools> Install(engine::Application* app);

} // namespace peaks::devtools
