#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"

namespace peaks {

// One entry of "tracks_settings" as it stands in the file; a missing member reads as 0.
struct TrackSettingsJson {
    std::string Name;
    float Volume = 0;
    float FadeMusicDuration = 0;
    float Cooldown = 0;
};

struct TracksSettingsDictJson {
    std::vector<TrackSettingsJson> List;
};

// How one sound or music track plays: its volume factor, for how many seconds the music ducks
// when it starts (0: not at all), and the least time between two of its starts.
class TrackSettings {
public:
    void Init(const TrackSettingsJson& json);

    const std::string& Name() const { return name_; }
    float Volume() const { return volume_; }
    float FadeMusicDuration() const { return fade_music_duration_; }
    float Cooldown() const { return cooldown_; }

private:
    std::string name_;
    float volume_ = 0;
    float fade_music_duration_ = 0;
    float cooldown_ = 0;
};

// The track settings by name, shared by the sounds and the music.
class TracksSettingsDict {
public:
    // Adds one entry per record of a "tracks_settings" text. Throws std::invalid_argument on a
    // repeated name, and the reader's error on a malformed text.
    void Read(std::string_view json_text);
    const TrackSettings* Find(const std::string& name) const;

    engine::OrderedMap<std::string, TrackSettings> Tracks;
};

} // namespace peaks
