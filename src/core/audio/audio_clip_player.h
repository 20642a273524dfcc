#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/res_runner.h"
#include "engine/base/object.h"

namespace engine {
class AudioClip;
class ClipDecoding;
class AudioSource;
class Node;
} // namespace engine

namespace peaks {

class ResLoader;

// The voices that the sounds (and, with a pool of its own, the music) play through. The pool only
// grows: a source that is not playing is handed to the next request.
class AudioSourcesPool {
public:
    AudioSourcesPool();
    ~AudioSourcesPool();

    void Init(engine::Node* host);
    engine::AudioSource* GetEmpty();

    std::vector<std::unique_ptr<engine::AudioSource>> Sources;

private:
    engine::Ref<engine::Node> host_;
};

// Plays one clip by resource id: loads it first when it is not in yet, and starts it where it
// would be had it started at the request, so a one-shot sound that loaded for longer than it
// lasts is dropped rather than played late.
class AudioClipPlayer : public engine::Object {
public:
    explicit AudioClipPlayer(AudioSourcesPool* pool);
    ~AudioClipPlayer() override;

    void LoadAndPlay(const std::string& name, float volume, bool loop, float time_should_playing);
    // Starts decoding a clip that is loaded, so that its first play need not wait for it.
    static void DecodeAhead(const std::string& name);
    void Stop();
    void SetVolume(float value);

    const std::string& Name() const { return name_; }
    // Loading its clip, or waiting for the clip's first decoding.
    bool Loading() const { return Loader != nullptr || decoding_ != nullptr; }
    bool Playing() const;
    bool Active() const { return Loading() || Playing(); }

    AudioSourcesPool* SourcesPool = nullptr;
    float Volume = 1;
    bool Loop = false;
    float StartTime = 0;
    float TimeShouldPlaying = 0;
    engine::AudioSource* Source = nullptr;
    ResLoader* Loader = nullptr;

private:
    void Load();
    void OnLoadComplete();
    void Play();
    void PlayReally(const std::shared_ptr<engine::AudioClip>& clip, float time_should_playing);
    void StopLoading();
    bool WaitDecoded();
    void StopDecoding();
    void StopPlaying();

    std::string name_;
    std::shared_ptr<engine::AudioClip> clip_;
    std::shared_ptr<engine::ClipDecoding> decoding_;
    ResRoutine waiting_;
};

} // namespace peaks
