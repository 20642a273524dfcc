#include "core/startup/startup_loaders.h"

#include "content/abtest/ab_campaigns_manager.h"
#include "content/purchases/purchases_manager.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "content/server/response_models.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/player/profiles_manager.h"
#include "core/settings/game_settings.h"
#include "core/state/game_state_saver.h"
#include "core/texts_manager.h"
#include "economy/boosters_manager.h"
#include "economy/coins_manager.h"
#include "economy/currencies_manager.h"
#include "economy/gems_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_boosters_manager.h"
#include "economy/reward.h"
#include "economy/shop_manager.h"
#include "engine/base/log.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/mults_manager.h"
#include "quests/diary_manager.h"
#include "quests/interactive_item_manager.h"
#include "scripted/tooltips/tooltip_view.h"

namespace peaks {
namespace {

using Reader = void (*)(const std::string&);

// Each settings file with the reader that receives its whole text, in reading order.
std::vector<std::pair<std::string, Reader>> SettingsReaders() {
    return {
        {"game_settings", [](const std::string& t) { Game::Settings().Read(t); }},
        {"prestart_boosters_settings", [](const std::string& t) { Game::PrestartBoosters().ReadSettings(t); }},
        {"boosters_settings", [](const std::string& t) { Game::Boosters().Settings.Read(t); }},
        {"coins_settings", [](const std::string& t) { Game::Coins().ReadSettings(t); }},
        {"currencies_settings", [](const std::string& t) { Game::Currencies().ReadSettings(t); }},
        {"levels_settings", [](const std::string& t) { Game::Levels().Settings.Init(t); }},
        {"lives_settings", [](const std::string& t) { Game::Lives().ReadSettings(t); }},
        {"purchases_android", [](const std::string& t) { Game::Purchases().ReadSettings(t); }},
        {"tracks_settings", [](const std::string& t) { Game::Sounds().Settings.Read(t); }},
        {"gems_settings", [](const std::string& t) { Game::Gems().ReadSettings(t); }},
        {"shop_settings", [](const std::string& t) { Game::Shop().ReadSettings(t); }},
        {"interactive_items_settings", [](const std::string& t) { Game::InteractiveItems().Settings.Read(t); }},
        {"mults_settings", [](const std::string& t) { Game::Mults().Settings.Read(t); }},
        {"diary_settings", [](const std::string& t) { Game::Diary().Read(t); }},
    };
}

} // namespace

const std::vector<std::string>& SettingsLoader::TextTableIds() {
    static const std::vector<std::string> ids = {"common_texts",
                                                 "boosters_texts",
                                                 "prestart_boosters_texts",
                                                 "complete_level_effect_texts",
                                                 "last_blast_texts",
                                                 "dialogue_texts",
                                                 "au18_speeches_texts",
                                                 "sales_icon_texts",
                                                 "levels_texts",
                                                 "download_content_hint_texts",
                                                 "economy_texts"};
    return ids;
}

const std::vector<std::string>& SettingsLoader::PlainIds() {
    // The live events' and mini-games' settings are read when their managers start; they come
    // here so that they are in place by then.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out = {"AdventuresListsContainer", "bots_names_texts"};
        // What the text tooltip needs, as the tooltip itself lists it.
        for (auto& id : TextTooltipView::GetIdsToLoad()) out.push_back(std::move(id));
        for (const char* id : {"BlackScreen", "SkipPanel", "skip_panel_texts", "TutorialManager", "DialogueView",
                               "GrayscaleMaterial", "GameFactorsSettingsList", "SalesListsContainer",
                               "ChallengesListsContainer", "BattlepassSettings", "MiniGamesSettings"})
            out.emplace_back(id);
        return out;
    }();
    return ids;
}

void SettingsLoader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    loader_ = ResLoader::Create();
    for (const auto& [id, reader] : SettingsReaders()) loader_->AddTextFileWithReader(id, reader);
    const Reader texts = [](const std::string& t) { Game::Texts().Read(t); };
    for (const auto& id : TextTableIds()) loader_->AddTextFileWithReader(id, texts);
    // The opponents' names are a text table too: the profiles look them up by id.
    loader_->AddTextFileWithReader(std::string(ProfilesManager::BotsNamesFile), texts);
    for (const auto& id : PlainIds()) {
        if (id == std::string(ProfilesManager::BotsNamesFile)) continue;
        // The features that bring these (tutorials, dialogues, live events, sales) may not be in
        // the packaged content; their managers read them only when they find them.
        if (!Res::Assets().Find(id)) {
            engine::log::Warn("The start-up resource {} is not in the catalogue", id);
            continue;
        }
        loader_->Add(id);
    }
    loader_->Load({this, &SettingsLoader::OnLoaded}, nullptr);
}

void SettingsLoader::OnLoaded() {
    Complete();
}

void SettingsLoader::Clear() {
    Preloader::Clear();
    if (loader_) loader_->Kill();
    loader_ = nullptr;
}

float SettingsLoader::CalcProgress() const {
    return loader_ ? loader_->GetProgress() : Preloader::CalcProgress();
}

// The campaigns' settings come from the content server and need nothing of the saving, so they
// load while the saver reconciles; the groups are asked for once both are in.
void PlayerLoader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    save_after_init_ = false;
    saver_loaded_ = false;
    ab_inited_.reset();
    Game::AbCampaigns().OnInited.Add(this, &PlayerLoader::OnAbInited);
    Game::Saver().Load({this, &PlayerLoader::OnSaverLoaded}, false);
    Game::AbCampaigns().Init();
}

void PlayerLoader::OnSaverLoaded(bool is_new_user) {
    is_new_user_ = is_new_user;
    if (is_new_user) {
        if (const Reward* reward = Game::Settings().NewPlayer().Reward()) reward->Take();
    }
    Game::Statistics().TrackOnLoadGameStates(is_new_user);
    saver_loaded_ = true;
    TryCheckCampaigns();
}

void PlayerLoader::OnAbInited(bool is_success) {
    Game::AbCampaigns().OnInited.Remove(this, &PlayerLoader::OnAbInited);
    ab_inited_ = is_success;
    TryCheckCampaigns();
}

void PlayerLoader::TryCheckCampaigns() {
    if (!saver_loaded_ || !ab_inited_) return;
    if (!*ab_inited_) {
        Complete();
        return;
    }
    Game::AbCampaigns().CheckCampaigns({this, &PlayerLoader::OnCampaigns});
}

void PlayerLoader::OnCampaigns(const std::vector<ABCampaignGroupResponse>* groups) {
    if (groups && !groups->empty()) {
        // Saved by the first loader once the sales, game factors and live events have read
        // their states: saving here would store them empty.
        save_after_init_ = true;
        Game::Statistics().TrackABCampaigns(groups);
    }
    Complete();
}

void NextLocationLoader::Init(LocationId id) {
    location_ = Game::Locations().FindOrCreate(id);
    location_->PlayMusic();
}

void NextLocationLoader::Start(Done callback) {
    Preloader::Start(std::move(callback));
    location_->OnLoadCompleteListeners.Add(this, &NextLocationLoader::Complete);
    location_->Load();
}

void NextLocationLoader::Clear() {
    if (location_) location_->OnLoadCompleteListeners.Remove(this, &NextLocationLoader::Complete);
    location_ = nullptr;
    Preloader::Clear();
}

float NextLocationLoader::CalcProgress() const {
    return location_ ? location_->GetLoadingProgress() : Preloader::CalcProgress();
}

} // namespace peaks
