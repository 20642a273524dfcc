/*
 * Builds the graph of one map's quests from their AccessQuestCompleted conditions. Init creates a
 * node per quest, links each to the quests it requires, then walks down from the first quest to
 * set depths. Nodes owns the nodes; First, Parents and Children are raw pointers, good only until
 * the next Init clears it.
 */
#include "devtools/cheats/nodes/quests_tree.h"

#include <algorithm>

#include "core/access/access.h"
#include "core/access/access_quest_kinds.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "locations/locations_manager.h"
#include "quests/quest_settings.h"

namespace peaks {

void QuestsTreeNode::AddChild(QuestsTreeNode* node) {
    if (!HasChild(node)) Children.push_back(node);
    if (std::find(node->Parents.begin(), node->Parents.end(), this) == node->Parents.end()) {
        node->Parents.push_back(this);
    }
}

void QuestsTreeNode::RemoveChild(QuestsTreeNode* node) {
    Children.erase(std::remove(Children.begin(), Children.end(), node), Children.end());
    node->Parents.erase(std::remove(node->Parents.begin(), node->Parents.end(), this), node->Parents.end());
}

bool QuestsTreeNode::HasChild(const QuestsTreeNode* node) const {
    return std::find(Children.begin(), Children.end(), node) != Children.end();
}

void QuestsTreeNode::TrySetDepth(int depth) {
    // The deeper value wins, whatever the order of the children. With A leading to C and B, and B
    // to C, C first gets 2 and then 3 through B; in the other order it gets 3 and the later 2 is
    // refused.
    if (Depth >= depth || on_chain_) return;
    Depth = depth;
    on_chain_ = true;
    for (QuestsTreeNode* child : Children) child->TrySetDepth(depth + 1);
    on_chain_ = false;
}

void QuestsTree::Init(const QuestsManagerSettings& settings, LocationId location) {
    Nodes.Clear();
    First = nullptr;
    if (location == LocationId::None) location = Game::Locations().GetCurrentLocationId();
    for (const QuestSettings* quest : settings.GetLocQuests(location)) {
        auto node = std::make_unique<QuestsTreeNode>(this, quest);
        if (!First) First = node.get();
        Nodes.Set(quest->Id, std::move(node));
    }
    // Linking waits until all nodes exist, because a quest may require one listed after it, and
    // Find would miss that one.
    for (QuestsTreeNode* node : GetAll()) FillLinks(node);
    if (First) First->TrySetDepth(1);
}

void QuestsTree::FillLinks(QuestsTreeNode* node) {
    if (!node->Quest->Access) return;
    for (AccessQuestCompleted* condition : node->Quest->Access->Find<AccessQuestCompleted>()) {
        if (QuestsTreeNode* required = Find(condition->QuestId)) {
            required->AddChild(node);
        } else {
            engine::log::Warn("Cant find quest = {}", condition->QuestId);
        }
    }
}

QuestsTreeNode* QuestsTree::Find(int32_t quest_id) const {
    const auto* found = Nodes.Find(quest_id);
    return found ? found->get() : nullptr;
}

std::vector<QuestsTreeNode*> QuestsTree::GetAll() const {
    std::vector<QuestsTreeNode*> all;
    for (const auto& [id, node] : Nodes) all.push_back(node.get());
    return all;
}

} // namespace peaks
