/*
 * Builds a price from its settings record and pays it through the manager that holds the balance
 * or talks to the store. TryCreate resolves the type name, has the factory make the matching kind
 * and lets that kind's Init read its fields. Coins, gems and currencies debit their manager and
 * report success at once, while cash hands the completion to the purchases manager. Spend does not
 * repeat the check made by CanSpend, so callers ask it first.
 */
#include "economy/price.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "content/purchases/purchases_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "engine/base/log.h"

namespace peaks {
namespace {

std::string TypeName(PriceType type) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<PriceType>>([&](auto member) {
        if (member.value == type) name = member.name;
    });
    return name.empty() ? std::to_string(static_cast<int32_t>(type)) : name;
}

// A member name, or a decimal number taken as the value (the factory rejects one outside the
// enumeration).
PriceType ParseType(const std::string& name) {
    bool found = false;
    PriceType type = PriceType::Free;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<PriceType>>([&](auto member) {
        if (!found && name == member.name) {
            type = member.value;
            found = true;
        }
    });
    if (found) return type;
    int32_t number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The number has to use up the whole text: "3" gives Currency, while "3x" falls through to the
    // error. "9" passes here and is rejected by PriceFactory::Create.
    if (error == std::errc() && end == name.data() + name.size()) return static_cast<PriceType>(number);
    throw std::invalid_argument("Type: unknown price type \"" + name + "\"");
}

} // namespace

std::unique_ptr<Price> Price::TryCreate(const PriceJson* json) {
    if (!json || json->Type.empty()) return nullptr;
    const PriceType type = ParseType(json->Type);
    auto price = PriceFactory::Create(type);
    // Init is virtual, so the kind just created picks the fields it needs from the same record.
    price->Init(type, *json);
    return price;
}

void Price::Init(PriceType type, const PriceJson& json) {
    Type = type;
    Count = json.Count;
}

void Price::Spend(const OnComplete& on_complete) {
    // Runs the kind's own Spend() and then reports true without looking at a result. If that call
    // throws, the completion never runs.
    Spend();
    if (on_complete) on_complete(true);
}

std::string Price::GetBtnText() const {
    return fmt::format("{} {}", TypeName(Type), Count);
}

std::unique_ptr<Price> PriceFactory::Create(PriceType type) {
    switch (type) {
        case PriceType::Cash: return std::make_unique<PriceCash>();
        case PriceType::Coins: return std::make_unique<PriceCoins>();
        case PriceType::Gems: return std::make_unique<PriceGems>();
        case PriceType::Currency: return std::make_unique<PriceCurrency>();
        case PriceType::Free: return std::make_unique<PriceFree>();
    }
    throw std::invalid_argument("PriceFactory cant create Price. Unknown type " +
                                std::to_string(static_cast<int32_t>(type)));
}

void PriceCash::Init(PriceType type, const PriceJson& json) {
    Price::Init(type, json);
    Name = json.Name;
    // The store sets the amount of a cash price, so a count written in the record is dropped.
    Count = 0;
}

bool PriceCash::CanSpend() const {
    return Game::Purchases().ReadyToExecute();
}

void PriceCash::Spend() {
    engine::log::Error("Call Spend(Action<bool> onComplete) instead");
    // The empty callback selects the overload below; a plain Spend() would call itself.
    Spend(OnComplete());
}

void PriceCash::Spend(const OnComplete& on_complete) {
    // Passes the completion on instead of using the base version, which would report success
    // before the store purchase had ended.
    Game::Purchases().Execute(Name, on_complete);
}

std::string PriceCash::GetBtnText() const {
    return Game::Purchases().GetPriceText(Name);
}

std::string PriceCash::GetCurrencyCode() const {
    return Game::Purchases().GetCurrencyCode(Name);
}

double PriceCash::GetPrice() const {
    return Game::Purchases().GetPrice(Name);
}

bool PriceCoins::CanSpend() const {
    // An exact balance is enough: 900 coins pay a price of 900.
    return Game::Coins().Count() >= Count;
}

void PriceCoins::Spend() {
    Game::Coins().Spend(Count);
}

std::string PriceCoins::GetBtnText() const {
    // The tag puts an icon in front of the number, with no space: a count of 900 gives
    // "<sprite=1>900".
    return fmt::format("<sprite=1>{}", Count);
}

bool PriceGems::CanSpend() const {
    return Game::Gems().Count() >= Count;
}

void PriceGems::Spend() {
    Game::Gems().Spend(Count);
}

std::string PriceGems::GetBtnText() const {
    return fmt::format("<sprite=2>{}", Count);
}

void PriceCurrency::Init(PriceType type, const PriceJson& json) {
    Price::Init(type, json);
    CurrencyType = CurrencyHelper::StringToType(json.Name);
}

bool PriceCurrency::CanSpend() const {
    auto& currencies = Game::Currencies();
    // A disabled currency cannot pay, even when its stored balance would cover the count.
    return currencies.IsCurrencyEnabled(CurrencyType) && currencies.GetCount(CurrencyType) >= Count;
}

void PriceCurrency::Spend() {
    Game::Currencies().Spend(CurrencyType, Count);
}

std::string PriceCurrency::GetBtnText() const {
    return fmt::format("{} {}", CurrencyHelper::GetFontIcon(CurrencyType), Count);
}

std::string PriceFree::GetBtnText() const {
    return Game::Texts().Get("Sale_free_button_text");
}

} // namespace peaks
