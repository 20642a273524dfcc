#pragma once

#include <glm/fwd.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "tween/ease.h"
#include "tween/tic.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class SpriteRenderer;
class Text;
class VectorClip;
} // namespace engine

namespace peaks {

// The handle through which the game animates and times things. An owner (a view, popup,
// effect, loader or manager) keeps one KivTween in a field for its whole life:
//
//     tween_ = KivTween::Reset(tween_, {this, &Popup::OnShown});
//     tween_->MoveTo(panel, {0, 0}, 0.3f)->SetEase(EaseType::BackOut);
//     tween_->AlphaTo(shade, 0.6f, 0.3f);
//
// and kills it (tween_->Kill(); tween_ = nullptr) before it destroys what the tween writes.
// Reset stops the running tracks silently; the completion callback comes once, after the last
// track ends, when the tween is already idle again, so the callback may start new tracks on it
// or kill it. Tweens are pooled and never freed; Update runs every track once a frame.
class KivTween {
public:
    using Action = engine::Callback<void()>;

    // A tween from the free list, or a new one.
    static KivTween* Create(KivTweenGroup group = KivTweenGroup::Default);
    // Stops every track without any callback and sets the completion callback (may be empty).
    void Reset(Action on_complete = nullptr);
    // The owner's idiom: creates the tween when the field is still null, then resets it.
    static KivTween* Reset(KivTween* tween, Action callback);
    static KivTween* Reset(KivTween* tween, KivTweenGroup group, Action callback);
    // Resets and returns the tween to the free list. The caller drops its pointer and must not
    // use the tween again; killing it a second time before it is handed out again does nothing.
    void Kill();
    // Starts a track driving `tween` (may be null: a timer) over `duration` seconds; a negative
    // duration never ends. Every factory below goes through here.
    Tic* Start(peaks::Tween* tween, float duration);

    bool Active() const { return first_child_ != nullptr; }
    KivTweenGroup Group() const { return group_; }
    // The running tracks in start order.
    Tic* FirstChild() const { return first_child_; }

    // Advances every track by this frame's time. Called once a frame, after the clock and input.
    static void Update();
    // Throws std::invalid_argument for the default group, which must never stop.
    static void PauseGroup(KivTweenGroup group);
    static void UnpauseGroup(KivTweenGroup group);

    static KivTween* First() { return first_; }
    static int32_t NumCreated() { return num_created_; }
    static int32_t NumCached() { return num_cached_; }
    // An optional hook for diagnostics; kinds report targets that went away through Log.
    static void SetLogFunction(engine::Callback<void(std::string_view)> log_func);
    static void Log(std::string_view message);
    // "Tweens:Tics  active/cached/total" and both sets of counters.
    static std::string GetLogMessage();

    // Timers. Wait keeps the tween busy for `delay`; DoAfter calls once after `delay`;
    // DoEvery calls every `period`, first after one period, until reset; DoInfin calls every
    // frame until reset; DoFunc every frame for `duration`; DoProgress passes the eased progress.
    Tic* Wait(float delay);
    void DoAfter(Action func, float delay);
    void DoEvery(Action func, float period);
    void DoInfin(Action on_update);
    Tic* DoFunc(Action on_update, float duration);
    Tic* DoProgress(engine::Callback<void(float)> on_progress, float duration);

    // Setters called with values interpolated from `from` to `to`.
    Tic* FromTo(engine::Callback<void(float)> setter, float from, float to, float duration);
    Tic* FromTo(engine::Callback<void(glm::vec2)> setter, const glm::vec2& from, const glm::vec2& to, float duration);
    Tic* FromTo(engine::Callback<void(glm::vec3)> setter, const glm::vec3& from, const glm::vec3& to, float duration);

    // Positions. Without a start the target's value when the track begins (after its delay)
    // is the start. The 2D local movers keep the local z the node had when called; the 2D world
    // movers put the node at world z 0.
    Tic* MoveTo(engine::Node* node, const glm::vec2& to, float duration);
    Tic* MoveFromTo(engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration);
    Tic* MoveFromTo3(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration);
    Tic* MoveFromTo3Global(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration);
    Tic* MoveToGlobal(engine::Node* node, const glm::vec2& to, float duration);
    Tic* MoveFromToGlobal(engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration);
    // World x and y eased apart; z stays where it was.
    Tic* MoveGlobal(engine::Node* node, const glm::vec2& from, const glm::vec2& to, EaseType ease_x, EaseType ease_y,
                    float duration);
    // x linear from x_from to x_to; y along a keyed curve (arcs and hops); the keys are copied.
    Tic* MoveGlobal(engine::Node* node, bool local, float x_from, float x_to, std::span<const float> y_times,
                    std::span<const float> y_points, EaseType y_ease, float duration);
    Tic* MoveBezier(engine::Node* node, const glm::vec3& start, const glm::vec3& mid, const glm::vec3& end,
                    float duration);
    Tic* MoveBezierGlobal(engine::Node* node, const glm::vec3& start, const glm::vec3& mid, const glm::vec3& end,
                          float duration);
    Tic* MoveBezierGlobal(engine::Node* node, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                          const glm::vec3& p3, float duration);

    // Alphas.
    Tic* AlphaTo(engine::SpriteRenderer* sprite, float to, float duration);
    Tic* AlphaTo(engine::Image* image, float to, float duration);
    Tic* AlphaTo(engine::CanvasGroup* group, float to, float duration);
    Tic* AlphaTo(engine::Text* text, float to, float duration);
    Tic* AlphaTo(engine::VectorClip* clip, float to, float duration);
    Tic* AlphaFromTo(engine::SpriteRenderer* sprite, float from, float to, float duration);
    Tic* AlphaFromTo(engine::Text* text, float from, float to, float duration);

    // Scales. The 2D forms set the local z scale to 1.
    Tic* ScaleTo(engine::Node* node, const glm::vec2& to, float duration);
    Tic* ScaleTo(engine::Node* node, float to, float duration);
    Tic* ScaleFromTo(engine::Node* node, const glm::vec2& from, const glm::vec2& to, float duration);
    Tic* ScaleFromTo(engine::Node* node, float from, float to, float duration);
    Tic* ScaleFromTo3(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration);

    // Rotations. Quaternions interpolate along the short arc with progress clamped to 0..1;
    // Euler angles (degrees) interpolate each component, so 350 to 10 turns back through 180.
    Tic* RotateTo(engine::Node* node, const glm::quat& to, float duration);
    Tic* RotateFromTo(engine::Node* node, const glm::quat& from, const glm::quat& to, float duration);
    Tic* RotateFromToGlobal(engine::Node* node, const glm::quat& from, const glm::quat& to, float duration);
    Tic* RotateTo(engine::Node* node, const glm::vec3& to, float duration);
    Tic* RotateTo(engine::Node* node, float to_z, float duration);
    Tic* RotateFromTo(engine::Node* node, const glm::vec3& from, const glm::vec3& to, float duration);
    Tic* RotateFromTo(engine::Node* node, float from_z, float to_z, float duration);

    // The highlight power of an image's material values.
    Tic* Highlight(engine::Image* image, float from, float to, float duration);
    Tic* Highlight(engine::Image* image, float to, float duration);

private:
    friend class Tic;

    KivTween() = default;
    void AddChild(Tic* tic);
    void RemoveChild(Tic* tic);
    // The last track ended: reset, then call the completion callback.
    void ChildCompleted(Tic* tic);

    KivTweenGroup group_ = KivTweenGroup::Default;
    Tic* first_child_ = nullptr;
    Tic* last_child_ = nullptr;
    Action on_complete_;
    KivTween* next_ = nullptr;
    bool cached_ = false;
    // Bumped on every Kill, so a completing track can tell that its tween was recycled
    // by its own callback and must not be touched any more.
    uint32_t generation_ = 0;

    inline static KivTween* first_ = nullptr;
    inline static int32_t num_created_ = 0;
    inline static int32_t num_cached_ = 0;
};

} // namespace peaks
