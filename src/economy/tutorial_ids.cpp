#include "economy/tutorial_ids.h"

#include <string_view>
#include <utility>

#include "economy/settings_error.h"

namespace peaks {

namespace {

// UNBUILT: TutorialId of the tutorials (EnumUtils.ToEnum): the members that the boosters'
// settings may name, with their numbers. Once the tutorials are in, this becomes the parse of
// their enumeration.
constexpr std::pair<std::string_view, int32_t> kTutorialIds[] = {
    {"None", 0},
    {"Intro", 1},
    {"BoosterJoker", 19},
    {"BoosterUndo", 20},
    {"BattlepassStart", 1000},
    {"BattlepassReward", 1001},
    {"BattlepassMissions", 1002},
    {"MapTutorialBeforeFirstLevel", 21035},
    {"MapTutorialBeforeFirstLevelPlayBtn", 21036},
    {"MapTutorialAfterFirstLevel", 21037},
    {"MapTutorialQuestsPopup", 21038},
    {"PrestartBoosterPinwheel", 21041},
    {"PrestartBoosterLens", 21042},
    {"PrestartBoosterPlane", 21043},
    {"BoosterAdditionalCard", 21044},
    {"AdventureChestsStart", 21059},
    {"AdventureChestsPopup", 21060},
    {"AdventureChestsPopupBuy", 21061},
    {"AdventureChestsInGame", 21062},
    {"LevelCapReach", 21063},
    {"AdventureFortuneWheelStart", 21064},
    {"FortuneWheelPanel", 21065},
    {"AdventureFortuneWheelSpin", 21066},
    {"AdventureFortuneWheelReminder", 21067},
    {"AdventureLevelsRoadStart", 21087},
    {"PreBoostersReminder", 21088},
    {"PrestartBoosterJokerCap", 21090},
};

} // namespace

int32_t ReadTutorialId(const engine::json::value& value, const std::string& resource, const std::string& path,
                       bool required) {
    if (value.is_int64()) return static_cast<int32_t>(value.get_int64());
    if (value.is_string() && !value.get_string().empty()) {
        const std::string text(value.get_string());
        for (const auto& [name, id] : kTutorialIds) {
            if (name == text) return id;
        }
        // A tutorial known only to the tutorial settings is named by its number.
        try {
            size_t used = 0;
            const int32_t id = std::stoi(text, &used);
            if (used == text.size()) return id;
        } catch (const std::exception&) {
        }
        throw SettingsError(resource, path, "unknown tutorial \"" + text + "\"");
    }
    if (value.is_null() || (value.is_string() && value.get_string().empty())) {
        if (required) throw SettingsError(resource, path, "a tutorial is required");
        return 0;
    }
    throw SettingsError(resource, path, "expected a tutorial id");
}

} // namespace peaks
