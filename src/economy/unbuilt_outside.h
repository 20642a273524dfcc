#pragma once

// UNBUILT: what the boosters, sales and game factors read of, and ask of, parts of the game whose
// bodies come in later steps: the card-game location's data, the card game's flags of prestart
// boosters, the tutorials, the adventures and the lottery challenge, the map-entry distributor,
// the loot effects and the sidebars. Each line names the real call it stands for; once that body
// is in, the line becomes the call. Until then the state they would read lives in `outside`,
// which tests set.

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/event.h"

#include "economy/prestart_booster_id.h"

namespace peaks {

class Reward;

namespace unbuilt {

// PrematchBoosterType of the card game: the flags of the prestart boosters taken into a level.
enum class PrematchBoosterType : int32_t { Unknown = 0, Peek = 1, Fan = 2, Plane = 4, Jokers = 8 };
BOOST_DESCRIBE_ENUM(PrematchBoosterType, Unknown, Peek, Fan, Plane, Jokers)

struct EconomyOutside {
    // SolitaireLocation.Data: the level being dealt, the prestart boosters chosen for it and those
    // of them whose infinite window runs.
    int32_t level_number = 1;
    std::vector<PrestartBoosterId> prestart_boosters;
    std::vector<PrestartBoosterId> prestart_boosters_infin;

    // TutorialsManager: Active, IsShowed(id), Show(id) and OnCompleteListeners.
    bool tutorial_active = false;
    std::set<int32_t> tutorials_showed;
    std::vector<int32_t> tutorials_shown_now;
    engine::Event<> on_tutorial_complete;

    // AdventuresManager: the "TournamentGoldCards" adventure's win streak while it is configured,
    // and WantsToStopProgress. ChallengesManager: the lottery's IsActiveOnCurrentLevel.
    std::optional<int64_t> tournament_win_streak;
    bool adventure_wants_to_stop_progress = false;
    bool lottery_active_on_current_level = false;

    // Distributor.Start, LootEffectsManager.Add(SaleSafeLootEffect) and the map's sidebars update.
    int distributor_starts = 0;
    int safe_loot_effects = 0;
    int sidebar_updates = 0;

    // RewardPopup.Open(reward, -1, onClose) of the reward popups.
    int reward_popups = 0;
};
EconomyOutside& economy_outside();

// StatisticsManager.TrackInterfacesEvent("RemindAboutPBoosters", Open): apart while the statistics
// declare stand-ins of the economy's own types.
void TrackRemindAboutPrestartBoosters();

// RewardPopup.Open for a reward with no chapter; until the popup is in it closes at once.
void OpenRewardPopup(std::shared_ptr<Reward> reward, engine::Callback<void()> on_close);

// TutorialsManager.Show(id); recorded until tutorials are in. Tests complete it by raising
// on_tutorial_complete.
void ShowTutorial(int32_t id);

} // namespace unbuilt

} // namespace peaks
