#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/access/access_enums.h"

namespace peaks {

class Access;

// What the conditions read of the game, in one place: each answer comes from the registry's
// manager at the moment of the call. Tests put a world of their own in its place.
class AccessSources {
public:
    virtual ~AccessSources() = default;

    // The one in use; the game's own unless a test set another (null restores it).
    static AccessSources& Current();
    static void Set(AccessSources* sources);

    virtual int64_t Now() = 0;

    virtual int32_t LevelsNumCompleted() = 0;
    virtual int32_t LevelsNumTotal() = 0;
    virtual bool TutorialIsShowed(int32_t id) = 0;
    virtual bool TimestampHas(TimestampId id) = 0;
    virtual int32_t BoosterCount(BoosterId id) = 0;
    virtual int32_t BoosterNumUsed(BoosterId id) = 0;
    virtual int32_t Coins() = 0;
    virtual bool CanSpendGems(int32_t count) = 0;

    // The quest ids of a chapter in order; null for an unknown chapter.
    virtual const std::vector<int32_t>* ChapterQuests(int32_t chapter_id) = 0;
    virtual bool QuestCompleted(int32_t id) = 0;
    virtual bool QuestIsLastCompleted(int32_t id) = 0;
    virtual bool QuestIsActive(int32_t id) = 0;
    struct QuestFacts {
        // The count of the quest's price when that price is in gems, else 0.
        int32_t gems_price = 0;
        // The quest's opening condition, or null.
        Access* opening = nullptr;
    };
    virtual std::optional<QuestFacts> Quest(int32_t id) = 0;
    // The quest whose completion effect plays on the map now.
    virtual std::optional<int32_t> QuestEffectQuestId() = 0;
    virtual int32_t UpgradeStage(int32_t upgrade) = 0;

    // On the map location: a character's view position, whether an area holds a point (none for
    // an unknown area) and a character's turn in degrees (none without a rotate behaviour).
    virtual std::optional<glm::vec3> CharacterViewPosition(const std::string& character_id) = 0;
    virtual std::optional<bool> AreaContains(const std::string& area_id, float x, float y) = 0;
    virtual std::optional<float> CharacterAngle(const std::string& character_id) = 0;

    virtual std::optional<int32_t> AbGroup(int32_t campaign) = 0;
    virtual int32_t CurrencyCount(CurrencyType type) = 0;
    virtual bool CurrencyEnabled(CurrencyType type) = 0;

    struct AdventureFacts {
        std::string id;
        bool season_pass = false; // the season-pass adventure's own class
        bool active = false;
        int32_t place = 0;
        int64_t start_time = 0;
        int64_t finish_time = 0;
    };
    // The registered adventures in their order.
    virtual std::vector<AdventureFacts> Adventures() = 0;
    virtual bool AdventureIsActive(const std::string& id) = 0;
    virtual std::optional<std::string> LastActiveAdventure() = 0;
    virtual std::string NextAdventureInQueue() = 0;

    // A challenge's end time; none for an unknown id.
    virtual std::optional<int64_t> ChallengeEndTime(const std::string& id) = 0;
    // The spins of the fortune-wheel challenge while it exists and runs.
    virtual std::optional<int32_t> FortuneWheelSpins() = 0;

    // Sales by name; none for an unknown one.
    virtual std::optional<int32_t> SaleUsingCount(const std::string& name) = 0;
    virtual bool SaleFinished(const std::string& name) = 0;
    virtual std::string NextSaleInQueue() = 0;
    virtual bool AnyMarkedSaleActiveInThisSession() = 0;
    virtual int64_t TimeSinceStartLastQSale() = 0;

    // How often a location started in this run; makes the location on first request.
    virtual int32_t LocationEnterCounts(LocationId id) = 0;
    virtual LocationId CurrentLocation() = 0;
    // Visits of the card-game location in this run; none while it does not exist.
    virtual std::optional<int32_t> SolitaireVisitsThisSession() = 0;

    virtual int32_t AndroidApiLevel() = 0;
    virtual int32_t AppVersionCode() = 0;
    virtual int32_t SessionNum() = 0;
};

} // namespace peaks
