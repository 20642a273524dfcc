/*
 * Keeps the current track's name and start time and turns play, pause and switch requests into
 * track starts, stops and volume tweens. The subclass does the actual playing through PlayTrack,
 * StopTrack and SetMusicVolume. Two tweens run independently: one moves Volume for fade-ins and
 * change-overs, the other moves FadeVolume for ducking, and both feed one product. StartTime
 * outlives a pause, so a track returns where it would have been by then.
 */
#include "core/audio/music_manager.h"

#include <algorithm>

#include "core/audio/sounds_manager.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"

namespace peaks {

namespace {
float FrameSeconds() {
    return static_cast<float>(engine::FrameTime::Since());
}
} // namespace

MusicManager::MusicManager() = default;

// StopTrack is not called here: the subclass part is already destroyed, so stopping the player is
// left to the subclass's destructor.
MusicManager::~MusicManager() {
    KillVolumeTimer();
    if (FadeTimer) FadeTimer->Kill();
    FadeTimer = nullptr;
}

void MusicManager::Play(const std::string& name) {
    // Asking for the current track again neither restarts it nor moves StartTime. After Stop the
    // name is empty, so the same track starts afresh.
    if (Name && *Name == name) return;
    Name = name;
    StartTime = FrameSeconds();
    // The track settings live with the sounds; a player used without the game has none.
    const TrackSettings* settings = Game::Built() ? Game::Sounds().Settings.Find(name) : nullptr;
    TrackVolume = settings ? settings->Volume() : 1.0f;
    // With music off the track only becomes current; switching music on starts it.
    if (!enabled_) return;
    if (Playing) {
        ChangeMusic();
    } else {
        AppearMusic(0);
    }
}

void MusicManager::SetEnabled(bool value) {
    if (Name) {
        if (enabled_ && !value) {
            // A change-over still under way must not bring the music back.
            KillVolumeTimer();
            Playing = false;
            StopTrack();
        } else if (!enabled_ && value) {
            // A track requested at second 10 with music off and switched on at second 25 starts at
            // position 15.
            AppearMusic(FrameSeconds() - StartTime);
        }
    }
    // Stored only now, because the branches above compare the old value with the new one.
    enabled_ = value;
    OnChangeListeners.Invoke();
}

void MusicManager::SetPause(bool paused) {
    if (paused) {
        Pause();
    } else {
        Resume();
    }
}

void MusicManager::Pause() {
    if (!Name) return;
    KillVolumeTimer();
    Playing = false;
    StopTrack();
}

void MusicManager::Resume() {
    if (!Name || !enabled_) return;
    // Back at the position the track would have reached, with a fresh fade-in.
    AppearMusic(FrameSeconds() - StartTime);
}

void MusicManager::Stop() {
    // The tween goes before the name is cleared, as a pending ChangeMusicTrack would read the
    // name.
    KillVolumeTimer();
    Playing = false;
    StopTrack();
    Name.reset();
}

void MusicManager::Fade(float duration) {
    // A duck of 3 s gives min(0.33, 0.99) = 0.33 s per ramp, with the return starting at 2.67 s.
    // One of 0.6 s gives 0.198 s, with the return starting at 0.402 s. Either way the music is
    // back at full level when the duration ends.
    const float d = std::min(MusicSettings::FadeDurationMax, MusicSettings::FadeDurationKoeff * duration);
    FadeTimer = KivTween::Reset(FadeTimer, {this, &MusicManager::OnFadeComplete});
    // Starts from the present FadeVolume, so a duck that interrupts another continues from its
    // level without a jump.
    FadeTimer->FromTo({this, &MusicManager::SetFadeVolume}, FadeVolume, MusicSettings::FadeVolume, d)
        ->SetEase(EaseType::QuadOut);
    FadeTimer->FromTo({this, &MusicManager::SetFadeVolume}, MusicSettings::FadeVolume, 1.0f, d)
        ->SetDelay(duration - d)
        ->SetEase(EaseType::QuadIn);
}

void MusicManager::ReadStates(const boost::json::object* data) {
    SetEnabled(data != nullptr && DictUtils::ReadBool(*data, "enabled", false));
}

boost::json::object MusicManager::GetStates() const {
    boost::json::object states;
    states["enabled"] = enabled_;
    return states;
}

float MusicManager::GetMusicVolume() const {
    // With Volume and FadeVolume at 1 and a track volume of 0.6, the result is 1 * 0.5 * 1 * 0.6 =
    // 0.3.
    return Volume * MusicSettings::Volume * FadeVolume * TrackVolume;
}

void MusicManager::AppearMusic(float time_should_playing) {
    ResetVolumeTimer();
    // Zeroed before PlayTrack reads the volume below, so that the track starts silent.
    Volume = 0;
    VolumeTimer->FromTo({this, &MusicManager::SetVolume}, 0.0f, 1.0f, MusicSettings::AppearDuration)
        ->SetEase(EaseType::QuadIn);
    Playing = true;
    PlayTrack(*Name, GetMusicVolume(), time_should_playing);
}

void MusicManager::ChangeMusic() {
    // The old track fades out, then the new one starts from its beginning and fades in.
    ResetVolumeTimer();
    // Fades from the level reached so far: a change during a fade-in at 0.4 goes down from 0.4.
    VolumeTimer->FromTo({this, &MusicManager::SetVolume}, Volume, 0.0f, MusicSettings::AppearDuration)
        ->SetEase(EaseType::QuadOut);
    VolumeTimer->DoAfter({this, &MusicManager::ChangeMusicTrack}, MusicSettings::AppearDuration);
    VolumeTimer->FromTo({this, &MusicManager::SetVolume}, 0.0f, 1.0f, MusicSettings::AppearDuration)
        ->SetDelay(MusicSettings::AppearDuration)
        ->SetEase(EaseType::QuadIn);
}

void MusicManager::ChangeMusicTrack() {
    Playing = true;
    // Reads the name when the fade-out ends, so the track started is the one current at that
    // moment.
    PlayTrack(*Name, GetMusicVolume(), 0);
}

void MusicManager::ResetVolumeTimer() {
    VolumeTimer = KivTween::Reset(VolumeTimer, KivTweenGroup::Default, {this, &MusicManager::ClearVolumeTimer});
}

void MusicManager::KillVolumeTimer() {
    if (VolumeTimer) VolumeTimer->Kill();
    VolumeTimer = nullptr;
}

void MusicManager::SetVolume(float v) {
    Volume = v;
    SetMusicVolume(v * MusicSettings::Volume * FadeVolume * TrackVolume);
}

void MusicManager::SetFadeVolume(float v) {
    FadeVolume = v;
    SetMusicVolume(TrackVolume * Volume * MusicSettings::Volume * v);
}

void MusicManager::OnFadeComplete() {
    if (FadeTimer) FadeTimer->Kill();
    FadeTimer = nullptr;
}

void MusicManager::ClearVolumeTimer() {
    KillVolumeTimer();
}

} // namespace peaks
