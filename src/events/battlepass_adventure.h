#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "events/adventure.h"
#include "events/adventure_settings.h"

namespace peaks {

class BattlepassManager;

// What one horizontal layer of the season's track holds.
enum class LayerType : int32_t {
    BackgroundTiles = 0,
    Rewards = 1,
    Markers = 2,
    DecorationMultiple = 3,
    DecorationSingle = 4,
    Vehicle = 5,
    FinalReward = 6
};
BOOST_DESCRIBE_ENUM(LayerType, BackgroundTiles, Rewards, Markers, DecorationMultiple, DecorationSingle, Vehicle,
                    FinalReward)

// One layer of the track: the templates its pieces are made from, the width of a piece, the
// paddings at both ends and the spacing between pieces.
struct Layer {
    LayerType Type = LayerType::BackgroundTiles;
    std::vector<std::string> Prefabs;
    float Width = 0;
    float LeftPadding = 0;
    float Spacing = 0;
    float RightPadding = 0;
};
BOOST_DESCRIBE_STRUCT(Layer, (), (Type, Prefabs, Width, LeftPadding, Spacing, RightPadding))

// The season pass in the adventures list: when its sidebar icon shows, the pause after a season,
// and the track that its location draws.
class BattlepassAdventureSettings : public AdventureSettings {
public:
    std::optional<AccessJson> IconAccess;
    int64_t CooldownTime = 86400;
    std::vector<Layer> Layers;
    std::string LayersContainer;
    float Velocity = 0;

    int64_t GetCooldownTime() const { return CooldownTime; }
    const std::vector<Layer>& GetLayers() const { return Layers; }
    const std::string& GetLayersContainer() const { return LayersContainer; }
    float GetVelocity() const { return Velocity; }
};
BOOST_DESCRIBE_STRUCT(BattlepassAdventureSettings, (AdventureSettings),
                      (IconAccess, CooldownTime, Layers, LayersContainer, Velocity))

// A season of the pass. Its window is the season; the work of the season lies in the pass's
// manager (Game::Battlepass()), which this starts and finishes.
class BattlepassAdventure : public Adventure {
public:
    static constexpr const char* kId = "Battlepass";

    explicit BattlepassAdventure(std::shared_ptr<const BattlepassAdventureSettings> settings);
    BattlepassAdventure();
    ~BattlepassAdventure() override;

    // Running from the start up to the end (the finish once there is one), unless finishable.
    bool IsActive() const override;
    engine::json::object GetState() const override;
    void SetState(const engine::json::object* state) override;
    void OnSidebarClick() override;
    void OnStart() override;
    void OnIconAppear() override;
    // The icon shows by its own condition, whether or not a season runs.
    bool CanShowIcon() const override;
    // A season is lost unless every free reward was taken or reached.
    bool IsLost() const override;
    int32_t GetProgress() const override;

    // When the next season may start: the finish (or the end, before one) plus the cooldown.
    int64_t GetRemainingTimeToStart() const;
    // The season's end: records the finish, then has the manager hand out what is left.
    void Finish();
    // Every reward is taken: the season may end now.
    void FinishEarlier() { CanBeFinished = true; }

    // The season's rewards are all taken and it may end before its time.
    bool CanBeFinished = false;
    std::unique_ptr<peaks::Access> IconAccess;
    const std::shared_ptr<const BattlepassAdventureSettings> Settings;
    BattlepassManager& Manager() const;
};

} // namespace peaks
