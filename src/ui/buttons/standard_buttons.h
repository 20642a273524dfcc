#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/level_hard.h"
#include "ui/buttons/kiv_button.h"

namespace peaks {

class ShakeEffect;

// The small buttons that panels and popups place in their templates. Each is a KivButton, so
// it presses with the standard feedback and clicks with the standard sound; its pictures and
// parts come from its template.

// A button that shows one of two pictures.
class BtnOnOff : public KivButton {
public:
    std::string OnTextureNormal;
    std::string OffTextureNormal;
    void SetIsOn(bool is_on);
    bool On() const { return on_; }

private:
    bool on_ = false;
};

// The music switch: flips the music while listening, and redraws from the music's state.
class BtnMusic : public BtnOnOff {
public:
    ~BtnMusic() override;
    void SetMouseListening(bool on) { mouse_listening_ = on; }
    void Click() override;
    void SetAutoRedrawing(bool on);
    void Redraw();

private:
    bool mouse_listening_ = false;
    bool auto_redrawing_ = false;
};

// The sounds switch; the first tap of a run also preloads the common interface sounds.
class BtnSound : public BtnOnOff {
public:
    ~BtnSound() override;
    void SetMouseListening(bool on) { mouse_listening_ = on; }
    void Click() override;
    void SetAutoRedrawing(bool on);
    void Redraw();
    static void TryPreloadCommonSounds();
    static bool CommonSoundsPreloaded;

private:
    bool mouse_listening_ = false;
    bool auto_redrawing_ = false;
};

// A check box: its "Image" child is the mark.
class BtnCheck : public KivButton {
public:
    void SetMouseListening(bool on) { mouse_listening_ = on; }
    void Click() override;
    void SetChecked(bool value);
    void SetIsOn(bool value);
    bool Checked() const { return checked_; }

private:
    bool mouse_listening_ = false;
    bool checked_ = false;
};

class BtnBuy : public KivButton {};

enum class Language { En = 0, Ru = 1 };

class BtnLocalization : public KivButton {
public:
    static constexpr Language DefaultLanguage = Language::Ru;
    void SetLanguage(Language lang);
    Language GetLanguage() const { return language_; }

private:
    Language language_ = DefaultLanguage;
};

// The map's play button: its picture by what the next level is, its colour by difficulty,
// and the gold-cards win-streak badge.
class BtnPlay : public KivButton {
public:
    std::string NormalSprite;
    std::string CompletionBonusSprite;
    std::string MiniGameSprite;
    std::vector<std::string> GoldCardsSprites;

    void Init() override;
    void SetNormalSprite();
    void SetMiniGameSprite();
    void SetMaterialByLevelDifficulty(LevelHard difficulty);
    void SetWinStreak(int64_t streak);
    void SetStreakActive(bool on);
    engine::Image* Streak() const { return streak_.Peek(); }

private:
    engine::Ref<engine::Image> streak_;
};

// A button with an attention mark that shakes while shown.
class BtnWithMark : public KivButton {
public:
    static constexpr int MarkAngle = 30;
    static constexpr float MarkScale = 1.5f;

    BtnWithMark();
    ~BtnWithMark() override;
    void Init() override;
    void SetMarkVisible(bool visible);
    engine::Node* Mark() const { return mark_.Peek(); }
    ShakeEffect* Shake() const { return shake_.get(); }

private:
    engine::Ref<engine::Node> mark_;
    std::unique_ptr<ShakeEffect> shake_;
};

class BtnQuests : public BtnWithMark {};
class BtnBattlepassMissions : public BtnWithMark {};
class BtnBattlepassClose : public KivButton {};
class BtnBattlepassTicket : public KivButton {};

} // namespace peaks
