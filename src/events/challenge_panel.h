#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "events/challenge_panel_mode.h"
#include "events/challenge_timer.h"
#include "ui/panels/panel.h"

namespace engine {
class Image;
class Node;
class RectTransform;
} // namespace engine

namespace peaks {

class Challenge;
class KivTween;

// A challenge panel's progress bar: where it stands, its marks and the grow after a win.
class ChallengePanelFillBar : public engine::Object {
public:
    static constexpr const char* kLockName = "ChallengePanelFillBar";
    static constexpr const char* kPickLootSound = "pick_loot_sound";

    ~ChallengePanelFillBar() override;

    virtual void Init(engine::Node* parent) = 0;
    virtual void FillRisks(const Challenge& challenge, ChallengePanelMode mode) = 0;
    virtual void DrawProgress(float value) = 0;
    virtual engine::RectTransform* GetRisk(size_t index) = 0;
    // Animates the bar to `value`; the base only takes the input.
    virtual void ChangeProgress(float value, float duration);
    virtual glm::vec3 CalcPos(float progress) const { return glm::vec3(0.0f); }

    void SetProgress(float value);
    // Stops a change and lets the input go.
    void KillTween();
    float CalcAmount(float progress) const { return FillMinAmount + (1.0f - FillMinAmount) * progress; }

    engine::Ref<engine::Node> Parent;
    glm::vec3 Min{0.0f};
    glm::vec3 Max{0.0f};
    KivTween* Tween = nullptr;
    engine::Ref<engine::Image> Fill;
    float FillMinAmount = 0.0f;
    // Last drawn, 0..1.
    float Progress = 0.0f;
    std::vector<engine::Ref<engine::RectTransform>> Risks;
    peaks::MouseLocker MouseLocker{kLockName};
};

// A gift icon on a challenge panel, standing for a rewarded level count.
class ChallengePanelGift : public engine::Object {
public:
    explicit ChallengePanelGift(std::string prefab_name);
    ~ChallengePanelGift() override;

    virtual void SetParent(engine::Node* parent);
    virtual void CreateGameObject();
    virtual void SetLevelNumber(int32_t level_number) { LevelNumber = level_number; }
    virtual void DrawAsUi(bool value);
    virtual void SetOffset(float progress) { Offset = glm::vec2(0.0f); }
    virtual void SetIconTexture(float progress) { IconTexture.clear(); }
    virtual void SetMouseListening(bool value) { (void)value; }

    void SetVisible(bool value);
    void SetIcon(float progress);
    engine::Node* IconTransform() const;
    engine::Node* Transform() const { return transform_.Peek(); }

    const std::string PrefabName;
    // 0: free for reuse.
    int32_t LevelNumber = 0;
    engine::Ref<engine::Image> Icon;
    std::string IconTexture;
    glm::vec2 Offset{0.0f};

protected:
    engine::Ref<engine::Node> transform_;
};

// A challenge's strip in the level popups: its bar, its gifts and, in some popups, the time
// left. Panels are made once per challenge and kept; each appearance redraws them for the
// popup's mode.
class ChallengePanel : public Panel {
public:
    using FollowUp = engine::Callback<void()>;

    explicit ChallengePanel(Challenge& challenge);
    ~ChallengePanel() override;

    virtual std::string Name() const;
    virtual void UpdatePosition() {}
    virtual void ReinitGifts() {}
    virtual std::unique_ptr<ChallengePanelGift> CreateGift() { return nullptr; }
    virtual void UpdateGiftsView(int32_t win_levels_offset) { (void)win_levels_offset; }
    virtual void PlayGrowingEffect(float duration);

    // The first free gift, made when none is free.
    ChallengePanelGift* GetGift();
    // The gift at the challenge's count now; none when no gift stands there.
    ChallengePanelGift* FindGiftToOpen() const;
    float CalcProgress(int32_t win_levels_offset) const;
    void UpdateFillBar(int32_t win_levels_offset);
    void UpdateTimerView();
    void SetMode(ChallengePanelMode mode) { Mode = mode; }
    // Destroys the view; a later showing makes a new one.
    void DestroyView();

    peaks::Challenge& GetChallenge() const { return *challenge_; }
    const std::string& Id() const;

    ChallengeTimer Timer;
    std::vector<std::unique_ptr<ChallengePanelGift>> Gifts;
    ChallengePanelMode Mode = ChallengePanelMode::Start;
    std::unique_ptr<ChallengePanelFillBar> FillBar;
    int64_t EndTime = 0;
    int32_t LevelsCompleted = 0;
    bool ListeningServerTime = false;
    engine::Event<FollowUp> OnSomeClickListeners;

protected:
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void CreateGameObject() override;
    bool AnimatesShowing() const;

private:
    void OnServerTimeChange();

    peaks::Challenge* challenge_;
};

} // namespace peaks
