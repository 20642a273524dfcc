#include "targets.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "cardgame/logic/solitaire_level_data.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/server/game_server_commands.h"
#include "content/server/game_server_connection.h"
#include "content/server/json_connection.h"
#include "content/server/response_models.h"
#include "content/server/service_config.h"
#include "core/entry/main.h"
#include "core/game.h"
#include "core/state/game_state.h"
#include "core/state/game_state_local_storage.h"
#include "core/state/game_state_saver.h"
#include "economy/coins_manager.h"
#include "economy/levels_manager.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/files.h"
#include "engine/assets/picture.h"
#include "engine/assets/template.h"
#include "engine/base/object.h"
#include "engine/base/routine.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/services/device_info.h"
#include "engine/services/reachability.h"
#include "engine/services/services.h"
#include "engine/services/settings_store.h"
#include "engine/services/wall_clock.h"
#include "engine/system/frame_time.h"
#include "engine/system/worker.h"
#include "level_solver.h"
#include "local_server.h"
#include "mutator.h"
#include "popups/shop/choose_saving_popup.h"
#include "ui/popups/popups_manager.h"

namespace fuzz {

namespace {

constexpr int64_t kStartMillis = 1767225600000; // 2026-01-01, as the drive tool starts
constexpr int kStartFrames = 6000;
constexpr float kFrame = 1.0f / 60.0f;
// Frames the game runs on a damaged saving after taking it, so that its first update sees it.
constexpr int kFramesAfterSave = 2;

// A zip archive with the members of `bytes` in order, one of them given new contents.
struct Member {
    std::string name;
    std::string data;
};

std::vector<Member> Members(const std::string& bytes) {
    std::vector<Member> members;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (!archive) {
        if (source) zip_source_free(source);
        return members;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file) continue;
        Member member{stat.name, std::string(stat.size, '\0')};
        const zip_int64_t read = zip_fread(file, member.data.data(), stat.size);
        zip_fclose(file);
        if (read == static_cast<zip_int64_t>(stat.size)) members.push_back(std::move(member));
    }
    zip_discard(archive);
    return members;
}

std::string Archive(const std::vector<Member>& members) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    std::string out;
    if (archive) {
        for (const Member& member : members) {
            zip_source_t* data = zip_source_buffer(archive, member.data.data(), member.data.size(), 0);
            if (data && zip_file_add(archive, member.name.c_str(), data, ZIP_FL_OVERWRITE) < 0) zip_source_free(data);
        }
        if (zip_close(archive) == 0 && zip_source_open(target) == 0) {
            char chunk[65536];
            for (zip_int64_t n; (n = zip_source_read(target, chunk, sizeof chunk)) > 0;)
                out.append(chunk, static_cast<size_t>(n));
            zip_source_close(target);
        } else {
            zip_discard(archive);
        }
    }
    zip_source_free(target);
    return out;
}

bool IsJsonMember(const std::string& name) {
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
}

std::string Gunzip(const std::string& bytes) {
    return peaks::GameStateLocalStorage::DecompressString(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::string Gzip(const std::string& text) {
    const std::vector<uint8_t> bytes = peaks::GameStateLocalStorage::CompressString(text);
    return std::string(bytes.begin(), bytes.end());
}

// One reply of the game server, read through the pipeline of a call that expects a T.
template <class T>
void Reply(const engine::HttpResponse& response) {
    peaks::ServerConnection::TypedHandlers handlers;
    handlers.make = [] { return std::unique_ptr<peaks::BaseResponseModel>(new T()); };
    handlers.error = [](const peaks::ServerError&) {};
    handlers.response = [](int64_t) {};
    handlers.complete = [](peaks::BaseResponseModel&) {};
    peaks::ServerConnection::HandleTyped(response, handlers);
}

} // namespace

struct Targets::Game {
    std::unique_ptr<peaks::Main::Host> host;
    // The game server of the cloud cases.
    std::unique_ptr<peaks::server::LocalServer> server;
};

Targets::Targets(std::string data_dir) : game_(new Game), data_dir_(std::move(data_dir)) {}

Targets::~Targets() {
    game_->host.reset();
    if (game_->server) game_->server->Stop();
    delete game_;
    engine::Routines::Clear();
    engine::Http::CancelAll();
    engine::Http::Poll();
    peaks::GameServerConnection::Reset();
    engine::Services::ResetAll();
}

bool Targets::Start(std::string* error) {
    std::filesystem::create_directories(data_dir_);
    engine::Services::SetDevice(std::make_unique<engine::DeviceInfo>(data_dir_));
    engine::Services::SetClock(std::make_unique<engine::VirtualClock>(kStartMillis));
    engine::Services::Network().SetOverride(false);
    engine::Services::SetStore(std::make_unique<engine::SettingsStore>(data_dir_ + "/settings.json"));
    engine::files::SetPackagedRoot(PEAKS_CONTENT_DIR);
    peaks::GameServerConnection::Init({});
    engine::FrameTime::Reset();
    game_->host = peaks::Main::Boot(data_dir_, "en");
    for (int i = 0; i < kStartFrames && !game_->host->GetMain().Started(); ++i) {
        // Packaged files arrive through the web requests' poll, on the real clock.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        Frames(1);
    }
    if (!game_->host->GetMain().Started()) {
        *error = "the game did not start";
        return false;
    }
    device_id_ = engine::Services::Device().UniqueId();
    return StartServer(error);
}

// The local game server over loopback; the game talks to it only while a cloud case has the
// network on.
bool Targets::StartServer(std::string* error) {
    peaks::server::Options options;
    options.data_dir = data_dir_ + "/server";
    game_->server = std::make_unique<peaks::server::LocalServer>(options);
    if (!game_->server->Start(error)) return false;
    peaks::ServiceConfig service;
    service.GameServerUrl = game_->server->BaseUrl();
    service.ServerSecret = game_->server->Key();
    peaks::ServiceConfig::Set(service);
    peaks::GameServerConnection::Reset();
    peaks::ServerConnectionConfig config;
    config.ServerUrl = service.GameServerUrl;
    peaks::GameServerConnection::Init(config);
    return true;
}

void Targets::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine::FrameTime::Advance(kFrame);
        game_->host->GetMain().Frame();
        engine::Routines::Update();
        if (auto* scene = engine::Scene::Current()) scene->Update(kFrame);
        engine::Http::Poll();
        engine::Routines::DropOrphans();
        engine::Graveyard::Flush();
        // What went on behind the frame is done by the next, as on a screen.
        engine::Worker::WaitAll();
    }
}

std::string Targets::Damage(Kind kind, Mutator& mutator, const std::string& sample, const std::string& other) {
    switch (kind) {
        case Kind::Save:
            // Damage inside the file (a careless edit, a bad writer) or to the file itself.
            if (mutator.Below(2) == 0) return Gzip(mutator.Json(Gunzip(sample), Gunzip(other)));
            return mutator.Bytes(sample, other);
        case Kind::Bundle: {
            std::vector<Member> members = mutator.Below(3) == 0 ? std::vector<Member>() : Members(sample);
            if (members.empty()) return mutator.Bytes(sample, other);
            Member& member = members[mutator.Below(members.size())];
            member.data = IsJsonMember(member.name) ? mutator.Json(member.data, member.data)
                                                    : mutator.Bytes(member.data, member.data);
            return Archive(members);
        }
        default: return mutator.Below(3) == 0 ? mutator.Bytes(sample, other) : mutator.Json(sample, other);
    }
}

void Targets::Read(Kind kind, const std::string& bytes, const std::string& sample, size_t n) {
    switch (kind) {
        case Kind::Save: return ReadSaving(SaveCaseOf(n), bytes, sample, n / kSaveCases % 2 == 1);
        case Kind::Level: return ReadLevel(bytes);
        case Kind::Manifest: return ReadManifest(bytes);
        case Kind::Bundle: return ReadBundle(bytes);
        case Kind::Reply: return ReadReply(bytes);
    }
}

const char* SaveCaseName(SaveCase which) {
    switch (which) {
        case SaveCase::File: return "file";
        case SaveCase::Backup: return "backup";
        case SaveCase::Both: return "both";
        case SaveCase::Cloud: return "cloud";
    }
    return "?";
}

namespace {

// What a player goes on from: levels won and coins.
struct Progress {
    int32_t levels = 0;
    int32_t coins = 0;
    bool operator==(const Progress&) const = default;
};

std::string Describe(const Progress& progress) {
    return fmt::format("{} levels and {} coins", progress.levels, progress.coins);
}

// The progress in a saving's text as the game reads it; nothing for text that is no saving.
std::optional<Progress> ProgressOf(const std::string& text) {
    peaks::GameState state;
    if (text.empty() || !state.Read(text) || state.States.empty()) return std::nullopt;
    return Progress{state.GetNumLevelsCompleted(), state.GetCoins()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::vector<uint8_t>> FileBytes(const std::string& path) {
    return peaks::SaveFiles().Read(path);
}

constexpr int kMaxLoadFrames = 5000;

// The saving with its version and time at their start and no levels or coins.
std::string OlderEmptySaving(const std::string& text) {
    peaks::GameState state;
    state.Read(text);
    state.States["version"] = 1;
    state.States["time"] = 1;
    if (auto* levels = state.States.if_contains("levels"); levels && levels->is_object()) {
        levels->as_object()["num_completed"] = 0;
    }
    if (auto* coins = state.States.if_contains("coins"); coins && coins->is_object()) coins->as_object()["count"] = 0;
    return state.GetHash();
}

} // namespace

void Targets::StoreInCloud(const std::string& state, int64_t version) {
    bool answered = false;
    const auto done = [&answered](auto&&...) { answered = true; };
    peaks::GameServerDevice::CreateSave(device_id_, device_id_, "fuzz",
                                        peaks::ServerCallback<peaks::DeviceSaveInfoResponse>::Free(done),
                                        peaks::ServerErrorCallback::Free(done));
    for (int i = 0; i < kMaxLoadFrames && !answered; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frames(1);
    }
    answered = false;
    peaks::GameServerUserSaves::Create(device_id_, state, version,
                                       peaks::ServerCallback<peaks::UserSaveIdResponse>::Free(done),
                                       peaks::ServerErrorCallback::Free(done));
    for (int i = 0; i < kMaxLoadFrames && !answered; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frames(1);
    }
    if (!answered) throw std::runtime_error("the local game server did not answer");
}

void Targets::ReadSaving(SaveCase which, const std::string& damaged, const std::string& sample, bool older_cloud) {
    auto& saver = peaks::Game::Saver();
    auto& storage = saver.LocalStorage();
    storage.Clear();
    const std::string whole_text = Gunzip(sample);
    bool online = which == SaveCase::Cloud;
    std::vector<Progress> allowed;
    if (auto whole = ProgressOf(whole_text)) allowed.push_back(*whole);
    const auto allow = [&allowed](const std::string& text) {
        if (auto progress = ProgressOf(text)) allowed.push_back(*progress);
    };
    switch (which) {
        case SaveCase::File:
            WriteBytes(storage.FileName(), damaged);
            WriteBytes(storage.BackupFileName(), sample);
            allow(Gunzip(damaged));
            online = older_cloud;
            if (online) {
                // Every other time the cloud holds an older saving with nothing in it, which must
                // not win over the backup.
                engine::Services::Network().SetOverride(true);
                StoreInCloud(OlderEmptySaving(whole_text), 1);
            }
            break;
        case SaveCase::Backup:
            WriteBytes(storage.FileName(), sample);
            WriteBytes(storage.BackupFileName(), damaged);
            break;
        case SaveCase::Both:
            WriteBytes(storage.FileName(), damaged);
            WriteBytes(storage.BackupFileName(), damaged.substr(0, damaged.size() / 2));
            allowed.clear();
            break;
        case SaveCase::Cloud: {
            WriteBytes(storage.FileName(), sample);
            WriteBytes(storage.BackupFileName(), sample);
            // The cloud keeps the text itself; damaged bytes that do not unpack are sent as they are.
            std::string text = Gunzip(damaged);
            if (text.empty()) text = damaged;
            engine::Services::Network().SetOverride(true);
            StoreInCloud(text, 1);
            allow(text);
            break;
        }
    }

    engine::Services::Network().SetOverride(online);
    bool loaded = false;
    bool answered = false;
    saver.Load(peaks::GameStateSaver::LoadCallback::Free([&loaded](bool) { loaded = true; }));
    for (int i = 0; i < kMaxLoadFrames && !loaded; ++i) {
        if (auto* choice = dynamic_cast<peaks::ChooseSavingPopup*>(peaks::Game::Popups().Top()); choice && !answered) {
            // Either choice is the player's; keeping this device's saving is one of them.
            answered = true;
            choice->Hide();
            saver.ApplyLocalState();
        }
        if (online) std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frames(1);
    }
    for (int i = 0; i < kMaxLoadFrames && engine::Http::Running() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Frames(1);
    }
    engine::Services::Network().SetOverride(false);
    if (!loaded) throw LostProgress("the load never ended");
    Frames(kFramesAfterSave);
    const Progress playing{peaks::Game::Levels().NumCompleted(), peaks::Game::Coins().Count()};
    saver.SaveLocal();
    saver.Flush();

    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), playing) == allowed.end()) {
        throw LostProgress(fmt::format("the game went on from {}, not from the whole saving's {}", Describe(playing),
                                       Describe(allowed.front())));
    }
    const auto main_bytes = FileBytes(storage.FileName());
    if (!main_bytes || !peaks::GameStateLocalStorage::IsWholeSaving(*main_bytes)) {
        throw LostProgress("after a saving the save file is not whole");
    }
    if (which != SaveCase::Both) {
        const auto backup = FileBytes(storage.BackupFileName());
        if (!backup || !peaks::GameStateLocalStorage::IsWholeSaving(*backup)) {
            throw LostProgress("after a saving the backup is not whole");
        }
    }
}

// As a level is read and dealt, then played by the game's rules to its end.
void Targets::ReadLevel(const std::string& bytes) {
    peaks::SolitaireLevelData level;
    try {
        level = peaks::SolitaireLevelData::Load(bytes);
    } catch (const peaks::LevelFormatError&) {
        return; // refused, as the levels manager refuses it
    }
    try {
        peaks::LevelSolver::Play(level, 1, true);
    } catch (const std::invalid_argument&) {
        // An unknown card kind stops the construction, as the field's rules say.
    } catch (const std::out_of_range&) {
        // So does a cover entry naming a card outside the board,
    } catch (const std::runtime_error&) {
        // and a petard without its cloud.
    }
}

// As a manifest that arrived is read into the catalogue; the loader turns what it raises into a
// failed load.
void Targets::ReadManifest(const std::string& bytes) {
    try {
        peaks::Res::Assets().ReadSettings(bytes);
    } catch (const std::exception&) {
    }
}

// As a bundle that arrived is opened and each of its assets unpacked; one that raises is one
// broken asset.
void Targets::ReadBundle(const std::string& bytes) {
    std::string error;
    auto bundle = engine::BundleArchive::Open(bytes, &error);
    if (!bundle) return;
    for (const engine::BundleAsset& asset : bundle->Assets()) {
        try {
            auto data = bundle->Read(asset.file);
            if (!data) continue;
            if (asset.kind == engine::BundleAssetKind::Picture || asset.kind == engine::BundleAssetKind::Atlas) {
                // The pixels too, which a picture unpacks only when they are first wanted.
                if (auto picture = engine::DecodePicture(asset.name, *data, &error)) picture->Pixels();
            } else if (asset.kind == engine::BundleAssetKind::Template) {
                engine::Template::Parse(asset.name, *data, &error);
            }
        } catch (const std::exception&) {
        }
    }
}

// As a finished request of the game server is read by the pipeline of each kind of call.
void Targets::ReadReply(const std::string& bytes) {
    engine::HttpResponse response;
    response.status = 200;
    response.body = bytes;
    switch (replies_++ % 10) {
        case 0: Reply<peaks::DeviceSavesListResponse>(response); break;
        case 1: Reply<peaks::DeviceSaveInfoResponse>(response); break;
        case 2: Reply<peaks::UserSaveInfoResponse>(response); break;
        case 3: Reply<peaks::UserSaveIdResponse>(response); break;
        case 4: Reply<peaks::BooleanResponseModel>(response); break;
        case 5: Reply<peaks::IntResponseModel>(response); break;
        case 6: Reply<peaks::ABCampaignGroupResponse>(response); break;
        case 7: Reply<peaks::ABCampaignsResponse>(response); break;
        case 8: Reply<peaks::TutorialsList>(response); break;
        default: {
            peaks::RequestResponder<> responder;
            peaks::ServerConnection::HandleUntyped(response, responder);
        }
    }
}

} // namespace fuzz
