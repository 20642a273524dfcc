#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "script.h"

namespace engine {
class Application;
class Node;
} // namespace engine

namespace drive {

class World;

// Plays a script against the running game: every command becomes frames of 1/60 s on the
// virtual clock and real window events, so the game cannot tell a script from a player. Output
// (tree, bench) goes to the given stream; the first failing command stops the run.
class Driver {
public:
    Driver(engine::Application& app, World& world, uint64_t seed, std::FILE* out);

    // Runs every command; false with Error() set at the first failure.
    bool Run(const std::vector<Command>& commands);
    bool Execute(const Command& command);
    const std::string& Error() const { return error_; }

    // One step of the virtual clock; draws only when asked.
    void Step(bool draw = false);
    // The first visible node named so (or whose path ends so), or null.
    engine::Node* FindVisible(const std::string& name);
    // Taps the middle of the first visible node of that name; false when none is on screen.
    bool TapVisible(const std::string& name);
    // Taps a visible node at a point given as fractions of its rectangle (0.5, 0.5 is the middle).
    bool TapVisibleAt(const std::string& name, float fx, float fy);
    bool InputLocked();
    // Presses and releases a key; false for a name the window does not know.
    bool PressKey(const std::string& name);
    void AdvanceClock(double seconds);
    // Presses at the first point, moves to the second over a few frames and lets go there.
    void Drag(float x1, float y1, float x2, float y2);
    // The same in three steps: the press, moves of the held pointer over some seconds, the release
    // where the pointer is.
    void Press(float x, float y);
    void MoveHeld(float x, float y, float seconds);
    void Release();
    // How the tool starts the game afresh on the same data folder.
    void SetRestart(std::function<void()> restart) { restart_ = std::move(restart); }
    // The player leaves the game, which saves as it goes to the background, and starts it again:
    // a new play session. False, with nothing done, when the tool gave no way to restart.
    bool RestartGame();

    static constexpr float kStep = 1.0f / 60.0f;

private:
    bool Fail(const Command& command, std::string message);
    bool Tap(float x, float y);
    bool Until(const Command& command);
    // Waits until the card table is still (see CardTableIdle), at most 60 s.
    bool Idle(const Command& command);
    void Tree();
    bool Monkey(const Command& command);
    void Bench(const Command& command);

    engine::Application& app_;
    World& world_;
    std::mt19937_64 random_;
    std::FILE* out_;
    std::function<void()> restart_;
    std::string error_;
    glm::vec2 pointer_{0.0f};
    bool pressed_ = false;
    // The costliest frame of game work between bench lines (the frames that only update).
    double worst_cpu_ms_ = 0;
    // The same in the processor time of the game's thread.
    double worst_thread_cpu_ms_ = 0;
};

} // namespace drive
