/*
 * Gives the list of adventures one append helper for each kind of record, and tells the JSON
 * reader which record class to build for each "Type" value. The helpers' records start from the
 * defaults of their classes and are held through shared pointers to the base class.
 */
#include "events/adventure_settings.h"

#include "engine/base/json_reader.h"
#include "events/battlepass_adventure.h"
#include "events/chests_adventure.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"

namespace peaks {

namespace {
// In seconds: 24 * 3600, one day.
constexpr int64_t kBattlepassDefaultCooldown = 86400;
}

void AdventuresList::AddAdventure() {
    List.push_back(std::make_shared<AdventureSettings>());
}
void AdventuresList::AddChestsAdventure() {
    List.push_back(std::make_shared<ChestsAdventureSettings>());
}
void AdventuresList::AddGoldCardsTournament() {
    List.push_back(std::make_shared<TournamentGoldCardsAdventureSettings>());
}
void AdventuresList::AddLevelsRoad() {
    List.push_back(std::make_shared<LevelsRoadAdventureSettings>());
}
void AdventuresList::AddBattlepass() {
    auto pass = std::make_shared<BattlepassAdventureSettings>();
    pass->CooldownTime = kBattlepassDefaultCooldown;
    List.push_back(std::move(pass));
}

} // namespace peaks

namespace engine::json {

// Built on the first call and kept for the whole run. The names are those of "Type", which may
// differ from the Id: "GoldCardsTournament" here, "TournamentGoldCards" in AdventureIds.
const KindTable<peaks::AdventureSettings>& JsonKinds<peaks::AdventureSettings>::Table() {
    using namespace peaks;
    static const KindTable<AdventureSettings> table = [] {
        KindTable<AdventureSettings> t("Type");
        t.Add<AdventureSettings>("Adventure")
            .Add<ChestsAdventureSettings>("Chests")
            .Add<TournamentGoldCardsAdventureSettings>("GoldCardsTournament")
            .Add<LevelsRoadAdventureSettings>("LevelsRoad")
            .Add<BattlepassAdventureSettings>("Battlepass");
        return t;
    }();
    return table;
}

} // namespace engine::json
