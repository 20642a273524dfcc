#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace engine {
class Node;
} // namespace engine

namespace peaks {

class EditorCardView;
class EditorViews;

// The mirror axes of the level editor, as flags. X is the horizontal axis (mirroring across it
// changes y), Y the vertical one (it changes x); both flags together name the slot of a tuple
// that stands for mirroring across both.
enum class SymmetryAxis : uint8_t { None = 0, X = 1, Y = 2, XY = 3 };

constexpr SymmetryAxis operator^(SymmetryAxis a, SymmetryAxis b) {
    return static_cast<SymmetryAxis>(static_cast<uint8_t>(a) ^ static_cast<uint8_t>(b));
}
constexpr bool HasAxis(SymmetryAxis axes, SymmetryAxis axis) {
    return (static_cast<uint8_t>(axes) & static_cast<uint8_t>(axis)) == static_cast<uint8_t>(axis);
}

// One value for the horizontal axis, one for the vertical and one for both.
template <class T>
struct SymmetryTuple {
    T X{};
    T Y{};
    T XY{};

    T& operator[](SymmetryAxis axis) {
        switch (axis) {
            case SymmetryAxis::X: return X;
            case SymmetryAxis::Y: return Y;
            case SymmetryAxis::XY: return XY;
            default: throw std::out_of_range("axis");
        }
    }
    const T& operator[](SymmetryAxis axis) const { return const_cast<SymmetryTuple&>(*this)[axis]; }
    void SetAll(const T& value) { X = Y = XY = value; }
};

inline constexpr SymmetryAxis kSymmetryAxes[] = {SymmetryAxis::X, SymmetryAxis::Y, SymmetryAxis::XY};

// The mirror axes and their centre. A selected card finds its mirror partners, the cards that
// already lie at its mirrored places; the editor moves, turns and relayers them with it.
class SymmetryController {
public:
    static constexpr glm::vec2 StartCenter{0.0f, 0.5f};

    // The two axis lines drawn on the field, or none (tests).
    void SetLines(engine::Node* horizontal, engine::Node* vertical);

    SymmetryTuple<bool> SymmetryByAxis;
    SymmetryAxis Axis = SymmetryAxis::None;
    glm::vec2 SymmetryCenter = StartCenter;

    bool IsSymmetryEnabled() const { return Axis != SymmetryAxis::None; }
    void UpdateAxisVisibility();
    // Every axis off; the centre stays.
    void Clear();
    void ToggleSymmetry(SymmetryAxis axis);
    // Moves the centre along the axes that are on only.
    void SetSymmetryCenter(glm::vec2 point);
    // The point's mirrored places across X, Y and both, snapped to the editor's grid.
    SymmetryTuple<glm::vec2> FindSymmetricalPoints(glm::vec2 point) const;
    // Marks the cards at the view's mirrored places as its partners.
    void OnCardSelect(EditorCardView* view, const std::vector<EditorCardView*>& board);
    void OnDeselectCards(const std::vector<EditorCardView*>& views);

private:
    engine::Ref<engine::Node> horizontal_;
    engine::Ref<engine::Node> vertical_;
};

// The rectangle dragged over the field to select cards: every enabled board card that the
// rectangle touches enters it, and leaves it when the rectangle shrinks away again.
class BoxSelectionController : public engine::Object {
public:
    void Init(EditorViews* views, engine::Node* box);
    void StartSelection(glm::vec2 point);
    void UpdateSelection(glm::vec2 point);
    void EndSelection(glm::vec2 point);
    // Raises the enter and exit events for what the rectangle now touches; once a frame.
    void Update();

    glm::vec2 SelectionStartPoint{0, 0};
    glm::vec2 SelectionEndPoint{0, 0};
    bool EventsEnabled = false;
    engine::Event<EditorCardView*> OnBoxEnter;
    engine::Event<EditorCardView*> OnBoxExit;

    // Forgets a view that is going away.
    void Forget(EditorCardView* view);

private:
    void ShowBox(bool shown);
    void UpdateBoxView();

    EditorViews* views_ = nullptr;
    engine::Ref<engine::Node> box_;
    std::vector<engine::Ref<EditorCardView>> inside_;
};

} // namespace peaks
