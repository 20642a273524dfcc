#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace peaks {

// One value for a numbered place of a text pattern.
class FormatArg {
public:
    FormatArg(int64_t number) : number_(number), is_number_(true) {}
    FormatArg(int number) : FormatArg(static_cast<int64_t>(number)) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(const char* text) : text_(text) {}
    FormatArg(const std::string& text) : text_(text) {}

    bool IsNumber() const { return is_number_; }
    int64_t Number() const { return number_; }
    std::string_view Text() const { return text_; }

private:
    int64_t number_ = 0;
    std::string_view text_;
    bool is_number_ = false;
};

// Fills the numbered places of a pattern such as "{0}:{1:00}" or "{0}/stat_events_{1}.json",
// the form in which the game's texts and settings write their patterns. "{1:00}" pads a number
// with zeros to two digits (as many as there are zeros); "{{" and "}}" stand for braces. A place
// without a value or with any other format is a programming error (std::invalid_argument).
std::string FormatPattern(std::string_view pattern, std::initializer_list<FormatArg> args);

// Every "[number]"-style key of a text replaced by its value; an empty key changes nothing.
std::string ReplaceAll(std::string text, std::string_view key, std::string_view value);

} // namespace peaks
