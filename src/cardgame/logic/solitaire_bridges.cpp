/*
 * Passes the card game's requests on to the running game: the solitaire location and its level
 * panels, the boosters, statistics, sounds and battle pass. The target is looked up at the time of
 * the call, mostly through Table, TablePanels or a Game::Built test, and without it the call does
 * nothing or returns a neutral value. SolitaireBridgeLocation owns the tutorial, interface,
 * statistics and audio bridges and handles the level's own events itself.
 */
#include "cardgame/logic/solitaire_bridges.h"

#include <stdexcept>

#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "content/statistics/solitaire_statistics.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "engine/input/event_system.h"
#include "events/battlepass_manager.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "ui/panels/level/solitaire_boosters_panel.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/panels/level/solitaire_level_panels.h"

namespace peaks {

namespace {

// The card table the bridges speak for; none while the registry is not built (tools that deal a
// level on its own).
SolitaireLocation* Table() {
    return Game::Built() ? &Game::Locations().Solitaire() : nullptr;
}

// Null in two cases: the registry is not built, or the table holds no panels at the moment. The
// pointer is borrowed from the location, so callers ask again each time and do not keep it.
SolitaireLevelPanels* TablePanels() {
    SolitaireLocation* table = Table();
    return table ? table->Panels.get() : nullptr;
}

} // namespace

// The canvas lies one unit in front of the perspective camera, so its world positions are a tenth
// of the field's; the card game scales them up itself.
glm::vec3 UiBridgeHalvex::GetVaultPosition() {
    SolitaireLevelPanels* panels = TablePanels();
    // The zero vector is the only sign that there is no vault to point at.
    return panels && panels->Vault ? panels->Vault->GetIconPosition() : glm::vec3(0.0f);
}
glm::vec3 UiBridgeHalvex::GetVaultCurrencyPosition(CurrencyType type) {
    SolitaireLevelPanels* panels = TablePanels();
    return panels && panels->Vault ? panels->Vault->GetCurrencyIconPosition(type) : glm::vec3(0.0f);
}
void UiBridgeHalvex::AddCoinsToVault(int32_t coins) {
    if (SolitaireLevelPanels* panels = TablePanels()) {
        // The amount goes in before the redraw, so that the panel draws the new total.
        panels->Vault->AddCoins(coins);
        panels->Vault->Redraw();
    }
}
void UiBridgeHalvex::AddCurrencyToVault(CurrencyType type, int32_t count) {
    if (SolitaireLevelPanels* panels = TablePanels()) {
        panels->Vault->AddCurrency(type, count);
        panels->Vault->Redraw();
    }
}
void UiBridgeHalvex::PlayPulseEffectOnVault() {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Vault->PlayPulse();
}
bool UiBridgeHalvex::IsMouseLocked() {
    // LockMouse and UnlockMouse work on this bridge's own locker, but the answer comes from the
    // game-wide mouse, so it can still be true after UnlockMouse while someone else holds a lock.
    // The own locker answers only when there is no game.
    return Game::Built() ? Game::Mouse().Locked() : Mouse.Locked();
}
void UiBridgeHalvex::OnLockUndo() {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Boosters->LockUndoBtn();
}
void UiBridgeHalvex::OnUnlockUndo() {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Boosters->UnlockUndoBtn();
}
void UiBridgeHalvex::OnHighlightUndo(bool is_highlighted) {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Boosters->HighlightUndoBtn(is_highlighted);
}
void UiBridgeHalvex::OnLockJoker() {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Boosters->LockJokerBtn();
}
void UiBridgeHalvex::OnUnlockJoker() {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Boosters->UnlockJokerBtn();
}
void UiBridgeHalvex::OnHighlightJoker(bool is_highlighted) {
    if (SolitaireLevelPanels* panels = TablePanels()) panels->Boosters->HighlightJokerBtn(is_highlighted);
}
// The layers whose colliders take taps in the world (the table's cards, the bubbles).
uint32_t UiBridgeHalvex::GetPhysicsRaycasterLayerMask() {
    return engine::EventSystem::WorldMask();
}
void UiBridgeHalvex::SetPhysicsRaycasterLayerMask(uint32_t mask) {
    // The mask belongs to the event system, not to this bridge. Whoever changes it for a while has
    // to read the old mask first and put it back.
    engine::EventSystem::SetWorldMask(mask);
}
void UiBridgeHalvex::SetEnabledGraphicRaycaster(bool is_enabled) {
    engine::EventSystem::SetInterfaceEnabled(is_enabled);
}

void StatisticsBridgeSorvane::StartLevel(const SolitaireGameData& game_data) {
    if (Game::Built()) Game::Statistics().TrackStartLevel(game_data);
}
void StatisticsBridgeSorvane::OnCollectStreak() {
    // A collected streak goes straight to the solitaire statistics, while starts, wins and losses
    // go through the manager's Track methods with the level's data.
    if (Game::Built()) Game::Statistics().Solitaire().OnCollectStreak();
}
void StatisticsBridgeSorvane::OnWinComplete(const SolitaireGameData& game_data, bool level_up) {
    if (Game::Built()) Game::Statistics().TrackWinLevel(game_data, level_up);
}
void StatisticsBridgeSorvane::OnLoseComplete(const SolitaireGameData& game_data) {
    if (Game::Built()) Game::Statistics().TrackLoseLevel(game_data);
}

void AudioBridgeSolitaire::PlaySound(const std::string& name, bool loop) {
    if (Game::Built()) Game::Sounds().Play(name, loop);
}
void AudioBridgeSolitaire::StopSound(const std::string& name) {
    if (Game::Built()) Game::Sounds().Stop(name);
}

namespace {
// Being marked as never returning lets the bool and pointer methods below end without a return
// value.
[[noreturn]] void NotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}
} // namespace

// TutorialBridge() returns a real object, so a null test on it passes, and a call to any of these
// methods then throws std::logic_error.
void TutorialBridgeSolitaire::Init(const glm::vec3&, float) {
    NotImplemented();
}
bool TutorialBridgeSolitaire::OnLevelStart(int32_t, const std::string&) {
    NotImplemented();
}
void TutorialBridgeSolitaire::OnMatch() {
    NotImplemented();
}
void TutorialBridgeSolitaire::OnFieldCalm() {
    NotImplemented();
}
void TutorialBridgeSolitaire::FinishCurrentTutorial() {
    NotImplemented();
}
bool TutorialBridgeSolitaire::IsCellInActiveArea(int32_t, int32_t) {
    NotImplemented();
}
bool TutorialBridgeSolitaire::IsActive() {
    NotImplemented();
}
View* TutorialBridgeSolitaire::GetViewById(int32_t) {
    NotImplemented();
}

// The four bridges live as long as this component. The getters hand out plain pointers to them,
// which must not be used after it is gone.
SolitaireBridgeLocation::SolitaireBridgeLocation()
    : tutorial_(std::make_unique<TutorialBridgeSolitaire>()),
      ui_(std::make_unique<UiBridgeHalvex>()),
      statistics_(std::make_unique<StatisticsBridgeSorvane>()),
      audio_(std::make_unique<AudioBridgeSolitaire>()) {}

SolitaireBridgeLocation::~SolitaireBridgeLocation() = default;

SolitaireGameData SolitaireBridgeLocation::CreateGameData() {
    SolitaireLocation* table = Table();
    // Without a table the level starts from default data, on which SolitaireGame::Init then sets
    // the booster fields.
    return table ? table->CreateGameData() : SolitaireGameData{};
}
void SolitaireBridgeLocation::OnLevelStart() {
    if (!Game::Built()) return;
    Game::Boosters().SetFreeBoostersFlags();
    // Table() needs no test here: it is null only when the game is not built, and that case has
    // already returned.
    Table()->OnLevelStart();
}
void SolitaireBridgeLocation::OnLevelWon(const SolitaireGameData& game_data, bool empty_hand_reached, int32_t coins,
                                         const Currencies& currencies) {
    if (SolitaireLocation* table = Table()) table->OnLevelWin(game_data, empty_hand_reached, coins, currencies);
}
void SolitaireBridgeLocation::UpdateDailyMissions(const FieldDailyMissions& missions) {
    if (Game::Built()) Game::Battlepass().UpdateMissionsValue(DailyMissionConverter::Convert(missions));
}
void SolitaireBridgeLocation::OnConstructLevel(Field* field) {
    if (SolitaireLocation* table = Table()) table->OnLevelConstructComplete(field);
}
void SolitaireBridgeLocation::OnLevelReadyToPlay() {
    if (!Game::Built()) return;
    // SolitaireGame reports this once the first card is taken, so the usage counts are cleared at
    // that point and not when the level is constructed.
    Game::Boosters().ClearUsageCount();
    Table()->OnLevelReadyToPlay();
}
void SolitaireBridgeLocation::TryLevelExit(Field* field) {
    if (SolitaireLocation* table = Table()) table->TryExitGame(field);
}
void SolitaireBridgeLocation::OnPreLevelLose(Field* field, bool is_losing) {
    SolitaireLevelPanels* panels = TablePanels();
    // Panels exist only with a built game, so this test also covers the use of Game::Statistics
    // below.
    if (!panels) return;
    // Only a draw pile that ran out counts as an empty hand. A refill, with is_losing false, goes
    // to the panels alone.
    if (is_losing) Game::Statistics().TrackEmptyHand();
    panels->OnPreLevelLose(field, is_losing);
}
void SolitaireBridgeLocation::OnAdditionalCards() {
    if (!Game::Built()) return;
    // SolitaireGame calls this only after cards were really added, so the booster is spent here
    // without a further check.
    Game::Boosters().UseOne(BoosterId::AdditionalCard);
    TablePanels()->OnAdditionalCards();
}
void SolitaireBridgeLocation::OnActivateUndo(Field*) {
    // Runs from SolitaireGame::OnUndoComplete, so the booster is spent when the undo reports its
    // completion, not at the tap.
    if (Game::Built()) Game::Boosters().UseOne(BoosterId::Undo);
}
void SolitaireBridgeLocation::OnActivateJoker() {
    // Spent on completion as well, from SolitaireGame::OnJokerComplete.
    if (Game::Built()) Game::Boosters().UseOne(BoosterId::Joker);
}
void SolitaireBridgeLocation::RecordCardsLeftCount(int32_t board_cards_count, int32_t lib_count) {
    if (Game::Built()) Game::Statistics().Solitaire().SetCardsLeft(board_cards_count, lib_count);
}
bool SolitaireBridgeLocation::IsPlayerCheater() {
    // A static query, made without the Game::Built test that the neighbouring methods use.
    return PlayerManager::Cheater();
}
int64_t SolitaireBridgeLocation::GetTimestamp() {
    // Zero means that there is no server clock to ask.
    return Game::Built() ? Game::ServerTime().Now() : 0;
}

} // namespace peaks
