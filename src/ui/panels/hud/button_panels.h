#pragma once

#include <memory>
#include <string>

#include "economy/level_hard.h"
#include "engine/base/callback.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "ui/panels/panel.h"

namespace engine {
class CanvasGroup;
class Node;
} // namespace engine

namespace peaks {

class BtnPlay;
class BtnQuests;
class InteractiveObject;
class KivButton;
class KivTween;
class LevelWinPopupTapToContinue;

enum class PlayButtonType { Normal = 0, Tournament = 1, CompletionBonus = 2, MiniGame = 3 };

// The map's play button: the next level's number in its difficulty's colours, the gold-cards
// tournament's level with the win streak, or the mini-game when one is due.
class BtnPlayPanel : public Panel {
public:
    static constexpr const char* PrefabName = "BtnPlayPanel";

    BtnPlayPanel();
    explicit BtnPlayPanel(std::string prefab_name);
    ~BtnPlayPanel() override;

    void UpdateView();
    void UpdateButtonType();
    void ChoosePlayButton();
    // What reward flights of the level popups aim at; none without a button.
    engine::Node* GetRewardIconTarget() const;

    peaks::BtnPlay* BtnPlay = nullptr;
    PlayButtonType ButtonType = PlayButtonType::Normal;
    int LevelNumber = 0;
    peaks::LevelHard LevelHard = peaks::LevelHard::Normal;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void SetMouseListening(bool on) override;

private:
    void OnLevelsChange() { UpdateView(); }
    void OnBtnClick();
    // After lives were bought from this button: on to the level start, as the click asked.
    void PlayIfLivesAllow();
    void OnBtnDisabledClick() {}
};

struct BtnQuestsPrefabName {
    static constexpr const char* Au18 = "BtnQuestsPanel";
    static constexpr const char* Au19 = "BtnAu19QuestsPanel";
};

// The quests button with its mark while a quest can be bought.
class BtnQuestsPanel : public Panel {
public:
    static constexpr const char* TextsFile = "quests_panel_texts";

    explicit BtnQuestsPanel(std::string prefab_name);
    ~BtnQuestsPanel() override;

    virtual void UpdateView();

    peaks::BtnQuests* BtnQuests = nullptr;

protected:
    void CreateGameObject() override;
    void Appear(float duration) override;
    void Disappear(float duration) override;
    void SetMouseListening(bool on) override;
    void OnBtnClick();

private:
    void OnQuestsChange() { UpdateView(); }
};

class BtnQuestsAu18Panel : public BtnQuestsPanel {
public:
    BtnQuestsAu18Panel() : BtnQuestsPanel(BtnQuestsPrefabName::Au18) {}
};

// On the second map, before its story has begun, the quests button gives way to one that
// starts it: the intro cartoon once, then the opening scene.
class BtnQuestsAu19Panel : public BtnQuestsPanel {
public:
    static constexpr const char* BtnStartAdventureTextId = "StartAdventurePanel_text";
    static constexpr const char* Au19IntroMultActName = "Au19IntroMult";
    static constexpr const char* Au19IntroSceneActName = "Au19IntroScene";

    BtnQuestsAu19Panel() : BtnQuestsPanel(BtnQuestsPrefabName::Au19) {}

    void UpdateView() override;
    void OnBtnStartAdventureClick();
    void OnMultShowComplete();

    KivButton* BtnStartAdventure = nullptr;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;
};

// A close button; its owner decides what closing means.
class ClosePanel : public Panel {
public:
    static constexpr const char* PrefabId = "ClosePanel";

    explicit ClosePanel(std::string prefab_name = PrefabId);
    ~ClosePanel() override;

    KivButton* BtnClose = nullptr;
    engine::Event<> OnClickListener;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;

private:
    void OnBtnClick() { OnClickListener.Invoke(); }
};

// The map's options button.
class OptionsPanel : public Panel {
public:
    static constexpr const char* PrefabName = "OptionsPanel";

    OptionsPanel();
    ~OptionsPanel() override;

    KivButton* BtnOptions = nullptr;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;

private:
    void OnBtnClick();
};

// Back to the location the player came from.
class BtnReturnPanel : public Panel {
public:
    static constexpr const char* PrefabName = "BtnReturnPanel";

    BtnReturnPanel();
    ~BtnReturnPanel() override;

    KivButton* BtnBack = nullptr;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool on) override;

private:
    void OnBtnClick();
};

// The dimming of the skip panel.
class SkipPanelShadow : public engine::Object {
public:
    static constexpr float DisappearDuration = 0.25f;

    ~SkipPanelShadow() override;
    void Init(engine::CanvasGroup* group);
    void Disappear();
    void DisappearFast();
    void Stop();

    engine::Ref<engine::CanvasGroup> Tmp;
    KivTween* Tween = nullptr;
};

// Laid over the map while a scripted scene plays, above every panel and popup. Scenes cannot be
// skipped, so it only covers the map: its tap-to-continue never shows and taps do nothing.
class SkipPanel : public engine::Object {
public:
    static constexpr const char* PrefabName = "SkipPanel";
    static constexpr const char* TextsAssetName = "skip_panel_texts";
    static constexpr const char* TapToContinueTextId = "SkipPanel_TapToContinue";

    static SkipPanel& GetInstance();
    ~SkipPanel() override;

    void Show();
    void Hide();
    bool CanSkip() const { return false; }
    void SetSiblingIndex();

    engine::Node* GameObject() const { return game_object_.Peek(); }

    engine::Ref<engine::Node> Container;
    engine::Ref<InteractiveObject> Interactive;
    std::unique_ptr<LevelWinPopupTapToContinue> TapToContinue;
    std::unique_ptr<SkipPanelShadow> Shadow;
    KivTween* WaitTween = nullptr;
    bool Showed = false;
    bool IsCanSkip = false;

private:
    SkipPanel();
    void CreateGameObject();
    void SetListeners(bool on);
    void UpdateContainer();
    void OnClick();
    void WaitAndDo(float delay, engine::Callback<void()> action);
    void StopWait();
    void OnHideComplete();
    void HideGameObject();

    engine::Ref<engine::Node> game_object_;
};

} // namespace peaks
