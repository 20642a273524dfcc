#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "ui/elements/elements.h"
#include "ui/popups/popup.h"

namespace engine {
class Text;
}

namespace peaks {

class KivButton;
class KivTween;
class LoadingIcon;
class ResPreloader;

// Downloads a content group of the server: counts what is missing, starts, pauses and resumes
// the download, and shows files, megabytes and percent with a bar and rotating hints. A
// download goes on when the popup closes; reopening shows where it stands.
class DownloadContentPopup : public Popup {
public:
    static constexpr const char* PopupName = "DownloadContentPopup";
    static constexpr const char* TextsFile = "download_content_popup_texts";
    static constexpr const char* HintsFile = "download_content_hint_texts";
    static constexpr const char* HintTextsPrefix = "DownloadContentHint_";
    static constexpr float HintShowDuration = 3.0f;

    DownloadContentPopup();
    ~DownloadContentPopup() override;

    static DownloadContentPopup* Open(const std::string& res_group_name, Done on_download_complete);

    // A megabyte is 2 to this power of bytes.
    static constexpr int kMegabyteShift = 20;
    // Bytes as megabytes with one decimal, "5.0"; a tie goes to the even tenth.
    static std::string FormatMegabytes(int64_t bytes);
    // A share 0..1 as a percent with one decimal, "42.5".
    static std::string FormatPercent(float progress);

    void OnBtnStartClick();
    void OnBtnCloseClick() { Hide(); }

    std::vector<std::string> HintTexts;
    int32_t HintTextId = -1;
    bool IsComplete = false;
    bool IsPaused = false;
    int32_t DownloadedFilesCount = 0;
    int32_t TotalFilesCount = 0;
    int64_t DownloadedFilesSize = 0;
    int64_t TotalFilesSize = 0;
    float LoaderProgress = 0;
    std::string ResGroupName;
    Done OnDownloadComplete;

    ResPreloader* Loader() const { return loader_; }
    engine::Text* Description() const { return description_.Peek(); }
    KivButton* BtnStart() const { return btn_start_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { Hide(); }
    void OnBackClick() override { Hide(); }
    void Disappear() override;

public:
    void Hide(Done callback = nullptr) override;

private:
    void CreateLoader();
    void ReleaseLoader();
    void UpdateLoaderStats();
    void UpdateProgress(float progress);
    void UpdateCounters();
    void UpdateBtnStartText();
    void Start();
    void Pause();
    void Resume();
    void LoadManifest();
    void OnManifestLoaded(bool success);
    void StartHints();
    void StopHints();
    void ShowNextHint();
    void OnLoaderComplete();
    void OnLoaderProgress(float progress);
    void OnFailedNoticeClosed();

    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> description_;
    engine::Ref<engine::Text> files_counter_;
    engine::Ref<engine::Text> size_counter_;
    engine::Ref<engine::Text> percent_counter_;
    engine::Ref<KivButton> btn_close_;
    engine::Ref<KivButton> btn_start_;
    FillBar bar_;
    ResPreloader* loader_ = nullptr;
    // The group the loader was made for: another group needs a loader of its own.
    std::string loader_group_;
    KivTween* hint_tween_ = nullptr;
    LoadingIcon* res_loading_icon_ = nullptr;
    bool manifest_loading_ = false;
    MouseLocker manifest_lock_{"DownloadContentPopup"};
};

} // namespace peaks
