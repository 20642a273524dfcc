#include "engine/canvas/image.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace engine {

namespace {
// Sprites are authored at this many pixels per world unit; one canvas unit is one such pixel.
constexpr float kReferencePixelsPerUnit = 100.0f;
// Beyond this many tiles a tiled image is stretched instead: a tiny sprite on a huge rectangle
// must not flood the draw list.
constexpr int kMaxTiles = 4096;

// A point of the drawn rectangle with its texture coordinate.
struct Corner {
    glm::vec2 position;
    glm::vec2 uv;
};

// Maps fractions of the drawn area (from the lower left) to places and texture coordinates.
struct Frame {
    glm::vec4 rect; // x, y, width, height
    glm::vec4 uv;   // u0, v0 (top), u1, v1 (bottom)

    glm::vec2 At(glm::vec2 f) const { return {rect.x + rect.z * f.x, rect.y + rect.w * f.y}; }
    glm::vec2 Uv(glm::vec2 f) const { return {uv.x + (uv.z - uv.x) * f.x, uv.w + (uv.y - uv.w) * f.y}; }
    Corner Point(glm::vec2 f) const { return {At(f), Uv(f)}; }
};

class QuadWriter {
public:
    QuadWriter(std::vector<Vertex>& out, const glm::mat4& world, uint32_t color)
        : out_(out), world_(world), color_(color) {}
    void Add(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        for (const Corner* p : {&a, &b, &c, &d}) {
            out_.push_back({glm::vec3(world_ * glm::vec4(p->position, 0.0f, 1.0f)), p->uv, color_});
        }
    }
    // A quad over fractions f0..f1 of a frame.
    void Span(const Frame& frame, glm::vec2 f0, glm::vec2 f1) {
        Add(frame.Point(f0), frame.Point({f0.x, f1.y}), frame.Point(f1), frame.Point({f1.x, f0.y}));
    }

private:
    std::vector<Vertex>& out_;
    const glm::mat4& world_;
    uint32_t color_;
};

// The rectangle shrunk to the sprite's aspect, kept in place by the pivot.
glm::vec4 KeepAspect(glm::vec4 r, glm::vec2 pivot, glm::vec2 sprite_size) {
    if (!(sprite_size.x > 0.0f) || !(sprite_size.y > 0.0f) || !(r.w > 0.0f)) return r;
    float aspect = sprite_size.x / sprite_size.y;
    if (r.z / r.w > aspect) {
        float w = r.w * aspect;
        r.x += (r.z - w) * pivot.x;
        r.z = w;
    } else {
        float h = r.z / aspect;
        r.y += (r.w - h) * pivot.y;
        r.w = h;
    }
    return r;
}

// A clock wipe from the top, clockwise: each quarter around the centre is one quad, a triangle
// (its last corner doubled) while the sweep has not yet passed the quarter's corner.
void Radial(QuadWriter& quads, const Frame& frame, float amount) {
    const glm::vec2 c{0.5f, 0.5f};
    const glm::vec2 quarters[4][3] = {
        {{0.5f, 1}, {1, 1}, {1, 0.5f}},
        {{1, 0.5f}, {1, 0}, {0.5f, 0}},
        {{0.5f, 0}, {0, 0}, {0, 0.5f}},
        {{0, 0.5f}, {0, 1}, {0.5f, 1}},
    };
    for (int q = 0; q < 4; ++q) {
        float part = std::clamp(amount * 4.0f - static_cast<float>(q), 0.0f, 1.0f);
        if (part <= 0.0f) break;
        glm::vec2 s = quarters[q][0], k = quarters[q][1], e = quarters[q][2];
        float angle = glm::radians(part * 90.0f);
        // (u, v): u runs from the centre towards the quarter's end, v towards its start.
        glm::vec2 uv_point = angle <= glm::radians(45.0f) ? glm::vec2(std::tan(angle), 1.0f)
                                                          : glm::vec2(1.0f, std::cos(angle) / std::sin(angle));
        glm::vec2 p = c + uv_point.x * (e - c) + uv_point.y * (s - c);
        if (angle <= glm::radians(45.0f)) {
            quads.Add(frame.Point(c), frame.Point(s), frame.Point(p), frame.Point(p));
        } else {
            quads.Add(frame.Point(c), frame.Point(s), frame.Point(k), frame.Point(p));
        }
    }
}

void Sliced(QuadWriter& quads, const Frame& frame, const Sprite& sprite) {
    glm::vec4 r = frame.rect;
    float to_units = kReferencePixelsPerUnit / sprite.pixels_per_unit;
    glm::vec4 b = sprite.border * to_units; // left, bottom, right, top
    // Borders wider than the rectangle shrink together so the middle never turns inside out.
    if (b.x + b.z > r.z && b.x + b.z > 0.0f) {
        float k = r.z / (b.x + b.z);
        b.x *= k;
        b.z *= k;
    }
    if (b.y + b.w > r.w && b.y + b.w > 0.0f) {
        float k = r.w / (b.y + b.w);
        b.y *= k;
        b.w *= k;
    }
    float xs[4] = {r.x, r.x + b.x, r.x + r.z - b.z, r.x + r.z};
    float ys[4] = {r.y, r.y + b.y, r.y + r.w - b.w, r.y + r.w};
    glm::vec2 size = glm::max(sprite.size, glm::vec2(1.0f));
    float us[4] = {0, sprite.border.x / size.x, 1 - sprite.border.z / size.x, 1};
    float vs[4] = {0, sprite.border.y / size.y, 1 - sprite.border.w / size.y, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            auto corner = [&](int i, int j) { return Corner{{xs[i], ys[j]}, frame.Uv({us[i], vs[j]})}; };
            quads.Add(corner(x, y), corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y));
        }
    }
}

bool Tiled(QuadWriter& quads, const Frame& frame, const Sprite& sprite) {
    glm::vec2 tile = sprite.size * (kReferencePixelsPerUnit / sprite.pixels_per_unit);
    glm::vec4 r = frame.rect;
    if (!(tile.x > 0.0f) || !(tile.y > 0.0f)) return false;
    float nx = std::ceil(r.z / tile.x);
    float ny = std::ceil(r.w / tile.y);
    if (!(nx * ny <= static_cast<float>(kMaxTiles))) return false;
    for (int j = 0; j < static_cast<int>(ny); ++j) {
        for (int i = 0; i < static_cast<int>(nx); ++i) {
            glm::vec2 p0{r.x + tile.x * static_cast<float>(i), r.y + tile.y * static_cast<float>(j)};
            glm::vec2 p1 = glm::min(p0 + tile, glm::vec2(r.x + r.z, r.y + r.w));
            glm::vec2 f = (p1 - p0) / tile; // the last row and column show only part of the tile
            Frame one{{p0, tile}, frame.uv};
            quads.Span(one, {0, 0}, f);
        }
    }
    return true;
}
} // namespace

void Image::SetFillAmount(float amount) {
    fill_amount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    RectTransform* rect = Rect();
    if (!sprite_ || !rect) return;
    glm::vec2 size = sprite_->size * (kReferencePixelsPerUnit / sprite_->pixels_per_unit);
    rect->SetSizeWithCurrentAnchors(0, size.x);
    rect->SetSizeWithCurrentAnchors(1, size.y);
}

void Image::BuildQuads(std::vector<Vertex>& out) const {
    RectTransform* rect = Rect();
    if (!rect) return;
    Frame frame{rect->Rect(), sprite_ ? sprite_->uv : glm::vec4(0, 0, 1, 1)};
    bool keep_aspect = preserve_aspect_ && sprite_ && (type_ == Type::Simple || type_ == Type::Filled);
    if (keep_aspect) frame.rect = KeepAspect(frame.rect, rect->Pivot(), sprite_->size);
    if (!(frame.rect.z > 0.0f) || !(frame.rect.w > 0.0f)) return;

    QuadWriter quads(out, GetNode()->WorldMatrix(), GetColor().WithAlpha(InheritedAlpha()).Pack());
    switch (type_) {
        case Type::Sliced:
            if (sprite_ && sprite_->Sliced()) return Sliced(quads, frame, *sprite_);
            break;
        case Type::Tiled:
            if (sprite_ && Tiled(quads, frame, *sprite_)) return;
            break;
        case Type::Filled: {
            float f = fill_amount_;
            if (f <= 0.0f) return;
            bool from_end = fill_origin_ == 1;
            switch (fill_method_) {
                case FillMethod::Horizontal: return quads.Span(frame, {from_end ? 1 - f : 0, 0}, {from_end ? 1 : f, 1});
                case FillMethod::Vertical: return quads.Span(frame, {0, from_end ? 1 - f : 0}, {1, from_end ? 1 : f});
                case FillMethod::Radial360: return Radial(quads, frame, f);
            }
            break;
        }
        case Type::Simple: break;
    }
    quads.Span(frame, {0, 0}, {1, 1});
}

void Image::Collect(DrawList& list, const Camera&) {
    if (!(InheritedAlpha() > 0.0f)) return;
    DrawState state;
    if (!MakeGraphicState(sprite_ ? sprite_->texture : nullptr, &state)) return;
    // A shine's band crosses this sprite, not the whole atlas page it sits on: one material is
    // shared by every image of an effect, so each image gives its own part of the page.
    if (sprite_ && state.material->shader == ShaderKind::Shine && !state.properties.Has("_Rect"))
        state.properties.SetVector("_Rect", sprite_->uv);
    scratch_.clear();
    BuildQuads(scratch_);
    if (scratch_.empty()) return;
    Vertex* v = list.AddQuads(std::move(state), static_cast<uint32_t>(scratch_.size() / 4));
    std::copy(scratch_.begin(), scratch_.end(), v);
}

} // namespace engine
