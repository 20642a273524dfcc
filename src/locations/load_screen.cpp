/*
 * Drives a progress bar that chases reported progress and announces when it is full. A report is
 * stored in progress_ and starts a tween from the bar's present position; when that tween ends,
 * OnFillComplete either starts the slow creep or, once the stored progress has reached 1, fires
 * the completion event. CheckCreated must run before CreateGameObject if an object already in the
 * scene is to be used. A separate tween fades the title sign as popups open and close.
 */
#include "locations/load_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "ui/popups/popups_manager.h"

namespace peaks {

namespace {
constexpr const char* kBar = "Bar";
constexpr const char* kProgressText = "ProgressText";
constexpr const char* kPercentMark = "[percent]";
} // namespace

LoadScreenBar::LoadScreenBar(engine::SpriteRenderer* renderer) : renderer_(renderer) {
    // The full width is taken from the sprite as drawn, so it must be read before SetProgress(0)
    // shrinks it to the stub.
    if (renderer) max_x_ = renderer->Size().x;
    SetProgress(0);
}

void LoadScreenBar::SetProgress(float progress) {
    // Stored even without a renderer, because the fills use it as their starting point.
    progress_ = progress;
    engine::SpriteRenderer* renderer = renderer_.Peek();
    if (!renderer) return;
    const glm::vec2 size = renderer->Size();
    // With a full width of 4.35, progress 0.5 gives (4.35 - 0.35) * 0.5 + 0.35 = 2.35, and
    // progress 0 gives the stub of 0.35.
    renderer->SetSize({(max_x_ - MinX) * progress + MinX, size.y});
}

LoadScreen::LoadScreen(LocationId id) : Location(id, TemplateName, "") {}

LoadScreen::~LoadScreen() {
    ListenToPopups(false);
    if (tween_) tween_->Kill();
    if (sign_tween_) sign_tween_->Kill();
}

void LoadScreen::CheckCreated() {
    engine::Scene* scene = engine::Scene::Current();
    created_ = scene ? scene->Root()->FindDeep(ObjectName) : nullptr;
}

void LoadScreen::CreateGameObject() {
    if (engine::Node* found = created_.Peek()) {
        SetGameObject(found);
    } else {
        Location::CreateGameObject();
    }
    engine::Node* node = GameObject();
    engine::Node* bar = node ? node->FindDeep(kBar) : nullptr;
    bar_ = std::make_unique<LoadScreenBar>(bar ? bar->GetComponent<engine::SpriteRenderer>() : nullptr);
    load_text_ = node ? node->FindDeep(kProgressText) : nullptr;
    if (engine::Node* text = load_text_.Peek()) text->SetActive(load_text_enabled_);
    tween_ = KivTween::Reset(tween_, nullptr);
}

void LoadScreen::AddToScene() {
    Location::AddToScene();
    ListenToPopups(true);
    // Called by hand once, since a popup opened before this point sends no change to a listener
    // added only now.
    OnPopupsChange();
    // GotoProgress may have stored a report before there was a bar, and the bar catches up with it
    // here.
    if (progress_ > 0) {
        FastFill();
    } else {
        SlowFill();
    }
}

void LoadScreen::RemoveFromScene() {
    ListenToPopups(false);
    Location::RemoveFromScene();
    DestroyGameObject();
}

void LoadScreen::DestroyGameObject() {
    for (KivTween** tween : {&tween_, &sign_tween_}) {
        if (*tween) (*tween)->Kill();
        *tween = nullptr;
    }
    bar_.reset();
    load_text_.Reset();
    // Forgets the object found in the scene, so a later CreateGameObject goes through the base
    // class unless CheckCreated finds one again.
    created_.Reset();
    Location::DestroyGameObject();
}

void LoadScreen::GotoProgress(float progress) {
    progress_ = progress;
    if (load_text_enabled_) {
        std::string text = Game::Texts().Get(ProgressTextId);
        const std::string percent = Percent(progress);
        const size_t mark_size = std::string_view(kPercentMark).size();
        // The search resumes after the inserted number, so replaced text is not scanned again and
        // each mark in the line is filled.
        for (size_t at = text.find(kPercentMark); at != std::string::npos;
             at = text.find(kPercentMark, at + percent.size()))
            text.replace(at, mark_size, percent);
        SetLoadText(text);
    }
    if (bar_) FastFill();
}

// Unlike GotoProgress, this puts the bar at the value at once, then lets it creep on, and leaves
// the text alone.
void LoadScreen::SetProgress(float progress) {
    progress_ = progress;
    if (!bar_) return;
    bar_->SetProgress(progress);
    SlowFill();
}

void LoadScreen::EnableLoadText() {
    load_text_enabled_ = true;
    if (engine::Node* text = load_text_.Peek()) text->SetActive(true);
}

void LoadScreen::FastFill() {
    if (!bar_) return;
    const float current = bar_->Progress();
    // Without the percentage a target below the bar gives a negative time: the track never
    // ends and holds the bar until the next report.
    const float duration = load_text_enabled_ ? TextStepDuration : (progress_ - current) * MaxFastLoadingDuration;
    tween_ = KivTween::Reset(tween_, {this, &LoadScreen::OnFillComplete});
    tween_
        ->FromTo(engine::Callback<void(float)>(this, [this](float value) { SetBarProgress(value); }), current,
                 progress_, duration)
        ->SetEase(EaseType::QuadIn);
}

void LoadScreen::SlowFill() {
    if (!bar_) return;
    const float current = bar_->Progress();
    // The creep aims at 0.98, or at the reported progress if that is higher. From 0.5 it lasts
    // 0.48 * 120 = 57.6 seconds.
    const float target = std::max(progress_, MaxSlowLoadingProgress);
    tween_ = KivTween::Reset(tween_, {this, &LoadScreen::OnFillComplete});
    tween_
        ->FromTo(engine::Callback<void(float)>(this, [this](float value) { SetBarProgress(value); }), current, target,
                 (target - current) * MaxSlowLoadingDuration)
        ->SetEase(EaseType::QuadOut);
}

void LoadScreen::OnFillComplete() {
    // The test is on the last report, not on the bar: a creep that reaches 0.98 while 0.5 was
    // reported does not count as complete.
    if (progress_ < 1.0f) {
        SlowFill();
        return;
    }
    OnCompleteListeners.Invoke();
}

void LoadScreen::SetBarProgress(float progress) {
    if (bar_) bar_->SetProgress(progress);
}

void LoadScreen::SetLoadText(const std::string& text) {
    engine::Node* node = load_text_.Peek();
    if (!node) return;
    // The text node may carry either kind of text component, so both are tried.
    if (auto* world = node->GetComponent<engine::WorldText>()) world->SetText(text);
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

void LoadScreen::ListenToPopups(bool on) {
    // The flag pairs each Add with one Remove, though RemoveFromScene and the destructor both ask
    // to stop. Game's popups are not touched unless Game is built.
    if (on == listening_popups_ || !Game::Built()) return;
    listening_popups_ = on;
    if (on) {
        Game::Popups().OnChangeListeners.Add(this, &LoadScreen::OnPopupsChange);
    } else {
        Game::Popups().OnChangeListeners.Remove(this, &LoadScreen::OnPopupsChange);
    }
}

void LoadScreen::OnPopupsChange() {
    engine::Node* node = GameObject();
    engine::Node* sign = node ? node->Find(SignName) : nullptr;
    auto* renderer = sign ? sign->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !Game::Built()) return;
    const float alpha = Game::Popups().CountOpened() > 0 ? 0.0f : 1.0f;
    sign_tween_ = KivTween::Reset(sign_tween_, nullptr);
    sign_tween_->AlphaTo(renderer, alpha, SignFadeDuration);
}

std::string LoadScreen::Percent(float progress) {
    // The progress as a decimal of seven significant digits, times 100, raised to the next
    // whole number when anything is left after the point. Done on the digits, so 0.37 is 37
    // and not 38 from the float's binary tail.
    const std::string scientific = fmt::format("{:.6e}", progress); // d.dddddde±x
    const bool negative = scientific[0] == '-';
    const size_t start = negative ? 1 : 0;
    std::string digits = scientific.substr(start, 1) + scientific.substr(start + 2, 6);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    int64_t mantissa = std::atoll(digits.c_str()); // value = mantissa × 10^(exponent - 6)
    // For 0.37 the text is 3.700000e-01, giving digits 3700000, exponent -1 and shift -5. Five
    // divisions by 10 leave 37 with no remainder. For 0.371 they leave 37 and drop a 1, so the
    // result is raised to 38.
    int shift = exponent - 6 + 2;                  // × 100
    int64_t whole = mantissa;
    bool fraction = false;
    for (; shift > 0; --shift) whole *= 10;
    for (; shift < 0; ++shift) {
        if (whole % 10 != 0) fraction = true;
        whole /= 10;
    }
    // Dropping the fraction of a negative value already rounds it up: -0.371 gives -37, so nothing
    // is added.
    if (negative) return std::to_string(-whole);
    if (fraction) ++whole;
    return std::to_string(whole);
}

} // namespace peaks
