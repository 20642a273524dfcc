/*
 * Holds the words and enumerations that reports are built from, with lookups from game ids to
 * words. The statistics manager picks a word here and hands it to the services as plain text, so
 * changing a text changes what they receive, while renaming only the C++ constant changes nothing
 * outside. The enumerations are different: their member names themselves can go out through
 * EnumName.
 */
#pragma once

#include <string>

#include "cardgame/logic/prematch_booster_type.h"
#include "content/statistics/stat_records.h"

// The fixed words of statistics reports. Callers everywhere pass them unchanged as sources,
// purchase types and statuses, and the sinks send them as they stand.
namespace peaks {

// What is gained or spent. Some texts differ from their constants' names, such as PreBoosterPeek
// for PrestartBoosterPeek, so search by the text when reading reports.
struct StatCurrencies {
    static constexpr const char* Coins = "Coins";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* BoosterUndo = "BoosterUndo";
    static constexpr const char* BoosterJoker = "BoosterJoker";
    static constexpr const char* BoosterAddCards = "BoosterAddCards";
    static constexpr const char* BoostersInCoins = "BoostersInCoins";
    static constexpr const char* PrestartBoosterPeek = "PreBoosterPeek";
    static constexpr const char* PrestartBoosterFan = "PreBoosterFan";
    static constexpr const char* PrestartBoosterPlane = "PreBoosterPlane";
    static constexpr const char* PrestartBoosterJokers = "PreBoosterJokers";
    // The infinite forms are reported apart from the pieces above; Peek has none.
    static constexpr const char* PrestartBoosterFanInfin = "FanInfinite";
    static constexpr const char* PrestartBoosterPlaneInfin = "PlaneInfinite";
    static constexpr const char* PrestartBoosterJokersInfin = "JokersInfinite";
    static constexpr const char* PreBoostersInCoins = "PreBoostersInCoins";
    static constexpr const char* LivesRefill = "LivesRefill";
    static constexpr const char* LivesInfinite = "LivesInfinite";

    // Null for an id without a statistics name.
    static const char* GetBoosterCurrencyByType(BoosterId id);
    // Takes one id, while GetPrestartBoosterCurrencyByType takes a flag set; both answer with the
    // same four words.
    static const char* GetPrestartBoosterCurrencyByID(PrestartBoosterId id);
    // Null for Peek as well, which has an ordinary word but no infinite one.
    static const char* GetPrestartBoosterInfinCurrencyByID(PrestartBoosterId id);
    // With several flags set the first of Peek, Fan, Plane and Jokers wins; null when none of them
    // is set.
    static const char* GetPrestartBoosterCurrencyByType(PrematchBoosterType flags);
};

// Event currencies, which StatisticsManager::GetStartNumberByCurrencyType ties to the start number
// of their event. A new currency needs a case there and in CurrencyTypeToString, or reporting it
// throws.
struct StatAdventureCurrencies {
    static constexpr const char* ChestsKeys = "Chests_Keys";
    static constexpr const char* GoldCards = "Tournament_GoldCards";
    static constexpr const char* FortuneTickets = "FortuneWheel_Tickets";
    static constexpr const char* BattlepassPoints = "Battlepass_Points";
    // Throws std::out_of_range (argument "type") for a currency without a statistics name.
    static std::string CurrencyTypeToString(CurrencyType type);
};

// What event currencies are spent on: the chest words go with keys and the bet words with fortune
// tickets, where a ratio of "2" becomes BetX2.
struct StatAdventureSpendTargets {
    static constexpr const char* SmallChest = "SmallChest";
    static constexpr const char* MediumChest = "MediumChest";
    static constexpr const char* LargeChest = "LargeChest";
    static constexpr const char* BetX1 = "BetX1";
    static constexpr const char* BetX2 = "BetX2";
    static constexpr const char* BetX3 = "BetX3";
    static constexpr const char* ChestsAdventureFinish = "ChestsAdventureFinish";
};

struct StatCurrencySources {
    static constexpr const char* Purchased = "Purchased";
};

struct StatEventStatuses {
    static constexpr const char* Start = "Start";
    static constexpr const char* Progress = "Progress";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* Lose = "Lose";
};

// Three level events carry a "New" in their text that the constant's name lacks: StartLevel is
// "StartLevelNew".
struct StatEventName {
    static constexpr const char* StartSession = "StartSession";
    static constexpr const char* StartLevel = "StartLevelNew";
    static constexpr const char* WinLevel = "WinLevelNew";
    static constexpr const char* EmptyHand = "EmptyHand";
    static constexpr const char* LoseLevel = "LoseLevelNew";
    static constexpr const char* GetReward = "GetReward";
    static constexpr const char* Spending = "Spending";
    static constexpr const char* Payment = "Payment";
    static constexpr const char* DailyBonusAccept = "DailyBonusAccept";
    static constexpr const char* Events = "Events";
    static constexpr const char* EventsCurrencies = "EventsCurrencies";
    static constexpr const char* Interfaces = "Interfaces";
    static constexpr const char* DialogueFinish = "DialogueFinish";
    static constexpr const char* Sales = "Sales";
};

// Buying and using are told apart here: a bought booster goes as Booster, its use in a level as
// Match3, and the use of a prestart booster as Solitaire.
struct StatPurchaseType {
    static constexpr const char* PrestartBooster = "PrestartBooster";
    static constexpr const char* Booster = "Match3Booster";
    static constexpr const char* Moves = "Moves";
    static constexpr const char* Lives = "Lives";
    static constexpr const char* LivesInfin = "LivesInfin";
    static constexpr const char* Match3 = "Match3";
    static constexpr const char* Solitaire = "Solitaire";
    static constexpr const char* Quest = "Quest";
};

// TrackBattlepassSale sends this fixed name where an ordinary sale sends its Settings->Name.
struct StatSales {
    static constexpr const char* BattlepassGoldenTicket = "BattlepassGoldenTicket";
};

struct StatSalesStatuses {
    static constexpr const char* Start = "Start";
    static constexpr const char* Open = "Open";
    static constexpr const char* AutoOpen = "AutoOpen";
    static constexpr const char* Payment = "Payment";
};

// Where a reward or purchase came from. The texts that end in an underscore are only the first
// part of a source.
struct StatSource {
    static constexpr const char* Shop = "Shop";
    static constexpr const char* BuyLivesPopup = "BuyLivesPopup";
    static constexpr const char* BuyBoosterPopup = "BuyBoosterPopup";
    static constexpr const char* BuyPrestartBoosterPopup = "BuyPrestartBoosterPopup";
    static constexpr const char* WinLevel = "WinLevel";
    static constexpr const char* FreeUsingBooster = "FreeUsingBooster";
    static constexpr const char* BuyMoves = "BuyMoves";
    static constexpr const char* QuestReward = "QuestReward";
    static constexpr const char* DailyBonus = "DailyBonus";
    static constexpr const char* ChapterReward = "ChapterReward";
    // The prefixes: callers append the sale's name, the bonus's level number or the mini-game.
    static constexpr const char* Sale = "Sale_";
    static constexpr const char* LostPurchase = "LostPurchase";
    static constexpr const char* AdventureChests = "AdventureChests";
    static constexpr const char* AdventureChestsFinish = "AdventureChestsFinish";
    static constexpr const char* TournamentGoldCardsFinish = "TournamentGoldCardsFinish";
    static constexpr const char* FortuneWheel = "FortuneWheel";
    static constexpr const char* FortuneWheelPaid = "FortuneWheelPaid";
    static constexpr const char* FortuneWheelFinish = "FortuneWheelFinish";
    static constexpr const char* CompletionBonus = "CompletionBonus_";
    static constexpr const char* MiniGame = "MiniGame_";
    static constexpr const char* Battlepass = "Battlepass";
    static constexpr const char* GoldenTicket = "GoldenTicket";
};

// A float as the double that prints the same (0.35f gives 0.35, not 0.3499999940395355), for the
// services that take doubles.
double WidenFloat(float value);

// Renaming a member of StatEventInterfaces changes the reports, since TrackInterfacesEvent sends
// the name that EnumName finds.
enum class StatEventChallenges { Start = 0, Progress = 1, ProgressKeep = 2, Reset = 3, Win = 4, Lose = 5, Close = 6 };
enum class StatEventInterfaces { Open = 0, Accept = 1, Close = 2 };
// EnumName sees only the members listed here; one left out would be reported by its number, as "2"
// for StatEventInterfaces::Close.
BOOST_DESCRIBE_ENUM(StatEventChallenges, Start, Progress, ProgressKeep, Reset, Win, Lose, Close)
BOOST_DESCRIBE_ENUM(StatEventInterfaces, Open, Accept, Close)

} // namespace peaks
