#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/kept_state.h"
#include "locations/location_id.h"

namespace peaks {

// One chapter as start-up reads it: its quests and the content group it needs.
struct ChapterSettings {
    int32_t Id = 0;
    // The chapter's id as the player sees it.
    std::string IdStr;
    bool Enabled = false;
    std::vector<int32_t> Quests;
    std::string ResPreloadGroup;
};

// UNBUILT: the chapters; their states pass through the saved game unchanged. Until their
// settings are read there are no chapters, so no chapter content is asked for at start-up.
class ChaptersManager : public KeptState {
public:
    struct ChaptersSettings {
        std::vector<const ChapterSettings*> GetByLoc(LocationId) const { return {}; }
        // Null for an unknown id.
        const ChapterSettings* Find(int32_t) const { return nullptr; }
    };
    ChaptersSettings Settings;
    const ChapterSettings* FindFirstEnabledNotCompleted(LocationId) const { return nullptr; }
    bool ResPreloaded(int32_t) const { return true; }
    // UNBUILT: the chapter that holds a quest; 0 (none) until chapters are read.
    int32_t GetQuestChapter(int32_t) const { return 0; }
};

} // namespace peaks
