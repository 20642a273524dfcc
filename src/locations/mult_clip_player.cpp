/*
 * Plays a scripted clip as a scene: Play builds the scene from a template, binds a keyframe track
 * to it and starts a matching sound, and each Update then advances the track until it finishes.
 * The scene is built on the first Play and kept through Pause, so a later Play resumes where the
 * track stood, while Stop and Fail destroy it. The track's time is the common clock: it is saved
 * when the sound halts, so the sound restarts level with the picture.
 */
#include "locations/mult_clip_player.h"

#include <utility>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_track.h"
#include "engine/audio/audio.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace peaks {

MultClipPlayer::MultClipPlayer() : track_(std::make_unique<engine::ClipTrack>()) {}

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
    // A scene left from a pause skips this whole block, which keeps both the track's position and
    // sound_time_.
    if (!scene_) {
        engine::Node* scene = Res::Prefabs().Instantiate(name_, GetNode());
        if (!scene) {
            Fail("the clip " + name_ + " is not loaded");
            return;
        }
        scene_ = scene;
        FillTexts(scene);
        // For a clip named "intro" the template is "intro", the keyframes are "intro_clip" and the
        // sound is "intro_sound".
        const std::string clip_name = name_ + ClipSuffix;
        const std::string* text = Res::TextFiles().Find(clip_name);
        std::string error;
        // A missing text and a malformed one both leave value empty; the message below tells them
        // apart by whether text is null.
        auto value = text ? engine::json::Parse(*text, &error) : std::nullopt;
        if (!value) {
            Fail("the clip " + clip_name + " does not read: " + (text ? error : "not loaded"));
            return;
        }
        engine::json::Reader reader(clip_name);
        engine::ClipPtr clip = engine::ReadClip(
            *value, reader, [](std::string_view sprite) { return Res::Sprites().Find(std::string(sprite)); });
        if (!clip) {
            Fail(reader.ErrorText());
            return;
        }
        track_->Bind(std::move(clip), scene);
        track_->SetLoop(false);
        // Poses the scene at the track's current time now, since the first Update is still to
        // come.
        track_->Apply();
        ended_ = false;
        sound_time_ = 0;
    }
    playing_ = true;
    PlaySound();
}

// A clip's words are texts of its own table: "<clip>_<node>" for each text left empty.
void MultClipPlayer::FillTexts(engine::Node* node) {
    if (auto* text = node->GetComponent<engine::Text>(); text && text->GetText().empty()) {
        // Node "Title" in clip "intro" takes the text "intro_Title". Words already in the template
        // win, and a node whose id is not in the table stays empty.
        const std::string id = name_ + "_" + node->Name();
        if (Game::Texts().Has(id)) text->SetText(Game::Texts().Get(id));
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) FillTexts(node->Child(i));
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
    if (sound_) {
        // Taken from the track, not from the audio source, so that PlaySound seeks to the moment
        // the picture shows.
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
    // Zero stands for no clip bound, as after Stop.
    return track_->Clip() ? track_->Time() : 0.0f;
}

void MultClipPlayer::SetDirectAudioMute(int track, bool mute) {
    // Track 0 is the single sound track here; other indexes are ignored.
    if (track != 0 || mute == muted_) return;
    muted_ = mute;
    if (mute && sound_) {
        sound_time_ = Time();
        sound_->Stop();
    }
}

void MultClipPlayer::Update(float dt) {
    if (!playing_ || !scene_) return;
    // The scene was made and posed in the frame that played it: from now on it shows.
    prepared_ = true;
    track_->Advance(dt, nullptr);
    if (!ended_ && track_->Finished()) {
        // State is settled before the callback, which comes last, so a handler may call Stop or
        // SetClip without this method touching the scene afterwards.
        ended_ = true;
        playing_ = false;
        if (sound_) sound_->Stop();
        if (on_end_) on_end_();
    }
}

void MultClipPlayer::Fail(const std::string& message) {
    playing_ = false;
    // The half-built scene goes before the error is reported, so the handler finds no scene.
    DestroyScene();
    if (on_error_) on_error_(message);
}

void MultClipPlayer::DestroyScene() {
    if (engine::Node* scene = scene_.Peek()) scene->Destroy();
    scene_.Reset();
    track_->Unbind();
}

void MultClipPlayer::OnDestroy() {
    if (sound_) sound_->Stop();
    sound_.reset();
}

} // namespace peaks
