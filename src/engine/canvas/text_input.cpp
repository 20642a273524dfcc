/*
 * Edits a line of UTF-8 text while the field holds the event system's focus. The caret and the
 * limit count characters while std::string counts bytes, so ByteOf and CharacterLength translate
 * before each insert or erase. Update polls the focus and the keys, and was_focused_ remembers the
 * last state so that the start and end of an edit are noticed once. Listeners hear of a change
 * first, then of the submit, then of the end of the edit, and since one may destroy the field,
 * Update checks Alive() before going on.
 */
#include "engine/canvas/text_input.h"

#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace engine {

namespace {
// The caret shows for the first half of each period.
constexpr float kBlinkPeriod = 1.0f;
// A held editing key repeats after the delay, then at the interval.
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.05f;
constexpr const char* kCaret = "|";
constexpr const char* kEditKeys[] = {"Backspace", "Delete", "Left", "Right", "Home", "End"};

// In UTF-8 the bytes after a character's first have 10 as their top two bits; counting the others
// counts characters.
bool Continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CountCharacters(const std::string& s) {
    int count = 0;
    for (char c : s) count += Continuation(c) ? 0 : 1;
    return count;
}

// The byte where a character starts; the length for one past the end.
size_t ByteOf(const std::string& s, int character) {
    // In "aéb" character 2 is b, which starts at byte 3 because é takes two bytes.
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if (Continuation(s[i])) continue;
        if (n++ == character) return i;
    }
    return s.size();
}

size_t CharacterLength(const std::string& s, size_t byte) {
    size_t end = byte + 1;
    while (end < s.size() && Continuation(s[end])) ++end;
    return end - byte;
}
} // namespace

void TextInput::SetText(std::string text) {
    // Cut at the start of a character, so none is left half in the string.
    if (limit_ > 0 && CountCharacters(text) > limit_) text.resize(ByteOf(text, limit_));
    text_ = std::move(text);
    caret_ = CountCharacters(text_);
    Show();
}

void TextInput::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    SetText(text_);
}

bool TextInput::Focused() const {
    return EventSystem::Focused() == this;
}

void TextInput::Unfocus() {
    if (Focused()) EventSystem::SetFocus(nullptr);
    // Ends the edit here and not at the next Update, which then finds was_focused_ cleared and
    // does not end it twice.
    if (was_focused_) EndEdit();
}

void TextInput::SetTextComponent(Text* text) {
    label_.Reset(text);
    // Otherwise a text the old label already showed would count as shown and not reach the new
    // one.
    shown_.clear();
    Show();
}

void TextInput::SetPlaceholder(Node* placeholder) {
    placeholder_.Reset(placeholder);
    Show();
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    bool may_edit = event.pointer_id == 0 && interactable_ && CanvasGroup::InteractableAt(*GetNode());
    if (!may_edit && Focused()) EventSystem::SetFocus(nullptr);
    if (may_edit) caret_ = CountCharacters(text_);
}

void TextInput::EndEdit() {
    // Cleared before Show, so that the label is written without its caret.
    was_focused_ = false;
    repeat_key_.clear();
    Show();
    on_end_edit_.Invoke(text_);
}

void TextInput::Insert(const std::string& typed) {
    size_t inserted = 0;
    int count = CountCharacters(text_);
    for (size_t i = 0; i < typed.size();) {
        if (limit_ > 0 && count >= limit_) break;
        size_t length = CharacterLength(typed, i);
        text_.insert(ByteOf(text_, caret_), typed, i, length);
        ++caret_;
        ++count;
        ++inserted;
        i += length;
    }
    if (inserted > 0) on_value_changed_.Invoke(text_);
}

bool TextInput::Edit(const std::string& key) {
    int count = CountCharacters(text_);
    if (key == "Backspace" && caret_ > 0) {
        size_t at = ByteOf(text_, caret_ - 1);
        text_.erase(at, CharacterLength(text_, at));
        --caret_;
        return true;
    }
    if (key == "Delete" && caret_ < count) {
        size_t at = ByteOf(text_, caret_);
        text_.erase(at, CharacterLength(text_, at));
        return true;
    }
    if (key == "Left" && caret_ > 0) --caret_;
    if (key == "Right" && caret_ < count) ++caret_;
    if (key == "Home") caret_ = 0;
    if (key == "End") caret_ = count;
    // Moving the caret is no change of the text, so no event follows.
    return false;
}

void TextInput::Update(float dt) {
    bool focused = Focused() && interactable_;
    if (!focused) {
        if (was_focused_) EndEdit();
        return;
    }
    if (!was_focused_) {
        was_focused_ = true;
        caret_ = CountCharacters(text_);
        blink_ = 0.0f;
    }
    blink_ = std::fmod(blink_ + dt, kBlinkPeriod);
    bool changed = false;
    Insert(Input::TypedText());
    if (!Alive()) return;
    for (const char* key : kEditKeys) {
        if (!Input::KeyPressed(key)) continue;
        changed = Edit(key) || changed;
        repeat_key_ = key;
        repeat_wait_ = kRepeatDelay;
        blink_ = 0.0f;
    }
    if (!repeat_key_.empty() && Input::KeyHeld(repeat_key_)) {
        // A long frame makes up for missed repeats: with 0.02 s left and a dt of 0.1 the wait runs
        // -0.08, -0.03, 0.02, which makes two edits.
        for (repeat_wait_ -= dt; repeat_wait_ <= 0.0f; repeat_wait_ += kRepeatInterval)
            changed = Edit(repeat_key_) || changed;
    } else {
        repeat_key_.clear();
    }
    if (changed) on_value_changed_.Invoke(text_);
    if (!Alive()) return;
    if (Input::KeyPressed("Return") || Input::KeyPressed("Keypad Enter")) {
        on_submit_.Invoke(text_);
        if (!Alive()) return;
        Unfocus();
        return;
    }
    if (Input::KeyPressed("Escape")) {
        Unfocus();
        return;
    }
    Show();
}

void TextInput::OnDisable() {
    if (Focused()) EventSystem::SetFocus(nullptr);
    // Cleared without EndEdit, so disabling the field raises no end-of-edit event.
    was_focused_ = false;
}

void TextInput::Show() {
    if (Node* placeholder = placeholder_.Peek()) {
        bool want = text_.empty();
        if (placeholder->ActiveSelf() != want) placeholder->SetActive(want);
    }
    Text* label = label_.Peek();
    if (!label) return;
    std::string shown = text_;
    if (was_focused_ && blink_ < kBlinkPeriod * 0.5f) shown.insert(ByteOf(shown, caret_), kCaret);
    // An unchanged label is not set again; in an idle field it changes twice per blink period.
    if (shown == shown_) return;
    shown_ = shown;
    label->SetText(shown_);
}

} // namespace engine
