/*
 * Holds level configuration in two layers: plain structs whose described members mirror the
 * settings data, and runtime classes that replace raw numbers, text and lists with enums, owned
 * objects and keyed maps. LevelsSettings::Init takes either text or a LevelsSettingsJson and has
 * to run before the lookups by number, because a newly built object has empty maps and zero
 * totals. LevelsSettings owns the hints, prices, rewards and conditions below it, as members or
 * through unique pointers.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/access/access_json.h"
#include "economy/level_hard.h"
#include "economy/price_json.h"
#include "economy/reward_json.h"
#include "engine/base/ordered_map.h"

namespace peaks {

// Forward declarations are enough for the unique_ptr members below; code that creates or destroys
// these objects needs the full types.
class Access;
class Price;
class Reward;

struct LevelHintsSettingsJson {
    AccessJson Access;
    float Delay = 0;
};
// A field added to the struct must be added to this list too, or code that walks the described
// members will not see it. The same holds for the other described structs.
BOOST_DESCRIBE_STRUCT(LevelHintsSettingsJson, (), (Access, Delay))
struct HintsSettingsJson {
    std::vector<LevelHintsSettingsJson> LevelHints;
};
BOOST_DESCRIBE_STRUCT(HintsSettingsJson, (), (LevelHints))
struct LevelsBuyMovesSettingsJson {
    int32_t Count = 0;
    PriceJson Price;
};
BOOST_DESCRIBE_STRUCT(LevelsBuyMovesSettingsJson, (), (Count, Price))
struct LevelSeedsJson {
    std::vector<int32_t> SoftLoss;
    std::vector<int32_t> HardLoss;
};
BOOST_DESCRIBE_STRUCT(LevelSeedsJson, (), (SoftLoss, HardLoss))
struct LevelSettingsJson {
    int32_t Number = 0;
    std::string LevelMarker;
    RewardJson Reward;
    int32_t Hard = 0;
    LevelSeedsJson Seeds;
};
BOOST_DESCRIBE_STRUCT(LevelSettingsJson, (), (Number, LevelMarker, Reward, Hard, Seeds))
struct LevelsABTestsJson {
    std::string Suffix;
    AccessJson Access;
};
BOOST_DESCRIBE_STRUCT(LevelsABTestsJson, (), (Suffix, Access))
struct LevelHardnessFormulaJson {
    int32_t Start = 0;
    int32_t Addition = 0;
    int32_t Multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(LevelHardnessFormulaJson, (), (Start, Addition, Multiplier))
struct LevelHardnessJson {
    // A plain number here and a LevelHard in LevelsHardness, just as the Type text becomes a
    // LevelHardnessType.
    int32_t Hard = 0;
    std::string Type;
    std::vector<int32_t> Exceptions;
    std::vector<int32_t> Additions;
    LevelHardnessFormulaJson Formula;
    int32_t AdditionalCoins = 0;
    std::vector<int32_t> Levels;
};
BOOST_DESCRIBE_STRUCT(LevelHardnessJson, (), (Hard, Type, Exceptions, Additions, Formula, AdditionalCoins, Levels))
struct LevelsSettingsJson {
    int32_t NumTotal = 0;
    int32_t RotationStartLevel = 0;
    HintsSettingsJson Hints;
    std::string LevelNamePrefix;
    LevelsBuyMovesSettingsJson BuyMoves;
    std::vector<LevelSettingsJson> Levels;
    RewardJson EachLevelReward;
    LevelsABTestsJson ABTests;
    bool IsMainRoad = false;
    std::vector<LevelHardnessJson> Hardness;
};
BOOST_DESCRIBE_STRUCT(LevelsSettingsJson, (),
                      (NumTotal, RotationStartLevel, Hints, LevelNamePrefix, BuyMoves, Levels, EachLevelReward, ABTests,
                       IsMainRoad, Hardness))

struct LevelSeeds {
    std::vector<int32_t> SoftLoss;
    std::vector<int32_t> HardLoss;
};

// One authored level of a road.
class LevelSettings {
public:
    LevelSettings();
    // Kept out of line because destroying the Reward pointer needs the full type. Declaring a
    // destructor also suppresses the implicit moves, hence the two declared next; copying is ruled
    // out by the pointer.
    ~LevelSettings();
    LevelSettings(LevelSettings&&) noexcept;
    LevelSettings& operator=(LevelSettings&&) noexcept;

    int32_t Number = 0;
    // The type is qualified because the member bears the same name as the class.
    std::unique_ptr<peaks::Reward> Reward;
    LevelHard Hard = LevelHard::Normal;
    std::string LevelMarker;
    std::optional<LevelSeeds> Seeds;

    // The loss seeds cycle with the number already dealt; other categories deal freely (0).
    int32_t ChooseSeed(LevelSeedCategory category, int32_t seeds_used) const;
};

class LevelHintsSettings {
public:
    std::unique_ptr<peaks::Access> Access;
    float Delay = 0;
};

class HintsSettings {
public:
    // Negative, so that it cannot be confused with the 0 an entry's Delay starts from.
    static constexpr float DefaultDelay = -1;
    void Init(const HintsSettingsJson& json);
    // The delay of the first entry whose condition holds now (an entry without one holds);
    // -1 when none does.
    float GetHintDelayForLevel(int32_t level_num) const;
    // Inside this class the name LevelSettings means this list, not the class of that name above.
    // Order matters, as the first matching entry wins.
    std::vector<LevelHintsSettings> LevelSettings;
};

class LevelsBuyMovesSettings {
public:
    // The declared destructor and the owned price together make this type neither copyable nor
    // movable, so it is filled in place as a member of LevelsSettings.
    LevelsBuyMovesSettings();
    ~LevelsBuyMovesSettings();
    int32_t Count = 0;
    std::unique_ptr<peaks::Price> Price;
};

class LevelsABTests {
public:
    std::string Suffix;
    // Without a condition the variant stays off.
    std::unique_ptr<peaks::Access> Access;
};

struct LevelHardnessFormula {
    int32_t Start = 0;
    int32_t Addition = 0;
    int32_t Multiplier = 0;
};

struct LevelsHardness {
    LevelHard Hard = LevelHard::Normal;
    LevelHardnessType Type = LevelHardnessType::Enumeration;
    std::vector<int32_t> Levels;
    LevelHardnessFormula Formula;
    std::vector<int32_t> Exceptions;
    std::vector<int32_t> Additions;
    int32_t AdditionalCoins = 0;
};

// Everything a road of levels is configured with: how many levels, where rotation starts, each
// authored level's reward, marker and loss seeds, which levels are hard, hint delays and the name
// rule of the level files. Bad settings raise an error naming the file and the field.
class LevelsSettings {
public:
    static constexpr const char* SettingsFile = "levels_settings";

    LevelsSettings();
    ~LevelsSettings();

    // resource names the file in errors.
    void Init(std::string_view json_text, const std::string& resource = SettingsFile);
    void Init(const LevelsSettingsJson& json, const std::string& resource = SettingsFile);

    // Null stands for a number without an authored level, which is what LevelsContainsNumber
    // tests.
    const LevelSettings* Find(int32_t n) const;
    bool LevelsContainsNumber(int32_t n) const { return Find(n) != nullptr; }
    std::string GetLevelMarker(int32_t n) const;
    int32_t GetLevelIndexByNumber(int32_t n) const;
    int32_t GetLevelNumberByName(const std::string& name) const;
    LevelHard GetLevelHard(int32_t n) const;

    int32_t NumTotal = 0;
    int32_t RotationStartLevel = 0;
    std::unique_ptr<peaks::Reward> EachLevelReward;
    peaks::HintsSettings HintsSettings;
    std::string LevelNamePrefix;
    bool IsMainRoad = false;
    LevelsBuyMovesSettings BuyMoves;
    LevelsABTests ABTests;
    std::vector<LevelsHardness> Hardness;
    engine::OrderedMap<int32_t, LevelSettings> Levels;
    // The settings data has no field for this grouping, so it is derived: one hardness leads to
    // its list of numbers, the reverse of GetLevelHard.
    engine::OrderedMap<LevelHard, std::vector<int32_t>> LevelsByHard;
};

// Font materials that colour texts by a level's hardness.
struct LevelHardColorizer {
    static std::string ChooseBtnPlayTextMaterial(LevelHard hard);
    static std::string ChoosePopupTitleMaterial(LevelHard hard);
    static std::string ChoosePopupSubTitleMaterial(LevelHard hard);
    static std::string ChoosePopupDescTitleMaterial(LevelHard hard);
};

} // namespace peaks
