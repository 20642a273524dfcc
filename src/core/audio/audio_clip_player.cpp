#include "core/audio/audio_clip_player.h"

#include <cmath>
#include <unordered_map>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "engine/assets/bundle_archive.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"
#include "engine/system/worker.h"

namespace peaks {

namespace {

float FrameSeconds() {
    return static_cast<float>(engine::FrameTime::Since());
}

// Loaded clips arrive as file bytes; each is decoded once, on the sound's own worker thread, and
// kept while its bytes stay loaded.
std::shared_ptr<engine::ClipDecoding> Decoding(const std::string& name, bool* ready = nullptr) {
    struct Entry {
        std::weak_ptr<const engine::BundleBlob> bytes;
        std::shared_ptr<engine::ClipDecoding> decoding;
        long long frame = 0; // when it started
    };
    static std::unordered_map<std::string, Entry> decodings;
    const engine::BundleBlobPtr* blob = Res::AudioClips().Find(name);
    if (blob == nullptr || *blob == nullptr) return nullptr;
    // Unpaced frames take a decoding as done from the frame after it started, whatever it took.
    const auto done = [ready](const Entry& entry) {
        if (ready) {
            *ready =
                engine::Worker::FramesPaced() ? entry.decoding->Ready() : entry.frame < engine::FrameTime::FrameCount();
        }
        return entry.decoding;
    };
    auto found = decodings.find(name);
    if (found != decodings.end() && found->second.bytes.lock() == *blob) return done(found->second);
    // Clips whose bytes were unloaded go with them.
    std::erase_if(decodings, [](const auto& item) { return item.second.bytes.expired(); });
    Entry& entry = decodings[name];
    entry.bytes = *blob;
    entry.decoding =
        engine::ClipDecoding::Start(name, std::shared_ptr<const std::vector<uint8_t>>(*blob, &(*blob)->bytes));
    entry.frame = engine::FrameTime::FrameCount();
    return done(entry);
}

} // namespace

AudioSourcesPool::AudioSourcesPool() = default;
AudioSourcesPool::~AudioSourcesPool() = default;

void AudioSourcesPool::Init(engine::Node* host) {
    host_ = host;
}

engine::AudioSource* AudioSourcesPool::GetEmpty() {
    for (auto& source : Sources) {
        if (!source->IsPlaying()) return source.get();
    }
    Sources.push_back(std::make_unique<engine::AudioSource>());
    return Sources.back().get();
}

AudioClipPlayer::AudioClipPlayer(AudioSourcesPool* pool) : SourcesPool(pool) {}

AudioClipPlayer::~AudioClipPlayer() {
    Stop();
}

void AudioClipPlayer::DecodeAhead(const std::string& name) {
    Decoding(name);
}

void AudioClipPlayer::LoadAndPlay(const std::string& name, float volume, bool loop, float time_should_playing) {
    name_ = name;
    Volume = volume;
    Loop = loop;
    TimeShouldPlaying = time_should_playing;
    StartTime = FrameSeconds();
    if (Res::AudioClips().Has(name)) {
        Play();
    } else {
        Load();
    }
}

void AudioClipPlayer::Load() {
    StopLoading();
    Loader = ResLoader::Create();
    Loader->Add(name_);
    Loader->Load({this, &AudioClipPlayer::OnLoadComplete}, nullptr);
}

void AudioClipPlayer::OnLoadComplete() {
    StopLoading();
    Play();
}

void AudioClipPlayer::Play() {
    bool ready = false;
    auto decoding = Decoding(name_, &ready);
    if (decoding == nullptr) return;
    // The first play of a sound waits for its decoding over the next frames, as for its loading,
    // and then joins where it would be by then.
    if (!ready) {
        decoding_ = std::move(decoding);
        waiting_.Start(engine::Callback<bool()>(this, &AudioClipPlayer::WaitDecoded));
        return;
    }
    auto clip = decoding->Get();
    if (clip == nullptr) return;
    float position = TimeShouldPlaying;
    if (!Loop) {
        // Where the sound would be had it started at the request; one that loaded for longer
        // than it lasts is dropped rather than played late.
        position = FrameSeconds() - StartTime;
        if (position >= clip->Length()) return;
    }
    PlayReally(clip, position);
}

bool AudioClipPlayer::WaitDecoded() {
    bool ready = false;
    Decoding(name_, &ready);
    if (!ready) return true;
    decoding_ = nullptr;
    Play();
    return false;
}

void AudioClipPlayer::PlayReally(const std::shared_ptr<engine::AudioClip>& clip, float time_should_playing) {
    Source = SourcesPool->GetEmpty();
    clip_ = clip;
    Source->SetClip(clip);
    Source->SetLoop(Loop);
    const float length = clip->Length();
    Source->SetTime(length > 0 ? std::fmod(time_should_playing, length) : 0.0f);
    Source->SetVolume(Volume);
    Source->Play();
}

bool AudioClipPlayer::Playing() const {
    // A source whose clip ended goes back to the pool and may already play another player's
    // sound; it is no longer ours then.
    return Source != nullptr && Source->IsPlaying() && Source->Clip() == clip_;
}

void AudioClipPlayer::Stop() {
    if (Loading()) StopLoading();
    StopDecoding();
    if (Playing()) StopPlaying();
    Source = nullptr;
}

void AudioClipPlayer::SetVolume(float value) {
    Volume = value;
    if (Playing()) Source->SetVolume(value);
}

void AudioClipPlayer::StopDecoding() {
    waiting_.Stop();
    decoding_ = nullptr;
}

void AudioClipPlayer::StopLoading() {
    if (Loader == nullptr) return;
    Loader->Kill();
    Loader = nullptr;
}

void AudioClipPlayer::StopPlaying() {
    Source->Stop();
    Source = nullptr;
}

} // namespace peaks
