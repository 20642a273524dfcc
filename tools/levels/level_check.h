#pragma once

#include <map>
#include <string>
#include <vector>

namespace peaks {

class SolitaireLevelData;

// Where a level's cards may lie, in field units, card outlines included. The table shows 10.8
// units from top to bottom on every screen, centred on the field, so a 4:3 screen is 14.4 wide;
// the piles and the current card rise to -2.5 and the streak counter hangs down to 4.75.
struct BoardArea {
    static constexpr float Left = -7.2f;
    static constexpr float Right = 7.2f;
    static constexpr float Bottom = -2.5f;
    static constexpr float Top = 4.75f;
};

// A rectangle of the table in field units.
struct TableRect {
    float Left, Bottom, Right, Top;
};

// The panels over the table's top corners (the coins counter at the left, the vault at the
// right) on a screen of the given width-to-height ratio. The interface keeps the 1920 x 1080
// reference area whole, so on screens narrower than 16:9 it shrinks and its corners move in:
// the panels reach furthest in at 4:3 and furthest down at 16:9.
std::vector<TableRect> TopPanels(float aspect);

// The screen shapes a level must suit, from 4:3 to 16:9.
inline constexpr float kScreenAspects[] = {4.0f / 3.0f, 3.0f / 2.0f, 16.0f / 10.0f, 5.0f / 3.0f, 16.0f / 9.0f};

// The checks a level must pass before it ships. Each problem names the card concerned.
class LevelCheck {
public:
    // The covering table the geometry gives: board index to the board indexes it covers, only
    // for cards that cover something, in board order.
    static std::map<int, std::vector<int>> ComputeBlocks(const SolitaireLevelData& level);

    // Every reason to refuse the level; empty when it may ship.
    static std::vector<std::string> Problems(const SolitaireLevelData& level);
};

} // namespace peaks
