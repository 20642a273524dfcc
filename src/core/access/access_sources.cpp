#include "core/access/access_sources.h"

#include "core/game.h"

namespace peaks {

namespace {

// The game's answers, straight from the registry's managers.
//
// UNBUILT: the managers that these answers come from (clock, levels, tutorials, timestamps,
// boosters, coins, gems, chapters, quests, upgrades, the map, A/B campaigns, currencies,
// adventures, challenges, sales, locations, player) are not in the game yet; until each is, its
// answers here are those of a fresh game with nothing started. Replace each body with the
// manager's call as it lands.
class GameAccessSources final : public AccessSources {
public:
    int64_t Now() override { return 0; }

    int32_t LevelsNumCompleted() override { return 0; }
    int32_t LevelsNumTotal() override { return 0; }
    bool TutorialIsShowed(int32_t) override { return false; }
    bool TimestampHas(TimestampId) override { return false; }
    int32_t BoosterCount(BoosterId) override { return 0; }
    int32_t BoosterNumUsed(BoosterId) override { return 0; }
    int32_t Coins() override { return 0; }
    bool CanSpendGems(int32_t count) override { return count <= 0; }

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

    std::optional<int32_t> AbGroup(int32_t) override { return std::nullopt; }
    int32_t CurrencyCount(CurrencyType) override { return 0; }
    bool CurrencyEnabled(CurrencyType) override { return false; }

    std::vector<AdventureFacts> Adventures() override { return {}; }
    bool AdventureIsActive(const std::string&) override { return false; }
    std::optional<std::string> LastActiveAdventure() override { return std::nullopt; }
    std::string NextAdventureInQueue() override { return {}; }

    std::optional<int64_t> ChallengeEndTime(const std::string&) override { return std::nullopt; }
    std::optional<int32_t> FortuneWheelSpins() override { return std::nullopt; }

    std::optional<int32_t> SaleUsingCount(const std::string&) override { return std::nullopt; }
    bool SaleFinished(const std::string&) override { return false; }
    std::string NextSaleInQueue() override { return {}; }
    bool AnyMarkedSaleActiveInThisSession() override { return false; }
    int64_t TimeSinceStartLastQSale() override { return Now(); }

    int32_t LocationEnterCounts(LocationId) override { return 0; }
    LocationId CurrentLocation() override { return LocationId::None; }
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
