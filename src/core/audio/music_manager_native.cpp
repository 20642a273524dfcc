/*
 * Carries out the music manager's track calls on a single clip player, stopping it before each new
 * start.
 */
#include "core/audio/music_manager_native.h"

namespace peaks {

MusicManagerNative::MusicManagerNative() : Player(&SourcesPool) {}

MusicManagerNative::~MusicManagerNative() {
    Player.Stop();
}

void MusicManagerNative::Init(engine::Node* host) {
    SourcesPool.Init(host);
}

void MusicManagerNative::PlayTrack(const std::string& name, float volume, float time_should_playing) {
    Player.Stop();
    // As a looping clip, it starts at the given position wrapped to its length.
    Player.LoadAndPlay(name, volume, true, time_should_playing);
}

void MusicManagerNative::StopTrack() {
    Player.Stop();
}

void MusicManagerNative::SetMusicVolume(float value) {
    Player.SetVolume(value);
}

} // namespace peaks
