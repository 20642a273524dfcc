/*
 * Works out the state a renderable is drawn with: its sorting path, material, properties and
 * stencil use. One walk up the node's parents serves both the path, which takes a step from each
 * sorting group and mask, and the mask depth, which counts the masks alone. The sorting layer
 * names behind the steps are shared by the whole process, so a key holds the layer values that
 * were current when it was made.
 */
#include "engine/render/renderable.h"

#include <algorithm>
#include <climits>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/node.h"

namespace engine {

namespace {

// Numbers of the stencil compare functions that materials carry ("_StencilComp").
constexpr int kCompareEqual = 3;
constexpr int kCompareNotEqual = 6;
constexpr int kCompareAlways = 8;

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

int& DefaultIndex() {
    static int index = 0;
    return index;
}

// Calls visit(step) for each running group around `self`, from the innermost out. On one node
// a mask sits inside a sorting group.
template <class F>
void ForEachGroup(const Renderable& self, F&& visit) {
    for (const Node* node = self.GetNode(); node; node = node->Parent()) {
        for (size_t i = node->ComponentCount(); i-- > 0;) {
            Component* c = node->ComponentAt(i);
            // A mask that asks for its own key or depth must not count as a group around itself.
            if (c == &self || !c->Running()) continue;
            if (auto* mask = Node::As<SpriteMask>(c)) {
                visit(SortKey::Step{SortingLayers::ValueOf(mask->SortingLayer()), mask->SortingOrder()}, true);
            }
        }
        for (size_t i = node->ComponentCount(); i-- > 0;) {
            Component* c = node->ComponentAt(i);
            if (!c->Running()) continue;
            if (auto* group = Node::As<SortingGroup>(c)) {
                visit(SortKey::Step{SortingLayers::ValueOf(group->SortingLayer()), group->SortingOrder()}, false);
            }
        }
    }
}

// Values without "_StencilComp" leave the current state alone, while a compare of 8 clears it
// whatever the id. The id is clamped before it is narrowed, so 300 becomes 255 instead of wrapping
// to 44.
StencilState FromMaterialValues(const MaterialProperties& props, StencilState current) {
    if (!props.Has("_StencilComp")) return current;
    const int compare = static_cast<int>(props.GetFloat("_StencilComp"));
    const auto ref = static_cast<uint8_t>(std::clamp(static_cast<int>(props.GetFloat("_StencilID")), 0, 255));
    switch (compare) {
        case kCompareEqual: return {StencilState::Mode::TestEqual, ref};
        case kCompareNotEqual: return {StencilState::Mode::TestNotEqual, ref};
        case kCompareAlways: return {};
        default: return current; // other compares are not used by our content
    }
}

} // namespace

SortKey Renderable::MakeSortKey() const {
    std::array<SortKey::Step, 16> found{};
    size_t count = 0;
    ForEachGroup(*this, [&](SortKey::Step step, bool) {
        if (count < found.size()) found[count++] = step;
    });
    SortKey key;
    // A new key starts at depth 1, so it is emptied first; otherwise a zero step would stand in
    // front of the path.
    key.depth = 0;
    // Outermost first; with too many groups, the outer ones keep their places.
    const size_t keep = std::min<size_t>(count, SortKey::kMaxDepth - 1);
    // `found` runs from the innermost group out, so it is read from its end. With 7 groups `keep`
    // is 5: found[6] down to found[2] go in, the two innermost are left out, and the sixth place
    // remains for the item's own step.
    for (size_t i = 0; i < keep; ++i) key.Push(found[count - 1 - i]);
    key.Push({SortingLayers::ValueOf(sorting_layer_), sorting_order_});
    return key;
}

int Renderable::MaskDepth() const {
    int depth = 0;
    ForEachGroup(*this, [&](SortKey::Step, bool is_mask) { depth += is_mask ? 1 : 0; });
    return depth;
}

DrawState Renderable::MakeState(TexturePtr texture, ShaderKind fallback) const {
    return MakeState(MakeSortKey(), std::move(texture), fallback);
}

DrawState Renderable::MakeState(const SortKey& key, TexturePtr texture, ShaderKind fallback) const {
    DrawState state;
    state.key = key;
    state.texture = std::move(texture);
    state.material = material_ ? material_ : DefaultMaterial(fallback);
    state.properties = properties_;
    state.depth_test = state.material->shader == ShaderKind::Unlit3D;
    if (mask_interaction_ != MaskInteraction::None) {
        // Outside any mask the stencil holds 0, so inside-only content stays hidden there and
        // outside-only content shows.
        const auto ref = static_cast<uint8_t>(std::clamp(MaskDepth(), 1, 255));
        state.stencil = {mask_interaction_ == MaskInteraction::VisibleInside ? StencilState::Mode::TestEqual
                                                                             : StencilState::Mode::TestNotEqual,
                         ref};
    }
    // The object's own values come second and so win over the material's. Each replaces the mode
    // and ref together: a block that sets the compare but no "_StencilID" gets ref 0, not the
    // earlier one.
    state.stencil = FromMaterialValues(state.material->properties, state.stencil);
    state.stencil = FromMaterialValues(properties_, state.stencil);
    return state;
}

void SortingLayers::Set(std::vector<std::string> names) {
    auto it = std::find(names.begin(), names.end(), "Default");
    if (it == names.end()) {
        names.insert(names.begin(), "Default");
        // Inserting invalidates the iterator, so it is taken again before the index is computed
        // from it.
        it = names.begin();
    }
    DefaultIndex() = static_cast<int>(it - names.begin());
    LayerNames() = std::move(names);
}

// Values count from "Default": with the names Back, Default, Front they are -1, 0 and 1. An
// unknown name gives 0 and so sorts with "Default"; of two equal names the first counts.
int SortingLayers::ValueOf(const std::string& name) {
    const auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i) - DefaultIndex();
    }
    return 0;
}

const std::vector<std::string>& SortingLayers::Names() {
    return LayerNames();
}

} // namespace engine
