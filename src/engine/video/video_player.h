#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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
// its first one on. The pictures are decoded and converted on the video's own thread: the
// headers and the first picture from the moment the clip is set (and again after Stop), each
// later one as it falls due, landing in the frame after. Prepared() turns true, and the clip's
// time starts, in the frame the first picture lands in, so a caller can keep the screen dark
// until there is something to show. Time runs unscaled: a clip is not slowed by the game's time
// scale. The end of the clip and a broken clip are reported once each through callbacks.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // The clip's file bytes and its name for messages. Stops what was playing.
    void SetClip(std::string name, std::vector<uint8_t> bytes);
    void ClearClip();
    const std::string& ClipName() const { return name_; }

    // Starts the clip, or starts it as soon as its first picture is decoded.
    void Play();
    // Holds the picture and the sound where they are; Play goes on from there.
    void Pause();
    // Back to the start; the next Play prepares the clip again.
    void Stop();
    // Playing, or waiting for the first picture to start.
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
    struct Decoder;
    struct Decoded;
    struct Job;
    template <class Work>
    void Post(Work work, bool preparing);
    void StartPreparing();
    void DecodeUntil(double until);
    std::optional<Decoded> TakeJob();
    void TakePrepared();
    void LandPicture(std::vector<uint8_t>& pixels);
    void Fail(const std::string& message);
    void StartSound();

    // Held here between jobs, and by the job of the video's thread while one runs.
    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<Job> job_;
    std::vector<uint8_t> spare_; // the buffer the next picture is converted into
    std::unique_ptr<AudioSource> sound_;
    std::shared_ptr<ClipDecoding> sound_decoding_;
    std::string name_;
    std::shared_ptr<const std::vector<uint8_t>> bytes_ = std::make_shared<const std::vector<uint8_t>>();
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
