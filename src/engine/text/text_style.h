#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

class Font;

enum class TextAlign : uint8_t { Left, Center, Right, Justified };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom, Baseline };
enum class TextOverflow : uint8_t { Overflow, Truncate, Ellipsis };

// Inline pictures for <sprite index=N> and <sprite name="x"> tags.
struct InlineSprites {
    std::string name;
    std::vector<SpritePtr> sprites;
};

// Sprite sets that a tag may name, as in <sprite="set" name="x">. Registered once loaded; a set
// registered again under the same name replaces the earlier one.
void RegisterInlineSprites(std::shared_ptr<const InlineSprites> sprites);
std::shared_ptr<const InlineSprites> FindInlineSprites(std::string_view name);

// Where texts that carry no set of their own find the pictures of <sprite=N> and
// <sprite name="x">: asked each time such a text is laid out, so that it can fill in as its
// pictures load. Null (the start) finds none.
using InlineSpritesSource = std::shared_ptr<const InlineSprites> (*)();
void SetDefaultInlineSprites(InlineSpritesSource source);

// Where a tag's picture is looked up by its id, as in <sprite="x" name="x">, when no set holds
// it: the game's loaded atlases. A tag whose picture is found nowhere shows nothing.
using InlineSpriteFinder = SpritePtr (*)(std::string_view id);
void SetInlineSpriteFinder(InlineSpriteFinder finder);

// How a text is set: one record shared by canvas and world labels.
struct TextStyle {
    std::shared_ptr<Font> font; // null: the default font (with its fallback)
    float size = 36.0f;         // canvas units or, for world labels, hundredths of a unit
    bool auto_size = false;     // shrink between min and max to fit the rectangle
    float min_size = 10.0f;
    float max_size = 72.0f;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign vertical_align = TextVerticalAlign::Middle;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float line_spacing = 0.0f;      // extra space between lines, in units of the size
    float character_spacing = 0.0f; // extra advance after each character, in units of the size
    float sprite_spacing = 0.0f;    // room on each side of an inline picture, in units of the size
    glm::vec4 margins{0, 0, 0, 0};  // insets of the rectangle: left, top, right, bottom
    bool rich_text = true;          // size, colour, sprite and line-break tags
    std::shared_ptr<const InlineSprites> sprites;
    // Distance-field effects, in units of the size.
    float outline_width = 0.0f;
    Color outline_color{0, 0, 0, 1};
    glm::vec2 shadow_offset{0, 0};
    Color shadow_color{0, 0, 0, 0.5f};
};

// One laid-out glyph or inline sprite: four corners (lower-left, upper-left, upper-right,
// lower-right) with their colours, and the character it came from. Effects that bend or
// animate texts edit these and write them back.
struct GlyphQuad {
    glm::vec3 corners[4];
    glm::vec2 uv[4];
    Color colors[4];
    uint32_t codepoint = 0;
    int char_index = 0; // index in the visible text (tags removed)
    int line = 0;
    bool is_sprite = false;
    bool visible = true; // false for spaces and breaks, which have a place but nothing to draw
    // Glyphs: the page of the font's atlas. Sprites: the index in TextLayout::sprite_textures.
    int texture = 0;
};

struct TextLine {
    int first_char = 0;
    int char_count = 0;
    float ascender = 0;
    float descender = 0;
    float baseline = 0; // y of the baseline in local units
    float width = 0;    // without trailing spaces
    float x = 0;        // left end of the line in local units
    float Height() const { return ascender - descender; }
};

// The result of setting a text in a rectangle.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    glm::vec2 size{0, 0}; // bounds of what was set
    glm::vec2 bounds_min{0, 0};
    glm::vec2 bounds_max{0, 0};
    float used_size = 0; // the size after auto-sizing
    int char_count = 0;  // visible characters, tags removed
    std::vector<TexturePtr> sprite_textures;
};

} // namespace engine
