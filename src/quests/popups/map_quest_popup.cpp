/*
 * Sells a single quest from a small popup on the map. Open stores the quest before loading, since
 * the list of ids to load depends on it; a tap on the button then leads to the purchase or, when
 * the quest can't be bought, to the infographic. The purchase is booked at once, while the scene
 * that follows is started from the callback of Hide. The mouse lock is held over that span, so a
 * second tap can't buy again.
 */
#include "quests/popups/map_quest_popup.h"

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/server_time.h"
#include "core/texts_manager.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/infographic_popup.h"
#include "quests/chapters_manager.h"
#include "quests/popups/quests_popup_list.h"
#include "quests/quest_effects.h"
#include "quests/quest_settings.h"
#include "quests/quests_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/panels/hud/counter_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/popups/black_screen.h"
#include "ui/ui_resources.h"
#include "worldmap/icons/map_icons_manager.h"
#include "worldmap/location/themed_location.h"

namespace peaks {

namespace {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

// Null when the current map is not a ThemedLocation, so callers check before they use it.
ThemedLocation* CurrentMap() {
    return dynamic_cast<ThemedLocation*>(Game::Locations().Map());
}

// A quest without a saved state counts as not in progress.
bool ItemInProgress(const QuestSettings& quest) {
    const QuestStates* state = Game::Quests().States.Find(quest.Id);
    return state && state->ItemInProgress();
}

} // namespace

MapQuestPopup::MapQuestPopup() : Panels(std::make_unique<PanelsList>(PanelsName, false)) {
    Gems = Panels->Add(std::make_unique<GemsPanel>(GemsPanelPrefab, false, true));
}

// Covers a popup destroyed without Clear; after Clear both pointers are null and nothing is killed
// twice.
MapQuestPopup::~MapQuestPopup() {
    if (show_tween_) show_tween_->Kill();
    if (Shade) Shade->Kill();
}

MapQuestPopup* MapQuestPopup::Open(const QuestSettings& quest, QuestMapIcon* icon) {
    auto* popup = CreateToOpen<MapQuestPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->Icon = icon;
    // The settings own every quest for the whole run; the popup needs the one it may pay for.
    popup->Quest = Game::Quests().Settings.Find(quest.Id);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> MapQuestPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    for (auto& id : Panels->GetIdsToLoad()) ids.push_back(id);
    ids.emplace_back(BlackBottom::PrefabName);
    if (Quest && !Quest->Icon.empty()) ids.push_back(Quest->Icon);
    if (Quest && !Quest->IconAdd.empty()) ids.push_back(Quest->IconAdd);
    return ids;
}

void MapQuestPopup::LoadAndShow() {
    // The shade goes up before loading starts, and a repeated LoadAndShow keeps the one already
    // there.
    if (!Shade) {
        Shade = BlackBottom::Create();
        Shade->Show(ShadeDuration, 0.0f);
    }
    Popup::LoadAndShow();
}

void MapQuestPopup::AppearBackScreen() {
    // Invisible, but it still takes the taps beside the popup.
    if (BlackScreen* screen = GetBlackScreen()) screen->Show(ShadeDuration, 0.0f);
}

void MapQuestPopup::Show() {
    // The base Show runs 0.1 s later, through ShowNow. Clear kills the tween so that it can't call
    // into a popup being torn down.
    show_tween_ = KivTween::Reset(show_tween_, {this, &MapQuestPopup::ShowNow});
    show_tween_->Wait(ShowDelay);
}

void MapQuestPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    button_ = ComponentAt<KivButton>(view, "BtnBuy");
    text_ = ComponentAt<engine::Text>(view, "Tmp");
    // The pictures stand inside the template's header, not at its top level.
    quest_image_ = ComponentDeep<engine::Image>(view, "Icon");
    quest_image_add_ = ComponentDeep<engine::Image>(view, "IconAdd");
    // The template's sizes are remembered here as the boxes that Appear passes to ShowQuestPicture
    // along with each picture.
    if (auto* i = quest_image_.Peek()) icon_box_ = i->GetNode()->GetComponent<engine::RectTransform>()->SizeDelta();
    if (auto* i = quest_image_add_.Peek())
        icon_add_box_ = i->GetNode()->GetComponent<engine::RectTransform>()->SizeDelta();
    if (auto* b = button_.Peek()) level_popups::UseFontIcons(ComponentAt<engine::Text>(b->GetNode(), "Image/Text"));
}

void MapQuestPopup::Appear() {
    Popup::Appear();
    if (!Quest) return;
    ShowQuestPicture(quest_image_.Peek(), Quest->Icon, icon_box_);
    ShowQuestPicture(quest_image_add_.Peek(), Quest->IconAdd, icon_add_box_);
    if (auto* b = button_.Peek()) {
        // A quest whose item is already in progress offers to continue and shows no price, even if
        // one applies.
        if (ItemInProgress(*Quest)) {
            b->SetText(Game::Texts().Get(ContinueText));
        } else {
            // No price that applies now: nothing to show, and the tap goes to the infographic.
            const Price* price = Quest->GetPrice();
            b->SetText(price ? price->GetBtnText() : std::string());
        }
    }
    if (auto* t = text_.Peek()) t->SetText(Game::Texts().Get(Quest->Name));
    Game::Statistics().TrackInterfacesEvent(StatName, StatEventInterfaces::Open);
    Panels->Open();
}

void MapQuestPopup::SetMouseListening(bool value) {
    // Keeps Add and Remove paired; a repeated true could otherwise register the click a second
    // time.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    KivButton* b = button_.Peek();
    if (!b) return;
    if (value) {
        b->OnClickListeners.Add(this, &MapQuestPopup::OnBuyItemClick);
    } else {
        b->OnClickListeners.Remove(this, &MapQuestPopup::OnBuyItemClick);
    }
}

void MapQuestPopup::OnBuyItemClick() {
    if (GetStage() != Stage::Open || buy_mouse_.Locked() || !Quest) return;
    const Price* price = Quest->GetPrice();
    // A quest in progress goes on even when its price can't be paid. With no price and no
    // progress, the tap falls through to the infographic.
    if ((price && price->CanSpend()) || ItemInProgress(*Quest)) {
        buy_mouse_.Lock();
        BuyQuest();
        return;
    }
    Hide({this, &MapQuestPopup::OpenInfographic});
}

void MapQuestPopup::OpenInfographic() {
    InfographicPopup::Open();
}

void MapQuestPopup::BuyQuest() {
    // Nothing is paid or completed here for a quest with an interactive item: the popup hides and
    // hands the quest to the item's effect.
    if (Quest->InteractiveItemId) {
        Hide({this, &MapQuestPopup::StartInteractiveItemEffect});
        return;
    }
    // This lock is released in StartCompleteEffect, just before the quest's effect starts on the
    // map.
    if (ThemedLocation* map = CurrentMap()) map->IconsManager().SetLockByBuyQuestEffect(true);
    if (Quest->Reward) Quest->Reward->TakeWithStatisticsTrack("QuestReward");
    if (Price* price = Quest->GetPrice()) price->Spend();
    Game::Quests().Complete(Quest->Id, Game::ServerTime().Now());
    Game::Quests().SaveQuestsVersion(Game::Locations().GetCurrentLocationId());
    AfterBuy();
}

void MapQuestPopup::AfterBuy() {
    const LocationId location = Game::Locations().GetCurrentLocationId();
    // Must follow the quest's Complete, because a chapter is found only when all its quests are
    // bought. With 2 of 3 bought before, this purchase makes it 3 of 3 and the chapter's id comes
    // back; with fewer the result is 0 and no chapter is completed.
    CompletedChapter = Game::Chapters().FindWantsComplete(location);
    if (CompletedChapter > 0) Game::Chapters().Complete(CompletedChapter, Game::ServerTime().Now());
    Game::Quests().StartNew(location);
    Hide({this, &MapQuestPopup::StartCompleteEffect});
}

void MapQuestPopup::StartCompleteEffect() {
    buy_mouse_.Unlock();
    ChaptersManager& chapters = Game::Chapters();
    // GetQuestChapter gives 0 for a quest in no chapter and Find gives null for an unknown id, so
    // the effect may be started with a null chapter.
    ChapterSettings* chapter = chapters.Settings.Find(chapters.GetQuestChapter(Quest->Id));
    ThemedLocation* map = CurrentMap();
    if (!map) return;
    map->IconsManager().SetLockByBuyQuestEffect(false);
    map->QuestCompleteEffect().Start(*Quest, chapter);
}

void MapQuestPopup::StartInteractiveItemEffect() {
    buy_mouse_.Unlock();
    if (ThemedLocation* map = CurrentMap()) map->QuestInteractiveItemEffect().Start(*Quest);
}

void MapQuestPopup::Disappear() {
    if (Shade) Shade->Hide(ShadeHideDuration, 0.0f);
    Panels->Close();
    Popup::Disappear();
}

void MapQuestPopup::Clear() {
    if (show_tween_) show_tween_->Kill();
    show_tween_ = nullptr;
    if (Shade) Shade->Kill();
    Shade = nullptr;
    Popup::Clear();
}

} // namespace peaks
