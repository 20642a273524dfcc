/*
 * Decides whether a sound may start and at what volume, then hands it to the subclass. Play checks
 * the switch, the cooldown and the track settings in turn, and may duck the music afterwards.
 */
#include "core/audio/sounds_manager.h"

#include <algorithm>

#include "core/audio/music_manager.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "engine/system/frame_time.h"

namespace peaks {

void SoundsManager::Play(const std::string& name, bool loop) {
    if (!enabled_) return;
    const TrackSettings* settings = Settings.Find(name);
    const auto now = static_cast<float>(engine::FrameTime::Since());
    // A cooldown of 0 still becomes 0.01 s. With 0.5 s and a start at 2.0, a call at 2.3 is
    // refused and one at 2.5 plays.
    const float cooldown = std::max(SoundsSettings::MinDelayBetweenStarting, settings ? settings->Cooldown() : 0.0f);
    // A sound that started a moment ago is still cooling down; one never started plays, however
    // early in the run it is asked for.
    if (auto started = StartTimes.find(name); started != StartTimes.end() && now - started->second < cooldown) return;
    const float volume = settings ? settings->Volume() : SoundsSettings::Volume;
    // Only accepted starts are stamped, so refused calls do not prolong the cooldown.
    StartTimes[name] = now;
    if (SoundsSettings::Log) engine::log::Info("Sound {} at {}", name, volume);
    PlayTrack(name, volume, loop);
    if (settings && settings->FadeMusicDuration() > 0 && Game::Built())
        Game::Music().Fade(settings->FadeMusicDuration());
}

void SoundsManager::SetEnabled(bool value) {
    // Tests the old value, so repeating "off" does not stop the sounds again.
    if (enabled_ && !value) StopAll();
    enabled_ = value;
    OnChangeListeners.Invoke();
}

void SoundsManager::ReadStates(const boost::json::object* data) {
    SetEnabled(data != nullptr && DictUtils::ReadBool(*data, "enabled", false));
}

boost::json::object SoundsManager::GetStates() const {
    boost::json::object states;
    states["enabled"] = enabled_;
    return states;
}

} // namespace peaks
