#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "core/access/kept_access.h"
#include "economy/currencies_manager.h"

namespace peaks {

class Access;

// One adventure as the settings describe it. The record's "Type" picks its kind of record (and
// must match the kind that its Id makes); the kinds add their own fields.
class AdventureSettings {
public:
    virtual ~AdventureSettings() = default;

    std::string Id;
    std::string Title;
    std::string Icon;
    std::optional<AccessJson> StartAccess;
    CurrencySettings Currency;
    int32_t Duration = 0;
};

// The adventures of one group of players, in the order in which the map step tries them.
struct AdventuresList {
    std::vector<std::shared_ptr<AdventureSettings>> List;

    // Editor helpers: each appends one record with default values.
    void AddAdventure();
    void AddChestsAdventure();
    void AddGoldCardsTournament();
    void AddLevelsRoad();
    void AddBattlepass();
};

// One choice of list: the first whose condition holds at start-up serves the whole run.
class AdventuresListAccess {
public:
    // The condition is built on the first call and kept; an absent one holds.
    bool IsEnabled() const { return condition_.IsEnabled(Access ? &*Access : nullptr); }

    std::optional<AccessJson> Access;
    AdventuresList List;

private:
    KeptAccess condition_;
};

// The settings asset "AdventuresListsContainer": the lists in priority order.
struct AdventuresListsContainer {
    std::vector<AdventuresListAccess> List;
};

struct AdventureIds {
    static constexpr const char* Chests = "Chests";
    static constexpr const char* TournamentGoldCards = "TournamentGoldCards";
    static constexpr const char* FortuneWheel = "FortuneWheel";
    static constexpr const char* LevelsRoad = "LevelsRoad";
    static constexpr const char* Battlepass = "Battlepass";
};

BOOST_DESCRIBE_STRUCT(AdventureSettings, (), (Id, Title, Icon, StartAccess, Currency, Duration))
BOOST_DESCRIBE_STRUCT(AdventuresList, (), (List))
BOOST_DESCRIBE_STRUCT(AdventuresListAccess, (), (Access, List))
BOOST_DESCRIBE_STRUCT(AdventuresListsContainer, (), (List))

} // namespace peaks

namespace engine::json {
template <class Base>
class KindTable;
template <class Base>
struct JsonKinds;
template <>
struct JsonKinds<peaks::AdventureSettings> {
    static const KindTable<peaks::AdventureSettings>& Table();
};
} // namespace engine::json
