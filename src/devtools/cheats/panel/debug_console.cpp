/*
 * Draws the options of all registered containers in one ImGui window and passes the user's changes
 * back to them. Attach subscribes Build to the overlay; Build then handles the toggle key, asks
 * Groups for a fresh list and runs the callbacks of the groups that stand open. No option is kept
 * between frames, so what is shown is always read anew. Containers are held as raw pointers, and
 * their owner must remove them before destroying them.
 */
#include "devtools/cheats/panel/debug_console.h"

#include <imgui.h>

#include <algorithm>
#include <exception>

#include "core/game.h"
#include "engine/base/log.h"
#include "engine/dev/imgui_overlay.h"
#include "locations/locations_manager.h"

namespace peaks {

namespace {

// The level editor takes F1 for lowering the selected cards' layer; there the key leaves the
// panel as it is.
bool ToggleKeyIsTheConsoles() {
    // Before the game is built there are no locations to ask, so the first test must come first;
    // the key then belongs to the console.
    return !Game::Built() || Game::Locations().GetCurrentLocationId() != LocationId::SolitaireEditor;
}

} // namespace

Option OptionsContainer::Number(std::string category, std::string name, std::function<int()> get,
                                std::function<void(int)> set, int step) {
    Option option{Option::Kind::Number, std::move(category), std::move(name), step};
    option.GetNumber = std::move(get);
    option.SetNumber = std::move(set);
    return option;
}

Option OptionsContainer::Plain(std::string category, std::string name, int& value, int step) {
    // Both lambdas hold a reference to the caller's variable, so it has to live as long as the
    // option. The panels pass their own fields.
    return Number(
        std::move(category), std::move(name), [&value] { return value; }, [&value](int v) { value = v; }, step);
}

Option OptionsContainer::Toggle(std::string category, std::string name, std::function<bool()> get,
                                std::function<void(bool)> set) {
    Option option{Option::Kind::Toggle, std::move(category), std::move(name)};
    option.GetToggle = std::move(get);
    option.SetToggle = std::move(set);
    return option;
}

Option OptionsContainer::Text(std::string category, std::string name, std::function<std::string()> get) {
    Option option{Option::Kind::Text, std::move(category), std::move(name)};
    option.GetText = std::move(get);
    return option;
}

Option OptionsContainer::Button(std::string category, std::string name, std::function<void()> press) {
    Option option{Option::Kind::Button, std::move(category), std::move(name)};
    option.Press = std::move(press);
    return option;
}

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

void DebugConsole::AddOptionsContainer(OptionsContainer* container) {
    // A container added twice would show each of its options twice, so repeats are ignored, as is
    // null.
    if (!container || std::find(containers_.begin(), containers_.end(), container) != containers_.end()) return;
    containers_.push_back(container);
}

void DebugConsole::RemoveOptionsContainer(OptionsContainer* container) {
    containers_.erase(std::remove(containers_.begin(), containers_.end(), container), containers_.end());
}

std::vector<DebugConsole::Group> DebugConsole::Groups() const {
    std::vector<Group> groups;
    for (OptionsContainer* container : containers_) {
        // Options returns a new list by value, so its entries can be moved into the groups without
        // taking anything from the container.
        for (Option& option : container->Options()) {
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const Group& g) { return g.Category == option.Category; });
            if (group == groups.end()) {
                groups.push_back({option.Category, {}});
                // The iterator is taken again because push_back may have moved the vector's
                // storage.
                group = groups.end() - 1;
            }
            group->Options.push_back(std::move(option));
        }
    }
    return groups;
}

void DebugConsole::Attach() {
    auto* overlay = engine::ImGuiOverlay::Current();
    if (!overlay) return;
    // Dropping an earlier subscription first lets Attach be called repeatedly; otherwise Build
    // would run twice a frame.
    Detach();
    overlay->OnBuild.Add(this, &DebugConsole::Build);
}

void DebugConsole::Detach() {
    if (auto* overlay = engine::ImGuiOverlay::Current()) overlay->OnBuild.Remove(this, &DebugConsole::Build);
}

void DebugConsole::Build() {
    auto* overlay = engine::ImGuiOverlay::Current();
    // The key is checked before the visibility test, or a hidden console could never be opened
    // with it.
    if (overlay && overlay->KeyPressed(kToggleKey) && ToggleKeyIsTheConsoles()) visible_ = !visible_;
    if (!visible_) return;
    const ImGuiViewport* view = ImGui::GetMainViewport();
    // The window is 540 wide and starts 560 from the right edge, which leaves a margin of 20. The
    // position and size apply only when it appears, so the user can move it afterwards.
    ImGui::SetNextWindowPos(ImVec2(view->WorkPos.x + view->WorkSize.x - 560.0f, view->WorkPos.y + 40.0f),
                            ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(540.0f, view->WorkSize.y - 80.0f), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin("Options", &open, ImGuiWindowFlags_NoSavedSettings)) {
        int id = 0;
        for (Group& group : Groups()) {
            // The first group stands open; the others open on a click.
            const ImGuiTreeNodeFlags flags = id == 0 ? ImGuiTreeNodeFlags_DefaultOpen : 0;
            if (!ImGui::CollapsingHeader(group.Category.c_str(), flags)) {
                // A closed group still uses up its ids, so the options below keep theirs when a
                // group above is opened or closed.
                id += static_cast<int>(group.Options.size());
                continue;
            }
            // The fields leave room for the group's longest name ("CompletionBonusTaken"), so
            // that no name is cut at the window's edge.
            float widest = 0.0f;
            for (const Option& option : group.Options)
                widest = std::max(widest, ImGui::CalcTextSize(option.Name.c_str()).x);
            // A negative width is measured from the right edge: with the widest name at 150 and a
            // spacing of 4, fields end 158 before it.
            ImGui::PushItemWidth(-(widest + ImGui::GetStyle().ItemInnerSpacing.x * 2.0f));
            for (Option& option : group.Options) {
                // The number keeps options with equal names apart for ImGui. PopID stands after
                // the catch, so the id stack stays balanced even when a callback throws.
                ImGui::PushID(id++);
                // An option whose manager refuses (an unknown adventure, say) says so in the log
                // and the panel goes on.
                try {
                    switch (option.Type) {
                        case Option::Kind::Number: {
                            int value = option.GetNumber();
                            // Typed digits reach the setter only on Enter, so half-entered numbers
                            // never touch the game; the step buttons apply at once.
                            if (ImGui::InputInt(option.Name.c_str(), &value, option.Step, option.Step * 10,
                                                ImGuiInputTextFlags_EnterReturnsTrue)) {
                                option.SetNumber(value);
                            }
                            break;
                        }
                        case Option::Kind::Toggle: {
                            bool value = option.GetToggle();
                            if (ImGui::Checkbox(option.Name.c_str(), &value)) option.SetToggle(value);
                            break;
                        }
                        case Option::Kind::Text:
                            ImGui::TextWrapped("%s: %s", option.Name.c_str(), option.GetText().c_str());
                            break;
                        case Option::Kind::Button:
                            if (ImGui::Button(option.Name.c_str())) option.Press();
                            break;
                    }
                } catch (const std::exception& e) {
                    engine::log::Error("option {} failed: {}", option.Name, e.what());
                }
                ImGui::PopID();
            }
            ImGui::PopItemWidth();
        }
    }
    // ImGui requires End after every Begin, even one that returned false for a collapsed window.
    ImGui::End();
    if (!open) visible_ = false;
}

} // namespace peaks
