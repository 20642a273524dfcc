/*
 * Declares the banner's interface and its sprite version. A caller sets the difficulty and coins,
 * fills the bonus text, then calls Play; the remaining stages follow by themselves. StopPlay can
 * also be called from outside to start the hide.
 */
#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "cardgame/display/view.h"
#include "cardgame/logic/level_hard.h"
#include "engine/base/callback.h"

namespace engine {
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace peaks {

class BlackScreen;

// The level-complete banner: it rises over a dimmed table, holds, and sinks away.
class CompleteLevelEffectView : public View {
public:
    static constexpr const char* SoundId = "solitaire_effect_all_tasks_completed_sound";

    // Held from Play until the banner has sunk, then moved out and called, so it runs at most once
    // per Play.
    engine::Callback<void()> OnPlayComplete;

    virtual void Play(engine::Callback<void()> on_complete) = 0;
    virtual void StopPlay() = 0;
    virtual void OnPlay() = 0;

    void Clear() override;
};

// The banner drawn with sprites and two labels.
class CompleteLevelEffectViewSprite : public CompleteLevelEffectView {
public:
    static constexpr const char* PrefabName = "CompleteLevelEffectViewSprite";
    static constexpr float DurationAppear = 0.4f;
    static constexpr float DurationIdle = 1.25f;
    static constexpr float DurationHide = 0.4f;
    static constexpr float MoveDuration = 0.4f;
    // All three positions share z -4.5, since the moves animate only x and y. The banner rises 3.5
    // units but sinks just 1.5, fading to half alpha on the way.
    static inline const glm::vec3 StartPosition{0, -3.5f, -4.5f};
    static inline const glm::vec3 IdlePosition{0, 0, -4.5f};
    static inline const glm::vec3 EndPosition{0, -1.5f, -4.5f};

    engine::WorldText* Text = nullptr;
    engine::WorldText* BonusText = nullptr;
    std::vector<engine::SpriteRenderer*> Sprites;
    engine::SpriteRenderer* Character = nullptr;
    // Set only between Play and the end of the hide; null if no screen was created.
    BlackScreen* Dimming = nullptr;
    int AdditionalCoins = 0;
    LevelHard Hard = LevelHard::Normal;

    void Construct() override;
    void Clear() override;
    void Play(engine::Callback<void()> on_complete) override;
    void StopPlay() override;
    void OnPlay() override;
    void OnStopPlay();
    void SetAlphaGroup(float alpha);
    void Colorize();
    void SetBonusText();
    void SetAdditionalCoins(int coins) { AdditionalCoins = coins; }
    void SetLevelHard(LevelHard hard) { Hard = hard; }

protected:
    void OnEnable() override;

private:
    // True from the start of the hide until the next Play.
    bool stopping_ = false;
};

} // namespace peaks
