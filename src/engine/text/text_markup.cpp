/*
 * Turns a label's UTF-8 string into a flat list of characters, line breaks and sprites, each with
 * its scale and colour. Parse walks the text once; at a '<' it looks for the closing '>', has
 * SplitTag cut up the body and then applies the tag. If either step fails, the '<' becomes an
 * ordinary character and reading goes on right after it. Sprite tags go through FindSprite, which
 * relies on process-wide state: a registry of named sets behind a mutex, and two atomic hooks for
 * a default set and a lookup by name.
 */
#include "engine/text/text_markup.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <charconv>
#include <mutex>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
// Longer runs between '<' and '>' are never tags; this bounds the look-ahead on hostile text.
constexpr size_t kMaxTagLength = 128;
// Sizes beyond these bounds are typing errors, and a label a hundred screens tall helps no one.
constexpr float kMaxAbsoluteSize = 1000.0f;
constexpr float kMaxPercent = 1000.0f;
// A fifth attribute makes SplitTag fail, so the tag shows as written.
constexpr size_t kMaxAttributes = 4;

struct NamedColor {
    std::string_view name;
    Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
    {"red", {1, 0, 0, 1}},           {"green", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.5f, 0, 1}},     {"purple", {0.63f, 0.125f, 0.94f, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
};

// Both are views into the text being parsed and must not outlive it.
struct Attribute {
    std::string_view key;
    std::string_view value;
};

// A tag split into its name, the value after "name=" and further key=value pairs.
struct Tag {
    bool closing = false;
    std::string_view name;
    std::string_view value;
    bool has_value = false;
    std::array<Attribute, kMaxAttributes> attributes;
    size_t attribute_count = 0;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

// Reads a value: "quoted", 'quoted' or a bare run up to a blank.
bool ReadValue(std::string_view body, size_t& at, std::string_view& value) {
    if (at >= body.size()) return false;
    char quote = body[at];
    if (quote == '"' || quote == '\'') {
        size_t end = body.find(quote, at + 1);
        if (end == std::string_view::npos) return false;
        value = body.substr(at + 1, end - at - 1);
        at = end + 1;
        return true;
    }
    size_t start = at;
    while (at < body.size() && !IsSpace(body[at]) && body[at] != '"' && body[at] != '\'') ++at;
    value = body.substr(start, at - start);
    // A bare value cannot be empty but a quoted one can: color= fails here, while color="" passes
    // and is refused by ParseColor.
    return !value.empty();
}

// Names are lowercase letters only: Size fails at once with an empty name, and h1 yields h, after
// which SplitTag fails on the 1.
bool ReadName(std::string_view body, size_t& at, std::string_view& name) {
    size_t start = at;
    while (at < body.size() && std::islower(static_cast<unsigned char>(body[at]))) ++at;
    name = body.substr(start, at - start);
    return !name.empty();
}

bool SplitTag(std::string_view body, Tag& tag) {
    size_t at = 0;
    if (at < body.size() && body[at] == '/') {
        tag.closing = true;
        ++at;
    }
    if (!ReadName(body, at, tag.name)) return false;
    if (at < body.size() && body[at] == '=') {
        ++at;
        if (!ReadValue(body, at, tag.value)) return false;
        tag.has_value = true;
    }
    while (at < body.size()) {
        // A blank must follow each name or value, so br/ and size="20"px are refused; trailing
        // blanks are accepted.
        if (!IsSpace(body[at])) return false;
        while (at < body.size() && IsSpace(body[at])) ++at;
        if (at == body.size()) break;
        Attribute attribute;
        if (!ReadName(body, at, attribute.key) || at >= body.size() || body[at] != '=') return false;
        ++at;
        if (!ReadValue(body, at, attribute.value)) return false;
        if (tag.attribute_count == kMaxAttributes) return false;
        tag.attributes[tag.attribute_count++] = attribute;
    }
    return true;
}

// The first of duplicate keys wins. The pointer leads into the tag, and null means the key is
// absent, which differs from an empty value.
const std::string_view* FindAttribute(const Tag& tag, std::string_view key) {
    for (size_t i = 0; i < tag.attribute_count; ++i) {
        if (tag.attributes[i].key == key) return &tag.attributes[i].value;
    }
    return nullptr;
}

bool ParseNumber(std::string_view text, float& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so 12abc fails. The self-comparison rejects NaN, which
    // from_chars can read and which would slip past the callers' range tests, since its
    // comparisons are false.
    return error == std::errc() && end == text.data() + text.size() && value == value;
}

// On failure value may already be overwritten: -3 is stored and then refused.
bool ParseIndex(std::string_view text, int& value) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseColor(std::string_view text, Color& color) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        int digits[8];
        // Stops at eight digits to stay inside the array; a longer string then matches none of the
        // lengths below and is refused.
        for (size_t i = 0; i < hex.size() && i < 8; ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return false;
        }
        if (hex.size() == 3) {
            // Multiplying by 17 doubles the digit: f80 gives 255, 136 and 0, the same as ff8800.
            color = {digits[0] * 17 / 255.0f, digits[1] * 17 / 255.0f, digits[2] * 17 / 255.0f, 1};
            return true;
        }
        if (hex.size() == 6 || hex.size() == 8) {
            float channels[4] = {1, 1, 1, 1};
            // Channel i takes digits 2i and 2i+1, so 80 gives 8 * 16 + 0 = 128, about 0.5. With
            // six digits alpha stays 1.
            for (size_t i = 0; i < hex.size() / 2; ++i) channels[i] = (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
            color = {channels[0], channels[1], channels[2], channels[3]};
            return true;
        }
        return false;
    }
    for (const NamedColor& named : kNamedColors) {
        if (named.name == text) {
            color = named.color;
            return true;
        }
    }
    return false;
}

SpritePtr SpriteByName(const InlineSprites* set, std::string_view name) {
    if (!set) return nullptr;
    for (const SpritePtr& sprite : set->sprites) {
        if (sprite && sprite->name == name) return sprite;
    }
    return nullptr;
}

// Resolves the forms <sprite=N>, <sprite index=N>, <sprite name="x"> and <sprite="set" name="x">.
std::atomic<InlineSpritesSource> default_sprites{nullptr};
std::atomic<InlineSpriteFinder> sprite_finder{nullptr};

SpritePtr FindById(std::string_view name) {
    // Loaded once, so the test and the call use the same pointer even if the finder is replaced in
    // between.
    InlineSpriteFinder finder = sprite_finder.load();
    return finder ? finder(name) : nullptr;
}

// Null means nothing was found. The raw set pointers below borrow from style.sprites, fallback or
// named_set, so those owners must live until the return. If a tag has both name and index, the
// name decides, yet a malformed index still fails the lookup.
SpritePtr FindSprite(const Tag& tag, const TextStyle& style) {
    std::shared_ptr<const InlineSprites> fallback;
    if (!style.sprites) {
        if (InlineSpritesSource source = default_sprites.load()) fallback = source();
    }
    const InlineSprites* own = style.sprites ? style.sprites.get() : fallback.get();
    const std::string_view* index_text = FindAttribute(tag, "index");
    const std::string_view* name = FindAttribute(tag, "name");
    int index = -1;
    // A lone value is tried as a number first: sprite=3 means position 3 in the label's own set,
    // even if a set called 3 is registered.
    if (tag.has_value && !name && !index_text) {
        if (!ParseIndex(tag.value, index)) {
            // <sprite="x">: the first sprite of the set x, or a sprite of that name.
            if (auto set = FindInlineSprites(tag.value); set && !set->sprites.empty()) return set->sprites[0];
            if (SpritePtr found = SpriteByName(own, tag.value)) return found;
            return FindById(tag.value);
        }
    } else if (index_text) {
        if (!ParseIndex(*index_text, index)) return nullptr;
    }
    const InlineSprites* set = own;
    std::shared_ptr<const InlineSprites> named_set;
    // The registry is asked only when the label's own set does not already bear that name. If the
    // name is not registered, the search stays with the own set.
    if (tag.has_value && (name || index_text) && !(own && own->name == tag.value)) {
        named_set = FindInlineSprites(tag.value);
        if (named_set) set = named_set.get();
    }
    if (name) {
        if (SpritePtr found = SpriteByName(set, *name)) return found;
        if (SpritePtr found = set == own ? nullptr : SpriteByName(own, *name)) return found;
        return FindById(*name);
    }
    if (index >= 0 && set && size_t(index) < set->sprites.size()) return set->sprites[size_t(index)];
    return nullptr;
}

struct SpriteRegistry {
    std::mutex mutex;
    std::vector<std::shared_ptr<const InlineSprites>> sets;
};

SpriteRegistry& Registry() {
    static SpriteRegistry registry;
    return registry;
}

} // namespace

// Replacing a set of the same name keeps names unique in the registry. Anyone still holding the
// old set keeps it alive through their shared pointer.
void RegisterInlineSprites(std::shared_ptr<const InlineSprites> sprites) {
    if (!sprites) return;
    SpriteRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    for (auto& set : registry.sets) {
        if (set->name == sprites->name) {
            set = std::move(sprites);
            return;
        }
    }
    registry.sets.push_back(std::move(sprites));
}

void SetDefaultInlineSprites(InlineSpritesSource source) {
    default_sprites.store(source);
}

void SetInlineSpriteFinder(InlineSpriteFinder finder) {
    sprite_finder.store(finder);
}

// Returns shared ownership taken under the lock, so the set stays valid for the caller even if it
// is replaced afterwards.
std::shared_ptr<const InlineSprites> FindInlineSprites(std::string_view name) {
    SpriteRegistry& registry = Registry();
    std::lock_guard lock(registry.mutex);
    for (const auto& set : registry.sets) {
        if (set->name == name) return set;
    }
    return nullptr;
}

// Needs at < text.size(). Any malformed sequence yields the replacement character with length 1,
// so the caller moves on by one byte and picks up at the next valid character. Bytes C3 A9 decode
// as 3 from the lead, then (3 << 6) | 0x29 = 0xE9.
uint32_t DecodeUtf8(std::string_view text, size_t at, size_t* length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    *length = 1;
    if (lead < 0x80) return lead;
    size_t count;
    uint32_t cp;
    uint32_t min;
    if ((lead & 0xE0) == 0xC0) {
        count = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return kReplacement;
    }
    // A sequence cut off by the end of the text must fail before its missing bytes are read.
    if (at + count > text.size()) return kReplacement;
    for (size_t i = 1; i < count; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not characters.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    *length = count;
    return cp;
}

void MarkupParser::Parse(std::string_view text, const TextStyle& style, std::vector<MarkupItem>& out) {
    out.clear();
    // Tags left open in the previous text must not affect this one. As the stacks are members, one
    // parser cannot run two Parse calls at once.
    sizes_.clear();
    colors_.clear();
    float scale = 1.0f;
    Color color = Color::White();
    // Absolute sizes are divided by this, so a zero or negative style size must not reach the
    // division.
    const float base_size = style.size > 0 ? style.size : 1.0f;

    // Applies a tag and returns true, or returns false to show it as written.
    auto apply = [&](const Tag& tag) {
        if (tag.closing) {
            if (tag.has_value || tag.attribute_count) return false;
            if (tag.name == "size") {
                // The stack holds the values to return to. A surplus closing tag changes nothing
                // but is still swallowed. Sizes and colours have separate stacks, so their tags
                // may overlap without nesting.
                if (!sizes_.empty()) scale = sizes_.back(), sizes_.pop_back();
                return true;
            }
            if (tag.name == "color") {
                if (!colors_.empty()) color = colors_.back(), colors_.pop_back();
                return true;
            }
            return false;
        }
        if (tag.name == "size" && tag.has_value && !tag.attribute_count) {
            std::string_view value = tag.value;
            float number;
            if (value.size() > 1 && value.back() == '%') {
                if (!ParseNumber(value.substr(0, value.size() - 1), number) || number <= 0 || number > kMaxPercent)
                    return false;
                number /= 100.0f;
            } else {
                if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
                if (!ParseNumber(value, number) || number <= 0 || number > kMaxAbsoluteSize) return false;
                number /= base_size;
            }
            // Scales are relative to the label's size, not to the enclosing tag: in a label of
            // size 40, size=20 gives 0.5, and size=150% inside it gives 1.5, not 0.75.
            sizes_.push_back(scale);
            scale = number;
            return true;
        }
        if (tag.name == "color" && tag.has_value && !tag.attribute_count) {
            Color parsed;
            if (!ParseColor(tag.value, parsed)) return false;
            colors_.push_back(color);
            color = parsed;
            return true;
        }
        if (tag.name == "sprite") {
            // A picture that cannot be found shows as nothing: its tag is never the player's to read.
            SpritePtr sprite = FindSprite(tag, style);
            if (!sprite) return true;
            MarkupItem item;
            item.kind = MarkupItem::Kind::Sprite;
            item.scale = scale;
            // Sprites ignore the text's colour and take only its alpha, so they fade with the
            // words around them.
            item.color = {1, 1, 1, color.a};
            item.sprite = std::move(sprite);
            out.push_back(item);
            return true;
        }
        if (tag.name == "br" && !tag.has_value && !tag.attribute_count) {
            out.push_back({MarkupItem::Kind::LineBreak, '\n', scale, color, nullptr});
            return true;
        }
        return false;
    };

    size_t at = 0;
    while (at < text.size()) {
        if (style.rich_text && text[at] == '<') {
            // Counting from after the '<', the '>' must be among the next 128 bytes, which leaves
            // at most 127 for the body. Another '<' ends the scan too, so in "a < b<br>" the first
            // one shows as text and the br still works.
            size_t limit = std::min(text.size(), at + 1 + kMaxTagLength);
            size_t end = at + 1;
            while (end < limit && text[end] != '>' && text[end] != '<') ++end;
            if (end < limit && text[end] == '>') {
                Tag tag;
                if (SplitTag(text.substr(at + 1, end - at - 1), tag) && apply(tag)) {
                    at = end + 1;
                    continue;
                }
            }
        }
        size_t length;
        uint32_t cp = DecodeUtf8(text, at, &length);
        at += length;
        if (cp == '\r') {
            if (at < text.size() && text[at] == '\n') continue; // "\r\n" is one break
            cp = '\n';
        }
        MarkupItem item;
        item.kind = cp == '\n' ? MarkupItem::Kind::LineBreak : MarkupItem::Kind::Char;
        item.codepoint = cp;
        item.scale = scale;
        item.color = color;
        out.push_back(item);
    }
}

} // namespace engine
