/*
 * Gives the coins a taken card pays by its kind; a kind without a case of its own, such as a plain
 * card, pays CardReward, 1.
 */
#include "cardgame/logic/solitaire_game_data.h"

namespace peaks {

int32_t SolitaireSettingsData::GetRewardForCardType(CardType type) {
    switch (type) {
        case CardType::Joker: return JokerReward;
        case CardType::PoweredCard: return PoweredCardMatchReward;
        case CardType::BombCard: return BombReward;
        case CardType::Lock: return LockReward;
        case CardType::Key: return KeyReward;
        case CardType::BoosterFan: return 5;
        default: return CardReward;
    }
}

} // namespace peaks
