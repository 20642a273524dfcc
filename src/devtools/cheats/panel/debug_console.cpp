#include "devtools/cheats/panel/debug_console.h"

#include <imgui.h>

#include <algorithm>
#include <exception>

#include "engine/base/log.h"
#include "engine/dev/imgui_overlay.h"

namespace peaks {

DebugConsole& DebugConsole::Instance() {
    static DebugConsole console;
    return console;
}

void DebugConsole::AddOptionsContainer(OptionsContainer* container) {
    if (!container || std::find(containers_.begin(), containers_.end(), container) != containers_.end()) return;
    containers_.push_back(container);
}

void DebugConsole::RemoveOptionsContainer(OptionsContainer* container) {
    containers_.erase(std::remove(containers_.begin(), containers_.end(), container), containers_.end());
}

std::vector<DebugConsole::Group> DebugConsole::Groups() const {
    std::vector<Group> groups;
    for (OptionsContainer* container : containers_) {
        for (Option& option : container->Options()) {
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const Group& g) { return g.Category == option.Category; });
            if (group == groups.end()) {
                groups.push_back({option.Category, {}});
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
    Detach();
    overlay->OnBuild.Add(this, &DebugConsole::Build);
}

void DebugConsole::Detach() {
    if (auto* overlay = engine::ImGuiOverlay::Current()) overlay->OnBuild.Remove(this, &DebugConsole::Build);
}

void DebugConsole::Build() {
    auto* overlay = engine::ImGuiOverlay::Current();
    if (overlay && overlay->KeyPressed(kToggleKey)) visible_ = !visible_;
    if (!visible_) return;
    const ImGuiViewport* view = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(view->WorkPos.x + view->WorkSize.x - 560.0f, view->WorkPos.y + 40.0f),
                            ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(540.0f, view->WorkSize.y - 80.0f), ImGuiCond_Appearing);
    bool open = true;
    if (ImGui::Begin("Options", &open, ImGuiWindowFlags_NoSavedSettings)) {
        int id = 0;
        for (Group& group : Groups()) {
            if (!ImGui::CollapsingHeader(group.Category.c_str())) continue;
            for (Option& option : group.Options) {
                ImGui::PushID(id++);
                // An option whose manager refuses (an unknown adventure, say) says so in the log
                // and the panel goes on.
                try {
                    switch (option.Type) {
                        case Option::Kind::Number: {
                            int value = option.GetNumber();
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
        }
    }
    ImGui::End();
    if (!open) visible_ = false;
}

} // namespace peaks
