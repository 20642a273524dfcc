#pragma once

#include "worldmap/views/loc_view.h"

namespace peaks {

// A named rectangle that draws nothing: scripts and characters look it up for a place and a
// camera point. Kinds the map cannot draw also become one.
class LocViewEmpty : public LocView {
public:
    bool Loaded() const override { return true; }
    void SetFile() override {}
    void AddToParent(engine::Node*) override {}
    void RemoveFromParent() override {}
};

// Where the icon of the quest named by the view's id stands on the map.
class LocViewQuestIcon : public LocView {
public:
    bool Loaded() const override { return true; }
    void SetFile() override {}
    void AddToParent(engine::Node*) override {}
    void RemoveFromParent() override {}
};

} // namespace peaks
