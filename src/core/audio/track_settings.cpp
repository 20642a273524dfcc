/*
 * Parses the track settings text into plain records, then copies each into a lookup by name.
 */
#include "core/audio/track_settings.h"

#include <boost/describe/class.hpp>

#include <stdexcept>

#include "engine/base/json_reader.h"

namespace peaks {

// Lists the members by name for reflection, so a new setting needs adding here as well as in the
// struct and in Init.
BOOST_DESCRIBE_STRUCT(TrackSettingsJson, (), (Name, Volume, FadeMusicDuration, Cooldown))
BOOST_DESCRIBE_STRUCT(TracksSettingsDictJson, (), (List))

void TrackSettings::Init(const TrackSettingsJson& json) {
    name_ = json.Name;
    volume_ = json.Volume;
    fade_music_duration_ = json.FadeMusicDuration;
    cooldown_ = json.Cooldown;
}

void TracksSettingsDict::Read(std::string_view json_text) {
    engine::json::Reader reader("tracks_settings");
    TracksSettingsDictJson json;
    if (!engine::json::ReadText(json_text, json, reader)) throw std::invalid_argument(reader.ErrorText());
    for (const auto& entry : json.List) {
        // Tracks is not emptied first, so a name from an earlier Read also counts as repeated.
        // Entries added before the throw stay.
        if (Tracks.Contains(entry.Name)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + entry.Name);
        }
        TrackSettings settings;
        settings.Init(entry);
        Tracks.Set(entry.Name, std::move(settings));
    }
}

const TrackSettings* TracksSettingsDict::Find(const std::string& name) const {
    return Tracks.Find(name);
}

} // namespace peaks
