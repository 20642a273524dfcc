/*
 * Turns tagged text into positioned quads in stages. Prepare parses the text into items and shapes
 * the letters, keeping advances in ems; Measure scales those numbers to a given size, breaks lines
 * and stacks their baselines; EmitQuads places the result in the box. Set runs them in that order,
 * repeating Measure when it searches for a size, and trims overflowing lines before drawing. Since
 * shaping is independent of size, a trial size costs another line-breaking pass and no new
 * shaping. The stages share member buffers: items_ and chars_ run in parallel, chars_ points into
 * glyphs_, and lines_ holds index ranges over the items.
 */
#include "engine/text/text_setter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/text/font.h"

namespace engine {

namespace {

// Inline sprites stand one em tall, dropped a little below the baseline like round letters.
constexpr float kSpriteHeight = 1.0f;
// With a height of 1 em, a sprite spans from 0.12 em below the baseline to 0.88 em above it.
constexpr float kSpriteDrop = 0.12f;
constexpr uint32_t kEllipsis = 0x2026;
// Rounding slack when comparing widths and heights with their limits.
constexpr float kSlack = 1e-3f;
// Auto-size halves the range of sizes this many times: finer than anyone can see.
constexpr int kAutoSizeSteps = 14;

// A blank is where Measure may break a line and where justified text stretches. U+00A0 is not
// listed, so it holds its neighbours together and keeps its width.
bool IsBlank(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

} // namespace

TextSetter::TextSetter() = default;
TextSetter::~TextSetter() = default;

// Must run before Measure, which reads font_, items_ and chars_. Returns false when neither the
// style nor the default supplies a font; the buffers are then empty. All lengths stored here are
// in ems at scale 1, before the item's own scale and the text size are applied.
bool TextSetter::Prepare(std::string_view text, const TextStyle& style) {
    font_ = style.font ? style.font : Font::Default();
    items_.clear();
    chars_.clear();
    glyphs_.clear();
    if (!font_) return false;
    parser_.Parse(text, style, items_);
    // The vector was cleared above, so resizing gives fresh entries with zero advance and
    // glyph_count; the shaping loop below adds to both.
    chars_.resize(items_.size());

    const float ascender = font_->Ascender();
    const float descender = font_->Descender();
    size_t at = 0;
    while (at < items_.size()) {
        const MarkupItem& item = items_[at];
        Char& c = chars_[at];
        c.ascender = ascender;
        c.descender = descender;
        c.first_glyph = static_cast<uint32_t>(glyphs_.size());
        if (item.kind == MarkupItem::Kind::LineBreak) {
            ++at;
            continue;
        }
        if (item.kind == MarkupItem::Kind::Sprite) {
            const glm::vec2 size = item.sprite->size;
            const float aspect = size.y > 0 ? size.x / size.y : 1.0f;
            // Width in ems with spacing on both sides: a 64x32 picture with sprite_spacing 0.1
            // advances 2 + 0.2 = 2.2. EmitQuads takes the same spacing off again, leaving a quad 2
            // em wide.
            c.advance = kSpriteHeight * aspect + 2.0f * style.sprite_spacing;
            // A sprite can reach beyond the font's own extent, so it widens the line's ascender
            // and descender to keep neighbouring lines off it.
            c.ascender = std::max(ascender, kSpriteHeight - kSpriteDrop);
            c.descender = std::min(descender, -kSpriteDrop);
            ++at;
            continue;
        }
        // A run: letters of one face and one size, shaped together for kerning.
        int face = std::max(0, font_->FaceFor(item.codepoint));
        run_.clear();
        run_chars_.clear();
        size_t end = at;
        // Colour is not compared, so a colour tag inside a word leaves the run whole and kerning
        // carries across it. A change of size, a sprite or a line break ends the run.
        while (end < items_.size() && items_[end].kind == MarkupItem::Kind::Char && items_[end].scale == item.scale) {
            const uint32_t cp = items_[end].codepoint;
            int f = font_->FaceFor(cp);
            if (f < 0) f = face; // nobody has it: the first face's missing-glyph box
            // Blanks join the current run even when their own face differs, so words of one
            // fallback face are shaped together with the spaces between them. The end > at test
            // makes a run take at least one character, which keeps the outer loop advancing.
            if (end > at && f != face && !IsBlank(cp)) break;
            run_.push_back(cp);
            ++end;
        }
        shaped_.clear();
        font_->Shape(face, run_.data(), run_.size(), shaped_);
        // Glyphs come in text order for the scripts we set; each belongs to the character of its cluster.
        for (size_t i = at; i < end; ++i) {
            chars_[i].ascender = ascender;
            chars_[i].descender = descender;
            chars_[i].space = IsBlank(items_[i].codepoint);
        }
        size_t g = 0;
        // Clusters count from the start of the run, hence the added at. If one glyph with cluster
        // 0 stands for the first two characters, the first gets the glyph and its whole advance,
        // and the second keeps glyph_count 0 and advance 0. A character with several glyphs gets
        // them as one contiguous range in glyphs_.
        for (size_t i = at; i < end; ++i) {
            Char& ch = chars_[i];
            ch.first_glyph = static_cast<uint32_t>(glyphs_.size());
            while (g < shaped_.size() && at + shaped_[g].cluster <= i) {
                const Font::ShapedGlyph& s = shaped_[g];
                glyphs_.push_back({s.glyph, face, s.x_offset, s.y_offset, s.advance});
                ch.advance += s.advance;
                ++ch.glyph_count;
                ++g;
            }
        }
        at = end;
    }
    return true;
}

// Measure, the ellipsis trimming and EmitQuads all take widths from here, so drawn positions agree
// with the breaks. Character spacing is in ems of the base size and ignores the item's scale:
// advance 0.5, scale 2, spacing 0.1 and px 20 give (1.0 + 0.1) * 20 = 22.
float TextSetter::CharWidth(int index, float px, float spacing) const {
    const MarkupItem& item = items_[size_t(index)];
    if (item.kind == MarkupItem::Kind::LineBreak) return 0;
    return (chars_[size_t(index)].advance * item.scale + spacing) * px;
}

// Rebuilds lines_, widest_ and total_height_ from scratch, so they describe the latest call, even
// if it was a trial that did not fit. Pass infinity as max_width to break at line breaks alone; a
// max_height of 0 or less sets no height limit.
bool TextSetter::Measure(float px, float spacing, float max_width, float max_height, const TextStyle& style) {
    lines_.clear();
    const int count = static_cast<int>(items_.size());
    if (count == 0) {
        total_height_ = 0;
        widest_ = 0;
        return true;
    }
    // Greedy breaking: a line ends at a break, or before the word that would cross the width.
    Line line;
    float pen = 0;
    int last_blank = -1;
    // Ends the current line before index end and starts the next one there, so lines cover the
    // items without gaps. The pen and the last blank belong to one line and are reset with it.
    auto close = [&](int end, bool hard) {
        line.end = end;
        line.drawn_end = end;
        line.hard_break = hard;
        lines_.push_back(line);
        line = Line{};
        line.first = end;
        pen = 0;
        last_blank = -1;
    };
    for (int i = 0; i < count; ++i) {
        const MarkupItem& item = items_[size_t(i)];
        if (item.kind == MarkupItem::Kind::LineBreak) {
            close(i + 1, true);
            continue;
        }
        const float width = CharWidth(i, px, spacing);
        const bool blank = item.kind == MarkupItem::Kind::Char && chars_[size_t(i)].space;
        // Blanks never trigger a break; they hang past the edge and stay with the line they end.
        // The i > line.first test gives a line at least one character, even when that character
        // alone is wider than the limit.
        if (!blank && i > line.first && pen + width > max_width + kSlack) {
            if (last_blank >= line.first) {
                const int start = last_blank + 1;
                close(start, false);
                // The letters from the last blank up to i move to the new line, so the pen has to
                // count them again before character i is added.
                for (int j = start; j < i; ++j) pen += CharWidth(j, px, spacing);
            } else {
                close(i, false);
            }
        }
        pen += width;
        if (blank) last_blank = i;
    }
    // A text that ends with a break has an empty last line.
    if (line.first < count || lines_.empty() || lines_.back().hard_break) close(count, false);

    // The part of the font's line height not covered by ascender and descender, in ems. It is
    // clamped so that a font with a small line height does not pull lines into each other.
    const float gap = std::max(0.0f, font_->LineHeight() - (font_->Ascender() - font_->Descender()));
    const float extra = style.line_spacing * px;
    widest_ = 0;
    float baseline = 0;
    for (size_t k = 0; k < lines_.size(); ++k) {
        Line& l = lines_[k];
        l.ascender = 0;
        l.descender = 0;
        l.max_scale = 0;
        float width = 0;
        float visible_width = 0;
        for (int i = l.first; i < l.end; ++i) {
            const MarkupItem& item = items_[size_t(i)];
            const Char& c = chars_[size_t(i)];
            // A line break counts here too, so a line holding nothing but a break still gets the
            // height of the size in force at that break.
            l.ascender = std::max(l.ascender, c.ascender * item.scale * px);
            l.descender = std::min(l.descender, c.descender * item.scale * px);
            l.max_scale = std::max(l.max_scale, item.scale);
            width += CharWidth(i, px, spacing);
            // Keeps the width as of the last visible item. Trailing blanks therefore do not shift
            // centred or right-aligned lines, nor make a line count as too wide.
            if (item.kind != MarkupItem::Kind::LineBreak && !c.space) visible_width = width;
        }
        if (l.first == l.end) { // the empty line after a final break: the break's size
            const float scale = l.first > 0 ? items_[size_t(l.first - 1)].scale : 1.0f;
            l.ascender = font_->Ascender() * scale * px;
            l.descender = font_->Descender() * scale * px;
            l.max_scale = scale;
        }
        l.width = visible_width;
        widest_ = std::max(widest_, l.width);
        if (k == 0) {
            baseline = -l.ascender;
        } else {
            const Line& above = lines_[k - 1];
            // Baselines go down from 0 at the top of the text, so they are negative. With ascender
            // 8, descender -2, a scaled gap of 2 and no extra, the first is -8 and the second -8 -
            // 2 - 2 - 8 = -20; the height of the two lines is then 20 + 2 = 22.
            baseline += above.descender - gap * l.max_scale * px - extra - l.ascender;
        }
        l.baseline = baseline;
    }
    total_height_ = -(lines_.back().baseline + lines_.back().descender);
    const bool fits_height = max_height <= 0 || total_height_ <= max_height + kSlack;
    const bool fits_width = widest_ <= max_width + kSlack;
    return fits_height && fits_width;
}

// The output is reset first, so each early return leaves an empty layout whose bounds are a point
// at the centre of the box.
void TextSetter::Set(std::string_view text, const TextStyle& style, const glm::vec4& box, float unit, TextLayout& out) {
    out.quads.clear();
    out.lines.clear();
    out.sprite_textures.clear();
    out.size = {0, 0};
    out.char_count = 0;
    out.used_size = style.size;
    const glm::vec2 center{box.x + box.z * 0.5f, box.y + box.w * 0.5f};
    out.bounds_min = out.bounds_max = center;
    if (!Prepare(text, style)) return;
    out.char_count = static_cast<int>(items_.size());

    const glm::vec4& m = style.margins; // left, top, right, bottom
    const float inner_width = box.z > 0 ? std::max(0.0f, box.z - m.x - m.z) : 0.0f;
    const float inner_height = box.w > 0 ? std::max(0.0f, box.w - m.y - m.w) : 0.0f;
    const float unbounded = std::numeric_limits<float>::infinity();
    const bool wrap = style.wrap && box.z > 0;
    const float break_width = wrap ? inner_width : unbounded;
    // Without wrapping, break_width is infinite but the box still has an edge. This second limit
    // is what lets auto-size shrink, and the ellipsis shorten, an unwrapped line.
    const float fit_width = box.z > 0 ? inner_width : unbounded;
    const float spacing = style.character_spacing;

    auto fits = [&](float size) {
        // Breaking is at break_width; fitting also asks that no line is wider than the box.
        bool ok = Measure(size * unit, spacing, break_width, inner_height, style);
        return ok && widest_ <= fit_width + kSlack;
    };
    float size = style.size;
    if (style.auto_size && (box.z > 0 || box.w > 0)) {
        float lo = std::min(style.min_size, style.max_size);
        float hi = std::max(style.min_size, style.max_size);
        // Trying the largest size first settles text that fits without a search. If even the
        // smallest fails, it is used anyway and the overflow handling below deals with the rest.
        if (fits(hi)) {
            size = hi;
        } else if (!fits(lo)) {
            size = lo;
        } else {
            // From here lo fits and hi does not, and each step keeps it so; ending on lo gives a
            // size that was tested and fits. Starting from 10 to 74, 14 halvings leave 64 / 16384,
            // about 0.004.
            for (int step = 0; step < kAutoSizeSteps; ++step) {
                const float mid = (lo + hi) * 0.5f;
                (fits(mid) ? lo : hi) = mid;
            }
            size = lo;
        }
    }
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(size > 0)) return;
    // Needed even after the search, because the last trial may have been a size that failed and
    // lines_ would still hold its breaks.
    Measure(size * unit, spacing, break_width, inner_height, style);
    out.used_size = size;
    const float px = size * unit;

    // Overflow: keep the lines that fit the height (always the first), and mark an ellipsis.
    if (style.overflow != TextOverflow::Overflow && !lines_.empty()) {
        size_t kept = lines_.size();
        if (inner_height > 0) {
            kept = 1;
            // Compares the bottom of each line with the height. If line bottoms lie at 10, 22 and
            // 34 and the height is 25, two lines are kept.
            while (kept < lines_.size() && -(lines_[kept].baseline + lines_[kept].descender) <= inner_height + kSlack)
                ++kept;
        }
        const bool cut = kept < lines_.size();
        lines_.resize(kept);
        if (style.overflow == TextOverflow::Ellipsis) {
            if (cut) lines_.back().ellipsis = true;
            for (Line& l : lines_) {
                if (l.width > fit_width + kSlack) l.ellipsis = true;
            }
        }
        // Vertical alignment in EmitQuads works from this height, so it must cover the kept lines
        // alone.
        total_height_ = -(lines_.back().baseline + lines_.back().descender);
    }
    // The ellipsis replaces as many characters as it needs at the end of its line.
    if (ellipsis_font_ != font_.get()) {
        // Recorded before the lookup, so a font without an ellipsis is not asked again on each
        // call. Lines then lose their mark below and are drawn without one.
        ellipsis_font_ = font_.get();
        has_ellipsis_ = false;
        const int face = font_->FaceFor(kEllipsis);
        if (face >= 0) {
            shaped_.clear();
            font_->Shape(face, &kEllipsis, 1, shaped_);
            if (!shaped_.empty()) {
                ellipsis_ = {shaped_[0].glyph, face, 0, 0, shaped_[0].advance};
                has_ellipsis_ = true;
            }
        }
    }
    for (Line& l : lines_) {
        if (!l.ellipsis) continue;
        if (!has_ellipsis_) {
            l.ellipsis = false;
            continue;
        }
        // The ellipsis takes the scale of the line's last character, dropped or not. EmitQuads
        // uses the same expression; if the two differed, the glyph would not match the width
        // reserved here.
        const float scale = l.end > l.first ? items_[size_t(l.end - 1)].scale : 1.0f;
        const float ellipsis_width = (ellipsis_.advance * scale + spacing) * px;
        int end = l.end;
        float width = 0;
        for (int i = l.first; i < end; ++i) width += CharWidth(i, px, spacing);
        auto drop_tail = [&] {
            --end;
            width -= CharWidth(end, px, spacing);
        };
        // Three passes in order: drop the trailing break and blanks, drop characters until the
        // ellipsis fits, then drop blanks that this uncovered. With every width 1 and a limit of
        // 5, "one two three" is cut to "one " and then to "one", giving a width of 4 with the
        // ellipsis. If nothing is left, the ellipsis stands alone, even if too wide.
        while (end > l.first &&
               (items_[size_t(end - 1)].kind == MarkupItem::Kind::LineBreak || chars_[size_t(end - 1)].space))
            drop_tail();
        while (end > l.first && width + ellipsis_width > fit_width + kSlack) drop_tail();
        while (end > l.first && chars_[size_t(end - 1)].space) drop_tail();
        // Only drawn_end moves. The line's end still covers the dropped characters, so the range
        // reported in out.lines includes them.
        l.drawn_end = end;
        l.width = width + ellipsis_width;
    }
    widest_ = 0;
    for (const Line& l : lines_) widest_ = std::max(widest_, l.width);
    EmitQuads(style, box, px, spacing, out);
}

// Expects lines_ and total_height_ as Set leaves them after trimming. y points up here, so y_top
// is the highest edge of the text and the negative baselines are added to it.
void TextSetter::EmitQuads(const TextStyle& style, const glm::vec4& box, float px, float spacing, TextLayout& out) {
    const glm::vec4& m = style.margins;
    const float left = box.x + m.x;
    const float inner_width = box.z > 0 ? std::max(0.0f, box.z - m.x - m.z) : 0.0f;
    const float top = box.y + box.w - m.y;
    const float bottom = box.y + m.w;
    const float middle = (top + bottom) * 0.5f;
    if (lines_.empty()) return;

    float y_top = top;
    switch (style.vertical_align) {
        case TextVerticalAlign::Top: break;
        // With a box from 0 to 100, no margins and a text 22 high, the top goes to 50 + 11 = 61
        // and the bottom to 39. Text taller than the box sticks out equally at both ends.
        case TextVerticalAlign::Middle: y_top = middle + total_height_ * 0.5f; break;
        case TextVerticalAlign::Bottom: y_top = bottom + total_height_; break;
        case TextVerticalAlign::Baseline: y_top = middle - lines_[0].baseline; break;
    }

    // Corners run lower left, upper left, upper right, lower right. The lower edge takes uv.w and
    // the upper edge uv.y.
    auto add_quad = [&](GlyphQuad& q, float x0, float y0, float x1, float y1, const glm::vec4& uv, const Color& color) {
        q.corners[0] = {x0, y0, 0};
        q.corners[1] = {x0, y1, 0};
        q.corners[2] = {x1, y1, 0};
        q.corners[3] = {x1, y0, 0};
        q.uv[0] = {uv.x, uv.w};
        q.uv[1] = {uv.x, uv.y};
        q.uv[2] = {uv.z, uv.y};
        q.uv[3] = {uv.z, uv.w};
        for (Color& c : q.colors) c = color;
    };
    auto add_glyph = [&](const Glyph& g, float pen, float baseline, float scale, const Color& color, int index,
                         int line) {
        const Font::Glyph& info = font_->GetGlyph(g.face, g.id);
        GlyphQuad& q = out.quads.emplace_back();
        q.char_index = index;
        q.line = line;
        const float s = scale * px;
        if (info.empty) {
            // A glyph with no picture, such as a space, still gets a quad: a flat one along the
            // baseline, as wide as its advance, so its character has a place in the layout.
            add_quad(q, pen, baseline, pen + g.advance * s, baseline, {0, 0, 0, 0}, color);
            q.visible = false;
        } else {
            const float x = pen + g.x_offset * s;
            const float y = baseline + g.y_offset * s;
            add_quad(q, x + info.plane.x * s, y + info.plane.y * s, x + info.plane.z * s, y + info.plane.w * s, info.uv,
                     color);
            q.texture = info.page;
        }
    };

    // The glyphs drawn below, in the order they are drawn, rendered side by side first.
    wanted_.clear();
    // Must visit the same glyphs as the drawing loop further down, including the drawn_end limit
    // and the ellipsis.
    for (const Line& l : lines_) {
        for (int i = l.first; i < l.drawn_end; ++i) {
            if (items_[size_t(i)].kind != MarkupItem::Kind::Char) continue;
            const Char& c = chars_[size_t(i)];
            for (uint32_t g = c.first_glyph; g < c.first_glyph + c.glyph_count; ++g)
                wanted_.push_back({glyphs_[g].face, glyphs_[g].id});
        }
        if (l.ellipsis) wanted_.push_back({ellipsis_.face, ellipsis_.id});
    }
    font_->Prepare(wanted_);

    // The vertical extent is known already. The horizontal one starts inverted, so the first line
    // sets both sides and later lines can only widen it.
    out.bounds_min = {std::numeric_limits<float>::max(), y_top - total_height_};
    out.bounds_max = {std::numeric_limits<float>::lowest(), y_top};
    for (size_t k = 0; k < lines_.size(); ++k) {
        const Line& l = lines_[k];
        const int line_index = static_cast<int>(k);
        float x = left;
        float blank_extra = 0;
        switch (style.align) {
            case TextAlign::Left: break;
            case TextAlign::Center: x = left + (inner_width - l.width) * 0.5f; break;
            case TextAlign::Right: x = left + inner_width - l.width; break;
            case TextAlign::Justified: {
                // The last line, lines ended by a break and lines with an ellipsis keep their
                // natural spacing.
                const bool last = k + 1 == lines_.size() || l.hard_break || l.ellipsis;
                int blanks = 0;
                int visible_end = l.drawn_end;
                while (visible_end > l.first && (items_[size_t(visible_end - 1)].kind == MarkupItem::Kind::LineBreak ||
                                                 chars_[size_t(visible_end - 1)].space))
                    --visible_end;
                for (int i = l.first; i < visible_end; ++i) blanks += chars_[size_t(i)].space ? 1 : 0;
                // Shares the free width among the blanks before the last visible item: 100 wide, a
                // line of 88 and 3 blanks add 4 to each. Trailing blanks are left out of the count
                // because l.width leaves them out too.
                if (!last && blanks > 0 && inner_width > l.width) blank_extra = (inner_width - l.width) / blanks;
                break;
            }
        }
        const float baseline = y_top + l.baseline;
        out.lines.push_back({l.first, l.end - l.first, l.ascender, l.descender, baseline, l.width, x});
        out.bounds_min.x = std::min(out.bounds_min.x, x);
        out.bounds_max.x = std::max(out.bounds_max.x, x + l.width);

        float pen = x;
        for (int i = l.first; i < l.drawn_end; ++i) {
            const MarkupItem& item = items_[size_t(i)];
            const Char& c = chars_[size_t(i)];
            if (item.kind == MarkupItem::Kind::LineBreak) continue;
            const float s = item.scale * px;
            if (item.kind == MarkupItem::Kind::Sprite) {
                const Sprite& sprite = *item.sprite;
                GlyphQuad& q = out.quads.emplace_back();
                const float room = style.sprite_spacing * s;
                add_quad(q, pen + room, baseline - kSpriteDrop * s, pen + c.advance * s - room,
                         baseline + (kSpriteHeight - kSpriteDrop) * s, sprite.uv, item.color);
                q.char_index = i;
                q.line = line_index;
                q.is_sprite = true;
                auto found = std::find(out.sprite_textures.begin(), out.sprite_textures.end(), sprite.texture);
                // Sprite quads index out.sprite_textures, while glyph quads hold the font's page,
                // so is_sprite tells how to read this number. For a new texture the index equals
                // the current size, which is where the push_back on the next line puts it.
                q.texture = static_cast<int>(found - out.sprite_textures.begin());
                if (found == out.sprite_textures.end()) out.sprite_textures.push_back(sprite.texture);
            } else {
                float glyph_pen = pen;
                for (uint32_t g = c.first_glyph; g < c.first_glyph + c.glyph_count; ++g) {
                    add_glyph(glyphs_[g], glyph_pen, baseline, item.scale, item.color, i, line_index);
                    out.quads.back().codepoint = item.codepoint;
                    glyph_pen += glyphs_[g].advance * s;
                }
            }
            pen += CharWidth(i, px, spacing) + (c.space ? blank_extra : 0);
        }
        if (l.ellipsis) {
            const float scale = l.end > l.first ? items_[size_t(l.end - 1)].scale : 1.0f;
            // The ellipsis continues the colour of the last character still drawn, or is white
            // when none is left.
            const Color color = l.drawn_end > l.first ? items_[size_t(l.drawn_end - 1)].color : Color::White();
            add_glyph(ellipsis_, pen, baseline, scale, color, l.drawn_end, line_index);
            out.quads.back().codepoint = kEllipsis;
        }
    }
    out.size = out.bounds_max - out.bounds_min;
}

// Overwrites the same working buffers as Set. That does not disturb a later Set, which prepares
// and measures its text anew.
glm::vec2 TextSetter::PreferredSize(std::string_view text, const TextStyle& style, float unit) {
    if (!Prepare(text, style)) return {0, 0};
    const float size = style.auto_size ? std::max(style.min_size, style.max_size) : style.size;
    Measure(size * unit, style.character_spacing, std::numeric_limits<float>::infinity(), 0, style);
    const glm::vec4& m = style.margins;
    // No lines means a text without items, which takes up its margins alone; without a font the
    // result is zero, margins included.
    if (lines_.empty()) return {m.x + m.z, m.y + m.w};
    return {widest_ + m.x + m.z, total_height_ + m.y + m.w};
}

} // namespace engine
