#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "core/access/kept_access.h"
#include "economy/buying_settings.h"
#include "engine/base/json.h"

namespace peaks {

class Access;

// What starts a sale, or is handed to a sale's own action, and who sends it.
enum class SaleTriggerType : int32_t {
    OnMapEnter = 0,
    OnWinLevel = 1, // as an action: the coins won in the level
    OnLoseLevel = 2,
    OnPseudoLogin = 3, // the second map start of a run
    OnShopExit = 4,    // the shop closed without a purchase after a while open
    OnLevelExit = 5    // as an action: the callback that opens the pre-lose popup
};
BOOST_DESCRIBE_ENUM(SaleTriggerType, OnMapEnter, OnWinLevel, OnLoseLevel, OnPseudoLogin, OnShopExit, OnLevelExit)

enum class SaleType : int32_t { NovicePack = 0, Safe = 1, OneDaySale = 2, Triple = 3, SpecialOffer = 4, Lifebuoy = 5 };
BOOST_DESCRIBE_ENUM(SaleType, NovicePack, Safe, OneDaySale, Triple, SpecialOffer, Lifebuoy)

// A position on a sale's icon or pack, in the view's own units.
struct SaleUIVector {
    float x = 0;
    float y = 0;
};

struct SaleSettingsUIIcon {
    std::string Type;
    std::string Texture;
    std::string Title;
    SaleUIVector TimerPosition{0, 0}; // zero keeps the icon's own place for the timer
};

struct SaleSettingsUIPopup {
    std::string Texture;
    std::string HeadText;
    std::string HeadTexture;
    std::string PrefabName;
};

struct SaleSettingsUIPack {
    std::string Background;
    std::string Substrate;
    SaleUIVector Position{0, 0};
    SaleUIVector DiscountBadgePosition{0, 0};
    std::string BtnBuyTexture;
};

struct SaleSettingsUI {
    SaleSettingsUIIcon Icon;
    SaleSettingsUIPopup Popup;
    SaleSettingsUIPack Pack;
};

// One pack of a sale's option: its badge and what it costs and gives.
class SalePackSettings {
public:
    SalePackSettings();
    ~SalePackSettings();
    SalePackSettings(SalePackSettings&&) noexcept;
    SalePackSettings& operator=(SalePackSettings&&) noexcept;

    // Built from `Buying` on first use and kept.
    const BuyingSettings& GetBuyingSettings() const;
    // A new one at every call, for the pack views of the popups.
    std::unique_ptr<BuyingSettings> InitBuyingSettings() const;

    int32_t Id = 0;
    std::optional<AccessJson> Access;
    int32_t Discount = 0;
    BuyingSettingsJson Buying;

private:
    mutable std::unique_ptr<BuyingSettings> buying_settings_;
};

class SaleOptionSettings {
public:
    // A new condition at every evaluation; an absent one holds.
    bool IsEnabled() const;

    int32_t Id = 0;
    std::optional<AccessJson> Access;
    std::vector<SalePackSettings> Packs;
};

// One configured offer. The piggy bank and the two-cooldown kinds carry records of their own.
class SaleSettings {
public:
    virtual ~SaleSettings() = default;

    std::string Name;
    int32_t Id = 0;
    bool IsQueued = false;
    std::optional<AccessJson> Access;
    SaleType Type = SaleType::NovicePack;
    int32_t Duration = 0;
    int32_t UseLimit = 0;
    int64_t Cooldown = 0; // 0: never again
    SaleSettingsUI UI;
    std::vector<SaleTriggerType> StartTriggers;
    std::vector<SaleTriggerType> ActionsTriggers;
    std::vector<SaleOptionSettings> Options;
};

class SaleTwoCooldownsSettings : public SaleSettings {
public:
    int64_t NotBoughtCooldown = 0;
};

class SaleSafeSettings : public SaleSettings {
public:
    int32_t Multiplier = 1;
};

// A settings asset: the sales of one group of players. The "Type" of each record decides its
// record class as well as its kind of sale.
struct SalesList {
    std::vector<std::shared_ptr<SaleSettings>> List;
};

// An entry of "SalesListsContainer": the group's condition and the name of its list asset.
class SalesListAccess {
public:
    // Built on first use and kept; an absent condition holds.
    bool IsEnabled() const { return condition_.IsEnabled(Access ? &*Access : nullptr); }

    std::optional<AccessJson> Access;
    std::string List;

private:
    KeptAccess condition_;
};

struct SalesListsContainer {
    std::vector<SalesListAccess> List;
};

BOOST_DESCRIBE_STRUCT(SaleUIVector, (), (x, y))
BOOST_DESCRIBE_STRUCT(SaleSettingsUIIcon, (), (Type, Texture, Title, TimerPosition))
BOOST_DESCRIBE_STRUCT(SaleSettingsUIPopup, (), (Texture, HeadText, HeadTexture, PrefabName))
BOOST_DESCRIBE_STRUCT(SaleSettingsUIPack, (), (Background, Substrate, Position, DiscountBadgePosition, BtnBuyTexture))
BOOST_DESCRIBE_STRUCT(SaleSettingsUI, (), (Icon, Popup, Pack))
BOOST_DESCRIBE_STRUCT(SalePackSettings, (), (Id, Access, Discount, Buying))
BOOST_DESCRIBE_STRUCT(SaleOptionSettings, (), (Id, Access, Packs))
BOOST_DESCRIBE_STRUCT(SaleSettings, (),
                      (Name, Id, IsQueued, Access, Type, Duration, UseLimit, Cooldown, UI, StartTriggers,
                       ActionsTriggers, Options))
BOOST_DESCRIBE_STRUCT(SaleTwoCooldownsSettings, (SaleSettings), (NotBoughtCooldown))
BOOST_DESCRIBE_STRUCT(SaleSafeSettings, (SaleSettings), (Multiplier))
BOOST_DESCRIBE_STRUCT(SalesList, (), (List))
BOOST_DESCRIBE_STRUCT(SalesListAccess, (), (Access, List))
BOOST_DESCRIBE_STRUCT(SalesListsContainer, (), (List))

} // namespace peaks

namespace engine::json {
template <class Base>
class KindTable;
template <class Base>
struct JsonKinds;
template <>
struct JsonKinds<peaks::SaleSettings> {
    static const KindTable<peaks::SaleSettings>& Table();
};
} // namespace engine::json
