/*
 * Finds and writes optional labels, passing null through at each step, so that calls can be
 * nested, as in finding the label on a child that may not exist, without a check in between.
 */
#include "ui/labels.h"

#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

engine::Text* FindLabel(const engine::Node* node) {
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

engine::Node* FindChild(const engine::Node* parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetLabelAlignment(engine::Text* label, LabelAlign align) {
    if (!label) return;
    // The style is changed in place. Both branches set both axes, so nothing of an earlier
    // alignment remains.
    auto& style = label->Style();
    if (align == LabelAlign::LeftMidline) {
        style.align = engine::TextAlign::Left;
        style.vertical_align = engine::TextVerticalAlign::Middle;
    } else {
        style.align = engine::TextAlign::Center;
        style.vertical_align = engine::TextVerticalAlign::Top;
    }
}

} // namespace peaks
