/*
 * Builds the wheel's variants from the settings, prices a spin in tickets, draws the winning
 * sector and opens the popup that shows it. The ticket balance belongs to the currencies manager;
 * the challenge's own state adds just the number of spins. GetWinningSector gives a 0-based place,
 * which GetRewardByWinningSector turns back into a reward and so needs the same unit.
 */
#include "events/challenge_fortune_wheel.h"

#include <stdexcept>

#include "core/access/access.h"
#include "core/dict_utils.h"
#include "core/game.h"
#include "economy/currencies_manager.h"
#include "economy/currency_type.h"
#include "economy/price.h"
#include "economy/reward.h"
#include "engine/services/random_source.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "events/challenge_settings.h"
#include "popups/events/fortune_wheel_popup.h"
#include "ui/loot_effects_manager.h"
#include "ui/panels/hud/fortune_wheel_panel.h"

namespace peaks {

namespace {

const ChallengeFortuneWheelSettings& WheelOf(const ChallengeSettings& settings) {
    const auto* wheel = dynamic_cast<const ChallengeFortuneWheelSettings*>(&settings);
    if (!wheel) throw std::invalid_argument("the challenge \"" + settings.Id + "\" needs fortune-wheel settings");
    return *wheel;
}

std::shared_ptr<const ChallengeSettings> DefaultWheelSettings() {
    auto settings = std::make_shared<ChallengeFortuneWheelSettings>();
    settings->Id = ChallengesIds::FortuneWheel;
    settings->Type = ChallengesIds::FortuneWheel;
    settings->Currency.Id = CurrencyType::FortuneTickets;
    return settings;
}

} // namespace

// The spin count is saved under "TicketsCount", so the value there is not a ticket balance;
// SetState must read the same key.
engine::json::object ChallengeFortuneWheelState::GetState() const {
    engine::json::object state = ChallengeState::GetState();
    state["TicketsCount"] = SpinsCount;
    return state;
}

void ChallengeFortuneWheelState::SetState(const engine::json::object* state) {
    ChallengeState::SetState(state);
    if (state) SpinsCount = DictUtils::ReadInt(*state, "TicketsCount", 0);
}

// The static_cast holds because the base is handed a ChallengeFortuneWheelState. Settings is used
// instead of the parameter, which has been moved from by then.
ChallengeFortuneWheel::ChallengeFortuneWheel(std::shared_ptr<const ChallengeSettings> settings)
    : Challenge(std::move(settings), std::make_unique<ChallengeFortuneWheelState>()),
      state_(static_cast<ChallengeFortuneWheelState&>(State)),
      wheel_settings_(WheelOf(Settings)) {
    for (const FortuneWheelsSettingsItem& row : wheel_settings_.Wheels) {
        FortuneWheelUnit unit;
        unit.Price = peaks::Price::TryCreate(row.Price);
        unit.Ratio = row.Ratio;
        for (const FortuneWheelSectorsSettings& sector : row.Sectors)
            unit.Sectors.push_back({sector.Number, sector.Mass, peaks::Reward::TryCreate(sector.Reward), sector.Icon});
        Units.push_back(std::move(unit));
    }
}

ChallengeFortuneWheel::ChallengeFortuneWheel() : ChallengeFortuneWheel(DefaultWheelSettings()) {}

ChallengeFortuneWheel::~ChallengeFortuneWheel() = default;

int32_t ChallengeFortuneWheel::TicketsCount() const {
    return Game::Currencies().GetCount(CurrencyType::FortuneTickets);
}

// Rows are tried in order, and a row whose condition is absent or fails is passed over. If none
// holds, the first row's cost applies all the same, so the row in front doubles as the default.
int32_t ChallengeFortuneWheel::GetCurrentTicketsToSpin() const {
    const auto& rows = wheel_settings_.TicketsToSpin;
    if (rows.empty()) throw std::out_of_range("the fortune wheel has no spin costs");
    for (const FortuneWheelTicketsBySpinsCount& row : rows) {
        auto condition = Access::TryCreate(&row.Access);
        if (condition && condition->IsEnabled()) return row.TicketsCount;
    }
    return rows.front().TicketsCount;
}

// A spin can be bought just when tickets are short: at a cost of 10, 9 tickets allow buying, given
// a connection, and 10 allow a ticket spin instead.
bool ChallengeFortuneWheel::CanSpinByCash() const {
    return TicketsCount() < GetCurrentTicketsToSpin() && engine::Services::Network().InternetReachable();
}

bool ChallengeFortuneWheel::CanSpinByTickets() const {
    return TicketsCount() >= GetCurrentTicketsToSpin();
}

int32_t ChallengeFortuneWheel::GetTicketsRemaining() const {
    return GetCurrentTicketsToSpin() - TicketsCount();
}

const Price* ChallengeFortuneWheel::GetPriceByRatio(const std::string& ratio) const {
    for (const FortuneWheelUnit& unit : Units)
        if (unit.Ratio == ratio) return unit.Price.get();
    return nullptr;
}

// Draws r from 1 to the total mass and returns the sector where the running sum first reaches it.
// Masses 2, 0 and 3 give r from 1 to 5: 1 and 2 pick the first sector, 3 to 5 the third, and the
// zero one cannot win. Negative masses count as 0 in both loops alike, or the sums would disagree.
int32_t ChallengeFortuneWheel::GetWinningSector(const FortuneWheelUnit& unit) const {
    int64_t total = 0;
    for (const auto& sector : unit.Sectors) total += std::max(sector.Mass, 0);
    if (total <= 0) return -1;
    const int32_t r = engine::Services::Random().Range(1, static_cast<int32_t>(total) + 1);
    int64_t running = 0;
    for (const auto& sector : unit.Sectors) {
        running += std::max(sector.Mass, 0);
        if (running >= r) return sector.Number - 1;
    }
    return -1;
}

std::shared_ptr<Reward> ChallengeFortuneWheel::GetRewardByWinningSector(const FortuneWheelUnit& unit,
                                                                        int32_t winning_sector) const {
    for (const auto& sector : unit.Sectors)
        if (sector.Number == winning_sector + 1) return sector.Reward;
    return nullptr;
}

void ChallengeFortuneWheel::OnSpin() {
    ++state_.SpinsCount;
}

void ChallengeFortuneWheel::SetPanel(FortuneWheelPanel* panel) {
    Panel = panel;
}

void ChallengeFortuneWheel::SpinOnceWithUnit(const FortuneWheelUnit& unit, engine::Callback<void()> on_close) {
    FortuneWheelPopup::OpenToAutoSpin(this, unit, std::move(on_close));
}

// Neither a duration nor a finish time is looked at, so after a start only the manager's switch
// turns the wheel off.
bool ChallengeFortuneWheel::IsActive() const {
    return State.StartTime > 0 && ManagerEnabled();
}

void ChallengeFortuneWheel::Start(int64_t time, int32_t levels_completed) {
    Challenge::Start(time, levels_completed);
    Game::Currencies().Add(CurrencyType::FortuneTickets, kTicketsAtStart);
}

// Stays false while a ticket flight is waiting to be shown, even with enough tickets.
bool ChallengeFortuneWheel::WantsOpenProgressPopup() const {
    return TicketsCount() >= GetCurrentTicketsToSpin() &&
           !Game::LootEffects().HasNotShownEffect<FortuneWheelLootEffect>();
}

void ChallengeFortuneWheel::OpenProgressPopup() {
    FortuneWheelPopup::Open(this, nullptr);
}

void ChallengeFortuneWheel::OpenPopup() {
    if (TicketsCount() < GetCurrentTicketsToSpin()) return;
    FortuneWheelPanel* panel = Panel.Peek();
    // Without a living panel the popup gets an empty callback, as there is no view to refresh.
    FortuneWheelPopup::Open(this, panel ? engine::Callback<void()>(panel, &FortuneWheelPanel::UpdateView) : nullptr);
}

void ChallengeFortuneWheel::UpdateAfterWinLevel(const Currencies& currencies) {
    const int32_t* count = currencies.Find(Settings.Currency.Id);
    if (!count) return;
    // The tickets come with the level's win reward; this only flies them to the panel.
    Game::LootEffects().Add(std::make_unique<FortuneWheelLootEffect>(this, *count));
}

} // namespace peaks
