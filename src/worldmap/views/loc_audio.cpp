/*
 * Remembers the sound and loop flag a view last asked for, so that Pause can silence it through
 * the shared sounds manager and Resume can hand the same pair back to Play.
 */
#include "worldmap/views/loc_audio.h"

#include "core/audio/sounds_manager.h"
#include "core/game.h"

namespace peaks {

void LocAudio::Play(const std::string& sound, bool loop) {
    if (sound != sound_) StopSound();
    if (sound.empty()) {
        sound_.clear();
        loop_ = false;
        return;
    }
    sound_ = sound;
    loop_ = loop;
    SoundsManager& sounds = Game::Sounds();
    // A loop that already plays goes on rather than starting over.
    if (loop_ && sounds.IsPlaying(sound_)) return;
    // While paused, the request is only remembered and preloaded.
    if (paused_) {
        sounds.Preload(sound_);
        return;
    }
    sounds.Play(sound_, loop_);
}

void LocAudio::StopSound() {
    if (sound_.empty()) return;
    SoundsManager& sounds = Game::Sounds();
    if (sounds.IsPlaying(sound_)) sounds.Stop(sound_);
}

void LocAudio::Stop() {
    StopSound();
    sound_.clear();
    loop_ = false;
}

void LocAudio::Pause() {
    paused_ = true;
    StopSound();
}

void LocAudio::Resume() {
    // Cleared first, since Play would otherwise only preload.
    paused_ = false;
    Play(sound_, loop_);
}

} // namespace peaks
