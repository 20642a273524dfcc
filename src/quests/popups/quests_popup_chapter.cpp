/*
 * Fills the quests popup's header from the chapter and quest managers: title, percentage, bar and
 * the gift icons placed along it. Start picks the current location's first open chapter and shows
 * its progress at once. UpdateProgress later animates from the value last shown to the newly
 * calculated one. Both go through SetProgress, which keeps text, bar and the stored value in step.
 * Gift icons are separate objects that look up the same chapter by its id and decide their own
 * place and visibility.
 */
#include "quests/popups/quests_popup_chapter.h"

#include <glm/vec3.hpp>

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "engine/base/numbers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "quests/chapters_manager.h"
#include "quests/popups/quests_popup_settings.h"
#include "quests/quests_manager.h"
#include "scripted/tooltip_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/ui_resources.h"

namespace peaks {

namespace {

constexpr const char* kChapterTitle = "QuestsPopup_ChapterTitle";
constexpr const char* kChapterNumber = "[num]";

} // namespace

// ---- bar ----

void QuestsPopupProgressBar::Init(engine::RectTransform* bar) {
    // The full size is read from the bar as it stands, so this has to run before anything shrinks
    // the rectangle. The closing SetProgress(0) then leaves it at the stub width.
    bar_ = bar;
    if (bar) {
        Max = bar->SizeDelta();
        Min = {MinX, Max.y};
    }
    SetProgress(0);
}

void QuestsPopupProgressBar::SetProgress(float progress) {
    // With Min.x 30 and Max.x 430, a progress of 0.5 gives 30 + 400 * 0.5 = 230. The height stays
    // at the full value throughout.
    if (auto* bar = bar_.Peek()) bar->SetSizeDelta({Min.x + (Max.x - Min.x) * progress, Max.y});
}

void QuestsPopupProgressBar::SetVisible(bool value) {
    if (auto* bar = bar_.Peek()) bar->GetNode()->SetActive(value);
}

// ---- header ----

QuestsPopupChapter::QuestsPopupChapter() : Bar(std::make_unique<QuestsPopupProgressBar>()) {}

QuestsPopupChapter::~QuestsPopupChapter() {
    // The tween calls SetProgress on this object, so it must not outlive it.
    if (tween_) tween_->Kill();
}

void QuestsPopupChapter::Init(engine::Text* title, engine::Text* percent, engine::RectTransform* bar,
                              const QuestsPopupSettings* settings) {
    title_ = title;
    percent_ = percent;
    settings_ = settings;
    Bar->Init(bar);
}

void QuestsPopupChapter::Start() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    ChaptersManager& chapters = Game::Chapters();
    Chapter = chapters.FindFirstEnabledNotCompleted(Game::Locations().GetCurrentLocationId());
    // With no chapter left to show, the bar stands full and both texts are hidden.
    const bool shown = Chapter && Chapter->Id > 0;
    if (shown) {
        if (auto* t = title_.Peek())
            t->SetText(ReplaceAll(Game::Texts().Get(kChapterTitle), kChapterNumber, Chapter->IdStr));
        SetProgress(chapters.CalcProgress(Chapter->Id));
    } else {
        SetProgress(1.0f);
    }
    if (auto* t = title_.Peek()) t->GetNode()->SetActive(shown);
    if (auto* t = percent_.Peek()) t->GetNode()->SetActive(shown);
}

void QuestsPopupChapter::SetProgress(float progress) {
    // Kept so that UpdateProgress can start from what the player sees now.
    Progress = progress;
    Bar->SetVisible(progress > 0.0f);
    Bar->SetProgress(progress);
    if (auto* t = percent_.Peek()) t->SetText(std::to_string(engine::ToInt32(progress * 100.0f)) + "%");
}

void QuestsPopupChapter::UpdateProgress() {
    // Call this after the purchase is recorded, since the target comes from the quests completed
    // by then. Chapter is still the one Start found, so the bar doesn't jump to the following
    // chapter when the purchase finishes this one.
    if (!Chapter) return;
    tween_ = KivTween::Reset(tween_, nullptr);
    // Lasts as long as the list's two steps, without the delays between rows: 0.3 to slide left
    // and 0.4 to move up give 0.7.
    const float duration = settings_ ? settings_->MoveUpDuration + settings_->MoveLeftDuration : 0.0f;
    tween_
        ->FromTo({this, &QuestsPopupChapter::SetProgress}, Progress, Game::Chapters().CalcProgress(Chapter->Id),
                 duration)
        ->SetEase(EaseType::Linear);
}

// ---- gift icon ----

QuestsChapterGiftIcon::~QuestsChapterGiftIcon() {
    Clear();
}

void QuestsChapterGiftIcon::Init(int32_t chapter_id, const ChapterRewardSettings& reward, engine::Node* parent,
                                 const QuestsPopupSettings* settings) {
    ChapterId = chapter_id;
    // Only the address is kept, so the reward settings have to stay alive until Clear.
    RewardSettings = &reward;
    engine::Node* icon = ui_res::Instantiate(reward.View, parent);
    game_object_ = icon;
    if (!icon) return;
    icon->SetName(NamePrefix + std::to_string(reward.Id));
    ui_res::ReplaceImages(icon);
    interactive_ = icon->GetComponent<InteractiveObject>();
    if (settings) TooltipOffset = {settings->TooltipOffsetX, settings->TooltipOffsetY};
    if (auto* i = interactive_.Peek()) i->OnClickListeners.Add(this, &QuestsChapterGiftIcon::OnClick);
    UpdatePosition();
}

void QuestsChapterGiftIcon::UpdatePosition() {
    engine::Node* icon = game_object_.Peek();
    const ChapterSettings* chapter = Game::Chapters().Settings.Find(ChapterId);
    // An empty chapter is turned away here because the quest count is the divisor below.
    if (!icon || !chapter || chapter->Quests.empty()) return;
    auto* parent = icon->Parent() ? icon->Parent()->GetComponent<engine::RectTransform>() : nullptr;
    const float width = parent ? parent->SizeDelta().x : 0.0f;
    // A gift due after 3 of 12 quests on a parent 400 wide sits at 3 / 12 * 400 = 100. The casts
    // keep the division from dropping to zero.
    const float x =
        static_cast<float>(RewardSettings->RequireProgress) / static_cast<float>(chapter->Quests.size()) * width;
    if (auto* rect = icon->GetComponent<engine::RectTransform>()) {
        // Measured from the bar's left end.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    } else {
        icon->SetLocalPosition({x, icon->LocalPosition().y, 0});
    }
}

void QuestsChapterGiftIcon::OnClick() {
    engine::Node* icon = game_object_.Peek();
    if (!icon || !RewardSettings || !RewardSettings->Reward) return;
    Game::Tooltip().Show(*RewardSettings->Reward, icon, TooltipOffset);
}

// Init doesn't call this, so the owner has to, and again after a purchase. Completed quests count
// in whatever order they were bought: with RequireProgress 3, the third one found hides the icon
// and ends the loop.
void QuestsChapterGiftIcon::CheckVisibility() {
    engine::Node* icon = game_object_.Peek();
    if (!icon || !RewardSettings) return;
    ChaptersManager& chapters = Game::Chapters();
    bool visible = !chapters.RewardAccepted(ChapterId, RewardSettings->Id);
    if (visible) {
        if (const ChapterSettings* chapter = chapters.Settings.Find(ChapterId)) {
            int32_t completed = 0;
            for (int32_t quest : chapter->Quests) {
                if (Game::Quests().Completed(quest) && ++completed >= RewardSettings->RequireProgress) {
                    visible = false;
                    break;
                }
            }
        }
    }
    icon->SetActive(visible);
}

void QuestsChapterGiftIcon::Clear() {
    // The listener goes before the node is destroyed. Everything is reset afterwards, so a second
    // call, such as the destructor's, finds nothing to do.
    if (auto* i = interactive_.Peek()) i->OnClickListeners.Remove(this, &QuestsChapterGiftIcon::OnClick);
    interactive_ = nullptr;
    if (auto* icon = game_object_.Peek()) icon->Destroy();
    game_object_ = nullptr;
    RewardSettings = nullptr;
}

} // namespace peaks
