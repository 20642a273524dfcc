/*
 * Translates between access types and their names in both directions through one table, where a
 * type's number is its index. AccessTypeName indexes the table directly, while FindAccessType
 * scans it from the start and turns the matching index back into a type.
 */
#include "core/access/access_type.h"

#include <array>

namespace peaks {

namespace {
// The order must follow the enumeration: QuestCompleted is 18, so its name stands at index 18. A
// surplus name fails to compile, but a shortfall leaves null pointers at the end, which the
// comparison in FindAccessType must not meet.
constexpr std::array<const char*, kAccessTypeCount> kNames = {
    "None",
    "True",
    "False",
    "And",
    "Or",
    "Not",
    "LevelsCompleted",
    "LevelsToEnd",
    "TutorialShowed",
    "TutorialNotShowed",
    "HasTimestamp",
    "NotHasTimestamp",
    "BoosterCount",
    "BoosterNumUsed",
    "CoinsCount",
    "ChapterQuestsCompleted",
    "CharacterInsideArea",
    "CharacterAngle",
    "QuestCompleted",
    "QuestNotCompleted",
    "QuestLastCompleted",
    "QuestActive",
    "QuestNotActive",
    "QuestEnoughMoneyToBuyWithParents",
    "QuestNotEnoughMoneyToBuyWithParents",
    "QuestEffectActive",
    "QuestEffectNotActive",
    "UpgradeStage",
    "ABCampaignGroup",
    "Currency",
    "CurrencyEnabled",
    "AdventureActive",
    "AdventureLastActive",
    "AdventureNotLastActive",
    "AdventureNotActive",
    "AdventurePlaceTaken",
    "AdventureTimeSinceStart",
    "AdventureTimeSinceEnd",
    "AdventureEverStarted",
    "AdventureNotEverStarted",
    "AdventureNextInQueue",
    "AnyAdventureIsNotActive",
    "SomeAdventureIsActive",
    "ChallengeTimeSinceEnd",
    "FortuneWheelSpins",
    "SaleNumberPacksBought",
    "SaleFinished",
    "SaleNextInQueue",
    "SaleActiveInThisSession",
    "SaleNotActiveInThisSession",
    "TimeSinceStartLastQSale",
    "IsCompletionBonusLevel",
    "IsNotCompletionBonusLevel",
    "LocationEnterCounts",
    "CurrentLocation",
    "Android",
    "AndroidApiLevel",
    "AppVersionCode",
    "EngineEditor",
    "SessionLevelPlayed",
    "SessionNum",
};
} // namespace

const char* AccessTypeName(AccessType type) {
    const auto index = static_cast<int32_t>(type);
    // Both bounds are tested because a cast can put any number into the type: -1 and 61 give null,
    // 60 gives "SessionNum".
    return index >= 0 && index < kAccessTypeCount ? kNames[index] : nullptr;
}

std::optional<AccessType> FindAccessType(std::string_view name) {
    for (int32_t i = 0; i < kAccessTypeCount; ++i) {
        // Compares whole text, case included, so "Not" matches index 5 and never
        // "NotHasTimestamp".
        if (name == kNames[i]) return static_cast<AccessType>(i);
    }
    return std::nullopt;
}

} // namespace peaks
