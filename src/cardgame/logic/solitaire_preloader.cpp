#include "cardgame/logic/solitaire_preloader.h"

#include <algorithm>

#include "cardgame/logic/solitaire_level_data.h"

namespace peaks {

namespace {

// Templates that every level may need, whatever lies on its board. Draw piles hold plain cards on
// every level, and bubbles and lottery tickets make glows, so those views are always loaded.
constexpr const char* kFixedIds[] = {
    "BoosterFanCardView",
    "DestroyByFanParticlesView",
    "CardCreateParticlesView",
    "CardHighlightView",
    "CoinsView",
    "CompleteLevelEffectViewSprite",
    "JokerCardView",
    "GoldCardView",
    "LotteryCardView",
    "MagicHatView",
    "MagicHatTrailView",
    "GoldCardTrailView",
    "CardView",
    "CardGlowView",
};

std::vector<const char*> IdsFor(CardType type) {
    switch (type) {
        case CardType::PoweredCard: return {"PoweredCardView"};
        case CardType::BombCard: return {"BombCardView"};
        case CardType::Lock: return {"LockCardView"};
        case CardType::Key: return {"KeyCardView"};
        case CardType::UnstableCard: return {"UnstableCardView"};
        case CardType::HalfJoker: return {"HalfJokerView"};
        case CardType::WildJoker: return {"WildJokerView"};
        case CardType::BubblesCard: return {"BubblesCardView", "EmptyBubbleView", "CoinBubbleView"};
        case CardType::BubblesFan: return {"BubblesFanCardView", "EmptyBubbleView", "CoinBubbleView"};
        case CardType::Curtain: return {"CurtainCardView"};
        case CardType::Petard: return {"PetardCardView"};
        case CardType::Cloud: return {"CloudCardView"};
        case CardType::Gift: return {"GiftCardView"};
        case CardType::Ladybug: return {"LadybugCardView"};
        case CardType::MagicBall: return {"MagicBallCardView", "MagicBallSwapView"};
        case CardType::Magnet: return {"MagnetCardView"};
        default: return {}; // plain cards and the kinds of the fixed list
    }
}

} // namespace

std::vector<std::string> SolitairePreloader::GetIdsToLoad(const SolitaireLevelData& level) {
    std::vector<std::string> ids(std::begin(kFixedIds), std::end(kFixedIds));
    std::vector<std::string> collected;
    for (const CardData& card : level.Cards)
        for (const char* id : IdsFor(card.Type))
            if (std::find(collected.begin(), collected.end(), id) == collected.end()) collected.emplace_back(id);
    ids.insert(ids.end(), collected.begin(), collected.end());
    return ids;
}

} // namespace peaks
