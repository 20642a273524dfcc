/*
 * Shows a chapter of the current map with its progress, gifts and quest list, and sells quests
 * from that list. Open picks the chapter before loading, Appear fills the view, and a tutorial may
 * come in before the opening is finished. A purchase is booked first, then the row is animated
 * away, the chapter is checked, and the map's effect starts from the callback of Hide. The bought
 * quest, its time and the next location's group are kept in members to last across these
 * callbacks, and the mouse lock keeps a second purchase out meanwhile.
 */
#include "quests/popups/quests_popup.h"

#include <boost/json.hpp>

#include "content/resources/res.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/startup/extended_resources.h"
#include "core/texts_manager.h"
#include "economy/levels_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "locations/mult_location.h"
#include "locations/mults_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/infographic_popup.h"
#include "popups/shop/system_popups_common.h"
#include "quests/chapters_manager.h"
#include "quests/popups/quests_popup_chapter.h"
#include "quests/popups/quests_popup_list.h"
#include "quests/popups/quests_popup_settings.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "scripted/tutorials_manager.h"
#include "tween/ease_names.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/vertical_list.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

// The list's rows sit this far apart.
constexpr float kRowSpacing = 12.0f;

// Passes each field's present value as the fallback, so the defaults live in QuestsPopupSettings
// and a template needs to name only what differs.
void ReadSettings(QuestsPopupSettings& s, engine::TemplateFields& f) {
    s.MoveLeftDuration = f.Float("MoveLeftDuration", s.MoveLeftDuration);
    s.MoveLeftEase = ReadEase(f, "MoveLeftEase", s.MoveLeftEase);
    s.MoveUpDuration = f.Float("MoveUpDuration", s.MoveUpDuration);
    s.MoveUpDelay = f.Float("MoveUpDelay", s.MoveUpDelay);
    s.MoveUpEase = ReadEase(f, "MoveUpEase", s.MoveUpEase);
    s.TooltipOffsetX = f.Float("TooltipOffsetX", s.TooltipOffsetX);
    s.TooltipOffsetY = f.Float("TooltipOffsetY", s.TooltipOffsetY);
    s.DebugEnabled = f.Bool("DebugEnabled", s.DebugEnabled);
    s.DebugCount = f.Int("DebugCount", s.DebugCount);
}

// The quest names come from the story's own table, which the popup reads once it is in.
void ReadTextTable(const std::string& id) {
    // A table that isn't loaded is skipped. Appear calls this at each opening, so the same ids can
    // come up again: a duplicate is passed over without a log line, while other errors are logged
    // and the popup still opens.
    if (!Res::TextFiles().Has(id)) return;
    try {
        Game::Texts().Read(*Res::TextFiles().Find(id));
    } catch (const DuplicateTextId&) {
    } catch (const std::exception& e) {
        engine::log::Error("QuestsPopup: bad text table {}: {}", id, e.what());
    }
}

// The list scrolls inside "ScrollArea": a masked viewport whose "Content" holds the rows.
engine::RecyclingList* MakeScroller(engine::Node* area) {
    engine::RecyclingList* list = MakeVerticalRecyclingList(area);
    if (list) list->SetSpacing(kRowSpacing);
    return list;
}

bool OnAu18() {
    return Game::Locations().GetCurrentLocationId() == LocationId::Au18;
}

} // namespace

// Runs at each Open, so the Has checks keep a kind from being added twice. It comes before
// loading, so that a template naming these kinds can be built. QuestsPopupItem has no fields to
// read, hence its empty reader.
void QuestsPopupSettings::RegisterKind() {
    if (!engine::ComponentKinds::Has("QuestsPopupSettings"))
        engine::ComponentKinds::Add<QuestsPopupSettings>("QuestsPopupSettings", &ReadSettings);
    if (!engine::ComponentKinds::Has("QuestsPopupItem"))
        engine::ComponentKinds::Add<QuestsPopupItem>("QuestsPopupItem",
                                                     [](QuestsPopupItem&, engine::TemplateFields&) {});
}

QuestsPopup::QuestsPopup()
    : Panels(std::make_unique<PanelsList>(PanelsName, false)),
      quests_(std::make_unique<QuestsPopupScrollArea>()),
      chapter_(std::make_unique<QuestsPopupChapter>()) {
    // The panel is handed over to Panels; Gems only points at it and must not be used after Panels
    // is gone.
    Gems = Panels->Add(std::make_unique<GemsPanel>(GemsPanelPrefab, false, true));
}

QuestsPopup::~QuestsPopup() {
    // Otherwise the waiting tween could call ShowTutorial on a destroyed popup.
    if (tutorial_tween_) tutorial_tween_->Kill();
}

QuestsPopup* QuestsPopup::Open() {
    QuestsPopupSettings::RegisterKind();
    auto* popup = CreateToOpen<QuestsPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    // Set when the tutorial hasn't been shown and exactly one level is completed. CloseByPlayer
    // obeys it, while the Hide calls that follow a tap on a buy button don't look at it.
    popup->IsLockHide =
        !Game::Tutorial().IsShowed(TutorialId::MapTutorialQuestsPopup) && Game::Levels().NumCompleted() == 1;
    popup->Map = dynamic_cast<ThemedLocation*>(Game::Locations().Map());
    const LocationId location = Game::Locations().GetCurrentLocationId();
    ChaptersManager& chapters = Game::Chapters();
    // With chapters 1 and 2 completed and 3 open, chapter 3 is shown. When no open chapter is left
    // to complete, the map's last one stands in. GetIdsToLoad and Appear skip the gifts if there
    // is still none.
    popup->ChapterSettings = chapters.FindFirstEnabledNotCompleted(location);
    if (!popup->ChapterSettings) popup->ChapterSettings = chapters.FindLast(location);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> QuestsPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    ids.emplace_back(QuestsTexts);
    ids.emplace_back(QuestsPopupItem::PrefabName);
    if (ChapterSettings) {
        for (const auto& [id, reward] : ChapterSettings->Rewards)
            if (!reward.View.empty()) ids.push_back(reward.View);
    }
    // Every quest of the map may be offered by the time the list fills.
    for (const QuestSettings* quest : Game::Quests().Settings.GetLocQuests(Game::Locations().GetCurrentLocationId())) {
        if (!quest->Icon.empty()) ids.push_back(quest->Icon);
        if (!quest->IconAdd.empty()) ids.push_back(quest->IconAdd);
    }
    return ids;
}

void QuestsPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    title_ = ComponentDeep<engine::Text>(view, "Title");
    completed_all_text_ = ComponentDeep<engine::Text>(view, "CompletedAllText");
    completed_all_icon_ = view->FindDeep("CompletedAllIcon");
    gifts_bar_ = view->FindDeep("ChapterGiftsBar");
    btn_goto_next_location_ = ComponentDeep<KivButton>(view, "BtnGotoNextLocation");
    PopupSettings = view->GetComponent<QuestsPopupSettings>();
    // A template without the component still gets the defaults, so the list and the chapter view
    // receive a settings object either way.
    if (!PopupSettings) PopupSettings = view->AddComponent<QuestsPopupSettings>();
    quests_->Init(MakeScroller(view->FindDeep("ScrollArea")), PopupSettings);
    engine::Node* bar = view->FindDeep("ProgressBar");
    chapter_->Init(ComponentDeep<engine::Text>(view, "ChapterTitle"),
                   ComponentDeep<engine::Text>(view, "ChapterPercent"),
                   bar ? bar->GetComponent<engine::RectTransform>() : nullptr, PopupSettings);
}

void QuestsPopup::Appear() {
    // Comes first, so that the quest names are known before the list is started.
    ReadTextTable(QuestsTexts);
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("QuestsPopup_Title"));
    quests_->Start();
    chapter_->Start();
    // Asked after the list has started. With no quests the completed icon and text come on; the
    // button to the next location needs Au18 as well.
    const bool empty = !quests_->HasQuests();
    if (auto* icon = completed_all_icon_.Peek()) icon->SetActive(empty);
    if (auto* t = completed_all_text_.Peek()) {
        t->GetNode()->SetActive(empty);
        t->SetText(texts.Get(OnAu18() ? "QuestsPopup_CompletedAllCanContinue" : "QuestsPopup_CompletedAll"));
    }
    if (auto* b = btn_goto_next_location_.Peek()) {
        b->GetNode()->SetActive(empty && OnAu18());
        b->SetText(texts.Get("QuestsPopup_GotoNextLocationButtonLabel"));
    }
    Panels->Open();
    if (ChapterSettings) {
        for (const auto& [id, reward] : ChapterSettings->Rewards) {
            if (reward.View.empty()) continue;
            auto icon = std::make_unique<QuestsChapterGiftIcon>();
            icon->Init(ChapterSettings->Id, reward, gifts_bar_.Peek(), PopupSettings);
            GiftIcons.Set(reward.Id, std::move(icon));
        }
    }
    for (auto& [id, icon] : GiftIcons) icon->CheckVisibility();
    Popup::Appear();
}

void QuestsPopup::OnAppearComplete() {
    QuestsManager& quests = Game::Quests();
    const int32_t first = quests.Settings.FirstQuestId;
    const QuestSettings* quest = first > 0 ? quests.Settings.Find(first) : nullptr;
    const Price* price = quest ? quest->GetPrice() : nullptr;
    // The tutorial needs a first quest that is active and affordable, and must not have been shown
    // before. A FirstQuestId of 0 gives no quest and goes straight to the base step. When the
    // tutorial is due, that base step is put off until ShowTutorial runs it after TutorialDelay.
    if (!Game::Tutorial().IsShowed(TutorialId::MapTutorialQuestsPopup) && quest && quests.IsActive(first) && price &&
        price->CanSpend()) {
        tutorial_tween_ = KivTween::Reset(tutorial_tween_, {this, &QuestsPopup::ShowTutorial});
        tutorial_tween_->Wait(TutorialDelay);
        return;
    }
    Popup::OnAppearComplete();
}

void QuestsPopup::ShowTutorial() {
    Game::Tutorial().Show(TutorialId::MapTutorialQuestsPopup);
    Popup::OnAppearComplete();
}

void QuestsPopup::SetMouseListening(bool value) {
    // Keeps Add and Remove paired; a repeated true could otherwise register the listeners again.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &QuestsPopup::OnCloseClick);
    if (auto* b = btn_goto_next_location_.Peek())
        Listen(&b->OnClickListeners, value, this, &QuestsPopup::OnGotoNextLocation);
    if (value) {
        quests_->OnBtnBuyClickListeners.Add(this, &QuestsPopup::OnBuyItemClick);
    } else {
        quests_->OnBtnBuyClickListeners.Remove(this, &QuestsPopup::OnBuyItemClick);
    }
}

void QuestsPopup::OnBlackScreenClick() {
    CloseByPlayer();
}

void QuestsPopup::OnBackClick() {
    CloseByPlayer();
}

// The first quest must be bought before the popup lets the player go, but only while there is
// one to buy: with nothing offered, holding the popup shut would trap the player.
void QuestsPopup::CloseByPlayer() {
    if (IsLockHide && quests_->HasQuests()) return;
    Hide();
}

void QuestsPopup::Disappear() {
    Panels->Close();
    Popup::Disappear();
}

void QuestsPopup::OnDisappearComplete() {
    // A popup closed during TutorialDelay must not bring up the tutorial afterwards.
    if (tutorial_tween_) tutorial_tween_->Kill();
    tutorial_tween_ = nullptr;
    for (auto& [id, icon] : GiftIcons) icon->Clear();
    GiftIcons.Clear();
    Popup::OnDisappearComplete();
}

void QuestsPopup::OnBuyItemClick(QuestsPopupItem* item) {
    if (GetStage() != Stage::Open || buy_mouse_.Locked() || !item || !item->Quest()) return;
    QuestSettings* quest = item->Quest();
    const Price* price = quest->GetPrice();
    const QuestStates* state = Game::Quests().States.Find(quest->Id);
    const bool in_progress = state && state->ItemInProgress();
    // A quest in progress passes even if its price can't be paid now; without progress, a missing
    // price leads to the infographic.
    if ((price && price->CanSpend()) || in_progress) {
        buy_mouse_.Lock();
        bought_item_ = item;
        BuyQuest();
        return;
    }
    Hide({this, &QuestsPopup::OpenInfographic});
}

void QuestsPopup::OpenInfographic() {
    InfographicPopup::Open();
}

void QuestsPopup::BuyQuest() {
    // The quest is kept apart from its row, because the row is animated away before
    // StartCompleteEffect needs the quest. Without a quest the purchase ends here, and the lock
    // must be released or later taps on buy buttons would be ignored.
    BoughtQuest = bought_item_ ? bought_item_->Quest() : nullptr;
    if (!BoughtQuest) {
        buy_mouse_.Unlock();
        return;
    }
    // Such a quest is neither paid for nor completed here; its own effect takes over once the
    // popup is hidden.
    if (BoughtQuest->InteractiveItemId) {
        Hide({this, &QuestsPopup::StartInteractiveItemEffect});
        return;
    }
    if (Map) Map->IconsManager().SetLockByBuyQuestEffect(true);
    if (BoughtQuest->Reward) BoughtQuest->Reward->TakeWithStatisticsTrack("QuestReward");
    if (Price* price = BoughtQuest->GetPrice()) price->Spend();
    // Taken once for both the quest and its chapter: with a purchase at 1000 and a row animation
    // that ends at 1002, the chapter's CompletedTime is still 1000.
    bought_time_ = Game::ServerTime().Now();
    Game::Quests().Complete(BoughtQuest->Id, bought_time_);
    Game::Quests().SaveQuestsVersion(Game::Locations().GetCurrentLocationId());
    PlayBuyEffect();
}

void QuestsPopup::StartInteractiveItemEffect() {
    buy_mouse_.Unlock();
    if (Map && BoughtQuest) Map->QuestInteractiveItemEffect().Start(*BoughtQuest);
}

void QuestsPopup::PlayBuyEffect() {
    // Called after the quest's Complete, so the new purchase counts: with 3 of 4 quests bought
    // before, CalcProgress now gives 1 and no longer 0.75.
    chapter_->UpdateProgress();
    // The row can be gone by now. The next step then runs at once, since it completes the chapter
    // and leads on to the release of the lock.
    if (QuestsPopupItem* item = bought_item_.Peek()) {
        quests_->Disappear(item, {this, &QuestsPopup::OnBuyEffectComplete});
    } else {
        OnBuyEffectComplete();
    }
}

void QuestsPopup::OnBuyEffectComplete() {
    const LocationId location = Game::Locations().GetCurrentLocationId();
    // Gives 0 while the map has no uncompleted chapter whose quests are all bought; StartNew and
    // Hide follow in both cases.
    CompletedChapter = Game::Chapters().FindWantsComplete(location);
    // The chapter ends with its last quest, in the second it was bought, whatever the row's
    // animation took.
    if (CompletedChapter > 0) Game::Chapters().Complete(CompletedChapter, bought_time_);
    Game::Quests().StartNew(location);
    Hide({this, &QuestsPopup::StartCompleteEffect});
}

void QuestsPopup::StartCompleteEffect() {
    buy_mouse_.Unlock();
    if (!Map || !BoughtQuest) return;
    Map->IconsManager().SetLockByBuyQuestEffect(false);
    ChaptersManager& chapters = Game::Chapters();
    // The member ChapterSettings hides the type of the same name, so the type needs peaks:: here.
    // The lookup goes by the bought quest, whose chapter need not be the one on display, and gives
    // null if no chapter lists it.
    peaks::ChapterSettings* chapter = chapters.Settings.Find(chapters.GetQuestChapter(BoughtQuest->Id));
    Map->QuestCompleteEffect().Start(*BoughtQuest, chapter);
}

void QuestsPopup::OnGotoNextLocation() {
    Location* next = Game::Locations().FindOrCreate(LocationId::Au19);
    auto* map = dynamic_cast<ThemedLocation*>(next);
    // Kept in a member because OpenNextLocationDownload reads it after the popup is hidden. An
    // empty name, as for a location that isn't themed, leads straight to the intro, and so does a
    // group already loaded.
    next_location_group_ = map ? map->PreloadGroup() : std::string();
    if (next_location_group_.empty() || ResGroupCache::IsLoaded(next_location_group_)) {
        Hide({this, &QuestsPopup::PlayIntroCartoon});
    } else {
        Hide({this, &QuestsPopup::OpenNextLocationDownload});
    }
}

void QuestsPopup::PlayIntroCartoon() {
    MultLocation& mult = Game::Locations().Mult();
    // The intro has to be chosen before StartMult, which takes no argument to say what to play.
    mult.SetSettings(MultId::Intro);
    mult.StartMult();
}

void QuestsPopup::OpenNextLocationDownload() {
    Game::DownloadContent().Open(next_location_group_);
}

} // namespace peaks
