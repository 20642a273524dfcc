/*
 * Turns the levels settings JSON into lookups by level number and by hardness, and picks text
 * materials for a hardness. The text form of Init parses and hands over to the record form, which
 * copies the entries and finally expands each hardness rule into a list of level numbers.
 * GetLevelHard searches those lists, while lookups by number or marker use Levels. Repeated
 * entries raise SettingsError with the field's path. LevelsSettings::Init adds to the existing
 * lists, so it expects a freshly made object.
 */
#include "economy/levels_settings.h"

#include <algorithm>
#include <stdexcept>

#include "core/access/access.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "economy/settings_error.h"
#include "engine/base/json_reader.h"

namespace peaks {

LevelSettings::LevelSettings() = default;
LevelSettings::~LevelSettings() = default;
LevelSettings::LevelSettings(LevelSettings&&) noexcept = default;
LevelSettings& LevelSettings::operator=(LevelSettings&&) noexcept = default;

int32_t LevelSettings::ChooseSeed(LevelSeedCategory category, int32_t seeds_used) const {
    // Only a loss draws from the list; any other category, or a level without soft-loss seeds,
    // yields 0.
    if (category != LevelSeedCategory::Loss || !Seeds || Seeds->SoftLoss.empty()) return 0;
    // The list is reused in a circle: with 3 seeds, a count of 4 picks index 1, and -1 picks (-1 +
    // 3) % 3 = 2.
    const auto size = static_cast<int32_t>(Seeds->SoftLoss.size());
    // A negative count (a hand-edited save) still lands inside the list.
    return Seeds->SoftLoss[static_cast<size_t>(((seeds_used % size) + size) % size)];
}

void HintsSettings::Init(const HintsSettingsJson& json) {
    LevelSettings.clear();
    for (const auto& entry : json.LevelHints) {
        LevelHintsSettings hint;
        hint.Access = Access::TryCreate(&entry.Access);
        hint.Delay = entry.Delay;
        LevelSettings.push_back(std::move(hint));
    }
}

float HintsSettings::GetHintDelayForLevel(int32_t) const {
    // Order decides: the first entry whose condition holds, or that has none, gives the delay, so
    // an entry without a condition hides those after it. The level number plays no part.
    for (const auto& hint : LevelSettings) {
        if (!hint.Access || hint.Access->IsEnabled()) return hint.Delay;
    }
    return DefaultDelay;
}

LevelsBuyMovesSettings::LevelsBuyMovesSettings() = default;
LevelsBuyMovesSettings::~LevelsBuyMovesSettings() = default;

LevelsSettings::LevelsSettings() = default;
LevelsSettings::~LevelsSettings() = default;

void LevelsSettings::Init(std::string_view json_text, const std::string& resource) {
    engine::json::Reader reader(resource);
    LevelsSettingsJson json;
    // Parsing fills a separate record, so unreadable text raises before any setting changes.
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    Init(json, resource);
}

namespace {

std::vector<int32_t> FormulaLevels(const LevelHardnessFormula& formula, int32_t num_total) {
    std::vector<int32_t> levels;
    // The counter is 64-bit so that the step past num_total cannot overflow when num_total is near
    // the int32 limit. Start 10, Addition 5 and 23 levels give 10, 15, 20. Multiplier is not used
    // here.
    for (int64_t n = formula.Start; n <= num_total; n += formula.Addition) levels.push_back(static_cast<int32_t>(n));
    return levels;
}

// Names must match exactly, case included. Init calls this inside AtField, together with the path
// of the field being read.
LevelHardnessType ParseHardnessType(const std::string& name) {
    static const std::pair<const char*, LevelHardnessType> kNames[] = {
        {"Enumeration", LevelHardnessType::Enumeration},
        {"Formula", LevelHardnessType::Formula},
        {"FormulaWithExceptions", LevelHardnessType::FormulaWithExceptions},
        {"FormulaWithAdditions", LevelHardnessType::FormulaWithAdditions},
    };
    for (const auto& [text, type] : kNames) {
        if (name == text) return type;
    }
    throw std::invalid_argument("unknown hardness type \"" + name + "\"");
}

} // namespace

void LevelsSettings::Init(const LevelsSettingsJson& json, const std::string& resource) {
    NumTotal = json.NumTotal;
    // Stored one lower than written. The win that completes the main road also steps the rotation,
    // so on a fresh save of a longer road 101 is kept as 100 and that step makes 101 the first
    // rotated level.
    RotationStartLevel = json.RotationStartLevel - 1;
    EachLevelReward = AtField(resource, "$.EachLevelReward", [&] { return Reward::TryCreate(json.EachLevelReward); });
    AtField(resource, "$.Hints", [&] { HintsSettings.Init(json.Hints); });
    LevelNamePrefix = json.LevelNamePrefix;
    BuyMoves.Count = json.BuyMoves.Count;
    BuyMoves.Price = AtField(resource, "$.BuyMoves.Price", [&] { return Price::TryCreate(json.BuyMoves.Price); });
    ABTests.Suffix = json.ABTests.Suffix;
    ABTests.Access = AtField(resource, "$.ABTests.Access", [&] { return Access::TryCreate(&json.ABTests.Access); });
    IsMainRoad = json.IsMainRoad;

    for (size_t i = 0; i < json.Hardness.size(); ++i) {
        const auto& entry = json.Hardness[i];
        const std::string path = "$.Hardness[" + std::to_string(i) + "]";
        LevelsHardness hardness;
        hardness.Hard = static_cast<LevelHard>(entry.Hard);
        hardness.Type = AtField(resource, path + ".Type", [&] { return ParseHardnessType(entry.Type); });
        hardness.Levels = entry.Levels;
        hardness.Formula = {entry.Formula.Start, entry.Formula.Addition, entry.Formula.Multiplier};
        hardness.Exceptions = entry.Exceptions;
        hardness.Additions = entry.Additions;
        hardness.AdditionalCoins = entry.AdditionalCoins;
        // A formula that never steps past the road's end would list forever.
        if (hardness.Type != LevelHardnessType::Enumeration && hardness.Formula.Addition <= 0 &&
            hardness.Formula.Start <= NumTotal) {
            throw SettingsError(resource, path + ".Formula.Addition",
                                "must be positive while Start (" + std::to_string(hardness.Formula.Start) +
                                    ") is at most NumTotal (" + std::to_string(NumTotal) + ")");
        }
        Hardness.push_back(std::move(hardness));
    }

    for (size_t i = 0; i < json.Levels.size(); ++i) {
        const auto& entry = json.Levels[i];
        const std::string path = "$.Levels[" + std::to_string(i) + "]";
        if (Levels.Contains(entry.Number)) {
            throw SettingsError(resource, path + ".Number", "repeated level " + std::to_string(entry.Number));
        }
        LevelSettings level;
        level.Number = entry.Number;
        level.Reward = AtField(resource, path + ".Reward", [&] { return Reward::TryCreate(entry.Reward); });
        // GetLevelHard does not read this field; it answers from LevelsByHard.
        level.Hard = static_cast<LevelHard>(entry.Hard);
        level.LevelMarker = entry.LevelMarker;
        // Seeds exists only with a non-empty SoftLoss, the list ChooseSeed draws from; HardLoss
        // alone does not create it.
        if (!entry.Seeds.SoftLoss.empty()) level.Seeds = LevelSeeds{entry.Seeds.SoftLoss, entry.Seeds.HardLoss};
        Levels.Set(entry.Number, std::move(level));
    }

    for (size_t i = 0; i < Hardness.size(); ++i) {
        const auto& hardness = Hardness[i];
        // LevelsByHard holds one list per hardness, so a second rule for the same hardness is
        // refused.
        if (LevelsByHard.Contains(hardness.Hard)) {
            throw SettingsError(resource, "$.Hardness[" + std::to_string(i) + "].Hard",
                                "repeated hardness " + std::to_string(static_cast<int32_t>(hardness.Hard)));
        }
        std::vector<int32_t> levels;
        // With Start 10, Addition 10 and 40 levels the formula gives 10, 20, 30, 40. Excepting 20
        // leaves 10, 30, 40; adding 7 instead gives 10, 20, 30, 40, 7.
        switch (hardness.Type) {
            case LevelHardnessType::Enumeration: levels = hardness.Levels; break;
            case LevelHardnessType::Formula: levels = FormulaLevels(hardness.Formula, NumTotal); break;
            case LevelHardnessType::FormulaWithExceptions:
                levels = FormulaLevels(hardness.Formula, NumTotal);
                for (int32_t exception : hardness.Exceptions) {
                    auto found = std::find(levels.begin(), levels.end(), exception);
                    // An exception that the formula did not produce is ignored.
                    if (found != levels.end()) levels.erase(found);
                }
                break;
            case LevelHardnessType::FormulaWithAdditions:
                levels = FormulaLevels(hardness.Formula, NumTotal);
                // Additions go to the end unsorted and are not limited by NumTotal; the linear
                // search in GetLevelHard needs no order.
                levels.insert(levels.end(), hardness.Additions.begin(), hardness.Additions.end());
                break;
        }
        LevelsByHard.Set(hardness.Hard, std::move(levels));
    }
}

const LevelSettings* LevelsSettings::Find(int32_t n) const {
    return Levels.Find(n);
}

std::string LevelsSettings::GetLevelMarker(int32_t n) const {
    const auto* level = Find(n);
    return level ? level->LevelMarker : std::string();
}

int32_t LevelsSettings::GetLevelIndexByNumber(int32_t n) const {
    // The index is the position in the map's iteration order, counted from 0; -1 means the number
    // is not listed.
    int32_t index = 0;
    for (const auto& [number, level] : Levels) {
        if (number == n) return index;
        ++index;
    }
    return -1;
}

int32_t LevelsSettings::GetLevelNumberByName(const std::string& name) const {
    // The name is compared with LevelMarker, and 0 means that none matched.
    for (const auto& [number, level] : Levels) {
        if (level.LevelMarker == name) return number;
    }
    return 0;
}

LevelHard LevelsSettings::GetLevelHard(int32_t n) const {
    // A level on two lists gets the hardness that comes first in the map, and one on no list is
    // Normal.
    for (const auto& [hard, levels] : LevelsByHard) {
        if (std::find(levels.begin(), levels.end(), n) != levels.end()) return hard;
    }
    return LevelHard::Normal;
}

namespace {
std::string ByHard(LevelHard hard, const char* normal, const char* red, const char* purple) {
    switch (hard) {
        case LevelHard::Normal: return normal;
        case LevelHard::Red: return red;
        case LevelHard::Purple: return purple;
    }
    // Reached by a value outside the named ones, since Init casts the settings number as it
    // stands.
    throw std::invalid_argument("Unknown LevelHard " + std::to_string(static_cast<int32_t>(hard)));
}
} // namespace

std::string LevelHardColorizer::ChooseBtnPlayTextMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn TextBlue", "KivFontEn Red", "KivFontEn Purple");
}
std::string LevelHardColorizer::ChoosePopupTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn PopupTitle", "KivFontEn RedStroke", "KivFontEn PurpleStroke");
}
// The same material serves all three, yet going through ByHard still raises for an unknown value.
std::string LevelHardColorizer::ChoosePopupSubTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn BrownAlpha", "KivFontEn BrownAlpha", "KivFontEn BrownAlpha");
}
std::string LevelHardColorizer::ChoosePopupDescTitleMaterial(LevelHard hard) {
    return ByHard(hard, "KivFontEn TextBrown", "KivFontEn Red", "KivFontEn Purple");
}

} // namespace peaks
