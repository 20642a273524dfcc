#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace peaks {

class Reward;

// Which track of the season pass a reward stands on: the paid one, opened by the golden ticket,
// or the free one.
enum class RewardPosition : int32_t { Top = 0, Bottom = 1 };
BOOST_DESCRIBE_ENUM(RewardPosition, Top, Bottom)

// How a paid reward is drawn on the track: plainly, or as one of three chests.
enum class ChestType : int32_t { None = 0, Base = 1, Second = 2, Third = 3 };
BOOST_DESCRIBE_ENUM(ChestType, None, Base, Second, Third)

// One reward of a track: reached at CountToComplete points, then available, then given.
class DailyMissionReward {
public:
    DailyMissionReward(RewardPosition position, ChestType chest, int32_t count, std::shared_ptr<const Reward> reward);
    virtual ~DailyMissionReward() = default;

    // The first letter of each item's type, the threshold and the track: C100Bottom.
    virtual std::string GetId() const;

    void MakeAvailable() {
        IsGiven = false;
        IsAvailable = true;
    }
    void MakeGiven() {
        IsGiven = true;
        IsAvailable = false;
    }
    void MakeShown() { IsShown = true; }

    RewardPosition Position;
    ChestType Chest;
    bool IsGiven = false;
    bool IsAvailable = false;
    bool IsShown = false;
    int32_t CountToComplete;
    std::shared_ptr<const peaks::Reward> Reward;

protected:
    std::string IdParts() const;
};

// The pass's last reward, past the end of the track.
class DailyMissionFinalReward : public DailyMissionReward {
public:
    DailyMissionFinalReward(RewardPosition position, int32_t count, std::shared_ptr<const peaks::Reward> reward)
        : DailyMissionReward(position, ChestType::None, count, std::move(reward)) {}
    std::string GetId() const override { return "Final" + IdParts(); }
};

} // namespace peaks
