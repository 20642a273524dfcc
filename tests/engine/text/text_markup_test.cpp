#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/text/text_markup.h"
#include "engine/text/text_style.h"

namespace {

using engine::MarkupItem;
using engine::MarkupParser;
using engine::TextStyle;

std::string Utf8(uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
    return out;
}

// Writes the items back as text, marking where the size or colour changes, so a whole parse can
// be compared as one string: {50%} for a size, {#ff0000ff} for a colour, [name] for a sprite.
std::string Describe(const std::vector<MarkupItem>& items) {
    std::string out;
    float scale = 1.0f;
    engine::Color color = engine::Color::White();
    for (const MarkupItem& item : items) {
        if (item.kind != MarkupItem::Kind::Sprite && std::abs(item.scale - scale) > 1e-4f) {
            scale = item.scale;
            out += fmt::format("{{{}%}}", std::lround(scale * 100));
        }
        if (item.kind == MarkupItem::Kind::Char && !(item.color == color)) {
            color = item.color;
            out += fmt::format("{{#{:02x}{:02x}{:02x}{:02x}}}", std::lround(color.r * 255), std::lround(color.g * 255),
                               std::lround(color.b * 255), std::lround(color.a * 255));
        }
        switch (item.kind) {
            case MarkupItem::Kind::Char: out += Utf8(item.codepoint); break;
            case MarkupItem::Kind::LineBreak: out += '\n'; break;
            case MarkupItem::Kind::Sprite: out += "[" + item.sprite->name + "]"; break;
        }
    }
    return out;
}

std::shared_ptr<engine::InlineSprites> MakeSprites(std::string name, std::vector<std::string> sprite_names) {
    auto set = std::make_shared<engine::InlineSprites>();
    set->name = std::move(name);
    for (auto& sprite_name : sprite_names) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = sprite_name;
        sprite->size = {64, 64};
        set->sprites.push_back(sprite);
    }
    return set;
}

std::string Parse(const std::string& text, const TextStyle& style) {
    MarkupParser parser;
    std::vector<MarkupItem> items;
    parser.Parse(text, style, items);
    return Describe(items);
}

struct TagCase {
    const char* text;
    const char* expected;
};

TEST(Markup, ReadsTagsAndShowsWhatItCannotRead) {
    TextStyle style;
    style.size = 40;
    style.sprites = MakeSprites("icons", {"lives", "coins", "gems"});
    engine::RegisterInlineSprites(MakeSprites("currency_gold_cards", {"other", "currency_gold_cards"}));

    const TagCase cases[] = {
        // Sizes: percent of the label's size, or absolute points; closing restores the outer one.
        {"x<size=75%>y</size>z", "x{75%}y{100%}z"},
        {"<size=20>a<size=200%>b</size>c</size>d", "{50%}a{200%}b{50%}c{100%}d"},
        {"<size=75%><sprite=1><size=95%>7", "[coins]{95%}7"},
        {"x<size=110>3</size>", "x{275%}3"},
        // Colours: hex of three, six or eight digits, and basic names.
        {"<color=#f00>r</color>w", "{#ff0000ff}r{#ffffffff}w"},
        {"<color=#00FF0080>g", "{#00ff0080}g"},
        {"<color=\"blue\">b<color=red>r</color>b", "{#0000ffff}b{#ff0000ff}r{#0000ffff}b"},
        // Sprites by index, by name and by set and name.
        {"<sprite=0> <sprite index=2>", "[lives] [gems]"},
        {"<sprite name=\"coins\">", "[coins]"},
        {"<sprite=\"currency_gold_cards\" name=\"currency_gold_cards\">", "[currency_gold_cards]"},
        {"<sprite=\"icons\" name=\"gems\">", "[gems]"},
        // Breaks.
        {"a<br>b\nc\r\nd", "a\nb\nc\nd"},
        // Shown as written: unknown, malformed, out of range, unclosed.
        {"<b>bold</b>", "<b>bold</b>"},
        {"<size=>a<size=abc>b<size=-5>c<size=1e9>", "<size=>a<size=abc>b<size=-5>c<size=1e9>"},
        {"<size=nan>", "<size=nan>"},
        {"<color=#12345>x<color=mauve>", "<color=#12345>x<color=mauve>"},
        // A picture that is nowhere shows as nothing, never as its tag.
        {"a<sprite=9>b<sprite name=\"none\">c<sprite=\"nowhere\" name=\"x\">d", "abcd"},
        {"<size=50", "<size=50"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<<size=50%>a", "<{50%}a"},
        {"<size=50% x=1 y=2 z=3 w=4>", "<size=50% x=1 y=2 z=3 w=4>"},
        // A closing tag with nothing open is dropped; a mismatched one leaves the other open.
        {"</size></color>a", "a"},
        {"<size=50%><color=red>a</size>b</color>c", "{50%}{#ff0000ff}a{100%}b{#ffffffff}c"},
        // Letters of other scripts and signs pass through.
        {"Привет ∞", "Привет ∞"},
    };
    for (const TagCase& c : cases) EXPECT_EQ(Parse(c.text, style), c.expected) << c.text;
}

// A text without a set of its own takes the game's set, asked anew at each reading; its own set
// still comes first.
std::shared_ptr<const engine::InlineSprites> GameIcons() {
    static const auto icons = MakeSprites("game", {"life", "coin"});
    return icons;
}

TEST(Markup, TextsWithoutTheirOwnSetUseTheGamesSet) {
    TextStyle plain;
    EXPECT_EQ(Parse("<sprite=1>5", plain), "5");
    engine::SetDefaultInlineSprites(&GameIcons);
    EXPECT_EQ(Parse("<sprite=1>5 <sprite name=\"life\">", plain), "[coin]5 [life]");
    TextStyle own;
    own.sprites = MakeSprites("own", {"a", "b"});
    EXPECT_EQ(Parse("<sprite=1><sprite name=\"life\">", own), "[b]");
    engine::SetDefaultInlineSprites(nullptr);
    EXPECT_EQ(Parse("<sprite=1>", plain), "");
}

// A picture that no set holds is looked up by its id among the loaded ones; sets come first.
engine::SpritePtr LoadedPicture(std::string_view id) {
    static const auto loaded = MakeSprites("atlas", {"currency_fortune_tickets", "gems"});
    for (const auto& sprite : loaded->sprites)
        if (sprite->name == id) return sprite;
    return nullptr;
}

TEST(Markup, PicturesNamedByIdComeFromTheLoadedOnes) {
    TextStyle style;
    style.sprites = MakeSprites("icons", {"lives", "coins", "gems"});
    const char* tickets = "<sprite=\"currency_fortune_tickets\" name=\"currency_fortune_tickets\">3";
    EXPECT_EQ(Parse(tickets, style), "3");
    engine::SetInlineSpriteFinder(&LoadedPicture);
    EXPECT_EQ(Parse(tickets, style), "[currency_fortune_tickets]3");
    EXPECT_EQ(Parse("<sprite=\"currency_fortune_tickets\"><sprite name=\"gems\">", style),
              "[currency_fortune_tickets][gems]");
    EXPECT_EQ(Parse("<sprite name=\"missing\">x", style), "x");
    engine::SetInlineSpriteFinder(nullptr);
}

// A picture found by its id is held by the text read with it, and only by that text: once the
// atlas is unloaded and the text is read anew, nothing keeps the picture.
std::shared_ptr<const engine::InlineSprites> unloadable_atlas;

engine::SpritePtr PictureOfUnloadableAtlas(std::string_view id) {
    return unloadable_atlas && id == "gems" ? unloadable_atlas->sprites[0] : nullptr;
}

TEST(Markup, APictureFoundByIdIsHeldOnlyByItsText) {
    unloadable_atlas = MakeSprites("atlas", {"gems"});
    std::weak_ptr<const engine::Sprite> picture = unloadable_atlas->sprites[0];
    engine::SetInlineSpriteFinder(&PictureOfUnloadableAtlas);
    MarkupParser parser;
    std::vector<MarkupItem> items;
    parser.Parse("<sprite name=\"gems\">2", TextStyle{}, items);
    unloadable_atlas.reset();
    ASSERT_FALSE(picture.expired());
    EXPECT_EQ(Describe(items), "[gems]2");
    items.clear();
    parser.Parse("<sprite name=\"gems\">2", TextStyle{}, items);
    EXPECT_TRUE(picture.expired());
    EXPECT_EQ(Describe(items), "2");
    engine::SetInlineSpriteFinder(nullptr);
}

TEST(Markup, PlainTextKeepsTagsAsLetters) {
    TextStyle style;
    style.rich_text = false;
    EXPECT_EQ(Parse("<size=50%>a</size>", style), "<size=50%>a</size>");
}

TEST(Markup, InvalidUtf8BecomesReplacementCharacters) {
    TextStyle style;
    const std::string replacement = Utf8(0xFFFD);
    const TagCase cases[] = {
        {"a\xFF"
         "b",
         "a?b"},
        {"\xC3", "?"},                // cut off
        {"\xC0\xAF", "??"},           // overlong
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // past Unicode
        {"\xE2\x88\x9E\xF0\x9F\x98\x80", "\xE2\x88\x9E\xF0\x9F\x98\x80"},
    };
    for (const TagCase& c : cases) {
        std::string expected;
        for (const char* p = c.expected; *p; ++p) {
            if (*p == '?') {
                expected += replacement;
            } else {
                expected += *p;
            }
        }
        EXPECT_EQ(Parse(c.text, style), expected) << c.expected;
    }
}

} // namespace
