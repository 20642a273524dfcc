#pragma once

#include "core/audio/audio_clip_player.h"
#include "core/audio/music_manager.h"

namespace peaks {

// The music as the game plays it: one clip player on a pool of its own, looping.
class MusicManagerNative : public MusicManager {
public:
    MusicManagerNative();
    ~MusicManagerNative() override;

    void Init(engine::Node* host);

    void PlayTrack(const std::string& name, float volume, float time_should_playing) override;
    void StopTrack() override;
    void SetMusicVolume(float value) override;

    AudioSourcesPool SourcesPool;
    AudioClipPlayer Player;
};

} // namespace peaks
