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
    template <class T>
    Option Number(std::string category, std::string name, int (T::*get)(), void (T::*set)(int), int step = 1) {
        T* self = static_cast<T*>(this);
        Option option{Option::Kind::Number, std::move(category), std::move(name), step};
        option.GetNumber = [self, get] { return (self->*get)(); };
        option.SetNumber = [self, set](int value) { (self->*set)(value); };
        return option;
    }
    // A number field over a plain value of the container.
    Option Number(std::string category, std::string name, int& value, int step = 1) {
        Option option{Option::Kind::Number, std::move(category), std::move(name), step};
        option.GetNumber = [&value] { return value; };
        option.SetNumber = [&value](int v) { value = v; };
        return option;
    }
    template <class T>
    Option Toggle(std::string category, std::string name, bool (T::*get)(), void (T::*set)(bool)) {
        T* self = static_cast<T*>(this);
        Option option{Option::Kind::Toggle, std::move(category), std::move(name)};
        option.GetToggle = [self, get] { return (self->*get)(); };
        option.SetToggle = [self, set](bool value) { (self->*set)(value); };
        return option;
    }
    template <class T>
    Option Text(std::string category, std::string name, std::string (T::*get)()) {
        T* self = static_cast<T*>(this);
        Option option{Option::Kind::Text, std::move(category), std::move(name)};
        option.GetText = [self, get] { return (self->*get)(); };
        return option;
    }
    template <class T>
    Option Button(std::string category, std::string name, void (T::*press)()) {
        T* self = static_cast<T*>(this);
        Option option{Option::Kind::Button, std::move(category), std::move(name)};
        option.Press = [self, press] { (self->*press)(); };
        return option;
    }
};

// The in-game debugging console: a window of option panels, one collapsible group per category,
// over every container handed to it. The key F1 shows and hides it.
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
