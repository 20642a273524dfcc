#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/text_markup.h"
#include "engine/text/text_style.h"

namespace engine {

// Sets a text in a rectangle: reads its tags, shapes it with the style's font, breaks it into
// lines at word boundaries (inside a word only when the word alone is too wide), shrinks it when
// auto-sized, cuts what overflows and places one quad per glyph, space and inline sprite. Text and
// WorldText each own one; it keeps its working buffers, so setting a text again allocates nothing
// once they have grown to the text's size.
class TextSetter {
public:
    TextSetter();
    ~TextSetter();
    TextSetter(const TextSetter&) = delete;
    TextSetter& operator=(const TextSetter&) = delete;

    // `box` is x, y of the rectangle's lower-left corner, then its width and height, in local
    // units; `unit` is local units per point of size (1 on canvases). A width of 0 sets every line
    // whole; a height of 0 never overflows.
    void Set(std::string_view text, const TextStyle& style, const glm::vec4& box, float unit, TextLayout& out);
    // The size the text takes unwrapped at its size (its largest when auto-sized), margins included.
    glm::vec2 PreferredSize(std::string_view text, const TextStyle& style, float unit);

private:
    struct Char {
        float advance = 0; // ems at scale 1
        float ascender = 0;
        float descender = 0;
        uint32_t first_glyph = 0;
        uint32_t glyph_count = 0;
        bool space = false;
    };
    struct Glyph {
        uint32_t id = 0;
        int face = 0;
        float x_offset = 0;
        float y_offset = 0;
        float advance = 0;
    };
    struct Line {
        int first = 0;
        int end = 0;       // one past its last character, trailing blanks and break included
        int drawn_end = 0; // one past its last drawn character
        float width = 0;
        float ascender = 0;
        float descender = 0;
        float baseline = 0; // from the top of the text
        float max_scale = 1;
        bool hard_break = false;
        bool ellipsis = false;
    };

    bool Prepare(std::string_view text, const TextStyle& style);
    float CharWidth(int index, float px, float spacing) const;
    // Breaks the lines and measures them at `px` local units per em; true when they fit the limits.
    bool Measure(float px, float spacing, float max_width, float max_height, const TextStyle& style);
    void EmitQuads(const TextStyle& style, const glm::vec4& box, float px, float spacing, TextLayout& out);

    std::shared_ptr<Font> font_;
    MarkupParser parser_;
    std::vector<MarkupItem> items_;
    std::vector<Char> chars_;
    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    std::vector<uint32_t> run_;
    std::vector<int> run_chars_;
    std::vector<Font::ShapedGlyph> shaped_;
    std::vector<Font::GlyphRef> wanted_;
    float total_height_ = 0;
    float widest_ = 0;
    // The ellipsis glyph, shaped once per font.
    Font* ellipsis_font_ = nullptr;
    Glyph ellipsis_;
    bool has_ellipsis_ = false;
};

} // namespace engine
