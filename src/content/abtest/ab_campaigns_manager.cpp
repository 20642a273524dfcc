/*
 * Loads the campaign settings, keeps the player's group per campaign and fetches missing groups
 * from the game server. Init leads to OnInited, with true once the settings are parsed and false
 * when they can't be had. After that CheckCampaigns passes Settings and States to the checker,
 * which writes the server's groups straight into States. ReadStates and GetStates carry those
 * groups in and out of JSON, so ReadStates has to run before the check, or campaigns already
 * assigned are asked for again.
 */
#include "content/abtest/ab_campaigns_manager.h"

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/server/game_server_commands.h"
#include "content/server/game_server_connection.h"
#include "core/dict_utils.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {
constexpr const char* kNoServer = "No internet";
} // namespace

// ---- ABCampaignsChecker ----

void ABCampaignsChecker::Check(const ABCampaignsDict& settings, ABCampaignsStateDict& states,
                               ABCampaignsCompletion on_complete) {
    // One callback and one states pointer are held, so a check must end before the next begins,
    // and the states must outlive the request.
    on_create_ = std::move(on_complete);
    states_ = &states;
    const bool available = GameServerConnection::IsAvailable();
    engine::log::Info("States count: {}", states.Items.Size());
    engine::log::Info("Server is available: {}", available);
    if (!available) return Complete(nullptr);
    std::vector<int32_t> ids;
    for (const ABCampaign* campaign : settings.GetAll()) {
        const bool runs = campaign->IsAvaialable();
        engine::log::Info("campaign: {}, {}, {}", campaign->Id, campaign->Type, runs);
        if (!runs) continue;
        // An entry counts as known whatever its group, so a campaign stored with group 0 is not
        // asked for again.
        const bool known = states.Items.Contains(campaign->Id);
        engine::log::Info("{}", known);
        if (!known) ids.push_back(campaign->Id);
    }
    if (ids.empty()) return Complete(nullptr);
    // Set before the request goes out, since OnReply and OnFailed drop an answer that arrives
    // while it is false, even one given inside Create.
    waiting_ = true;
    GameServerABCampaigns::Create(ids, {this, &ABCampaignsChecker::OnReply}, {this, &ABCampaignsChecker::OnFailed});
}

void ABCampaignsChecker::OnReply(const ABCampaignsResponse& response) {
    if (!waiting_) return;
    engine::log::Info("response campaigns count: {}", response.Campaigns.size());
    for (const auto& pair : response.Campaigns) {
        engine::log::Info("campaign: {} {}", pair.CampaignId, pair.GroupId);
        states_->Items[pair.CampaignId].Group = pair.GroupId;
    }
    Complete(&response.Campaigns);
}

void ABCampaignsChecker::OnFailed(const ServerError& error) {
    if (!waiting_) return;
    // Start-up waits for the check, so a failed registration ends it as "nothing assigned"; the
    // next start asks again.
    engine::log::Warn("A/B campaigns not registered: {}", error.Message);
    Complete(nullptr);
}

void ABCampaignsChecker::Complete(const std::vector<ABCampaignGroupResponse>* campaigns) {
    waiting_ = false;
    // Moved out and cleared before the call, so the callback may start a new check without having
    // its new callback cleared afterwards.
    auto callback = std::move(on_create_);
    on_create_ = nullptr;
    callback(campaigns);
}

// ---- ABCampaignsManager ----

ABCampaignsManager::ABCampaignsManager() = default;
ABCampaignsManager::~ABCampaignsManager() {
    if (loader_) loader_->Kill();
}

void ABCampaignsManager::Init() {
    if (!loaded_settings_) {
        TryLoadSettings();
    } else {
        OnInited.Invoke(true);
    }
}

void ABCampaignsManager::TryLoadSettings() {
    // A text already loaded is parsed at once; while a loader is running nothing new starts, and
    // its completion raises OnInited for this call too.
    if (Res::TextFiles().Has(SettingsFile)) {
        OnLoadComplete();
    } else if (!loader_) {
        LoadSettings();
    }
}

void ABCampaignsManager::LoadSettings() {
    if (!GameServerConnection::IsAvailable()) return OnLoadError(kNoServer);
    if (!Res::Assets().Find(SettingsFile)) Res::Assets().AddServerRes(SettingsFile, SettingsPath);
    loader_ = ResLoader::Create();
    loader_->Add(SettingsFile);
    loader_->Load({this, &ABCampaignsManager::OnLoadComplete}, nullptr);
}

void ABCampaignsManager::OnLoadComplete() {
    // Also reached with no loader, when TryLoadSettings found the text ready. Clearing the pointer
    // lets a later Init start a fresh load.
    if (loader_) loader_->Kill();
    loader_ = nullptr;
    const std::string* text = Res::TextFiles().Has(SettingsFile) ? Res::TextFiles().Find(SettingsFile) : nullptr;
    if (!text) return OnLoadError("Bad file loading");
    try {
        // Starting from an empty dictionary keeps ids of an earlier attempt from counting as
        // duplicates.
        Settings = ABCampaignsDict();
        Settings.Init(*text);
    } catch (const std::exception& e) {
        // Whatever is wrong with the file (a bad condition too), start-up waits for an answer.
        Settings = ABCampaignsDict();
        return OnLoadError(std::string("Bad file loading: ") + e.what());
    }
    loaded_settings_ = true;
    OnInited.Invoke(true);
}

void ABCampaignsManager::OnLoadError(const std::string& message) {
    // Playing without the game server is an ordinary way to play, not a fault to report nor to
    // warn of.
    if (message == kNoServer) {
        engine::log::Info("Cant load ABCampaigns settings: {}", message);
    } else {
        engine::log::Error("Cant load ABCampaigns settings: {}", message);
    }
    // The loaded flag is still false here, so another Init tries again.
    OnInited.Invoke(false);
}

void ABCampaignsManager::CheckCampaigns(ABCampaignsCompletion on_complete) {
    Checker.Check(Settings, States, std::move(on_complete));
}

engine::json::object ABCampaignsManager::GetStates() const {
    engine::json::object states;
    for (const auto& [id, state] : States.Items) {
        states[std::to_string(id)] = engine::json::object{{"group", state.Group}};
    }
    return states;
}

void ABCampaignsManager::ReadStates(const engine::json::object* data) {
    States.Items.Clear();
    if (!data) return;
    for (const auto& member : *data) {
        auto id = engine::ParseInt(member.key());
        if (!id) {
            engine::log::Warn("abcampaigns: skipped the campaign key {}", std::string_view(member.key()));
            continue;
        }
        ABCampaignState state;
        // A value that is no object keeps the entry with group 0, so the campaign still counts as
        // known.
        if (member.value().is_object()) state.Group = DictUtils::ReadInt(member.value().get_object(), "group", 0);
        States.Items.Set(static_cast<int32_t>(*id), state);
    }
}

int32_t ABCampaignsManager::GetGroup(int32_t id) const {
    const ABCampaignState* state = States.Items.Find(id);
    return state ? state->Group : 0;
}

void ABCampaignsManager::SetGroup(int32_t id, int32_t group) {
    States.Items[id].Group = group;
}

// Walks the settings, so a saved group whose campaign is not listed there is left out; campaign 7
// of type shop with group 2 gives shop_7_2.
std::string ABCampaignsManager::FormatCurrentGroups() const {
    std::string text;
    for (const ABCampaign* campaign : Settings.GetAll()) {
        const int32_t group = GetGroup(campaign->Id);
        if (group == 0) continue;
        if (!text.empty()) text += ", ";
        text += campaign->Type + "_" + std::to_string(campaign->Id) + "_" + std::to_string(group);
    }
    return text;
}

} // namespace peaks
