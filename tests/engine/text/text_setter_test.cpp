#include <gtest/gtest.h>

#include <chrono>

#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include <cmath>

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_setter.h"
#include "engine/text/text_style.h"

namespace {

using engine::GlyphQuad;
using engine::TextAlign;
using engine::TextLayout;
using engine::TextOverflow;
using engine::TextSetter;
using engine::TextStyle;
using engine::TextVerticalAlign;

constexpr float kNear = 1e-3f;

// A box of the given size centred on the origin, as a canvas rectangle with a middle pivot.
glm::vec4 Box(float width, float height) {
    return {-width / 2, -height / 2, width, height};
}

const engine::Font::Glyph& GetGlyphOf(engine::Font& font, const engine::Font::GlyphRef& ref) {
    return font.GetGlyph(ref.face, ref.glyph);
}

class TextSetterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::Font::Default()) << "the game's fonts are not installed"; }

    const TextLayout& Set(const std::string& text, glm::vec4 box) {
        setter_.Set(text, style_, box, 1.0f, layout_);
        return layout_;
    }
    // The text of each line, tags removed, as the characters of its quads.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> lines(layout_.lines.size());
        for (const GlyphQuad& q : layout_.quads) {
            if (q.codepoint < 0x80) lines[size_t(q.line)] += char(q.codepoint);
        }
        return lines;
    }
    float Advance(const std::string& text) {
        TextSetter setter;
        TextStyle style = style_;
        style.margins = {0, 0, 0, 0};
        return setter.PreferredSize(text, style, 1.0f).x;
    }

    TextStyle style_;
    TextSetter setter_;
    TextLayout layout_;
};

TEST_F(TextSetterTest, OneLineIsCentredWithItsMetrics) {
    style_.size = 40;
    const TextLayout& layout = Set("Hello", Box(1000, 200));
    ASSERT_EQ(layout.lines.size(), 1u);
    const engine::TextLine& line = layout.lines[0];
    EXPECT_EQ(line.first_char, 0);
    EXPECT_EQ(line.char_count, 5);
    EXPECT_EQ(layout.char_count, 5);
    EXPECT_FLOAT_EQ(layout.used_size, 40);
    // Ascender and descender are the font's, at the size.
    auto font = engine::Font::Default();
    EXPECT_NEAR(line.ascender, font->Ascender() * 40, kNear);
    EXPECT_NEAR(line.descender, font->Descender() * 40, kNear);
    EXPECT_GT(line.width, 40);
    // Centred both ways: the bounds are symmetric about the box's centre.
    EXPECT_NEAR(layout.bounds_min.x, -layout.bounds_max.x, kNear);
    EXPECT_NEAR(layout.bounds_min.y, -layout.bounds_max.y, kNear);
    EXPECT_NEAR(layout.size.x, line.width, kNear);
    EXPECT_NEAR(layout.size.y, line.Height(), kNear);
    EXPECT_NEAR(line.baseline, layout.bounds_max.y - line.ascender, kNear);
    // One quad per letter, in order, on the baseline, each drawn.
    ASSERT_EQ(layout.quads.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.quads[i].char_index, int(i));
        EXPECT_EQ(layout.quads[i].codepoint, uint32_t("Hello"[i]));
        EXPECT_TRUE(layout.quads[i].visible);
        if (i > 0) {
            EXPECT_GT(layout.quads[i].corners[0].x, layout.quads[i - 1].corners[0].x);
        }
    }
}

TEST_F(TextSetterTest, AlignsInsideTheMargins) {
    style_.size = 30;
    style_.margins = {10, 5, 20, 15}; // left, top, right, bottom
    const glm::vec4 box = Box(600, 300);
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
    };
    for (Case c : {Case{TextAlign::Left, TextVerticalAlign::Top}, Case{TextAlign::Right, TextVerticalAlign::Bottom},
                   Case{TextAlign::Center, TextVerticalAlign::Baseline}}) {
        style_.align = c.align;
        style_.vertical_align = c.vertical;
        const TextLayout& layout = Set("Mind the gap", box);
        ASSERT_EQ(layout.lines.size(), 1u);
        const engine::TextLine& line = layout.lines[0];
        switch (c.align) {
            case TextAlign::Left: EXPECT_NEAR(line.x, -300 + 10, kNear); break;
            case TextAlign::Right: EXPECT_NEAR(line.x + line.width, 300 - 20, kNear); break;
            default: EXPECT_NEAR(line.x + line.width / 2, (-300 + 10 + 300 - 20) / 2.0f, kNear); break;
        }
        switch (c.vertical) {
            case TextVerticalAlign::Top: EXPECT_NEAR(layout.bounds_max.y, 150 - 5, kNear); break;
            case TextVerticalAlign::Bottom: EXPECT_NEAR(layout.bounds_min.y, -150 + 15, kNear); break;
            default: EXPECT_NEAR(line.baseline, (150 - 5 - 150 + 15) / 2.0f, kNear); break;
        }
    }
}

TEST_F(TextSetterTest, WrapsAtWordsAndInsideOverlongWords) {
    style_.size = 20;
    style_.align = TextAlign::Left;
    const float two_words = Advance("aaa bbb");
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aaa bbb ccc", two_words + 1, {"aaa bbb ", "ccc"}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}}, // no width: no wrapping
        {"a\nb", 1000, {"a", "b"}},
        {"a\n", 1000, {"a", ""}},
        {"aaaaaaaaaaaaaaaaaaaa", Advance("aaaaa") + 0.5f, {"aaaaa", "aaaaa", "aaaaa", "aaaaa"}},
        {"ab aaaaaaaaaa", Advance("aaaaa") + 0.5f, {"ab ", "aaaaa", "aaaaa"}},
    };
    for (const Case& c : cases) {
        const TextLayout& layout = Set(c.text, {0, 0, c.width, 0});
        EXPECT_EQ(LineTexts(), c.lines) << c.text << " in " << c.width;
        for (const engine::TextLine& line : layout.lines) {
            if (c.width > 0) {
                EXPECT_LE(line.width, c.width + kNear) << c.text;
            }
        }
    }
    // Trailing blanks do not count in a line's width, so wrapped lines align on their letters.
    Set("aaa bbb ccc", {0, 0, two_words + 1, 0});
    EXPECT_NEAR(layout_.lines[0].width, two_words, 0.01f);
    EXPECT_EQ(layout_.lines[0].char_count, 8);
    EXPECT_EQ(layout_.lines[1].first_char, 8);
    // With wrapping off the same box keeps one line.
    style_.wrap = false;
    Set("aaa bbb ccc", {0, 0, two_words + 1, 0});
    EXPECT_EQ(layout_.lines.size(), 1u);
}

TEST_F(TextSetterTest, JustifiedLinesFillTheWidthExceptTheLast) {
    style_.size = 20;
    style_.align = TextAlign::Justified;
    const float width = Advance("aaa bbb ccc") + 5;
    Set("aaa bbb ccc ddd eee fff ggg\nhhh iii jjj kkk lll mmm", {0, 0, width, 0});
    ASSERT_GE(layout_.lines.size(), 4u);
    // The right edge of each line's last letter, by line.
    std::vector<float> right(layout_.lines.size(), 0);
    for (const GlyphQuad& q : layout_.quads) {
        if (q.visible) right[size_t(q.line)] = std::max(right[size_t(q.line)], q.corners[2].x);
    }
    const float spread = 20.0f * engine::Font::kSpread / engine::Font::kBaseSize; // quads reach past the ink
    for (size_t k = 0; k < layout_.lines.size(); ++k) {
        const engine::TextLine& line = layout_.lines[k];
        EXPECT_NEAR(line.x, 0, kNear);
        const bool ends_paragraph = k + 1 == layout_.lines.size() || LineTexts()[k].size() < 4;
        if (ends_paragraph) continue;
        EXPECT_GT(right[k], width - spread - 2) << k;
    }
    // The line before the break and the last line keep their own widths.
    auto first_h =
        std::find_if(layout_.quads.begin(), layout_.quads.end(), [](const GlyphQuad& q) { return q.codepoint == 'h'; });
    ASSERT_NE(first_h, layout_.quads.end());
    const size_t before_break = size_t(first_h->line) - 1;
    EXPECT_LT(right[before_break], width - spread - 5);
    EXPECT_LT(right.back(), width - spread - 5);
}

TEST_F(TextSetterTest, LineSpacingAndSizeTagsMoveTheBaselines) {
    style_.size = 20;
    Set("a\nb\nc", Box(500, 500));
    const float step = layout_.lines[0].baseline - layout_.lines[1].baseline;
    EXPECT_GT(step, 20);
    EXPECT_NEAR(layout_.lines[1].baseline - layout_.lines[2].baseline, step, kNear);
    style_.line_spacing = 0.5f;
    Set("a\nb\nc", Box(500, 500));
    EXPECT_NEAR(layout_.lines[0].baseline - layout_.lines[1].baseline, step + 10, kNear);
    // A bigger line stands further from the one above it.
    style_.line_spacing = 0;
    Set("a\n<size=200%>b", Box(500, 500));
    EXPECT_GT(layout_.lines[0].baseline - layout_.lines[1].baseline, step * 1.4f);
    EXPECT_NEAR(layout_.lines[1].ascender, 2 * layout_.lines[0].ascender, kNear);
}

TEST_F(TextSetterTest, AutoSizeFindsTheLargestSizeThatFits) {
    style_.auto_size = true;
    style_.min_size = 10;
    style_.max_size = 80;
    const std::string text = "The quick brown fox jumps over the lazy dog again and again";
    const glm::vec4 box = Box(300, 120);
    const TextLayout& layout = Set(text, box);
    const float used = layout.used_size;
    EXPECT_GT(used, 10);
    EXPECT_LT(used, 80);
    EXPECT_LE(layout.size.y, 120 + kNear);
    EXPECT_LE(layout.size.x, 300 + kNear);
    // A little larger no longer fits.
    style_.auto_size = false;
    style_.size = used + 0.5f;
    Set(text, box);
    EXPECT_TRUE(layout_.size.y > 120 || layout_.size.x > 300);
    // A short text takes the largest size; one that cannot fit takes the smallest.
    style_.auto_size = true;
    EXPECT_FLOAT_EQ(Set("Hi", box).used_size, 80);
    EXPECT_FLOAT_EQ(Set(text + text + text + text + text, Box(100, 20)).used_size, 10);
}

TEST_F(TextSetterTest, OverflowCutsLinesOrEndsWithAnEllipsis) {
    style_.size = 20;
    style_.align = TextAlign::Left;
    const std::string text = "one two three four five six seven eight nine ten";
    const glm::vec4 box = Box(120, 60);

    style_.overflow = TextOverflow::Overflow;
    const size_t all_lines = Set(text, box).lines.size();
    const size_t all_quads = layout_.quads.size();
    EXPECT_GT(layout_.size.y, 60);

    style_.overflow = TextOverflow::Truncate;
    Set(text, box);
    EXPECT_LT(layout_.lines.size(), all_lines);
    EXPECT_GE(layout_.lines.size(), 1u);
    EXPECT_LE(layout_.size.y, 60 + kNear);
    EXPECT_LT(layout_.quads.size(), all_quads);

    style_.overflow = TextOverflow::Ellipsis;
    Set(text, box);
    ASSERT_FALSE(layout_.quads.empty());
    const GlyphQuad& last = layout_.quads.back();
    EXPECT_EQ(last.codepoint, 0x2026u);
    EXPECT_EQ(last.line, int(layout_.lines.size()) - 1);
    EXPECT_LE(layout_.size.x, 120 + kNear);
    EXPECT_LE(layout_.size.y, 60 + kNear);
    // Unwrapped, a too-long line ends with the ellipsis inside the width.
    style_.wrap = false;
    Set(text, Box(120, 0));
    ASSERT_EQ(layout_.lines.size(), 1u);
    EXPECT_EQ(layout_.quads.back().codepoint, 0x2026u);
    EXPECT_LE(layout_.lines[0].width, 120 + kNear);
}

TEST_F(TextSetterTest, PreferredSizeIsTheUnwrappedTextWithMargins) {
    style_.size = 30;
    const glm::vec2 plain = setter_.PreferredSize("Hello world", style_, 1.0f);
    Set("Hello world", Box(0, 0));
    EXPECT_NEAR(plain.x, layout_.lines[0].width, kNear);
    EXPECT_NEAR(plain.y, layout_.lines[0].Height(), kNear);
    style_.margins = {1, 2, 3, 4};
    const glm::vec2 with_margins = setter_.PreferredSize("Hello world", style_, 1.0f);
    EXPECT_NEAR(with_margins.x, plain.x + 4, kNear);
    EXPECT_NEAR(with_margins.y, plain.y + 6, kNear);
    // World labels measure in hundredths of a unit.
    style_.margins = {0, 0, 0, 0};
    EXPECT_NEAR(setter_.PreferredSize("Hello world", style_, 0.01f).x, plain.x * 0.01f, kNear);
    EXPECT_EQ(setter_.PreferredSize("", style_, 1.0f), glm::vec2(0, 0));
}

TEST_F(TextSetterTest, QuadsCarryTheirCharacterAndLine) {
    style_.size = 20;
    style_.align = TextAlign::Left;
    Set("ab <color=red>c</color>\nd", Box(500, 100));
    // a b space c [break] d: the break has no quad, the space one that draws nothing.
    ASSERT_EQ(layout_.quads.size(), 5u);
    const int indices[] = {0, 1, 2, 3, 5};
    const int lines[] = {0, 0, 0, 0, 1};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(layout_.quads[i].char_index, indices[i]);
        EXPECT_EQ(layout_.quads[i].line, lines[i]);
    }
    EXPECT_FALSE(layout_.quads[2].visible);
    EXPECT_EQ(layout_.quads[3].colors[0], (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(layout_.quads[4].colors[0], engine::Color::White());
    EXPECT_EQ(layout_.char_count, 6);
    // Glyph quads reach beyond the letter by the distance-field spread, and their uvs lie in the atlas.
    const GlyphQuad& a = layout_.quads[0];
    EXPECT_LT(a.corners[0].x, layout_.lines[0].x);
    for (const auto& uv : a.uv) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
        EXPECT_GE(uv.y, 0);
        EXPECT_LE(uv.y, 1);
    }
    EXPECT_GT(a.uv[0].y, a.uv[1].y); // v runs from the top: the lower corner has the larger v
}

TEST_F(TextSetterTest, InlineSpritesTakeTheirPlaceInTheLine) {
    auto sprites = std::make_shared<engine::InlineSprites>();
    sprites->name = "icons";
    for (const char* name : {"lives", "coins"}) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->size = {128, 64}; // twice as wide as tall
        sprite->uv = {0.25f, 0.5f, 0.75f, 1.0f};
        sprites->sprites.push_back(sprite);
    }
    style_.sprites = sprites;
    style_.size = 40;
    style_.align = TextAlign::Left;
    Set("<sprite=1>5 <sprite name=\"lives\">", Box(500, 100));
    ASSERT_EQ(layout_.quads.size(), 4u);
    const GlyphQuad& coin = layout_.quads[0];
    EXPECT_TRUE(coin.is_sprite);
    EXPECT_EQ(coin.char_index, 0);
    EXPECT_EQ(coin.texture, 0);
    EXPECT_EQ(layout_.sprite_textures.size(), 1u);
    // One em tall at the size, as wide as its picture's shape says, standing on the baseline.
    EXPECT_NEAR(coin.corners[1].y - coin.corners[0].y, 40, kNear);
    EXPECT_NEAR(coin.corners[2].x - coin.corners[1].x, 80, kNear);
    EXPECT_LT(coin.corners[0].y, layout_.lines[0].baseline);
    EXPECT_EQ(coin.uv[0], glm::vec2(0.25f, 1.0f));
    EXPECT_EQ(coin.uv[2], glm::vec2(0.75f, 0.5f));
    EXPECT_GE(layout_.quads[1].corners[0].x, coin.corners[2].x - 40 * 0.25f); // the digit follows
    EXPECT_TRUE(layout_.quads[3].is_sprite);
    EXPECT_EQ(layout_.quads[3].char_index, 3);

    // Given room, a picture keeps it on both sides, at its own size: a digit set right against
    // it ("5<sprite>") no longer touches it.
    const float digit_end = layout_.quads[1].corners[2].x;
    const float lives_start = layout_.quads[3].corners[0].x;
    style_.sprite_spacing = 0.25f;
    Set("<sprite=1>5 <sprite name=\"lives\">", Box(500, 100));
    ASSERT_EQ(layout_.quads.size(), 4u);
    EXPECT_NEAR(layout_.quads[0].corners[0].x - layout_.lines[0].x, 10, kNear);
    EXPECT_NEAR(layout_.quads[0].corners[2].x - layout_.quads[0].corners[1].x, 80, kNear);
    EXPECT_NEAR(layout_.quads[1].corners[2].x - digit_end, 20, kNear);
    EXPECT_NEAR(layout_.quads[3].corners[0].x - lives_start, 30, kNear);
    EXPECT_NEAR(layout_.lines[0].x + layout_.lines[0].width - layout_.quads[3].corners[2].x, 10, kNear);
}

TEST_F(TextSetterTest, CyrillicAndInfinityHaveGlyphs) {
    auto font = engine::Font::Default();
    for (uint32_t cp : {0x0416u /* Ж */, 0x044Fu /* я */, 0x0451u /* ё */, 0x221Eu /* ∞ */, 0x2026u}) {
        EXPECT_EQ(font->FaceFor(cp), 0) << cp;
    }
    EXPECT_EQ(font->FaceFor(0x2660), 1); // a card suit comes from the fallback
    style_.size = 30;
    Set("Жизни: ∞ ♠", Box(800, 100));
    for (const GlyphQuad& q : layout_.quads) {
        if (q.codepoint != ' ') {
            EXPECT_TRUE(q.visible) << q.codepoint;
        }
    }
}

TEST_F(TextSetterTest, CharactersNoFaceHasKeepTheirPlaceButDrawNothing) {
    auto font = engine::Font::Default();
    const uint32_t missing[] = {0x674Eu /* a Chinese letter */, 0x3042u /* a kana */, 0xD55Cu /* a hangul */,
                                0x1F44Du /* an emoji */};
    for (uint32_t cp : missing) EXPECT_EQ(font->FaceFor(cp), -1) << cp;
    style_.size = 30;
    Set("A\xE6\x9D\x8E\xE3\x81\x82\xED\x95\x9C\xF0\x9F\x91\x8D"
        "B",
        Box(800, 100));
    ASSERT_EQ(layout_.quads.size(), 6u);
    EXPECT_TRUE(layout_.quads[0].visible);
    EXPECT_TRUE(layout_.quads[5].visible);
    for (size_t i = 1; i < 5; ++i) {
        const GlyphQuad& q = layout_.quads[i];
        EXPECT_FALSE(q.visible) << q.codepoint;
        EXPECT_GT(q.corners[2].x - q.corners[0].x, 5.0f) << "keeps its width: " << q.codepoint;
    }
}

// Glyphs rendered side by side land in the atlas as glyphs asked for one at a time: the same
// places, the same pixels, repeats and glyphs that draw nothing included.
TEST_F(TextSetterTest, PreparedGlyphsMatchGlyphsAskedForInTurn) {
    const std::vector<std::string> paths = {engine::Font::kDefaultPath, engine::Font::kFallbackPath};
    auto one_by_one = engine::Font::Load(paths);
    auto together = engine::Font::Load(paths);
    ASSERT_TRUE(one_by_one && together);
    std::vector<engine::Font::GlyphRef> wanted;
    std::vector<engine::Font::ShapedGlyph> shaped;
    const std::u32string text = U"Жизни: 12 ∞ Wave, wave!";
    together->Shape(0, reinterpret_cast<const uint32_t*>(text.data()), text.size(), shaped);
    for (const auto& g : shaped) wanted.push_back({0, g.glyph});
    const uint32_t spade = 0x2660;
    shaped.clear();
    together->Shape(1, &spade, 1, shaped);
    wanted.insert(wanted.begin() + 3, {1, shaped[0].glyph});
    wanted.push_back({0, 0});              // a character no face has
    GetGlyphOf(*together, wanted.front()); // one already in
    together->Prepare(wanted);
    GetGlyphOf(*one_by_one, wanted.front());
    for (const auto& ref : wanted) {
        const auto& a = GetGlyphOf(*one_by_one, ref);
        const auto& b = GetGlyphOf(*together, ref);
        EXPECT_EQ(a.empty, b.empty) << ref.glyph;
        EXPECT_EQ(a.page, b.page) << ref.glyph;
        EXPECT_EQ(a.uv, b.uv) << ref.glyph;
        EXPECT_EQ(a.plane, b.plane) << ref.glyph;
    }
    ASSERT_EQ(one_by_one->Atlas().PageCount(), 1);
    ASSERT_EQ(together->Atlas().PageCount(), 1);
    EXPECT_EQ(one_by_one->Atlas().PageTexture(0)->Pixels(), together->Atlas().PageTexture(0)->Pixels());
}

// Glyphs rendered ahead are the glyphs rendered when wanted: the same measures and pixels, whether
// the warm-up had reached them or not, and a character no face has is left out.
TEST_F(TextSetterTest, WarmedUpGlyphsMatchGlyphsRenderedWhenWanted) {
    const std::vector<std::string> paths = {engine::Font::kDefaultPath, engine::Font::kFallbackPath};
    auto cold = engine::Font::Load(paths);
    ASSERT_TRUE(cold);
    const std::u32string characters = U"Жизни 12 Wave! \u2660\U0001F600";
    const auto pixels_of = [](engine::Font& font, const engine::Font::Glyph& glyph) {
        const auto& page = *font.Atlas().PageTexture(glyph.page);
        const int x0 = int(std::lround(glyph.uv.x * float(page.Width())));
        const int y0 = int(std::lround(glyph.uv.y * float(page.Height())));
        const int x1 = int(std::lround(glyph.uv.z * float(page.Width())));
        const int y1 = int(std::lround(glyph.uv.w * float(page.Height())));
        std::vector<uint8_t> out;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) out.push_back(page.Pixels()[size_t(y * page.Width() + x)]);
        return out;
    };
    // Wanted at once, before the warm-up can have reached most of them, and once it is done.
    for (int wait_ms : {0, 500}) {
        SCOPED_TRACE(wait_ms);
        auto warm = engine::Font::Load(paths);
        ASSERT_TRUE(warm);
        warm->WarmUp(characters);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
        for (char32_t c : characters) {
            const int face = cold->FaceFor(uint32_t(c));
            if (face < 0) continue;
            std::vector<engine::Font::ShapedGlyph> shaped;
            const uint32_t code = uint32_t(c);
            cold->Shape(face, &code, 1, shaped);
            ASSERT_EQ(shaped.size(), 1u);
            const auto& a = cold->GetGlyph(face, shaped[0].glyph);
            const auto& b = warm->GetGlyph(face, shaped[0].glyph);
            EXPECT_EQ(a.empty, b.empty) << uint32_t(c);
            EXPECT_EQ(a.plane, b.plane) << uint32_t(c);
            if (!a.empty) {
                EXPECT_EQ(pixels_of(*cold, a), pixels_of(*warm, b)) << uint32_t(c);
            }
        }
    }
}

// With frames not paced, as here, a glyph wanted before the warm-up reached it is waited for:
// it comes whole, and it and the glyphs before it in the warm-up take the places in the atlas
// that the warm-up left to run to its end gives them, however far it had got.
TEST_F(TextSetterTest, AGlyphWantedAheadOfTheWarmUpTakesItsPlaceInTheWarmUpsOrder) {
    const std::vector<std::string> paths = {engine::Font::kDefaultPath, engine::Font::kFallbackPath};
    const std::u32string characters = engine::Font::kCommonCharacters;
    auto finished = engine::Font::Load(paths);
    auto early = engine::Font::Load(paths);
    ASSERT_TRUE(finished && early);
    finished->WarmUp(characters);
    finished->FinishWarmUp();
    early->WarmUp(characters);
    // The last characters of the list, asked for at once: a layout's glyphs, then one on its own.
    std::vector<engine::Font::GlyphRef> wanted;
    for (char32_t c : characters.substr(characters.size() - 4)) {
        const uint32_t code = uint32_t(c);
        const int face = early->FaceFor(code);
        ASSERT_GE(face, 0) << code;
        std::vector<engine::Font::ShapedGlyph> shaped;
        early->Shape(face, &code, 1, shaped);
        ASSERT_EQ(shaped.size(), 1u);
        wanted.push_back({face, shaped[0].glyph});
    }
    early->Prepare({wanted.begin(), wanted.end() - 1});
    for (const auto& ref : wanted) {
        const auto& a = GetGlyphOf(*finished, ref);
        const auto& b = GetGlyphOf(*early, ref);
        EXPECT_FALSE(b.empty) << ref.glyph;
        EXPECT_EQ(a.plane, b.plane) << ref.glyph;
        EXPECT_EQ(a.uv, b.uv) << ref.glyph;
        EXPECT_EQ(a.page, b.page) << ref.glyph;
    }
}

// Where the system starts no more threads (a process limit reached), the new glyphs are
// rendered on the calling thread alone. Runs in a child process, whose code it exits with.
[[noreturn]] void PrepareWithoutThreads() {
    // The limit does not bind the superuser: the case runs as nobody.
    if (getuid() == 0 && setuid(65534) != 0) std::_Exit(2);
    const rlimit none{0, 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) std::_Exit(3);
    auto font = engine::Font::Load({engine::Font::kDefaultPath});
    std::vector<engine::Font::GlyphRef> wanted;
    for (uint32_t glyph = 1; glyph <= 40; ++glyph) wanted.push_back({0, glyph});
    font->Prepare(wanted);
    std::_Exit(font->GetGlyph(0, 40).empty ? 4 : 0);
}

TEST_F(TextSetterTest, PreparedGlyphsNeedNoHelperThreads) {
    // Other tests leave threads behind (the default font's glyphs rendered ahead); a child forked
    // beside them could find a lock held for good, so it starts the test program afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PrepareWithoutThreads(), ::testing::ExitedWithCode(0), "");
}

TEST_F(TextSetterTest, EmptyAndMissingFontsGiveEmptyLayouts) {
    EXPECT_TRUE(Set("", Box(100, 100)).quads.empty());
    EXPECT_TRUE(layout_.lines.empty());
    EXPECT_EQ(layout_.char_count, 0);
    std::string error;
    EXPECT_EQ(engine::Font::Load({"/nonexistent/font.ttf"}, &error), nullptr);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos);
    // A font given by its file sets the text with its own fallback.
    auto font = engine::Font::Load({engine::Font::kFallbackPath});
    ASSERT_TRUE(font);
    style_.font = font;
    EXPECT_EQ(Set("∞", Box(100, 100)).quads.size(), 1u);
}

} // namespace
