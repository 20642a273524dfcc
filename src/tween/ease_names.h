#pragma once

#include <string_view>

#include "tween/ease.h"

namespace engine {
class TemplateFields;
}

namespace peaks {

// Eases named in settings and templates as the enumeration spells them ("QuadOut").

// The ease of that name; the fallback for any other.
EaseType EaseNamed(std::string_view name, EaseType fallback);
// The ease a template field names; the fallback when the field is absent. Any other name fails
// the template's reading.
EaseType ReadEase(engine::TemplateFields& fields, std::string_view name, EaseType fallback = EaseType::None);

} // namespace peaks
