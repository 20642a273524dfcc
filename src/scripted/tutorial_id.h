/*
 * Names the tutorial numbers that code refers to directly, and registers the names with
 * Boost.Describe so that they can be walked or matched to text at compile time and run time. The
 * numbers are explicit and have gaps, so a new name needs its own value and must not shift the
 * others.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The tutorials that other features name. Tutorials with other numbers live only in the tutorial
// settings; every call that takes a TutorialId also takes the plain number.
enum class TutorialId : int32_t {
    // A value-initialised TutorialId holds zero and so reads as None.
    None = 0,
    Intro = 1,
    BoosterJoker = 19,
    BoosterUndo = 20,
    BattlepassStart = 1000,
    BattlepassReward = 1001,
    BattlepassMissions = 1002,
    MapTutorialBeforeFirstLevel = 21035,
    MapTutorialBeforeFirstLevelPlayBtn = 21036,
    MapTutorialAfterFirstLevel = 21037,
    MapTutorialQuestsPopup = 21038,
    PrestartBoosterPinwheel = 21041,
    PrestartBoosterLens = 21042,
    PrestartBoosterPlane = 21043,
    BoosterAdditionalCard = 21044,
    AdventureChestsStart = 21059,
    AdventureChestsPopup = 21060,
    AdventureChestsPopupBuy = 21061,
    AdventureChestsInGame = 21062,
    LevelCapReach = 21063,
    AdventureFortuneWheelStart = 21064,
    FortuneWheelPanel = 21065,
    AdventureFortuneWheelSpin = 21066,
    AdventureFortuneWheelReminder = 21067,
    AdventureLevelsRoadStart = 21087,
    PreBoostersReminder = 21088,
    PrestartBoosterJokerCap = 21090,
};
// This list is kept by hand beside the enum. An enumerator left out here still compiles but can't
// be found through reflection, so add each new name in both places.
BOOST_DESCRIBE_ENUM(TutorialId, None, Intro, BoosterJoker, BoosterUndo, BattlepassStart, BattlepassReward,
                    BattlepassMissions, MapTutorialBeforeFirstLevel, MapTutorialBeforeFirstLevelPlayBtn,
                    MapTutorialAfterFirstLevel, MapTutorialQuestsPopup, PrestartBoosterPinwheel, PrestartBoosterLens,
                    PrestartBoosterPlane, BoosterAdditionalCard, AdventureChestsStart, AdventureChestsPopup,
                    AdventureChestsPopupBuy, AdventureChestsInGame, LevelCapReach, AdventureFortuneWheelStart,
                    FortuneWheelPanel, AdventureFortuneWheelSpin, AdventureFortuneWheelReminder,
                    AdventureLevelsRoadStart, PreBoostersReminder, PrestartBoosterJokerCap)

} // namespace peaks
