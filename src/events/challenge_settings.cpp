/*
 * Appends blank challenge records to a list and maps the "Type" names of stored records to their
 * classes.
 */
#include "events/challenge_settings.h"

#include "engine/base/json_reader.h"

namespace peaks {

void ChallengesList::AddChallengePumpkin() {
    // The record starts with an empty Type and Enabled false, so until Type is filled in only its
    // class tells the kind.
    List.push_back(std::make_shared<ChallengePumpkinSettings>());
}
void ChallengesList::AddChallengeLottery() {
    List.push_back(std::make_shared<ChallengeLotterySettings>());
}
void ChallengesList::AddChallengeHat() {
    List.push_back(std::make_shared<ChallengeHatSettings>());
}
void ChallengesList::AddChallengeFortuneWheel() {
    List.push_back(std::make_shared<ChallengeFortuneWheelSettings>());
}
void ChallengesList::AddChallenge() {
    List.push_back(std::make_shared<ChallengeSettings>());
}

} // namespace peaks

namespace engine::json {

const KindTable<peaks::ChallengeSettings>& JsonKinds<peaks::ChallengeSettings>::Table() {
    using namespace peaks;
    // Built by the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const KindTable<ChallengeSettings> table = [] {
        KindTable<ChallengeSettings> t("Type");
        t.Add<ChallengeSettings>("None")
            .Add<ChallengePumpkinSettings>("Pumpkin")
            .Add<ChallengeLotterySettings>("Lottery")
            .Add<ChallengeHatSettings>("Hat")
            .Add<ChallengeFortuneWheelSettings>("FortuneWheel");
        return t;
    }();
    return table;
}

} // namespace engine::json
