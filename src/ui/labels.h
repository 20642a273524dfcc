#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

// The label on a node, or null; labels are optional in most templates, so a missing node or
// label is not an error.
engine::Text* FindLabel(const engine::Node* node);
// The direct child of that name, or null; a missing parent gives null too.
engine::Node* FindChild(const engine::Node* parent, std::string_view name);
void SetLabel(engine::Text* label, const std::string& text);
enum class LabelAlign { LeftMidline, CentreCapLine };
void SetLabelAlignment(engine::Text* label, LabelAlign align);

} // namespace peaks
