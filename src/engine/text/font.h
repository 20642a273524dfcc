#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GlyphAtlas;

// A typeface with its fallbacks, shaped with kerning and drawn from distance-field glyphs.
// Each glyph is rendered once, at kBaseSize pixels, into the font's atlas; the text shader then
// draws it sharp at any size, with outline and shadow. All measures here are in ems (units of
// the font size), so a layout scales them by the size it sets the text at.
class Font {
public:
    static constexpr int kBaseSize = 48; // pixels per em of the atlas glyphs
    static constexpr int kSpread = 10;   // pixels of distance on each side of an edge, at kBaseSize

    // The first file is the face; the others are asked in order for characters it lacks.
    // Null (with one log line and the reason in `error`) when the first cannot be read.
    static std::shared_ptr<Font> Load(const std::vector<std::string>& paths, std::string* error = nullptr);
    // The game's font with its fallback for what it lacks, loaded on first use.
    static std::shared_ptr<Font> Default();
    // Where the game's faces are installed.
    static const char* const kDefaultPath;
    static const char* const kFallbackPath;
    // The characters the game's texts and counters are written with, in both its languages (the
    // infinity sign of unlimited lives too, whose outline takes longer to render than a frame
    // lasts): the default font renders their glyphs ahead, on threads of its own, from the moment
    // it loads.
    static const char32_t* const kCommonCharacters;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const;
    // Line metrics of the first face.
    float Ascender() const;
    float Descender() const; // negative
    float LineHeight() const;

    // The first face that has the character, or -1 when none has.
    int FaceFor(uint32_t codepoint) const;

    struct ShapedGlyph {
        uint32_t glyph = 0;
        uint32_t cluster = 0; // index of the character in the run
        float advance = 0;
        float x_offset = 0;
        float y_offset = 0;
    };
    // Shapes one run of characters in one face and appends its glyphs in visual order.
    void Shape(int face, const uint32_t* codepoints, size_t count, std::vector<ShapedGlyph>& out);

    struct Glyph {
        glm::vec4 plane{0, 0, 0, 0}; // left, bottom, right, top relative to the pen, spread included
        glm::vec4 uv{0, 0, 0, 0};    // in its atlas page, v from the top
        int page = 0;
        bool empty = true; // nothing to draw (spaces)
    };
    // The glyph's place in the atlas, rendering it the first time it is asked for.
    const Glyph& GetGlyph(int face, uint32_t glyph);
    struct GlyphRef {
        int face = 0;
        uint32_t glyph = 0;
    };
    // Renders the glyphs not yet in the atlas side by side and places them in the order given,
    // as asking for each in turn would.
    void Prepare(const std::vector<GlyphRef>& glyphs);
    // Starts rendering the glyphs of these characters ahead, on a thread of its own; a glyph
    // wanted before its turn is rendered at once as usual. Once per font.
    void WarmUp(std::u32string_view characters);
    // Waits for the glyphs rendered ahead and places them all, so that later layouts find them.
    void FinishWarmUp();
    GlyphAtlas& Atlas();

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
