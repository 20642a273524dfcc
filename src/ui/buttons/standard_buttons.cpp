/*
 * Specialises the standard button for switches, check boxes, language, play and marked buttons.
 * The switches and the check box change their setting first and call KivButton::Click last, so
 * click listeners already see the new value. They ignore clicks until mouse listening is turned
 * on. The music and sound switches can also follow their manager through a change listener, which
 * their destructors remove. Buttons with extra parts look them up in Init, after the base setup.
 */
#include "ui/buttons/standard_buttons.h"

#include <algorithm>
#include <stdexcept>

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "ui/effects/code_effects.h"
#include "ui/labels.h"
#include "ui/ui_names.h"
#include "ui/ui_resources.h"

namespace peaks {

void BtnOnOff::SetIsOn(bool is_on) {
    on_ = is_on;
    SetTexture(is_on ? OnTextureNormal : OffTextureNormal);
}

BtnMusic::~BtnMusic() {
    // The button may outlive the game's managers when the program ends with a popup open.
    if (auto_redrawing_ && Game::Built()) Game::Music().OnChangeListeners.Remove(this, &BtnMusic::Redraw);
}

void BtnMusic::Click() {
    // Returning here skips the base click too, so there is neither a sound nor a call to the
    // listeners.
    if (!mouse_listening_) return;
    Game::Music().SetEnabled(!Game::Music().Enabled());
    Game::Statistics().TrackInterfacesEvent("Music", StatEventInterfaces::Open);
    KivButton::Click();
}

// May be called repeatedly with the same value: each true redraws, but the listener is added only
// on the change from off to on, so one removal is enough.
void BtnMusic::SetAutoRedrawing(bool on) {
    if (on) {
        Redraw();
        if (!auto_redrawing_) Game::Music().OnChangeListeners.Add(this, &BtnMusic::Redraw);
    } else if (auto_redrawing_) {
        Game::Music().OnChangeListeners.Remove(this, &BtnMusic::Redraw);
    }
    auto_redrawing_ = on;
}

void BtnMusic::Redraw() {
    SetIsOn(Game::Music().Enabled());
}

bool BtnSound::CommonSoundsPreloaded = false;

BtnSound::~BtnSound() {
    if (auto_redrawing_ && Game::Built()) Game::Sounds().OnChangeListeners.Remove(this, &BtnSound::Redraw);
}

void BtnSound::Click() {
    if (!mouse_listening_) return;
    Game::Sounds().SetEnabled(!Game::Sounds().Enabled());
    Game::Statistics().TrackInterfacesEvent("Sound", StatEventInterfaces::Open);
    TryPreloadCommonSounds();
    KivButton::Click();
}

// The flag is static and so shared by all sound buttons. It is raised only when preloading is
// enabled; until then each accepted tap tries again.
void BtnSound::TryPreloadCommonSounds() {
    if (CommonSoundsPreloaded || !Game::Sounds().EnabledPreloading()) return;
    CommonSoundsPreloaded = true;
    Game::Sounds().Preload({"popup_sound", "popup_sound", "panels_sound", "panels_sound"});
}

void BtnSound::SetAutoRedrawing(bool on) {
    if (on) {
        // Loads the click sound ahead of the first tap.
        Game::Sounds().Preload(std::string(ClickSound));
        Redraw();
        if (!auto_redrawing_) Game::Sounds().OnChangeListeners.Add(this, &BtnSound::Redraw);
    } else if (auto_redrawing_) {
        Game::Sounds().OnChangeListeners.Remove(this, &BtnSound::Redraw);
    }
    auto_redrawing_ = on;
}

void BtnSound::Redraw() {
    SetIsOn(Game::Sounds().Enabled());
}

void BtnCheck::Click() {
    if (!mouse_listening_) return;
    checked_ = !checked_;
    SetIsOn(checked_);
    KivButton::Click();
}

void BtnCheck::SetChecked(bool value) {
    checked_ = value;
    SetIsOn(value);
}

// Shows or hides the mark by enabling the "Image" picture. SoftInit comes first because GetImage
// finds nothing before setup. checked_ is written here as well, so a direct call keeps the state
// and the mark in step.
void BtnCheck::SetIsOn(bool value) {
    checked_ = value;
    SoftInit();
    if (auto* image = GetImage()) image->SetEnabled(value);
}

void BtnLocalization::SetLanguage(Language lang) {
    language_ = lang;
    // Language::En gives "btn_lang_en_n", and any other value gives "btn_lang_ru_n".
    SetTexture(std::string("btn_lang_") + (lang == Language::En ? "en" : "ru") + "_n");
}

void BtnPlay::Init() {
    KivButton::Init();
    engine::Node* badge = GetNode()->Find("Image/Bg/GoldCardStreak");
    // The badge is optional: without it streak_ stays empty and the streak setters do nothing to
    // the picture.
    streak_ = badge ? badge->GetComponent<engine::Image>() : nullptr;
}

void BtnPlay::SetNormalSprite() {
    SetTexture(NormalSprite);
}

void BtnPlay::SetMiniGameSprite() {
    // Puts the default colour back first, so a red or purple from a hard level does not stay on
    // the mini-game picture.
    SetMaterialByLevelDifficulty(LevelHard::Normal);
    SetTexture(MiniGameSprite);
}

void BtnPlay::SetMaterialByLevelDifficulty(LevelHard difficulty) {
    switch (difficulty) {
        case LevelHard::Normal: SetMaterial(MaterialNames::BtnPlayDefault); return;
        case LevelHard::Red: SetMaterial(MaterialNames::BtnPlayRed); return;
        case LevelHard::Purple: SetMaterial(MaterialNames::BtnPlayPurple); return;
    }
    // Reached only by a value outside the three cases, since each of them returns.
    throw std::invalid_argument("Unknown hard level");
}

void BtnPlay::SetWinStreak(int64_t streak) {
    // With no sprites the last index would be -1, and std::clamp needs its upper bound not to be
    // below the lower one.
    if (GoldCardsSprites.empty()) return;
    const auto bits = static_cast<uint64_t>(streak);
    // Folds the 64-bit streak to 32 bits by XOR of its halves, then clamps it to the list. With
    // three sprites, a streak of 1 picks index 1 and a streak of 5 picks index 2, the last. For -1
    // both halves are all ones, so it folds to 0.
    const auto folded = static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    const int last = static_cast<int>(GoldCardsSprites.size()) - 1;
    const int index = std::clamp(folded, 0, last);
    if (auto* badge = streak_.Peek())
        badge->SetSprite(ui_res::FindSprite(GoldCardsSprites[static_cast<size_t>(index)]));
}

void BtnPlay::SetStreakActive(bool on) {
    if (auto* badge = streak_.Peek()) badge->GetNode()->SetActive(on);
}

// ShakeEffect is only declared in the header, so the constructor and destructor are defined here,
// where unique_ptr can see the full type.
BtnWithMark::BtnWithMark() : shake_(std::make_unique<ShakeEffect>()) {}

BtnWithMark::~BtnWithMark() = default;

void BtnWithMark::Init() {
    KivButton::Init();
    mark_ = FindChild(FindChild(GetNode(), "Image"), "Mark");
    shake_->Init(mark_.Peek());
    shake_->SetAngleShake(MarkAngle);
    shake_->SetScaleShake(MarkScale);
}

void BtnWithMark::SetMarkVisible(bool visible) {
    if (auto* mark = mark_.Peek()) mark->SetActive(visible);
    // The shake restarts itself after each round, so hiding the mark must also stop it.
    if (visible) {
        shake_->Play();
    } else {
        shake_->Stop();
    }
}

} // namespace peaks
