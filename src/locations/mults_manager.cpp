/*
 * Loads the story clips' settings from JSON into a map by id and answers lookups in it. Reading
 * goes through plain record structs that mirror the file, and each record is then converted, with
 * its effect name turned into an enum value. Bad input throws, while a lookup of an unknown id
 * returns null.
 */
#include "locations/mults_manager.h"

#include <boost/describe/class.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "locations/locations_manager.h"
#include "locations/mult_location.h"

namespace peaks {

namespace {

struct MultSettingsJson {
    int32_t Id = 0;
    int32_t SkipDelay = 0;
    bool CanSkip = true;
    std::string VideoName;
    int32_t SaveTimestampOnComplete = 0;
    std::string LocationSwitchEffectType = "BlackScreen";
};
// The reader sees the members through this description, so a field added to the struct must be
// listed here too.
BOOST_DESCRIBE_STRUCT(MultSettingsJson, (),
                      (Id, SkipDelay, CanSkip, VideoName, SaveTimestampOnComplete, LocationSwitchEffectType))

struct MultsSettingsDictJson {
    std::vector<MultSettingsJson> List;
};
BOOST_DESCRIBE_STRUCT(MultsSettingsDictJson, (), (List))

// The kind's exact name; any other is a fault of the file.
LocationSwitchEffectType ParseEffect(const std::string& name) {
    static constexpr std::pair<const char*, LocationSwitchEffectType> kNames[] = {
        {"Empty", LocationSwitchEffectType::Empty},
        {"BlackScreen", LocationSwitchEffectType::BlackScreen},
        {"Guide", LocationSwitchEffectType::Guide},
        {"GuideToMiniGame", LocationSwitchEffectType::GuideToMiniGame},
        {"CompleteChapters", LocationSwitchEffectType::CompleteChapters},
    };
    // The match is exact and case-sensitive: "Guide" is found, "guide" throws.
    for (const auto& [text, value] : kNames)
        if (name == text) return value;
    throw std::invalid_argument("Requested value '" + name + "' was not found.");
}

} // namespace

void MultsSettingsDict::Read(std::string_view text) {
    MultsSettingsDictJson json;
    engine::json::Reader reader("mults_settings");
    if (!engine::json::ReadText(text, json, reader)) throw std::runtime_error(reader.ErrorText());
    // Records are added to what Items already holds, and those stored before a throw stay there.
    for (const MultSettingsJson& record : json.List) {
        MultSettings settings;
        settings.Id = record.Id;
        settings.SkipDelay = record.SkipDelay;
        settings.CanSkip = record.CanSkip;
        settings.VideoName = record.VideoName;
        settings.SaveTimestampOnComplete = record.SaveTimestampOnComplete;
        settings.LocationSwitchEffectType = ParseEffect(record.LocationSwitchEffectType);
        // emplace keeps the existing entry and returns false for a repeated id, which is how
        // duplicates are caught.
        if (!Items.emplace(settings.Id, settings).second)
            throw std::invalid_argument("mults_settings: the clip id " + std::to_string(settings.Id) +
                                        " is used twice");
    }
}

const MultSettings* MultsSettingsDict::Find(int32_t id) const {
    auto found = Items.find(id);
    // The pointer leads into the map and stays valid while that entry exists, even as others are
    // added.
    return found == Items.end() ? nullptr : &found->second;
}

LocationSwitchEffectType MultsManager::GetLocationSwitchEffectType() const {
    // Checked first because the locations are reached through Game, which may not be built yet.
    if (!Game::Built()) return LocationSwitchEffectType::BlackScreen;
    const MultLocation& mult = Game::Locations().Mult();
    return mult.Settings ? mult.Settings->LocationSwitchEffectType : LocationSwitchEffectType::BlackScreen;
}

} // namespace peaks
