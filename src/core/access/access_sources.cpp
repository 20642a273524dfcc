/*
 * Answers the conditions' questions about the running game by forwarding them to the managers
 * reached through Game, and selects the object that answers. Callers go through
 * AccessSources::Current(), which returns the replacement given to Set or else the game's own
 * object. That object has no fields, so there is no cached state to refresh. Lookups that can fail
 * mostly return an empty optional and leave the meaning of absence to the condition; a few settle
 * it here as false or 0. Questions about the map share the private Map(), which gives null unless
 * the map is a ThemedLocation.
 */
#include "core/access/access_sources.h"

#include <typeinfo>

#include "content/abtest/ab_campaigns_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/price.h"
#include "economy/sale.h"
#include "economy/sales_manager.h"
#include "economy/timestamps_manager.h"
#include "events/adventures_manager.h"
#include "events/battlepass_adventure.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenges_manager.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "quests/chapters_manager.h"
#include "quests/quest_effects.h"
#include "quests/quests_manager.h"
#include "quests/upgrades_manager.h"
#include "scripted/tutorials_manager.h"
#include "worldmap/characters/loc_areas_manager.h"
#include "worldmap/characters/loc_char_behaviours.h"
#include "worldmap/characters/loc_character.h"
#include "worldmap/characters/loc_characters_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

// The game's answers, straight from the registry's managers.
class GameAccessSources final : public AccessSources {
public:
    int64_t Now() override { return Game::ServerTime().Now(); }

    int32_t LevelsNumCompleted() override { return Game::Levels().NumCompleted(); }
    int32_t LevelsNumTotal() override { return Game::Levels().Settings.NumTotal; }
    bool TutorialIsShowed(int32_t id) override { return Game::Tutorial().IsShowed(id); }
    bool TimestampHas(TimestampId id) override { return Game::Timestamps().Has(id); }
    int32_t BoosterCount(BoosterId id) override { return Game::Boosters().GetCount(id); }
    int32_t BoosterNumUsed(BoosterId id) override { return Game::Boosters().GetNumUsed(id); }
    int32_t Coins() override { return Game::Coins().Count(); }
    // Only compares and spends nothing; a balance equal to the cost is enough, so 50 gems pay for
    // 50.
    bool CanSpendGems(int32_t count) override { return Game::Gems().Count() >= count; }

    const std::vector<int32_t>* ChapterQuests(int32_t chapter_id) override {
        const ChapterSettings* chapter = Game::Chapters().Settings.Find(chapter_id);
        // The pointer leads into the chapter's settings and is no copy, so callers must not hold
        // it longer than those settings live.
        return chapter ? &chapter->Quests : nullptr;
    }
    bool QuestCompleted(int32_t id) override { return Game::Quests().Completed(id); }
    bool QuestIsLastCompleted(int32_t id) override { return Game::Quests().QuestIsLastCompleted(id); }
    bool QuestIsActive(int32_t id) override { return Game::Quests().IsActive(id); }
    std::optional<QuestFacts> Quest(int32_t id) override {
        const QuestSettings* quest = Game::Quests().Settings.Find(id);
        if (!quest) return std::nullopt;
        // The facts start with a price of 0, and a quest without a price or with one in another
        // unit keeps it. Such a quest is still reported as known, unlike the empty result for an
        // id that is not found.
        QuestFacts facts;
        const Price* price = quest->GetPrice();
        if (price && price->Type == PriceType::Gems) facts.gems_price = price->Count;
        // get() only lends the condition: the quest's settings keep ownership, and the pointer is
        // good only as long as they hold that node.
        facts.opening = quest->Access.get();
        return facts;
    }
    std::optional<int32_t> QuestEffectQuestId() override {
        ThemedLocation* map = Map();
        // No map and a map without an effect quest both end in null here, so the caller sees one
        // and the same empty answer.
        const QuestSettings* quest = map ? map->QuestCompleteEffect().Quest : nullptr;
        return quest ? std::optional<int32_t>(quest->Id) : std::nullopt;
    }
    int32_t UpgradeStage(int32_t upgrade) override { return Game::Upgrades().GetStage(upgrade); }

    std::optional<glm::vec3> CharacterViewPosition(const std::string& character_id) override {
        ThemedLocation* map = Map();
        // Either the map or the character may be missing; the null check on the map has to come
        // first, since Characters() is called through it.
        const LocCharacter* character = map ? map->Characters().Find(character_id) : nullptr;
        return character ? std::optional<glm::vec3>(character->GetCurrentViewPosition()) : std::nullopt;
    }
    std::optional<bool> AreaContains(const std::string& area_id, float x, float y) override {
        ThemedLocation* map = Map();
        const LocArea* area = map ? map->Areas().Find(area_id) : nullptr;
        // Empty and false differ: empty means that the map or the area is missing, false that the
        // area exists and does not hold the point.
        return area ? std::optional<bool>(area->InsideArea({x, y})) : std::nullopt;
    }
    std::optional<float> CharacterAngle(const std::string& character_id) override {
        ThemedLocation* map = Map();
        const LocCharacter* character = map ? map->Characters().Find(character_id) : nullptr;
        // Third link of the chain: map, character and rotate behaviour must all exist, and a gap
        // at any of them gives an empty answer rather than an angle of 0.
        const auto* rotate = character ? character->FindBehaviour<LocCharRotateBehaviour>() : nullptr;
        return rotate ? std::optional<float>(rotate->GetCurrentAngle()) : std::nullopt;
    }

    std::optional<int32_t> AbGroup(int32_t campaign) override {
        const auto& campaigns = Game::AbCampaigns();
        // ExistsCampaign is asked first because the number from GetGroup alone could not tell a
        // missing group from group 0.
        return campaigns.ExistsCampaign(campaign) ? std::optional<int32_t>(campaigns.GetGroup(campaign)) : std::nullopt;
    }
    int32_t CurrencyCount(CurrencyType type) override { return Game::Currencies().GetCount(type); }
    bool CurrencyEnabled(CurrencyType type) override { return Game::Currencies().IsCurrencyEnabled(type); }

    std::vector<AdventureFacts> Adventures() override {
        std::vector<AdventureFacts> all;
        for (const Adventure* adventure : Game::Adventures().GetAll()) {
            // Null entries are skipped before the dereferences below; typeid on a dereferenced
            // null pointer to a polymorphic class would throw std::bad_typeid.
            if (!adventure) continue;
            // The typeid comparison asks for exactly BattlepassAdventure, so a class derived from
            // it would give false where a dynamic_cast would succeed. The designated initialisers
            // must stay in the order in which AdventureFacts declares its fields, or the code does
            // not compile.
            all.push_back({.id = adventure->Id,
                           .season_pass = typeid(*adventure) == typeid(BattlepassAdventure),
                           .active = adventure->IsActive(),
                           .place = adventure->GetPlace(),
                           .start_time = adventure->StartTime,
                           .finish_time = adventure->FinishTime});
        }
        return all;
    }
    bool AdventureIsActive(const std::string& id) override { return Game::Adventures().IsActive(id); }
    std::optional<std::string> LastActiveAdventure() override {
        const std::string& last = Game::Adventures().LastActiveAdventure;
        // The manager marks the absence of a last adventure with an empty text; turning it into an
        // empty optional keeps callers from comparing ids with it.
        return last.empty() ? std::nullopt : std::optional<std::string>(last);
    }
    std::string NextAdventureInQueue() override { return Game::Adventures().GetNextAdventureInQueue(); }

    std::optional<int64_t> ChallengeEndTime(const std::string& id) override {
        const Challenge* challenge = Game::Challenges().Find(id);
        return challenge ? std::optional<int64_t>(challenge->EndTime()) : std::nullopt;
    }
    std::optional<int32_t> FortuneWheelSpins() override {
        const auto* wheel = Game::Challenges().Find<ChallengeFortuneWheel>(ChallengeType::FortuneWheel);
        // The && binds tighter than the ?:, so the spins are read only from a wheel that exists
        // and is active. A stopped wheel therefore gives an empty answer, not 0 spins.
        return wheel && wheel->IsActive() ? std::optional<int32_t>(wheel->GetNumberOfSpins()) : std::nullopt;
    }

    std::optional<int32_t> SaleUsingCount(const std::string& name) override {
        const Sale* sale = Game::Sales().FindSaleByName(name);
        return sale ? std::optional<int32_t>(sale->UsingCount) : std::nullopt;
    }
    bool SaleFinished(const std::string& name) override {
        const Sale* sale = Game::Sales().FindSaleByName(name);
        // An unknown sale counts as not finished, so a condition on a misspelt name stays false.
        return sale && sale->Finished();
    }
    std::string NextSaleInQueue() override { return Game::Sales().NextInQueueToStart(); }
    bool AnyMarkedSaleActiveInThisSession() override { return Game::Sales().AnyMarkedSaleActiveInThisSession; }
    int64_t TimeSinceStartLastQSale() override { return Game::Sales().TimeSinceStartLastQSale(); }

    int32_t LocationEnterCounts(LocationId id) override {
        // None is sorted out before FindOrCreate, which is thus never asked to make a location for
        // it.
        const Location* location = id == LocationId::None ? nullptr : Game::Locations().FindOrCreate(id);
        return location ? location->EnterCounts : 0;
    }
    LocationId CurrentLocation() override { return Game::Locations().GetCurrentLocationId(); }
    std::optional<int32_t> SolitaireVisitsThisSession() override {
        LocationsManager& locations = Game::Locations();
        // Existence is checked before Solitaire() is called. A location that does not exist gives
        // an empty answer, which callers can tell from 0 visits.
        if (!locations.Created(LocationId::Solitaire)) return std::nullopt;
        return locations.Solitaire().NumVisitsThisSession;
    }

    // The desktop has no Android system, so no API level.
    int32_t AndroidApiLevel() override { return 0; }
    int32_t AppVersionCode() override { return Game::AndroidBundleVersionCode(); }
    int32_t SessionNum() override { return Game::Player().SessionNum; }

private:
    // The world map location while one exists.
    static ThemedLocation* Map() { return dynamic_cast<ThemedLocation*>(Game::Locations().Map()); }
};

GameAccessSources& GameSources() {
    // A function-local static is built on the first call, and the language guarantees that this
    // happens once even with several threads.
    static GameAccessSources sources;
    return sources;
}

// Not owned: whoever calls Set keeps the replacement alive until another one or null is set. It is
// a plain pointer without a lock, so Set must not run while another thread evaluates conditions.
AccessSources* current = nullptr;

} // namespace

// The choice is made per call; a reference kept across a later Set still names the earlier object,
// so fetch it again for each use.
AccessSources& AccessSources::Current() {
    return current ? *current : GameSources();
}

void AccessSources::Set(AccessSources* sources) {
    current = sources;
}

} // namespace peaks
