/*
 * Turns parsed script commands into window events and frames of fixed length, and checks what the
 * screen then shows. Run hands the commands one by one to Execute, and a failed one leaves its
 * message in error_ through Fail. Input is queued on the application and takes effect in a
 * following Step, so the order of pushes and steps decides what the game sees in which frame.
 * Nodes are looked up by name through FindVisible, with rectangles and texts supplied by World.
 * Press, MoveHeld and Release share the held pointer, while Step gathers the worst frame costs
 * that Bench prints and clears.
 */
#include "driver.h"
#include "act_command.h"
#include "minigame_play.h"
#include "play_command.h"
#include "quest_command.h"
#include "table_command.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/base/numbers.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"
#include "engine/system/worker.h"
#include "world.h"

namespace drive {

namespace {

constexpr int kFramesPerSecond = 60;
// Limits are counted in frames of virtual time: 3600 steps, however quickly the machine runs them.
constexpr int kUntilLimitFrames = 60 * kFramesPerSecond;
constexpr int kLockLimitFrames = 60 * kFramesPerSecond;
constexpr int kDragFrames = 12;
constexpr int kMonkeyGapFrames = 6;

// Rounds to the nearest frame: 0.5 s gives 30 frames, while 0.008 s is 0.48 of a frame and gives
// none.
int FramesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

// Matches whole path parts: "b/c" fits "a/b/c" but not "a/xb/c", because the character before the
// tail must be a slash. The strict size test comes first, so that such a character exists.
bool EndsWithPath(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

// Nearest-rank percentile: with 10 values, 0.5 picks the 5th smallest and 0.99 rounds 9.9 up to
// the 10th, the largest. The values come as a copy because sorting reorders them; no values give
// 0.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // The rank counts from 1, so it is clamped to 1..size before the 1 is taken off; a fraction of
    // 0 then gives the smallest value instead of wrapping below zero.
    size_t index = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<size_t>(index, 1, values.size()) - 1];
}

// The second number in statm is the resident size in pages, so it is scaled by the page size:
// 25600 pages of 4096 bytes are 100 MB. An unreadable file gives 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages_total = 0, pages_resident = 0;
    if (!(statm >> pages_total >> pages_resident)) return 0;
    return static_cast<double>(pages_resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most resident memory the process has held at any time, from the kernel's count.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads the first word of a line as its key and drops the rest, so that words among the values
    // are not taken for keys. The kernel gives this value in kilobytes: 204800 becomes 200.
    while (status >> key) {
        if (key == "VmHWM:") {
            double kilobytes = 0;
            return status >> kilobytes ? kilobytes / 1024.0 : 0;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

std::string Fixed(double value) {
    return engine::FormatFixed(value, 3);
}

} // namespace

Driver::Driver(engine::Application& app, World& world, uint64_t seed, std::FILE* out)
    : app_(app), world_(world), random_(seed), out_(out) {}

void Driver::Step(bool draw) {
    app_.Frame(kStep, draw);
    // Frames here follow each other far faster than a screen shows them: what went on behind a
    // frame (a bundle unpacking, sounds decoding) is done by the next, as it would be on a screen,
    // and the run plays the same way every time. The wait is no game work and is not counted.
    engine::Worker::WaitAll();
    // Drawn frames stay out of the worst figures, which are about game work. Bench draws its own
    // frames, so the worst costs it prints come from the undrawn steps before it.
    if (!draw) {
        worst_cpu_ms_ = std::max(worst_cpu_ms_, app_.LastFrameCost().cpu_ms);
        worst_thread_cpu_ms_ = std::max(worst_thread_cpu_ms_, app_.LastFrameCost().thread_cpu_ms);
    }
}

// The result is false in all cases, so a caller can report and leave in one statement, or write
// "done || Fail(...)". The script's line number goes in front of the message.
bool Driver::Fail(const Command& command, std::string message) {
    error_ = fmt::format("line {}: {}", command.line, message);
    return false;
}

bool Driver::Run(const std::vector<Command>& commands) {
    for (const Command& command : commands) {
        // A command can succeed by its own test while an exception escaped in one of its frames.
        // The count runs on over the whole session, so it is compared with its value before this
        // command.
        size_t escaped = app_.EscapedExceptions();
        if (!Execute(command)) return false;
        if (app_.EscapedExceptions() != escaped) return Fail(command, "an exception escaped (see the log)");
    }
    return true;
}

// Visible here means that the node has a rectangle with some area inside the window; whether
// another node covers it is not tested. A node of the right name that lies off screen is passed
// over, so it does not hide a later one that is on screen. Null when there is no scene or no
// match.
engine::Node* Driver::FindVisible(const std::string& name) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    // A slash in the name switches from comparing node names to comparing the end of the path,
    // which tells apart nodes of the same name under different parents.
    const bool by_path = name.find('/') != std::string::npos;
    const engine::ScreenRect screen{0, 0, static_cast<float>(app_.Width()), static_cast<float>(app_.Height())};
    engine::Node* found = nullptr;
    scene->Root()->Walk(false, [&](const engine::Node& node) {
        bool named = by_path ? EndsWithPath(node.Path(), name) : node.Name() == name;
        if (!named) return true;
        auto rect = world_.ScreenRectOf(node);
        // The comparisons are strict, so touching an edge is not enough: a node 100 wide at x =
        // -100 ends at 0 and is out, at x = -99 it is in.
        bool on_screen = rect && rect->width > 0 && rect->height > 0 && rect->x < screen.width &&
                         rect->y < screen.height && rect->x + rect->width > 0 && rect->y + rect->height > 0;
        if (on_screen) found = const_cast<engine::Node*>(&node);
        return found == nullptr;
    });
    return found;
}

bool Driver::TapVisible(const std::string& name) {
    return TapVisibleAt(name, 0.5f, 0.5f);
}

// The fractions run from the rectangle's left and top: x 100, width 200 and fx 0.25 tap at 150.
// The rectangle is read before the tap, whose frames may move the node.
bool Driver::TapVisibleAt(const std::string& name, float fx, float fy) {
    engine::Node* node = FindVisible(name);
    if (!node) return false;
    auto rect = world_.ScreenRectOf(*node);
    return rect && Tap(rect->x + rect->width * fx, rect->y + rect->height * fy);
}

// "P+0" or "Left Ctrl+A": the keys go down together in the first frame, in order, and come up
// together in the next; a lone "+" is the key itself.
bool Driver::PressKey(const std::string& name) {
    std::vector<std::string> keys;
    size_t start = 0;
    // The search starts at the second character and ignores a plus at the very end, so a plus can
    // itself be a key: "+" stays whole, and "Left Ctrl++" splits into "Left Ctrl" and "+".
    for (size_t plus = name.find('+', 1); plus != std::string::npos && plus + 1 < name.size();
         plus = name.find('+', start + 1)) {
        keys.push_back(name.substr(start, plus - start));
        start = plus + 1;
    }
    keys.push_back(name.substr(start));
    // Counts the keys the window accepted, stopping at the first it refuses. Exactly these are
    // released below, so a combination with an unknown key leaves none held down.
    size_t down = 0;
    while (down < keys.size() && app_.PushKey(keys[down], true)) ++down;
    const bool known = down == keys.size();
    if (known) Step();
    for (size_t i = 0; i < down; ++i) app_.PushKey(keys[i], false);
    // The release needs a frame of its own to reach the game, also after a refused combination.
    // When the very first key is unknown, no frame runs at all.
    if (down > 0) Step();
    return known;
}

bool Driver::InputLocked() {
    return world_.InputLocked();
}

void Driver::AdvanceClock(double seconds) {
    world_.AdvanceClock(seconds);
}

bool Driver::RestartGame() {
    if (!restart_) return false;
    // The minimise must get its frame while the old game still exists, since that is where it
    // saves; restart_ then replaces the game.
    app_.PushWindowChange(engine::Application::WindowChange::Minimise);
    Step();
    restart_();
    // The application outlives the restart and is still minimised, so the new game needs the
    // restore, and a frame to see it, before it can run on.
    app_.PushWindowChange(engine::Application::WindowChange::Restore);
    Step();
    return true;
}

// Takes two frames, because press and release in one frame would not show the game a held pointer.
// The result is true in all cases, which lets Execute return it directly. The held pointer of
// Press is left as it was.
bool Driver::Tap(float x, float y) {
    app_.PushPointerMove(x, y, false);
    app_.PushPointer(x, y, true);
    Step();
    app_.PushPointer(x, y, false);
    Step();
    return true;
}

void Driver::Drag(float x1, float y1, float x2, float y2) {
    app_.PushPointerMove(x1, y1, false);
    app_.PushPointer(x1, y1, true);
    Step();
    // Counts from 1 so that the last move has t = 1 and the pointer is at the target before the
    // release. From 0 to 120 it moves by 10 a frame; with press and release the whole drag takes
    // 14 frames.
    for (int i = 1; i <= kDragFrames; ++i) {
        float t = static_cast<float>(i) / kDragFrames;
        app_.PushPointerMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, true);
        Step();
    }
    app_.PushPointer(x2, y2, false);
    Step();
}

void Driver::Press(float x, float y) {
    app_.PushPointerMove(x, y, false);
    app_.PushPointer(x, y, true);
    Step();
    // Remembered for MoveHeld, which starts from here, and for Release, which lets go wherever the
    // pointer has got to.
    pointer_ = {x, y};
    pressed_ = true;
}

void Driver::MoveHeld(float x, float y, float seconds) {
    // At least one frame, so that a move in zero seconds still arrives; 0.5 s gives 30 moves.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    // A copy of the start, because pointer_ is overwritten in the loop and measuring from it would
    // bend the even pace.
    const glm::vec2 from = pointer_;
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        pointer_ = from + (glm::vec2(x, y) - from) * t;
        // Passing pressed_ makes this a plain move when no Press came before it.
        app_.PushPointerMove(pointer_.x, pointer_.y, pressed_);
        Step();
    }
}

void Driver::Release() {
    // Without a press to end, no event is sent and no frame passes.
    if (!pressed_) return;
    app_.PushPointer(pointer_.x, pointer_.y, false);
    Step();
    pressed_ = false;
}

bool Driver::Until(const Command& command) {
    // Tests before stepping, so a condition already met costs no frame. The limit is checked after
    // the test, which gives the state after the 3600th frame its chance too.
    for (int frame = 0;; ++frame) {
        const engine::Node* node = FindVisible(command.text);
        // All three must hold in the same frame: a node can be on screen while input is locked, or
        // while it does not take taps yet.
        if (node && !world_.InputLocked() && world_.TakesTaps(*node)) return true;
        if (frame == kUntilLimitFrames) break;
        Step();
    }
    return Fail(command, fmt::format("{} was not visible with input free after 60 s", command.text));
}

// Same loop as Until, with the same limit, but asking about the card table instead of a node.
bool Driver::Idle(const Command& command) {
    for (int frame = 0;; ++frame) {
        if (CardTableIdle(*this)) return true;
        if (frame == kUntilLimitFrames) break;
        Step();
    }
    return Fail(command, "the card table was not still after 60 s");
}

void Driver::Tree() {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return;
    scene->Root()->Walk(false, [&](const engine::Node& node) {
        auto rect = world_.ScreenRectOf(node);
        // Nodes without a rectangle are left out but the walk goes on. Unlike FindVisible, nodes
        // outside the window are listed too.
        if (!rect) return true;
        std::string line =
            fmt::format("{} {} {} {} {}", node.Path(), engine::FormatFixed(rect->x, 0), engine::FormatFixed(rect->y, 0),
                        engine::FormatFixed(rect->width, 0), engine::FormatFixed(rect->height, 0));
        if (std::string text = world_.TextOf(node); !text.empty()) line += fmt::format(" \"{}\"", text);
        fmt::print(out_, "{}\n", line);
        return true;
    });
    std::fflush(out_);
}

bool Driver::Monkey(const Command& command) {
    // The choices draw on random_, which is seeded once in the constructor, so a second monkey
    // command carries on the sequence instead of repeating the first.
    const int count = static_cast<int>(command.numbers[0]);
    const float width = static_cast<float>(app_.Width());
    const float height = static_cast<float>(app_.Height());
    std::uniform_real_distribution<float> x_of(0, width - 1);
    std::uniform_real_distribution<float> y_of(0, height - 1);
    std::uniform_int_distribution<int> kind_of(0, 99);
    int locked_frames = 0;
    for (int i = 0; i < count; ++i) {
        // Out of 100 values, 0 to 64 tap, 65 to 89 drag, 90 to 96 turn the wheel and 97 to 99
        // press Escape.
        int kind = kind_of(random_);
        if (kind < 65) {
            Tap(x_of(random_), y_of(random_));
        } else if (kind < 90) {
            Drag(x_of(random_), y_of(random_), x_of(random_), y_of(random_));
        } else if (kind < 97) {
            app_.PushWheel(kind % 2 ? 1 : -1);
            Step();
        } else {
            app_.PushKey("Escape", true);
            Step();
            app_.PushKey("Escape", false);
            Step();
        }
        // Gives the game a few frames to react to the input before the lock is looked at.
        for (int gap = 0; gap < kMonkeyGapFrames; ++gap) Step();
        // Input held off for a minute means the game is stuck, not busy.
        while (world_.InputLocked()) {
            if (++locked_frames > kLockLimitFrames) return Fail(command, "input stayed locked for 60 s");
            Step();
        }
        // The count starts again for the next action, so the limit applies to one lasting lock and
        // not to the sum of many short ones.
        locked_frames = 0;
    }
    return true;
}

void Driver::Bench(const Command& command) {
    // At least one frame, so that the percentiles have a sample even for a time that rounds to
    // none.
    const int frames = std::max(1, FramesFor(command.numbers[0]));
    std::vector<double> cpu, frame, floor;
    cpu.reserve(static_cast<size_t>(frames));
    frame.reserve(static_cast<size_t>(frames));
    floor.reserve(static_cast<size_t>(frames));
    size_t draw_calls = 0;
    for (int i = 0; i < frames; ++i) {
        Step(true);
        // The costs are those of the frame just drawn, so they are read before the next Step
        // replaces them.
        cpu.push_back(app_.LastFrameCost().cpu_ms);
        frame.push_back(app_.LastFrameCost().frame_ms);
        draw_calls = std::max(draw_calls, app_.DrawCalls());
        floor.push_back(app_.MeasureFloor());
    }
    // One JSON object on one line; the doubled braces are how the format library writes a single
    // one. Draw calls are the highest count of a single frame, not a sum.
    fmt::print(out_,
               "{{\"cpu_ms_p50\":{},\"cpu_ms_p99\":{},\"frame_ms_p50\":{},\"floor_ms_p50\":{},\"draw_calls\":{},"
               "\"cpu_ms_worst\":{},\"thread_cpu_ms_worst\":{},\"rss_mb\":{},\"rss_peak_mb\":{}}}\n",
               Fixed(Percentile(cpu, 0.5)), Fixed(Percentile(cpu, 0.99)), Fixed(Percentile(frame, 0.5)),
               Fixed(Percentile(floor, 0.5)), draw_calls, Fixed(worst_cpu_ms_), Fixed(worst_thread_cpu_ms_),
               engine::FormatFixed(ResidentMegabytes(), 1), engine::FormatFixed(PeakResidentMegabytes(), 1));
    // Cleared after printing, so the next bench line reports the worst of the frames since this
    // one.
    worst_cpu_ms_ = 0;
    worst_thread_cpu_ms_ = 0;
    std::fflush(out_);
}

bool Driver::Execute(const Command& command) {
    using Kind = Command::Kind;
    // Numbers are read by position, so a command must arrive with as many as its case uses. Where
    // one may be left out, as the table's seed, the case checks the count itself.
    const auto& n = command.numbers;
    switch (command.kind) {
        case Kind::Wait:
            for (int i = FramesFor(n[0]); i > 0; --i) Step();
            return true;
        case Kind::Until: return Until(command);
        case Kind::Idle: return Idle(command);
        case Kind::TapNode: {
            engine::Node* node = FindVisible(command.text);
            if (!node) return Fail(command, fmt::format("no visible node {}", command.text));
            // FindVisible answers with nodes that have a rectangle, and no frame runs in between,
            // so the rectangle is used without a test.
            auto rect = world_.ScreenRectOf(*node);
            return Tap(rect->x + rect->width / 2, rect->y + rect->height / 2);
        }
        case Kind::TapPoint: return Tap(static_cast<float>(n[0]), static_cast<float>(n[1]));
        case Kind::Drag:
            Drag(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                 static_cast<float>(n[3]));
            return true;
        case Kind::Press: Press(static_cast<float>(n[0]), static_cast<float>(n[1])); return true;
        case Kind::Move:
            MoveHeld(static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]));
            return true;
        case Kind::Release: Release(); return true;
        case Kind::Wheel:
            app_.PushWheel(static_cast<int>(n[0]));
            Step();
            return true;
        case Kind::Key:
            if (!PressKey(command.text)) return Fail(command, fmt::format("unknown key {}", command.text));
            return true;
        case Kind::Type:
            app_.PushText(command.text);
            Step();
            return true;
        // This case runs no step of its own; the game works with the new time in the frames of
        // later commands.
        case Kind::Clock: world_.AdvanceClock(n[0]); return true;
        case Kind::Network: world_.SetNetwork(command.on); return true;
        case Kind::Pause:
            // The game stays paused until a resume, so commands in between run against a minimised
            // window.
            app_.PushWindowChange(engine::Application::WindowChange::Minimise);
            Step();
            return true;
        case Kind::Resume:
            app_.PushWindowChange(engine::Application::WindowChange::Restore);
            Step();
            return true;
        case Kind::Resize:
            app_.ResizeWindow(static_cast<int>(n[0]), static_cast<int>(n[1]));
            // The game lays itself out again in the frame that sees the new size.
            Step();
            return true;
        case Kind::Tree: Tree(); return true;
        case Kind::State:
            fmt::print(out_, "{}\n", world_.SavedGame());
            std::fflush(out_);
            return true;
        case Kind::Shot:
            if (app_.Paused()) return Fail(command, "nothing is drawn while the game is paused");
            // The capture must be asked for before the frame it is to catch, and that frame must
            // be drawn, which ordinary steps are not.
            app_.CaptureNextFrame();
            Step(true);
            if (!app_.SaveScreenshot(command.text)) return Fail(command, fmt::format("cannot write {}", command.text));
            return true;
        case Kind::Monkey: return Monkey(command);
        case Kind::Bench: Bench(command); return true;
        case Kind::Play: {
            std::string why;
            // The words "days" and "win" have their own players; other text plays levels, with 0
            // passed on when no number was given.
            if (command.text == "days") {
                std::string summary;
                if (!PlayDays(*this, static_cast<int32_t>(n[0]), &summary, &why)) return Fail(command, why);
                fmt::print(out_, "{}\n", summary);
                std::fflush(out_);
                return true;
            }
            if (command.text == "win") return PlayToWin(*this, &why) || Fail(command, why);
            if (!PlayLevels(*this, n.empty() ? 0 : static_cast<int32_t>(n[0]), &why)) return Fail(command, why);
            return true;
        }
        case Kind::Table: {
            std::string why;
            const auto seed = n.size() > 1 ? static_cast<int32_t>(n[1]) : 0;
            // The script reader has already refused options it does not know.
            TableExtras extras;
            std::vector<std::string_view> words;
            for (size_t at = 0; at < command.text.size();) {
                // At the last word find gives npos, which min turns into the text's size. For "a
                // b" the words are cut at 0..1 and 2..3, then at becomes 4 and the loop ends. The
                // words are views into command.text, which outlives them.
                const size_t end = std::min(command.text.find(' ', at), command.text.size());
                words.push_back(std::string_view(command.text).substr(at, end - at));
                at = end + 1;
            }
            if (!ParseTableExtras(words, &extras, &why)) return Fail(command, why);
            if (!OpenCardTable(*this, static_cast<int32_t>(n[0]), seed, extras, &why)) return Fail(command, why);
            return true;
        }
        case Kind::Act: {
            std::string why;
            // Starts the act without running a frame; it plays during the frames of the commands
            // that follow.
            if (!PlayAct(command.text, &why)) return Fail(command, why);
            return true;
        }
        // The flush is needed because _exit drops what is still buffered. Control does not return
        // to Run, so later commands and the checks after the script do not happen, and the exit
        // status is 0.
        case Kind::Kill:
            // As the system killing the game would: no pause, no closing, no saving.
            std::fflush(out_);
            ::_exit(0);
        case Kind::MiniGame: {
            std::string why;
            if (!MiniGameCommand(*this, command.text, &why)) return Fail(command, why);
            return true;
        }
        case Kind::Quest: {
            std::string why;
            if (!BuyQuest(static_cast<int32_t>(n[0]), &why)) return Fail(command, why);
            return true;
        }
        case Kind::Visible:
            // Looks once, at the present moment; a script that has to wait for the node uses Until
            // first.
            if (!FindVisible(command.text)) return Fail(command, fmt::format("no visible node {}", command.text));
            return true;
        case Kind::Covers: {
            engine::Node* node = FindVisible(command.text);
            if (!node) return Fail(command, fmt::format("no visible node {}", command.text));
            const auto rect = world_.ScreenRectOf(*node);
            // Half a pixel of rounding either way.
            constexpr float kSlack = 0.5f;
            const float width = static_cast<float>(app_.Width()), height = static_cast<float>(app_.Height());
            // A node larger than the window passes as well. In a window 1024 wide, the left edge
            // may be at 0.5 at most and the right edge must reach 1023.5.
            if (!rect || rect->x > kSlack || rect->y > kSlack || rect->x + rect->width < width - kSlack ||
                rect->y + rect->height < height - kSlack)
                return Fail(command, fmt::format("{} lies at {} {} {} {}, not over the whole {}x{} window",
                                                 command.text, rect ? rect->x : 0, rect ? rect->y : 0,
                                                 rect ? rect->width : 0, rect ? rect->height : 0, width, height));
            return true;
        }
        case Kind::Apart:
        case Kind::Points: {
            // For Points the first node is the arrow and the second its target; for Apart the
            // order does not matter.
            engine::Node* first = FindVisible(command.text);
            engine::Node* second = FindVisible(command.expected);
            if (!first || !second)
                return Fail(command, fmt::format("no visible node {}", first ? command.expected : command.text));
            const auto a = world_.ScreenRectOf(*first);
            const auto b = world_.ScreenRectOf(*second);
            // Nodes without a place on screen cannot overlap, nor be pointed at.
            if (!a || !b)
                return command.kind == Kind::Apart ||
                       Fail(command, fmt::format("{} or {} has no place on screen", command.text, command.expected));
            const std::string places =
                fmt::format("{} at {} {} {} {}, {} at {} {} {} {}", command.text, a->x, a->y, a->width, a->height,
                            command.expected, b->x, b->y, b->width, b->height);
            // The gap between two spans, negative where they overlap.
            const auto gap = [](float a0, float a1, float b0, float b1) { return std::max(b0 - a1, a0 - b1); };
            // Spans 0..100 and 130..150 give 30, the space between them; 0..100 and 80..150 give
            // -20, an overlap of 20.
            const float gap_x = gap(a->x, a->x + a->width, b->x, b->x + b->width);
            const float gap_y = gap(a->y, a->y + a->height, b->y, b->y + b->height);
            if (command.kind == Kind::Apart) {
                // Rectangles overlap when both spans do. Nodes that just touch have a gap of 0 and
                // count as apart.
                if (gap_x < 0 && gap_y < 0) return Fail(command, "they overlap: " + places);
                return true;
            }
            // An arrow points at a node when the node lies across its middle line, up or down or
            // sideways, and no further off than its bobbing takes it.
            constexpr float kReach = 40.0f;
            const auto across = [](float middle, float b0, float b1) { return middle >= b0 && middle <= b1; };
            // An arrow at x 100..140 has its middle at 120; a target at x 110..200 whose top is 30
            // below the arrow's bottom passes. An overlap gives a negative gap and passes too.
            const bool vertical = across(a->x + a->width / 2, b->x, b->x + b->width) && gap_y <= kReach;
            const bool sideways = across(a->y + a->height / 2, b->y, b->y + b->height) && gap_x <= kReach;
            if (!vertical && !sideways) return Fail(command, "the arrow does not point at the node: " + places);
            return true;
        }
        case Kind::Expect: {
            engine::Node* node = FindVisible(command.text);
            if (!node) return Fail(command, fmt::format("no visible node {}", command.text));
            std::string shown = world_.TextOf(*node);
            // The whole text must be equal, including case and spaces.
            if (shown != command.expected)
                return Fail(command, fmt::format("{} shows \"{}\", not \"{}\"", command.text, shown, command.expected));
            return true;
        }
        case Kind::Absent:
            // Also passes for a node that exists but lies off screen or has no area, since
            // FindVisible does not return those.
            if (FindVisible(command.text)) return Fail(command, fmt::format("{} is still shown", command.text));
            return true;
    }
    // Reached when the kind has no case above, as the cases all return.
    return Fail(command, "unknown command");
}

} // namespace drive
