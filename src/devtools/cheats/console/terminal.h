#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace peaks {

class Terminal;

// The arguments of one command call, as typed. Reading an argument that is not a whole number
// as one flags the terminal's error for the running command and gives 0.
class CommandArgs {
public:
    CommandArgs(Terminal& terminal, std::vector<std::string> values)
        : terminal_(terminal), values_(std::move(values)) {}
    size_t Count() const { return values_.size(); }
    const std::string& Text(size_t index) const { return values_.at(index); }
    int Int(size_t index) const;

private:
    Terminal& terminal_;
    std::vector<std::string> values_;
};

// One command of the shell: its name, help text, bounds on the number of arguments, and what it
// runs.
struct CommandRecord {
    std::string Name;
    std::string Help;
    int MinArgs = 0;
    int MaxArgs = 0;
    std::function<void(CommandArgs&)> Run;
};

// A group of commands: an object whose commands the shell binds to it.
class ConsoleCommands {
public:
    virtual ~ConsoleCommands() = default;
    virtual std::vector<CommandRecord> Commands() = 0;

protected:
    // A record bound to a method of this group.
    template <class T>
    CommandRecord Bind(std::string name, std::string help, int min_args, int max_args,
                       void (T::*method)(CommandArgs&)) {
        T* self = static_cast<T*>(this);
        return {std::move(name), std::move(help), min_args, max_args,
                [self, method](CommandArgs& args) { (self->*method)(args); }};
    }
};

// A drop-down command console: a command line with history and completion over a log. Its
// shell runs the registered commands by name, refusing a call with too few or too many
// arguments before the command runs. The window toggles with the key "`" and is drawn as a
// debugging window while the terminal runs in the scene.
class Terminal : public engine::Component {
public:
    static constexpr const char* kToggleKey = "`";
    static constexpr size_t kMaxLines = 500;
    static constexpr size_t kMaxHistory = 100;

    enum class LineKind { Input, Normal, Error };
    struct Line {
        LineKind Kind = LineKind::Normal;
        std::string Text;
    };

    Terminal();
    ~Terminal() override;

    // The shell: every command of the group, bound to it. The terminal keeps the group.
    void Register(std::unique_ptr<ConsoleCommands> commands);
    const CommandRecord* Find(std::string_view name) const;
    std::vector<std::string> CommandNames() const;

    // Runs one command line as if typed: echoes it, keeps it in the history and runs it.
    // Returns whether a command ran (an unknown name or a wrong count runs nothing).
    bool Execute(std::string_view line);
    // Whether an error was flagged during the running command.
    bool IssuedError() const { return issued_error_; }
    void FlagError() { issued_error_ = true; }

    void Log(std::string text);
    void LogError(std::string text);
    template <class... A>
    void Log(fmt::format_string<A...> format, A&&... args) {
        Log(fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    void LogError(fmt::format_string<A...> format, A&&... args) {
        LogError(fmt::format(format, std::forward<A>(args)...));
    }
    const std::vector<Line>& Lines() const { return lines_; }
    void ClearLines() { lines_.clear(); }

    // History, newest last; Recall walks it (-1 older, +1 newer) and gives the line to show.
    const std::vector<std::string>& History() const { return history_; }
    std::string Recall(int step);
    // Completes the command name at the start of line: the one match, or the longest common
    // start of several (listing them in the log). Arguments are left as typed.
    std::string Complete(std::string_view line);

    bool IsOpen() const { return open_; }
    void SetOpen(bool open);

    // Splits a command line into words; double quotes keep blanks inside one word.
    static std::vector<std::string> Split(std::string_view line);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    void AddLine(LineKind kind, std::string text);

    std::vector<std::unique_ptr<ConsoleCommands>> groups_;
    std::vector<CommandRecord> commands_;
    std::vector<Line> lines_;
    std::vector<std::string> history_;
    int history_pos_ = -1; // -1: not walking the history
    bool issued_error_ = false;
    bool open_ = false;
    bool focus_input_ = false;
    bool scroll_to_end_ = false;
    std::string input_;
};

} // namespace peaks
