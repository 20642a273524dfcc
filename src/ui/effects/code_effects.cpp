/*
 * Plays interface animations by giving a KivTween callbacks that receive changing values and a
 * method to call at the end. Each effect keeps one tween: a start reuses it through
 * KivTween::Reset, and the destructor kills it so that it cannot call into a destroyed effect. The
 * repeating effects pass their own play method as the completion, which starts the next round. The
 * fade is the one effect here that comes from a pool and returns itself when done.
 */
#include "ui/effects/code_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "engine/base/numbers.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/animation/renders_list.h"
#include "tween/kiv_tween.h"
#include "ui/labels.h"
#include "ui/pool.h"
#include "ui/ui_materials.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {
UiPool<AlphaEffect>& AlphaPool() {
    static UiPool<AlphaEffect> pool;
    return pool;
}
} // namespace

AlphaEffect::AlphaEffect() : renders_(std::make_unique<RendersList>()) {}

AlphaEffect::~AlphaEffect() {
    if (tween_) tween_->Kill();
}

AlphaEffect* AlphaEffect::Create() {
    return AlphaPool().Take();
}

// Gathers renderers until Kill clears the list, so one fade can cover several objects. Add them
// before PlayAndKill, which sets the starting opacity on what is in the list.
void AlphaEffect::Add(engine::Node* object) {
    if (object) renders_->FillByGameObject(object);
}

// A one-shot: when the fade completes, the effect goes back to the pool by itself, so the caller
// must not keep the pointer. Starting it again while it runs throws.
void AlphaEffect::PlayAndKill(float from, float to, float duration, Done callback) {
    if (tween_ && tween_->Active()) throw std::logic_error("AlphaEffect already started");
    callback_ = std::move(callback);
    // Applied at once, so the objects do not keep their old opacity until the tween's first step.
    renders_->SetAlpha(from);
    tween_ = KivTween::Reset(tween_, {this, &AlphaEffect::Complete});
    tween_->FromTo({this, [this](float v) { renders_->SetAlpha(v); }}, from, to, duration)
        ->SetEase(EaseType::SineInOut);
}

void AlphaEffect::Complete() {
    // Moved to a local because Kill clears callback_ and gives the object back. The callback may
    // start a new fade and be handed this same object, so it runs last and no member is touched
    // after it.
    Done callback = std::move(callback_);
    callback_ = nullptr;
    Kill();
    callback();
}

// Full opacity comes back before the callback: the fade's caller hides what it faded.
void AlphaEffect::Kill() {
    renders_->SetAlpha(1.0f);
    renders_->Clear();
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    callback_ = nullptr;
    // Must be the last step: after it the object may be taken by another fade.
    AlphaPool().Push(this);
}

TmpCounterEffect::~TmpCounterEffect() {
    if (tween_) tween_->Kill();
}

void TmpCounterEffect::Init(engine::Text* label) {
    label_ = label;
    Write();
}

void TmpCounterEffect::Write() {
    SetLabel(label_.Peek(), std::to_string(count_));
}

bool TmpCounterEffect::Counting() const {
    return tween_ && tween_->Active();
}

void TmpCounterEffect::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void TmpCounterEffect::SetCount(int count) {
    count_ = count;
    Write();
    // Ends a count still under way, whose next step would otherwise overwrite the new number.
    Stop();
}

// Replaces only what the label shows. count_ keeps its value, so a later ChangeCount counts from
// that number and not from this text.
void TmpCounterEffect::SetText(const std::string& text) {
    SetLabel(label_.Peek(), text);
    Stop();
}

// Counts from the number reached so far, so a new target during a run carries on without a jump.
// With a duration of 1 second, 10 to 11 changes at once, 10 to 13 takes 0.5 seconds and 10 to 14
// takes the full second.
void TmpCounterEffect::ChangeCount(int count, float duration) {
    count_from_ = count_;
    count_to_ = count;
    // Widened before subtracting, because the distance between two ints can be larger than an int
    // holds.
    const int64_t difference = std::llabs(static_cast<int64_t>(count_to_) - count_from_);
    // Small steps should not crawl: one step at once, two or three in half the time.
    if (difference < 2) {
        duration = 0.0f;
    } else if (difference < 4) {
        duration *= 0.5f;
    }
    if (sound_) Game::Sounds().Play(Sound);
    tween_ = KivTween::Reset(tween_, {this, &TmpCounterEffect::OnComplete});
    tween_->DoProgress({this, [this](float p) { OnProgress(p); }}, duration);
    // Writes the final number right away when there is nothing to animate.
    if (duration <= 0.0f) OnProgress(1.0f);
}

TypewriterEffect::~TypewriterEffect() {
    if (tween_) tween_->Kill();
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. A two-byte
// Cyrillic letter followed by "!" is three bytes but counts as 2.
int TypewriterEffect::CountLetters(const std::string& text) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Sets the whole text at once and then raises the limit of visible characters from 0. 40 letters
// at 20 per second take 2 seconds; an empty or very short text still takes 0.05 seconds.
void TypewriterEffect::Play(engine::Text* label, const std::string& text, float letters_per_second) {
    label_ = label;
    if (!label) return;
    label->SetText(text);
    letters_ = CountLetters(text);
    label->SetMaxVisibleCharacters(0);
    tween_ = KivTween::Reset(tween_, {this, &TypewriterEffect::Finish});
    tween_->DoProgress({this, &TypewriterEffect::OnProgress},
                       std::max(0.05f, static_cast<float>(letters_) / letters_per_second));
}

void TypewriterEffect::OnProgress(float progress) {
    if (engine::Text* label = label_.Peek())
        label->SetMaxVisibleCharacters(static_cast<int>(std::ceil(progress * static_cast<float>(letters_))));
}

// Lifts the limit altogether instead of setting it to letters_, so the end does not depend on the
// count.
void TypewriterEffect::Finish() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (engine::Text* label = label_.Peek()) label->SetMaxVisibleCharacters(AllCharacters);
}

bool TypewriterEffect::Typing() const {
    // Relies on Finish setting tween_ to null; a tween that is merely kept would still read as
    // typing.
    return tween_ != nullptr;
}

int TmpCounterEffect::CalcCount(float progress) const {
    // The ends return the stored integers because a float cannot hold every int above 16777216.
    // Between them the value is linear: from 100 to 200, progress 0.25 gives 125.
    if (progress <= 0.0f) return count_from_;
    if (progress >= 1.0f) return count_to_;
    // The span is taken in 64 bits: counts far apart must not overflow on the way.
    const float span = static_cast<float>(static_cast<int64_t>(count_to_) - count_from_);
    return engine::ToInt32(static_cast<float>(count_from_) + span * progress);
}

void TmpCounterEffect::OnProgress(float progress) {
    const int value = CalcCount(progress);
    // Many steps of a slow count give the same integer, and the label is rewritten only when it
    // changes.
    if (value == count_) return;
    count_ = value;
    Write();
}

void TmpCounterEffect::OnComplete() {
    // Ends the counting sound, which ChangeCount may have started, along with the count.
    Game::Sounds().Stop(Sound);
    // A zero-length count may end before it reported the last value.
    if (count_ != count_to_) {
        count_ = count_to_;
        Write();
    }
    Stop();
}

PulseEffect::PulseEffect(engine::Node* transform) : transform_(transform) {}

PulseEffect::~PulseEffect() {
    if (tween_) tween_->Kill();
}

void PulseEffect::Play(Done on_complete) {
    on_complete_ = std::move(on_complete);
    tween_ = KivTween::Reset(tween_, {this, &PulseEffect::OnComplete});
    auto* node = transform_.Peek();
    if (!node) return;
    tween_->ScaleFromTo(node, glm::vec2(1.0f), glm::vec2(EndScale), IncDuration);
    // Delayed by the length of the growth, so the shrink begins at the moment and the size where
    // the growth ends.
    tween_->ScaleFromTo(node, glm::vec2(EndScale), glm::vec2(1.0f), DecDuration)->SetDelay(IncDuration);
}

void PulseEffect::OnComplete() {
    Done done = std::move(on_complete_);
    on_complete_ = nullptr;
    done();
    Clear();
}

void PulseEffect::Clear() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    // The node is set only in the constructor, so once this has run the effect has nothing left to
    // pulse.
    transform_.Reset();
}

ShakeEffect::~ShakeEffect() {
    if (tween_) tween_->Kill();
}

bool ShakeEffect::Playing() const {
    return tween_ && tween_->Active();
}

void ShakeEffect::SetScale(float v) {
    if (auto* node = object_.Peek()) node->SetLocalScale({v, v, v});
}

void ShakeEffect::SetAngle(float v) {
    if (auto* node = object_.Peek()) node->SetLocalEuler({0, 0, v});
}

// Grows and tilts the object during ShowTime, swings it five times, and then starts over through
// its own completion until Stop is called.
void ShakeEffect::Play() {
    tween_ = KivTween::Reset(tween_, {this, &ShakeEffect::Play});
    const float s = ShowTime;
    const float k = ShakeTime;
    const float a = static_cast<float>(AngleShake);
    auto scale = engine::Callback<void(float)>(this, [this](float v) { SetScale(v); });
    auto angle = engine::Callback<void(float)>(this, [this](float v) { SetAngle(v); });
    tween_->FromTo(scale, 1.0f, ScaleShake, s)->SetEase(Ease);
    tween_->FromTo(angle, 0.0f, a, s)->SetEase(Ease);
    // Each swing starts at the angle where the last one ended, and swing i begins at s + i * k, so
    // the motion has no jumps. With an angle of 30 the object goes from 30 through 0, -30, 0 and
    // 30 back to 0.
    const float swings[][2] = {{a, 0}, {0, -a}, {-a, 0}, {0, a}, {a, 0}};
    for (int i = 0; i < 5; ++i) {
        tween_->FromTo(angle, swings[i][0], swings[i][1], k)->SetDelay(s + static_cast<float>(i) * k)->SetEase(Ease);
    }
    // Starts together with the fifth swing, so size and angle settle together; a change in the
    // number of swings must also change the 4.
    tween_->FromTo(scale, ScaleShake, 1.0f, HideTime)->SetDelay(s + 4 * k)->SetEase(Ease);
    tween_->Wait(ReplayDelay);
}

// The same self-repeating loop with size alone, up to a fixed 1.2 instead of ScaleShake.
void ShakeEffect::PlayWithoutRotation() {
    tween_ = KivTween::Reset(tween_, {this, &ShakeEffect::PlayWithoutRotation});
    tween_->FromTo({this, [this](float v) { SetScale(v); }}, 1.0f, 1.2f, ShowTime)
        ->SetEase(Ease)
        ->SetRepeat(2, RepeatType::Yoyo);
    tween_->Wait(ReplayDelay);
}

void ShakeEffect::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

ShineEffect::~ShineEffect() {
    if (tween_) tween_->Kill();
}

// Works before or after Start: images added earlier get the material when Start makes it, later
// ones get it here.
void ShineEffect::Add(engine::Image* image) {
    images_.emplace_back(image);
    if (material_ && image) image->SetMaterial(material_);
}

void ShineEffect::Start() {
    // Made on the first Start and kept for later ones. The shader is changed on a copy, so the
    // material found by name stays as it is for its other users.
    if (!material_) {
        auto copy = CopyMaterial(ui_res::FindMaterial(MaterialNames::Shine), MaterialNames::Shine);
        std::const_pointer_cast<engine::Material>(copy)->shader = engine::ShaderKind::Shine;
        material_ = copy;
        for (auto& image : images_)
            if (auto* i = image.Peek()) i->SetMaterial(material_);
    }
    // Moves the band back to its starting place now, because the sweep waits for Delay before it
    // writes a value.
    SetShineLocation(ShineLocationFrom);
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    PlayShine();
}

// Repeats through itself and not through Start, so a new round only sweeps again and leaves the
// material setup alone.
void ShineEffect::PlayShine() {
    tween_ = KivTween::Reset(tween_, {this, &ShineEffect::PlayShine});
    tween_->FromTo({this, [this](float v) { SetShineLocation(v); }}, ShineLocationFrom, ShineLocationTo, Duration)
        ->SetDelay(Delay);
}

void ShineEffect::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void ShineEffect::SetShineLocation(float value) {
    // Kept even before Start has made the material, when there is nothing to write it to yet.
    location_ = value;
    if (!material_) return;
    // The images share this material, so one write moves the band on all of them.
    auto& values = std::const_pointer_cast<engine::Material>(material_)->properties;
    values.SetFloat(ShaderValueNames::ShineLocation, value);
    values.SetFloat("_Progress", value);
}

} // namespace peaks
