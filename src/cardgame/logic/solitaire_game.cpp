/*
 * Runs a level from setup to exit and links the field with the bridge to the rest of the game.
 * Init must come first, as it fetches the game data and builds the field with its two assistants.
 * StartGame then deals, and the field's callbacks carry control on: construction, pre-match
 * boosters, first card, win or loss. A restart takes the field apart and then calls the restart
 * listeners. Bridge may be null, in which case the level plays without reporting.
 */
#include "cardgame/logic/solitaire_game.h"

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_additional_cards.h"
#include "cardgame/logic/field_board.h"
#include "cardgame/logic/field_bombs.h"
#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/field_display.h"
#include "cardgame/logic/field_gold_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_hints.h"
#include "cardgame/logic/field_jokers.h"
#include "cardgame/logic/field_ladybugs.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/field_lottery.h"
#include "cardgame/logic/field_petards.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_undo.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/input_assistant.h"
#include "cardgame/logic/prematch_boosters_assistant.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "core/game.h"
#include "economy/levels_manager.h"
#include "economy/levels_settings.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

// A field played without the game around it (the level tool, tests) has no hint settings: its
// hints stay off.
float HintDelayForLevel(int32_t level_number) {
    if (!Game::Built()) return HintsSettings::DefaultDelay;
    return Game::Levels().Settings.HintsSettings.GetHintDelayForLevel(level_number);
}

} // namespace

SolitaireGame::SolitaireGame() = default;

SolitaireGame::~SolitaireGame() {
    // There is no field until Init has run.
    if (field_) field_->Destroy();
}

ISolitaireBridge* SolitaireGame::FindBridge() const {
    engine::Node* node = GetNode();
    if (!node) return nullptr;
    // The bridge is a component on the same node, found by its interface; the first match wins.
    for (size_t i = 0; i < node->ComponentCount(); ++i)
        if (auto* bridge = dynamic_cast<ISolitaireBridge*>(node->ComponentAt(i))) return bridge;
    return nullptr;
}

void SolitaireGame::Init() {
    Bridge = FindBridge();
    GameData = Bridge ? Bridge->CreateGameData() : SolitaireGameData{};
    // These three are set after CreateGameData because that replaces the whole struct.
    GameData.PrematchBoosters = PrematchBoosters;
    GameData.PrematchBoostersInfin = PrematchBoostersInfin;
    GameData.PrestartBoostersInfin = PrestartBoostersInfin;
    FieldDisplay::SetBridge(FieldView, Bridge);

    if (field_) {
        // The old field may be the one whose callback brought us here: it goes at the frame's end.
        field_->Destroy();
        // The move leaves field_ empty, ready for the new field, while the old object stays alive
        // for the callers still on the stack.
        engine::Graveyard::Bury(std::move(field_));
    }
    field_ = std::make_unique<peaks::Field>(this, FieldView, Bridge);
    input_assistant_ = std::make_unique<peaks::InputAssistant>(field_.get());
    // The assistant keeps a fixed raw pointer to its field, so a new field needs a new assistant.
    prematch_assistant_ = std::make_unique<peaks::PrematchBoostersAssistant>(field_.get());

    field_->Streaks->SetEnabled(AreStreaksEnabled);
    field_->Vault->SetEnabled(AreCoinsEnabled);
    // The vault is new with the field, so the starting currencies and coins are put in again at
    // each Init.
    for (const auto& [type, count] : CurrenciesAtStart) field_->Vault->AddCurrency(type, count);
    field_->Vault->SetFixedRewards(GameData.FixedRewards);
    field_->Vault->AddCoins(GameData.StartingCoins);
}

void SolitaireGame::StartGame() {
    Play(Level, GameData.Seed);
}

void SolitaireGame::Play(const SolitaireLevelData& level, int32_t seed) {
    field_->Streaks->SetCurrencyReward(GameData.CurrencyStreakSettings, GameData.IsFortuneWheelActive);
    field_->GoldCards->CountToConvert = GameData.GoldCardsToSpawn;
    field_->Lottery->SetSpawnFlag(GameData.SpawnLotteryTicket);
    field_->Hints->HintDelay = HintDelayForLevel(level.GetLevelNumber());
    // Subscribed before the construction starts, so that the completion is heard even if it is
    // raised inside ConstructField.
    field_->Logic->OnCompleteListeners.Add(this, &SolitaireGame::OnConstructComplete);
    try {
        field_->Logic->ConstructField(level, seed, GameData.Luck, GameData.StreaksDifficulty, GameData.IsFullyRandom);
    } catch (...) {
        // Without this removal, a later Play on the same field would have the handler subscribed
        // twice.
        field_->Logic->OnCompleteListeners.Remove(this, &SolitaireGame::OnConstructComplete);
        throw;
    }
    if (Bridge) Bridge->OnLevelStart();
}

void SolitaireGame::OnConstructComplete() {
    if (Bridge) Bridge->OnConstructLevel(field_.get());
    // Handles one construction only. Staying subscribed would add the win and lose handlers again
    // at the next completion.
    field_->Logic->OnCompleteListeners.Remove(this, &SolitaireGame::OnConstructComplete);
    field_->Logic->OnWinListeners.Add(this, &SolitaireGame::OnWin);
    field_->Logic->OnLoseListeners.Add(this, &SolitaireGame::OnLose);
    // The boosters start before the first card is taken, but nothing here waits for their effects
    // to end.
    prematch_assistant_->ActivatePrematchBoosters(PrematchBoosters);
    field_->Logic->TakeFirstCard({this, &SolitaireGame::OnTakeFirstCard});
}

void SolitaireGame::OnTakeFirstCard() {
    field_->Bombs->AllowBombEffects();
    field_->Petards->AllowTasksEffect();
    field_->Ladybugs->OnGameStart();
    field_->Hints->RestartTimers();
    if (Bridge) Bridge->OnLevelReadyToPlay();
    // Input is connected last, after the bombs, petards, ladybugs and hints have been started and
    // the bridge has been told.
    input_assistant_->SetupListeners();
}

void SolitaireGame::OnWin(int32_t coins, const engine::OrderedMap<CurrencyType, int32_t>& currencies) {
    if (Bridge) Bridge->OnLevelWon(GameData, field_->Hand->EmptyHandReached, coins, currencies);
}

void SolitaireGame::OnLose() {
    if (Bridge) Bridge->OnPreLevelLose(field_.get(), true);
}

void SolitaireGame::TryExitGame() {
    if (!Bridge) return;
    Bridge->TryLevelExit(field_.get());
    // The counts are recorded at each exit request, whatever the location decides about it.
    Bridge->RecordCardsLeftCount(field_->Board->CardsCount(), field_->Hand->LibraryCount());
}

bool SolitaireGame::ActivateAdditionalCards(Action on_confirm_usage) {
    // During play the hint timers restart at the tap, even if no cards are added in the end.
    if (field_->Logic->IsPlaying()) field_->Hints->RestartTimers();
    bool added = field_->AdditionalCards->AddCards(std::move(on_confirm_usage));
    // Only a booster that acted is spent: a tap while the panel slides out after a refill adds
    // nothing and must cost nothing.
    if (added) {
        if (Bridge) Bridge->OnAdditionalCards();
        field_->DailyMissions->AdditionalCardsUsed();
    }
    return added;
}

bool SolitaireGame::ActivateUndo(Action on_confirm_usage) {
    if (field_->Logic->IsPlaying()) field_->Hints->RestartTimers();
    // The result is returned at once, but the bridge and the daily missions hear of the undo only
    // through OnUndoComplete.
    return field_->Undo->Undo(std::move(on_confirm_usage), {this, &SolitaireGame::OnUndoComplete});
}

void SolitaireGame::OnUndoComplete() {
    if (Bridge) Bridge->OnActivateUndo(field_.get());
    field_->DailyMissions->UndoUsed();
}

bool SolitaireGame::ActivateJoker(Action on_confirm_usage) {
    if (field_->Logic->IsPlaying()) field_->Hints->RestartTimers();
    // Works like the undo: the bridge is told in OnJokerComplete, so the booster is not charged
    // here.
    return field_->Jokers->CreateJokerInHand(std::move(on_confirm_usage), {this, &SolitaireGame::OnJokerComplete});
}

void SolitaireGame::OnJokerComplete() {
    if (Bridge) Bridge->OnActivateJoker();
}

void SolitaireGame::RestartGame() {
    // Subscribed first, in case the field finishes coming apart within the call.
    field_->Logic->OnDeconstructFieldCompleteListeners.Add(this, &SolitaireGame::OnDeconstructedForRestart);
    field_->Logic->DeconstructField();
}

void SolitaireGame::OnDeconstructedForRestart() {
    field_->Logic->OnDeconstructFieldCompleteListeners.Remove(this, &SolitaireGame::OnDeconstructedForRestart);
    // The listeners are moved out before they are called, so each runs once per restart, and one
    // that subscribes anew or calls Clear changes the member and not the list being invoked.
    engine::Event<> taken = std::move(OnRestartListeners);
    // A moved-from list is not sure to be empty, hence the explicit clear.
    OnRestartListeners.Clear();
    taken.Invoke();
}

void SolitaireGame::OnLevelLose() {
    // Only hides the piles; the loss itself was reported earlier, through OnLose.
    field_->Logic->PlayHidePilesEffect();
}

void SolitaireGame::UpdatePrestartBoostersInfin() {
    // Collected in a separate map because the member is being walked. Without the game the old
    // seconds are kept, and both copies get the result so that they agree.
    engine::OrderedMap<PrestartBoosterId, int64_t> left;
    for (const auto& [id, seconds] : PrestartBoostersInfin)
        left.Set(id, Game::Built() ? Game::PrestartBoosters().CalcInfinLeftSecs(id) : seconds);
    PrestartBoostersInfin = left;
    GameData.PrestartBoostersInfin = left;
}

void SolitaireGame::Clear() {
    OnRestartListeners.Clear();
    OnLoadLevelListeners.Clear();
    OnLevelWinListeners.Clear();
    // The field is cleared but not released, and the tests allow a call before Init.
    if (field_) field_->Clear();
    if (input_assistant_) input_assistant_->RemoveListeners();
}

} // namespace peaks
