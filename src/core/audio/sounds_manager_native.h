#pragma once

#include <memory>
#include <vector>

#include "core/audio/audio_clip_player.h"
#include "core/audio/sounds_manager.h"

namespace peaks {

// The sounds as the game plays them: a growing set of clip players over one pool of voices.
// A sound goes to the first idle player; when every player is busy a new one joins.
class SoundsManagerNative : public SoundsManager {
public:
    SoundsManagerNative();
    ~SoundsManagerNative() override;

    void Init(engine::Node* host);

    void PlayTrack(const std::string& name, float volume, bool loop) override;
    void Stop(const std::string& name) override;
    void StopAll() override;
    bool IsPlayingTrack(const std::string& name) override;
    void Preload(const std::string& id) override;
    void Preload(const std::vector<std::string>& ids) override;

    AudioClipPlayer* GetNotActivePlayer();

    AudioSourcesPool SourcesPool;
    std::vector<std::unique_ptr<AudioClipPlayer>> Players;
};

} // namespace peaks
