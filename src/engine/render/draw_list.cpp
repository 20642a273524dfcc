/*
 * Gathers the geometry of a frame into one vertex and one index buffer, with an item for each
 * added object that holds its state and index range. AddQuads and AddMesh append, Sort puts the
 * items in key order, and Regroup then brings items of equal state together where that cannot
 * change what covers what. Both reorderings go through Rearrange, which moves items and indices
 * but leaves vertices in place. CountBatches tells how many state changes the present order costs.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstdint>

#include <glm/common.hpp>

namespace engine {

bool operator<(const SortKey& a, const SortKey& b) {
    return a.steps < b.steps;
}

// Past kMaxDepth the last slot is overwritten and depth stays, so deeper levels are told apart
// only by their latest step.
void SortKey::Push(Step step) {
    if (depth < kMaxDepth) {
        steps[depth++] = step;
    } else {
        steps[kMaxDepth - 1] = step;
    }
}

// The vectors keep their capacity for the next frame. last_paths_ and order_ stay too, because
// Sort compares the next list with them.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
}

// The caller must fill 4 * quads vertices through the returned pointer before anything else is
// added, since growth may move the buffer. With base 8, the second quad has v = 12 and indices 12,
// 13, 14, 12, 14, 15.
Vertex* DrawList::AddQuads(DrawState&& state, uint32_t quads) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    const auto first_index = static_cast<uint32_t>(indices_.size());
    vertices_.resize(vertices_.size() + 4 * static_cast<size_t>(quads));
    indices_.reserve(indices_.size() + 6 * static_cast<size_t>(quads));
    for (uint32_t q = 0; q < quads; ++q) {
        const uint32_t v = base + 4 * q;
        // Two triangles: lower-left, upper-left, upper-right and lower-left, upper-right, lower-right.
        for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(v + corner);
    }
    items_.push_back({std::move(state), first_index, 6 * quads, static_cast<uint32_t>(items_.size())});
    return vertices_.data() + base;
}

void DrawList::AddMesh(const DrawState& state, const Vertex* vertices, uint32_t vertex_count, const uint16_t* indices,
                       uint32_t index_count) {
    const auto base = static_cast<uint32_t>(vertices_.size());
    const auto first_index = static_cast<uint32_t>(indices_.size());
    uint32_t kept = 0;
    for (uint32_t t = 0; t + 3 <= index_count; t += 3) {
        // A triangle naming a vertex past the mesh would reach another object's vertices; drop it.
        if (indices[t] >= vertex_count || indices[t + 1] >= vertex_count || indices[t + 2] >= vertex_count) continue;
        // Mesh indices count from the mesh's own first vertex; base shifts them to where its
        // vertices are about to be inserted.
        for (uint32_t k = 0; k < 3; ++k) indices_.push_back(base + indices[t + k]);
        kept += 3;
    }
    // Nothing has been appended yet in this case, so there is nothing to undo.
    if (kept == 0) return;
    vertices_.insert(vertices_.end(), vertices, vertices + vertex_count);
    items_.push_back({state, first_index, kept, static_cast<uint32_t>(items_.size())});
}

void DrawList::Sort() {
    // Items are large, so the sort moves indices and the items move once at the end. The
    // sequence is unique, so ordering by (key, sequence) is the stable sort without the stable
    // sort's buffer.
    const bool unchanged = last_paths_.size() == items_.size() &&
                           std::equal(last_paths_.begin(), last_paths_.end(), items_.begin(),
                                      [](const auto& path, const Item& item) { return path == item.state.key.steps; });
    // The same paths in the same order of adding sort the same way, so order_ from the last sort
    // can be used again.
    if (!unchanged) {
        order_.resize(items_.size());
        for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
        std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
            const SortKey& ka = items_[a].state.key;
            const SortKey& kb = items_[b].state.key;
            if (ka < kb) return true;
            if (kb < ka) return false;
            return items_[a].sequence < items_[b].sequence;
        });
        last_paths_.clear();
        for (const Item& item : items_) last_paths_.push_back(item.state.key.steps);
        last_in_order_ = true;
        for (uint32_t i = 0; i < order_.size() && last_in_order_; ++i) last_in_order_ = order_[i] == i;
    }
    if (last_in_order_) return;
    Rearrange(order_);
}

// The order must name each item exactly once: items are moved out as they are visited, and one
// left out would be lost. Index ranges are laid down in the new order, so neighbouring items also
// have adjoining indices. The swaps keep the old buffers as scratch for the next call.
void DrawList::Rearrange(const std::vector<uint32_t>& order) {
    scratch_.clear();
    scratch_.reserve(items_.size());
    index_scratch_.clear();
    index_scratch_.reserve(indices_.size());
    for (uint32_t at : order) {
        Item& item = items_[at];
        const auto first = static_cast<uint32_t>(index_scratch_.size());
        index_scratch_.insert(index_scratch_.end(), indices_.begin() + item.first_index,
                              indices_.begin() + item.first_index + item.index_count);
        item.first_index = first;
        scratch_.push_back(std::move(item));
    }
    items_.swap(scratch_);
    indices_.swap(index_scratch_);
}

namespace {

// How many runs back an item looks for one of its state; bounds the work on long lists.
constexpr size_t kRegroupLookBack = 32;

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

} // namespace

void DrawList::Regroup(const glm::mat4& view_proj, glm::vec2 margin) {
    // Two items are neighbours already, so it takes three for a move to save anything.
    if (items_.size() < 3) return;
    constexpr float kAll = 1e30f;
    boxes_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        // The item's box in the world, then the screen box of its eight corners: a few products
        // per item however many quads it has, and never smaller than the item on screen.
        const Item& item = items_[i];
        if (item.index_count == 0) {
            // Being inside out, the box also leaves a run's box unchanged when merged into it.
            boxes_[i] = {kAll, kAll, -kAll, -kAll}; // draws nothing, overlaps nothing
            continue;
        }
        glm::vec3 world_lo{kAll}, world_hi{-kAll};
        for (uint32_t k = 0; k < item.index_count; ++k) {
            const glm::vec3& position = vertices_[indices_[item.first_index + k]].position;
            world_lo = glm::min(world_lo, position);
            world_hi = glm::max(world_hi, position);
        }
        glm::vec2 lo{kAll}, hi{-kAll};
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 point{corner & 1 ? world_hi.x : world_lo.x, corner & 2 ? world_hi.y : world_lo.y,
                                  corner & 4 ? world_hi.z : world_lo.z};
            const glm::vec4 clip = view_proj * glm::vec4(point, 1.0f);
            // A corner level with or behind the eye has no usable projection, so the item counts
            // as covering the whole screen.
            if (clip.w <= 0.0f) {
                lo = glm::vec2(-kAll);
                hi = glm::vec2(kAll);
                break;
            }
            const glm::vec2 ndc = glm::vec2(clip) / clip.w;
            lo = glm::min(lo, ndc);
            hi = glm::max(hi, ndc);
        }
        boxes_[i] = {lo - margin, hi + margin};
    }
    // A run is a chain of items to be drawn one after another, linked through next_in_run_ and
    // ended by UINT32_MAX. For A, B, A where the second A does not touch B, the runs become A A
    // and B: two batches instead of three.
    runs_.clear();
    next_in_run_.assign(items_.size(), UINT32_MAX);
    bool moved = false;
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const glm::vec4& box = boxes_[i];
        size_t target = runs_.size();
        for (size_t r = runs_.size(); r-- > 0 && runs_.size() - r <= kRegroupLookBack;) {
            // Tested before the overlap, because an item joins at the end of the run and is still
            // drawn over everything in it.
            if (CanBatch(items_[runs_[r].last].state, items_[i].state)) {
                target = r;
                break;
            }
            // Moving the item ahead of a run it overlaps would change which of them is on top, so
            // the search ends here.
            if (Overlap(runs_[r].box, box)) break;
        }
        if (target == runs_.size()) {
            runs_.push_back({i, i, box});
            continue;
        }
        Run& run = runs_[target];
        // Joining the newest run keeps the order as it was; only passing over a later run calls
        // for a rearrangement.
        moved = moved || target + 1 != runs_.size();
        next_in_run_[run.last] = i;
        run.last = i;
        // The box grows with the run, so later items are checked against all of its members.
        run.box = {glm::min(glm::vec2(run.box), glm::vec2(box)),
                   glm::max(glm::vec2(run.box.z, run.box.w), glm::vec2(box.z, box.w))};
    }
    if (!moved) return;
    // Kept apart from order_, which Sort may need again for the next list.
    regrouped_.clear();
    for (const Run& run : runs_) {
        for (uint32_t at = run.first; at != UINT32_MAX; at = next_in_run_[at]) regrouped_.push_back(at);
    }
    Rearrange(regrouped_);
}

bool DrawList::CanBatch(const DrawState& a, const DrawState& b) {
    // Mask shapes batch too: overlapping shapes of one step raise (or lower) the stencil only once.
    return a.texture == b.texture && a.material == b.material && a.stencil == b.stencil &&
           a.depth_test == b.depth_test && a.clip == b.clip && a.properties == b.properties;
}

size_t DrawList::CountBatches() const {
    size_t batches = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        // Only neighbours are compared, so A, A, B, A counts as three; an empty list gives 0.
        if (i == 0 || !CanBatch(items_[i - 1].state, items_[i].state)) ++batches;
    }
    return batches;
}

} // namespace engine
