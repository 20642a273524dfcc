/*
 * Turns an AccessType into a new, blank condition node. A compile-time table holds one maker
 * function per kind, and Create uses the type's numeric value as the index into it. The table and
 * the enumeration must therefore keep the same order: a swapped pair still compiles but builds the
 * wrong class. Nodes leave here without their parameters, which Access::Create supplies by calling
 * Init.
 */
#include "core/access/access_factory.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/access/access.h"
#include "core/access/access_device_kinds.h"
#include "core/access/access_event_kinds.h"
#include "core/access/access_logic.h"
#include "core/access/access_map_kinds.h"
#include "core/access/access_progress_kinds.h"
#include "core/access/access_quest_kinds.h"
#include "core/access/access_sale_kinds.h"

namespace peaks {

namespace {

using Maker = std::unique_ptr<Access> (*)();

// Gives the kinds one function signature, so that plain pointers to them fit in a constant table.
// T must derive from Access and be default constructible; a kind that is still abstract fails to
// compile here.
template <class T>
std::unique_ptr<Access> Make() {
    return std::make_unique<T>();
}

// One class per kind, in the order of AccessType; None has none.
constexpr std::array<Maker, kAccessTypeCount> kMakers = {
    nullptr,
    Make<AccessTrue>,
    Make<AccessFalse>,
    Make<AccessAnd>,
    Make<AccessOr>,
    Make<AccessNot>,
    Make<AccessLevelsCompleted>,
    Make<AccessLevelsToEnd>,
    Make<AccessTutorialShowed>,
    Make<AccessTutorialNotShowed>,
    Make<AccessHasTimestamp>,
    Make<AccessNotHasTimestamp>,
    Make<AccessBoosterCount>,
    Make<AccessBoosterNumUsed>,
    Make<AccessCoinsCount>,
    Make<AccessChapterQuestsCompleted>,
    Make<AccessCharacterInsideArea>,
    Make<AccessCharacterAngle>,
    Make<AccessQuestCompleted>,
    Make<AccessQuestNotCompleted>,
    Make<AccessQuestLastCompleted>,
    Make<AccessQuestActive>,
    Make<AccessQuestNotActive>,
    Make<AccessQuestEnoughMoneyToBuyWithParents>,
    Make<AccessQuestNotEnoughMoneyToBuyWithParents>,
    Make<AccessQuestEffectActive>,
    Make<AccessQuestEffectNotActive>,
    Make<AccessUpgradeStage>,
    Make<AccessABCampaignGroup>,
    Make<AccessCurrency>,
    Make<AccessCurrencyEnabled>,
    Make<AccessAdventureActive>,
    Make<AccessLastActiveAdventureActive>,
    Make<AccessNotLastActiveAdventureActive>,
    Make<AccessAdventureNotActive>,
    Make<AccessAdventurePlaceTaken>,
    Make<AccessTimeSinceAdventureStart>,
    Make<AccessTimeSinceAdventureEnd>,
    Make<AccessAdventureEverStarted>,
    Make<AccessAdventureNotEverStarted>,
    Make<AccessAdventureNextInQueue>,
    Make<AccessAnyAdventureIsNotActive>,
    Make<AccessSomeAdventureIsActive>,
    Make<AccessTimeSinceChallengeEnd>,
    Make<AccessFortuneWheelSpins>,
    Make<AccessSalePacksBought>,
    Make<AccessSaleFinished>,
    Make<AccessSaleNextInQueue>,
    Make<AccessSaleActiveInThisSession>,
    Make<AccessSaleNotActiveInThisSession>,
    Make<AccessTimeSinceStartLastQSale>,
    Make<AccessIsCompletionBonusLevel>,
    Make<AccessIsNotCompletionBonusLevel>,
    Make<AccessLocationEnterCounts>,
    Make<AccessCurrentLocation>,
    Make<AccessAndroid>,
    Make<AccessAndroidApiLevel>,
    Make<AccessAppVersionCode>,
    Make<AccessEngineEditor>,
    Make<AccessSessionLevelPlayed>,
    Make<AccessSessionNum>,
};

} // namespace

// The value is the position in the table: 1 makes AccessTrue, 3 makes AccessAnd, and 0 meets the
// null entry and raises.
std::unique_ptr<Access> AccessFactory::Create(AccessType type) {
    const auto index = static_cast<int32_t>(type);
    // The bounds are tested before the table is read, because settings may give the kind as any
    // 32-bit number, negative ones included. The null test covers the first slot and would also
    // catch entries missing at the end, since an array with too few initialisers is filled with
    // null.
    if (index < 0 || index >= kAccessTypeCount || kMakers[index] == nullptr) {
        // A number outside the enumeration may have no name, so the message falls back to the
        // number itself.
        const char* name = AccessTypeName(type);
        throw std::invalid_argument(std::string("Unknown AccessType ") + (name ? name : std::to_string(index)));
    }
    // The caller owns the node and must call Init before using it; until then a range or id kind
    // has only its default members.
    return kMakers[index]();
}

} // namespace peaks
