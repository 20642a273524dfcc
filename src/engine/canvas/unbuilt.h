#pragma once

#include <string>

namespace engine {

class Text;

// UNBUILT: the text body is not in yet. This becomes text->SetText(value) once it is, and this
// file goes away.
namespace unbuilt {

void SetText(Text* text, const std::string& value); // text->SetText()

} // namespace unbuilt
} // namespace engine
