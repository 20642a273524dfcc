#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

// One line of a drive script, already checked: the numbers are numbers and the words are the
// ones each command takes.
struct Command {
    enum class Kind : uint8_t {
        Wait,
        Until,
        TapNode,
        TapPoint,
        Drag,
        Press,
        Move,
        Release,
        Wheel,
        Key,
        Type,
        Clock,
        Network,
        Pause,
        Resume,
        Tree,
        State,
        Shot,
        Monkey,
        Bench,
        Expect,
        Absent,
        Table,
        Play,
        Quest,
        Kill,
        Act,
        Idle,
        MiniGame,
        Resize,
        Visible,
        Covers,
        Apart,
        Points,
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string text;            // node, key name, text to type, file
    std::vector<double> numbers; // seconds, coordinates, counts
    bool on = false;             // network on|off
    std::string expected;        // expect: the text the node must show; apart, points: the second node
};

struct Script {
    std::vector<Command> commands;
    // Empty when the whole script was read; otherwise "line N: what is wrong".
    std::string error;
};

// Reads a script: one command a line; blank lines and lines starting with '#' are skipped.
// Reading stops at the first bad line, so nothing of a broken script runs.
Script ParseScript(std::string_view text);

} // namespace drive
