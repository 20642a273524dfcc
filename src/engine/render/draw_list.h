#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
    glm::vec3 position; // world space
    glm::vec2 uv;
    uint32_t color; // Color::Pack()
};

// Where an item stands in the drawing order. Items compare by their sorting path: one
// (layer, order) step for each enclosing sorting group from the outermost, then the item's own.
// Ties keep the order of collection (tree order), so the sort is stable.
struct SortKey {
    static constexpr int kMaxDepth = 6; // past this, the innermost groups stop counting
    struct Step {
        int32_t layer = 0; // sorting layer value (see SortingLayers)
        int32_t order = 0; // order within the layer
        friend auto operator<=>(const Step&, const Step&) = default;
    };
    std::array<Step, kMaxDepth> steps{};
    uint8_t depth = 1;
    // Within a camera's list, items of a nested canvas or mask keep their parent's place. Steps
    // past `depth` stay zero, so an item standing where a group stands counts as order 0 of the
    // default layer inside it; that keeps the ordering strict and weak.
    friend bool operator<(const SortKey& a, const SortKey& b);
    // Appends a step; past kMaxDepth the innermost group gives way to the item's own step.
    void Push(Step step);
};

// Stencil use of an item. Masks nest by depth: a mask's shape raises the stencil from ref - 1 to
// ref where it covers (Write), its content tests against ref, and after its content the same
// shape lowers ref back to ref - 1 (Erase), so later content sees the stencil as before the mask.
struct StencilState {
    enum class Mode : uint8_t { None, Write, TestEqual, TestNotEqual, Erase };
    Mode mode = Mode::None;
    uint8_t ref = 0;
    friend bool operator==(const StencilState&, const StencilState&) = default;
};

// What an item is drawn with; consecutive items with equal states go out in one draw call.
struct DrawState {
    SortKey key;
    TexturePtr texture;
    MaterialPtr material;
    MaterialProperties properties; // per-object values over the material's
    StencilState stencil;
    bool depth_test = false;
    glm::vec4 clip{0, 0, 0, 0}; // world-space clip rectangle (x0, y0, x1, y1); zero: none
};

// Everything one camera draws in a frame, built without a GL context. Renderables append quads
// or meshes; Sort() puts the items in drawing order; the renderer then batches neighbours that
// share a state.
class DrawList {
public:
    struct Item {
        DrawState state;
        uint32_t first_index;
        uint32_t index_count;
        uint32_t sequence;
    };

    void Clear();
    // Appends `quads` quads sharing one state and returns their 4 × quads vertices to fill, in
    // the order lower-left, upper-left, upper-right, lower-right for each quad.
    Vertex* AddQuads(const DrawState& state, uint32_t quads) { return AddQuads(DrawState(state), quads); }
    Vertex* AddQuads(DrawState&& state, uint32_t quads);
    // Appends an indexed triangle mesh; indices count from the mesh's first vertex.
    void AddMesh(const DrawState& state, const Vertex* vertices, uint32_t vertex_count, const uint16_t* indices,
                 uint32_t index_count);
    // Puts the items in drawing order and rewrites the indices in that order, so neighbours that
    // batch are one contiguous index range.
    void Sort();
    // Brings items that share a state together where that changes no pixel: an item joins an
    // earlier run of its state when nothing drawn between them overlaps it on screen, so what
    // overlaps keeps its order. `view_proj` is the camera's; `margin` widens every item's
    // screen box (in normalised device units) against rounding at its edges. A vertex behind
    // the camera makes its item overlap everything.
    void Regroup(const glm::mat4& view_proj, glm::vec2 margin);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<Item>& Items() const { return items_; }
    // How many draw calls the sorted list needs after batching.
    size_t CountBatches() const;
    static bool CanBatch(const DrawState& a, const DrawState& b);

private:
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Item> items_;
    std::vector<Item> scratch_;
    std::vector<uint32_t> index_scratch_;
    std::vector<uint32_t> order_;
    std::vector<glm::vec4> boxes_;      // each item's screen box (x0, y0, x1, y1) while regrouping
    std::vector<uint32_t> next_in_run_; // the item after each one in its run
    struct Run {
        uint32_t first;
        uint32_t last;
        glm::vec4 box;
    };
    std::vector<Run> runs_;
    std::vector<uint32_t> regrouped_; // the order the runs give
    // Puts the items in the given order of their indices, with the indices following.
    void Rearrange(const std::vector<uint32_t>& order);
    // The sorting paths of the last sort, in collection order. A frame usually collects the same
    // items in the same order; when every path equals last frame's, so does the order (ties go
    // by collection order), and the sort is skipped. Checked item by item each frame, so nothing
    // has to report a change.
    std::vector<std::array<SortKey::Step, SortKey::kMaxDepth>> last_paths_;
    bool last_in_order_ = false; // the last order was collection order: nothing moves
};

} // namespace engine
