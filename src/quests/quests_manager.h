#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "engine/base/event.h"
#include "locations/location_id.h"
#include "quests/quest_settings.h"

namespace peaks {

// What a quest's scripted sequence tells the map while it plays; the wandering residents hold
// still during the sequence and go on when it is over.
enum class QuestEffectState { Start = 0, Complete = 1, StartInteractiveAct = 2, CompleteInteractiveAct = 3 };

// UNBUILT: the quests and their states; their states pass through the saved game unchanged.
// Until their rules are in, no quest is started or completed and none asks for content.
class QuestsManager : public KeptState {
public:
    bool Completed(int32_t) const { return false; }
    // Started and not completed.
    bool IsActive(int32_t) const { return false; }
    // The completed quest of its location whose completion came last.
    bool QuestIsLastCompleted(int32_t) const { return false; }
    // The location's quests that are started and not completed, in settings order. UNBUILT: until
    // quests are read and started, those listed in StartedNotCompleted.
    std::vector<const QuestSettings*> GetStartedNotCompleted(LocationId id) const {
        auto found = StartedNotCompleted.find(id);
        return found == StartedNotCompleted.end() ? std::vector<const QuestSettings*>{} : found->second;
    }
    std::map<LocationId, std::vector<const QuestSettings*>> StartedNotCompleted;
    // UNBUILT: offers the location's next quests whose conditions hold; none are read yet.
    void StartNew(LocationId) {}
    bool ResPreloaded(int32_t) const { return true; }
    std::string GetResGroup(int32_t) const { return {}; }
    // Where a map's camera looks at its active quest. Without quest settings for the map, as
    // until the quests are in, that is the zero vector.
    glm::vec2 GetCameraPositionToActiveQuest(LocationId) const { return glm::vec2(0); }
    bool CanBuyQuest() const { return false; }
    int32_t GetNumCompletedQuest(LocationId) const { return 0; }

    QuestsManagerSettings Settings;
    // Quests started or completed.
    engine::Event<> OnChangeListeners;
    // The quest effects publish their progress here.
    engine::Event<QuestEffectState> QuestEffectPublisher;
};

} // namespace peaks
