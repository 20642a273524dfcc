#include "core/entry/main.h"

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_preloader.h"
#include "content/resources/res_settings.h"
#include "content/server/service_config.h"
#include "content/statistics/statistics_manager.h"
#include "core/audio/music_manager.h"
#include "core/audio/music_manager_native.h"
#include "core/audio/sounds_manager.h"
#include "core/audio/sounds_manager_native.h"
#include "core/game.h"
#include "core/input/mouse.h"
#include "core/localization.h"
#include "core/player/player_manager.h"
#include "core/server_time.h"
#include "core/startup/first_loader.h"
#include "core/state/game_state_saver.h"
#include "engine/assets/file_writer.h"
#include "engine/assets/files.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "engine/services/desktop.h"
#include "engine/services/device_info.h"
#include "engine/services/services.h"
#include "engine/system/application.h"
#include "engine/text/font.h"
#include "locations/locations_manager.h"
#include "popups/level/level_popup_kinds.h"
#include "popups/shop/daily_bonus_popup.h"
#include "popups/shop/shop_popup.h"
#include "popups/story/diary_popups.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/test_purchase_sheet.h"
#include "ui/ui_component_kinds.h"
#include "ui/ui_names.h"
#include "worldmap/location/story_locations.h"

namespace peaks {
namespace {
constexpr int kTargetFrameRate = 60;
constexpr const char* kFixedObjects[] = {"EventSystem", "Camera", "Canvas", "Panels"};
constexpr const char* kCommonManifest = "resources_common";

void Stretch(engine::Node* node) {
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
}

} // namespace

Main::Host::~Host() {
    if (engine::Scene::Current() == &scene_) engine::Scene::SetCurrent(nullptr);
    if (auto* app = engine::Application::Current()) {
        app->SetUpdateHook(nullptr);
        app->SetPauseHook(nullptr);
    }
    engine::Routines::Clear();
    TestPurchaseSheet::Uninstall();
    Game::Teardown();
    Res::Shutdown();
    engine::files::SetDataRoot(previous_data_root_);
}

std::unique_ptr<Main::Host> Main::Boot(engine::Application& app, const std::string& language,
                                       LocationId first_location) {
    auto host = Boot(app.DataRoot(), language, first_location);
    app.SetUpdateHook({host->main_, &Main::Frame});
    app.SetPauseHook({host->main_, &Main::OnApplicationPause});
    return host;
}

std::unique_ptr<Main::Host> Main::Boot(const std::string& data_dir, const std::string& language,
                                       LocationId first_location) {
    // Everything that keeps files (saves, statistics queues, the bundle cache) finds them under the
    // one data folder; the previous one comes back when the host goes.
    std::unique_ptr<Host> host(new Host());
    host->previous_data_root_ = engine::files::DataRoot();
    if (!data_dir.empty()) engine::files::SetDataRoot(data_dir);
    Game::SetDataPath(data_dir);
    // Templates name the engine's and the interface's components by kind.
    engine::RegisterBuiltinComponentKinds();
    RegisterUiComponentKinds();
    RegisterLevelPopupKinds();
    RegisterDailyBonusKinds();
    RegisterShopKinds();
    RegisterStoryPopupKinds();
    // The common characters' glyphs render on threads of their own while the game loads.
    engine::Font::Default();
    Game::Build();
    // Drawing layers, back to front: the locations' scenes (map, table), the map's clouds, the
    // interface (HUD, popups) and the tutorial's shade over everything.
    engine::SortingLayers::Set({SortingLayerName::Default, SortingLayerName::Clouds, SortingLayerName::Interfaces,
                                SortingLayerName::Tutorial});
    engine::Scene::SetCurrent(&host->scene_);
    engine::Node* root = host->scene_.Root();
    for (const char* name : kFixedObjects) root->CreateChild(name);
    // The interface draws through the camera onto the canvas; the location scenes bring the rest.
    engine::Node* camera = root->Find("Camera");
    camera->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    camera->AddComponent<engine::Camera>()->SetOrthographic(true);
    engine::Node* canvas = root->Find("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // The HUD and the popups, and above them the flying loot, are drawn by the canvas over the
    // whole screen.
    engine::Node* panels = root->Find("Panels");
    panels->SetParent(canvas, false);
    Stretch(panels);
    Stretch(canvas->CreateChild(InterfacesManager::kLootContainerName));
    // Made inactive, filled in, then woken, so that Awake sees the finished component.
    engine::Node* node = root->CreateChild("Main");
    node->SetActive(false);
    auto* main = node->AddComponent<Main>();
    main->FirstLocationId = first_location;
    main->language_ = language;
    host->main_ = main;
    node->SetActive(true);
    return host;
}

void Main::Awake() {
    if (auto* app = engine::Application::Current()) app->SetTargetFrameRate(kTargetFrameRate);
    // The time server's host is a setting; without one the device clock is used at once.
    const auto& config = ServiceConfig::Current();
    Game::ServerTime().Start(config.TimeServer, static_cast<uint16_t>(config.TimeServerPort));
    Game::Statistics().Init();

    engine::Node* root = GetNode()->GetScene()->Root();
    Game::Interfaces().Init(root->Find("Canvas")->GetComponent<engine::Canvas>(),
                            root->Find("Camera")->GetComponent<engine::Camera>(), root->Find("Canvas/Panels"));
    Game::Mouse().Init();
    RegisterStoryLocations();
    // The sandbox store asks before each purchase with the game's own sheet.
    TestPurchaseSheet::Install();
    Game::Locations().Init(GetNode());
    const std::string said = language_.empty() ? engine::Services::Device().SystemLanguage() : language_;
    const Language language = said == "ru" ? Language::Ru : Language::En;
    Game::Localization().Init(language);
    if (auto* sounds = dynamic_cast<SoundsManagerNative*>(&Game::Sounds())) sounds->Init(GetNode());
    if (auto* music = dynamic_cast<MusicManagerNative*>(&Game::Music())) music->Init(GetNode());

    Res::Init(engine::files::PackagedRoot() + "/", std::to_string(Game::ServerTime().Now()), this);
    // Extended content comes from the content server when one is set, else from the packaged copy.
    Res::Settings().SetContentServer(config.ContentUrl);
    Res::Assets().LoadSettings(kCommonManifest, false, {this, &Main::OnCommonLoaded}, {this, &Main::OnCommonError});
}

void Main::OnCommonError() {
    // Without the packaged catalogue nothing can be shown: end rather than wait for ever.
    engine::log::Error("The packaged content is missing ({}); the game cannot start", kCommonManifest);
    if (auto* app = engine::Application::Current()) app->Quit();
}

void Main::OnCommonLoaded() {
    Game::FirstLoader().OnCompleteListeners.Add(this, &Main::OnFirstLoaderComplete);
    Game::FirstLoader().Start(FirstLocationId);
}

void Main::OnFirstLoaderComplete() {
    Game::FirstLoader().OnCompleteListeners.Remove(this, &Main::OnFirstLoaderComplete);
    StartGame();
}

void Main::StartGame() {
    started_ = true;
    Game::Player().IncSessionNum();
    Game::Statistics().TrackStartSession();
    Game::Start();
    Game::Locations().Goto(Game::FirstLoader().NextLocationId());
}

void Main::Frame() {
    Game::Update();
    // A browser that could not be started is reported here, on the game's own thread.
    engine::Services::Desktop().Poll();
}

void Main::OnApplicationPause(bool paused) {
    if (!started_) return;
    // A pause that came while loading was ignored, so its resume is too: the watcher already
    // runs and nothing was paused.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        Game::Saver().StopWatch();
        Game::Player().OnApplicationPause();
        Game::Saver().Save();
        // The game may be closing or about to be stopped: the saving must be on disk first, and
        // so must the statistics and crash facts written behind the frames.
        Game::Saver().Flush();
        engine::files::FinishWrites();
    } else {
        Game::Saver().StartWatch();
        Game::Statistics().TrackFocusReturn();
    }
    Res::SetPause(paused);
    ResPreloader::SetPause(paused);
    Game::Music().SetPause(paused);
}

std::string SavedGameLine() {
    if (!Game::Built()) return "{}";
    const std::string text = Game::Saver().LocalStorage().Load();
    return text.empty() ? std::string("{}") : text;
}

} // namespace peaks
