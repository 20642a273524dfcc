/*
 * Checks the drive tool's parser by itself, with no application or scene. ParseScript turns text
 * into commands that carry a kind, a line number and their arguments as numbers, text, an expected
 * text or a switch. The tests cover well-formed lines, the exact message for broken ones, the
 * options of table and a script with nothing to run. When a line is wrong the whole script is
 * refused: the error is set and the command list is empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script.h"

namespace {

using drive::Command;
using drive::ParseScript;
using Kind = Command::Kind;

TEST(DriveScript, ReadsEveryCommand) {
    // Comments and blank lines give no command but still count as lines. The odd spacing and the
    // carriage return after bench are there to be trimmed.
    auto script = ParseScript(
        "# the button flow\n"
        "wait 1.5\n"
        "\n"
        "until Canvas/Button\n"
        "tap Button\n"
        "tap 10 20.5\n"
        "drag 1 2 3 4\n"
        "wheel -3\n"
        "key Escape\n"
        "type  Привет, world  \n"
        "clock +3600\n"
        "network off\n"
        "pause\n"
        "resume\n"
        "tree\n"
        "shot out/shot one.png\n"
        "monkey 50\n"
        "bench 2\r\n"
        "play\n"
        "expect Taps  Taps: 1 \n"
        "idle\n"
        "play days 60\n"
        "absent Panels/Blocker\n"
        "resize 2400 1080\n"
        "visible Tutorial/Arrow\n"
        "absent Tutorial/Arrow\n"
        "covers Tutorial/Shadow\n"
        "play win\n");
    // Stops here on an error, since the checks below index into the commands.
    ASSERT_EQ(script.error, "");
    std::vector<Kind> kinds;
    for (const auto& c : script.commands) kinds.push_back(c.kind);
    // One word can give two kinds: tap with a name is TapNode, with two numbers TapPoint. The
    // forms of play share one kind and differ in their text and numbers.
    EXPECT_EQ(kinds,
              (std::vector<Kind>{Kind::Wait,   Kind::Until, Kind::TapNode, Kind::TapPoint, Kind::Drag,    Kind::Wheel,
                                 Kind::Key,    Kind::Type,  Kind::Clock,   Kind::Network,  Kind::Pause,   Kind::Resume,
                                 Kind::Tree,   Kind::Shot,  Kind::Monkey,  Kind::Bench,    Kind::Play,    Kind::Expect,
                                 Kind::Idle,   Kind::Play,  Kind::Absent,  Kind::Resize,   Kind::Visible, Kind::Absent,
                                 Kind::Covers, Kind::Play}));
    const auto& c = script.commands;
    EXPECT_EQ(c[0].numbers, std::vector<double>{1.5});
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].text, "Canvas/Button");
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[3].numbers, (std::vector<double>{10, 20.5}));
    EXPECT_EQ(c[4].numbers, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(c[5].numbers, std::vector<double>{-3});
    EXPECT_EQ(c[7].text, "Привет, world"); // the rest of the line, trimmed
    // The plus sign is required in the script but is not part of the value.
    EXPECT_EQ(c[8].numbers, std::vector<double>{3600});
    EXPECT_FALSE(c[9].on);
    // The file name is the rest of the line, so it may contain spaces.
    EXPECT_EQ(c[13].text, "out/shot one.png");
    // The carriage return before the line break does not end up in the number.
    EXPECT_EQ(c[15].numbers, std::vector<double>{2});
    EXPECT_TRUE(c[16].numbers.empty()); // until the story is done
    EXPECT_EQ(c[17].text, "Taps");
    // The first word is the node and the rest, trimmed, is the text to compare, so it may hold
    // spaces and colons.
    EXPECT_EQ(c[17].expected, "Taps: 1");
    EXPECT_EQ(c[20].text, "Panels/Blocker");
    // The word after play goes into text and the count into numbers, which tells play days 60 from
    // a plain play 60.
    EXPECT_EQ(c[19].text, "days");
    EXPECT_EQ(c[19].numbers, std::vector<double>{60});
    EXPECT_EQ(c[21].numbers, (std::vector<double>{2400, 1080}));
    EXPECT_EQ(c[22].text, "Tutorial/Arrow");
    EXPECT_EQ(c[23].text, "Tutorial/Arrow");
    EXPECT_EQ(c[24].text, "Tutorial/Shadow");
    // Told from the other forms of play by its text.
    EXPECT_EQ(c[25].text, "win");
}

TEST(DriveScript, RejectsBadLinesWithTheirNumber) {
    // A script with one bad line, and the whole message it must give, word for word.
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\nwiat 2\n", "line 2: unknown command 'wiat'"},
        {"wait\n", "line 1: wait: expected wait SECONDS"},
        {"wait soon\n", "line 1: wait: 'soon' is not a number"},
        {"wait -1\n", "line 1: wait: -1 is out of range"},
        {"wait nan\n", "line 1: wait: 'nan' is not a number"},
        {"until\n", "line 1: until: expected until NODE"},
        {"tap 1 2 3\n", "line 1: tap: expected tap NODE or tap X Y"},
        {"tap 1 y\n", "line 1: tap: 'y' is not a number"},
        {"drag 1 2 3\n", "line 1: drag: expected drag X1 Y1 X2 Y2"},
        {"wheel 1.5\n", "line 1: wheel: '1.5' is not a whole number"},
        {"key\n", "line 1: key: expected key NAME"},
        {"type\n", "line 1: type: expected type TEXT"},
        {"clock 60\n", "line 1: clock: the clock only moves ahead: clock +SECONDS"},
        {"clock +x\n", "line 1: clock: 'x' is not a number"},
        {"network maybe\n", "line 1: network: expected on or off"},
        {"tree now\n", "line 1: tree: expected no arguments"},
        {"shot\n", "line 1: shot: expected shot FILE"},
        {"monkey 0\n", "line 1: monkey: 0 is out of range"},
        {"bench 0\n", "line 1: bench: 0 is out of range"},
        {"state now\n", "line 1: state: expected no arguments"},
        {"idle 2\n", "line 1: idle: expected no arguments"},
        {"play 0\n", "line 1: play: 0 is out of range"},
        {"play 2 3\n", "line 1: play: expected play [N], play win or play days N"},
        {"play win 2\n", "line 1: play: expected play win"},
        {"play days\n", "line 1: play: expected play days N"},
        {"play days 0\n", "line 1: play: 0 is out of range"},
        {"expect Taps\n", "line 1: expect: expected expect NODE TEXT"},
        {"resize 2400\n", "line 1: resize: expected resize WIDTH HEIGHT"},
        {"resize 2400 10\n", "line 1: resize: 10 is out of range"},
        {"resize 2400.5 1080\n", "line 1: resize: '2400.5' is not a whole number"},
        {"absent\n", "line 1: absent: expected absent NODE"},
        {"table\n", "line 1: table: expected table LEVEL [SEED] [gold N] [lottery] [fan] [jokers] [plane]"},
        {"table 5 gold\n", "line 1: table: expected gold N, N from 1 to 99"},
        {"table 5 gold 0\n", "line 1: table: expected gold N, N from 1 to 99"},
        {"table 5 7 sparkle\n", "line 1: table: unknown table option 'sparkle' (gold N, lottery, fan, jokers, plane)"},
    };
    for (const auto& c : cases) {
        auto script = ParseScript(c.script);
        // The script is printed with a failure, because the cases share this one line and could
        // not be told apart otherwise.
        EXPECT_EQ(script.error, c.error) << c.script;
        // In the first case wait 1 is valid, yet it is not kept either.
        EXPECT_TRUE(script.commands.empty()) << "nothing of a broken script runs";
    }
}

// The seed may be left out before the options; the options keep their words for the runner.
TEST(DriveScript, TableTakesTheGamesAdditions) {
    // Three shapes: level, seed and options; level and options; level alone.
    auto script = ParseScript("table 12 7 gold 3 lottery fan\ntable 12 fan\ntable 4\n");
    ASSERT_EQ(script.error, "");
    // Checked first, so that the indexing below stays within the list.
    ASSERT_EQ(script.commands.size(), 3u);
    EXPECT_EQ(script.commands[0].numbers, (std::vector<double>{12, 7}));
    // The 3 belongs to gold, so it stays in the text and does not join the level and the seed in
    // numbers.
    EXPECT_EQ(script.commands[0].text, "gold 3 lottery fan");
    // A word after the level starts the options: numbers then holds the level alone, with no seed
    // filled in.
    EXPECT_EQ(script.commands[1].numbers, std::vector<double>{12});
    EXPECT_EQ(script.commands[1].text, "fan");
    // Without options the text is empty.
    EXPECT_EQ(script.commands[2].text, "");
}

// A blank line, a comment and a line of spaces are skipped alike, and having no commands is not an
// error.
TEST(DriveScript, EmptyScriptIsFine) {
    auto script = ParseScript("\n# nothing\n   \n");
    EXPECT_EQ(script.error, "");
    EXPECT_TRUE(script.commands.empty());
}

} // namespace
