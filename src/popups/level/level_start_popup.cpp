/*
 * Leads the player from choosing a level to the card table. TryOpen settles lives and the
 * tournament, then Open or OpenGoldCards fills a popup and starts loading; Appear draws it, and
 * OnPlayClick goes through GotoSolitaire, which takes a life, rewrites the table's shared data and
 * changes location. Heads tells the two looks apart: unset for the plain popup, set for the
 * gold-cards one, even when the list is empty. The code also runs the button for one battlepass
 * mission, refreshed each time the popup appears, and the boosters' help popup.
 */
#include "popups/level/level_start_popup.h"

#include <algorithm>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/text_format.h"
#include "core/texts_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "events/battlepass_manager.h"
#include "events/challenges_manager.h"
#include "events/daily_mission.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/location_id.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/level_tasks_constructor.h"
#include "popups/shop/buy_lives_popup.h"
#include "scripted/tooltip_manager.h"
#include "ui/buttons/kiv_button.h"
#include "ui/elements/elements.h"
#include "ui/panels/level/btn_prestart_booster.h"
#include "ui/popups/popup_bg.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

namespace {

constexpr const char* kBattlepassId = "Battlepass";

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

// ---- daily mission button ----

BtnDailyMission::BtnDailyMission(engine::Node* transform) : transform_(transform) {
    // Mission is obtained from the pass, so the button has to hear when the missions are rebuilt.
    // The subscription comes before the null check, so a button without a node has it too, and the
    // destructor can remove it without asking.
    if (Game::Built()) Game::Battlepass().OnMissionsRebuiltListeners.Add(this, &BtnDailyMission::ForgetMission);
    if (!transform) return;
    icon_ = ComponentAt<engine::Image>(transform, ImageName);
    icon_background_ = ComponentAt<engine::Image>(transform, IconBackgroundName);
    progress_bar_status_ = transform->Find(ProgressBarStatusName);
    progress_bar_text_ = ComponentAt<engine::Text>(transform, ProgressBarTextName);
}

BtnDailyMission::~BtnDailyMission() {
    // The listener holds a pointer to this button, so it must not outlast it.
    if (Game::Built()) Game::Battlepass().OnMissionsRebuiltListeners.Remove(this, &BtnDailyMission::ForgetMission);
}

void BtnDailyMission::UpdateMission() {
    engine::Node* node = transform_.Peek();
    if (!node) return;
    BattlepassManager& pass = Game::Battlepass();
    // Reset before the checks, so that each early return leaves no mission behind; MissionText
    // then gives an empty string and ShowTooltip does nothing.
    Mission = nullptr;
    if (!Game::Adventures().IsActive(kBattlepassId) || !pass.CanShowMissions()) {
        node->SetActive(false);
        return;
    }
    Mission = pass.GetExecutableMission();
    if (!Mission) {
        node->SetActive(false);
        return;
    }
    // An earlier call may have hidden the node, so it is switched on again whenever there is a
    // mission.
    node->SetActive(true);
    const float progress = Mission->GetPercentageOfCompletance();
    if (auto* bar = progress_bar_status_.Peek()) {
        if (auto* image = bar->GetComponent<engine::Image>()) image->SetFillAmount(progress);
    }
    // A mission at 3 with a target of 10 reads "3/10".
    SetText(progress_bar_text_.Peek(), std::to_string(Mission->CurrentValue) + "/" + std::to_string(Mission->MaxValue));
    // The bar says what it counts: the mission's own words, as its tooltip has them.
    SetText(ComponentDeep<engine::Text>(node, MissionTitleName), MissionText());
    if (auto* icon = icon_.Peek()) {
        icon->SetSprite(ui_res::FindSprite(pass.GetIconByCondition(*Mission)));
        icon->SetNativeSize();
    }
    if (auto* bg = icon_background_.Peek()) bg->SetSprite(ui_res::FindSprite(pass.GetIconBGByCondition(*Mission)));
}

std::string BtnDailyMission::MissionText() const {
    if (!Mission) return {};
    std::string text = Game::Texts().Get(TooltipPrefix + Mission->GetFullType());
    const std::string value = std::to_string(Mission->MaxValue);
    // Every "{0}" takes the mission's target: with a MaxValue of 10, "Play {0} games" becomes
    // "Play 10 games". The 3 is the length of "{0}", and since the inserted number has no braces,
    // searching on from the same spot cannot find it again.
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) text.replace(at, 3, value);
    return text;
}

void BtnDailyMission::ShowTooltip() {
    engine::Node* node = transform_.Peek();
    if (!Mission || !node) return;
    const std::string text = MissionText();
    auto* rect = node->GetComponent<engine::RectTransform>();
    const float width = rect ? rect->SizeDelta().x : 0.0f;
    // The upward offset is a share of the button's width, so it grows with the button; without a
    // RectTransform the width is 0 and there is no offset.
    Game::Tooltip().Show(text, node, {0, width / TooltipHeightShare, 0});
}

// ---- level start popup ----

LevelStartPopup::LevelStartPopup() : LevelTasks(std::make_unique<LevelTasksConstructor>()) {}

LevelStartPopup::~LevelStartPopup() = default;

void LevelStartPopup::TryOpenCurrentLevel() {
    peaks::LevelsManager& levels = Game::Levels();
    // Two separate numbers: the first picks the level to load and play, the second is only written
    // in the title. With 41 levels completed the title says 42, whichever level GetLevelToPlay
    // returns.
    TryOpen(levels.GetLevelToPlay(), levels.NumCompleted() + 1, nullptr);
}

void LevelStartPopup::TryOpen(int32_t level_number, int32_t level_number_to_show,
                              peaks::LevelsManager* levels_manager) {
    if (!Game::Lives().CanPlay()) {
        // Bought, the lives lead on to the level asked for.
        BuyLivesPopup* popup = BuyLivesPopup::Open();
        // The handler keeps levels_manager as a plain pointer, so that manager has to live until
        // the purchase is done. Lives are checked again inside it: if there were still none,
        // TryOpen would only open the shop once more.
        popup->SetOnBought({popup, [level_number, level_number_to_show, levels_manager]() {
                                if (Game::Lives().CanPlay())
                                    TryOpen(level_number, level_number_to_show, levels_manager);
                            }});
        return;
    }
    AdventuresManager& adventures = Game::Adventures();
    if (adventures.IsActive(TournamentId)) {
        // An active tournament opens the gold-cards popup even if the adventure object is not
        // found; it then has an empty list of heads.
        auto* tournament = adventures.GetAdventure<TournamentGoldCardsAdventure>(TournamentId);
        OpenGoldCards(level_number, level_number_to_show,
                      tournament ? tournament->StartPopupHeads : std::vector<std::string>{}, levels_manager);
        return;
    }
    Open(level_number, level_number_to_show, levels_manager);
}

// Creates and fills the popup but does not show it. Callers set Heads first and then call
// LoadAndShow, because GetIdsToLoad adds the heads to what is loaded.
LevelStartPopup* LevelStartPopup::OpenAs(const char* name, int32_t level_number, int32_t level_number_to_show,
                                         peaks::LevelsManager* levels_manager) {
    auto* popup = CreateToOpen<LevelStartPopup>(name);
    popup->SetTextFile(TextsFile);
    popup->LevelNumber = level_number;
    popup->LevelNumberToShow = level_number_to_show;
    // A null manager stands for the game's own levels. From here on the popup uses the pointer
    // without checking it.
    popup->LevelsManager = levels_manager ? levels_manager : &Game::Levels();
    return popup;
}

LevelStartPopup* LevelStartPopup::Open(int32_t level_number, int32_t level_number_to_show,
                                       peaks::LevelsManager* levels_manager) {
    auto* popup = OpenAs(PopupName, level_number, level_number_to_show, levels_manager);
    // Unset, not empty: Appear reads an unset Heads as the plain popup and places the close button
    // to match.
    popup->Heads.reset();
    popup->LoadAndShow();
    return popup;
}

LevelStartPopup* LevelStartPopup::OpenGoldCards(int32_t level_number, int32_t level_number_to_show,
                                                const std::vector<std::string>& heads,
                                                peaks::LevelsManager* levels_manager) {
    auto* popup = OpenAs(GoldCardsPopupName, level_number, level_number_to_show, levels_manager);
    popup->Heads = heads;
    popup->LoadAndShow();
    return popup;
}

KivButton* LevelStartPopup::BtnClose() const {
    return btn_close_.Peek();
}

KivButton* LevelStartPopup::BtnOk() const {
    return btn_ok_.Peek();
}

void LevelStartPopup::Load() {
    // The level's file and goals come first, then the popup's own resources.
    LevelTasks->SetLevelsManager(LevelsManager);
    // Loading does not go on when this method returns but through BaseLoad, the callback given to
    // the level's load.
    LevelTasks->Load(LevelNumber, {this, &LevelStartPopup::BaseLoad});
}

std::vector<std::string> LevelStartPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = LevelTasks->GetIdsToLoad();
    ChallengesManager& challenges = Game::Challenges();
    // The challenge panels are shared with the lose popup, which refills them with its own mode,
    // so they are refilled before their ids are read.
    challenges.Panels.Refill(ChallengePanelMode::Start);
    for (auto& id : challenges.Panels.GetIdsToLoad()) ids.push_back(id);
    for (auto& id : Popup::GetIdsToLoad()) ids.push_back(id);
    if (Heads) {
        for (const auto& head : *Heads) ids.push_back(head);
    }
    // The mission's texts and icons are always requested, because which mission is shown, if any,
    // is settled only in UpdateMission, after loading.
    ids.push_back(DailyMissionsTexts);
    for (auto& id : Game::Battlepass().GetIconsNames()) ids.push_back(id);
    return ids;
}

void LevelStartPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    prestart_boosters_title_ = ComponentDeep<engine::Text>(view, "PrestartBoostersTitle");
    btn_close_ = ComponentDeep<KivButton>(view, "BtnClose");
    btn_ok_ = ComponentDeep<KivButton>(view, "BtnOk");
    // The help button is looked up beneath the boosters' title and not in the whole view, so in a
    // template without that title it stays unset.
    if (engine::Node* boosters_title = view->FindDeep("PrestartBoostersTitle"))
        btn_help_ = ComponentAt<KivButton>(boosters_title, "BtnHelpSmall");
    btn_mission_ = ComponentDeep<KivButton>(view, "BattlepassDailyTask");
    BtnsPrestartBooster = level_popups::FindBoosterButtons(view);
    LevelTasks->SetView(ComponentDeep<LevelTasksViews>(view, "LevelTasks"));
    // The same node is also held as btn_mission_: that one takes the clicks, this object fills in
    // the contents. A view without the node gives a null here, which UpdateMission and ShowTooltip
    // tolerate.
    BtnDailyMission = std::make_unique<peaks::BtnDailyMission>(view->FindDeep("BattlepassDailyTask"));
}

void LevelStartPopup::Appear() {
    // The mission's words (its caption and tooltip) are in the season pass's table, which this
    // popup loads but which only the missions' own popup would read in otherwise.
    if (Res::TextFiles().Has(DailyMissionsTexts)) {
        // Reading the table again, as when the popup is opened a second time, throws
        // DuplicateTextId. Left uncaught, it would end Appear before anything was drawn.
        try {
            Game::Texts().Read(*Res::TextFiles().Find(DailyMissionsTexts));
        } catch (const DuplicateTextId&) {
            // Read before.
        }
    }
    LevelTasks->Redraw();
    LevelTasks->StartWatchChallenge();
    const LevelHard hard = LevelsManager->GetLevelHard(LevelNumber);
    // A null pointer tells the background that this is the plain popup, while an empty list is
    // still passed on as a list.
    const std::vector<std::string>* heads = Heads ? &*Heads : nullptr;
    if (auto* bg = GetPopupBg())
        bg->Redraw(TitleText, LevelNumberToShow, hard, prestart_boosters_title_.Peek(), false, heads);
    TextsManager& texts = Game::Texts();
    SetText(title_.Peek(), ReplaceAll(texts.Get(TitleText), "[number]", std::to_string(LevelNumberToShow)));
    SetText(prestart_boosters_title_.Peek(), texts.Get(PrestartBoostersText));
    SetText(ComponentDeep<engine::Text>(GameObject(), GoalTitleName), texts.Get(GoalText));
    if (auto* close = btn_close_.Peek()) {
        engine::Node* node = close->GetNode();
        // The plain popup has one place for the close button whatever the difficulty; the
        // gold-cards one has a place for each of three. With any other difficulty the button stays
        // where the template put it.
        if (!Heads) {
            level_popups::PlaceAt(node, PositionBtnCloseStandard);
        } else if (hard == LevelHard::Normal) {
            level_popups::PlaceAt(node, PositionBtnCloseNormal);
        } else if (hard == LevelHard::Red) {
            level_popups::PlaceAt(node, PositionBtnCloseRed);
        } else if (hard == LevelHard::Purple) {
            level_popups::PlaceAt(node, PositionBtnClosePurple);
        }
    }
    level_popups::StylePlayButton(btn_ok_.Peek(), texts.Get(BtnOkText), GetBtnOkMaterial(hard),
                                  GetBtnOkTextMaterial(hard));
    if (auto* help = btn_help_.Peek()) {
        help->SetMaterial(GetBtnOkMaterial(hard));
        help->SetTextMaterial(GetBtnOkTextMaterial(hard));
    }
    // Boosters are offered by LevelNumber, the level that will be played, and not by the number in
    // the title.
    for (BtnPrestartBooster* button : BtnsPrestartBooster)
        button->StartListeningBooster(LevelNumber, LevelsManager->IsMainRoad());
    level_popups::StyleBoosterButtons(BtnsPrestartBooster, GetBtnOkMaterial(hard), GetBtnOkTextMaterial(hard));
    ChallengesManager& challenges = Game::Challenges();
    // The panels belong to the challenges manager and can outlast this popup, so Disappear has to
    // remove the handler. It is added before the panels open, so that no click on them is missed.
    challenges.Panels.OnSomeClickListeners.Add(this, &LevelStartPopup::OnChallengePanelClick);
    challenges.Panels.Open();
    challenges.Panels.UpdatePanels(GameObject());
    if (BtnDailyMission) BtnDailyMission->UpdateMission();
    Game::PrestartBoosters().ResetBoughtOnPrestartStates();
    Popup::Appear();
}

void LevelStartPopup::OnAppearComplete() {
    Popup::OnAppearComplete();
    PrestartBoostersManager& boosters = Game::PrestartBoosters();
    // The tutorial goes by main road level numbers, so other roads skip it; the reminder is tried
    // on every road.
    if (LevelsManager->IsMainRoad()) boosters.TryShowTutorial(LevelNumber);
    boosters.TryShowReminder(*LevelsManager);
}

void LevelStartPopup::SetMouseListening(bool value) {
    // Returning when nothing changes keeps the four click handlers from being added twice, which
    // would make one press of play take two lives.
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    level_popups::ListenButtons(this, value,
                                {{btn_close_.Peek(), &LevelStartPopup::OnCloseClick},
                                 {btn_ok_.Peek(), &LevelStartPopup::OnPlayClick},
                                 {btn_help_.Peek(), &LevelStartPopup::OnHelpClick},
                                 {btn_mission_.Peek(), &LevelStartPopup::OnMissionClick}});
}

void LevelStartPopup::OnPlayClick() {
    // The table's data is filled first, while the booster buttons still listen and hold the
    // player's choice; hiding leads to Disappear, which stops them.
    GotoSolitaire();
    Hide();
}

void LevelStartPopup::GotoSolitaire() {
    // The life is taken without a check, since TryOpen lets the popup open only when there is one
    // to play on.
    Game::Lives().Occupy();
    SolitaireLocation& table = Game::Locations().Solitaire();
    table.LevelsManager = LevelsManager;
    std::vector<PrestartBoosterId> ids;
    engine::OrderedMap<PrestartBoosterId, int64_t> infins;
    level_popups::CollectPrestartBoosters(BtnsPrestartBooster, ids, infins);
    // Clearing first keeps the last game's level and boosters out of this one. Each setter returns
    // the same data object, which is what lets the calls be chained.
    table.Data.Clear()
        .SetFortuneTicketsActive(Game::Challenges().IsActive(FortuneWheelId))
        .SetLevelsManager(LevelsManager)
        .SetLevel(LevelNumber)
        .SetAdventureCurrency(Game::Adventures().GetActiveCurrencySettings())
        .SetPrestartBoosters(ids, infins);
    // Changing location comes last, so that the table starts with its levels manager, level and
    // boosters already written.
    Game::Locations().Goto(LocationId::Solitaire);
}

void LevelStartPopup::OnHelpClick() {
    PrestartBoostersHelpPopup::Open();
}

void LevelStartPopup::OnMissionClick() {
    if (BtnDailyMission) BtnDailyMission->ShowTooltip();
}

// A click on a challenge panel closes the popup without taking a life or touching the table; what
// the panel wants done next is handed to Hide.
void LevelStartPopup::OnChallengePanelClick(Done follow_up) {
    Hide(std::move(follow_up));
}

void LevelStartPopup::Disappear() {
    ChallengesManager& challenges = Game::Challenges();
    challenges.Panels.Close();
    // Ends the listening that Appear began for each booster, and so runs before the base popup
    // takes over the hiding.
    for (BtnPrestartBooster* button : BtnsPrestartBooster) button->StopListeningBooster();
    challenges.Panels.OnSomeClickListeners.Remove(this, &LevelStartPopup::OnChallengePanelClick);
    Popup::Disappear();
}

void LevelStartPopup::Clear() {
    Popup::Clear();
    LevelTasks->Clear();
}

// ---- prestart boosters help ----

PrestartBoostersHelpPopup* PrestartBoostersHelpPopup::Open() {
    auto* popup = CreateToOpen<PrestartBoostersHelpPopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

void PrestartBoostersHelpPopup::CreateGameObject() {
    Popup::CreateGameObject();
    if (auto* close = ComponentDeep<KivButton>(GameObject(), "BtnClose"))
        close->OnClickListeners.Add(this, &PrestartBoostersHelpPopup::OnCloseClick);
}

void PrestartBoostersHelpPopup::Appear() {
    // Pairs a child node's name with its text id. The two "Peek" entries use ids with "Cap" and a
    // shorter prefix, so the ids cannot be built from the node names.
    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"TitleText", "PrestartBoosterHelp_PopupTitle"},    {"FanTitleText", "PrestartBoosterHelp_FanTitle"},
        {"FanDescText", "PrestartBoosterHelp_FanDesc"},     {"PeekTitleText", "PrestartBooster_CapTitle"},
        {"PeekDescText", "PrestartBooster_CapDesc"},        {"PlaneTitleText", "PrestartBoosterHelp_PlaneTitle"},
        {"PlaneDescText", "PrestartBoosterHelp_PlaneDesc"},
    };
    // A child that the template lacks is skipped by SetText, and the remaining pairs are still
    // filled in.
    for (const auto& [child, id] : kTexts)
        SetText(ComponentDeep<engine::Text>(GameObject(), child), Game::Texts().Get(id));
    Popup::Appear();
}

} // namespace peaks
