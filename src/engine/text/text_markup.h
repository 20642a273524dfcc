#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

struct TextStyle;

// One character of a text after its tags are read: a letter, an inline sprite or a line break,
// with the size and colour in force where it stands.
struct MarkupItem {
    enum class Kind : uint8_t { Char, Sprite, LineBreak };
    Kind kind = Kind::Char;
    uint32_t codepoint = 0;
    float scale = 1.0f; // size relative to the style's
    Color color;
    // Held here, so that a picture found by its id outlives its atlas's unloading for as long as
    // the text is being laid out with it, and no longer.
    SpritePtr sprite;
};

// Reads a UTF-8 text with its tags: <size=N>, <size=N%>, <color=#RGB|#RRGGBB|#RRGGBBAA|name>,
// their closing tags, <sprite=N>, <sprite index=N>, <sprite name="x">, <sprite="set" name="x">
// and <br>. A tag that is unknown or malformed stays in the text as written; a sprite tag whose
// picture is missing and a closing tag with nothing open are dropped. Bytes that are not UTF-8
// show as U+FFFD. The parser keeps its stacks between calls, so reading the same text again
// allocates nothing.
class MarkupParser {
public:
    void Parse(std::string_view text, const TextStyle& style, std::vector<MarkupItem>& out);

private:
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

// Decodes one UTF-8 sequence at text[at]; an invalid or cut-off one gives U+FFFD and length 1.
uint32_t DecodeUtf8(std::string_view text, size_t at, size_t* length);

} // namespace engine
