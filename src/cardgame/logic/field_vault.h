#pragma once

#include <cstdint>

#include "cardgame/logic/controller.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Card;
enum class CurrencyType : int32_t;

// The coins and event currencies won during a level. Matches, the last blast and the special
// kinds pay in; the win reads the totals once. Each addition is shown through the bridge.
class FieldVault : public Controller {
public:
    explicit FieldVault(peaks::Field* field);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void SetFixedRewards(bool fixed) { fixed_rewards_ = fixed; }
    void AddCoins(int32_t coins);
    void AddCurrency(CurrencyType type, int32_t count);
    void AddCoinsForCardMatch(Card* card);
    void Clear() override;

    int32_t CoinsCount() const { return coins_count_; }
    const engine::OrderedMap<CurrencyType, int32_t>& CurrenciesCounts() const { return currencies_counts_; }
    bool Enabled() const { return enabled_; }
    bool FixedRewards() const { return fixed_rewards_; }

private:
    int32_t coins_count_ = 0;
    engine::OrderedMap<CurrencyType, int32_t> currencies_counts_;
    bool enabled_ = false;
    bool fixed_rewards_ = false;
};

} // namespace peaks
