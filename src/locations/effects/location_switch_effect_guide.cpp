/*
 * Drives the loading screen from the first resource check to the fade out. Appear loads what is
 * missing, shows the screen and fades it in; a repeating check then turns the next location's
 * progress into bar movement, until Disappear runs the bar to full and fades out. One tween,
 * tween_, serves the fades and the bar in turn, so starting one replaces the last. The fades run
 * even without a screen, because the alpha and fill setters do nothing when their component is
 * absent, so the switch still gets its completions.
 */
#include "locations/effects/location_switch_effect_guide.h"

#include <algorithm>

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "locations/location.h"
#include "tween/kiv_tween.h"
#include "ui/interfaces_manager.h"

namespace peaks {

namespace {
constexpr const char* kHelpImage = "HelpImage";
constexpr const char* kBar = "Bar";
} // namespace

LocationSwitchEffectGuide::~LocationSwitchEffectGuide() {
    // The callbacks given to these three point to this object, so none of them may outlive it.
    if (tween_) tween_->Kill();
    if (progress_updater_) progress_updater_->Kill();
    if (loader_) loader_->Kill();
}

bool LocationSwitchEffectGuide::HasLoadedResources() const {
    return Res::Prefabs().Has(PrefabName);
}

// The ordinary guide may already have loaded the shared prefab, so the picture is tested on its
// own; being present or mapped to an atlas is enough.
bool LocationSwitchEffectGuideToMiniGame::HasLoadedResources() const {
    return LocationSwitchEffectGuide::HasLoadedResources() &&
           (Res::Sprites().Has(HelpSpriteId) || Res::Sprites().MappedToAtlas(HelpSpriteId));
}

float LocationSwitchEffectGuide::BarFill() const {
    engine::Image* bar = bar_.Peek();
    return bar ? bar->FillAmount() : 0.0f;
}

void LocationSwitchEffectGuide::Clear() {
    LocationSwitchEffect::Clear();
    // The screen is hidden but kept, and ShowScreen turns it on again for the next switch.
    if (engine::Node* screen = screen_.Peek()) screen->SetActive(false);
    disappearing_ = false;
    // Gives the next switch a load attempt of its own.
    tried_loading_ = false;
    progress_ = 0;
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (progress_updater_) progress_updater_->Kill();
    progress_updater_ = nullptr;
}

void LocationSwitchEffectGuide::Appear() {
    // One load attempt: content that cannot be found must not keep the switch loading forever,
    // so the second pass goes on with whatever is there.
    if (!HasLoadedResources() && !tried_loading_) {
        tried_loading_ = true;
        loader_ = ResLoader::Create();
        loader_->Add(GetIdsToLoad());
        loader_->Load({this, &LocationSwitchEffectGuide::OnResourcesLoaded}, nullptr);
        return;
    }
    ShowScreen();
}

void LocationSwitchEffectGuide::OnResourcesLoaded() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    // tried_loading_ is set by now, so this second call goes on to ShowScreen whatever the load
    // brought.
    Appear();
}

void LocationSwitchEffectGuide::ShowScreen() {
    if (!screen_) {
        CreateScreen();
    } else {
        screen_->SetActive(true);
    }

    if (engine::Image* help = help_.Peek()) {
        std::optional<std::string> sprite_id = ChooseHelpSpriteId();
        help->GetNode()->SetActive(sprite_id.has_value());
        if (sprite_id) {
            help->SetSprite(Res::Sprites().Find(*sprite_id));
            help->SetNativeSize();
        }
    }

    progress_ = 0;
    SetBarFill(0);

    progress_updater_ = KivTween::Reset(progress_updater_, nullptr);
    progress_updater_->DoEvery({this, &LocationSwitchEffectGuide::CheckProgress}, ProgressCheckPeriod);

    tween_ = KivTween::Reset(tween_, {this, &LocationSwitchEffectGuide::Complete});
    // Set at once, so that the screen is not seen opaque before the tween's first step.
    SetAlpha(0);
    tween_->FromTo(engine::Callback<void(float)>(this, [this](float alpha) { SetAlpha(alpha); }), 0.0f, 1.0f,
                   FadeDuration);
}

void LocationSwitchEffectGuide::CreateScreen() {
    engine::Node* canvas = Game::Interfaces().CanvasNode();
    if (!canvas) {
        engine::log::Error("{} has no interface to be shown on", PrefabName);
        return;
    }
    engine::Node* screen = Res::Prefabs().Instantiate(PrefabName, canvas);
    if (!screen) return; // the resources manager has said why
    screen_ = screen;
    group_ = screen->GetComponent<engine::CanvasGroup>();
    if (engine::Node* help = screen->FindDeep(kHelpImage)) help_ = help->GetComponent<engine::Image>();
    if (engine::Node* bar = screen->FindDeep(kBar)) bar_ = bar->GetComponent<engine::Image>();
    // Stays hidden until ShowScreen has a picture for it.
    if (engine::Image* help = help_.Peek()) help->GetNode()->SetActive(false);
    Replacer::ReplaceImages(screen);
}

void LocationSwitchEffectGuide::CheckProgress() {
    if (!NextLocation) return;
    const float progress = NextLocation->GetLoadingProgress();
    // A report of zero is passed over, so the bar stays empty and the slow creep does not begin
    // until the first other value arrives.
    if (progress != 0.0f) GotoProgress(progress);
}

void LocationSwitchEffectGuide::GotoProgress(float progress) {
    progress_ = progress;
    engine::Image* bar = bar_.Peek();
    if (!bar) {
        // Without a bar there is nothing to run to full; the fade still has to happen.
        if (disappearing_ && progress_ >= 1.0f) FadeOut();
        return;
    }
    const float fill = bar->FillAmount();
    // A target below the fill gives a negative time: the track never ends and the bar waits
    // where it is for the next report, so it never moves back.
    tween_ = KivTween::Reset(tween_, {this, &LocationSwitchEffectGuide::OnFillComplete});
    // The time grows with the distance: from a fill of 0.2 to a progress of 0.6 it is 0.4 * 0.55 =
    // 0.22 seconds.
    tween_
        ->FromTo(engine::Callback<void(float)>(this, [this](float value) { SetBarFill(value); }), fill, progress_,
                 (progress_ - fill) * MaxFastLoadingDuration)
        ->SetEase(EaseType::QuadIn);
}

void LocationSwitchEffectGuide::OnFillComplete() {
    if (progress_ >= 1.0f && disappearing_) {
        FadeOut();
        return;
    }
    const float fill = BarFill();
    // From a fill of 0.6 the creep to 0.98 takes 0.38 * 120 = 45.6 seconds, unless GotoProgress
    // takes the tween over before that.
    const float target = std::max(progress_, MaxSlowLoadingProgress);
    tween_ = KivTween::Reset(tween_, {this, &LocationSwitchEffectGuide::OnFillComplete});
    tween_
        ->FromTo(engine::Callback<void(float)>(this, [this](float value) { SetBarFill(value); }), fill, target,
                 (target - fill) * MaxSlowLoadingDuration)
        ->SetEase(EaseType::QuadOut);
}

void LocationSwitchEffectGuide::FadeOut() {
    tween_ = KivTween::Reset(tween_, {this, &LocationSwitchEffectGuide::Complete});
    tween_->FromTo(engine::Callback<void(float)>(this, [this](float alpha) { SetAlpha(alpha); }), 1.0f, 0.0f,
                   FadeDuration);
}

void LocationSwitchEffectGuide::Disappear() {
    // Stopped first: a later report of, say, 0.8 would overwrite the 1 set below, and the fade out
    // waits for a progress of 1.
    if (progress_updater_) progress_updater_->Kill();
    progress_updater_ = nullptr;
    // Set before GotoProgress, which reads it at once when there is no bar and goes straight to
    // the fade.
    disappearing_ = true;
    GotoProgress(1.0f);
}

void LocationSwitchEffectGuide::SetBarFill(float fill) {
    if (engine::Image* bar = bar_.Peek()) bar->SetFillAmount(fill);
}

void LocationSwitchEffectGuide::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = group_.Peek()) group->SetAlpha(alpha);
}

} // namespace peaks
