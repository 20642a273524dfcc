#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/abtest/ab_campaign.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace boost::json {
class object;
}

namespace peaks {

class ABCampaignGroupResponse;
class ResLoader;
struct ServerError;

// The player's groups, by campaign id. Stored as {"7": {"group": 2}, ...}.
class ABCampaignsStateDict {
public:
    engine::OrderedMap<int32_t, ABCampaignState> Items;
};

using ABCampaignsCompletion = engine::Callback<void(const std::vector<ABCampaignGroupResponse>*)>;

// Asks the game server for a group in every campaign that runs for this player and has none yet,
// and keeps what it answers. It ends exactly once: with the server's list, or with nothing when
// there was nothing to ask, the server is switched off or the request failed.
class ABCampaignsChecker : public engine::Object {
public:
    void Check(const ABCampaignsDict& settings, ABCampaignsStateDict& states, ABCampaignsCompletion on_complete);

private:
    void OnReply(const class ABCampaignsResponse& response);
    void OnFailed(const ServerError& error);
    void Complete(const std::vector<ABCampaignGroupResponse>* campaigns);

    ABCampaignsCompletion on_create_;
    ABCampaignsStateDict* states_ = nullptr;
    bool waiting_ = false;
};

// Splits the players into groups for experiments. The campaigns come from the content server;
// the groups the game server hands out are kept in the saved game, and any feature can differ by
// group through the campaign-group access condition. The start-up runs it once per start.
class ABCampaignsManager : public engine::Object {
public:
    static constexpr const char* SettingsFile = "abcampaigns_settings";
    static constexpr const char* SettingsPath = "abcampaigns_settings.json";

    ABCampaignsManager();
    ~ABCampaignsManager() override;

    void Init();
    void TryLoadSettings();
    void LoadSettings();
    void CheckCampaigns(ABCampaignsCompletion on_complete);

    boost::json::object GetStates() const;
    void ReadStates(const boost::json::object* data);

    bool ExistsCampaign(int32_t id) const { return States.Items.Contains(id); }
    int32_t GetGroup(int32_t id) const;
    void SetGroup(int32_t id, int32_t group);
    void RemoveCampaign(int32_t id) { States.Items.Erase(id); }
    const ABCampaign* GetSettings(int32_t id) const { return Settings.Find(id); }
    // "type_id_group" of every campaign with a group, joined by ", ".
    std::string FormatCurrentGroups() const;

    bool LoadedSettings() const { return loaded_settings_; }

    ABCampaignsDict Settings;
    ABCampaignsStateDict States;
    ABCampaignsChecker Checker;
    engine::Event<bool> OnInited;

private:
    void OnLoadComplete();
    void OnLoadError(const std::string& message);

    bool loaded_settings_ = false;
    ResLoader* loader_ = nullptr;
};

} // namespace peaks
