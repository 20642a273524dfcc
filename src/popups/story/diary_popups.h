#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivButton;
class KivTween;
class LevelWinPopupTapToContinue;
struct DiarySettings;

// The swing of a diary page's compass, set per page template; angles in degrees, times in s.
class DiaryPopupCompassSettings : public engine::Component {
public:
    float CalcFrom() const;
    float CalcTo() const;
    float CalcDuration() const;

    float FromMin = 0;
    float FromMax = 5;
    float ToMin = 10;
    float ToMax = 15;
    float DurationMin = 1.5f;
    float DurationMax = 2.5f;
};

// The compass on a diary page: its needle never rests, swinging between two small ranges for
// as long as the page is open; a tap sends it spinning to a random heading first.
class DiaryPopupCompass : public engine::Object {
public:
    static constexpr float ClickTurnDuration = 1.5f;

    ~DiaryPopupCompass() override;

    void Init(engine::Node* transform);
    void Start();
    void Stop();
    void SetActive(bool active);
    void SetAngle(float degrees);
    void Rotate();
    void RotateTo(float to, float duration);
    void OnClick();

    bool IsAtFrom = true;
    float Angle() const;
    KivTween* Tween() const { return tween_; }

private:
    engine::Ref<engine::Node> arrow_;
    engine::Ref<engine::Node> shadow_;
    engine::Ref<InteractiveObject> interactive_object_;
    engine::Ref<DiaryPopupCompassSettings> settings_;
    DiaryPopupCompassSettings defaults_;
    KivTween* tween_ = nullptr;
    bool listening_ = false;
};

// What every diary page shares: the page's settings, its extra resources and the callback for
// when it has been closed.
class DiaryPagePopup : public Popup {
public:
    static constexpr const char* TextsFile = "diary_popup_texts";
    static constexpr const char* TapToContinueId = "DiaryPopup_TapToContinue";

    Done OnCompleteCallback;
    std::vector<std::string> OtherResources;

protected:
    template <class T>
    static T* OpenPage(const char* name, const DiarySettings& settings, Done on_complete);
    virtual void CopySettings(const DiarySettings& settings);
    void Close();
    void OnDisappearComplete() override;
    void Clear() override;
};

// A page made from its own template, with a swinging compass and an OK button.
class DiaryPopup : public DiaryPagePopup {
public:
    static constexpr const char* PrefabNameId = "DiaryPopup";
    static constexpr const char* BtnOkTextId = "DiaryPopup_BtnOk";
    static constexpr const char* TitleId = "DiaryPopup_Title";

    DiaryPopup();
    ~DiaryPopup() override;
    static DiaryPopup* Open(const DiarySettings& settings, Done on_complete);

    std::string BgPrefabName;
    glm::vec3 BgBasePositon{0};
    glm::vec3 BgOffset{0};
    DiaryPopupCompass* Compass() const { return compass_.get(); }
    engine::Node* Bg() const { return bg_.Peek(); }
    engine::Node* BgPrefab() const { return bg_prefab_.Peek(); }
    KivButton* BtnOk() const { return btn_ok_.Peek(); }

protected:
    void CopySettings(const DiarySettings& settings) override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override {}
    void OnBackClick() override { OnBtnOkClick(); }
    void Disappear() override;
    void Clear() override;

private:
    void OnBtnOkClick() { Close(); }

    std::unique_ptr<DiaryPopupCompass> compass_;
    engine::Ref<KivButton> btn_ok_;
    engine::Ref<engine::Node> bg_;
    engine::Ref<engine::Node> bg_prefab_;
    bool base_position_read_ = false;
};

// The three pages that a tap anywhere closes, with the pulsing tap-to-continue line.
class DiaryTapPagePopup : public DiaryPagePopup {
public:
    DiaryTapPagePopup();
    ~DiaryTapPagePopup() override;
    LevelWinPopupTapToContinue* TapToContinue() const { return tap_to_continue_.get(); }

protected:
    void CreateGameObject() override;
    void Appear() override;
    void OnBlackScreenClick() override { Close(); }
    void OnBackClick() override { Close(); }
    void Disappear() override;
    void Clear() override;
    // Binds an image of the page and reads where the template put it.
    engine::Image* BindImage(const char* name, engine::Ref<engine::Image>& image, glm::vec3* base_position);
    // Shows a loaded sprite on an image at its own size, moved from its template place.
    static void ShowSprite(engine::Image* image, const std::string& sprite, const glm::vec3& base, glm::vec2 offset);

private:
    std::unique_ptr<LevelWinPopupTapToContinue> tap_to_continue_;
};

// One picture of the diary.
class DiaryPopupLeaf : public DiaryTapPagePopup {
public:
    static constexpr const char* PrefabNameId = "DiaryPopupLeaf";
    static DiaryPopupLeaf* Open(const DiarySettings& settings, Done on_complete);

    std::string BgTexture;
    glm::vec3 BgBasePositon{0};
    glm::vec2 BgOffset{0};
    engine::Image* Bg() const { return bg_.Peek(); }

protected:
    void CopySettings(const DiarySettings& settings) override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;

private:
    engine::Ref<engine::Image> bg_;
};

// A message pinned on a note.
class DiaryPopupNote : public DiaryTapPagePopup {
public:
    static constexpr const char* PrefabNameId = "DiaryPopupNote";
    static constexpr const char* DiaryNoteBg = "quest_items_note_bg";
    static constexpr const char* DiaryNoteCorner = "quest_items_note_corner_up";
    static DiaryPopupNote* Open(const DiarySettings& settings, Done on_complete);

    std::string BgMessageTexture;
    glm::vec3 BgMessageBasePositon{0};
    glm::vec2 BgMessageOffset{0};
    engine::Image* BgMessage() const { return bg_message_.Peek(); }

protected:
    void CopySettings(const DiarySettings& settings) override;
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;

private:
    engine::Ref<engine::Image> bg_message_;
};

// Pelmo's photo beside his father's, taped into the diary.
class DiaryPopupPelmoWithFatherPhoto : public DiaryTapPagePopup {
public:
    static constexpr const char* PrefabNameId = "DiaryPopupPelmoWithFatherPhoto";
    static constexpr const char* FatherTextureId = "quest_items_photo_p2";
    static constexpr const char* PelmoTextureId = "quest_items_photo_p1";
    static constexpr const char* ScotchTextureId = "quest_items_photo_scotch";
    static DiaryPopupPelmoWithFatherPhoto* Open(const DiarySettings& settings, Done on_complete);

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;

private:
    engine::Ref<engine::Image> father_;
    engine::Ref<engine::Image> pelmo_;
    engine::Ref<engine::Image> scotch_;
};

} // namespace peaks

namespace peaks {
// Lets page templates carry their compass's swing.
void RegisterStoryPopupKinds();
} // namespace peaks
