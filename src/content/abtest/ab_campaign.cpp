/*
 * Turns the campaign settings text into ABCampaign objects and answers which of them run now. Init
 * reads the text into plain JSON records, builds one campaign from each and stores it by id. The
 * dictionary owns them, and Find and GetAll hand out bare pointers that last only as long as their
 * entries.
 */
#include "content/abtest/ab_campaign.h"

#include <boost/describe.hpp>

#include <stdexcept>

#include "content/abtest/ab_links.h"
#include "content/server/game_links.h"
#include "core/access/access.h"
#include "engine/base/json_reader.h"

namespace peaks {

BOOST_DESCRIBE_STRUCT(ABCampaignGroupJson, (), (Id, Name, Value))
BOOST_DESCRIBE_STRUCT(ABCampaignJson, (),
                      (Id, Type, Start, Finish, Enabled, Access, DistributionType, Groups, StatisticsMark))
BOOST_DESCRIBE_STRUCT(ABCampaignsJsonDict, (), (List))

ABCampaign::ABCampaign() = default;
// Defined here, where Access is a complete type, as the unique_ptr member needs for deletion.
ABCampaign::~ABCampaign() = default;

ABCampaign::ABCampaign(const ABCampaignJson& json)
    : Id(json.Id),
      Type(json.Type),
      Start(json.Start),
      Finish(json.Finish),
      Enabled(json.Enabled),
      Access(ab_links::TryCreateAccess(json.Access)),
      DistributionType(json.DistributionType),
      StatisticsMark(json.StatisticsMark) {
    for (const auto& group : json.Groups) Groups.push_back({group.Id, group.Name, group.Value});
}

bool ABCampaign::IsAvaialable() const {
    const int64_t now = links::Now();
    // Finish is exclusive: with Start 100 and Finish 200 the campaign can run at 100 and 199 but
    // not at 200.
    return Enabled && Start <= now && now < Finish && (!Access || Access->IsEnabled());
}

void ABCampaignsDict::Init(std::string_view file) {
    ABCampaignsJsonDict json;
    engine::json::Reader reader("abcampaigns_settings");
    if (!engine::json::ReadText(file, json, reader)) throw std::invalid_argument(reader.ErrorText());
    for (const auto& campaign : json.List) {
        // Campaigns before the repeated one are already stored when this throws, so the caller has
        // to drop the dictionary.
        if (dict_.Contains(campaign.Id)) {
            throw std::invalid_argument("abcampaigns_settings: the campaign " + std::to_string(campaign.Id) +
                                        " is listed twice");
        }
        dict_.Set(campaign.Id, std::make_unique<ABCampaign>(campaign));
    }
}

const ABCampaign* ABCampaignsDict::Find(int32_t id) const {
    auto* found = dict_.Find(id);
    return found ? found->get() : nullptr;
}

std::vector<const ABCampaign*> ABCampaignsDict::GetAll() const {
    std::vector<const ABCampaign*> all;
    for (const auto& [id, campaign] : dict_) all.push_back(campaign.get());
    return all;
}

} // namespace peaks
