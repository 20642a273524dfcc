#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_program.h"
#include "engine/render/pixel_box.h"
#include "engine/render/shader_sources.h"
#include "engine/render/texture_release.h"
#include "engine/system/memory.h"

namespace engine {

namespace {

constexpr size_t kShaderKinds = static_cast<size_t>(ShaderKind::Unlit3D) + 1;
// After one program per kind: the text programs that leave out the outline, the shadow or both,
// and those whose shadow lies right under the glyph, with the outline and without.
constexpr size_t kTextOutlined = kShaderKinds;
constexpr size_t kTextShadowed = kShaderKinds + 1;
constexpr size_t kTextFace = kShaderKinds + 2;
constexpr size_t kTextUnder = kShaderKinds + 3;
constexpr size_t kTextShadowedUnder = kShaderKinds + 4;
// Then the sprite programs without a cut-off: tinted by the vertex colour, and not.
constexpr size_t kSpriteTinted = kShaderKinds + 5;
constexpr size_t kSpriteUntinted = kShaderKinds + 6;
constexpr size_t kPrograms = kShaderKinds + 7;
constexpr GLint kMainTextureUnit = 0;
// Uploads bind here, so they never disturb the units a draw has already set up.
constexpr GLint kUploadUnit = 7;

// Names a material may use for a value that a program knows under another name: the interface
// shine sweeps by "_ShineLocation".
struct Alias {
    ShaderKind kind;
    const char* uniform;
    const char* value;
};
constexpr Alias kAliases[] = {{ShaderKind::Shine, "_Progress", "_ShineLocation"}};

struct UniformSlot {
    std::string name;
    GLint location;
    GLenum type;
};

struct SamplerSlot {
    std::string name;
    GLint location;
    GLint unit;
};

struct Program {
    GLuint id = 0;
    GLint view_proj = -1;
    std::vector<UniformSlot> uniforms;
    std::vector<SamplerSlot> samplers; // besides the main texture
    uint64_t view_proj_frame = 0;      // the camera pass whose matrix the program holds
};

bool BuildProgram(size_t index, Program& out, std::string* error) {
    const bool sprite = index == kSpriteTinted || index == kSpriteUntinted;
    const auto kind = static_cast<ShaderKind>(index < kShaderKinds ? index
                                              : sprite             ? static_cast<size_t>(ShaderKind::Sprite)
                                                                   : static_cast<size_t>(ShaderKind::Text));
    const bool under = index == kTextUnder || index == kTextShadowedUnder;
    const ShaderSources sources = index < kShaderKinds ? SourcesFor(kind)
                                  : sprite             ? PlainSpriteSourcesFor(index == kSpriteTinted)
                                                       : TextSourcesFor(index == kTextOutlined || index == kTextUnder,
                                                                        index == kTextShadowed || under, under);
    std::string why;
    const GLuint program = gl::LinkProgram(sources.vertex, sources.fragment, &why);
    if (!program) {
        if (error) *error = fmt::format("the shaders of '{}': {}", ShaderKindName(kind), why);
        return false;
    }
    out = Program{};
    out.id = program;
    out.view_proj = glGetUniformLocation(program, "u_view_proj");
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    GLint next_unit = kMainTextureUnit + 1;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(name), nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        if (location < 0 || std::strcmp(name, "u_view_proj") == 0) continue;
        if (type == GL_SAMPLER_2D) {
            if (std::strcmp(name, "_MainTex") == 0) {
                glUniform1i(location, kMainTextureUnit);
            } else {
                glUniform1i(location, next_unit);
                out.samplers.push_back({name, location, next_unit++});
            }
        } else {
            out.uniforms.push_back({name, location, type});
        }
    }
    return true;
}

// What one item drew: its state and the vertices it used, in index order. Two frames whose
// leading items have equal signatures put the same pixels on the screen up to there.
struct ItemSignature {
    TexturePtr texture;
    uint64_t texture_version = 0;
    MaterialPtr material;
    // The material's own values too: images that share a material (a shine's) change with it.
    MaterialProperties material_values;
    MaterialProperties properties;
    glm::vec4 clip{0.0f};
    std::vector<Vertex> vertices;

    bool Matches(const DrawList::Item& item, const std::vector<Vertex>& all,
                 const std::vector<uint32_t>& indices) const {
        if (texture != item.state.texture || material != item.state.material || clip != item.state.clip ||
            (texture && texture_version != texture->Version()) || vertices.size() != item.index_count ||
            !(properties == item.state.properties) || (material && !(material_values == material->properties)))
            return false;
        for (uint32_t i = 0; i < item.index_count; ++i) {
            const Vertex& a = vertices[i];
            const Vertex& b = all[indices[item.first_index + i]];
            if (a.position != b.position || a.uv != b.uv || a.color != b.color) return false;
        }
        return true;
    }
    void Take(const DrawList::Item& item, const std::vector<Vertex>& all, const std::vector<uint32_t>& indices) {
        texture = item.state.texture;
        texture_version = texture ? texture->Version() : 0;
        material = item.state.material;
        // Assigned in place, so that a frame like the one before allocates nothing.
        if (material) {
            material_values = material->properties;
        } else {
            material_values = {};
        }
        properties = item.state.properties;
        clip = item.state.clip;
        vertices.resize(item.index_count);
        for (uint32_t i = 0; i < item.index_count; ++i) vertices[i] = all[indices[item.first_index + i]];
    }
};

// A camera's picture after its leading items, kept while those items stay as they were: a still
// backdrop of several layers then costs one copy a frame instead of drawing every layer again.
struct PrefixCache {
    const Camera* camera = nullptr;
    bool used = false; // this frame
    GLuint texture = 0;
    GLuint framebuffer = 0;
    int width = 0; // the frame's size when the list was last seen
    int height = 0;
    int texture_width = 0; // the picture's own size, which a resized window outgrows
    int texture_height = 0;
    glm::mat4 view_proj{0.0f};
    glm::ivec4 viewport{0};
    Color background;
    bool layer = false;              // kept over nothing, for a camera that draws over others
    std::vector<ItemSignature> last; // the whole list of the frame before
    size_t stable = 0;               // leading items equal to the frame before, then
    size_t cached = 0;               // items in the picture; zero: none
    PixelBox painted;                // what those items may touch, for a camera that draws over others

    void Free() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (texture) glDeleteTextures(1, &texture);
        framebuffer = texture = 0;
        texture_width = texture_height = 0;
        cached = 0;
    }
};

// An item the cache may hold: drawn with colour only, as the screen would draw it.
// Textures besides the main one are not followed for changes, so their users are drawn anew.
bool Cacheable(const DrawState& state) {
    return state.stencil.mode == StencilState::Mode::None && !state.depth_test && state.properties.Textures().empty() &&
           (!state.material || state.material->properties.Textures().empty());
}

// An item a camera that draws over the cameras before it may keep: one blended the usual way,
// whose colour and coverage kept over nothing then lay over what lies below as the item itself
// would. Light added on top adds to its coverage too, so it is drawn anew.
bool Layerable(const DrawState& state) {
    return Cacheable(state) && !(state.material && state.material->shader == ShaderKind::Additive);
}

// A point in framebuffer pixels; false when it lies behind the camera.
bool ToPixels(const glm::mat4& view_proj, const glm::vec3& position, const PixelBox& viewport, glm::vec2& out) {
    const glm::vec4 clip = view_proj * glm::vec4(position, 1.0f);
    if (clip.w <= 0.0f) return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    out = {static_cast<float>(viewport.x0) + (ndc.x * 0.5f + 0.5f) * static_cast<float>(viewport.x1 - viewport.x0),
           static_cast<float>(viewport.y0) + (ndc.y * 0.5f + 0.5f) * static_cast<float>(viewport.y1 - viewport.y0)};
    return true;
}

// Whether a point lies between the camera's near and far planes, a little inside, so that the
// camera does not clip it away.
bool WithinDepth(const glm::mat4& view_proj, const glm::vec3& position) {
    const glm::vec4 clip = view_proj * glm::vec4(position, 1.0f);
    return std::abs(clip.z) < clip.w * (1.0f - 1e-5f);
}

// The pixels around some points, within the viewport; all of it once a point lies behind the
// camera.
class PixelExtent {
public:
    PixelExtent(const glm::mat4& view_proj, const PixelBox& viewport) : view_proj_(view_proj), viewport_(viewport) {}
    // False once the extent is the whole viewport.
    bool Add(const glm::vec3& position) {
        glm::vec2 p;
        if (!ToPixels(view_proj_, position, viewport_, p)) {
            behind_ = true;
            return false;
        }
        lo_ = glm::min(lo_, p);
        hi_ = glm::max(hi_, p);
        return !behind_;
    }
    PixelBox Box() const {
        if (behind_) return viewport_;
        return PixelBox{static_cast<int>(std::floor(lo_.x)) - 1, static_cast<int>(std::floor(lo_.y)) - 1,
                        static_cast<int>(std::ceil(hi_.x)) + 1, static_cast<int>(std::ceil(hi_.y)) + 1}
            .Intersect(viewport_);
    }

private:
    const glm::mat4& view_proj_;
    const PixelBox& viewport_;
    glm::vec2 lo_{1e30f}, hi_{-1e30f};
    bool behind_ = false;
};

// The pixels a run of items may touch, within the viewport.
PixelBox Bounds(const std::vector<DrawList::Item>& items, size_t from, size_t to, const std::vector<Vertex>& vertices,
                const std::vector<uint32_t>& indices, const glm::mat4& view_proj, const PixelBox& viewport) {
    PixelExtent extent(view_proj, viewport);
    for (size_t i = from; i < to; ++i) {
        for (uint32_t k = 0; k < items[i].index_count; ++k) {
            if (!extent.Add(vertices[indices[items[i].first_index + k]].position)) return viewport;
        }
    }
    return extent.Box();
}

// The pixels an item of the frame before may have touched.
PixelBox KeptBounds(const ItemSignature& kept, const glm::mat4& view_proj, const PixelBox& viewport) {
    PixelExtent extent(view_proj, viewport);
    for (const Vertex& vertex : kept.vertices) {
        if (!extent.Add(vertex.position)) return viewport;
    }
    return extent.Box();
}

// Below this many pixels a box is not worth keeping as a cover, nor a quad worth searching for
// the opaque part of its picture.
constexpr int64_t kSmallestCover = 32 * 32;

// The pixels that quad `q` (its first index) of an item surely paints over with opaque colour.
// The quad must stand square to the screen within the camera's depth range at full vertex alpha,
// and the item must be drawn plainly (see DrawsOpaque), so those pixels end up exactly the
// texels' colour. A quad whose picture is opaque only in part (a frame's rounded corner, the rim
// of a card) gives the pixels of the largest opaque rectangle of its texels.
PixelBox OpaqueQuad(const DrawList::Item& item, uint32_t q, const Texture& texture, const std::vector<Vertex>& vertices,
                    const std::vector<uint32_t>& indices, const glm::mat4& view_proj, const PixelBox& viewport) {
    glm::vec2 lo{1e30f}, hi{-1e30f}, uv_lo{1e30f}, uv_hi{-1e30f};
    glm::vec2 corners[6];
    glm::vec2 uvs[6];
    for (uint32_t k = 0; k < 6; ++k) {
        const Vertex& v = vertices[indices[item.first_index + q + k]];
        if ((v.color >> 24) != 255 || !WithinDepth(view_proj, v.position) ||
            !ToPixels(view_proj, v.position, viewport, corners[k]))
            return {};
        uvs[k] = v.uv;
        lo = glm::min(lo, corners[k]);
        hi = glm::max(hi, corners[k]);
        uv_lo = glm::min(uv_lo, v.uv);
        uv_hi = glm::max(uv_hi, v.uv);
    }
    // Two triangles that fill their bounding rectangle: every corner on it, areas adding up.
    constexpr float kSlack = 0.01f;
    bool left[6], bottom[6];
    float area = 0.0f;
    for (int k = 0; k < 6; ++k) {
        const glm::vec2& c = corners[k];
        left[k] = std::abs(c.x - lo.x) < kSlack;
        bottom[k] = std::abs(c.y - lo.y) < kSlack;
        if ((!left[k] && std::abs(c.x - hi.x) >= kSlack) || (!bottom[k] && std::abs(c.y - hi.y) >= kSlack)) return {};
    }
    for (int t = 0; t < 6; t += 3) {
        const glm::vec2 a = corners[t + 1] - corners[t], b = corners[t + 2] - corners[t];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    const float rect = (hi.x - lo.x) * (hi.y - lo.y);
    if (rect <= 1.0f || std::abs(area - rect) > rect * 1e-3f) return {};
    // The pixels whose centres lie inside the quad, a little inside against the rasteriser's
    // rounding: the quad paints each of them. So do the two quads on either side of a seam.
    constexpr float kEdge = 1.0f / 64.0f;
    const PixelBox inside =
        PixelBox{static_cast<int>(std::floor(lo.x - 0.5f + kEdge)) + 1,
                 static_cast<int>(std::floor(lo.y - 0.5f + kEdge)) + 1,
                 static_cast<int>(std::ceil(hi.x - 0.5f - kEdge)), static_cast<int>(std::ceil(hi.y - 0.5f - kEdge))}
            .Intersect(viewport);
    // Linear filtering reaches half a texel past the corners' coordinates; the edge clamps.
    const float w = static_cast<float>(texture.Width()), h = static_cast<float>(texture.Height());
    const int tx0 = std::max(static_cast<int>(std::floor(uv_lo.x * w)) - 1, 0);
    const int ty0 = std::max(static_cast<int>(std::floor(uv_lo.y * h)) - 1, 0);
    const int tx1 = std::min(static_cast<int>(std::ceil(uv_hi.x * w)) + 1, texture.Width());
    const int ty1 = std::min(static_cast<int>(std::ceil(uv_hi.y * h)) + 1, texture.Height());
    if (texture.Opaque(tx0, ty0, tx1, ty1)) return inside;
    if (inside.Area() < kSmallestCover) return {};

    // Part of the picture: its texels must run along the screen's axes, u across and v up or
    // down, so that a rectangle of texels shows as a rectangle of pixels.
    glm::vec2 uv_at_lo{0.0f}, uv_at_hi{0.0f}; // at the quad's left (u) and bottom (v) edges, and opposite
    for (int k = 0; k < 6; ++k) {
        (left[k] ? uv_at_lo : uv_at_hi).x = uvs[k].x;
        (bottom[k] ? uv_at_lo : uv_at_hi).y = uvs[k].y;
    }
    constexpr float kSame = 1e-5f;
    for (int k = 0; k < 6; ++k) {
        if (std::abs(uvs[k].x - (left[k] ? uv_at_lo : uv_at_hi).x) > kSame ||
            std::abs(uvs[k].y - (bottom[k] ? uv_at_lo : uv_at_hi).y) > kSame)
            return {};
    }
    if (std::abs(uv_at_hi.x - uv_at_lo.x) < kSame || std::abs(uv_at_hi.y - uv_at_lo.y) < kSame) return {};
    // The texels a texel beyond the quad count too: where they are opaque as well, the opaque
    // part reaches the quad's edge and meets the next quad's.
    const Texture::TexelBox opaque = texture.LargestOpaque(tx0, ty0, tx1, ty1);
    if (opaque.Empty()) return {};
    // A sample point reads the texels within half a texel of it (one, without filtering).
    const glm::vec2 safe_lo{(static_cast<float>(opaque.x0) + 0.5f) / w, (static_cast<float>(opaque.y0) + 0.5f) / h};
    const glm::vec2 safe_hi{(static_cast<float>(opaque.x1) - 0.5f) / w, (static_cast<float>(opaque.y1) - 0.5f) / h};
    if (safe_lo.x >= safe_hi.x || safe_lo.y >= safe_hi.y) return {};
    // The pixels whose centres fall between the screen places of those sample points.
    const glm::vec2 a = lo + (safe_lo - uv_at_lo) / (uv_at_hi - uv_at_lo) * (hi - lo);
    const glm::vec2 b = lo + (safe_hi - uv_at_lo) / (uv_at_hi - uv_at_lo) * (hi - lo);
    const glm::vec2 from = glm::min(a, b) + kEdge, to = glm::max(a, b) - kEdge;
    return PixelBox{static_cast<int>(std::ceil(from.x - 0.5f)), static_cast<int>(std::ceil(from.y - 0.5f)),
                    static_cast<int>(std::floor(to.x - 0.5f)) + 1, static_cast<int>(std::floor(to.y - 0.5f)) + 1}
        .Intersect(inside);
}

// Sorts the first `count` values of a short array in place. It goes by index within the array:
// std::sort's unrolled start trips the compiler's bounds warnings on arrays this short, and the
// sanitizer's object-size check misreads a pointer walked back through one.
template <typename T, size_t N, typename Less = std::less<T>>
void SortFew(std::array<T, N>& values, int count, Less less = {}) {
    for (int at = 1; at < count; ++at) {
        for (int k = at; k > 0 && less(values[k], values[k - 1]); --k) std::swap(values[k], values[k - 1]);
    }
}

// Sorts the first `count` values and drops repeats; returns how many are left.
template <size_t N>
int SortUnique(std::array<int, N>& values, int count) {
    SortFew(values, count);
    return static_cast<int>(std::unique(values.begin(), values.begin() + count) - values.begin());
}

// The largest box that lies wholly within the union of `boxes`. Their edges cut the plane into a
// grid of cells, each inside the union or not; row by row, each column's run of inside cells up to
// that row, and for each column the widest span of columns whose runs are at least as tall.
template <size_t N>
PixelBox LargestWithin(const std::array<PixelBox, N>& boxes, int count) {
    std::array<int, 2 * N> xs, ys;
    for (int k = 0; k < count; ++k) {
        xs[2 * k] = boxes[k].x0;
        xs[2 * k + 1] = boxes[k].x1;
        ys[2 * k] = boxes[k].y0;
        ys[2 * k + 1] = boxes[k].y1;
    }
    const int columns = SortUnique(xs, 2 * count) - 1;
    const int rows = SortUnique(ys, 2 * count) - 1;
    std::array<int, 2 * N> tall{}; // pixels, of the column's run up to this row
    std::array<int, 2 * N + 1> stack;
    PixelBox best;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const bool inside = std::any_of(boxes.begin(), boxes.begin() + count, [&](const PixelBox& b) {
                return b.x0 <= xs[c] && xs[c + 1] <= b.x1 && b.y0 <= ys[r] && ys[r + 1] <= b.y1;
            });
            tall[c] = inside ? tall[c] + ys[r + 1] - ys[r] : 0;
        }
        int depth = 0;
        for (int c = 0; c <= columns; ++c) {
            const int height = c < columns ? tall[c] : 0;
            while (depth > 0 && tall[stack[depth - 1]] >= height) {
                const int run = tall[stack[--depth]];
                const int left = depth > 0 ? stack[depth - 1] + 1 : 0;
                const PixelBox box{xs[left], ys[r + 1] - run, xs[c], ys[r + 1]};
                if (run > 0 && box.Area() > best.Area()) best = box;
            }
            stack[depth++] = c;
        }
    }
    return best;
}

// A few boxes of pixels that opaque items paint over later in the frame; they may overlap. A box
// that meets kept ones brings in the largest box within all of them together, so the pieces of a
// sliced frame come together as one box, and a board with the panel on it as a larger one.
struct Cover {
    static constexpr int kMaxBoxes = 8;
    std::array<PixelBox, kMaxBoxes> boxes{};
    int count = 0;

    // Whether the cover grew.
    bool Add(const PixelBox& box) {
        if (box.Empty() || std::any_of(boxes.begin(), boxes.begin() + count,
                                       [&box](const PixelBox& kept) { return box.Within(kept); }))
            return false;
        std::array<PixelBox, kMaxBoxes + 2> all;
        std::copy(boxes.begin(), boxes.begin() + count, all.begin());
        int n = count;
        all[n++] = box;
        const bool meets = std::any_of(boxes.begin(), boxes.begin() + count, [&box](const PixelBox& kept) {
            return kept.x0 <= box.x1 && box.x0 <= kept.x1 && kept.y0 <= box.y1 && box.y0 <= kept.y1;
        });
        if (meets) {
            const PixelBox largest = LargestWithin(all, n);
            if (largest.Area() > box.Area()) all[n++] = largest;
        }
        // What lies within another box goes; the smallest boxes give way past the most kept.
        count = 0;
        for (int k = 0; k < n; ++k) {
            bool within = false;
            for (int o = 0; o < n && !within; ++o) {
                within = o != k && all[k].Within(all[o]) && (all[k] != all[o] || o < k);
            }
            if (!within) all[count++] = all[k];
        }
        SortFew(all, count, [](const PixelBox& a, const PixelBox& b) { return a.Area() > b.Area(); });
        count = std::min(count, kMaxBoxes);
        std::copy(all.begin(), all.begin() + count, boxes.begin());
        return true;
    }
};

// What is left of `bounds` outside every one of `boxes`, as boxes that do not overlap: the rows
// between the boxes' edges, each cut into its free spans, with the spans that go on unchanged
// from row to row joined. The number of boxes, or -1 when that would be more than kMostParts.
int Uncovered(const PixelBox& bounds, const PixelBox* boxes, int box_count, PixelParts& out) {
    if (bounds.Empty()) return 0;
    std::array<PixelBox, Cover::kMaxBoxes> cuts;
    int cut_count = 0;
    for (int k = 0; k < box_count && k < Cover::kMaxBoxes; ++k) {
        const PixelBox cut = boxes[k].Intersect(bounds);
        if (!cut.Empty()) cuts[cut_count++] = cut;
    }
    if (cut_count == 0) {
        out[0] = bounds;
        return 1;
    }
    std::array<int, 2 * Cover::kMaxBoxes + 2> edges;
    int edge_count = 0;
    edges[edge_count++] = bounds.y0;
    edges[edge_count++] = bounds.y1;
    for (int k = 0; k < cut_count; ++k) {
        edges[edge_count++] = cuts[k].y0;
        edges[edge_count++] = cuts[k].y1;
    }
    SortFew(edges, edge_count);
    edge_count = static_cast<int>(std::unique(edges.begin(), edges.begin() + edge_count) - edges.begin());

    struct Span {
        int x0;
        int x1;
        int y0; // where the part that this span makes began
    };
    std::array<Span, Cover::kMaxBoxes + 1> open, row;
    int open_count = 0;
    int n = 0;
    const auto close = [&](const Span& span, int y1) {
        if (n == kMostParts) return false;
        out[n++] = {span.x0, span.y0, span.x1, y1};
        return true;
    };
    for (int e = 0; e + 1 < edge_count; ++e) {
        const int y0 = edges[e], y1 = edges[e + 1];
        // The boxes across this row, from the left; what lies between them is free.
        std::array<std::pair<int, int>, Cover::kMaxBoxes> across;
        int across_count = 0;
        for (int k = 0; k < cut_count; ++k) {
            if (cuts[k].y0 <= y0 && cuts[k].y1 >= y1) across[across_count++] = {cuts[k].x0, cuts[k].x1};
        }
        SortFew(across, across_count);
        int row_count = 0;
        int x = bounds.x0;
        for (int k = 0; k <= across_count; ++k) {
            const int until = k < across_count ? across[k].first : bounds.x1;
            if (until > x) row[row_count++] = {x, until, y0};
            if (k < across_count) x = std::max(x, across[k].second);
        }
        // Spans that go on from the row below keep their part; the others end or begin here.
        for (int o = 0; o < open_count; ++o) {
            auto same = std::find_if(row.begin(), row.begin() + row_count,
                                     [&](const Span& span) { return span.x0 == open[o].x0 && span.x1 == open[o].x1; });
            if (same != row.begin() + row_count) {
                same->y0 = open[o].y0;
            } else if (!close(open[o], y0)) {
                return -1;
            }
        }
        open = row;
        open_count = row_count;
    }
    for (int o = 0; o < open_count; ++o) {
        if (!close(open[o], bounds.y1)) return -1;
    }
    return n;
}

// Drawing a run again for another part costs about as much as painting this many pixels, and
// more for each of its indices.
constexpr int64_t kPixelsPerPart = 8192;
constexpr int64_t kPixelsPerIndex = 16;

// The parts to draw a run in, which paints `bounds` when drawn whole, so that the boxes of the
// cover are left out where that saves more than the parts cost: the box that hides most of the
// run first, then each further one that makes the whole cheaper. A run wholly hidden has none.
// `cost`, when given, receives what the parts cost in pixels, their draw calls counted.
int PartsAround(const PixelBox& bounds, const Cover& cover, uint32_t index_count, PixelParts& out,
                int64_t* cost = nullptr) {
    if (cost) *cost = 0;
    if (bounds.Empty()) return 0;
    const int64_t per_part = kPixelsPerPart + kPixelsPerIndex * int64_t{index_count};
    out[0] = bounds;
    int best_count = 1;
    int64_t best_cost = bounds.Area() + per_part;
    std::array<PixelBox, Cover::kMaxBoxes> order = cover.boxes;
    SortFew(order, cover.count, [&bounds](const PixelBox& a, const PixelBox& b) {
        return a.Intersect(bounds).Area() > b.Intersect(bounds).Area();
    });
    std::array<PixelBox, Cover::kMaxBoxes> chosen;
    int chosen_count = 0;
    PixelParts parts;
    for (int k = 0; k < cover.count && !order[k].Intersect(bounds).Empty(); ++k) {
        chosen[chosen_count] = order[k];
        int count = Uncovered(bounds, chosen.data(), chosen_count + 1, parts);
        if (count < 0) continue;
        count = JoinParts(parts, count, per_part);
        int64_t cost = count * per_part;
        for (int p = 0; p < count; ++p) cost += parts[p].Area();
        if (cost >= best_cost) continue;
        ++chosen_count;
        best_cost = cost;
        best_count = count;
        out = parts;
        if (count == 0) break;
    }
    if (cost) *cost = best_cost;
    return best_count;
}

// What drawing a run that paints `bounds` around `cover` costs, in pixels.
int64_t CostAround(const PixelBox& bounds, const Cover& cover, uint32_t index_count) {
    PixelParts parts;
    int64_t cost = 0;
    PartsAround(bounds, cover, index_count, parts, &cost);
    return cost;
}

// Items that only paint colour where they are drawn: leaving out pixels that something opaque
// paints over later changes nothing. Mask shapes and depth-tested meshes leave more behind.
bool Occludable(const DrawState& state) {
    return !state.depth_test &&
           (state.stencil.mode == StencilState::Mode::None || state.stencil.mode == StencilState::Mode::TestEqual ||
            state.stencil.mode == StencilState::Mode::TestNotEqual);
}

} // namespace

struct Renderer::Impl {
    bool ready = false;
    std::array<Program, kPrograms> programs{};
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLuint layer_program = 0; // lays a kept layer over the screen
    GLuint layer_vao = 0;     // its triangle has no attributes
    size_t vbo_bytes = 0;
    size_t ibo_bytes = 0;
    TexturePtr white;
    std::vector<std::weak_ptr<Texture>> uploaded;
    std::set<std::string> reported; // textures already reported as broken
    std::vector<PrefixCache> caches;
    // For each camera of the frame and each of its items: which of the frame's covers holds the
    // pixels that later opaque items paint over, so the item need not paint them. A cover is
    // noted each time it grows, walking the frame back; the first one covers nothing.
    std::vector<std::vector<uint32_t>> hidden;
    std::vector<Cover> covers;
    // For each camera of the frame: the pixels whose depth and stencil it clears (none: it leaves
    // them), and the cover that hides what its clear would paint.
    std::vector<PixelBox> depth_stencil_boxes;
    std::vector<uint32_t> clear_covers;
    bool occlusion = true;

    uint64_t frames = 0;     // frames drawn
    uint64_t sweep_from = 0; // the frame a sweep of unused textures counts from; zero: none

    // Per-frame state, so unchanged GL state is not set again.
    const Program* program = nullptr;
    uint64_t frame = 0; // counts camera passes
    GLuint bound[8] = {};

    ~Impl() {
        if (!ready) return;
        for (auto& weak : uploaded) {
            if (auto texture = weak.lock(); texture && texture->GpuHandle()) {
                GLuint handle = texture->GpuHandle();
                glDeleteTextures(1, &handle);
                texture->SetGpuHandle(0);
                texture->SetUploadedVersion(0);
            }
        }
        for (uint32_t handle : TakeReleasedTextureHandles()) glDeleteTextures(1, &handle);
        for (auto& cache : caches) cache.Free();
        for (auto& p : programs) {
            if (p.id) glDeleteProgram(p.id);
        }
        if (layer_program) glDeleteProgram(layer_program);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
        glDeleteVertexArrays(1, &layer_vao);
    }

    // Notes the textures of every item of the frame as used, uploading those not yet uploaded:
    // hidden items' too, so a screen that comes back under a cover unpacks its pictures while
    // the cover still hides it. Then runs a sweep that a change of screens asked for.
    void UseTextures(const std::vector<FrameCollector::CameraList>& lists) {
        ++frames;
        const TextureSweepRequests sweep = TakeTextureSweepRequests();
        if (sweep.begin) sweep_from = frames;
        const auto use = [this](const TexturePtr& texture) {
            if (!texture) return;
            texture->SetLastUsedFrame(frames);
            Upload(texture);
        };
        for (const auto& [camera, list] : lists) {
            for (const DrawList::Item& item : list->Items()) {
                use(item.state.texture);
                for (const auto& [name, texture] : item.state.properties.Textures()) use(texture);
                if (item.state.material)
                    for (const auto& [name, texture] : item.state.material->properties.Textures()) use(texture);
            }
        }
        if (sweep.end && sweep_from != 0) {
            ReleaseUnusedSince(sweep_from);
            sweep_from = 0;
            // The old screen's objects and pictures are gone by now: give their pages back.
            memory::ReturnFreePages();
        }
    }

    // Lets go of the GL copies of textures unused since the frame `from`; they upload again
    // from their pixels, kept or remade, when next drawn.
    void ReleaseUnusedSince(uint64_t from) {
        std::erase_if(uploaded, [from](const std::weak_ptr<Texture>& weak) {
            const TexturePtr texture = weak.lock();
            if (!texture || texture->GpuHandle() == 0) return true;
            if (texture->LastUsedFrame() >= from) return false;
            const GLuint handle = texture->GpuHandle();
            glDeleteTextures(1, &handle);
            texture->SetGpuHandle(0);
            texture->SetUploadedVersion(0);
            return true;
        });
    }

    // The GL name of a texture, uploading it on first use and after each change of its pixels.
    GLuint Upload(const TexturePtr& texture) {
        if (!texture) return Upload(white);
        if (texture->GpuHandle() != 0 && texture->UploadedVersion() == texture->Version()) return texture->GpuHandle();
        const bool single = texture->SingleChannel();
        // A picture that cannot be unpacked is tried once: it holds no pixels afterwards either.
        const size_t bytes = texture->Pixels().size();
        if (texture->ExpectedBytes() == 0 || bytes != texture->ExpectedBytes()) {
            if (reported.insert(texture->Name()).second) {
                log::Error("texture '{}' has {} bytes for {}x{} {}; drawn white", texture->Name(), bytes,
                           texture->Width(), texture->Height(), single ? "R8" : "RGBA8");
            }
            texture->SetUploadedVersion(texture->Version());
            if (texture->GpuHandle() == 0) return Upload(white);
            return texture->GpuHandle();
        }
        GLuint handle = texture->GpuHandle();
        if (handle == 0) {
            glGenTextures(1, &handle);
            texture->SetGpuHandle(handle);
            uploaded.push_back(texture);
        }
        glActiveTexture(GL_TEXTURE0 + kUploadUnit);
        glBindTexture(GL_TEXTURE_2D, handle);
        bound[kUploadUnit] = handle;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows go up from the top, so a sprite's v (from the top) is the texture's t.
        if (single) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture->Width(), texture->Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
            // One channel reads as white with that coverage, in every shader.
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_GREEN);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_BLUE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ALPHA);
        }
        const GLint filter = texture->GetFilter() == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        texture->SetUploadedVersion(texture->Version());
        texture->NoteOpacity();
        // The driver holds its own copy now.
        texture->ReleasePixels();
        return handle;
    }

    void Bind(GLint unit, GLuint handle) {
        if (bound[unit] == handle) return;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, handle);
        bound[unit] = handle;
    }

    static const glm::vec4* Lookup(const MaterialProperties& object, const MaterialProperties& material,
                                   const std::string& name) {
        for (const auto* props : {&object, &material}) {
            for (const auto& [key, value] : props->Values()) {
                if (key == name) return &value;
            }
        }
        return nullptr;
    }

    // Whether an item paints its texels as they are: the sprite shader at full alpha, blended
    // normally, with no mask, depth test or second texture. Its texture's opacity is known once
    // it was uploaded.
    const Texture* DrawsOpaque(const DrawState& state) const {
        const MaterialPtr& material = state.material ? state.material : DefaultMaterial(ShaderKind::Sprite);
        if (material->shader != ShaderKind::Sprite || state.stencil.mode != StencilState::Mode::None ||
            state.depth_test || !state.properties.Textures().empty() || !material->properties.Textures().empty())
            return nullptr;
        const MaterialProperties& defaults = DefaultMaterial(ShaderKind::Sprite)->properties;
        const glm::vec4* cutoff = Lookup(state.properties, material->properties, "_Cutoff");
        if (!cutoff) cutoff = Lookup(defaults, defaults, "_Cutoff");
        if (cutoff && cutoff->x > 1.0f) return nullptr;
        return state.texture ? state.texture.get() : white.get();
    }

    // The value a program of `kind` reads for `name`: the object's, the material's or the kind's.
    static glm::vec4 ValueOf(const DrawState& state, const Material& material, ShaderKind kind,
                             const std::string& name) {
        const glm::vec4* value = nullptr;
        for (const Alias& alias : kAliases) {
            if (alias.kind == kind && name == alias.uniform)
                value = Lookup(state.properties, material.properties, alias.value);
        }
        if (!value) value = Lookup(state.properties, material.properties, name);
        const MaterialProperties& defaults = DefaultMaterial(kind)->properties;
        if (!value) value = Lookup(defaults, defaults, name);
        return value ? *value : glm::vec4(0.0f);
    }

    // Whether the band of a shine lies wholly off the run's sprites, as between its sweeps: the
    // band's place along the diagonal of `_Rect` against the places of the sprites' corners.
    static bool ShineMisses(const DrawState& state, const Material& material, const DrawList::Item* items, size_t count,
                            const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
        const auto value = [&](const char* name) { return ValueOf(state, material, ShaderKind::Shine, name); };
        const glm::vec4 colour = value("_Color");
        if (colour.a == 0.0f || glm::vec3(colour) == glm::vec3(0.0f)) return true;
        const glm::vec4 rect = value("_Rect");
        glm::vec2 extent = glm::vec2(rect.z, rect.w) - glm::vec2(rect.x, rect.y);
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(extent[axis]) <= 1e-6f) extent[axis] = 1.0f;
        }
        float lowest = 1e30f, highest = -1e30f;
        for (size_t i = 0; i < count; ++i) {
            for (uint32_t k = 0; k < items[i].index_count; ++k) {
                const glm::vec2 t =
                    (vertices[indices[items[i].first_index + k]].uv - glm::vec2(rect.x, rect.y)) / extent;
                lowest = std::min(lowest, (t.x + t.y) * 0.5f);
                highest = std::max(highest, (t.x + t.y) * 0.5f);
            }
        }
        const float width = std::max(value("_Width").x, 1e-4f);
        const float progress = value("_Progress").x;
        const float centre = -width + (1.0f + 2.0f * width) * progress;
        return lowest >= centre + width || highest <= centre - width;
    }

    // The program an item is drawn with: its kind's, or a cheaper one that paints the same pixels
    // because the item's values leave an effect out. A highlight of no strength, and a shine
    // whose band lies off its sprites (`shine_misses`), are plain sprites (their colour is at
    // most white already); a label with a clear or zero-width outline or a clear shadow has no
    // ring or no shadow to draw, and one whose shadow has no offset reads it from its own texel.
    // A sprite with no cut-off above zero discards nothing, and one
    // whose vertices are all white (`white`) is its texture as it stands.
    static size_t ProgramFor(const DrawState& state, const Material& material, bool shine_misses, bool white) {
        const ShaderKind kind = material.shader;
        const auto value = [&](const char* name) { return ValueOf(state, material, kind, name); };
        const auto sprite = [&] {
            if (value("_Cutoff").x > 0.0f) return static_cast<size_t>(ShaderKind::Sprite);
            return white ? kSpriteUntinted : kSpriteTinted;
        };
        if (kind == ShaderKind::Highlight) {
            const glm::vec4 colour = value("_Color");
            if (value("_HighlightPower").x == 0.0f || colour.a == 0.0f || glm::vec3(colour) == glm::vec3(0.0f))
                return sprite();
        }
        if (kind == ShaderKind::Shine && shine_misses) return sprite();
        if (kind == ShaderKind::Text) {
            const bool outline = value("_OutlineWidth").x > 0.0f && value("_OutlineColor").a != 0.0f;
            const bool shadow = value("_ShadowColor").a != 0.0f;
            const glm::vec4 offset = value("_ShadowOffset");
            const bool under = offset.x == 0.0f && offset.y == 0.0f;
            if (!outline) return shadow ? (under ? kTextShadowedUnder : kTextShadowed) : kTextFace;
            if (!shadow) return kTextOutlined;
            if (under) return kTextUnder;
        }
        // Additive sprites and meshes differ from sprites only in blending and depth.
        if (kind == ShaderKind::Sprite || kind == ShaderKind::Additive || kind == ShaderKind::Unlit3D ||
            static_cast<size_t>(kind) >= kShaderKinds)
            return sprite();
        return static_cast<size_t>(kind);
    }

    // Whether every vertex of a run of items is white and opaque.
    static bool AllWhite(const DrawList::Item* items, size_t count, const std::vector<Vertex>& vertices,
                         const std::vector<uint32_t>& indices) {
        for (size_t i = 0; i < count; ++i) {
            for (uint32_t k = 0; k < items[i].index_count; ++k) {
                if (vertices[indices[items[i].first_index + k]].color != 0xFFFFFFFFu) return false;
            }
        }
        return true;
    }

    // Sets up the draw of a run of items that share `state`.
    void Apply(const DrawState& state, const glm::mat4& view_proj, const DrawList::Item* items, size_t count,
               const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
        const MaterialPtr& material = state.material ? state.material : DefaultMaterial(ShaderKind::Sprite);
        const bool shine_misses =
            material->shader == ShaderKind::Shine && ShineMisses(state, *material, items, count, vertices, indices);
        Program& p = programs[ProgramFor(state, *material, shine_misses, AllWhite(items, count, vertices, indices))];
        // The values are read as the program's own kind reads them.
        const ShaderKind kind = material->shader;
        if (program != &p) {
            glUseProgram(p.id);
            program = &p;
        }
        if (p.view_proj_frame != frame) {
            glUniformMatrix4fv(p.view_proj, 1, GL_FALSE, glm::value_ptr(view_proj));
            p.view_proj_frame = frame;
        }
        for (const UniformSlot& u : p.uniforms) {
            const glm::vec4 v = ValueOf(state, *material, kind, u.name);
            switch (u.type) {
                case GL_FLOAT: glUniform1f(u.location, v.x); break;
                case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
                case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
                case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
                default: break;
            }
        }
        const GLuint main = Upload(state.texture);
        Bind(kMainTextureUnit, main);
        for (const SamplerSlot& s : p.samplers) {
            TexturePtr texture = state.properties.GetTexture(s.name);
            if (!texture) texture = material->properties.GetTexture(s.name);
            Bind(s.unit, texture ? Upload(texture) : main);
        }

        if (kind == ShaderKind::Additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        if (state.depth_test) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_TRUE);
        } else {
            glDisable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
        }
        const GLint ref = state.stencil.ref;
        switch (state.stencil.mode) {
            case StencilState::Mode::None:
                glDisable(GL_STENCIL_TEST);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
            case StencilState::Mode::Write:
            case StencilState::Mode::Erase: {
                const bool write = state.stencil.mode == StencilState::Mode::Write;
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0xFF);
                glStencilFunc(GL_EQUAL, write ? std::max(ref - 1, 0) : ref, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, write ? GL_INCR : GL_DECR);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                break;
            }
            case StencilState::Mode::TestEqual:
            case StencilState::Mode::TestNotEqual:
                glEnable(GL_STENCIL_TEST);
                glStencilMask(0x00);
                glStencilFunc(state.stencil.mode == StencilState::Mode::TestEqual ? GL_EQUAL : GL_NOTEQUAL, ref, 0xFF);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                break;
        }
    }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::SetOcclusion(bool on) {
    impl_->occlusion = on;
}

bool Renderer::Init(std::string* error) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        if (error) *error = "no current GL context";
        return false;
    }
    GLint major = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    if (std::strncmp(version, "OpenGL ES", 9) != 0 || major < 3) {
        if (error) *error = fmt::format("OpenGL ES 3 is needed, the driver offers \"{}\"", version);
        return false;
    }
    for (size_t index = 0; index < kPrograms; ++index) {
        if (!BuildProgram(index, impl_->programs[index], error)) return false;
    }
    const ShaderSources layer = KeptLayerSources();
    std::string why;
    impl_->layer_program = gl::LinkProgram(layer.vertex, layer.fragment, &why);
    if (!impl_->layer_program) {
        if (error) *error = fmt::format("the shaders of kept layers: {}", why);
        return false;
    }
    glUseProgram(impl_->layer_program);
    glUniform1i(glGetUniformLocation(impl_->layer_program, "_MainTex"), kMainTextureUnit);
    glGenVertexArrays(1, &impl_->layer_vao);
    glGenVertexArrays(1, &impl_->vao);
    glGenBuffers(1, &impl_->vbo);
    glGenBuffers(1, &impl_->ibo);
    glBindVertexArray(impl_->vao);
    glBindBuffer(GL_ARRAY_BUFFER, impl_->vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl_->ibo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    impl_->white = std::make_shared<Texture>("white", 1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    impl_->ready = true;
    return true;
}

namespace {

// Below this the copy of the kept picture would cost about as much as drawing what it holds.
constexpr float kMinCachedScreens = 2.0f;
// A kept layer is mended where its items changed while that place is at most this share of the
// viewport (one in so many); past it, the layer is drawn anew.
constexpr int64_t kMendedShare = 4;

// How many viewports the items cover, overlaps counted each time.
float ScreensCovered(const std::vector<DrawList::Item>& items, size_t count, const std::vector<Vertex>& vertices,
                     const std::vector<uint32_t>& indices, const glm::mat4& view_proj) {
    float area = 0.0f; // in clip space, where a viewport is 2 × 2
    for (size_t i = 0; i < count; ++i) {
        for (uint32_t t = 0; t + 2 < items[i].index_count; t += 3) {
            glm::vec2 p[3];
            for (uint32_t k = 0; k < 3; ++k) {
                const glm::vec4 c =
                    view_proj * glm::vec4(vertices[indices[items[i].first_index + t + k]].position, 1.0f);
                p[k] = c.w > 0.0f ? glm::vec2(c) / c.w : glm::vec2(0.0f);
                p[k] = glm::clamp(p[k], glm::vec2(-1.0f), glm::vec2(1.0f));
            }
            area += std::abs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y)) * 0.5f;
        }
    }
    return area / 4.0f;
}

} // namespace

namespace {

PixelBox ViewportOf(const Camera& camera, int width, int height) {
    const glm::vec4& rect = camera.ViewportRect();
    const int x = static_cast<int>(rect.x * static_cast<float>(width));
    const int y = static_cast<int>(rect.y * static_cast<float>(height));
    return {x, y, x + static_cast<int>(rect.z * static_cast<float>(width)),
            y + static_cast<int>(rect.w * static_cast<float>(height))};
}

// The scissor of an item: its clip rectangle, which lies in the plane of what it clips, projected
// into the viewport; the whole viewport when it has none.
PixelBox ClipBox(const DrawState& state, const glm::mat4& view_proj, float z, const PixelBox& viewport) {
    if (state.clip == glm::vec4(0.0f)) return viewport;
    glm::vec2 lo{1e30f}, hi{-1e30f};
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec3 world{corner & 1 ? state.clip.z : state.clip.x, corner & 2 ? state.clip.w : state.clip.y, z};
        glm::vec2 px;
        if (!ToPixels(view_proj, world, viewport, px)) continue;
        lo = glm::min(lo, px);
        hi = glm::max(hi, px);
    }
    const auto round = [](float v) { return static_cast<int>(std::floor(v + 0.5f)); };
    const int x0 = std::clamp(round(lo.x), viewport.x0, viewport.x1);
    const int y0 = std::clamp(round(lo.y), viewport.y0, viewport.y1);
    const int x1 = std::clamp(round(hi.x), viewport.x0, viewport.x1);
    const int y1 = std::clamp(round(hi.y), viewport.y0, viewport.y1);
    return {x0, y0, std::max(x1, x0), std::max(y1, y0)};
}

} // namespace

void Renderer::Draw(const std::vector<FrameCollector::CameraList>& lists, int width, int height) {
    stats_ = {};
    Impl& s = *impl_;
    if (!s.ready) return;
    for (uint32_t handle : TakeReleasedTextureHandles()) glDeleteTextures(1, &handle);
    s.UseTextures(lists);
    // Occlusion: walking the frame back from its last item, each item learns the boxes that
    // something opaque after it covers: the opaque quads of later items, or the viewport of a
    // later camera that clears it. A popup's frame and panel then keep the map and the dimming
    // under them from being painted at all, and its cards what lies under them. Every texture of
    // the frame is uploaded by now, so its opaque cells are known.
    s.hidden.resize(lists.size());
    s.covers.assign(1, Cover{}); // the first cover covers nothing
    s.clear_covers.assign(lists.size(), 0);
    Cover covered;
    for (size_t c = lists.size(); c-- > 0;) {
        const Camera& camera = *lists[c].camera;
        const DrawList& list = *lists[c].list;
        const PixelBox viewport = ViewportOf(camera, width, height);
        const glm::mat4& view_proj = camera.ViewProjection();
        std::vector<uint32_t>& hidden = s.hidden[c];
        hidden.assign(list.Items().size(), 0);
        if (!s.occlusion) continue;
        const auto note = [&s](bool grew, const Cover& cover) {
            if (grew) s.covers.push_back(cover);
        };
        for (size_t i = list.Items().size(); i-- > 0;) {
            const DrawList::Item& item = list.Items()[i];
            hidden[i] = static_cast<uint32_t>(s.covers.size() - 1);
            const Texture* texture = s.DrawsOpaque(item.state);
            if (!texture || texture->UploadedVersion() != texture->Version() || item.index_count % 6 != 0) continue;
            const float z = list.Vertices()[list.Indices()[item.first_index]].position.z;
            const PixelBox clip = ClipBox(item.state, view_proj, z, viewport);
            // The item's own quads come together first (the nine of a sliced frame make one box),
            // then join what later items cover.
            Cover own;
            for (uint32_t q = 0; q < item.index_count; q += 6) {
                const PixelBox box =
                    OpaqueQuad(item, q, *texture, list.Vertices(), list.Indices(), view_proj, viewport).Intersect(clip);
                if (box.Area() >= kSmallestCover) own.Add(box);
            }
            bool grew = false;
            for (int k = 0; k < own.count; ++k) grew = covered.Add(own.boxes[k]) || grew;
            note(grew, covered);
        }
        s.clear_covers[c] = static_cast<uint32_t>(s.covers.size() - 1);
        if (camera.ClearMode() == Camera::Clear::Color) note(covered.Add(viewport), covered);
    }

    // A camera clears depth and stencil only for what reads them: its own masks and depth-tested
    // items, and the depth-tested items of later cameras that draw on its depth without clearing
    // it. Each camera clears the stencil for itself, so no later one reads another's.
    // Only the pixels those items may touch are cleared: nothing reads the others.
    s.depth_stencil_boxes.assign(lists.size(), PixelBox{});
    // What depth-tested items of cameras after this one read, before one that clears depth.
    PixelBox depth_read;
    for (size_t c = lists.size(); c-- > 0;) {
        const Camera& camera = *lists[c].camera;
        const DrawList& list = *lists[c].list;
        const PixelBox viewport = ViewportOf(camera, width, height);
        bool depth = false, stencil = false;
        PixelBox used;
        for (size_t i = 0; i < list.Items().size() && !viewport.Empty(); ++i) {
            const DrawState& state = list.Items()[i].state;
            const bool stencils = state.stencil.mode != StencilState::Mode::None;
            if (!state.depth_test && !stencils) continue;
            depth = depth || state.depth_test;
            stencil = stencil || stencils;
            used = Union(used, Bounds(list.Items(), i, i + 1, list.Vertices(), list.Indices(), camera.ViewProjection(),
                                      viewport));
        }
        if (!viewport.Empty() && camera.ClearMode() != Camera::Clear::Nothing) {
            // Depth and stencil share a buffer: they clear together.
            s.depth_stencil_boxes[c] = depth_read.Empty() ? used : viewport;
            // What is read beyond its viewport is cleared as the frame starts.
            if (depth_read.Within(viewport)) depth_read = {};
        } else {
            s.depth_stencil_boxes[c] = stencil ? used : PixelBox{}; // the stencil alone, its depth kept
            if (depth) depth_read = Union(depth_read, used);
        }
    }
    // Depth that no camera clears before it is read starts the frame clean, as on a bare window.
    if (!depth_read.Empty()) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(depth_read.x0, depth_read.y0, depth_read.x1 - depth_read.x0, depth_read.y1 - depth_read.y0);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    s.program = nullptr;
    std::fill(std::begin(s.bound), std::end(s.bound), 0u);
    GLint target = 0; // the framebuffers the frame goes to and is read from
    GLint source = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &source);
    for (auto& cache : s.caches) cache.used = false;

    glBindVertexArray(s.vao);
    glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    for (size_t c = 0; c < lists.size(); ++c) {
        // Plain variables, not a structured binding: the lambdas below capture the camera.
        Camera* const camera = lists[c].camera;
        DrawList* const list = lists[c].list;
        const std::vector<uint32_t>& hidden = s.hidden[c];
        const PixelBox view_box = ViewportOf(*camera, width, height);
        const GLint vx = view_box.x0;
        const GLint vy = view_box.y0;
        const GLsizei vw = view_box.x1 - view_box.x0;
        const GLsizei vh = view_box.y1 - view_box.y0;
        if (vw <= 0 || vh <= 0) continue;
        glViewport(vx, vy, vw, vh);
        glScissor(vx, vy, vw, vh);

        const auto& vertices = list->Vertices();
        const auto& indices = list->Indices();
        const auto& items = list->Items();
        const glm::mat4 view_proj = camera->ViewProjection();
        const Color& bg = camera->Background();
        const glm::ivec4 viewport{vx, vy, vw, vh};
        if (!items.empty()) {
            const size_t vbytes = vertices.size() * sizeof(Vertex);
            const size_t ibytes = indices.size() * sizeof(uint32_t);
            // One buffer of each kind, grown when needed and otherwise refilled in place.
            if (vbytes > s.vbo_bytes) {
                s.vbo_bytes = std::max(vbytes, s.vbo_bytes * 2);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.vbo_bytes), nullptr, GL_DYNAMIC_DRAW);
            }
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
            if (ibytes > s.ibo_bytes) {
                s.ibo_bytes = std::max(ibytes, s.ibo_bytes * 2);
                glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.ibo_bytes), nullptr, GL_DYNAMIC_DRAW);
            }
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices.data());
        }
        ++s.frame; // a new camera: programs take its matrix again

        // `occlude`: leave out what later opaque items paint over (not for a kept picture, which
        // later frames show under whatever is then on top).
        // `within`: draw only there (mending a kept layer).
        auto draw_items = [&](size_t from, size_t to, bool occlude, const PixelBox* within = nullptr) {
            for (size_t i = from; i < to;) {
                const DrawState& state = items[i].state;
                size_t end = i + 1;
                uint32_t count = items[i].index_count;
                const bool occludable = occlude && Occludable(state);
                PixelBox bounds =
                    occludable ? Bounds(items, i, end, vertices, indices, view_proj, view_box) : PixelBox{};
                while (end < to && DrawList::CanBatch(items[end - 1].state, items[end].state)) {
                    // An item of the run that paints opaquely over what the run drew before it
                    // (a panel on its frame, a frame on the dimming) ends the run there when
                    // leaving out what it hides saves more than another draw call costs.
                    if (occludable && hidden[end - 1] != hidden[end] &&
                        CostAround(bounds, s.covers[hidden[end]], count) >
                            CostAround(bounds, s.covers[hidden[end - 1]], count) + kPixelsPerPart)
                        break;
                    if (occludable) {
                        const PixelBox more = Bounds(items, end, end + 1, vertices, indices, view_proj, view_box);
                        bounds = Union(bounds, more);
                    }
                    count += items[end].index_count;
                    ++end;
                }
                // What items after the run cover, which hides nothing the run itself paints on top.
                const Cover& cover = s.covers[hidden[end - 1]];
                const bool occluded = occludable && cover.count > 0;
                PixelBox clip = ClipBox(state, view_proj, vertices[indices[items[i].first_index]].position.z, view_box);
                if (within) clip = clip.Intersect(*within);
                PixelParts parts{clip};
                // A run wholly outside its clip and the view paints nothing, and a mask or a mesh
                // there leaves no stencil or depth either: it is not drawn, nor is one wholly
                // hidden. Each part is a draw call of its own.
                if (!occludable) bounds = Bounds(items, i, end, vertices, indices, view_proj, view_box);
                int part_count = bounds.Intersect(clip).Empty() ? 0 : 1;
                if (occluded && part_count > 0) part_count = PartsAround(bounds.Intersect(clip), cover, count, parts);
                if (part_count > 0) s.Apply(state, view_proj, &items[i], end - i, vertices, indices);
                for (int p = 0; p < part_count; ++p) {
                    glScissor(parts[p].x0, parts[p].y0, parts[p].x1 - parts[p].x0, parts[p].y1 - parts[p].y0);
                    glDrawElements(
                        GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                        reinterpret_cast<void*>(static_cast<uintptr_t>(items[i].first_index) * sizeof(uint32_t)));
                    ++stats_.draw_calls;
                }
                i = end;
            }
        };
        auto clear = [&](GLbitfield bits, const PixelBox& box) {
            glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glDepthMask(GL_TRUE);
            glStencilMask(0xFF);
            glClear(bits);
        };
        constexpr GLbitfield kEverything = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        const auto clear_depth_stencil = [&] {
            const PixelBox& box = s.depth_stencil_boxes[c];
            if (box.Empty()) return;
            clear(camera->ClearMode() == Camera::Clear::Nothing ? GL_STENCIL_BUFFER_BIT
                                                                : GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                  box);
        };

        // A camera that clears its viewport draws on nothing but its own items, so the picture
        // after its leading items is the same whenever those items are. One that draws over the
        // cameras before it keeps its leading items as a layer of their own, painted over nothing,
        // and lays that over whatever lies below it, frame after frame.
        size_t start = 0;
        const bool layer = camera->ClearMode() != Camera::Clear::Color;
        if (!items.empty()) {
            auto found = std::find_if(s.caches.begin(), s.caches.end(),
                                      [camera](const PrefixCache& c) { return c.camera == camera && !c.used; });
            if (found == s.caches.end()) {
                s.caches.emplace_back();
                found = std::prev(s.caches.end());
                found->camera = camera;
            }
            PrefixCache& cache = *found;
            cache.used = true;
            // A picture kept over the background is no layer to lay over others, nor the other way.
            const bool same_view = cache.view_proj == view_proj && cache.viewport == viewport &&
                                   cache.background == bg && cache.layer == layer && cache.width == width &&
                                   cache.height == height;
            // The leading items from `from` on that are as they were the frame before. An item
            // that lies wholly outside the view paints nothing, whatever it is drawn with.
            const auto equal_from = [&](size_t from) {
                size_t equal = from;
                while (equal < items.size() && equal < cache.last.size() &&
                       ((layer ? Layerable(items[equal].state) : Cacheable(items[equal].state)) ||
                        Bounds(items, equal, equal + 1, vertices, indices, view_proj, view_box).Empty()) &&
                       cache.last[equal].Matches(items[equal], vertices, indices))
                    ++equal;
                return equal;
            };
            size_t equal = same_view ? equal_from(0) : 0;
            const size_t taken = equal; // what the signatures already hold
            // A kept layer whose items changed only in a small place (a shine sweeping over a
            // card, a button glowing) is mended there: the old and new places of what changed are
            // cleared and drawn again from the kept items, and the layer stays.
            if (layer && same_view && cache.cached > equal && cache.cached <= items.size() &&
                cache.cached <= cache.last.size()) {
                PixelBox changed;
                bool mendable = true;
                for (size_t k = equal; k < cache.cached && mendable; ++k) {
                    // One that took a mask or depth is no longer kept, though it looks the same.
                    const bool layerable = Layerable(items[k].state);
                    const bool same = cache.last[k].Matches(items[k], vertices, indices);
                    if (same && layerable) continue;
                    const PixelBox now = Bounds(items, k, k + 1, vertices, indices, view_proj, view_box);
                    mendable = layerable || now.Empty();
                    if (!same) changed = Union(changed, Union(now, KeptBounds(cache.last[k], view_proj, view_box)));
                }
                if (mendable && changed.Area() * kMendedShare <= view_box.Area()) {
                    if (!changed.Empty()) {
                        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cache.framebuffer);
                        glScissor(changed.x0, changed.y0, changed.x1 - changed.x0, changed.y1 - changed.y0);
                        glClearColor(0, 0, 0, 0);
                        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                        glClear(GL_COLOR_BUFFER_BIT);
                        draw_items(0, cache.cached, false, &changed);
                        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
                        cache.painted = Union(cache.painted, changed);
                    }
                    equal = equal_from(cache.cached);
                }
            }
            if (cache.cached > equal) cache.cached = 0;
            // Leading items that stayed the same over three frames are worth keeping.
            if (equal > cache.cached && equal == cache.stable &&
                ScreensCovered(items, equal, vertices, indices, view_proj) >= kMinCachedScreens) {
                if (!cache.texture || cache.texture_width != width || cache.texture_height != height) {
                    cache.Free();
                    glGenTextures(1, &cache.texture);
                    glActiveTexture(GL_TEXTURE0 + kUploadUnit);
                    glBindTexture(GL_TEXTURE_2D, cache.texture);
                    s.bound[kUploadUnit] = cache.texture;
                    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
                    cache.texture_width = width;
                    cache.texture_height = height;
                    glGenFramebuffers(1, &cache.framebuffer);
                    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cache.framebuffer);
                    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, cache.texture, 0);
                }
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cache.framebuffer);
                if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
                    if (layer) {
                        // Blending over clear pixels leaves colours weighted by their coverage.
                        glScissor(view_box.x0, view_box.y0, vw, vh);
                        glClearColor(0, 0, 0, 0);
                        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                        glClear(GL_COLOR_BUFFER_BIT);
                        cache.painted = Bounds(items, 0, equal, vertices, indices, view_proj, view_box);
                    } else {
                        clear(kEverything, view_box);
                    }
                    draw_items(0, equal, false);
                    cache.cached = equal;
                } else {
                    cache.Free();
                }
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
            }
            if (cache.cached > 0) {
                clear_depth_stencil();
                // What a later opaque item paints over is not laid or copied either: each part
                // is a draw or a copy of its own.
                PixelParts parts;
                if (layer) {
                    const int part_count = PartsAround(cache.painted, s.covers[hidden[cache.cached - 1]], 0, parts);
                    if (part_count > 0) {
                        glBindVertexArray(s.layer_vao);
                        glUseProgram(s.layer_program);
                        s.program = nullptr;
                        s.Bind(kMainTextureUnit, cache.texture);
                        glDisable(GL_DEPTH_TEST);
                        glDisable(GL_STENCIL_TEST);
                        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                        for (int p = 0; p < part_count; ++p) {
                            const PixelBox& part = parts[p];
                            glScissor(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
                            glDrawArrays(GL_TRIANGLES, 0, 3);
                            ++stats_.draw_calls;
                        }
                        glBindVertexArray(s.vao);
                    }
                } else {
                    glBindFramebuffer(GL_READ_FRAMEBUFFER, cache.framebuffer);
                    const int part_count = PartsAround(view_box, s.covers[hidden[cache.cached - 1]], 0, parts);
                    for (int p = 0; p < part_count; ++p) {
                        const PixelBox& part = parts[p];
                        glScissor(part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
                        glBlitFramebuffer(part.x0, part.y0, part.x1, part.y1, part.x0, part.y0, part.x1, part.y1,
                                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
                    }
                    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(source));
                }
                glScissor(vx, vy, vw, vh);
                start = cache.cached;
            }
            cache.stable = equal;
            cache.view_proj = view_proj;
            cache.viewport = viewport;
            cache.background = bg;
            cache.layer = layer;
            cache.width = width;
            cache.height = height;
            // The leading items found equal are already what the list holds.
            cache.last.resize(items.size());
            for (size_t i = taken; i < items.size(); ++i) cache.last[i].Take(items[i], vertices, indices);
        }
        if (start == 0) {
            // Masks belong to one camera, so the stencil starts clean for each. The colour is
            // cleared around what later opaque items paint over, as a run is drawn around it.
            if (camera->ClearMode() == Camera::Clear::Color) {
                PixelParts parts;
                const int part_count = PartsAround(view_box, s.covers[s.clear_covers[c]], 0, parts);
                for (int p = 0; p < part_count; ++p) clear(GL_COLOR_BUFFER_BIT, parts[p]);
            }
            clear_depth_stencil();
        }
        if (items.empty()) continue;
        draw_items(start, items.size(), true);
        stats_.items += items.size();
        stats_.vertices += vertices.size();
    }
    // Cameras gone since the last frame take their pictures with them.
    for (auto& cache : s.caches) {
        if (!cache.used) cache.Free();
    }
    std::erase_if(s.caches, [](const PrefixCache& c) { return !c.used; });
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glBindVertexArray(0);
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> bottom_up(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
    std::vector<uint8_t> top_down(bottom_up.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(top_down.data() + static_cast<size_t>(y) * row,
                    bottom_up.data() + static_cast<size_t>(height - 1 - y) * row, row);
    }
    return top_down;
}

} // namespace engine
