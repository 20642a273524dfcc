#include "cardgame/logic/solitaire_bridges.h"

#include <stdexcept>

#include "cardgame/logic/field_daily_missions.h"
#include "cardgame/logic/solitaire_game_data.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/server_time.h"
#include "engine/input/event_system.h"
#include "events/battlepass_manager.h"

namespace peaks {

namespace unbuilt {
// UNBUILT: what the bridge forwards to the card-game location (its panels: vault, boosters,
// pre-lose), the boosters manager's level counts, the season pass, the player's cheater flag, and
// statistics, whose headers still declare their own stand-ins of the play's records under the
// same names. Until they land these calls reach nothing and the card game plays on its own.
inline void LocationCall() {}
} // namespace unbuilt

glm::vec3 UiBridgeHalvex::GetVaultPosition() {
    return glm::vec3(0.0f);
}
glm::vec3 UiBridgeHalvex::GetVaultCurrencyPosition(CurrencyType) {
    return glm::vec3(0.0f);
}
void UiBridgeHalvex::AddCoinsToVault(int32_t) {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::AddCurrencyToVault(CurrencyType, int32_t) {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::PlayPulseEffectOnVault() {
    unbuilt::LocationCall();
}
bool UiBridgeHalvex::IsMouseLocked() {
    return Game::Built() ? Game::Mouse().Locked() : Mouse.Locked();
}
void UiBridgeHalvex::OnLockUndo() {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::OnUnlockUndo() {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::OnHighlightUndo(bool) {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::OnLockJoker() {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::OnUnlockJoker() {
    unbuilt::LocationCall();
}
void UiBridgeHalvex::OnHighlightJoker(bool) {
    unbuilt::LocationCall();
}
// The layers whose colliders take taps in the world (the table's cards, the bubbles).
uint32_t UiBridgeHalvex::GetPhysicsRaycasterLayerMask() {
    return engine::EventSystem::WorldMask();
}
void UiBridgeHalvex::SetPhysicsRaycasterLayerMask(uint32_t mask) {
    engine::EventSystem::SetWorldMask(mask);
}
void UiBridgeHalvex::SetEnabledGraphicRaycaster(bool) {
    unbuilt::LocationCall();
}

void StatisticsBridgeSorvane::StartLevel(const SolitaireGameData&) {
    unbuilt::LocationCall();
}
void StatisticsBridgeSorvane::OnCollectStreak() {
    unbuilt::LocationCall();
}
void StatisticsBridgeSorvane::OnWinComplete(const SolitaireGameData&, bool) {
    unbuilt::LocationCall();
}
void StatisticsBridgeSorvane::OnLoseComplete(const SolitaireGameData&) {
    unbuilt::LocationCall();
}

void AudioBridgeSolitaire::PlaySound(const std::string& name, bool loop) {
    if (Game::Built()) Game::Sounds().Play(name, loop);
}
void AudioBridgeSolitaire::StopSound(const std::string& name) {
    if (Game::Built()) Game::Sounds().Stop(name);
}

namespace {
[[noreturn]] void NotImplemented() {
    throw std::logic_error("The method or operation is not implemented.");
}
} // namespace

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

SolitaireBridgeLocation::SolitaireBridgeLocation()
    : tutorial_(std::make_unique<TutorialBridgeSolitaire>()),
      ui_(std::make_unique<UiBridgeHalvex>()),
      statistics_(std::make_unique<StatisticsBridgeSorvane>()),
      audio_(std::make_unique<AudioBridgeSolitaire>()) {}

SolitaireBridgeLocation::~SolitaireBridgeLocation() = default;

SolitaireGameData SolitaireBridgeLocation::CreateGameData() {
    unbuilt::LocationCall();
    return {};
}
void SolitaireBridgeLocation::OnLevelStart() {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::OnLevelWon(const SolitaireGameData&, bool, int32_t, const Currencies&) {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::UpdateDailyMissions(const FieldDailyMissions& missions) {
    if (Game::Built()) Game::Battlepass().UpdateMissionsValue(DailyMissionConverter::Convert(missions));
}
void SolitaireBridgeLocation::OnConstructLevel(Field*) {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::OnLevelReadyToPlay() {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::TryLevelExit(Field*) {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::OnPreLevelLose(Field*, bool is_losing) {
    (void)is_losing;
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::OnAdditionalCards() {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::OnActivateUndo(Field*) {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::OnActivateJoker() {
    unbuilt::LocationCall();
}
void SolitaireBridgeLocation::RecordCardsLeftCount(int32_t board_cards_count, int32_t lib_count) {
    (void)board_cards_count;
    (void)lib_count;
    unbuilt::LocationCall();
}
bool SolitaireBridgeLocation::IsPlayerCheater() {
    return false;
}
int64_t SolitaireBridgeLocation::GetTimestamp() {
    return Game::Built() ? Game::ServerTime().Now() : 0;
}

} // namespace peaks
