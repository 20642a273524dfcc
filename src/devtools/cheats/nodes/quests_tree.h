#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"

namespace peaks {

class QuestSettings;
class QuestsManagerSettings;
class QuestsTree;
enum class LocationId : int32_t;

// A quest of the tree, linked to the quests it needs and those that need it. Depth is the length
// of the longest chain from the map's first quest (that quest 1); 0 when it cannot be reached.
class QuestsTreeNode {
public:
    QuestsTreeNode(QuestsTree* tree, const QuestSettings* quest) : Tree(tree), Quest(quest) {}

    QuestsTree* Tree;
    const QuestSettings* Quest;
    int Depth = 0;
    std::vector<QuestsTreeNode*> Parents;
    std::vector<QuestsTreeNode*> Children;

    void AddChild(QuestsTreeNode* node);
    void RemoveChild(QuestsTreeNode* node);
    bool HasChild(const QuestsTreeNode* node) const;
    const std::vector<QuestsTreeNode*>& GetChildren() const { return Children; }
    const std::vector<QuestsTreeNode*>& GetParents() const { return Parents; }
    // A quest met again on its own chain (quests that need each other) is left as it is, so
    // that the walk ends.
    void TrySetDepth(int depth);

private:
    bool on_chain_ = false;
};

// The dependency tree of one map's quests.
class QuestsTree {
public:
    // The map's quests in settings order; location None means the current location.
    void Init(const QuestsManagerSettings& settings, LocationId location);
    QuestsTreeNode* Find(int32_t quest_id) const;
    std::vector<QuestsTreeNode*> GetAll() const;

    engine::OrderedMap<int32_t, std::unique_ptr<QuestsTreeNode>> Nodes;
    QuestsTreeNode* First = nullptr;

private:
    void FillLinks(QuestsTreeNode* node);
};

} // namespace peaks
