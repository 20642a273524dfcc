#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"

namespace boost::json {
class object;
}

namespace peaks {

class KivTween;

struct MusicSettings {
    // The music's overall volume.
    static constexpr float Volume = 0.5f;
    // Fade-in of a track, and each half of a change-over.
    static constexpr float AppearDuration = 0.8f;
    // Ducking under a sound: the music goes quiet within this, or within a third of the sound's
    // duck time when that is shorter.
    static constexpr float FadeDurationMax = 0.33f;
    static constexpr float FadeDurationKoeff = 0.33f;
    // The ducked level.
    static constexpr float FadeVolume = 0.0f;
    static constexpr bool Log = false;
};

// Plays one looping track at a time, the current location's: fades it in when it starts,
// cross-fades on a change, ducks under some sounds, and stops and resumes with the player's music
// switch (saved as "music") and the application's pause. Every volume change is a tween. The
// game runs MusicManagerNative, which plays through one clip player.
class MusicManager : public engine::Object {
public:
    MusicManager();
    ~MusicManager() override;

    void Play(const std::string& name);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);
    void SetPause(bool paused);
    void Pause();
    void Resume();
    void Stop();
    // Ducks the music for `duration` seconds.
    void Fade(float duration);

    // Without data or without "enabled" the music stays off until the new-player reward.
    void ReadStates(const boost::json::object* data);
    boost::json::object GetStates() const;

    float GetMusicVolume() const;

    virtual void PlayTrack(const std::string& name, float volume, float time_should_playing) = 0;
    virtual void StopTrack() = 0;
    virtual void SetMusicVolume(float value) = 0;

    std::optional<std::string> Name;
    bool Playing = false;
    float TrackVolume = 1;
    float StartTime = 0;
    float Volume = 1;
    KivTween* VolumeTimer = nullptr;
    float FadeVolume = 1;
    KivTween* FadeTimer = nullptr;
    engine::Event<> OnChangeListeners;

private:
    void AppearMusic(float time_should_playing);
    void ChangeMusic();
    void ChangeMusicTrack();
    void ResetVolumeTimer();
    void KillVolumeTimer();
    void SetVolume(float v);
    void SetFadeVolume(float v);
    void OnFadeComplete();
    void ClearVolumeTimer();

    bool enabled_ = false;
};

} // namespace peaks
