/*
 * Drives the map's HUD buttons and the cover laid over the map during scripted scenes. The button
 * panels share one cycle: CreateGameObject finds the button, SetMouseListening hooks its click,
 * and the play and quests panels also follow their manager's changes between Appear and Disappear,
 * redrawing through UpdateView. A click ends in a location change, a popup, a map act or an event
 * for the owner. SkipPanel stands apart as a single instance with its own Show and Hide, which
 * keeps its view between uses and switches it off only after a timed fade.
 */
#include "ui/panels/hud/button_panels.h"

#include <stdexcept>

#include "core/game.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/texts_manager.h"
#include "economy/levels_manager.h"
#include "economy/levels_settings.h"
#include "economy/lives_manager.h"
#include "economy/timestamps_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "events/adventures_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/dummy_location.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/mini_game_location.h"
#include "locations/mini_games_manager.h"
#include "locations/mult_location.h"
#include "popups/level/level_start_popup.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/buy_lives_popup.h"
#include "popups/shop/options_popup.h"
#include "quests/quest_popup_manager.h"
#include "quests/quests_manager.h"
#include "scripted/dialogues_manager.h"
#include "scripted/tutorials_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/listen_click.h"
#include "ui/buttons/standard_buttons.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_resources.h"
#include "worldmap/location/themed_location.h"
#include "worldmap/location/themed_location_acts.h"

namespace peaks {

namespace {
// Searches the whole tree by name, so the button's depth in the prefab does not matter. It is
// initialised here if needed, and a null root or a missing button gives null.
template <class T>
T* ButtonAt(engine::Node* root, const char* name) {
    engine::Node* node = root ? root->FindDeep(name) : nullptr;
    T* button = node ? node->GetComponent<T>() : nullptr;
    if (button && !button->Inited()) button->Init();
    return button;
}

} // namespace

// ---- play ----

BtnPlayPanel::BtnPlayPanel() : BtnPlayPanel(PrefabName) {}
BtnPlayPanel::BtnPlayPanel(std::string prefab_name) : Panel(std::move(prefab_name)) {}
BtnPlayPanel::~BtnPlayPanel() = default;

void BtnPlayPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnPlay = ButtonAt<peaks::BtnPlay>(GameObject(), "BtnPlay");
}

void BtnPlayPanel::Appear(float duration) {
    Game::Levels().OnChangeListeners.Add(this, &BtnPlayPanel::OnLevelsChange);
    // The view is brought up to date before the base starts the appearance, so the button does not
    // come in with an old level or type.
    UpdateView();
    Panel::Appear(duration);
}

void BtnPlayPanel::Disappear(float duration) {
    Game::Levels().OnChangeListeners.Remove(this, &BtnPlayPanel::OnLevelsChange);
    Panel::Disappear(duration);
}

void BtnPlayPanel::UpdateView() {
    // The button shows the first level not yet completed: with 41 completed it reads 42. The order
    // below matters, as ChoosePlayButton draws from the number, the difficulty and the type set
    // before it.
    LevelNumber = Game::Levels().NumCompleted() + 1;
    LevelHard = Game::Levels().GetLevelHard(LevelNumber);
    UpdateButtonType();
    ChoosePlayButton();
}

void BtnPlayPanel::UpdateButtonType() {
    // An available mini-game wins over an active tournament, and the plain level is the fallback.
    // CompletionBonus is never chosen here.
    if (Game::MiniGames().IsMiniGameAvailable()) {
        ButtonType = PlayButtonType::MiniGame;
    } else if (Game::Adventures().IsActive(TournamentGoldCardsAdventure::kId)) {
        ButtonType = PlayButtonType::Tournament;
    } else {
        ButtonType = PlayButtonType::Normal;
    }
}

// Works out the look in locals that start from the plain level, lets each type change what
// differs, then applies them to the button in one place. For level 42 the caption is "42" with its
// own difficulty and no streak, while a mini-game gets an empty caption and normal colours
// whatever the level's difficulty.
void BtnPlayPanel::ChoosePlayButton() {
    peaks::LevelHard difficulty = LevelHard;
    std::string caption = std::to_string(LevelNumber);
    bool streak = false;
    peaks::BtnPlay* button = BtnPlay;
    switch (ButtonType) {
        case PlayButtonType::MiniGame:
            if (button) button->SetMiniGameSprite();
            caption.clear();
            difficulty = peaks::LevelHard::Normal;
            break;
        case PlayButtonType::Tournament:
            if (button) {
                button->SetNormalSprite();
                auto* tournament =
                    Game::Adventures().GetAdventure<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
                // The streak falls back to 0 when the adventure cannot be found, though the streak
                // display is still switched on below.
                button->SetWinStreak(tournament ? tournament->WinStreak : 0);
            }
            streak = true;
            break;
        case PlayButtonType::Normal:
            if (button) button->SetNormalSprite();
            break;
        // CompletionBonus has no case and ends up here, as would a new type added without one. The
        // switch runs even without a button, so the throw does not depend on the prefab.
        default: throw std::out_of_range("play button type");
    }
    if (!button) return;
    button->SetMaterialByLevelDifficulty(difficulty);
    button->SetStreakActive(streak);
    button->SetTextMaterial(LevelHardColorizer::ChooseBtnPlayTextMaterial(difficulty));
    button->SetText(caption);
}

void BtnPlayPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    // Without a button only the base state changes. Both click events are added and removed
    // together; the handler for the disabled click does nothing.
    if (!BtnPlay) return;
    if (on) {
        BtnPlay->OnClickListeners.Add(this, &BtnPlayPanel::OnBtnClick);
        BtnPlay->OnClickDisabledListeners.Add(this, &BtnPlayPanel::OnBtnDisabledClick);
    } else {
        BtnPlay->OnClickListeners.Remove(this, &BtnPlayPanel::OnBtnClick);
        BtnPlay->OnClickDisabledListeners.Remove(this, &BtnPlayPanel::OnBtnDisabledClick);
    }
}

void BtnPlayPanel::PlayIfLivesAllow() {
    // Lives are checked again because the popup's callback alone does not prove that any were
    // gained. Without this check, OnBtnClick would open the same popup again.
    if (Game::Lives().CanPlay()) OnBtnClick();
}

void BtnPlayPanel::OnBtnClick() {
    LevelsManager& levels = Game::Levels();
    const int level_number = levels.GetLevelToPlay();
    // Two numbers go to the start popup: the level that will be played, chosen by the manager, and
    // the one displayed, counted as in UpdateView.
    const int to_show = levels.NumCompleted() + 1;
    // This branch comes before the lives check, so a mini-game can be entered with no lives left.
    // The type is read before the last played level is updated, and it is stored before Goto
    // starts the switch.
    if (ButtonType == PlayButtonType::MiniGame) {
        MiniGameLocation::NextMiniGameType = Game::MiniGames().GetCurrentMiniGameType();
        Game::MiniGames().UpdateLastPlayedLevel();
        Game::Locations().Goto(LocationId::MiniGame);
        return;
    }
    if (!Game::Lives().CanPlay()) {
        // Bought, the lives lead on to the level start, as this button asked.
        BuyLivesPopup::Open({this, &BtnPlayPanel::PlayIfLivesAllow});
        return;
    }
    if (ButtonType == PlayButtonType::Tournament) {
        auto* tournament =
            Game::Adventures().GetAdventure<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
        LevelStartPopup::OpenGoldCards(level_number, to_show,
                                       tournament ? tournament->StartPopupHeads : std::vector<std::string>{}, nullptr);
        return;
    }
    LevelStartPopup::Open(level_number, to_show, nullptr);
}

engine::Node* BtnPlayPanel::GetRewardIconTarget() const {
    return BtnPlay ? BtnPlay->GetNode() : nullptr;
}

// ---- quests ----

BtnQuestsPanel::BtnQuestsPanel(std::string prefab_name) : Panel(std::move(prefab_name)) {
    SetTextsFile(TextsFile);
}
BtnQuestsPanel::~BtnQuestsPanel() = default;

void BtnQuestsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnQuests = ButtonAt<peaks::BtnQuests>(GameObject(), "BtnQuests");
}

void BtnQuestsPanel::Appear(float duration) {
    Game::Quests().OnChangeListeners.Add(this, &BtnQuestsPanel::OnQuestsChange);
    UpdateView();
    Panel::Appear(duration);
}

void BtnQuestsPanel::Disappear(float duration) {
    Game::Quests().OnChangeListeners.Remove(this, &BtnQuestsPanel::OnQuestsChange);
    Panel::Disappear(duration);
}

void BtnQuestsPanel::UpdateView() {
    // The mark is recomputed on each quests change and at each Appear.
    if (BtnQuests) BtnQuests->SetMarkVisible(Game::Quests().CanBuyQuest());
}

void BtnQuestsPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    ListenClick(BtnQuests, on, this, &BtnQuestsPanel::OnBtnClick);
}

void BtnQuestsPanel::OnBtnClick() {
    QuestPopupManager::OpenQuestPopup();
}

void BtnQuestsAu19Panel::CreateGameObject() {
    // The base goes first, since it builds the view in which the second button is looked up.
    BtnQuestsPanel::CreateGameObject();
    BtnStartAdventure = ButtonAt<KivButton>(GameObject(), "BtnStartAdventure");
    if (BtnStartAdventure) BtnStartAdventure->SetText(Game::Texts().Get(BtnStartAdventureTextId));
}

// Shows exactly one of the two buttons. The start button needs both no completed quest on this map
// and no first-visit timestamp; a single completed quest, or the timestamp alone, brings the
// quests button back.
void BtnQuestsAu19Panel::UpdateView() {
    BtnQuestsPanel::UpdateView();
    const bool not_started = Game::Quests().GetNumCompletedQuest(LocationId::Au19) <= 0 &&
                             !Game::Timestamps().Has(TimestampId::Au19FirstVisit);
    if (BtnStartAdventure) BtnStartAdventure->GetNode()->SetActive(not_started);
    if (BtnQuests) BtnQuests->GetNode()->SetActive(!not_started);
}

void BtnQuestsAu19Panel::SetMouseListening(bool on) {
    // Both buttons are hooked whichever is visible, so a later UpdateView can swap them without
    // touching the listeners.
    BtnQuestsPanel::SetMouseListening(on);
    ListenClick(BtnStartAdventure, on, this, &BtnQuestsAu19Panel::OnBtnStartAdventureClick);
}

void BtnQuestsAu19Panel::OnBtnStartAdventureClick() {
    // If the cartoon's timestamp exists, the cartoon is skipped and the flow goes straight to what
    // would follow it.
    if (Game::Timestamps().Has(TimestampId::IntroCartoon)) {
        OnMultShowComplete();
        return;
    }
    LocationsManager& locations = Game::Locations();
    auto* map = dynamic_cast<ThemedLocation*>(locations.Map());
    // The dummy location is prepared before the act starts. Its map and next location get the same
    // id, so both point back to the current map, or to Au19 when the map is not a ThemedLocation.
    if (auto* dummy = dynamic_cast<DummyLocation*>(locations.FindOrCreate(LocationId::Dummy))) {
        const LocationId map_id = map ? map->Id() : LocationId::Au19;
        dummy->MapLocationId = map_id;
        dummy->NextLocationId = map_id;
        dummy->SwitchEffectType = LocationSwitchEffectType::BlackScreen;
    }
    // The opening scene is chained as the act's callback. Without a themed map nothing starts and
    // the first visit is not recorded.
    if (map) map->Acts().ActsDictionary::Start(Au19IntroMultActName, {this, &BtnQuestsAu19Panel::OnMultShowComplete});
}

void BtnQuestsAu19Panel::OnMultShowComplete() {
    // From here on UpdateView counts the story as begun and picks the quests button. The timestamp
    // is set before the map is looked up, so it does not depend on the scene being started.
    Game::Timestamps().Set(TimestampId::Au19FirstVisit);
    if (auto* map = dynamic_cast<ThemedLocation*>(Game::Locations().Map()))
        map->Acts().ActsDictionary::Start(Au19IntroSceneActName, nullptr);
}

// ---- close, options, return ----

ClosePanel::ClosePanel(std::string prefab_name) : Panel(std::move(prefab_name)) {}
ClosePanel::~ClosePanel() = default;

void ClosePanel::CreateGameObject() {
    Panel::CreateGameObject();
    // The node in the prefab is called BtnBack, although the field is BtnClose.
    BtnClose = ButtonAt<KivButton>(GameObject(), "BtnBack");
}

void ClosePanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    // The click goes through OnBtnClick to OnClickListener, so the owner can subscribe without
    // touching the button.
    ListenClick(BtnClose, on, this, &ClosePanel::OnBtnClick);
}

OptionsPanel::OptionsPanel() : Panel(PrefabName) {}
OptionsPanel::~OptionsPanel() = default;

void OptionsPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnOptions = ButtonAt<KivButton>(GameObject(), "BtnOptions");
}

void OptionsPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    ListenClick(BtnOptions, on, this, &OptionsPanel::OnBtnClick);
}

void OptionsPanel::OnBtnClick() {
    OptionsPopup::Open();
}

BtnReturnPanel::BtnReturnPanel() : Panel(PrefabName) {}
BtnReturnPanel::~BtnReturnPanel() = default;

void BtnReturnPanel::CreateGameObject() {
    Panel::CreateGameObject();
    BtnBack = ButtonAt<KivButton>(GameObject(), "BtnBack");
}

void BtnReturnPanel::SetMouseListening(bool on) {
    Panel::SetMouseListening(on);
    ListenClick(BtnBack, on, this, &BtnReturnPanel::OnBtnClick);
}

void BtnReturnPanel::OnBtnClick() {
    // The target is read at the moment of the click, not when the panel appears.
    Game::Locations().Goto(Game::Player().GetLastLocation());
}

// ---- skip ----

SkipPanelShadow::~SkipPanelShadow() {
    Stop();
}

void SkipPanelShadow::Init(engine::CanvasGroup* group) {
    Tmp = group;
}

void SkipPanelShadow::Disappear() {
    engine::CanvasGroup* group = Tmp.Peek();
    if (!group) return;
    // The tween returned by Reset replaces the old pointer, so Stop can reach the fade now
    // running. The fade goes from the current alpha down to 0 in 0.25 seconds.
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->AlphaTo(group, 0.0f, DisappearDuration);
}

void SkipPanelShadow::DisappearFast() {
    // The running fade is killed first; otherwise it could write its own alpha over the 0 set
    // below.
    Stop();
    if (engine::CanvasGroup* group = Tmp.Peek()) group->SetAlpha(0.0f);
}

void SkipPanelShadow::Stop() {
    // Clearing the pointer after the kill makes a second Stop harmless, as when HideGameObject is
    // followed by the destructor.
    if (Tween) Tween->Kill();
    Tween = nullptr;
}

SkipPanel& SkipPanel::GetInstance() {
    // Made on first use and held by a plain pointer, so its destructor does not run by itself at
    // program exit, when the managers it uses may already be gone.
    static SkipPanel* instance = new SkipPanel();
    return *instance;
}

SkipPanel::SkipPanel()
    : TapToContinue(std::make_unique<LevelWinPopupTapToContinue>()), Shadow(std::make_unique<SkipPanelShadow>()) {}

SkipPanel::~SkipPanel() {
    StopWait();
}

void SkipPanel::Show() {
    // A repeated Show only lifts the panel back above its siblings and does not add the listeners
    // again.
    if (Showed) {
        SetSiblingIndex();
        return;
    }
    Showed = true;
    // Set before the view is built, because CreateGameObject uses it to decide whether the shadow
    // is active.
    IsCanSkip = CanSkip();
    if (!game_object_) {
        CreateGameObject();
    } else {
        game_object_->SetActive(true);
    }
    // Comes after the view is built, since Interactive is found there and would still be empty on
    // the first Show.
    SetListeners(true);
    SetSiblingIndex();
    UpdateContainer();
}

void SkipPanel::Hide() {
    if (!Showed) return;
    Showed = false;
    if (!game_object_) return;
    // Listeners go at once, while the view stays active until the fade is over.
    SetListeners(false);
    TapToContinue->Disappear();
    Shadow->Disappear();
    // The wait equals the shadow's fade of 0.25 seconds, so the view is switched off when the fade
    // should be done. If the fade's length changes, this follows, as both use the same constant.
    WaitAndDo(SkipPanelShadow::DisappearDuration, {this, &SkipPanel::OnHideComplete});
}

void SkipPanel::CreateGameObject() {
    engine::Node* node = ui_res::Instantiate(PrefabName, Game::Interfaces().Panels());
    if (!node) return;
    node->SetName(PrefabName);
    ui_res::ReplaceImages(node);
    game_object_ = node;
    Container = node->FindDeep("Container");
    // A prefab without the container leaves the click target, label and shadow null, and the
    // lookups below pass that on.
    engine::Node* container = Container.Peek();
    Interactive = container ? container->GetComponent<InteractiveObject>() : nullptr;
    // The panel's own table comes in at start-up with its template; it joins the texts here.
    ui_res::ReadTexts(TextsAssetName, PrefabName);
    engine::Node* label = container ? container->FindDeep("TapToContinue") : nullptr;
    TapToContinue->Init(label ? label->GetComponent<engine::Text>() : nullptr, Game::Texts().Get(TapToContinueTextId));
    // The label and the shadow both start hidden.
    TapToContinue->DisappearFast();
    engine::Node* shadow = container ? container->FindDeep("Shadow") : nullptr;
    // CanSkip returns false, so the shadow's node is switched off here.
    if (shadow) shadow->SetActive(IsCanSkip);
    Shadow->Init(shadow ? shadow->GetComponent<engine::CanvasGroup>() : nullptr);
    Shadow->DisappearFast();
}

// The two branches mirror each other: an event added in one must be removed in the other with the
// same handler, or the panel would stay subscribed after Hide.
void SkipPanel::SetListeners(bool on) {
    InteractiveObject* interactive = Interactive.Peek();
    if (on) {
        if (interactive) interactive->OnClickListeners.Add(this, &SkipPanel::OnClick);
        Game::Popups().OnChangeListeners.Add(this, &SkipPanel::UpdateContainer);
        Game::Dialogues().OnStartListeners.Add(this, &SkipPanel::UpdateContainer);
        Game::Dialogues().OnCompleteListeners.Add(this, &SkipPanel::UpdateContainer);
        Game::Tutorial().OnChangeListeners.Add(this, &SkipPanel::UpdateContainer);
        Game::Mouse().OnChangeListeners.Add(this, &SkipPanel::UpdateContainer);
        Game::Locations().Mult().OnStartListeners.Add(this, &SkipPanel::UpdateContainer);
        Game::Locations().Mult().OnEndListeners.Add(this, &SkipPanel::UpdateContainer);
    } else {
        if (interactive) interactive->OnClickListeners.Remove(this, &SkipPanel::OnClick);
        Game::Popups().OnChangeListeners.Remove(this, &SkipPanel::UpdateContainer);
        Game::Dialogues().OnStartListeners.Remove(this, &SkipPanel::UpdateContainer);
        Game::Dialogues().OnCompleteListeners.Remove(this, &SkipPanel::UpdateContainer);
        Game::Tutorial().OnChangeListeners.Remove(this, &SkipPanel::UpdateContainer);
        Game::Mouse().OnChangeListeners.Remove(this, &SkipPanel::UpdateContainer);
        Game::Locations().Mult().OnStartListeners.Remove(this, &SkipPanel::UpdateContainer);
        Game::Locations().Mult().OnEndListeners.Remove(this, &SkipPanel::UpdateContainer);
    }
}

// Scenes cannot be skipped: with IsCanSkip never set, neither the container nor a tap does
// anything while the panel covers the map.
void SkipPanel::UpdateContainer() {}

void SkipPanel::OnClick() {}

void SkipPanel::WaitAndDo(float delay, engine::Callback<void()> action) {
    // The tween is kept in WaitTween so that StopWait can cancel the pending action before it
    // runs.
    WaitTween = KivTween::Reset(WaitTween, {this, &SkipPanel::StopWait});
    WaitTween->DoAfter(std::move(action), delay);
}

void SkipPanel::StopWait() {
    if (WaitTween) WaitTween->Kill();
    WaitTween = nullptr;
}

void SkipPanel::OnHideComplete() {
    HideGameObject();
}

void SkipPanel::HideGameObject() {
    // Both tweens are stopped before the node is switched off, so neither goes on changing a
    // hidden view. This normally runs from the wait started in Hide, whose handle is cleared last.
    TapToContinue->Stop();
    Shadow->Stop();
    if (engine::Node* node = game_object_.Peek()) node->SetActive(false);
    StopWait();
}

void SkipPanel::SetSiblingIndex() {
    if (engine::Node* node = game_object_.Peek(); node && node->Parent())
        node->SetSiblingIndex(static_cast<int>(node->Parent()->ChildCount()) - 1);
}

} // namespace peaks
