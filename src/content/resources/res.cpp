/*
 * Gives static access to one shared ResState, which holds the cache, the settings and a dictionary
 * for each kind of asset. Whichever accessor is called first builds all of it, even before Init
 * has supplied the path and version. Preloading goes through loaders that nobody waits for, and
 * Loaded later tells whether the assets have arrived.
 */
#include "content/resources/res.h"

#include <memory>

#include "content/resources/res_assets_dict.h"
#include "content/resources/res_cache.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_preloader.h"
#include "content/resources/res_runner.h"
#include "content/resources/res_settings.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {

// Everything the facade owns, made in the order its parts depend on each other.
struct ResState {
    // Members are built from the top down and destroyed from the bottom up. `assets` is given the
    // addresses of five dictionaries, so it must stay below them.
    ResCache cache;
    ResSettings settings;
    ResExtAssets ext_assets;
    ResPrefabs prefabs;
    ResSprites sprites;
    ResTextFiles text_files;
    ResSwfClips swf_clips;
    ResMaterials materials;
    ResAudioClips audio_clips;
    ResVideoClips video_clips;
    ResScriptableObjects scriptable_objects;
    // Materials, audio clips and settings assets do not count for an entry's loaded state.
    ResAssetsDict assets{{&prefabs, &sprites, &text_files, &swf_clips, &video_clips}};
};

// Kept apart from State() so that Shutdown can empty the slot without first building a state.
std::unique_ptr<ResState>& StateSlot() {
    static std::unique_ptr<ResState> state;
    return state;
}

// The slot is filled only after the constructor returns, so a part that called a Res accessor
// while being constructed would start another build, without end.
ResState& State() {
    auto& slot = StateSlot();
    if (!slot) slot = std::make_unique<ResState>();
    return *slot;
}

// A loader that kills itself on completion.
struct SelfKill {
    // The loader is its own callback target, so the caller must not use the pointer after this
    // call: loading may already have ended in Kill.
    static void Start(ResLoader* loader) { loader->Load(ResLoader::Done(loader, &ResLoader::Kill), nullptr); }
};

} // namespace

void Res::Init(std::string resources_path, std::string resources_version, engine::Component* runner) {
    auto& state = State();
    state.settings.Init(std::move(resources_path), std::move(resources_version), runner);
    state.cache.Init();
    // A repeated Init on the same node adds no second ResRunner; with a null runner none is added,
    // though settings and cache are still set up.
    if (runner && runner->GetNode() && !runner->GetNode()->GetComponent<ResRunner>()) {
        runner->GetNode()->AddComponent<ResRunner>();
    }
}

void Res::Shutdown() {
    // The pools are emptied while the state still stands, because an accessor called after the
    // reset below would build a new one that Init has not set up.
    ResLoader::ClearPool();
    ResPreloader::ClearPool();
    ResAssetsLoader::ClearPool();
    StateSlot().reset();
    ResRoutine::StopAll();
    ResTimer::KillAll();
}

ResCache& Res::Cache() {
    return State().cache;
}
ResSettings& Res::Settings() {
    return State().settings;
}
ResExtAssets& Res::ExtAssets() {
    return State().ext_assets;
}
ResPrefabs& Res::Prefabs() {
    return State().prefabs;
}
ResSprites& Res::Sprites() {
    return State().sprites;
}
ResTextFiles& Res::TextFiles() {
    return State().text_files;
}
ResSwfClips& Res::SwfClips() {
    return State().swf_clips;
}
ResMaterials& Res::Materials() {
    return State().materials;
}
ResAudioClips& Res::AudioClips() {
    return State().audio_clips;
}
ResVideoClips& Res::VideoClips() {
    return State().video_clips;
}
ResScriptableObjects& Res::ScriptableObjects() {
    return State().scriptable_objects;
}
ResAssetsDict& Res::Assets() {
    return State().assets;
}

void Res::Log(const std::string& message) {
    // The message is passed as an argument, not as the format, so braces inside it are printed as
    // they are.
    engine::log::Info("{}", message);
}

void Res::LogError(const std::string& message) {
    engine::log::Error("{}", message);
}

bool Res::Loaded(const std::string& id, bool including_completed_with_error) {
    return Assets().Loaded(id, including_completed_with_error);
}

bool Res::Loaded(const std::vector<std::string>& ids, bool including_completed_with_error) {
    // Stops at the first id that is not loaded; an empty list counts as loaded.
    for (const auto& id : ids) {
        if (!Loaded(id, including_completed_with_error)) return false;
    }
    return true;
}

void Res::Preload(const std::string& id) {
    ResLoader* loader = ResLoader::Create();
    loader->Add(id);
    SelfKill::Start(loader);
}

void Res::Preload(const std::vector<std::string>& ids) {
    // One loader takes the whole list, so it is killed once, when the batch is done.
    ResLoader* loader = ResLoader::Create();
    loader->Add(ids);
    SelfKill::Start(loader);
}

void Res::SetPause(bool state) {
    ResLoader::SetPause(state);
}

void Res::Unload(const std::string& id) {
    Assets().Unload(id);
}

} // namespace peaks
