/*
 * Runs a text shell and draws it as an ImGui window. A submitted line goes from Build to Execute,
 * which splits it into words, looks up the record and passes the remaining words to its function
 * as CommandArgs. Output and errors go through AddLine into one bounded log, which Build redraws
 * in each frame while the console is open. History and completion come in through the ImGui
 * callback while the field is being drawn, so they replace its text in place.
 */
#include "devtools/cheats/console/terminal.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <limits>

#include "engine/base/numbers.h"
#include "engine/dev/imgui_overlay.h"

namespace peaks {

// The index counts from 0 but the message from 1, so a bad Int(0) is reported as argument 1. An
// index past the last word throws std::out_of_range.
int CommandArgs::Int(size_t index) const {
    const std::string& text = values_.at(index);
    auto value = engine::ParseInt(text);
    // Checked before the cast narrows the value: 2147483648 is reported as an error, not wrapped.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        terminal_.LogError("Argument {0} is not a whole number: {1}", index + 1, text);
        terminal_.FlagError();
        // A typed 0 gives the same result, so a command tells the two apart by IssuedError.
        return 0;
    }
    return static_cast<int>(*value);
}

Terminal::Terminal() = default;
Terminal::~Terminal() = default;

void Terminal::Register(std::unique_ptr<ConsoleCommands> commands) {
    for (CommandRecord& record : commands->Commands()) {
        // A later registration of a name replaces the earlier one, as one command per name.
        auto same = std::find_if(commands_.begin(), commands_.end(),
                                 [&](const CommandRecord& known) { return known.Name == record.Name; });
        // Replacing in place keeps the command's position in the help listing.
        if (same != commands_.end()) {
            *same = std::move(record);
        } else {
            commands_.push_back(std::move(record));
        }
    }
    // Records made by Bind hold a raw pointer to their group, so the group must live as long as
    // they do.
    groups_.push_back(std::move(commands));
}

// The result points into commands_, so a later Register can invalidate it.
const CommandRecord* Terminal::Find(std::string_view name) const {
    for (const CommandRecord& record : commands_) {
        if (record.Name == name) return &record;
    }
    return nullptr;
}

std::vector<std::string> Terminal::CommandNames() const {
    std::vector<std::string> names;
    names.reserve(commands_.size() + 2);
    for (const CommandRecord& record : commands_) names.push_back(record.Name);
    // These two are handled inside Execute and have no record, so they are added by hand to be
    // completable.
    names.emplace_back("help");
    names.emplace_back("clear");
    return names;
}

// A quote switches quoting and is itself dropped, even inside a word: a"b c"d gives the one word
// ab cd. An unclosed quote runs to the end of the line.
std::vector<std::string> Terminal::Split(std::string_view line) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Marks a word even without characters, so "" passes an empty argument.
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(std::move(word));
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(std::move(word));
    return words;
}

bool Terminal::Execute(std::string_view line) {
    std::vector<std::string> words = Split(line);
    if (words.empty()) return false;
    AddLine(LineKind::Input, std::string(line));
    // Skips just a repeat of the newest entry: a, a, b, a is kept as a, b, a.
    if (history_.empty() || history_.back() != line) history_.emplace_back(line);
    if (history_.size() > kMaxHistory) history_.erase(history_.begin());
    history_pos_ = -1;

    const std::string name = words.front();
    words.erase(words.begin());
    // The terminal's own commands.
    if (name == "help" && words.size() <= 1) {
        // Without an argument this lists every record; with one, just the record of that exact
        // name, if there is one.
        for (const CommandRecord& record : commands_) {
            if (words.empty() || words[0] == record.Name) Log("{0}: {1}", record.Name, record.Help);
        }
        return true;
    }
    if (name == "clear" && words.empty()) {
        // The echo of this very line goes too, while the history stays.
        lines_.clear();
        return true;
    }
    const CommandRecord* record = Find(name);
    if (!record) {
        LogError("Unknown command: {0}", name);
        return false;
    }
    const int count = static_cast<int>(words.size());
    if (count < record->MinArgs || count > record->MaxArgs) {
        if (record->MinArgs == record->MaxArgs) {
            LogError("{0} takes {1} argument(s), not {2}", record->Name, record->MinArgs, count);
        } else {
            LogError("{0} takes {1} to {2} arguments, not {3}", record->Name, record->MinArgs, record->MaxArgs, count);
        }
        return false;
    }
    // Reset before the run, so that an earlier error is not taken for this command's.
    issued_error_ = false;
    CommandArgs args(*this, std::move(words));
    // A copy: a command may register others while it runs.
    auto run = record->Run;
    // The record pointer may dangle from here on, since a Register inside the command can
    // reallocate commands_.
    run(args);
    issued_error_ = false;
    // True even when the command flagged an error.
    return true;
}

void Terminal::AddLine(LineKind kind, std::string text) {
    lines_.push_back({kind, std::move(text)});
    // Drops the oldest lines: at 501 entries one goes from the front.
    if (lines_.size() > kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + (lines_.size() - kMaxLines));
    scroll_to_end_ = true;
}

void Terminal::Log(std::string text) {
    AddLine(LineKind::Normal, std::move(text));
}

void Terminal::LogError(std::string text) {
    AddLine(LineKind::Error, std::move(text));
}

// With history a, b, c the steps -1, -1, +1, +1 give c, b, c and an empty line. A step older than
// the oldest entry stays on it.
std::string Terminal::Recall(int step) {
    if (history_.empty()) return {};
    const int last = static_cast<int>(history_.size()) - 1;
    if (history_pos_ < 0) {
        if (step > 0) return {};
        history_pos_ = last;
    } else {
        history_pos_ += step;
        if (history_pos_ < 0) history_pos_ = 0;
        if (history_pos_ > last) {
            history_pos_ = -1;
            return {};
        }
    }
    return history_[static_cast<size_t>(history_pos_)];
}

std::string Terminal::Complete(std::string_view line) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string(line);
    const size_t end = line.find(' ', start);
    if (end != std::string_view::npos) return std::string(line); // only the name completes
    const std::string_view prefix = line.substr(start);
    std::vector<std::string> matches;
    for (std::string& name : CommandNames()) {
        if (name.compare(0, prefix.size(), prefix) == 0) matches.push_back(std::move(name));
    }
    if (matches.empty()) return std::string(line);
    if (matches.size() == 1) return matches[0] + " ";
    // Shortened match by match: showShop and showLevelExit leave show. It cannot get shorter than
    // the typed prefix, which all matches share.
    std::string common = matches[0];
    for (const std::string& match : matches) {
        size_t n = 0;
        while (n < common.size() && n < match.size() && common[n] == match[n]) ++n;
        common.resize(n);
    }
    std::string listing;
    for (const std::string& match : matches) listing += (listing.empty() ? "" : "  ") + match;
    Log(std::move(listing));
    return common;
}

void Terminal::SetOpen(bool open) {
    // Without this, setting the same state again would ask for focus and break off a history walk.
    if (open == open_) return;
    open_ = open;
    focus_input_ = open;
    history_pos_ = -1;
}

void Terminal::OnEnable() {
    if (auto* overlay = engine::ImGuiOverlay::Current()) overlay->OnBuild.Add(this, &Terminal::Build);
}

// Undoes OnEnable, so a disabled terminal is neither drawn nor toggled by its key.
void Terminal::OnDisable() {
    if (auto* overlay = engine::ImGuiOverlay::Current()) overlay->OnBuild.Remove(this, &Terminal::Build);
}

namespace {

int OnInputEvent(ImGuiInputTextCallbackData* data) {
    auto* terminal = static_cast<Terminal*>(data->UserData);
    std::string replacement;
    switch (data->EventFlag) {
        case ImGuiInputTextFlags_CallbackCharFilter:
            // The toggle key never lands in the line.
            return data->EventChar == '`' ? 1 : 0;
        case ImGuiInputTextFlags_CallbackCompletion:
            replacement = terminal->Complete(std::string_view(data->Buf, static_cast<size_t>(data->BufTextLen)));
            break;
        case ImGuiInputTextFlags_CallbackHistory:
            replacement = terminal->Recall(data->EventKey == ImGuiKey_UpArrow ? -1 : 1);
            break;
        default: return 0;
    }
    // Editing through these calls keeps ImGui's text length right and leaves the cursor after the
    // new text.
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, replacement.c_str());
    return 0;
}

} // namespace

void Terminal::Build() {
    auto* overlay = engine::ImGuiOverlay::Current();
    // Read before the check below, since a closed console must still see the key that opens it.
    if (overlay && overlay->KeyPressed(kToggleKey)) SetOpen(!open_);
    if (!open_) return;
    const ImGuiViewport* view = ImGui::GetMainViewport();
    // Drops down from the top of the screen, over its upper part.
    ImGui::SetNextWindowPos(view->WorkPos);
    ImGui::SetNextWindowSize(ImVec2(view->WorkSize.x, view->WorkSize.y * 0.45f));
    ImGui::SetNextWindowBgAlpha(0.88f);
    bool open = true;
    if (!ImGui::Begin("Console", &open,
                      ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                          ImGuiWindowFlags_NoSavedSettings)) {
        // ImGui requires End even when Begin returned false.
        ImGui::End();
        if (!open) SetOpen(false);
        return;
    }
    // Height left free under the log for the separator and the input row.
    const float footer = ImGui::GetStyle().ItemSpacing.y + ImGui::GetFrameHeightWithSpacing();
    ImGui::BeginChild("Log", ImVec2(0, -footer), false, ImGuiWindowFlags_HorizontalScrollbar);
    for (const Line& line : lines_) {
        ImVec4 colour = line.Kind == LineKind::Error   ? ImVec4(1.0f, 0.45f, 0.4f, 1.0f)
                        : line.Kind == LineKind::Input ? ImVec4(0.6f, 0.85f, 1.0f, 1.0f)
                                                       : ImVec4(0.92f, 0.92f, 0.92f, 1.0f);
        ImGui::PushStyleColor(ImGuiCol_Text, colour);
        if (line.Kind == LineKind::Input) {
            ImGui::TextUnformatted(("> " + line.Text).c_str());
        } else {
            ImGui::TextUnformatted(line.Text.c_str());
        }
        ImGui::PopStyleColor();
    }
    // Comes after the lines so that the newest ends at the bottom, and only after an addition, so
    // the log can be scrolled back in between.
    if (scroll_to_end_) ImGui::SetScrollHereY(1.0f);
    // Cleared before the input field runs, so lines added by completion or a command still scroll
    // the next frame.
    scroll_to_end_ = false;
    ImGui::EndChild();
    ImGui::Separator();
    ImGui::PushItemWidth(-1);
    const ImGuiInputTextFlags flags = ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackCompletion |
                                      ImGuiInputTextFlags_CallbackHistory | ImGuiInputTextFlags_CallbackCharFilter;
    if (ImGui::InputText("##command", &input_, flags, &OnInputEvent, this)) {
        std::string line = std::move(input_);
        // A moved-from string has unspecified content, so it is emptied explicitly.
        input_.clear();
        Execute(line);
        // Enter takes the focus from the field, so it is requested again for the next command.
        focus_input_ = true;
    }
    ImGui::PopItemWidth();
    ImGui::SetItemDefaultFocus();
    if (focus_input_) {
        // The -1 means the item just submitted, so no other widget may come between the input
        // field and this call.
        ImGui::SetKeyboardFocusHere(-1);
        focus_input_ = false;
    }
    ImGui::End();
    if (!open) SetOpen(false);
}

} // namespace peaks
