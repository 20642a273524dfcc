#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/thread_log.h"
#include "engine/system/worker.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for a busy popup with a music duck; the pool doubles when every voice is busy.
constexpr int kInitialVoices = 32;
constexpr int kMaxVoices = 256;

struct State {
    bool available = false;
    bool subsystem = false;
    int voices = 0;
    int frequency = kFrequency;
    int channels = kOutputChannels;
    int bytes_per_sample = 2;
    // The streamed track and the bytes it reads from while it plays.
    Mix_Music* music = nullptr;
    std::vector<uint8_t> music_bytes;
    std::string music_name;
    float music_volume = 1.0f;
    // Decodes sounds ahead; made with the first, ended before the device closes.
    std::unique_ptr<Worker> decoder;
};

State& Get() {
    static State state;
    return state;
}

// The mixer's decoders make themselves ready on their first use after the device opens, each
// entering itself in a list the mixer shares: two files read at once, a sound on the decoding
// worker and a track or another sound on the game's thread, must not meet there. Every read of a
// sound or a track holds this.
std::mutex& DecoderLock() {
    static std::mutex lock;
    return lock;
}

// SDL works out the processor's features on their first use, publishing them one at a time, and
// picks its sample converters from them on the first conversion; on 64-bit x86 it has only the
// SSE2 ones. A sound whose first decoding on the worker meets another thread's first use of SDL
// (a picture loading on the game's thread) can see the features half made, find no converter and
// fail as "Unrecognized audio format". Both are settled here, on the thread that opens the
// device, before any sound is read.
void SettleConverters() {
    SDL_HasSSE2();
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, kFrequency, AUDIO_F32SYS, kOutputChannels, kFrequency);
}

int BytesPerFrame() {
    auto& state = Get();
    return state.channels * state.bytes_per_sample;
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void FreeMusic() {
    auto& state = Get();
    if (state.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(state.music);
        state.music = nullptr;
    }
    state.music_bytes.clear();
}

} // namespace

// --- Audio ------------------------------------------------------------------------------------

bool Audio::Init() {
    auto& state = Get();
    if (state.available) return true;
    SettleConverters();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Info("no audio device ({}): running silent", SDL_GetError());
        return false;
    }
    state.subsystem = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        log::Info("no audio device ({}): running silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state.subsystem = false;
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&state.frequency, &format, &state.channels);
    state.bytes_per_sample = SDL_AUDIO_BITSIZE(format) / 8;
    state.voices = Mix_AllocateChannels(kInitialVoices);
    state.available = true;
    Mix_VolumeMusic(MixVolume(state.music_volume));
    return true;
}

void Audio::Shutdown() {
    auto& state = Get();
    // Decodings still under way finish against the open device.
    state.decoder.reset();
    if (!state.available) return;
    FreeMusic();
    state.music_name.clear();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    if (state.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.subsystem = false;
    state.available = false;
    state.voices = 0;
}

bool Audio::Available() {
    return Get().available;
}

int Audio::Voices() {
    return Get().voices;
}

// --- AudioClip --------------------------------------------------------------------------------

struct AudioClip::Impl {
    Mix_Chunk* chunk = nullptr; // null for a silent clip
    ~Impl() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

AudioClip::AudioClip(std::string name, std::unique_ptr<Impl> impl, float length)
    : name_(std::move(name)), impl_(std::move(impl)), length_(length) {}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, const std::vector<uint8_t>& bytes) {
    auto impl = std::make_unique<Impl>();
    if (!Audio::Available()) return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(impl), 0));
    {
        std::lock_guard decoding(DecoderLock());
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        impl->chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!impl->chunk) {
        log::Error("cannot read sound {}: {}", name, Mix_GetError());
        return nullptr;
    }
    auto& state = Get();
    float length = static_cast<float>(impl->chunk->alen) / static_cast<float>(BytesPerFrame() * state.frequency);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(impl), length));
}

// --- ClipDecoding -----------------------------------------------------------------------------

struct ClipDecoding::Impl {
    struct Decoded {
        AudioClipPtr clip;
        std::vector<log::Line> lines;
    };
    std::shared_future<Decoded> decoded;
    bool told = false;
};

ClipDecoding::ClipDecoding() : impl_(std::make_unique<Impl>()) {}
ClipDecoding::~ClipDecoding() = default;

std::shared_ptr<ClipDecoding> ClipDecoding::Start(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes) {
    std::shared_ptr<ClipDecoding> decoding(new ClipDecoding());
    auto promise = std::make_shared<std::promise<Impl::Decoded>>();
    decoding->impl_->decoded = promise->get_future().share();
    auto& state = engine::Get();
    if (!state.decoder) state.decoder = std::make_unique<Worker>();
    state.decoder->Post([name = std::move(name), bytes = std::move(bytes), promise] {
        Impl::Decoded decoded;
        {
            log::ThreadLines keep(&decoded.lines);
            decoded.clip = AudioClip::FromBytes(name, *bytes);
        }
        promise->set_value(std::move(decoded));
    });
    return decoding;
}

bool ClipDecoding::Ready() const {
    return impl_->decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AudioClipPtr ClipDecoding::Get() {
    const Impl::Decoded& decoded = impl_->decoded.get();
    if (!impl_->told) {
        impl_->told = true;
        log::Replay(decoded.lines);
    }
    return decoded.clip;
}

// --- AudioSource ------------------------------------------------------------------------------

// A chunk made for one start inside the clip. A one-shot start plays a view of the clip's own
// samples from the offset; a looping one plays a rotated copy (offset to end, then start to
// offset), so the loop goes on seamlessly without the mixer ever seeking.
struct AudioSource::Tail {
    Mix_Chunk* chunk = nullptr;
    std::vector<uint8_t> rotated;
    ~Tail() {
        if (chunk) Mix_FreeChunk(chunk); // halts a channel that still plays it
    }
};

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip_ != clip) Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying()) Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Play() {
    Stop();
    if (!Audio::Available() || !clip_ || !clip_->GetImpl()->chunk) return;
    Mix_Chunk* whole = clip_->GetImpl()->chunk;
    const int frame_bytes = BytesPerFrame();
    const uint32_t frames = whole->alen / static_cast<uint32_t>(frame_bytes);
    if (frames == 0) return;

    float offset_seconds = clip_->Length() > 0 ? std::fmod(start_time_, clip_->Length()) : 0.0f;
    if (offset_seconds < 0) offset_seconds += clip_->Length();
    uint32_t offset_frames =
        std::min(frames - 1, static_cast<uint32_t>(offset_seconds * static_cast<float>(Get().frequency)));
    uint32_t offset = offset_frames * static_cast<uint32_t>(frame_bytes);

    Mix_Chunk* chunk = whole;
    if (offset > 0) {
        tail_ = std::make_unique<Tail>();
        if (loop_) {
            tail_->rotated.resize(whole->alen);
            std::memcpy(tail_->rotated.data(), whole->abuf + offset, whole->alen - offset);
            std::memcpy(tail_->rotated.data() + (whole->alen - offset), whole->abuf, offset);
            tail_->chunk = Mix_QuickLoad_RAW(tail_->rotated.data(), whole->alen);
        } else {
            tail_->chunk = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
        }
        if (!tail_->chunk) {
            tail_.reset();
            return;
        }
        chunk = tail_->chunk;
    }

    auto& state = Get();
    int loops = loop_ ? -1 : 0;
    channel_ = Mix_PlayChannel(-1, chunk, loops);
    while (channel_ < 0 && state.voices < kMaxVoices) {
        state.voices = Mix_AllocateChannels(std::min(kMaxVoices, state.voices * 2));
        channel_ = Mix_PlayChannel(-1, chunk, loops);
    }
    if (channel_ < 0) {
        log::Warn("no free voice for {}", clip_->Name());
        tail_.reset();
        return;
    }
    Mix_Volume(channel_, MixVolume(volume_));
}

void AudioSource::Stop() {
    if (IsPlaying()) Mix_HaltChannel(channel_);
    channel_ = -1;
    tail_.reset();
}

bool AudioSource::IsPlaying() const {
    if (channel_ < 0 || !Audio::Available() || !clip_) return false;
    // The channel may have finished and gone to another source since.
    Mix_Chunk* mine = tail_ ? tail_->chunk : clip_->GetImpl()->chunk;
    return Mix_Playing(channel_) && Mix_GetChunk(channel_) == mine;
}

// --- Music ------------------------------------------------------------------------------------

bool Music::Play(const std::string& name, std::vector<uint8_t> bytes, bool loop, float start_seconds,
                 float fade_in_seconds) {
    auto& state = Get();
    FreeMusic();
    state.music_name = name;
    if (!state.available) return true;
    state.music_bytes = std::move(bytes);
    {
        std::lock_guard decoding(DecoderLock());
        SDL_RWops* rw = SDL_RWFromConstMem(state.music_bytes.data(), static_cast<int>(state.music_bytes.size()));
        state.music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    }
    if (!state.music) {
        log::Error("cannot read music {}: {}", name, Mix_GetError());
        state.music_bytes.clear();
        state.music_name.clear();
        return false;
    }
    double position = start_seconds;
    double duration = Mix_MusicDuration(state.music);
    if (duration > 0) position = std::fmod(position, duration);
    if (position < 0) position = 0;
    Mix_VolumeMusic(MixVolume(state.music_volume));
    int fade_ms = static_cast<int>(std::max(0.0f, fade_in_seconds) * 1000.0f);
    if (Mix_FadeInMusicPos(state.music, loop ? -1 : 1, fade_ms, position) != 0) {
        log::Error("cannot play music {}: {}", name, Mix_GetError());
        return false;
    }
    return true;
}

void Music::Stop(float fade_out_seconds) {
    auto& state = Get();
    state.music_name.clear();
    if (!state.music) return;
    // A fading track stays loaded until the next Play or shutdown frees it.
    if (fade_out_seconds > 0 && Mix_PlayingMusic()) {
        Mix_FadeOutMusic(static_cast<int>(fade_out_seconds * 1000.0f));
    } else {
        FreeMusic();
    }
}

void Music::SetPaused(bool paused) {
    if (!Get().music) return;
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

void Music::SetVolume(float volume) {
    auto& state = Get();
    state.music_volume = std::clamp(volume, 0.0f, 1.0f);
    if (state.available) Mix_VolumeMusic(MixVolume(state.music_volume));
}

float Music::Volume() {
    return Get().music_volume;
}

bool Music::IsPlaying() {
    auto& state = Get();
    return state.music && !state.music_name.empty() && Mix_PlayingMusic() && !Mix_PausedMusic();
}

const std::string& Music::Name() {
    return Get().music_name;
}

} // namespace engine
