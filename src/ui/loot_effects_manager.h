#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace peaks {

class SaleSafe;

// UNBUILT: the loot of a won level that flies to its feature on the world map once the player is
// back there. Until the flights are in, an effect only names its kind.
class LootEffect : public engine::Object {
public:
    explicit LootEffect(std::string name) : Name(std::move(name)) {}

    const std::string Name;
};

// The piggy bank's coins of a won level, flying into its sidebar icon.
class SaleSafeLootEffect : public LootEffect {
public:
    explicit SaleSafeLootEffect(SaleSafe* sale);
    ~SaleSafeLootEffect() override;

    engine::Ref<SaleSafe> Sale;
};

// UNBUILT: the loot-effects queue. Until the effects can show, they wait in the queue for the
// next map entry, which does not play them yet.
class LootEffectsManager : public engine::Object {
public:
    void Add(std::unique_ptr<LootEffect> effect) { Effects.push_back(std::move(effect)); }
    // Plays the queued effects one after another; until they can fly they stay queued.
    void TryShow() {}
    // An effect is flying.
    bool IsShowing() const { return false; }

    // In order of arrival.
    std::vector<std::unique_ptr<LootEffect>> Effects;
};

} // namespace peaks
