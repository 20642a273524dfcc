/*
 * Drives the download of one asset group from a popup whose loader keeps working after the popup
 * closes. Open gives the popup a loader for the group, and a click on the start button leads to
 * Start, which needs a reachable network and a server manifest before it calls Load. Progress
 * callbacks copy the loader's figures into the counter fields and redraw from them; the completion
 * callback marks success or opens the lost-connection notice, then lets the loader go. IsComplete,
 * IsPaused and the loader's Loading state together decide what the button says and does.
 */
#include "popups/shop/download_content_popup.h"

#include <cmath>
#include <cstdio>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_preloader.h"
#include "content/server/game_links.h"
#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/lost_connection_popup.h"
#include "popups/shop/system_popups_common.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/loading_icon.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

namespace {

// Tenths rounded to a whole number, a tie to the even one, in the invariant culture.
std::string OneDecimalOfTenths(double tenths) {
    // Rounding happens here, before the division, so snprintf only prints a settled digit. Under
    // the default rounding mode 12.5 becomes 12 and prints "1.2".
    tenths = std::nearbyint(tenths);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", tenths / 10.0);
    return buffer;
}

} // namespace

DownloadContentPopup::DownloadContentPopup() = default;

// The tween and the loader may hold callbacks bound to this popup, and Disappear leaves both
// running, so they are killed here.
DownloadContentPopup::~DownloadContentPopup() {
    if (hint_tween_) hint_tween_->Kill();
    hint_tween_ = nullptr;
    if (res_loading_icon_) res_loading_icon_->Kill();
    res_loading_icon_ = nullptr;
    ReleaseLoader();
}

// Megabytes of 2^20 bytes. Dividing by the power of two is exact, where a rounded factor would
// put a size of exactly n.75 MB a hair below its tie and show it a tenth low.
std::string DownloadContentPopup::FormatMegabytes(int64_t bytes) {
    // Multiplying by ten first yields tenths: 1,835,008 bytes is 1.75 MB, the shift gives exactly
    // 17.5, and the text is "1.8".
    return OneDecimalOfTenths(std::ldexp(static_cast<double>(bytes) * 10.0, -kMegabyteShift));
}

// Works in tenths of a percent, so 0.425 becomes 425 and then "42.5". Rounding can reach the top
// early: 0.9996 gives 999.6, rounds to 1000 and reads "100.0" before the download is complete.
std::string DownloadContentPopup::FormatPercent(float progress) {
    return OneDecimalOfTenths(static_cast<double>(progress) * 1000.0);
}

DownloadContentPopup* DownloadContentPopup::Open(const std::string& res_group_name, Done on_download_complete) {
    auto* popup = CreateToOpen<DownloadContentPopup>(PopupName);
    // Must be set before CreateLoader, which reads it. For an unchanged group IsPaused is kept
    // too, so a paused download reopens as paused.
    popup->ResGroupName = res_group_name;
    popup->OnDownloadComplete = std::move(on_download_complete);
    popup->SetTextFile(TextsFile);
    // The pooled popup keeps its loader for the group it was made for; another group gets its
    // own, and what the old one still does no longer reaches this popup.
    if (popup->loader_ && popup->loader_group_ != res_group_name) {
        popup->StopHints();
        popup->ReleaseLoader();
        popup->IsPaused = false;
    }
    if (!popup->loader_) popup->CreateLoader();
    // A reused popup may still carry the flag from a finished download, and the first click would
    // then close it and report success at once.
    popup->IsComplete = false;
    popup->LoadAndShow();
    return popup;
}

// Overwrites loader_ without killing it, so callers come here only when it is null or just
// released. The group is recorded for Open to compare with the next request.
void DownloadContentPopup::CreateLoader() {
    loader_ = ResPreloader::Create();
    // The pool may hand back one that was paused when it was let go.
    loader_->SetPaused(false);
    loader_group_ = ResGroupName;
    loader_->Add(Res::Assets().GetIdsByGroup(ResGroupName));
}

void DownloadContentPopup::ReleaseLoader() {
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    loader_group_.clear();
}

std::vector<std::string> DownloadContentPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.push_back(HintsFile);
    return ids;
}

void DownloadContentPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    description_ = ComponentAt<engine::Text>(view, "Description");
    files_counter_ = ComponentAt<engine::Text>(view, "FilesCounter");
    size_counter_ = ComponentAt<engine::Text>(view, "SizeCounter");
    percent_counter_ = ComponentAt<engine::Text>(view, "PercentCounter");
    if (engine::Node* bar = view->Find("ProgressBar")) bar_.Init(bar);
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    btn_start_ = ComponentAt<KivButton>(view, "BtnStart");
    HintTexts = Game::Texts().FindWithPrefixes(HintTextsPrefix);
}

void DownloadContentPopup::Appear() {
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("DownloadContentPopup_Title"));
    if (auto* t = description_.Peek()) {
        t->SetText(texts.Get(IsPaused ? "DownloadContentPopup_ResumeDescription" : "DownloadContentPopup_Description"));
    }
    UpdateLoaderStats();
    UpdateProgress(loader_ ? loader_->LoadProgress() : 0.0f);
    UpdateBtnStartText();
    Popup::Appear();
}

void DownloadContentPopup::UpdateLoaderStats() {
    if (!loader_) return;
    // Cached files count toward the total as well as the progress: with 3 cached and 7 to fetch,
    // the popup starts at 3 of 10 rather than 0 of 7.
    TotalFilesCount = static_cast<int32_t>(loader_->DownloadingCountFiles() + loader_->CachedCountFiles());
    TotalFilesSize = loader_->TotalContentSize();
}

void DownloadContentPopup::UpdateProgress(float progress) {
    if (loader_) {
        LoaderProgress = progress;
        DownloadedFilesCount = static_cast<int32_t>(loader_->CachedCountFiles());
        DownloadedFilesSize = loader_->DownloadedContentSize();
    }
    UpdateCounters();
}

void DownloadContentPopup::OnLoaderProgress(float progress) {
    UpdateProgress(progress);
}

void DownloadContentPopup::UpdateCounters() {
    TextsManager& texts = Game::Texts();
    if (auto* t = files_counter_.Peek()) {
        t->SetText(ReplaceAll(ReplaceAll(texts.Get("DownloadContentPopup_FilesCounter"), "[progress]",
                                         std::to_string(DownloadedFilesCount)),
                              "[total]", std::to_string(TotalFilesCount)));
    }
    if (auto* t = size_counter_.Peek()) {
        t->SetText(ReplaceAll(ReplaceAll(texts.Get("DownloadContentPopup_SizeCounter"), "[progress]",
                                         FormatMegabytes(DownloadedFilesSize)),
                              "[total]", FormatMegabytes(TotalFilesSize)));
    }
    if (auto* t = percent_counter_.Peek()) {
        t->SetText(
            ReplaceAll(texts.Get("DownloadContentPopup_PercentProgress"), "[progress]", FormatPercent(LoaderProgress)));
    }
    bar_.SetProgress(LoaderProgress);
}

void DownloadContentPopup::UpdateBtnStartText() {
    auto* button = btn_start_.Peek();
    if (!button) return;
    const char* id = "DownloadContentPopup_BtnStart";
    // Tested first because a finished download has no loader any more, which would otherwise fall
    // through to the start label.
    if (IsComplete) {
        id = "DownloadContentPopup_BtnOk";
    } else if (loader_ && loader_->Loading()) {
        id = IsPaused ? "DownloadContentPopup_BtnResume" : "DownloadContentPopup_BtnPause";
    }
    button->SetText(Game::Texts().Get(id));
}

void DownloadContentPopup::SetMouseListening(bool value) {
    // Repeating the current value must not reach Listen, or a button could gain the same handler
    // twice and handle one tap two times.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &DownloadContentPopup::OnBtnCloseClick);
    if (auto* b = btn_start_.Peek()) Listen(&b->OnClickListeners, value, this, &DownloadContentPopup::OnBtnStartClick);
}

void DownloadContentPopup::OnBtnStartClick() {
    if (IsComplete) {
        Hide();
        return;
    }
    // A null or idle loader means nothing is running, so the click starts; IsPaused matters only
    // once loading is under way.
    if (!loader_ || !loader_->Loading()) {
        Start();
    } else if (IsPaused) {
        Resume();
    } else {
        Pause();
    }
    UpdateBtnStartText();
}

// Checks the network, then the manifest, before loading. A missing manifest hands over to
// LoadManifest, whose success calls Start again, so both checks run once more before Load.
void DownloadContentPopup::Start() {
    if (!links::InternetReachable()) {
        LostConnectionPopup::Open(nullptr, nullptr, nullptr);
        return;
    }
    if (!Res::ExtAssets().ServerVersion()) {
        LoadManifest();
        return;
    }
    // The loader may be gone here: OnLoaderComplete releases it after a failure, and the
    // replacement comes only when the notice closes.
    if (!loader_) CreateLoader();
    hint_tween_ = KivTween::Reset(hint_tween_, nullptr);
    loader_->Load({this, &DownloadContentPopup::OnLoaderComplete}, {this, &DownloadContentPopup::OnLoaderProgress});
    StartHints();
}

void DownloadContentPopup::Pause() {
    IsPaused = true;
    if (loader_) loader_->SetPaused(true);
    StopHints();
    if (auto* t = description_.Peek()) t->SetText(Game::Texts().Get("DownloadContentPopup_ResumeDescription"));
}

void DownloadContentPopup::Resume() {
    IsPaused = false;
    if (loader_) loader_->SetPaused(false);
    StartHints();
}

void DownloadContentPopup::LoadManifest() {
    // One request at a time: a second call would lock the mouse again and lose the pointer to the
    // first icon.
    if (manifest_loading_) return;
    manifest_loading_ = true;
    manifest_lock_.Lock();
    res_loading_icon_ = LoadingIcon::CreateImage();
    res_loading_icon_->Show(Game::Interfaces().CanvasNode(), {0, 0}, PopupsSettings::ShowLoadingIconDelay);
    Res::ExtAssets().LoadServer({this, [this] { OnManifestLoaded(true); }},
                                {this, [this] { OnManifestLoaded(false); }});
}

void DownloadContentPopup::OnManifestLoaded(bool success) {
    // Undone for both outcomes and before anything else: the flag must be clear by the time the
    // notice's close calls LoadManifest, or the retry would return at once.
    manifest_loading_ = false;
    manifest_lock_.Unlock();
    if (res_loading_icon_) res_loading_icon_->Kill();
    res_loading_icon_ = nullptr;
    if (!success) {
        LostConnectionPopup::Open(nullptr, nullptr, {this, &DownloadContentPopup::LoadManifest});
        return;
    }
    // The old loader took its ids before the manifest arrived, so a new one asks for the group
    // again; the totals and counters then follow the new list.
    ReleaseLoader();
    CreateLoader();
    UpdateLoaderStats();
    UpdateCounters();
    Start();
    UpdateBtnStartText();
}

void DownloadContentPopup::StartHints() {
    if (HintTexts.empty()) return;
    hint_tween_ = KivTween::Reset(hint_tween_, nullptr);
    ShowNextHint();
    hint_tween_->DoEvery({this, &DownloadContentPopup::ShowNextHint}, HintShowDuration);
}

void DownloadContentPopup::StopHints() {
    if (hint_tween_) hint_tween_->Kill();
    hint_tween_ = nullptr;
}

void DownloadContentPopup::ShowNextHint() {
    if (HintTexts.empty()) return;
    // Wraps at the end: with three hints, -1 goes to 0, then 1, 2 and back to 0. The index is kept
    // when hints stop, so a resumed download goes on with the next one.
    HintTextId = HintTextId + 1 >= static_cast<int32_t>(HintTexts.size()) ? 0 : HintTextId + 1;
    if (auto* t = description_.Peek()) t->SetText(HintTexts[static_cast<size_t>(HintTextId)]);
}

void DownloadContentPopup::OnLoaderComplete() {
    StopHints();
    TextsManager& texts = Game::Texts();
    if (loader_ && loader_->Error()) {
        LostConnectionPopup::Open(nullptr, nullptr, {this, &DownloadContentPopup::OnFailedNoticeClosed});
        if (auto* t = description_.Peek()) t->SetText(texts.Get("DownloadContentPopup_Description"));
    } else {
        // Success is only marked here; OnDownloadComplete waits until the popup is hidden.
        IsComplete = true;
        if (auto* t = description_.Peek()) t->SetText(texts.Get("DownloadContentPopup_CompleteDescription"));
    }
    // Label and counters are drawn before the release and the zeroing below, so the screen keeps
    // the last figures while the fields return to zero.
    UpdateBtnStartText();
    UpdateCounters();
    ReleaseLoader();
    DownloadedFilesCount = TotalFilesCount = 0;
    DownloadedFilesSize = TotalFilesSize = 0;
    LoaderProgress = 0;
}

void DownloadContentPopup::OnFailedNoticeClosed() {
    // Files that arrived are cached now, so the next Start fetches only the rest.
    ReleaseLoader();
    CreateLoader();
    IsPaused = false;
    UpdateLoaderStats();
    UpdateBtnStartText();
}

void DownloadContentPopup::Hide(Done callback) {
    if (GetStage() == Stage::Disappearing || GetStage() == Stage::Pooled) return;
    if (IsComplete && OnDownloadComplete) {
        // Emptied before the call, so a Hide made from inside the callback cannot run it again. An
        // unfinished download skips this and closes without reporting.
        Done complete = std::move(OnDownloadComplete);
        OnDownloadComplete = nullptr;
        complete();
    }
    Popup::Hide(std::move(callback));
}

void DownloadContentPopup::Disappear() {
    Popup::Disappear();
}

} // namespace peaks
