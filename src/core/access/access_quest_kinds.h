#pragma once

#include <cstdint>

#include "core/access/access.h"

namespace peaks {

// Conditions on the story: chapters, quests and the map's quest-completion effect.

// Holds at exactly Require completed quests of the chapter, not at more.
class AccessChapterQuestsCompleted : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t ChapterId = 0;
    int32_t Require = 0;
};

class AccessQuestCompleted : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t QuestId = 0;
};
class AccessQuestNotCompleted : public AccessQuestCompleted {
public:
    bool IsEnabled() override { return !AccessQuestCompleted::IsEnabled(); }
};

class AccessQuestLastCompleted : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t QuestId = 0;
};

class AccessQuestActive : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t QuestId = 0;
};
class AccessQuestNotActive : public AccessQuestActive {
public:
    bool IsEnabled() override { return !AccessQuestActive::IsEnabled(); }
};

// Whether the player's gems pay for the quest together with every quest that its opening
// condition waits for, walked back through their own conditions.
class AccessQuestEnoughMoneyToBuyWithParents : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t QuestId = 0;
    // Recomputed by every evaluation.
    int32_t TotalCost = 0;

private:
    void AddCost(int32_t quest_id);
    void AddParents(int32_t quest_id, int depth);
};
class AccessQuestNotEnoughMoneyToBuyWithParents : public AccessQuestEnoughMoneyToBuyWithParents {
public:
    bool IsEnabled() override { return !AccessQuestEnoughMoneyToBuyWithParents::IsEnabled(); }
};

// The map's completion effect is playing: for any quest when QuestId <= 0, else for that one.
class AccessQuestEffectActive : public Access {
public:
    void Init(const AccessJson& data) override;
    bool IsEnabled() override;
    int32_t QuestId = 0;
};
class AccessQuestEffectNotActive : public AccessQuestEffectActive {
public:
    bool IsEnabled() override { return !AccessQuestEffectActive::IsEnabled(); }
};

} // namespace peaks
