#pragma once

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace peaks {

class ChallengeFortuneWheel;
class KivTween;
class LootFlyEffect;
class PulseEffect;
class ResLoader;
class SaleSafe;

// Loot of a won level that belongs to a map feature (keys, wheel tickets, the piggy bank's
// coins). The level cannot show where it goes, so it waits here and flies from the middle of
// the screen to the feature's icon once the player is back on the map.
class LootEffect : public engine::Object {
public:
    using Done = engine::Callback<void()>;

    explicit LootEffect(std::string name);
    ~LootEffect() override;

    virtual bool CanShow() const = 0;
    virtual void Show(Done callback) = 0;
    virtual std::vector<std::string> GetIdsToLoad() const = 0;

    const std::string Name;
    bool IsShowing = false;

protected:
    // Flies count views of the prefab to the target, hits it after hit_after seconds and calls
    // back when the flight is over. The safe's coins leave a little later than the rest.
    void Fly(const std::string& prefab, const glm::vec3& target, int count, float hit_after, float fly_delay,
             engine::Callback<void()> on_hit, Done callback);

private:
    void StartFlight();
    void OnFlightComplete();

    KivTween* tween_ = nullptr;
    std::unique_ptr<LootFlyEffect> flight_;
    std::string prefab_;
    glm::vec3 target_{0.0f};
    int count_ = 0;
    Done callback_;
};

// Chest keys won in a level, into the chests adventure's icon.
class ChestsLootEffect : public LootEffect {
public:
    static constexpr float HitDelay = 1.2f;

    explicit ChestsLootEffect(int count) : LootEffect("ChestsLootEffect"), Count(count) {}

    bool CanShow() const override;
    void Show(Done callback) override;
    std::vector<std::string> GetIdsToLoad() const override;

    const int Count;
};

// Fortune-wheel tickets won in a level, into the wheel's panel.
class FortuneWheelLootEffect : public LootEffect {
public:
    static constexpr float HitDelay = 1.2f;

    FortuneWheelLootEffect(ChallengeFortuneWheel* challenge, int count);
    ~FortuneWheelLootEffect() override;

    bool CanShow() const override { return Count > 0; }
    void Show(Done callback) override;
    std::vector<std::string> GetIdsToLoad() const override;

    engine::Ref<ChallengeFortuneWheel> Challenge;
    const int Count;
    // Set when the tickets hit the panel; until then they are owned but not shown on it.
    bool Landed = false;

private:
    std::unique_ptr<PulseEffect> pulse_;
};

// The piggy bank's coins of a won level, flying into its sidebar icon.
class SaleSafeLootEffect : public LootEffect {
public:
    static constexpr float Delay = 0.25f;
    static constexpr float HitDelay = 1.45f;

    explicit SaleSafeLootEffect(SaleSafe* sale);
    ~SaleSafeLootEffect() override;

    bool CanShow() const override;
    void Show(Done callback) override;
    std::vector<std::string> GetIdsToLoad() const override;

    engine::Ref<SaleSafe> Sale;
};

// The loot waiting for the map. Each kind loads its resources once; the input stays locked
// while loot flies, and the map entry waits while anything shows.
class LootEffectsManager : public engine::Object {
public:
    LootEffectsManager();
    ~LootEffectsManager() override;

    void Add(std::unique_ptr<LootEffect> effect);
    void TryShowListEffects();
    void OnShowEffectsComplete();
    bool IsShowing() const;
    // Wheel tickets already granted whose flight to the wheel's panel has not landed yet.
    int TicketsToLand() const;

    template <class T>
    bool HasNotShownEffect() const {
        for (const auto& effect : Effects)
            if (dynamic_cast<const T*>(effect.get()) && !effect->IsShowing) return true;
        return false;
    }

    // In order of arrival.
    std::vector<std::unique_ptr<LootEffect>> Effects;
    std::vector<std::string> LoadedEffectsNames;
    MouseLocker Mouse{"LootEffects"};

private:
    void OnLoaded(ResLoader* loader);

    // Effects whose resources are still loading, not yet in the queue.
    std::vector<std::pair<ResLoader*, std::unique_ptr<LootEffect>>> loading_;
    // The effects of the last pass, let go once their callbacks have returned.
    std::vector<std::unique_ptr<LootEffect>> finished_;
    KivTween* cleanup_ = nullptr;
};

} // namespace peaks
