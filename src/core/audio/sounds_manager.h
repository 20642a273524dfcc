#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/audio/track_settings.h"
#include "engine/base/event.h"

namespace boost::json {
class object;
}

namespace peaks {

struct SoundName {
    static constexpr const char* BuyItem = "buy_item_sound";
    static constexpr const char* AddGems = "count_score_sound";
};

struct SoundsSettings {
    // The volume of a sound without track settings.
    static constexpr float Volume = 1.0f;
    // The least time between two starts of one sound, so a burst of calls in one frame plays once.
    static constexpr float MinDelayBetweenStarting = 0.01f;
    static constexpr bool Log = false;
};

// Plays short sounds by resource name under the player's sound switch (saved as "sounds"),
// with each sound's volume and cooldown from the track settings; a sound may duck the music
// while it plays. How sounds reach the speakers is the subclass's business: the game runs
// SoundsManagerNative.
class SoundsManager {
public:
    SoundsManager() = default;
    virtual ~SoundsManager() = default;
    SoundsManager(const SoundsManager&) = delete;
    SoundsManager& operator=(const SoundsManager&) = delete;

    void Play(const std::string& name, bool loop = false);
    bool IsPlaying(const std::string& name) { return IsPlayingTrack(name); }

    bool Enabled() const { return enabled_; }
    // Switching off stops every sound; switching on restarts nothing. Raises the change event
    // every time, also when the value stays.
    void SetEnabled(bool value);

    // Without data or without "enabled" the sounds stay off: a new player hears nothing until the
    // new-player reward switches them on.
    void ReadStates(const boost::json::object* data);
    boost::json::object GetStates() const;

    // Callers preload sound clips with their other content only when this holds.
    bool EnabledPreloading() { return GetEnabledPreloading(); }

    virtual bool GetEnabledPreloading() { return enabled_; }
    virtual void Preload(const std::string& id) { (void)id; }
    virtual void Preload(const std::vector<std::string>& ids) { (void)ids; }
    virtual void PlayTrack(const std::string& name, float volume, bool loop) = 0;
    virtual void Stop(const std::string& name) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlayingTrack(const std::string& name) = 0;

    TracksSettingsDict Settings;
    // Frame time in seconds at which each sound last started.
    std::unordered_map<std::string, float> StartTimes;
    engine::Event<> OnChangeListeners;

private:
    bool enabled_ = false;
};

} // namespace peaks
