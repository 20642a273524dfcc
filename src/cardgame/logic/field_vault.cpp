#include "cardgame/logic/field_vault.h"

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/solitaire_bridge.h"
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks {

namespace {
IUIBridge* UI(const Field* field) {
    return field->Bridge ? field->Bridge->UIBridge() : nullptr;
}
} // namespace

FieldVault::FieldVault(peaks::Field* field) : Controller(field) {}

void FieldVault::AddCoins(int32_t coins) {
    if (!enabled_) return;
    coins_count_ += coins;
    if (IUIBridge* ui = UI(Field)) ui->AddCoinsToVault(coins);
}

void FieldVault::AddCurrency(CurrencyType type, int32_t count) {
    // Event currencies are collected even where coins are not.
    currencies_counts_[type] += count;
    if (IUIBridge* ui = UI(Field)) ui->AddCurrencyToVault(type, count);
}

void FieldVault::AddCoinsForCardMatch(Card* card) {
    if (fixed_rewards_) return;
    // The multiplier is the streak's before this match counts; the logic adds the streak after.
    AddCoins(SolitaireSettingsData::GetRewardForCardType(card->Type) * Field->Streaks->RewardMultiplier());
}

void FieldVault::Clear() {
    coins_count_ = 0;
    currencies_counts_ = {};
}

} // namespace peaks
