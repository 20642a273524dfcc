#include "core/access/access_sources.h"

#include "content/abtest/ab_campaigns_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/sale.h"
#include "economy/sales_manager.h"
#include "economy/timestamps_manager.h"
#include "locations/location.h"
#include "locations/locations_manager.h"

namespace peaks {

namespace {

// The game's answers, straight from the registry's managers.
//
// UNBUILT: the managers that the other answers come from (tutorials, boosters, chapters, quests, upgrades, the
// map, adventures, challenges, sales, locations, player) are not in the game yet; until each is, its
// answers here are those of a fresh game with nothing started. Replace each body with the
// manager's call as it lands.
class GameAccessSources final : public AccessSources {
public:
    int64_t Now() override { return Game::ServerTime().Now(); }

    int32_t LevelsNumCompleted() override { return Game::Levels().NumCompleted(); }
    int32_t LevelsNumTotal() override { return Game::Levels().Settings.NumTotal; }
    bool TutorialIsShowed(int32_t) override { return false; }
    bool TimestampHas(TimestampId id) override { return Game::Timestamps().Has(id); }
    int32_t BoosterCount(BoosterId id) override { return Game::Boosters().GetCount(id); }
    int32_t BoosterNumUsed(BoosterId id) override { return Game::Boosters().GetNumUsed(id); }
    int32_t Coins() override { return Game::Coins().Count(); }
    bool CanSpendGems(int32_t count) override { return Game::Gems().Count() >= count; }

    const std::vector<int32_t>* ChapterQuests(int32_t) override { return nullptr; }
    bool QuestCompleted(int32_t) override { return false; }
    bool QuestIsLastCompleted(int32_t) override { return false; }
    bool QuestIsActive(int32_t) override { return false; }
    std::optional<QuestFacts> Quest(int32_t) override { return std::nullopt; }
    std::optional<int32_t> QuestEffectQuestId() override { return std::nullopt; }
    int32_t UpgradeStage(int32_t) override { return 0; }

    std::optional<glm::vec3> CharacterViewPosition(const std::string&) override { return std::nullopt; }
    std::optional<bool> AreaContains(const std::string&, float, float) override { return std::nullopt; }
    std::optional<float> CharacterAngle(const std::string&) override { return std::nullopt; }

    std::optional<int32_t> AbGroup(int32_t campaign) override {
        const auto& campaigns = Game::AbCampaigns();
        return campaigns.ExistsCampaign(campaign) ? std::optional<int32_t>(campaigns.GetGroup(campaign)) : std::nullopt;
    }
    int32_t CurrencyCount(CurrencyType type) override { return Game::Currencies().GetCount(type); }
    bool CurrencyEnabled(CurrencyType type) override { return Game::Currencies().IsCurrencyEnabled(type); }

    std::vector<AdventureFacts> Adventures() override { return {}; }
    bool AdventureIsActive(const std::string&) override { return false; }
    std::optional<std::string> LastActiveAdventure() override { return std::nullopt; }
    std::string NextAdventureInQueue() override { return {}; }

    std::optional<int64_t> ChallengeEndTime(const std::string&) override { return std::nullopt; }
    std::optional<int32_t> FortuneWheelSpins() override { return std::nullopt; }

    std::optional<int32_t> SaleUsingCount(const std::string& name) override {
        const Sale* sale = Game::Sales().FindSaleByName(name);
        return sale ? std::optional<int32_t>(sale->UsingCount) : std::nullopt;
    }
    bool SaleFinished(const std::string& name) override {
        const Sale* sale = Game::Sales().FindSaleByName(name);
        return sale && sale->Finished();
    }
    std::string NextSaleInQueue() override { return Game::Sales().NextInQueueToStart(); }
    bool AnyMarkedSaleActiveInThisSession() override { return Game::Sales().AnyMarkedSaleActiveInThisSession; }
    int64_t TimeSinceStartLastQSale() override { return Game::Sales().TimeSinceStartLastQSale(); }

    int32_t LocationEnterCounts(LocationId id) override {
        const Location* location = id == LocationId::None ? nullptr : Game::Locations().FindOrCreate(id);
        return location ? location->EnterCounts : 0;
    }
    LocationId CurrentLocation() override { return Game::Locations().GetCurrentLocationId(); }
    std::optional<int32_t> SolitaireVisitsThisSession() override { return std::nullopt; }

    int32_t AndroidApiLevel() override { return 0; }
    int32_t AppVersionCode() override { return Game::AndroidBundleVersionCode(); }
    int32_t SessionNum() override { return 0; }
};

GameAccessSources& GameSources() {
    static GameAccessSources sources;
    return sources;
}

AccessSources* current = nullptr;

} // namespace

AccessSources& AccessSources::Current() {
    return current ? *current : GameSources();
}

void AccessSources::Set(AccessSources* sources) {
    current = sources;
}

} // namespace peaks
