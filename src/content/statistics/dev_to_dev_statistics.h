/*
 * Shapes game events for the product analytics service. A ParamsWrapper gathers the parameters of
 * one custom event, and the private Send takes that list together with the event's name. The two
 * head helpers fill the same kind of list with fields that several events share. Context reaches
 * the sink in two ways: as a PlayerState snapshot passed with a call, and through the
 * SolitaireStatistics object bound at construction, which therefore has to outlive the sink.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/services/analytics.h"

namespace peaks {

// The signatures below use these classes only by reference, so declaring them is enough here. A
// source file that reads their members has to include the full definitions.
class PlayerState;
class SolitaireStatistics;
class Purchase;
class Adventure;
class Challenge;
class ABCampaignGroupResponse;
// Declared without its values; the underlying type is int by default, and the full definition has
// to keep that type.
enum class StatEventChallenges;

// The parameter list of one custom analytics event, in the order added. Booleans travel as 1
// and 0, floats as doubles.
class ParamsWrapper {
public:
    // The overloads only append. Adding a key twice leaves two entries rather than replacing the
    // first, so callers keep the keys distinct.
    void AddParam(const std::string& key, double value) { Params.emplace_back(key, value); }
    void AddParam(const std::string& key, int32_t value) { Params.emplace_back(key, value); }
    void AddParam(const std::string& key, int64_t value) { Params.emplace_back(key, value); }
    void AddParam(const std::string& key, const std::string& value) { Params.emplace_back(key, value); }
    // Needed for string literals: without it they would pick the bool overload, because pointer to
    // bool is a built-in conversion and beats the one to std::string, and the event would carry 1
    // instead of the text. The value must not be null, since a std::string is built from it.
    void AddParam(const std::string& key, const char* value) { Params.emplace_back(key, std::string(value)); }
    // The explicit int32_t selects the integer overload; handing the bool on unchanged would call
    // this function again without end.
    void AddParam(const std::string& key, bool value) { AddParam(key, int32_t{value ? 1 : 0}); }
    // Without this overload a float would be promoted silently to the double one, binary rounding
    // included: 0.1f would arrive as about 0.1000000015.
    void AddParam(const std::string& key, float value);
    // Called right before the event is sent; a place to look at events while developing.
    void Log(const std::string& eventName) const {}

    engine::analytics::Params Params;
};

// Writes the user properties of the analytics service's user.
class DevToDevUserParams {
public:
    static constexpr const char* Uid = "Uid";
    static constexpr const char* LastPay = "LastPay";
    static constexpr const char* PaySumCoins = "PaySumCoins";
    static constexpr const char* InstalledFrom = "InstalledFrom";
    static constexpr const char* ABCampaignValue = "[CID]_[GID]";
};

// The most detailed sink: every level, reward, spending, live-event step, sale and interface
// event becomes a custom event of the product analytics service, or one of its standard events
// (tutorial steps, payments, purchases of virtual goods, currency accruals, level-ups,
// progression) and user properties. It reads the snapshot that the manager passes and the live
// level statistics.
class DevToDevStatistics {
public:
    // The three markers are zero or negative, so they can't collide with steps numbered from 1
    // upwards.
    static constexpr int32_t TutorialStepStart = -1;
    static constexpr int32_t TutorialStepClose = -2;
    static constexpr int32_t TutorialStepSkip = 0;

    // Keeps no copy of the statistics: the member is a reference, so the argument must live at
    // least as long as this object.
    explicit DevToDevStatistics(SolitaireStatistics& solitaire);

    void Init();
    void SaveUid(const std::string& id);
    void SetStoreData(const std::string& installMode, const std::string& installerName);
    void TrackABCampaigns(const std::vector<ABCampaignGroupResponse>& campaigns);

    void TrackStartIntroCartoon();
    void TrackIntroComplete();
    void TrackIntroSkip();
    void TrackIntroNextFrame(int32_t frame);

    void TrackRealPayment(const Purchase& purchase);
    void TrackInAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int32_t purchaseAmount,
                            int32_t purchasePrice, const std::string& purchaseCurrency);
    void TrackPayment(const Purchase& purchase, const std::string& levelName, const PlayerState& snapshot);

    void TrackStartSession(const PlayerState& snapshot);
    void TrackStartLevel(const std::string& levelName, int32_t attempt, float streakFactor,
                         const PlayerState& snapshot);
    void TrackWinLevel(const std::string& levelName, int32_t attempt, float streakFactor, const PlayerState& snapshot);
    // The caller passes the statistics of the lost level, which TrackWinLevel doesn't ask for.
    // They may therefore be another object than solitaire_, such as the one that
    // GameFacts::UnfinishedLevel rebuilds.
    void TrackLoseLevel(const std::string& levelName, int32_t attempt, const SolitaireStatistics& solitaire,
                        const PlayerState& snapshot);
    void TrackLevelUpMainRoad(int32_t levelNumber);
    void TrackEmptyHand();

    void TrackGetReward(const std::string& currencyName, const std::string& source, int32_t currencyAmount,
                        int32_t amountInCoins, bool isPaid, int32_t currentLevel,
                        const engine::OrderedMap<std::string, std::string>* statDict);
    void TrackSpending(const std::string& itemName, int32_t count, int32_t costInGold, const std::string& levelName,
                       int32_t levelNumber, int32_t cardsInLibrary, int32_t cardsOnBoard, const PlayerState& snapshot);

    void TrackAdventureStart(const Adventure& adventure, int64_t startNumber, const PlayerState& snapshot);
    void TrackAdventureFinish(const Adventure& adventure, int64_t startNumber, int32_t progressStage, bool isLost,
                              const PlayerState& snapshot);
    void TrackAdventureProgress(const Adventure& adventure, int32_t progressStage, int64_t startNumber,
                                const PlayerState& snapshot);
    // Throws std::out_of_range for ProgressKeep, Reset and values outside the enumeration.
    void TrackChallenge(StatEventChallenges subEvent, const Challenge& challenge, const PlayerState& snapshot);
    void TrackGetAdventureCurrency(const std::string& currencyName, int32_t count, int64_t startNumber,
                                   const PlayerState& snapshot);
    void TrackSpendAdventureCurrency(const std::string& currencyName, int32_t count, const std::string& target,
                                     int64_t startNumber, const PlayerState& snapshot);
    // Takes no snapshot, so the caller supplies the session and level as plain numbers.
    void TrackInterfacesEvent(const std::string& interfaceName, const std::string& eventName, int32_t sessionNum,
                              int32_t currentLevel);
    void TrackDialogueFinish(int32_t id, float timeSpent, bool skipped, int32_t currentLevel);
    void TrackSales(const std::string& title, const std::string& status, int32_t startNumber, int32_t sessionNum,
                    int32_t currentLevel, int64_t timeUntilFinish);

    // The static helpers can't reach solitaire_ or IsActive; what they need comes from their
    // arguments or from global state.
    static int32_t CalcBoostersInCoins();
    static int32_t CalcPreBoostersInCoins();
    static engine::analytics::Amounts GetUserCurrentBalances();
    static int32_t CorrectAttemptsCount(int32_t attempts);
    static int64_t GetTimeUntilFinish(const std::string* currencyName);

    // False until something sets it, so a newly built sink counts as inactive.
    bool IsActive = false;
    DevToDevUserParams UserParams;

private:
    void Send(const std::string& name, const ParamsWrapper& params);
    void CalcFinishLevelParams(bool win, const std::string& levelName);
    // Appends to p in place. As the list keeps the order of adding, calling this before the
    // event's own AddParam calls puts the shared fields first.
    void AddLevelHead(ParamsWrapper& p, const std::string& levelName, int32_t attempt);
    void AddEventHead(ParamsWrapper& p, const std::string& title, const std::string& status);

    SolitaireStatistics& solitaire_;
};

} // namespace peaks
