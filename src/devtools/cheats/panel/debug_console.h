#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/object.h"

namespace peaks {

// One option of a container: a number field, a toggle, a read-only text line or a button. The
// panel reads it through its getter every frame and applies a change through its setter at once.
struct Option {
    enum class Kind { Number, Toggle, Text, Button };
    Kind Type = Kind::Button;
    std::string Category;
    std::string Name;
    int Step = 1;
    std::function<int()> GetNumber;
    std::function<void(int)> SetNumber;
    std::function<bool()> GetToggle;
    std::function<void(bool)> SetToggle;
    std::function<std::string()> GetText;
    std::function<void()> Press;
};

// A set of options, each under a category text, in declaration order.
class OptionsContainer {
public:
    virtual ~OptionsContainer() = default;
    virtual std::vector<Option> Options() = 0;

protected:
    static Option Number(std::string category, std::string name, std::function<int()> get, std::function<void(int)> set,
                         int step = 1);
    // A number field over a plain value of the container: a parameter of its buttons.
    static Option Plain(std::string category, std::string name, int& value, int step = 1);
    static Option Toggle(std::string category, std::string name, std::function<bool()> get,
                         std::function<void(bool)> set);
    static Option Text(std::string category, std::string name, std::function<std::string()> get);
    static Option Button(std::string category, std::string name, std::function<void()> press);
};

// The in-game debugging console: a window of option panels, one collapsible group per category,
// over every container handed to it. The key F1 shows and hides it, except in the level editor,
// whose F1 lowers a layer.
class DebugConsole : public engine::Object {
public:
    static constexpr const char* kToggleKey = "F1";

    // The one console of the program.
    static DebugConsole& Instance();

    void AddOptionsContainer(OptionsContainer* container);
    void RemoveOptionsContainer(OptionsContainer* container);
    const std::vector<OptionsContainer*>& Containers() const { return containers_; }

    bool IsVisible() const { return visible_; }
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }

    // Every option of every container, with the categories in order of first appearance and
    // the options of a category in container and declaration order.
    struct Group {
        std::string Category;
        std::vector<Option> Options;
    };
    std::vector<Group> Groups() const;

    // Subscribes the window to the debugging overlay, when there is one.
    void Attach();
    void Detach();

private:
    void Build();

    std::vector<OptionsContainer*> containers_;
    bool visible_ = false;
    bool attached_ = false;
};

} // namespace peaks
