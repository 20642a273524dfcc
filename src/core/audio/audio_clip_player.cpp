#include "core/audio/audio_clip_player.h"

#include <cmath>
#include <unordered_map>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "engine/assets/bundle_archive.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/system/frame_time.h"

namespace peaks {

namespace {

float FrameSeconds() {
    return static_cast<float>(engine::FrameTime::Since());
}

// Loaded clips arrive as file bytes; each is decoded once and kept while its bytes stay loaded.
// Those of bundles decode ahead on a thread of their own; others are decoded here.
std::shared_ptr<engine::AudioClip> DecodedClip(const std::string& name) {
    struct Entry {
        std::weak_ptr<const engine::BundleBlob> bytes;
        std::shared_ptr<engine::AudioClip> clip;
    };
    static std::unordered_map<std::string, Entry> decoded;
    const engine::BundleBlobPtr* blob = Res::AudioClips().Find(name);
    if (blob == nullptr || *blob == nullptr) return nullptr;
    // Unpacked sounds come decoding already.
    if ((*blob)->decoding) return (*blob)->decoding->Get();
    auto found = decoded.find(name);
    if (found != decoded.end() && found->second.bytes.lock() == *blob && found->second.clip) return found->second.clip;
    // Clips whose bytes were unloaded go with them.
    std::erase_if(decoded, [](const auto& item) { return item.second.bytes.expired(); });
    Entry& entry = decoded[name];
    entry.bytes = *blob;
    entry.clip = engine::AudioClip::FromBytes(name, (*blob)->bytes);
    return entry.clip;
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
    auto clip = DecodedClip(name_);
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
    if (Playing()) StopPlaying();
    Source = nullptr;
}

void AudioClipPlayer::SetVolume(float value) {
    Volume = value;
    if (Playing()) Source->SetVolume(value);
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
