#include "locations/mult_clip_player.h"

#include <utility>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace peaks {

MultClipPlayer::MultClipPlayer() = default;

MultClipPlayer::~MultClipPlayer() = default;

void MultClipPlayer::SetClip(std::string name) {
    Stop();
    name_ = std::move(name);
}

void MultClipPlayer::ClearClip() {
    Stop();
    name_.clear();
}

void MultClipPlayer::Play() {
    if (playing_) return;
    if (!scene_) {
        engine::Node* scene = Res::Prefabs().Instantiate(name_, GetNode());
        if (!scene) {
            Fail("the clip " + name_ + " is not loaded");
            return;
        }
        scene_ = scene;
        animator_ = scene->GetComponentInChildren<engine::Animator>();
        if (!animator_) {
            Fail("the clip " + name_ + " has no animator");
            return;
        }
        ended_ = false;
        sound_time_ = 0;
    }
    playing_ = true;
    if (auto* animator = animator_.Peek()) animator->SetSpeed(1);
    PlaySound();
}

void MultClipPlayer::PlaySound() {
    if (muted_) return;
    const std::string sound_name = name_ + SoundSuffix;
    const auto* blob = Res::AudioClips().Find(sound_name);
    if (!blob || !*blob) return; // a clip may well be silent
    if (!sound_) {
        sound_ = std::make_unique<engine::AudioSource>();
        sound_->SetClip(engine::AudioClip::FromBytes(sound_name, (*blob)->bytes));
    }
    sound_->SetTime(sound_time_);
    sound_->Play();
}

void MultClipPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    if (auto* animator = animator_.Peek()) animator->SetSpeed(0);
    if (sound_) {
        sound_time_ = Time();
        sound_->Stop();
    }
}

void MultClipPlayer::Stop() {
    playing_ = false;
    prepared_ = false;
    ended_ = false;
    sound_time_ = 0;
    if (sound_) sound_->Stop();
    DestroyScene();
}

float MultClipPlayer::Time() const {
    const engine::Animator* animator = animator_.Peek();
    if (!animator || !animator->Controller()) return 0;
    return animator->NormalizedTime();
}

void MultClipPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track != 0 || mute == muted_) return;
    muted_ = mute;
    if (mute && sound_) {
        sound_time_ = Time();
        sound_->Stop();
    }
}

void MultClipPlayer::Update(float) {
    if (!playing_ || !scene_) return;
    // The scene has been made and posed by the frame that made it: from now on it shows.
    prepared_ = true;
    engine::Animator* animator = animator_.Peek();
    if (!ended_ && animator && animator->NormalizedTime() >= 1.0f) {
        ended_ = true;
        playing_ = false;
        if (sound_) sound_->Stop();
        if (on_end_) on_end_();
    }
}

void MultClipPlayer::Fail(const std::string& message) {
    playing_ = false;
    DestroyScene();
    if (on_error_) on_error_(message);
}

void MultClipPlayer::DestroyScene() {
    if (engine::Node* scene = scene_.Peek()) scene->Destroy();
    scene_.Reset();
    animator_.Reset();
}

void MultClipPlayer::OnDestroy() {
    if (sound_) sound_->Stop();
    sound_.reset();
}

} // namespace peaks
