#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace peaks {

// The one-off moments of the player that the timestamps keep. Settings name them by member name
// (in conditions and script acts); the saved game by number. None stands for "no id" in records.
enum class TimestampId : int32_t {
    None = 0,
    IntroCartoon = 2,
    PrestartBoosterLight = 3,
    PrestartBoosterBomb = 4,
    PrestartBoosterSun = 5,
    BoosterUndo = 6,
    BoosterJoker = 7,
    BoosterAdditionalCard = 8,
    IntroCartoonShow = 9,
    BoosterFind = 10,
    IntroTutorial = 11,
    SetProfileId = 12,
    SetRatingPopup = 13,
    RegistrationMyTracker = 14,
    StartLevelTime = 15,
    ChallengeIsActiveCheck = 16,
    Au19FirstVisit = 20
};
BOOST_DESCRIBE_ENUM(TimestampId, None, IntroCartoon, PrestartBoosterLight, PrestartBoosterBomb, PrestartBoosterSun,
                    BoosterUndo, BoosterJoker, BoosterAdditionalCard, IntroCartoonShow, BoosterFind, IntroTutorial,
                    SetProfileId, SetRatingPopup, RegistrationMyTracker, StartLevelTime, ChallengeIsActiveCheck,
                    Au19FirstVisit)

} // namespace peaks
