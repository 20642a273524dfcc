#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace peaks {

class CardView;
class KivTween;

// A pile of card views (the draw pile or the discard pile) in pile order. The views belong to
// the registry; the pile only orders and places them.
class CardPileView : public engine::Component {
public:
    using OffsetFunc = std::function<glm::vec3(int index, int count, const glm::vec3& base_offset)>;
    using IndexesFunc = std::function<int(const CardView* view, int count)>;

    std::vector<CardView*> Cards;
    OffsetFunc CustomOffsetFunc;
    IndexesFunc CustomIndexesFunc;
    glm::quat DefaultRotation{1, 0, 0, 0};

    int Count() const { return static_cast<int>(Cards.size()); }
    void AddCard(CardView* card);
    void RemoveCard(CardView* card);
    void Clear();
    void UpdateIndexes();
    // A local position in the field view: the pile's own plus the offset of the index.
    glm::vec3 CalculateCardPosition(int index) const;
    void UpdatePositions(std::span<CardView* const> except = {});
    void UpdatePositionsExceptAnimated();
    // Cards that are out of place step over the next slot on the given tween.
    void UpdatePositionsAnimated(KivTween* tween, std::span<CardView* const> except = {});
};

} // namespace peaks
