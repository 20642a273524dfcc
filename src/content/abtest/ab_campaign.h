#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/access/access_json.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Access;

// "abcampaigns_settings", as the content server writes it.
struct ABCampaignGroupJson {
    int32_t Id = 0;
    std::string Name;
    std::string Value;
};

struct ABCampaignJson {
    int32_t Id = 0;
    std::string Type;
    int64_t Start = 0;
    int64_t Finish = 0;
    bool Enabled = false;
    AccessJson Access;
    std::string DistributionType;
    std::vector<ABCampaignGroupJson> Groups;
    std::string StatisticsMark;
};

struct ABCampaignsJsonDict {
    std::vector<ABCampaignJson> List;
};

struct ABCampaignGroup {
    int32_t Id = 0;
    std::string Name;
    std::string Value;
};

// One experiment. The game server picks the player's group; the game only asks whether the
// campaign runs now for this player. The distribution and the groups are kept as read.
class ABCampaign {
public:
    int32_t Id = 0;
    std::string Type;
    int64_t Start = 0;
    int64_t Finish = 0;
    bool Enabled = false;
    std::unique_ptr<peaks::Access> Access;
    std::string DistributionType;
    std::string StatisticsMark;
    std::vector<ABCampaignGroup> Groups;

    ABCampaign();
    ~ABCampaign();
    explicit ABCampaign(const ABCampaignJson& json);
    // Enabled, Start <= now < Finish, and the condition holds. A campaign without a condition
    // runs for everyone.
    bool IsAvaialable() const;
};

// The campaigns by id, in file order.
class ABCampaignsDict {
public:
    // Raises std::invalid_argument for text that is not a campaign list or that repeats an id.
    void Init(std::string_view file);
    const ABCampaign* Find(int32_t id) const;
    std::vector<const ABCampaign*> GetAll() const;

private:
    engine::OrderedMap<int32_t, std::unique_ptr<ABCampaign>> dict_;
};

struct ABCampaignState {
    int32_t Group = 0; // 0: none
};

} // namespace peaks
