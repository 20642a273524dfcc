/*
 * Runs one solitaire level from entry to exit: it turns the data left by whoever starts a level
 * into a deal, reacts to the card game's reports, and settles a win, loss or early exit with the
 * economy and live events. Control enters through AddToScene and Start, then the card game calls
 * back with CreateGameData, OnLevelStart, OnLevelConstructComplete and OnLevelReadyToPlay, in that
 * order. Data must be filled before the switch, because the asset list and the deal are both
 * derived from it. Weak references to the current and the exiting field, the won flag and two
 * input locks carry state between callbacks, and Stop releases the locks and the exit listener.
 */
#include "locations/solitaire_location.h"

#include <algorithm>
#include <any>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_component_kinds.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_tasks.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_bridges.h"
#include "cardgame/logic/solitaire_game.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/solitaire_preloader.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/currencies_manager.h"
#include "economy/game_factors_manager.h"
#include "economy/levels_manager.h"
#include "economy/levels_settings.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/reward_items.h"
#include "economy/sale_settings.h"
#include "economy/sales_manager.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "events/adventures_manager.h"
#include "events/challenge_lottery.h"
#include "events/challenges_manager.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/locations_manager.h"
#include "popups/level/level_exit_popup.h"
#include "popups/level/level_lose_popup.h"
#include "popups/level/level_win_popup.h"
#include "scripted/tutorials/tutorial_settings.h"
#include "scripted/tutorials/tutorial_texts.h"
#include "scripted/tutorials_manager.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/level/btn_booster.h"
#include "ui/panels/level/level_panel_kinds.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/panels/level/solitaire_level_panels.h"
#include "ui/panels/level/solitaire_options_panel.h"
#include "ui/panels/level/solitaire_prelose_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/ui_component_kinds.h"

namespace peaks {

namespace {

constexpr const char* kTableTemplate = "SolitaireTable";
constexpr const char* kCanvasChild = "Canvas";
// The dimming that the level-end banner lays over the field.
constexpr const char* kBlackScreen = "BlackScreen";
constexpr const char* kFortuneWheel = "FortuneWheel";

// The card game's flag of each prestart booster, by the booster's id.
PrematchBoosterType FlagOf(PrestartBoosterId id) {
    // SetPrestartBoosters joins these flags with a bitwise or, so several chosen boosters travel
    // to the card game as one value.
    switch (id) {
        case PrestartBoosterId::Fan: return PrematchBoosterType::Fan;
        case PrestartBoosterId::Peek: return PrematchBoosterType::Peek;
        case PrestartBoosterId::Plane: return PrematchBoosterType::Plane;
        case PrestartBoosterId::Jokers: return PrematchBoosterType::Jokers;
        default: return PrematchBoosterType::Unknown;
    }
}

// Keeps the whole table in view of the perspective camera, whatever the window's shape.
class SolitaireFraming : public engine::Component {
public:
    // Half the height that the view shows at the table's depth.
    static float HalfHeight() { return FieldView::VisibleHalfHeight(); }
    // Used by Update and by SolitaireLocation::Start alike, so the angle set on entry is the same
    // one that is kept up afterwards.
    static float FieldOfView() {
        return engine::Camera::MatchingFieldOfView(HalfHeight(), engine::Camera::kFieldDistance);
    }

protected:
    // Applied on each update, since the visible height may change with the window. An orthographic
    // camera is left alone: Stop switches the camera back to that mode for the other screens.
    void Update(float) override {
        engine::Camera* camera = Game::Interfaces().Camera();
        if (camera && !camera->Orthographic()) camera->SetFieldOfView(FieldOfView());
        FillHeight(HalfHeight());
    }

private:
    // A layer of the scenery as the template made it.
    struct Layer {
        // FillHeight works from these recorded values and not from the node's current ones;
        // otherwise each resize would stretch a layer that an earlier resize had already
        // stretched.
        engine::Ref<engine::Node> node;
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
        float height = 0.0f; // of its picture, before the scale
    };

    // Records the layer once, before FillHeight first changes it. It fails when the node or its
    // sprite is absent or the picture has no height, since FillHeight divides by that height;
    // nothing is stored then, so a later update can try again.
    bool Bind(Layer& layer, const char* path) {
        if (layer.node) return true;
        engine::Node* node = GetNode()->Find(path);
        auto* sprite = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sprite || sprite->Size().y <= 0.0f) return false;
        layer.node = node;
        layer.position = node->LocalPosition();
        layer.scale = node->LocalScale();
        layer.height = sprite->Size().y;
        return true;
    }

    // The scenery is drawn for a wide screen; a taller view sees past it. The sky then reaches
    // up to the view's top edge and the sand down to its bottom, each from the edge it shares
    // with the rest of the scenery, which stays as drawn.
    void FillHeight(float half_height) {
        // The fit is redone only when the height differs from the last one. The height is
        // remembered after both layers are bound, so a failed binding does not count as a finished
        // fit.
        if (half_height == filled_for_) return;
        if (!Bind(sky_, kSkyLayer) || !Bind(ground_, kGroundLayer)) return;
        filled_for_ = half_height;
        engine::Node* sky = sky_.node.Peek();
        // Positions are taken as the picture's centre, and the view's middle as y = 0. For
        // example, a sky 10 high at scale 1 with its centre at y = 3 has its bottom at -2. A half
        // height of 12 needs 12 - (-2) = 14, so it grows by 1.4 and its centre moves to 5, which
        // puts the top at 12. With a half height of 6 only 8 is needed, and the drawn 10 stays.
        const float sky_half = sky_.height * sky_.scale.y / 2;
        const float sky_bottom = sky_.position.y - sky_half;
        const float sky_height = std::max(2 * sky_half, half_height - sky_bottom);
        // The sky grows both ways, so its clouds keep their shape; it is wider than any view.
        const float grow = sky_height / (2 * sky_half);
        sky->SetLocalScale({sky_.scale.x * grow, sky_.scale.y * grow, sky_.scale.z});
        sky->SetLocalPosition({sky_.position.x, sky_bottom + sky_height / 2, sky_.position.z});
        engine::Node* ground = ground_.node.Peek();
        // Mirrors the sky, but stretches only vertically. A ground 4 high centred at y = -5 has
        // its top at -3; for a half height of 12 it must be -3 + 12 = 9 high, so its scale becomes
        // 2.25 and its centre -7.5, with the bottom at -12 and the top still at -3.
        const float ground_half = ground_.height * ground_.scale.y / 2;
        const float ground_top = ground_.position.y + ground_half;
        const float ground_height = std::max(2 * ground_half, ground_top + half_height);
        ground->SetLocalScale({ground_.scale.x, ground_height / ground_.height, ground_.scale.z});
        ground->SetLocalPosition({ground_.position.x, ground_top - ground_height / 2, ground_.position.z});
    }

    static constexpr const char* kSkyLayer = "Table/Background/Sky";
    static constexpr const char* kGroundLayer = "Table/Background/Ground";
    Layer sky_;
    Layer ground_;
    // The half height the layers were last fitted to; the negative start value matches no real
    // height, so the first update does the fit.
    float filled_for_ = -1.0f;
};

} // namespace

// ---- data ----

SolitaireLocationData::SolitaireLocationData() = default;
// Defined here because the header only forward-declares the types held by the unique pointers, and
// destroying them needs the complete types.
SolitaireLocationData::~SolitaireLocationData() = default;

// Level stays from the previous play and wins over the levels manager when the table is entered,
// so SetLevel has to follow when another level is to be dealt.
SolitaireLocationData& SolitaireLocationData::Clear() {
    LevelNumber = 0;
    LevelName.clear();
    PrestartBoosters = PrematchBoosterType::Unknown;
    ResetTime = Game::ServerTime().Now();
    PrestartBoostersInfin = {};
    PrestartBoostersBitMask = 0;
    PrestartBoosterIds.clear();
    ActiveAdventureCurrency.reset();
    IsFortuneWheelActive = false;
    Seed = -1;
    IsFullyRandom = false;
    return *this;
}

SolitaireLocationData& SolitaireLocationData::SetLevelsManager(peaks::LevelsManager* manager) {
    LevelsManager = manager;
    return *this;
}

// Reads from the manager set by SetLevelsManager, which therefore has to be called first for an
// event's level; without one the main road's levels are used.
SolitaireLocationData& SolitaireLocationData::SetLevel(int32_t level_number) {
    LevelNumber = level_number;
    peaks::LevelsManager& levels = LevelsManager ? *LevelsManager : Game::Levels();
    LevelName = levels.GetLevelFileName(level_number);
    const SolitaireLevelData* level = levels.GetLevelData(level_number);
    // Data owns a copy, so changing it leaves the manager's level as it was. An unknown level
    // gives null, and CreateGameData then asks the manager itself.
    Level = level ? std::make_unique<SolitaireLevelData>(*level) : nullptr;
    return *this;
}

SolitaireLocationData& SolitaireLocationData::SetAdventureCurrency(const CurrencySettings* settings) {
    ActiveAdventureCurrency = settings ? std::make_unique<CurrencySettings>(*settings) : nullptr;
    return *this;
}

SolitaireLocationData& SolitaireLocationData::SetFortuneTicketsActive(bool value) {
    IsFortuneWheelActive = value;
    return *this;
}

// Replaces the chosen ids, the combined flags and the bit mask together, so the three always
// describe the same choice. The ids are kept as a list besides the flags because
// OnLevelConstructComplete spends the boosters one by one from it.
SolitaireLocationData& SolitaireLocationData::SetPrestartBoosters(
    const std::vector<PrestartBoosterId>& ids, const engine::OrderedMap<PrestartBoosterId, int64_t>& infins) {
    int32_t flags = 0;
    PrestartBoosterIds.clear();
    for (PrestartBoosterId id : ids) {
        PrestartBoosterIds.push_back(id);
        flags |= static_cast<int32_t>(FlagOf(id));
    }
    PrestartBoosters = static_cast<PrematchBoosterType>(flags);
    PrestartBoostersBitMask = PrestartBoostersManager::GetBitMask(flags);
    if (!infins.Empty()) {
        PrestartBoostersInfin = {};
        // The peek is infinite as the others are: left out, an infinite one is spent from the count.
        for (PrestartBoosterId id :
             {PrestartBoosterId::Fan, PrestartBoosterId::Jokers, PrestartBoosterId::Plane, PrestartBoosterId::Peek}) {
            const int64_t* seconds = infins.Find(id);
            // An entry counts only if the boosters manager also reports the booster as infinite
            // now; seconds passed in for a window that it no longer confirms are dropped.
            if (seconds && Game::PrestartBoosters().IsInfin(id)) PrestartBoostersInfin.Set(id, *seconds);
        }
    }
    return *this;
}

// ---- location ----

SolitaireLocation::SolitaireLocation()
    : Location(LocationId::Solitaire, TemplateName, MusicName),
      CoinsSettings(std::make_unique<SolitaireCoinsSettings>()),
      // With the developer tools installed the options carry the cheat buttons.
      Panels(std::make_unique<SolitaireLevelPanels>(Game::CheatsInstalled())) {}

// The tutorial's listener list outlives a single level, so a callback left in it would point at a
// destroyed table. The check covers shutdown, when the game's services may no longer stand.
SolitaireLocation::~SolitaireLocation() {
    if (Game::Built()) Game::Tutorial().OnCompleteListeners.RemoveAll(this);
}

// Looked up on each call and not cached. The result is null while there is no scene object, so
// callers have to test it.
SolitaireGame* SolitaireLocation::CardGame() const {
    engine::Node* node = GameObject();
    return node ? node->GetComponent<SolitaireGame>() : nullptr;
}

Field* SolitaireLocation::CacheField() const {
    return cache_field_.Peek();
}

// Uses the location's own pointer; Data.LevelsManager is a separate field that SetLevel reads.
peaks::LevelsManager& SolitaireLocation::Levels() const {
    return LevelsManager ? *LevelsManager : Game::Levels();
}

// Decided by the identity of the manager, not by level numbers: level 1 of an event with its own
// manager is not on the main road.
bool SolitaireLocation::IsMainRoad() const {
    return &Levels() == &Game::Levels();
}

// The list depends on Data.Level, so the level has to be set before the assets are requested.
std::vector<std::string> SolitaireLocation::GetIdsToLoad() const {
    std::vector<std::string> ids = {TemplateName, kTableTemplate, kBlackScreen};
    // Views of kinds that no level of the content uses may be missing: only what the content
    // has is asked for.
    if (Data.Level) {
        for (const std::string& id : SolitairePreloader::GetIdsToLoad(*Data.Level))
            if (Res::Assets().Has(id)) ids.push_back(id);
    }
    ids.push_back(PanelsList::ContainerPrefab);
    for (const std::string& id : Panels->GetIdsToLoad()) ids.push_back(id);
    ids.insert(ids.end(), {TutorialsSettings, TutorialsTexts, TutorialHeadsFile});
    ids.push_back(FirstLevel);
    return ids;
}

void SolitaireLocation::CreateGameObject() {
    // The table's and its panels' templates name these kinds.
    RegisterUiComponentKinds();
    RegisterTableComponentKinds();
    RegisterLevelPanelKinds();
    Location::CreateGameObject();
    engine::Node* node = GameObject();
    if (!node) return; // the resources manager has said why
    if (!LevelsManager) LevelsManager = &Game::Levels();
    // These components are added in code after the template is built; the field view sits among
    // the template's children, so it can be found only now.
    auto* game = node->AddComponent<SolitaireGame>();
    node->AddComponent<SolitaireBridgeLocation>();
    node->AddComponent<SolitaireFraming>();
    game->FieldView = node->GetComponentInChildren<FieldView>();
    // The canvas draws through the shared interfaces camera, the same one that Start switches to
    // perspective.
    if (engine::Node* canvas = node->Find(kCanvasChild)) {
        if (auto* component = canvas->GetComponent<engine::Canvas>())
            component->SetWorldCamera(Game::Interfaces().Camera());
    }
}

// Hands the card game its level, boosters and rules for this entry. All of it is assigned before
// Init, the last step.
void SolitaireLocation::AddToScene() {
    Location::AddToScene();
    ++NumVisitsThisSession;
    ReadTutorialTexts(TutorialsTexts);
    ReadTutorialHeads();
    if (Game::Built() && Res::TextFiles().Has(TutorialsSettings)) Game::Tutorial().Settings().Read(TutorialsSettings);
    SolitaireGame* game = CardGame();
    if (!game) return;
    peaks::LevelsManager& levels = Levels();
    // A level handed over in Data takes precedence, which lets an edited level be played.
    // Otherwise the manager's current level is used, and if that has no data either, the card game
    // keeps the level it already holds.
    if (Data.Level) {
        game->Level = *Data.Level;
        CurrentLevelNumber = -1;
    } else {
        CurrentLevelNumber = levels.GetCurrLevelNumber();
        if (const SolitaireLevelData* level = levels.GetLevelData(CurrentLevelNumber)) game->Level = *level;
    }
    game->OnRestartListeners.Add(this, &SolitaireLocation::RestartGame);
    game->SetPrematchBooster(Data.PrestartBoosters);
    game->SetPrestartBoosterInfin(Data.PrestartBoostersInfin);
    // Streaks are off only in the main road's first level; an event's level 1 still has them.
    // Coins depend on the road alone.
    game->AreStreaksEnabled = !(Data.LevelNumber == 1 && IsMainRoad());
    game->AreCoinsEnabled = IsMainRoad();
    game->CurrenciesAtStart = Game::Adventures().GetCurrenciesAtStart();
    game->Init();
}

void SolitaireLocation::Start() {
    Location::Start();
    // Start and Stop form a pair: the table needs a perspective view, and Stop gives the shared
    // camera back in orthographic mode.
    if (engine::Camera* camera = Game::Interfaces().Camera()) {
        camera->SetOrthographic(false);
        camera->SetFieldOfView(SolitaireFraming::FieldOfView());
    }
    if (SolitaireGame* game = CardGame()) game->StartGame();
}

void SolitaireLocation::Stop() {
    Location::Stop();
    Panels->Vault->Reset();
    // OnLevelConstructComplete adds this listener for each level built, so it is taken off here on
    // leaving.
    Panels->Options->OnExitClickListeners.Remove(this, &SolitaireLocation::OnExitRequest);
    if (SolitaireGame* game = CardGame()) game->Clear();
    // Left before the level was ready, or in the middle of an exit: nothing stays locked.
    start_lock_.Unlock();
    exit_lock_.Unlock();
    if (exiting_field_) {
        // Left while the field was being taken down: its completion never comes here now.
        exiting_field_->Logic->OnDeconstructFieldCompleteListeners.Remove(this, &SolitaireLocation::OnExitComplete);
        exiting_field_.Reset();
    }
    if (engine::Camera* camera = Game::Interfaces().Camera()) {
        camera->SetOrthographic(true);
        camera->SetFieldOfView(engine::Camera::MatchingFieldOfView(engine::Camera::kDefaultOrthographicSize,
                                                                   engine::Camera::kFieldDistance));
    }
}

// An open options panel takes the key press for itself; only a second press asks to leave the
// level.
void SolitaireLocation::OnBackKeyClick() {
    if (Panels->Options->Opened()) {
        Panels->Options->Close();
        return;
    }
    if (SolitaireGame* game = CardGame()) game->TryExitGame();
}

// ---- the level's build ----

SolitaireGameData SolitaireLocation::CreateGameData() {
    // Makes a fresh description of one attempt. It is not a pure query: it can use up a seed and
    // reset the last game factor, so it should run once per attempt.
    const int32_t n = Data.LevelNumber;
    peaks::LevelsManager& m = Levels();
    const bool won = m.IsLevelWon(n);
    int32_t gold_cards = 0;
    if (Data.ActiveAdventureCurrency && Data.ActiveAdventureCurrency->Id == CurrencyType::GoldCards) {
        if (auto* tournament =
                Game::Adventures().GetAdventure<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId))
            gold_cards = tournament->GetCardsCountToSpawn();
    }
    const LevelSettings* settings = m.Settings.Find(n);
    const LevelSeedCategory category = Game::GameFactors().ChooseSeedCategory();
    // The level being dealt: the one handed over in Data (the same level in normal play, the
    // edited one from the level editor), else the levels manager's.
    const SolitaireLevelData* level = Data.Level ? Data.Level.get() : m.GetLevelData(n);
    const uint64_t now = static_cast<uint64_t>(Game::ServerTime().Now());
    // Folds the 64-bit clock value into 32 bits so that both halves influence the seed: a high
    // half of 1 and a low half of 5 give 1 xor 5 = 4.
    int32_t seed = static_cast<int32_t>(static_cast<uint32_t>(now) ^ static_cast<uint32_t>(now >> 32));
    float luck = 0;
    float difficulty = 0;
    bool fully_random = false;
    const bool has_seeds = settings && settings->Seeds;
    // A forced random deal takes Data.Seed unchanged and leaves luck and difficulty at 0; no seed
    // from the level's settings is counted as used.
    if (Data.IsFullyRandom) {
        seed = Data.Seed;
        fully_random = true;
    } else {
        luck = level ? level->BaseLuck : 0.0f;
        difficulty = level ? level->Difficulty : 0.0f;
        if (!has_seeds) {
            // nothing more: the level file's values and the clock's seed
        } else if (category == LevelSeedCategory::DifficultyCurve || category == LevelSeedCategory::Win) {
            // In both categories the clock's seed stays. The difficulty curve keeps the level
            // file's luck and difficulty, while a win replaces both with the game factors' values.
            if (category == LevelSeedCategory::Win) {
                luck = Game::GameFactors().GetWinLuck();
                difficulty = Game::GameFactors().GetWinStreaksDifficulty();
            }
        } else {
            // The seed is chosen with the count of seeds used before this deal, and the count is
            // raised afterwards. If it stands at 3, ChooseSeed receives 3 and the next such deal
            // sees the raised count.
            seed = settings->ChooseSeed(category, m.GetSeedsUsed(n));
            m.IncSeedsUsed(n);
            fully_random = true;
        }
    }
    // A level without seeds ignores the category picked above, so the factor behind that pick must
    // not remain recorded as activated.
    if (!has_seeds) Game::GameFactors().ResetLastActivatedFactor();

    int32_t starting_coins = 0;
    if (m.Settings.EachLevelReward) {
        if (auto* coins = m.Settings.EachLevelReward->FindFirst<RewardCoins>()) starting_coins = coins->Count;
    }

    SolitaireGameData data;
    data.FromEditor = false;
    data.LevelNumber = n;
    data.NumLevelsCompleted = m.NumCompleted();
    if (level) data.SolitaireLevel = *level;
    // A level that was already won gets no coin settings from the table, so a repeated play runs
    // with the default ones.
    if (!won) data.CoinsSettings = *CoinsSettings;
    // The last field's task list dies with that field, which the new attempt's field replaces
    // right after this: the tasks join once the new field is built.
    data.Tasks = nullptr;
    if (Data.ActiveAdventureCurrency) {
        data.CurrencyStreakSettings.Type = Data.ActiveAdventureCurrency->Id;
        data.CurrencyStreakSettings.BaseCount = Data.ActiveAdventureCurrency->BaseCount;
        data.CurrencyStreakSettings.Increment = Data.ActiveAdventureCurrency->Increment;
    }
    data.IsFortuneWheelActive = Data.IsFortuneWheelActive;
    data.GoldCardsToSpawn = gold_cards;
    // The cast gives null both when there is no lottery challenge and when the one found is of
    // another type, and then no ticket is spawned.
    auto* lottery = dynamic_cast<ChallengeLottery*>(Game::Challenges().Find(ChallengeType::Lottery));
    data.SpawnLotteryTicket = lottery && lottery->IsActiveOnCurrentLevel();
    data.StartingCoins = starting_coins;
    data.IsFullyRandom = Data.IsFullyRandom || fully_random;
    data.Seed = seed;
    data.Luck = luck;
    data.StreaksDifficulty = difficulty;
    data.FixedRewards = true;
    return data;
}

void SolitaireLocation::OnLevelStart() {
    Game::Adventures().OnLevelStart();
    Levels().IncAttempts(Data.LevelNumber);
    if (SolitaireGame* game = CardGame()) {
        if (game->Bridge) game->Bridge->StatisticBridge()->StartLevel(game->GameData);
    }
    Game::Timestamps().Set(TimestampId::StartLevelTime);
    // Released by OnLevelReadyToPlay, or by Stop if the player leaves before the level is ready.
    start_lock_.Lock();
}

void SolitaireLocation::OnLevelConstructComplete(Field* field) {
    cache_field_ = field;
    level_won_ = false;
    // This pointer is borrowed from the field and is valid only as long as the field lives, which
    // is why CreateGameData sets it back to null for the next attempt.
    if (SolitaireGame* game = CardGame()) game->GameData.Tasks = &field->Tasks->GetAllTasks();
    // The boosters are spent only once the field stands, so an attempt abandoned during the build
    // does not cost any here.
    for (PrestartBoosterId id : Data.PrestartBoosterIds) Game::PrestartBoosters().TryUseOne(id);
    Panels->Exit->OnExitLevel = {this, &SolitaireLocation::OnExitPanelLose};
    SetCurrency(ActiveCurrencyId(), Data.IsFortuneWheelActive, field->Vault->Enabled());
    // The number passed comes from the main road's progress even in an event level: with 12 levels
    // completed there, the panels receive 13.
    Panels->OpenForLevel(CardGame(), field, Game::Levels().NumCompleted() + 1);
    Panels->Options->OnExitClickListeners.Add(this, &SolitaireLocation::OnExitRequest);
}

void SolitaireLocation::SetCurrency(CurrencyType currency, bool is_fortune_wheel_active, bool vault_enabled) {
    SolitaireCurrencyVaultPanel* vault = Panels->Vault;
    vault->SetEnabled(vault_enabled);
    // Without a vault the panel is taken out of the list and its currency is left untouched;
    // otherwise it is set up first and enabled last.
    if (!vault_enabled) {
        Panels->TablePanels->Disable(vault);
        return;
    }
    vault->SetCurrencyType(currency);
    vault->SetFortuneTicketsEnable(is_fortune_wheel_active);
    Panels->TablePanels->Enable(vault);
}

void SolitaireLocation::OnLevelReadyToPlay() {
    if (IsMainRoad()) {
        // The key is locked and the listener added before the tutorial is asked to start, so a
        // tutorial that completes at once still finds the handler that frees the key.
        Game::Keys().Lock(KeysManager::kBackKey);
        escape_locked_ = true;
        Game::Tutorial().OnCompleteListeners.Add(this, &SolitaireLocation::OnTutorialsComplete);
        // Without a tutorial the back key is free at once; the handler waits for the next one.
        if (!Game::Tutorial().OnLevelStart(Data.LevelNumber)) {
            Game::Keys().Unlock(KeysManager::kBackKey);
            escape_locked_ = false;
        }
    }
    start_lock_.Unlock();
}

// Works once per registration: it removes itself, and the next main road level adds it again.
void SolitaireLocation::OnTutorialsComplete() {
    Game::Keys().Unlock(KeysManager::kBackKey);
    escape_locked_ = false;
    Game::Tutorial().OnCompleteListeners.Remove(this, &SolitaireLocation::OnTutorialsComplete);
}

void SolitaireLocation::OnExitRequest() {
    if (SolitaireGame* game = CardGame()) game->TryExitGame();
}

void SolitaireLocation::OnExitPanelLose() {
    // The pre-lose popup may be answered after the level's last effects have won it behind the
    // popup, even after the table has cleared its field for the map: the win has settled the
    // level and its life, and giving up then loses nothing.
    if (cache_field_ && !level_won_) OnLevelLose(cache_field_->Tasks->GetAllTasks());
}

// ---- results ----

void SolitaireLocation::OnLevelWin(const SolitaireGameData& game_data, bool empty_hand_reached, int32_t coins,
                                   const Currencies& currencies) {
    peaks::LevelsManager& m = Levels();
    const std::string source =
        IsMainRoad() ? WinLevelSource : WinLevelSource + Game::Adventures().GetWinLevelStatSourceSuffix();
    Game::Adventures().OnLevelWin(currencies);
    // Jokers and additional cards used in this level are summed, so a single use of either is
    // enough.
    const bool boosters_used = Game::Boosters().GetUsedCountOnLastLevel(BoosterId::Joker) +
                                   Game::Boosters().GetUsedCountOnLastLevel(BoosterId::AdditionalCard) >
                               0;
    const bool prematch = game_data.PrematchBoosters != PrematchBoosterType::Unknown ||
                          game_data.PrematchBoostersInfin != PrematchBoosterType::Unknown;
    // A win counts as a pseudo win when the hand ran empty and some booster helped. With an empty
    // hand and one joker, 1 + 0 > 0 makes it a pseudo win; an empty hand without any booster, or a
    // booster without an empty hand, is a full win.
    if (empty_hand_reached && (boosters_used || prematch)) {
        Game::GameFactors().OnPseudoWin();
    } else {
        Game::GameFactors().OnLevelWin();
    }
    // A level handed over without a number (a test play from the level editor) is no level of
    // m: it takes no place on its road.
    if (Data.LevelNumber > 0) m.IncNumComplete();
    // Set before the popups and panels are dealt with, so a late answer to the pre-lose popup
    // cannot turn this win into a loss in OnExitPanelLose.
    level_won_ = true;
    // The life set aside for the level is given back on a win; OnLevelLose and OnExitComplete
    // spend it instead.
    Game::Lives().ReturnOccupied();
    Game::Challenges().UpdateAfterWinLevel(Data.ResetTime, currencies);
    // Built after the challenges have been updated with this win, because CreateWinReward asks
    // them for a reward too.
    std::shared_ptr<Reward> reward = CreateWinReward(game_data.LevelNumber, coins, currencies);
    // The reward is taken here, before the popup opens, so it does not depend on how the popup is
    // closed.
    reward->TakeWithStatisticsTrack(source);
    Panels->TablePanels->Close();
    Panels->PreLosePanels->Close();
    Game::Sales().StartByTrigger(SaleTriggerType::OnWinLevel);
    // The argument is stored as int32_t, and a receiver has to cast it back to exactly that type.
    Game::Sales().DoTriggersActions(SaleTriggerType::OnWinLevel, {std::any(coins)});
    SolitaireGame* game = CardGame();
    if (game) game->UpdatePrestartBoostersInfin();
    if (game && game->Bridge) game->Bridge->StatisticBridge()->OnWinComplete(game_data, true);
    LevelWinPopup::Open(reward, {this, &SolitaireLocation::GotoMap}, &m);
    // The attempts are cleared after the popup has been opened, so the manager still holds them
    // while Open runs.
    m.ResetAttempts(game_data.LevelNumber);
}

// Only assembles the reward; OnLevelWin takes it. A main road win with 50 coins and nothing else
// set gives one gem and 50 coins, while the same win in an event lacks the gem. Zero coins add no
// item.
std::shared_ptr<Reward> SolitaireLocation::CreateWinReward(int32_t level_number, int32_t coins,
                                                           const Currencies& currencies) {
    auto reward = std::make_shared<Reward>();
    if (IsMainRoad()) reward->Merge(RewardGems(1));
    if (coins > 0) reward->Merge(RewardCoins(coins));
    for (const auto& [type, count] : currencies) reward->Merge(RewardCurrency(type, count));
    if (const LevelSettings* settings = Levels().Settings.Find(level_number); settings && settings->Reward)
        reward->Merge(*settings->Reward);
    if (std::shared_ptr<Reward> challenges = Game::Challenges().LevelReward.FindReward(level_number))
        reward->Merge(*challenges);
    return reward;
}

void SolitaireLocation::OnLevelLose(const Tasks& tasks) {
    peaks::LevelsManager& m = Levels();
    SolitaireGame* game = CardGame();
    // The field is not taken down on this path, so the daily missions are brought up to date by
    // hand.
    if (cache_field_) cache_field_->DailyMissions->UpdateMissionsValue();
    Game::Adventures().OnLevelLose();
    Game::GameFactors().OnLevelLose();
    Game::Challenges().UpdateAfterLoseLevel();
    if (game) game->OnLevelLose();
    Panels->TablePanels->Close();
    Panels->PreLosePanels->Close();
    if (game && game->Bridge) game->Bridge->StatisticBridge()->OnLoseComplete(game->GameData);
    // The loss is recorded with the level's manager here; an early exit through OnExitComplete
    // does not do this, nor does it start the lose sale or open the lose popup.
    m.Lose(Data.LevelNumber);
    Game::Lives().SpendOccupied();
    Game::Sales().StartByTrigger(SaleTriggerType::OnLoseLevel);
    LevelLosePopup::Open(tasks, {this, &SolitaireLocation::RestartGame}, {this, &SolitaireLocation::GotoMap}, &m);
    if (game) game->UpdatePrestartBoostersInfin();
}

void SolitaireLocation::TryExitGame(Field* field) {
    if (!field) return;
    // A repeated request first detaches from the field remembered earlier, so one take-down cannot
    // report two exits.
    if (exiting_field_)
        exiting_field_->Logic->OnDeconstructFieldCompleteListeners.Remove(this, &SolitaireLocation::OnExitComplete);
    exiting_field_ = field;
    field->Logic->OnDeconstructFieldCompleteListeners.Add(this, &SolitaireLocation::OnExitComplete);
    peaks::LevelsManager* m = &Levels();
    // The coins alone decide which popup asks: with 0 coins in the vault it is the plain exit
    // question, and from 1 coin on it is the popup that receives the vault's contents and the
    // lottery ticket.
    if (field->Vault->CoinsCount() < 1) {
        LevelExitPopup::Open(Data.LevelNumber, field->Tasks->GetAllTasks(), {this, &SolitaireLocation::OnExitContinue},
                             {this, &SolitaireLocation::OnExitConfirmed}, m);
    } else {
        LevelPreLosePopup::Open(field->Vault->CoinsCount(), field->Vault->CurrenciesCounts(),
                                field->Lottery->SpawnTicket, {this, &SolitaireLocation::OnExitContinue},
                                {this, &SolitaireLocation::OnExitConfirmed}, m);
    }
}

// The player stays, so the listener must go: a later take-down of this field for another reason
// would otherwise be handled as an exit.
void SolitaireLocation::OnExitContinue() {
    if (!exiting_field_) return;
    exiting_field_->Logic->OnDeconstructFieldCompleteListeners.Remove(this, &SolitaireLocation::OnExitComplete);
    exiting_field_.Reset();
}

void SolitaireLocation::OnExitConfirmed() {
    if (!exiting_field_) return;
    Field* field = exiting_field_.Peek();
    // The take-down reports the daily missions itself, once.
    field->Logic->DeconstructField();
    // Keeps input away while the field is being taken down; OnExitComplete releases it, and Stop
    // does so if the table is left earlier.
    exit_lock_.Lock();
}

void SolitaireLocation::OnExitComplete() {
    // Detaches first, so the rest of the settlement cannot be triggered again by the same field.
    if (exiting_field_) {
        exiting_field_->Logic->OnDeconstructFieldCompleteListeners.Remove(this, &SolitaireLocation::OnExitComplete);
        exiting_field_.Reset();
    }
    Game::Adventures().OnLevelLose();
    Game::GameFactors().OnLevelLose();
    Game::Challenges().UpdateAfterLoseLevel();
    SolitaireGame* game = CardGame();
    if (game && game->Bridge) game->Bridge->StatisticBridge()->OnLoseComplete(game->GameData);
    Game::Lives().SpendOccupied();
    GotoMap();
    exit_lock_.Unlock();
}

// A replay is a new entry into the same location. Data is not cleared here, so the next attempt
// deals the same level with whatever boosters were last set.
void SolitaireLocation::RestartGame() {
    Panels->PreLosePanels->CloseFast();
    Panels->TablePanels->CloseFast();
    Panels->Options->Close();
    if (LocationsManager* manager = Manager()) manager->Goto(LocationId::Solitaire);
}

// Normally leads back to the previous location. Without one it is Au18. From the intro cartoon or
// the battle pass it is the player's stored location, or Au18 if none is stored: intro cartoon
// with nothing stored gives Au18.
LocationId SolitaireLocation::GetMapTarget() const {
    const Location* previous = Manager() ? Manager()->Previous() : nullptr;
    if (!previous) return LocationId::Au18;
    const LocationId stored = Game::Built() ? Game::Player().GetLastLocation() : LocationId::None;
    const LocationId last = stored == LocationId::None ? LocationId::Au18 : stored;
    LocationId target = previous->Id();
    if (target == LocationId::IntroCartoon || target == LocationId::Battlepass) target = last;
    if (target == LocationId::LoadScreen) return LocationId::IntroCartoon;
    // After a replay the previous location is the table itself, so the origin is worked out from
    // the level name prefix: the main road leads to the stored location, another road to
    // LevelsRoad.
    if (target == LocationId::Solitaire)
        return Levels().Settings.LevelNamePrefix == MainRoadLevelPrefix ? last : LocationId::LevelsRoad;
    return target;
}

void SolitaireLocation::GotoMap() {
    Panels->TablePanels->Close();
    Panels->PreLosePanels->Close();
    if (LocationsManager* manager = Manager()) manager->Goto(GetMapTarget());
}

void SolitaireLocation::ActivatePrestartBooster(const std::vector<PrestartBoosterId>& ids,
                                                const engine::OrderedMap<PrestartBoosterId, int64_t>& infins) {
    // Changes only Data. The card game gets the flags at the next AddToScene, and the boosters are
    // spent when that attempt's field is built.
    Data.SetPrestartBoosters(ids, infins);
}

// ---- queries ----

const SolitaireGameData* SolitaireLocation::GetCurrentGameData() const {
    // Points into the card game component, so it must not be kept beyond that component's life.
    SolitaireGame* game = CardGame();
    return game ? &game->GameData : nullptr;
}

CurrencyType SolitaireLocation::ActiveCurrencyId() const {
    return Data.ActiveAdventureCurrency ? Data.ActiveAdventureCurrency->Id : CurrencyType::None;
}

bool SolitaireLocation::IsFortuneWheelActive() const {
    return Data.IsFortuneWheelActive;
}

bool SolitaireLocation::IsLastCardOnField() const {
    // Also true for an empty board, since 0 is below 2; without a field it is false.
    return cache_field_ && cache_field_->Board->CardsCount() < 2;
}

bool SolitaireLocation::IsMatchCard() const {
    return cache_field_ && cache_field_->Hints->FindHint() != nullptr;
}

int32_t SolitaireLocation::GetCardsNumInLibrary() const {
    SolitaireGame* game = CardGame();
    // Reads the card game's own field, not the cached one, and reports 0 while there is none.
    return game && game->Field() ? game->Field()->Hand->LibraryCount() : 0;
}

int32_t SolitaireLocation::GetCardsNumOnBoard() const {
    SolitaireGame* game = CardGame();
    return game && game->Field() ? game->Field()->Board->CardsCount() : 0;
}

View* SolitaireLocation::FindViewOnFieldById(int32_t id) const {
    SolitaireGame* game = CardGame();
    if (!cache_field_ || !game || !game->FieldView) return nullptr;
    FieldViews* views = game->FieldView->Views();
    // Membership is checked first, so an id without a view gives null and Get is called only for
    // ids that exist.
    return views && views->Has(id) ? views->Get(id) : nullptr;
}

bool SolitaireLocation::ActivateJoker(Action on_confirm_usage) {
    SolitaireGame* game = CardGame();
    // False also means that there is no card game; the callback is then never passed on and will
    // not be called.
    return game && game->ActivateJoker(std::move(on_confirm_usage));
}

bool SolitaireLocation::ActivateUndo(Action on_confirm_usage) {
    SolitaireGame* game = CardGame();
    return game && game->ActivateUndo(std::move(on_confirm_usage));
}

bool SolitaireLocation::ActivateAdditionalCards(Action on_confirm_usage) {
    SolitaireGame* game = CardGame();
    return game && game->ActivateAdditionalCards(std::move(on_confirm_usage));
}

// The card table's data lives in the location made by the factory; where something else stands
// for the table (tests of the switches), the manager keeps a table of its own for the data.
SolitaireLocation& LocationsManager::Solitaire() {
    if (auto* table = dynamic_cast<SolitaireLocation*>(FindOrCreate(LocationId::Solitaire))) return *table;
    if (!solitaire_) {
        solitaire_ = std::make_unique<SolitaireLocation>();
        solitaire_->SetManager(this);
    }
    return *solitaire_;
}

} // namespace peaks
