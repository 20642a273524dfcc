#pragma once

#include "worldmap/views/loc_view_anim.h"

namespace peaks {

// One frame of a vector clip, shown still: scenery drawn in the clip format without motion.
class LocViewAnimStatic : public LocViewAnim {
public:
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;

protected:
    void CollectIdsToLoad(std::vector<std::string>& out) override;
};

} // namespace peaks
