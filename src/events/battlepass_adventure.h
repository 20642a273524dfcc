#pragma once

#include <cstdint>
#include <memory>

#include "events/adventure.h"
#include "events/adventure_settings.h"

namespace peaks {

// UNBUILT: the season pass's adventure settings, as far as the adventures list reads them: the
// pause after a season before the next may start.
class BattlepassAdventureSettings : public AdventureSettings {
public:
    int64_t CooldownTime = 0;
};
BOOST_DESCRIBE_STRUCT(BattlepassAdventureSettings, (AdventureSettings), (CooldownTime))

// UNBUILT: the season pass as an adventure: its window is the season. Until the season pass is in,
// it is a plain timer that can be finished but pays nothing.
class BattlepassAdventure : public Adventure {
public:
    static constexpr const char* kId = "Battlepass";

    explicit BattlepassAdventure(std::shared_ptr<const BattlepassAdventureSettings> settings)
        : Adventure(*settings), Settings(std::move(settings)) {}
    BattlepassAdventure() : BattlepassAdventure(std::make_shared<BattlepassAdventureSettings>(WithId())) {}

    // When the next season may start: the end of this one plus the cooldown, from now.
    int64_t GetRemainingTimeToStart() const {
        return (Finished() ? FinishTime : EndTime()) + Settings->CooldownTime - Now();
    }
    // UNBUILT: the season's end with its rewards; until the pass is in it only clears the flag.
    void Finish() { CanBeFinished = false; }

    bool CanBeFinished = false;
    const std::shared_ptr<const BattlepassAdventureSettings> Settings;

private:
    static BattlepassAdventureSettings WithId() {
        BattlepassAdventureSettings settings;
        settings.Id = kId;
        return settings;
    }
};

} // namespace peaks
