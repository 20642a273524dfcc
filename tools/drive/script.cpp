/*
 * Turns script text into a list of commands, one for each line that is neither blank nor a #
 * comment. ParseScript cuts out a line and splits it into a LineReader; ReadLine picks the branch
 * by the command word, checks the arguments and fills the Command. Nothing is carried out here,
 * and the first bad line ends the parsing with an error and an empty list. The reader's views
 * point into the script text, so what a Command keeps of them is copied into its own strings.
 */
#include "script.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/base/numbers.h"
#include "table_command.h"

namespace drive {

namespace {

// Longer waits are surely typing mistakes in a script that runs as fast as it can anyway.
constexpr double kMaxSeconds = 24.0 * 3600.0;
// Upper limit for the count given to monkey.
constexpr double kMaxCount = 1e6;

// Narrows the view without copying. The carriage return is dropped at the end only, so a line
// ending in CR LF leaves no stray character in its last word.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Runs of blanks separate words and never yield an empty one, so the arguments that ReadLine sees
// hold at least one character each. The views are good only while the text behind them lives.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// One split line and the first error found in it. The checks report failure by their return value
// and leave the reason in `error`, so a branch only has to pass the failure on.
struct LineReader {
    int line;
    std::string_view name;
    std::vector<std::string_view> args;
    std::string_view rest; // everything after the command word
    std::string error;

    // Keeps the first message, the one closest to the cause, and returns false so that a caller
    // can write `return in.Fail(...)`.
    bool Fail(std::string message) {
        if (error.empty()) error = fmt::format("line {}: {}: {}", line, name, message);
        return false;
    }
    bool Count(size_t wanted, const char* usage) {
        if (args.size() == wanted) return true;
        return Fail(fmt::format("expected {}", usage));
    }
    // Both bounds are inclusive. The finite test must come before them: NaN compares false with
    // either bound and would pass as in range.
    std::optional<double> Number(std::string_view word, double lo, double hi) {
        auto value = engine::ParseDouble(word);
        if (!value || !std::isfinite(*value)) {
            Fail(fmt::format("'{}' is not a number", word));
            return std::nullopt;
        }
        if (*value < lo || *value > hi) {
            Fail(fmt::format("{} is out of range", word));
            return std::nullopt;
        }
        return value;
    }
    // Returns a double because the result goes into the same `numbers` as fractional values. The
    // ranges asked for in this file fit in 32 bits, which a double holds exactly.
    std::optional<double> Whole(std::string_view word, double lo, double hi) {
        auto value = engine::ParseInt(word);
        if (!value) {
            Fail(fmt::format("'{}' is not a whole number", word));
            return std::nullopt;
        }
        if (static_cast<double>(*value) < lo || static_cast<double>(*value) > hi) {
            Fail(fmt::format("{} is out of range", word));
            return std::nullopt;
        }
        return static_cast<double>(*value);
    }
};

// On false, `in.error` is set and `out` may be half filled, so the caller must drop it.
bool ReadLine(LineReader& in, Command& out) {
    using Kind = Command::Kind;
    // Appends the arguments from `first` on, all held to one range. It accepts any count of them,
    // which is why its callers test Count first.
    auto numbers = [&](size_t first, double lo, double hi) {
        for (size_t i = first; i < in.args.size(); ++i) {
            auto value = in.Number(in.args[i], lo, hi);
            if (!value) return false;
            out.numbers.push_back(*value);
        }
        return true;
    };
    const std::string_view name = in.name;
    if (name == "wait") {
        out.kind = Kind::Wait;
        return in.Count(1, "wait SECONDS") && numbers(0, 0, kMaxSeconds);
    }
    if (name == "until") {
        out.kind = Kind::Until;
        if (!in.Count(1, "until NODE")) return false;
        out.text = std::string(in.args[0]);
        return true;
    }
    // A single word is taken as a node even when it looks like a number: "tap 5" names the node
    // "5". Any other count falls through to the point form, which demands exactly two.
    if (name == "tap") {
        if (in.args.size() == 1) {
            out.kind = Kind::TapNode;
            out.text = std::string(in.args[0]);
            return true;
        }
        out.kind = Kind::TapPoint;
        return in.Count(2, "tap NODE or tap X Y") && numbers(0, -1e5, 1e5);
    }
    if (name == "drag") {
        out.kind = Kind::Drag;
        return in.Count(4, "drag X1 Y1 X2 Y2") && numbers(0, -1e5, 1e5);
    }
    // A drag taken apart, so that a script can look at the screen while the pointer is down.
    if (name == "press") {
        out.kind = Kind::Press;
        return in.Count(2, "press X Y") && numbers(0, -1e5, 1e5);
    }
    if (name == "move") {
        out.kind = Kind::Move;
        if (!in.Count(3, "move X Y SECONDS") || !numbers(0, -1e5, 1e5)) return false;
        // The seconds have so far passed only the coordinate range, so they need their own: 90000
        // is below 1e5 but above the 86400 of kMaxSeconds, and fails here.
        if (out.numbers[2] < 0 || out.numbers[2] > kMaxSeconds) return in.Fail("move X Y SECONDS: bad seconds");
        return true;
    }
    if (name == "release") {
        out.kind = Kind::Release;
        return in.Count(0, "release");
    }
    if (name == "wheel") {
        out.kind = Kind::Wheel;
        if (!in.Count(1, "wheel N")) return false;
        auto steps = in.Whole(in.args[0], -1000, 1000);
        if (!steps) return false;
        out.numbers.push_back(*steps);
        return true;
    }
    if (name == "key") {
        // The rest of the line: key names may hold spaces ("Left Shift", "Left Ctrl+A").
        out.kind = Kind::Key;
        if (in.args.empty()) return in.Fail("expected key NAME");
        out.text = std::string(Trim(in.rest));
        return true;
    }
    if (name == "expect") {
        out.kind = Kind::Expect;
        // For "expect Title Level  5" the node is "Title" and the text "Level  5", with its inner
        // spaces kept, because it is cut from `rest` and not joined from `args`.
        if (in.args.size() < 2) return in.Fail("expected expect NODE TEXT");
        out.text = std::string(in.args[0]);
        // The text is the rest of the line after the node, trimmed, so it may hold spaces.
        out.expected = std::string(Trim(Trim(in.rest).substr(in.args[0].size())));
        return true;
    }
    if (name == "visible" || name == "absent" || name == "covers") {
        out.kind = name == "visible" ? Kind::Visible : name == "absent" ? Kind::Absent : Kind::Covers;
        // The formatted string is a temporary that lives until the whole condition is evaluated,
        // so its c_str() stays valid inside Count.
        if (!in.Count(1, fmt::format("{} NODE", name).c_str())) return false;
        out.text = std::string(in.args[0]);
        return true;
    }
    if (name == "apart" || name == "points") {
        out.kind = name == "apart" ? Kind::Apart : Kind::Points;
        if (!in.Count(2, fmt::format("{} NODE NODE", name).c_str())) return false;
        out.text = std::string(in.args[0]);
        out.expected = std::string(in.args[1]);
        return true;
    }
    // The forms are told apart by `text` and `numbers`: "play" leaves both empty, "play 3" stores
    // 3, "play win" stores the word, "play days 3" stores both. The words are compared before the
    // number is parsed, since Whole would reject them.
    if (name == "play") {
        out.kind = Kind::Play;
        // Without a count: until the story of both maps is done.
        if (in.args.empty()) return true;
        if (in.args[0] == "days") {
            if (!in.Count(2, "play days N")) return false;
            auto days = in.Whole(in.args[1], 1.0, 1000.0);
            if (!days) return false;
            out.text = "days";
            out.numbers.push_back(*days);
            return true;
        }
        if (in.args[0] == "win") {
            if (!in.Count(1, "play win")) return false;
            out.text = "win";
            return true;
        }
        if (!in.Count(1, "play [N], play win or play days N")) return false;
        auto value = in.Whole(in.args[0], 1.0, 1000.0);
        if (!value) return false;
        out.numbers.push_back(*value);
        return true;
    }
    if (name == "table") {
        out.kind = Kind::Table;
        if (in.args.empty()) return in.Fail("expected table LEVEL [SEED] [gold N] [lottery] [fan] [jokers] [plane]");
        // The level, then the seed when the next word is a number, then what the game adds.
        size_t next = 0;
        // "table 12 -5 gold 3" stores 12 and -5 and leaves "gold 3" as extras. "table 12 gold 3"
        // stops at the second word, so `numbers` holds the level alone, which is how a left-out
        // seed shows.
        for (; next < in.args.size() && next < 2; ++next) {
            const std::string_view arg = in.args[next];
            const bool numeric = !arg.empty() && (arg[0] == '-' || (arg[0] >= '0' && arg[0] <= '9'));
            // Only the second word may end the loop this way; a first word that is no number goes
            // on to Whole and fails the line.
            if (next == 1 && !numeric) break;
            auto value = in.Whole(arg, -2147483648.0, 2147483647.0);
            if (!value) return false;
            out.numbers.push_back(*value);
        }
        const std::vector<std::string_view> extras(in.args.begin() + static_cast<std::ptrdiff_t>(next), in.args.end());
        TableExtras parsed;
        std::string why;
        // Parsed here only so that a bad extra is reported with its line number. The result is
        // dropped, and the words are kept in `text`, joined by single spaces.
        if (!ParseTableExtras(extras, &parsed, &why)) return in.Fail(why);
        for (std::string_view word : extras) out.text += (out.text.empty() ? "" : " ") + std::string(word);
        return true;
    }
    if (name == "act") {
        out.kind = Kind::Act;
        out.text = std::string(Trim(in.rest));
        if (out.text.empty()) return in.Fail("expected act NAME or act {RECORD}");
        return true;
    }
    if (name == "minigame") {
        out.kind = Kind::MiniGame;
        if (!in.Count(1, "minigame Memory|Guess|Shuffle|Streak|Swipe|play")) return false;
        out.text = std::string(in.args[0]);
        return true;
    }
    if (name == "quest") {
        out.kind = Kind::Quest;
        if (!in.Count(1, "quest ID")) return false;
        // The upper limit is the largest int32_t, the type BuyQuest takes for its id.
        auto value = in.Whole(in.args[0], 1.0, 2147483647.0);
        if (!value) return false;
        out.numbers.push_back(*value);
        return true;
    }
    if (name == "type") {
        out.kind = Kind::Type;
        // `rest` was trimmed by ParseScript, so spaces around the typed text are lost while those
        // inside it stay.
        if (in.rest.empty()) return in.Fail("expected type TEXT");
        out.text = std::string(in.rest);
        return true;
    }
    if (name == "clock") {
        out.kind = Kind::Clock;
        if (!in.Count(1, "clock +SECONDS")) return false;
        if (in.args[0].empty() || in.args[0][0] != '+') return in.Fail("the clock only moves ahead: clock +SECONDS");
        // The plus sign is cut off before parsing: "+3600" gives 3600, and "+-5" leaves -5, which
        // the lower bound of 0 refuses.
        auto seconds = in.Number(in.args[0].substr(1), 0, 1e10);
        if (!seconds) return false;
        out.numbers.push_back(*seconds);
        return true;
    }
    if (name == "network") {
        out.kind = Kind::Network;
        if (!in.Count(1, "network on|off")) return false;
        if (in.args[0] != "on" && in.args[0] != "off") return in.Fail("expected on or off");
        out.on = in.args[0] == "on";
        return true;
    }
    if (name == "pause" || name == "resume" || name == "tree") {
        out.kind = name == "pause" ? Kind::Pause : name == "resume" ? Kind::Resume : Kind::Tree;
        return in.Count(0, "no arguments");
    }
    if (name == "idle") {
        out.kind = Kind::Idle;
        return in.Count(0, "no arguments");
    }
    if (name == "kill") {
        out.kind = Kind::Kill;
        return in.Count(0, "no arguments");
    }
    if (name == "state") {
        out.kind = Kind::State;
        return in.Count(0, "no arguments");
    }
    if (name == "shot") {
        out.kind = Kind::Shot;
        // The whole rest of the line is the file name, so it may hold spaces.
        if (in.rest.empty()) return in.Fail("expected shot FILE");
        out.text = std::string(in.rest);
        return true;
    }
    if (name == "monkey") {
        out.kind = Kind::Monkey;
        if (!in.Count(1, "monkey N")) return false;
        auto count = in.Whole(in.args[0], 1, kMaxCount);
        if (!count) return false;
        out.numbers.push_back(*count);
        return true;
    }
    if (name == "resize") {
        // The sides the game's own --window option takes.
        constexpr double kMinSide = 64, kMaxSide = 16384;
        out.kind = Kind::Resize;
        if (!in.Count(2, "resize WIDTH HEIGHT")) return false;
        for (std::string_view word : in.args) {
            auto side = in.Whole(word, kMinSide, kMaxSide);
            if (!side) return false;
            out.numbers.push_back(*side);
        }
        return true;
    }
    if (name == "bench") {
        out.kind = Kind::Bench;
        if (!in.Count(1, "bench SECONDS")) return false;
        // The lower bound is above zero, so "bench 0" is refused.
        auto seconds = in.Number(in.args[0], 1.0 / 60.0, kMaxSeconds);
        if (!seconds) return false;
        out.numbers.push_back(*seconds);
        return true;
    }
    // Set directly and not through Fail, which would put the command word into the message a
    // second time.
    in.error = fmt::format("line {}: unknown command '{}'", in.line, name);
    return false;
}

} // namespace

// Blank and comment lines are counted too, so the numbers in errors match the lines of the text.
// Text without commands gives an empty list and no error.
Script ParseScript(std::string_view text) {
    Script script;
    int line_number = 0;
    size_t at = 0;
    // With `<=` the loop also runs once at the very end of the text. There the line is empty and
    // skipped, and `at` moves past the size, which ends the loop.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(at, end - at));
        ++line_number;
        at = end + 1;
        // A # starts a comment only as the first character of the trimmed line; in "tap Play # go"
        // it is an argument like the others.
        if (line.empty() || line.front() == '#') continue;

        LineReader in;
        in.line = line_number;
        size_t space = line.find_first_of(" \t");
        in.name = line.substr(0, space);
        // A command without arguments has no blank, so `space` is npos: the name takes the whole
        // line, while substr(npos) would throw and must be avoided here.
        in.rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        in.args = Words(in.rest);

        Command command;
        command.line = line_number;
        if (!ReadLine(in, command)) {
            script.error = in.error;
            // Commands read before the bad line are dropped as well, so a faulty script cannot be
            // run halfway.
            script.commands.clear();
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

} // namespace drive
