#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

class Node;
class Text;

// A one-line field the player types into. A press on it gives it the focus (a press anywhere
// else takes it away); while focused it takes typed text at the caret, deletes with Backspace
// and Delete, moves the caret with the arrows, Home and End, and Return submits. The text never
// grows past the character limit. It shows through a Text with a blinking caret, and a
// placeholder node shows while the field is empty.
class TextInput : public Component, public PointerHandler {
public:
    const std::string& GetText() const { return text_; }
    // Replaces the text (cut to the limit) without telling listeners; the caret goes to the end.
    void SetText(std::string text);
    // At most this many characters; 0 for no limit.
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    // Where the caret stands, in characters from the start.
    int CaretPosition() const { return caret_; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool Focused() const;
    void Unfocus();

    void SetTextComponent(Text* text);
    void SetPlaceholder(Node* placeholder);

    // Each change the player makes; Return; and the end of an edit (Return, or losing the focus).
    Event<const std::string&>& OnValueChanged() { return on_value_changed_; }
    Event<const std::string&>& OnSubmit() { return on_submit_; }
    Event<const std::string&>& OnEndEdit() { return on_end_edit_; }

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    bool Edit(const std::string& key);
    void Insert(const std::string& typed);
    void Show();
    void EndEdit();

    std::string text_;
    int limit_ = 0;
    int caret_ = 0;
    bool interactable_ = true;
    bool was_focused_ = false;
    float blink_ = 0.0f;
    std::string repeat_key_;
    float repeat_wait_ = 0.0f;
    std::string shown_; // what the label shows now
    Ref<Text> label_;
    Ref<Node> placeholder_;
    Event<const std::string&> on_value_changed_;
    Event<const std::string&> on_submit_;
    Event<const std::string&> on_end_edit_;
};

} // namespace engine
