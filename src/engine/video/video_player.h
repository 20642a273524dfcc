#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;
class ClipDecoding;

// Plays an Ogg Theora clip (with its Vorbis track, when it has one) into RGBA pixels that the
// scene shows as a texture: on a node with an Image, the image shows the clip's picture from
// its first one on. Playing prepares the clip: it reads the headers and decodes the first
// picture before Prepared() turns true, so a caller can keep the screen dark until there is
// something to show. Time runs unscaled: a clip is not slowed by the game's time
// scale. The end of the clip and a broken clip are reported once each through callbacks.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The clip's file bytes and its name for messages. Stops what was playing.
    void SetClip(std::string name, std::vector<uint8_t> bytes);
    void ClearClip();
    const std::string& ClipName() const { return name_; }

    void Play();
    // Holds the picture and the sound where they are; Play goes on from there.
    void Pause();
    // Back to the start; the next Play prepares the clip again.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool Prepared() const { return prepared_; }
    double Time() const { return time_; }

    // Silences (or restores) the clip's own sound track; only track 0 exists.
    void SetDirectAudioMute(int track, bool mute);
    bool AudioMuted() const { return muted_; }
    // Whether the prepared clip has a sound track that the device could read.
    bool HasSoundTrack() const { return sound_ != nullptr; }
    bool SoundPlaying() const;

    void SetOnEnd(Callback<void()> on_end) { on_end_ = std::move(on_end); }
    void SetOnError(Callback<void(const std::string&)> on_error) { on_error_ = std::move(on_error); }

    // The current picture: RGBA8 rows from the top, as a sprite over a texture of its own that
    // the renderer uploads again whenever a new picture lands in it. Version grows with every
    // new picture.
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const;
    uint64_t PictureVersion() const { return picture_version_; }
    const SpritePtr& Picture() const { return picture_; }

    // Advances the clip by real seconds; the scene calls it through Update.
    void Advance(double seconds);

protected:
    void Update(float dt) override;
    void OnDisable() override;

private:
    bool Prepare();
    void Fail(const std::string& message);
    void StartSound();
    void ShowPicture();

    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<AudioSource> sound_;
    std::shared_ptr<ClipDecoding> sound_decoding_;
    std::string name_;
    std::vector<uint8_t> bytes_;
    Callback<void()> on_end_;
    Callback<void(const std::string&)> on_error_;
    bool playing_ = false;
    bool prepared_ = false;
    bool muted_ = false;
    double time_ = 0;
    int width_ = 0;
    int height_ = 0;
    TexturePtr texture_;
    SpritePtr picture_;
    uint64_t picture_version_ = 0;
};

} // namespace engine
