/*
 * Builds random texts from markup fragments and raw bytes, then runs each through the parser, the
 * layout and the size measurement under a random style. No exact output is expected; the checks
 * are bounds that must hold for any input, such as finite coordinates and indices inside their
 * ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/text/font.h"
#include "engine/text/text_markup.h"
#include "engine/text/text_setter.h"
#include "engine/text/text_style.h"

namespace {

// Pieces that hostile or broken texts are made of: tags whole and cut, brackets, quotes, numbers
// out of range, and UTF-8 fragments valid and not.
const char* const kFragments[] = {
    "<",
    ">",
    "/",
    "=",
    "\"",
    "'",
    "%",
    "#",
    " ",
    "\n",
    "\r",
    "\t",
    "a",
    "W",
    "0",
    "9",
    "-",
    "1e39",
    "nan",
    "inf",
    "size",
    "color",
    "sprite",
    "name",
    "index",
    "br",
    "b",
    "i",
    "<size=",
    "</size>",
    "<size=50%>",
    "<size=999>",
    "<size=0.0001>",
    "<color=",
    "</color>",
    "<color=#f00>",
    "<color=#00ff0080>",
    "<color=red>",
    "<sprite=",
    "<sprite=0>",
    "<sprite=1>",
    "<sprite=99999999999>",
    "<sprite name=\"coin\">",
    "<sprite=\"set\" name=\"x\">",
    "<sprite index=1>",
    "<br>",
    "<br/>",
    "Привет",
    "ё",
    "∞",
    "…",
    "\xC3",
    "\xA9",
    "\xE2\x88",
    "\x9E",
    "\xFF",
    "\xFE",
    "\xC0\xAF",
    "\xED\xA0\x80",
    "\xF0\x9F\x98\x80",
    "\xF4\x90\x80\x80",
    "\xF0\x9F",
    "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
};

TEST(TextFuzz, AnyInputIsSafe) {
    ASSERT_TRUE(engine::Font::Default());
    auto sprites = std::make_shared<engine::InlineSprites>();
    sprites->name = "set";
    // These names, with the set name above, match the named sprite fragments, and two sprites make
    // indices 0 and 1 resolve, so both found and missing pictures occur.
    for (const char* name : {"coin", "x"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->size = {32, 32};
        sprites->sprites.push_back(sprite);
    }
    // The fixed seed gives the same texts on each run, so a failure repeats. Adding or removing a
    // draw changes every later round.
    std::mt19937 random(20261228);
    const size_t fragment_count = sizeof(kFragments) / sizeof(kFragments[0]);
    // These four are shared by all rounds, so whatever one text leaves behind meets the next.
    engine::MarkupParser parser;
    engine::TextSetter setter;
    std::vector<engine::MarkupItem> items;
    engine::TextLayout layout;
    constexpr int kRounds = 3000;
    for (int round = 0; round < kRounds; ++round) {
        std::string text;
        // From 0 to 59 pieces, so empty texts are covered too.
        const int pieces = int(random() % 60);
        for (int p = 0; p < pieces; ++p) {
            if (random() % 8 == 0) {
                text += char(random() % 256); // a raw byte
            } else {
                text += kFragments[random() % fragment_count];
            }
        }
        engine::TextStyle style;
        style.sprites = sprites;
        style.size = float(1 + random() % 80);
        style.rich_text = random() % 8 != 0;
        style.auto_size = random() % 3 == 0;
        style.wrap = random() % 4 != 0;
        style.overflow = engine::TextOverflow(random() % 3);
        style.align = engine::TextAlign(random() % 4);
        style.vertical_align = engine::TextVerticalAlign(random() % 4);
        // The cast to int comes before the subtraction, which would otherwise wrap in unsigned
        // arithmetic. Draws 0 to 4 become -0.5 to 0.5 in steps of 0.25.
        style.line_spacing = float(int(random() % 5) - 2) * 0.25f;

        parser.Parse(text, style, items);
        // An item takes at least one byte: "<br>" is four bytes and one item. The list is not
        // cleared between rounds, so piled-up items would break this bound as well.
        ASSERT_LE(items.size(), text.size()) << text;
        for (const engine::MarkupItem& item : items) {
            ASSERT_TRUE(item.codepoint <= 0x10FFFF && (item.codepoint < 0xD800 || item.codepoint > 0xDFFF));
            ASSERT_TRUE(std::isfinite(item.scale) && item.scale > 0) << text;
        }

        // Width or height can come out as 0, and a zero width means no wrapping.
        const glm::vec4 box{-100, -50, float(random() % 400), float(random() % 200)};
        setter.Set(text, style, box, 1.0f, layout);
        ASSERT_EQ(layout.char_count, int(items.size()));
        for (const engine::GlyphQuad& q : layout.quads) {
            ASSERT_GE(q.char_index, 0);
            ASSERT_LE(q.char_index, layout.char_count); // an ellipsis stands for the first character cut
            // A negative line becomes a huge size_t, so this one comparison covers both ends.
            ASSERT_LT(size_t(q.line), layout.lines.size());
            for (const glm::vec3& corner : q.corners) ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
        }
        const glm::vec2 preferred = setter.PreferredSize(text, style, 1.0f);
        ASSERT_TRUE(std::isfinite(preferred.x) && std::isfinite(preferred.y));
    }
}

} // namespace
