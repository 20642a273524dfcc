/*
 * Carries out what a completed streak pays. StreakRewardsFactory turns a level's queue entry into
 * a reward object, and Award later acts on the field: card and joker rewards share one helper that
 * puts a new card under the draw pile, while currency goes to the vault.
 */
#include "cardgame/logic/streak_rewards.h"

#include <stdexcept>

#include "cardgame/logic/card.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_cards.h"
#include "cardgame/logic/field_hand.h"
#include "cardgame/logic/field_streaks.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/rank_suit_pair.h"
#include "engine/base/log.h"

namespace peaks {

namespace {

void AwardCardToLibraryBottom(Field* field, CardType type, const RankSuitPair& pair, bool moving) {
    Card* card = field->Cards->Create(type);
    card->InitForLibrary(pair);
    card->Source = CardSource::StreakReward;
    // Must follow InitForLibrary, which sets InLibrary and would overwrite this state. The landing
    // callback puts InLibrary back.
    if (moving) card->State = CardState::MovingToLibrary;
    field->Hand->AddCardToLibraryBottom(card);
    // The reward flies in and joins the bottom of the draw pile, which settles once it has landed.
    // The card is found again by id, since leaving the level mid-flight kills it.
    const int32_t id = card->Id;
    card->PlayCreateAsStreakAwardEffect({field->Streaks.get(), [field, id, moving] {
                                             Card* landed = field->Cards->GetCardById(id);
                                             if (landed && moving) landed->State = CardState::InLibrary;
                                             field->Hand->PlayUpdateLibraryEffect(0, true);
                                         }});
}

} // namespace

void CardStreakReward::Award() {
    // The generator may be unset; the card then gets a default RankSuitPair.
    const auto& generator = field_->Streaks->StreakRewardGenerator();
    const RankSuitPair pair = generator ? generator() : RankSuitPair{};
    AwardCardToLibraryBottom(field_, CardType::Card, pair, true);
}

std::string CardStreakReward::ToString() const {
    return "Карта";
}

void JokerStreakReward::Award() {
    // The joker keeps the InLibrary state that InitForLibrary gives it while it flies in.
    AwardCardToLibraryBottom(field_, CardType::Joker, RankSuitPair{}, false);
}

std::string JokerStreakReward::ToString() const {
    return "Джокер";
}

void GemsStreakReward::Award() {
    engine::log::Info("За этот стрик мы получили бы алмазы ({}), но такой стрик еще не реализован", GemsAmount);
}

CurrencyStreakReward::CurrencyStreakReward(const CurrencyStreakSettings& settings, Field* field)
    : StreakReward(StreakRewardType::Currency),
      Settings(settings),
      field_(field),
      current_reward_count_(settings.BaseCount) {}

void CurrencyStreakReward::Award() {
    // Pays first and raises afterwards, so with BaseCount 3 and Increment 2 successive claims pay
    // 3, 5 and 7. Between claims, CurrentRewardCount is the amount of the next one.
    field_->Vault->AddCurrency(Settings.Type, current_reward_count_);
    current_reward_count_ += Settings.Increment;
}

// The caller owns the reward. Card and joker rewards keep the bare field pointer, so the field
// must outlive them.
std::unique_ptr<StreakReward> StreakRewardsFactory::Create(const StreakRewardSettings& settings, Field* field) {
    switch (settings.Type) {
        case StreakRewardType::Card: return std::make_unique<CardStreakReward>(field);
        case StreakRewardType::Joker: return std::make_unique<JokerStreakReward>(field);
        case StreakRewardType::Gems: return std::make_unique<GemsStreakReward>(settings.GemsAmount);
        default: throw std::out_of_range("type");
    }
}

} // namespace peaks
