#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The sound device. Opened once at start-up; when there is none the game runs silent: clips
// still load (as silence), sources and music accept every call and report nothing playing.
class Audio {
public:
    // Opens the device with a pool of voices that grows on demand. Returns whether sound is
    // available; without a device it logs one line and the game goes on silent.
    static bool Init();
    static void Shutdown();
    static bool Available();
    // Voices mixed at once right now (grows when every voice is busy).
    static int Voices();
};

// A short sound decoded into memory, shared by every source that plays it.
class AudioClip {
public:
    // Decodes a WAV or Ogg Vorbis file. Null (with a log line naming the clip) when it cannot be
    // read; a silent clip when there is no device.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, const std::vector<uint8_t>& bytes);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Length in seconds; 0 for a silent clip.
    float Length() const { return length_; }

    struct Impl;
    Impl* GetImpl() const { return impl_.get(); }

private:
    AudioClip(std::string name, std::unique_ptr<Impl> impl, float length);
    std::string name_;
    std::unique_ptr<Impl> impl_;
    float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// A sound decoded on the sound's own worker thread, so that playing it the first time does not
// decode it in the middle of a frame.
class ClipDecoding {
public:
    static std::shared_ptr<ClipDecoding> Start(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~ClipDecoding();
    // Whether the decoding is done.
    bool Ready() const;
    // The clip, waiting for the decoding when it is not done yet; null when the bytes are no
    // sound, whose reason is logged here, once. The game's thread only.
    AudioClipPtr Get();

    struct Impl;

private:
    ClipDecoding();
    std::unique_ptr<Impl> impl_;
};

// One voice: plays a clip once or in a loop, from a start position, at a volume. A source that
// finished or was stopped can play again; its voice goes back to the pool.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(AudioClipPtr clip);
    const AudioClipPtr& Clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Loop() const { return loop_; }
    // Where the next Play starts, in seconds; taken modulo the clip's length.
    void SetTime(float seconds) { start_time_ = seconds; }
    float Time() const { return start_time_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    AudioClipPtr clip_;
    bool loop_ = false;
    float start_time_ = 0;
    float volume_ = 1;
    int channel_ = -1;
    // The chunk that plays when starting inside the clip: a view or a rotated copy of it.
    struct Tail;
    std::unique_ptr<Tail> tail_;
};

// The one streamed music track: long files are decoded while they play, not held in memory.
// Fades are the mixer's own; the game's envelope and ducking come through SetVolume.
class Music {
public:
    // Starts a track (WAV or Ogg Vorbis bytes), looping or not, at a position, fading in.
    // Returns false with a log line naming it when it cannot be read.
    static bool Play(const std::string& name, std::vector<uint8_t> bytes, bool loop, float start_seconds,
                     float fade_in_seconds);
    // Stops the track, fading out over the given seconds (0: at once).
    static void Stop(float fade_out_seconds = 0);
    static void SetPaused(bool paused);
    static void SetVolume(float volume); // 0..1
    static float Volume();
    static bool IsPlaying();
    static const std::string& Name();
};

} // namespace engine
