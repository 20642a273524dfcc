#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace peaks {

// The kinds of access condition, by the names that settings write. The numbers are fixed.
enum class AccessType : int32_t {
    None = 0,
    True,
    False,
    And,
    Or,
    Not,
    LevelsCompleted,
    LevelsToEnd,
    TutorialShowed,
    TutorialNotShowed,
    HasTimestamp,
    NotHasTimestamp,
    BoosterCount,
    BoosterNumUsed,
    CoinsCount,
    ChapterQuestsCompleted,
    CharacterInsideArea,
    CharacterAngle,
    QuestCompleted,
    QuestNotCompleted,
    QuestLastCompleted,
    QuestActive,
    QuestNotActive,
    QuestEnoughMoneyToBuyWithParents,
    QuestNotEnoughMoneyToBuyWithParents,
    QuestEffectActive,
    QuestEffectNotActive,
    UpgradeStage,
    ABCampaignGroup,
    Currency,
    CurrencyEnabled,
    AdventureActive,
    AdventureLastActive,
    AdventureNotLastActive,
    AdventureNotActive,
    AdventurePlaceTaken,
    AdventureTimeSinceStart,
    AdventureTimeSinceEnd,
    AdventureEverStarted,
    AdventureNotEverStarted,
    AdventureNextInQueue,
    AnyAdventureIsNotActive,
    SomeAdventureIsActive,
    ChallengeTimeSinceEnd,
    FortuneWheelSpins,
    SaleNumberPacksBought,
    SaleFinished,
    SaleNextInQueue,
    SaleActiveInThisSession,
    SaleNotActiveInThisSession,
    TimeSinceStartLastQSale,
    IsCompletionBonusLevel,
    IsNotCompletionBonusLevel,
    LocationEnterCounts,
    CurrentLocation,
    Android,
    AndroidApiLevel,
    AppVersionCode,
    EngineEditor,
    SessionLevelPlayed,
    SessionNum,
};

inline constexpr int32_t kAccessTypeCount = 61;

// The member's name ("QuestCompleted"); null for a number outside the enumeration.
const char* AccessTypeName(AccessType type);
// The member of exactly that name.
std::optional<AccessType> FindAccessType(std::string_view name);

} // namespace peaks
