#pragma once

#include <optional>
#include <string>

#include "engine/system/application.h"

namespace engine {
class Node;
}

namespace drive {

// What the drive tool asks of the game beyond the window: where a node shows on the screen,
// what it reads, whether input is locked, and the world around it (clock, network). The game
// answers through GameWorld; tests give a small scene their own answers.
class World {
public:
    virtual ~World() = default;
    // The node's rectangle on the screen, or nothing when it draws nothing there.
    virtual std::optional<engine::ScreenRect> ScreenRectOf(const engine::Node& node) = 0;
    // The text the node shows, empty for none.
    virtual std::string TextOf(const engine::Node& node) = 0;
    // Whether the game holds input off (a popup flying in, a camera move).
    virtual bool InputLocked() = 0;
    // Whether a tap on the middle of the node would reach it: not while a tutorial's screen-wide
    // blocker lies over a node that takes taps, as it takes every tap but those on the cards the
    // tutorial points at.
    virtual bool TakesTaps(const engine::Node&) { return true; }
    virtual void AdvanceClock(double seconds) = 0;
    virtual void SetNetwork(bool reachable) = 0;
    // The saved game as one line of JSON.
    virtual std::string SavedGame() { return "{}"; }
};

// The answers of the running game.
class GameWorld : public World {
public:
    std::optional<engine::ScreenRect> ScreenRectOf(const engine::Node& node) override;
    std::string TextOf(const engine::Node& node) override;
    bool InputLocked() override;
    bool TakesTaps(const engine::Node& node) override;
    void AdvanceClock(double seconds) override;
    void SetNetwork(bool reachable) override;
    std::string SavedGame() override;

    // Where a moved device clock is noted, so that the next run on the same folder starts from
    // it, as a player coming back later would; empty for none.
    std::string ClockFile;
};

} // namespace drive
