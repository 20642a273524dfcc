#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class ClipTrack;
class Node;
} // namespace engine

namespace peaks {

// Plays a story clip of our own making: a scene template, a keyframe clip over that scene (the
// settings text of the clip's name with "_clip") and a sound track beside it ("_sound"). It answers the way a video
// player does: playing prepares the clip (the scene is made and posed on the next frame, and only then is it prepared),
// it can pause, stop and mute its sound, and it reports the end and a clip that cannot play once each.
class MultClipPlayer : public engine::Component {
public:
    static constexpr const char* SoundSuffix = "_sound";
    static constexpr const char* ClipSuffix = "_clip";
    static constexpr const char* TextsSuffix = "_texts";

    MultClipPlayer();
    ~MultClipPlayer() override;

    // The clip's template id; stops what was playing.
    void SetClip(std::string name);
    void ClearClip();
    const std::string& ClipName() const { return name_; }

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool Prepared() const { return prepared_; }
    float Time() const;

    void SetDirectAudioMute(int track, bool mute);
    bool AudioMuted() const { return muted_; }

    void SetOnEnd(engine::Callback<void()> on_end) { on_end_ = std::move(on_end); }
    void SetOnError(engine::Callback<void(const std::string&)> on_error) { on_error_ = std::move(on_error); }

    engine::Node* Scene() const { return scene_.Peek(); }

protected:
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void Fail(const std::string& message);
    void DestroyScene();
    void PlaySound();
    void FillTexts(engine::Node* node);

    std::string name_;
    engine::Ref<engine::Node> scene_;
    std::unique_ptr<engine::ClipTrack> track_;
    std::unique_ptr<engine::AudioSource> sound_;
    engine::Callback<void()> on_end_;
    engine::Callback<void(const std::string&)> on_error_;
    float sound_time_ = 0;
    bool playing_ = false;
    bool prepared_ = false;
    bool muted_ = false;
    bool ended_ = false;
};

} // namespace peaks
