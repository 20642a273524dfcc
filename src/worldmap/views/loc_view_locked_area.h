#pragma once

#include <glm/vec2.hpp>

#include "worldmap/views/loc_view.h"

namespace engine {
struct Sprite;
}

namespace peaks {

// Ground that cannot be entered yet: an invisible mask whose black parts answer a tap with the
// locked-area effect. Only a tap that did not move (no drag, no scroll) counts.
class LocViewLockedArea : public LocView {
public:
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    const std::vector<std::string>& GetIdsToLoad() override;

    void OnPointerDown(glm::vec2 point);
    void OnPointerUp(glm::vec2 point);
    void CheckClick(glm::vec2 point);

    bool PointerDown() const { return pointer_down_; }
    float ResolutionDifference() const { return resolution_difference_; }

private:
    // The mask picture; its pixels stay readable in memory.
    std::shared_ptr<const engine::Sprite> mask_;
    bool pointer_down_ = false;
    float resolution_difference_ = 1;
    glm::vec2 mouse_down_position_{0, 0};
    bool subscribed_ = false;
};

} // namespace peaks
