#pragma once

#include "worldmap/views/loc_view.h"

namespace peaks {

// A whole object template placed on the map (a lit window with its glow, a fountain with its
// spray). The template's own order and look stand.
class LocViewPrefab : public LocView {
public:
    void AddToParent(engine::Node* parent) override;
    void RemoveFromParent() override;
    const std::vector<std::string>& GetIdsToLoad() override;
    engine::Node* GetSceneObject() const override;

protected:
    engine::Ref<engine::Node> scene_object_;
};

} // namespace peaks
