/*
 * Turns ease names into enumeration values through one ordered table, which serves both the direct
 * lookup and the reading of template fields.
 */
#include "tween/ease_names.h"

#include <initializer_list>

#include "engine/assets/template.h"

namespace peaks {

namespace {

// In the order of the enumeration, one name for each of its kEaseTypeCount values.
const std::initializer_list<std::string_view> kNames = {
    "None",       "Linear",    "QuadIn",    "QuadOut",   "QuadInOut",  "QuadOutIn",    "CubeIn",
    "CubeOut",    "CubeInOut", "QuartIn",   "QuartOut",  "QuartInOut", "QuintIn",      "QuintOut",
    "QuintInOut", "SineIn",    "SineOut",   "SineInOut", "ExpoIn",     "ExpoOut",      "ExpoInOut",
    "CircIn",     "CircOut",   "CircInOut", "ElasticIn", "ElasticOut", "ElasticInOut", "BackIn",
    "BackOut",    "BackInOut", "BounceIn",  "BounceOut", "BounceInOut"};

} // namespace

EaseType EaseNamed(std::string_view name, EaseType fallback) {
    int index = 0;
    // The position in the table is the enumeration value: "QuadOut" is found at index 3, which is
    // EaseType::QuadOut. The match is exact, including case.
    for (std::string_view candidate : kNames) {
        if (candidate == name) return static_cast<EaseType>(index);
        ++index;
    }
    return fallback;
}

EaseType ReadEase(engine::TemplateFields& fields, std::string_view name, EaseType fallback) {
    // The field reader works with positions in the same table, so the fallback goes in as its
    // number and the result is cast back.
    return static_cast<EaseType>(fields.Choice(name, kNames, static_cast<int>(fallback)));
}

} // namespace peaks
