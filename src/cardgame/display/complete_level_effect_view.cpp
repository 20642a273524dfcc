/*
 * Plays the level-complete banner as a chain of tweens: Play raises it, OnPlay holds it, StopPlay
 * sinks it and OnStopPlay reports the end. Each stage restarts the same tween and names the next
 * stage as its completion or delayed call. Uninterrupted, that takes 0.4 + 1.25 + 0.4 = 2.05 s
 * before the caller's callback runs. The dimming behind the banner is a separate BlackScreen that
 * fades out after that callback.
 */
#include "cardgame/display/complete_level_effect_view.h"

#include <string>

#include "cardgame/display/audio_helper.h"
#include "cardgame/display/field_view.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/popups/black_screen.h"

namespace peaks {

namespace {
constexpr float kEnabledScale = 0.6f;
constexpr float kEnabledAlpha = 0.5f;
constexpr float kDimIn = 0.2f;
constexpr float kDimAlpha = 0.55f;
constexpr float kDimOut = 0.2f;
constexpr const char* kWinText = "CompleteLevelEffect_WinText";
constexpr const char* kBonusText = "CompleteLevelEffect_BonusText";
constexpr const char* kCountMark = "[count]";

void SpriteAlpha(engine::SpriteRenderer* sprite, float alpha) {
    engine::Color color = sprite->GetColor();
    color.a = alpha;
    sprite->SetColor(color);
}

void SetTextAlpha(engine::WorldText* text, float alpha) {
    if (text) text->SetAlpha(alpha);
}
} // namespace

void CompleteLevelEffectView::Clear() {
    StopPlay();
    View::Clear();
    OnPlayComplete = nullptr;
}

void CompleteLevelEffectViewSprite::Construct() {
    engine::Node* node = GetNode();
    engine::Node* text = node->FindDeep("Text");
    Text = text ? text->GetComponent<engine::WorldText>() : nullptr;
    engine::Node* bonus = node->FindDeep("BonusText");
    BonusText = bonus ? bonus->GetComponent<engine::WorldText>() : nullptr;
    engine::Node* character = node->FindDeep("Character");
    Character = character ? character->GetComponent<engine::SpriteRenderer>() : nullptr;
    Sprites.clear();
    for (engine::SpriteRenderer* sprite : node->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Character is kept out of this list because Colorize changes the material of everything
        // in it; SetAlphaGroup fades Character separately.
        if (sprite != Character) Sprites.push_back(sprite);
    }
}

void CompleteLevelEffectViewSprite::OnEnable() {
    // No track in Play or StopPlay touches the scale, so the banner is not grown to full size as
    // it rises.
    GetNode()->SetLocalScale(glm::vec3(kEnabledScale));
    SetAlphaGroup(kEnabledAlpha);
    if (Text && Game::Built()) Text->SetText(Game::Texts().Get(kWinText));
}

void CompleteLevelEffectViewSprite::Clear() {
    // Dimming is killed and forgotten before the base Clear calls StopPlay, so a later OnStopPlay
    // has no screen left to hide.
    if (Dimming) Dimming->Kill();
    Dimming = nullptr;
    CompleteLevelEffectView::Clear();
}

// Neither Play nor OnEnable calls this. It reads Hard and AdditionalCoins as they are now, so set
// both first.
void CompleteLevelEffectViewSprite::SetBonusText() {
    if (!BonusText) return;
    if (Hard == LevelHard::Normal) {
        BonusText->SetText("");
        return;
    }
    // The text key ends in the numeric value of Hard, so renumbering LevelHard would select other
    // texts.
    std::string text = Game::Built() ? Game::Texts().Get(kBonusText + std::to_string(static_cast<int>(Hard))) : "";
    if (auto at = text.find(kCountMark); at != std::string::npos) {
        // Only the first mark is replaced: with 50 coins, "+[count]" becomes "+50". A text without
        // the mark is shown unchanged.
        text.replace(at, std::string_view(kCountMark).size(), std::to_string(AdditionalCoins));
    }
    BonusText->SetText(text);
}

void CompleteLevelEffectViewSprite::Play(engine::Callback<void()> on_complete) {
    // StopPlay leaves this flag set, so without the reset a banner played a second time would
    // never sink.
    stopping_ = false;
    Dimming = BlackScreen::Create();
    if (Dimming) Dimming->Show(kDimIn, kDimAlpha, nullptr);
    OnPlayComplete = std::move(on_complete);
    GetNode()->SetLocalPosition(StartPosition);
    tween_ = KivTween::Reset(tween_, {this, &CompleteLevelEffectViewSprite::OnPlay});
    tween_->FromTo({this, [this](float a) { SetAlphaGroup(a); }}, kEnabledAlpha, 1.0f, DurationAppear);
    tween_->MoveFromTo(GetNode(), glm::vec2(StartPosition), glm::vec2(IdlePosition), MoveDuration)
        ->SetEase(EaseType::BackOut);
    if (FieldView* field_view = GetFieldView(); field_view && field_view->Audio()) {
        field_view->Audio()->PlaySound(SoundId);
    }
}

void CompleteLevelEffectViewSprite::OnPlay() {
    tween_ = KivTween::Reset(tween_, nullptr);
    tween_->DoAfter({this, &CompleteLevelEffectViewSprite::StopPlay}, DurationIdle);
}

// Reached from OnPlay when the hold ends and from Clear. The flag makes a repeated call do
// nothing, so a hide already running is not started over.
void CompleteLevelEffectViewSprite::StopPlay() {
    if (!tween_ || stopping_) return;
    stopping_ = true;
    tween_ = KivTween::Reset(tween_, {this, &CompleteLevelEffectViewSprite::OnStopPlay});
    tween_->FromTo({this, [this](float a) { SetAlphaGroup(a); }}, 1.0f, kEnabledAlpha, DurationHide);
    tween_->MoveFromTo(GetNode(), glm::vec2(IdlePosition), glm::vec2(EndPosition), MoveDuration)
        ->SetEase(EaseType::BackIn);
}

void CompleteLevelEffectViewSprite::OnStopPlay() {
    // Both members are emptied before the callback runs, because the callback may clear this
    // banner. Clear would then find no dimming to kill, the fade below could still play, and the
    // callable being run would not be reset under itself.
    BlackScreen* dimming = Dimming;
    Dimming = nullptr;
    engine::Callback<void()> done = std::move(OnPlayComplete);
    OnPlayComplete = nullptr;
    done();
    // Once faded out the dimming goes back to its pool; left hidden, every win would keep one.
    if (dimming) dimming->Hide(kDimOut, {dimming, &BlackScreen::Kill});
}

// Runs on every step of the fades. BonusText takes its whole colour from Text, not just the alpha,
// so the two labels match; without a Text it keeps its own.
void CompleteLevelEffectViewSprite::SetAlphaGroup(float alpha) {
    if (Character) SpriteAlpha(Character, alpha);
    for (engine::SpriteRenderer* sprite : Sprites) SpriteAlpha(sprite, alpha);
    if (Game::Built() && Game::Locations().IsSolitaire()) Colorize();
    SetTextAlpha(Text, alpha);
    if (BonusText && Text) {
        engine::Color color = Text->GetColor();
        color.a = alpha;
        BonusText->SetColor(color);
    }
}

// Picks the material by difficulty, with grayscale for Normal. If the id is not found, the sprites
// are given a null material.
void CompleteLevelEffectViewSprite::Colorize() {
    const char* id = Hard == LevelHard::Normal   ? "GrayscaleMaterial"
                     : Hard == LevelHard::Red    ? "PopupWoodRed"
                     : Hard == LevelHard::Purple ? "PopupWoodPurple"
                                                 : "";
    auto material = Res::Materials().Find(id);
    for (engine::SpriteRenderer* sprite : Sprites) sprite->SetMaterial(material ? *material : nullptr);
}

} // namespace peaks
