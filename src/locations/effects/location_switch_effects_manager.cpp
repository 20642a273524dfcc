/*
 * Picks the transition for a move between two locations and supplies an effect object for it. Get
 * asks ChooseType for the kind, takes a pooled effect of that kind or has the factory make one,
 * and passes it a callback to ReturnToPool. The manager owns the effects it makes, while the pool
 * holds plain pointers to those that are free.
 */
#include "locations/effects/location_switch_effects_manager.h"

#include <stdexcept>

#include "locations/effects/location_switch_effect_black_screen.h"
#include "locations/effects/location_switch_effect_complete_chapters.h"
#include "locations/effects/location_switch_effect_guide.h"
#include "locations/location.h"

namespace peaks {

std::unique_ptr<LocationSwitchEffect> LocationSwitchEffectsFactory::Create(LocationSwitchEffectType type) {
    switch (type) {
        case LocationSwitchEffectType::Empty: return std::make_unique<LocationSwitchEffectEmpty>();
        case LocationSwitchEffectType::BlackScreen: return std::make_unique<LocationSwitchEffectBlackScreen>();
        case LocationSwitchEffectType::Guide: return std::make_unique<LocationSwitchEffectGuide>();
        case LocationSwitchEffectType::GuideToMiniGame: return std::make_unique<LocationSwitchEffectGuideToMiniGame>();
        case LocationSwitchEffectType::CompleteChapters:
            return std::make_unique<LocationSwitchEffectCompleteChapters>();
    }
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

LocationSwitchEffectsManager::LocationSwitchEffectsManager() = default;

LocationSwitchEffectsManager::~LocationSwitchEffectsManager() = default;

LocationSwitchEffect* LocationSwitchEffectsManager::Get(Location* prev, Location* next) {
    const LocationSwitchEffectType type = ChooseType(prev, next);
    LocationSwitchEffect* effect = nullptr;
    if (Pool.Has(type)) {
        effect = Pool.Take(type);
    } else {
        // Growing the vector moves only the unique_ptrs, so pointers already handed out or pooled
        // stay valid.
        effects_.push_back(LocationSwitchEffectsFactory::Create(type));
        effect = effects_.back().get();
    }
    effect->Reborn(type, next, {this, &LocationSwitchEffectsManager::ReturnToPool});
    return effect;
}

LocationSwitchEffectType LocationSwitchEffectsManager::ChooseType(const Location* prev, const Location* next) {
    if (!prev || !next) return LocationSwitchEffectType::Empty;
    // The place being left is tested first: going from the load screen straight to the mini-game
    // gives BlackScreen, not GuideToMiniGame.
    if (prev->Id() == LocationId::LoadScreen || prev->Id() == LocationId::IntroCartoon) {
        return LocationSwitchEffectType::BlackScreen;
    }
    if (next->Id() == LocationId::MiniGame) return LocationSwitchEffectType::GuideToMiniGame;
    return LocationSwitchEffectType::Guide;
}

void LocationSwitchEffectsManager::ReturnToPool(LocationSwitchEffect* effect) {
    // The effect is filed under the Type it carries on return, which must match the key Get looks
    // up.
    Pool.Push(effect->Type, effect);
}

} // namespace peaks
