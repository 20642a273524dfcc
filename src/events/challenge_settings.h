#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "core/access/kept_access.h"
#include "economy/currencies_manager.h"
#include "economy/price_json.h"
#include "economy/reward_json.h"
#include "events/challenge_panel_mode.h"

namespace peaks {

class Access;

// How a reward that a won level earned in a challenge is shown after the win popup.
enum class ChallengeRewardEffectType : int32_t { Bubble = 0, Gift = 1, Popup = 2 };
BOOST_DESCRIBE_ENUM(ChallengeRewardEffectType, Bubble, Gift, Popup)

// A count of levels completed since the start, and what reaching it pays.
struct ChallengeLevel {
    int32_t Number = 0;
    RewardJson Reward;
};

// What every challenge's record holds. The kinds that need more derive from it; the list asset
// says which record each entry is by its "Type".
class ChallengeSettings {
public:
    virtual ~ChallengeSettings() = default;

    std::string Id;
    // The name of a ChallengeType.
    std::string Type;
    // The sidebar icon's template; empty: no icon.
    std::string Icon;
    // The panel's template in the level popups.
    std::string Panel;
    std::string Popup;
    // An empty Type: no condition.
    AccessJson StartAccess;
    bool Enabled = false;
    // Seconds a run lasts; 0: it never ends by time.
    int32_t Duration = 0;
    // The panel takes the level tasks' place and shows and hides without animation.
    bool ReplaceTasksPanel = false;
    std::vector<ChallengeLevel> Levels;
    // The LocationId name where the challenge's popup opens at its start.
    std::string Location;
    ChallengeRewardEffectType RewardEffectType = ChallengeRewardEffectType::Bubble;
    CurrencySettings Currency;
};

// Records kept beside the others for the settings files' sake; nothing reads them.
struct ChallengeLevelSettings {
    int32_t Number = 0;
    RewardJson Reward;
};
struct ChallengesPanels {
    ChallengePanelMode Mode{};
    std::string Name;
};

class ChallengePumpkinSettings : public ChallengeSettings {};

// One symbol of the lottery's scratch card.
struct ChallengeLotterySlotSettings {
    RewardJson Reward;
    // Weight in the draw of the prize.
    int32_t Mass = 0;
    std::string Icon;
    // May be drawn as the prize.
    bool CanChoose = false;
};

class ChallengeLotterySettings : public ChallengeSettings {
public:
    std::vector<ChallengeLotterySlotSettings> Slots;
    // The prize of everyone's first card.
    ChallengeLotterySlotSettings FirstReward;
    // How many levels on the next ticket lies, both ends included.
    int32_t MinLevelRange = 1;
    int32_t MaxLevelRange = 1;
    // Levels that carry a ticket the first time they are played.
    std::vector<int32_t> ForcedLevels;
};

struct ChallengeHatGiftIconSettings {
    std::string GiftTexture;
    // The Levels row this icon stands for.
    int32_t LevelNumber = 0;
    // The position on the panel's bar. The stored key keeps its old spelling.
    struct Vector2 {
        float x = 0;
        float y = 0;
    } Poistion;
};

struct ChallengeHatPanelByModeSettings {
    ChallengePanelMode Mode{};
    ChallengeHatGiftIconSettings::Vector2 Position;
    std::string PrefabName;
};

class ChallengeHatSettings : public ChallengeSettings {
public:
    std::vector<ChallengeHatGiftIconSettings> GiftIconSettings;
    std::vector<ChallengeHatPanelByModeSettings> PanelView;
    // Text id of the panel's title.
    std::string PanelTitle;
};

struct FortuneWheelSectorsSettings {
    // 1-based position on the wheel.
    int32_t Number = 0;
    int32_t Mass = 0;
    RewardJson Reward;
    std::string Icon;
};

// One variant of the wheel: what a spin costs and what its sectors give.
struct FortuneWheelsSettingsItem {
    PriceJson Price;
    std::string Ratio;
    std::vector<FortuneWheelSectorsSettings> Sectors;
};

// A row of the spin cost table, applying while its condition holds.
struct FortuneWheelTicketsBySpinsCount {
    AccessJson Access;
    int32_t TicketsCount = 0;
};

class ChallengeFortuneWheelSettings : public ChallengeSettings {
public:
    std::vector<FortuneWheelsSettingsItem> Wheels;
    // Read, and limits nothing.
    int32_t MaxCountSpinByCash = 0;
    std::vector<FortuneWheelTicketsBySpinsCount> TicketsToSpin;
};

// A settings asset: the challenges of one group of players.
struct ChallengesList {
    std::vector<std::shared_ptr<ChallengeSettings>> List;

    // Editor helpers: each appends an empty record of its kind.
    void AddChallengePumpkin();
    void AddChallengeLottery();
    void AddChallengeHat();
    void AddChallengeFortuneWheel();
    void AddChallenge();
};

// An entry of "ChallengesListsContainer": the group's condition and the name of its list asset.
class ChallengesListAccess {
public:
    // Built on the first test and kept; an absent condition holds.
    bool IsEnabled() const { return condition_.IsEnabled(&Access); }

    AccessJson Access;
    std::string List;

private:
    KeptAccess condition_;
};

struct ChallengesListsContainer {
    std::vector<ChallengesListAccess> List;
};

BOOST_DESCRIBE_STRUCT(ChallengeLevel, (), (Number, Reward))
BOOST_DESCRIBE_STRUCT(ChallengeLevelSettings, (), (Number, Reward))
BOOST_DESCRIBE_STRUCT(ChallengesPanels, (), (Mode, Name))
BOOST_DESCRIBE_STRUCT(ChallengeSettings, (),
                      (Id, Type, Icon, Panel, Popup, StartAccess, Enabled, Duration, ReplaceTasksPanel, Levels,
                       Location, RewardEffectType, Currency))
BOOST_DESCRIBE_STRUCT(ChallengePumpkinSettings, (ChallengeSettings), ())
BOOST_DESCRIBE_STRUCT(ChallengeLotterySlotSettings, (), (Reward, Mass, Icon, CanChoose))
BOOST_DESCRIBE_STRUCT(ChallengeLotterySettings, (ChallengeSettings),
                      (Slots, FirstReward, MinLevelRange, MaxLevelRange, ForcedLevels))
BOOST_DESCRIBE_STRUCT(ChallengeHatGiftIconSettings::Vector2, (), (x, y))
BOOST_DESCRIBE_STRUCT(ChallengeHatGiftIconSettings, (), (GiftTexture, LevelNumber, Poistion))
BOOST_DESCRIBE_STRUCT(ChallengeHatPanelByModeSettings, (), (Mode, Position, PrefabName))
BOOST_DESCRIBE_STRUCT(ChallengeHatSettings, (ChallengeSettings), (GiftIconSettings, PanelView, PanelTitle))
BOOST_DESCRIBE_STRUCT(FortuneWheelSectorsSettings, (), (Number, Mass, Reward, Icon))
BOOST_DESCRIBE_STRUCT(FortuneWheelsSettingsItem, (), (Price, Ratio, Sectors))
BOOST_DESCRIBE_STRUCT(FortuneWheelTicketsBySpinsCount, (), (Access, TicketsCount))
BOOST_DESCRIBE_STRUCT(ChallengeFortuneWheelSettings, (ChallengeSettings), (Wheels, MaxCountSpinByCash, TicketsToSpin))
BOOST_DESCRIBE_STRUCT(ChallengesList, (), (List))
BOOST_DESCRIBE_STRUCT(ChallengesListAccess, (), (Access, List))
BOOST_DESCRIBE_STRUCT(ChallengesListsContainer, (), (List))

} // namespace peaks

namespace engine::json {
template <class Base>
class KindTable;
template <class Base>
struct JsonKinds;
// Records of mixed kinds: "Type" names the challenge kind; any other name is a plain record.
template <>
struct JsonKinds<peaks::ChallengeSettings> {
    static const KindTable<peaks::ChallengeSettings>& Table();
};
} // namespace engine::json
