/*
 * Answers questions about the player, the levels and the live events by asking the managers of the
 * Game registry at the moment of the call. Each such read first checks Game::Built, because
 * reports may also be made without a registry; then it gives a neutral answer such as 0, null or
 * None. The main road and the timestamps are the exception: they fall back to objects kept in this
 * instance. One instance is current at a time, and Set replaces it.
 */
#include "content/statistics/game_facts.h"

#include "content/abtest/ab_campaigns_manager.h"
#include "content/purchases/purchases_manager.h"
#include "content/statistics/solitaire_statistics.h"
#include "core/game.h"
#include "core/player/cheater_checker.h"
#include "core/player/player_manager.h"
#include "economy/boosters_manager.h"
#include "economy/buying_settings.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/game_factor.h"
#include "economy/game_factors_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/price.h"
#include "economy/timestamps_manager.h"
#include "events/adventure.h"
#include "events/adventures_manager.h"
#include "events/challenge.h"
#include "events/challenge_fortune_wheel.h"
#include "events/challenge_hat.h"
#include "events/challenges_manager.h"
#include "events/levels_road_adventure.h"
#include "events/tournament_gold_cards_adventure.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"

namespace peaks {

namespace {
// Hands out the owning pointer by reference so that Set can replace the object. As a
// function-local static it is created on first use, whatever the order in which other globals are
// initialized.
std::unique_ptr<GameFacts>& Installed() {
    static std::unique_ptr<GameFacts> facts = std::make_unique<GameFacts>();
    return facts;
}
// There may be no current or previous location, which is reported as None.
LocationId IdOf(const Location* location) {
    return location ? location->Id() : LocationId::None;
}
} // namespace

GameFacts::GameFacts() = default;
// Defined here, where LevelsManager and SolitaireStatistics are complete; the header only declares
// them, and the unique_ptr members need the full types to delete them.
GameFacts::~GameFacts() = default;

GameFacts& GameFacts::Current() {
    return *Installed();
}

void GameFacts::Set(std::unique_ptr<GameFacts> facts) {
    // The previous object is destroyed here, together with its fallback road, timestamps and
    // unfinished level. References from Current and pointers into those members must not be kept
    // across this call.
    Installed() = facts ? std::move(facts) : std::make_unique<GameFacts>();
}

int32_t GameFacts::SessionNum() {
    return Game::Built() ? Game::Player().SessionNum : 0;
}
int32_t GameFacts::Coins() {
    return Game::Built() ? Game::Coins().Count() : 0;
}
int32_t GameFacts::Gems() {
    return Game::Built() ? Game::Gems().Count() : 0;
}
int32_t GameFacts::Lives() {
    return Game::Built() ? Game::Lives().Count() : 0;
}
int64_t GameFacts::LivesInfinLeft() {
    return Game::Built() ? Game::Lives().Infin.CalcLeftVisible() : 0;
}
int32_t GameFacts::LivesPrice() {
    if (!Game::Built()) return 0;
    const auto& price = Game::Lives().Settings.Buying.Price;
    // Lives may have no price set; 0 then stands for "no price" and can't be told from a price of
    // zero.
    return price ? price->Count : 0;
}
namespace {
int32_t PriceCount(const BuyingSettings& buying) {
    return buying.Price ? buying.Price->Count : 0;
}
} // namespace

int32_t GameFacts::BoosterCount(BoosterId id) {
    return Game::Built() ? Game::Boosters().GetCount(id) : 0;
}
int32_t GameFacts::BoosterPrice(BoosterId id) {
    // Find gives null for a booster without settings, so an unknown id, a missing price and a
    // missing registry all end as 0.
    const BoosterSettings* settings = Game::Built() ? Game::Boosters().Settings.Find(id) : nullptr;
    return settings ? PriceCount(settings->Buying) : 0;
}
int32_t GameFacts::PrestartBoosterCount(PrestartBoosterId id) {
    return Game::Built() ? Game::PrestartBoosters().GetCount(id) : 0;
}
int32_t GameFacts::PrestartBoosterStoredCount(PrestartBoosterId id) {
    // Reads the count in the state entry itself instead of asking the manager's GetCount as
    // PrestartBoosterCount does. An id without an entry counts as 0.
    const PrestartBoosterStates* states = Game::Built() ? Game::PrestartBoosters().States.Find(id) : nullptr;
    return states ? states->Count : 0;
}
int32_t GameFacts::PrestartBoosterPrice(PrestartBoosterId id) {
    const PrestartBoosterSettings* settings = Game::Built() ? Game::PrestartBoosters().Settings.Find(id) : nullptr;
    return settings ? PriceCount(settings->Buying) : 0;
}
bool GameFacts::PrestartBoosterInfin(PrestartBoosterId id) {
    return Game::Built() && Game::PrestartBoosters().IsInfin(id);
}
std::string GameFacts::LastGameFactorName() {
    // Null both without a registry and when there is no last activated factor; both are reported
    // as "None".
    const GameFactor* factor = Game::Built() ? Game::GameFactors().LastActivatedFactor : nullptr;
    return factor ? factor->GetStatisticsName() : "None";
}

int32_t GameFacts::CurrencyCount(CurrencyType type) {
    return Game::Built() ? Game::Currencies().GetCount(type) : 0;
}
int32_t GameFacts::CurrencyTotalCount(CurrencyType type) {
    return Game::Built() ? Game::Currencies().GetTotalCount(type) : 0;
}
int32_t GameFacts::PurchasesMade() {
    return Game::Built() ? Game::Purchases().PurchasesMade() : 0;
}
LocationId GameFacts::CurrentLocation() {
    return Game::Built() ? IdOf(Game::Locations().Current()) : LocationId::None;
}
LocationId GameFacts::PreviousLocation() {
    return Game::Built() ? IdOf(Game::Locations().Previous()) : LocationId::None;
}

// The pointer isn't owned by the caller and is null without a registry, so it has to be checked,
// unlike the reference from MainRoad.
LevelsManager* GameFacts::SolitaireLevels() {
    return Game::Built() ? Game::Locations().Solitaire().LevelsManager : nullptr;
}

int32_t GameFacts::SolitaireLevelNumber() {
    return Game::Built() ? Game::Locations().Solitaire().Data.LevelNumber : 0;
}

int32_t GameFacts::CardsInLibrary() {
    return Game::Built() ? Game::Locations().Solitaire().GetCardsNumInLibrary() : 0;
}

int32_t GameFacts::CardsOnBoard() {
    return Game::Built() ? Game::Locations().Solitaire().GetCardsNumOnBoard() : 0;
}

LevelsManager& GameFacts::MainRoad() {
    if (Game::Built()) return Game::Levels();
    // Built on the first request and kept, so later calls without a registry see the same road and
    // its changes. Once the registry exists, Game::Levels() answers instead and nothing is carried
    // over from this one.
    if (!main_road_) {
        main_road_ = std::make_unique<LevelsManager>();
        // Marks the substitute as the main road, so code that tests this setting treats it like
        // the real one.
        main_road_->Settings.IsMainRoad = true;
    }
    return *main_road_;
}

// The three timestamp methods must choose their store by the same test, or a time written by one
// would be invisible to the others. Times set before the registry is built stay in timestamps_ and
// aren't copied over.
bool GameFacts::HasTimestamp(TimestampId id) {
    return Game::Built() ? Game::Timestamps().Has(id) : timestamps_.Contains(id);
}
int64_t GameFacts::GetTimestamp(TimestampId id) {
    if (Game::Built()) return Game::Timestamps().Get(id);
    const int64_t* time = timestamps_.Find(id);
    // Without a registry, an id that was never set reads as 0, the same as a stored 0;
    // HasTimestamp tells the two apart. After SetTimestamp(id, 500) this returns 500.
    return time ? *time : 0;
}
void GameFacts::SetTimestamp(TimestampId id, int64_t time) {
    if (Game::Built()) {
        Game::Timestamps().Set(id, time);
    } else {
        timestamps_.Set(id, time);
    }
}

std::optional<std::string> GameFacts::CampaignStatisticsMark(int32_t campaignId) {
    if (!Game::Built()) return std::nullopt;
    const ABCampaign* campaign = Game::AbCampaigns().GetSettings(campaignId);
    // No value means that the campaign has no settings; a campaign with an empty mark still gives
    // a value, the empty string.
    if (!campaign) return std::nullopt;
    return campaign->StatisticsMark;
}

const SolitaireStatistics* GameFacts::UnfinishedLevel() {
    if (!Game::Built()) return nullptr;
    // Every call with a registry builds a new object and destroys the last one, so a returned
    // pointer is good only until the next call. It is non-null even if no level was left
    // unfinished, so the pointer alone doesn't answer that.
    unfinished_ = std::make_unique<SolitaireStatistics>();
    unfinished_->SetState(&Game::CheaterChecker().GetState());
    return unfinished_.get();
}

namespace {
// The registered adventure of that kind; none without a registry or when it is not registered.
template <class T>
T* FindKind(const char* id) {
    if (!Game::Built() || !Game::Adventures().HasAdventure(id)) return nullptr;
    return Game::Adventures().GetAdventure<T>(id);
}
} // namespace

LevelsManager* GameFacts::LevelsRoadLevels() {
    const auto* road = FindKind<LevelsRoadAdventure>(LevelsRoadAdventure::kId);
    // Null has two causes: the adventure isn't registered, or it has no levels manager at the
    // moment.
    return road ? road->LevelsManager.get() : nullptr;
}
const Adventure* GameFacts::FindActiveAdventure(const std::string& id) {
    const Adventure* adventure = FindAdventure(id);
    // An adventure that is registered but not active gives null here, while FindAdventure still
    // returns it.
    return adventure && adventure->IsActive() ? adventure : nullptr;
}
const Adventure* GameFacts::FindAdventure(const std::string& id) {
    // GetAdventure returns a reference and so can't express "absent"; that is why HasAdventure is
    // asked first.
    if (!Game::Built() || !Game::Adventures().HasAdventure(id)) return nullptr;
    return &Game::Adventures().GetAdventure(id);
}
int32_t GameFacts::TournamentPlace() {
    const auto* tournament = FindKind<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
    // FindKind doesn't test for activity, so a registered but inactive tournament is still asked
    // for its place.
    return tournament ? tournament->GetPlace() : 0;
}
int32_t GameFacts::GoldCardsToSpawn() {
    const auto* tournament = FindKind<TournamentGoldCardsAdventure>(TournamentGoldCardsAdventure::kId);
    return tournament ? tournament->GetCardsCountToSpawn() : 0;
}
int32_t GameFacts::LevelsRoadCompleted() {
    const auto* road = FindKind<LevelsRoadAdventure>(LevelsRoadAdventure::kId);
    return road ? road->NumLevelsCompleted() : 0;
}

namespace {
// T defaults to the base class; callers name the derived type when they need its own methods. The
// result is null without a registry, when the challenge isn't found and when it is inactive.
template <class T = Challenge>
T* ActiveChallenge(ChallengeType type) {
    if (!Game::Built()) return nullptr;
    T* challenge = Game::Challenges().Find<T>(type);
    return challenge && challenge->IsActive() ? challenge : nullptr;
}
} // namespace

std::optional<int32_t> GameFacts::ActivePumpkinLevels() {
    const Challenge* pumpkin = ActiveChallenge(ChallengeType::Pumpkin);
    // The optional keeps an active challenge with 0 completed levels apart from an inactive one,
    // which gives no value.
    return pumpkin ? std::optional<int32_t>(pumpkin->CalcLevelsCompleted()) : std::nullopt;
}
std::optional<int32_t> GameFacts::ActiveHatStage() {
    const auto* hat = ActiveChallenge<ChallengeHat>(ChallengeType::Hat);
    return hat ? std::optional<int32_t>(hat->GetCurrentStage()) : std::nullopt;
}
bool GameFacts::FortuneWheelActive() {
    return ActiveChallenge<ChallengeFortuneWheel>(ChallengeType::FortuneWheel) != nullptr;
}
int32_t GameFacts::FortuneWheelTickets() {
    // Looks the wheel up directly rather than through ActiveChallenge, so its tickets are reported
    // even while it is inactive. A result of 0 means no tickets or no wheel.
    const auto* wheel =
        Game::Built() ? Game::Challenges().Find<ChallengeFortuneWheel>(ChallengeType::FortuneWheel) : nullptr;
    return wheel ? wheel->TicketsCount() : 0;
}
int64_t GameFacts::FortuneWheelStartNumber() {
    // Like the tickets, the start number doesn't depend on the wheel being active.
    const auto* wheel =
        Game::Built() ? Game::Challenges().Find<ChallengeFortuneWheel>(ChallengeType::FortuneWheel) : nullptr;
    return wheel ? wheel->StartNumber() : 0;
}

} // namespace peaks
