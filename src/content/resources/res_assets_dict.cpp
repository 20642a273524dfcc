/*
 * Keeps the catalogue of loadable ids and fills it from manifests. A manifest is first registered
 * as an entry of its own; ResAssetsLoader then gets its text, has it parsed and checked, adds its
 * entries and calls back. Questions about loaded content go to an entry's file, or to the content
 * dictionaries in dicts_ when it has neither file nor children. ResExtAssets takes the same path
 * for one fixed id and remembers the outcome. When the id is already catalogued, the callback runs
 * inside the call that asked for the load.
 */
#include "content/resources/res_assets_dict.h"

#include <stdexcept>

#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_asset_json.h"
#include "content/resources/res_file.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_seams.h"
#include "content/resources/res_settings.h"
#include "content/resources/res_utils.h"
#include "core/server_time.h"
#include "core/text_format.h"
#include "engine/base/json_reader.h"

namespace peaks {

namespace {
// Server files get a new version query once a minute, so a fixed file is fetched anew at most
// that often.
constexpr int64_t kServerVersionSeconds = 60;
constexpr const char* kExtendedFolder = "extended_resources";
constexpr const char* kMetaFolder = "meta";
constexpr const char* kMetaVersion = "1";

// A manifest is checked whole before any entry is made, so a bad one adds nothing.
void Validate(const ResAssetJson& json) {
    for (const auto& name : json.Tags) {
        if (!TagFromName(name)) throw std::runtime_error("Unknown ResAssetTag " + name + " of asset " + json.Id);
    }
    if (!json.Path.empty() && ResUtils::ChooseResFileType(json.Path) == ResFileType::Unknown) {
        throw std::runtime_error(std::string("Unknown ResFileType ") + FileTypeName(ResFileType::Unknown) +
                                 " of asset " + json.Id + ": " + json.Path);
    }
    for (const auto& child : json.Children) Validate(child);
}
} // namespace

bool ResAssetsDict::Has(const std::string& id) const {
    return items_.Contains(id) || items_.Contains(id + ResSettings::BundleSuffix);
}

std::shared_ptr<ResAsset> ResAssetsDict::Find(const std::string& id) const {
    // The exact id wins; the suffixed one is tried only after it. Remove knows the exact id only.
    if (const auto* entry = items_.Find(id)) return *entry;
    if (const auto* entry = items_.Find(id + ResSettings::BundleSuffix)) return *entry;
    return nullptr;
}

void ResAssetsDict::Add(const std::string& id, std::shared_ptr<ResAsset> entry) {
    if (id.empty()) {
        std::string file_id = entry && entry->File() ? entry->File()->Id() : std::string();
        Res::LogError("ResDictAsset cant add assets id is null " + file_id);
        return;
    }
    // The first entry under an id stays, so replacing one means removing it first, as AddServerRes
    // does.
    if (items_.Contains(id)) {
        Res::LogError("Res already has asset id: " + id);
        return;
    }
    items_.Set(id, std::move(entry));
}

void ResAssetsDict::Remove(const std::string& id) {
    items_.Erase(id);
}

void ResAssetsDict::AddNew(const std::string& id, const std::string& path, bool from_server) {
    if (!ResUtils::PathStaysInside(path)) {
        Res::LogError("Res refuses path \"" + path + "\" of asset " + id + ": it leaves the content folder");
        return;
    }
    ResAssetJson json;
    json.Id = id;
    json.Path = path;
    if (from_server) {
        json.Tags = {TagName(ResAssetTag::OnServer)};
        // Whole division makes the version a count of minutes: times 120 to 179 all give "2", and
        // 180 gives "3".
        json.Version = std::to_string(res_seams::Clock().Now() / kServerVersionSeconds);
    } else {
        json.Version = Res::Settings().ResourcesVersion();
    }
    auto entry = std::make_shared<ResAsset>();
    // Init raises on a path of unknown kind, and since it runs before Add the catalogue is then
    // left unchanged.
    entry->Init(json);
    Add(id, std::move(entry));
}

void ResAssetsDict::AddServerRes(const std::string& id, const std::string& path) {
    Remove(id);
    AddNew(id, path, true);
}

void ResAssetsDict::LoadSettings(const std::string& id, bool from_server, Done on_complete, Done on_error) {
    // A catalogued id completes at once and starts no loader. ResExtAssets::Clear removes its
    // manifest id, which lets a later call get past this check.
    if (Has(id)) {
        on_complete();
        return;
    }
    // The manifest needs an entry of its own first, because the loader is given nothing but the
    // id.
    AddNew(id, id + ".json", from_server);
    StartManifestLoader(id, std::move(on_complete), std::move(on_error));
}

void ResAssetsDict::LoadSettings(const std::string& id, const std::string& path, Done on_complete, Done on_error) {
    if (Has(id)) {
        on_complete();
        return;
    }
    AddNew(id, path, true);
    StartManifestLoader(id, std::move(on_complete), std::move(on_error));
}

void ResAssetsDict::StartManifestLoader(const std::string& id, Done on_complete, Done on_error) {
    ResAssetsLoader::Load(id, std::move(on_complete), std::move(on_error));
}

void ResAssetsDict::ReadSettings(const std::string& json) {
    AddManifest(*ParseManifest(json));
}

std::shared_ptr<const ResAssetJson> ResAssetsDict::ParseManifest(const std::string& json) {
    auto record = std::make_shared<ResAssetJson>();
    engine::json::Reader reader("manifest");
    if (!engine::json::ReadText(json, *record, reader)) throw std::runtime_error(reader.ErrorText());
    Validate(*record);
    // Only the root's path is checked here, and a bad one rejects the whole manifest.
    // ResAsset::Init checks the children's paths and leaves out just the offending child.
    if (!ResUtils::PathStaysInside(record->Path)) {
        throw std::runtime_error("Res refuses path \"" + record->Path + "\" of asset " + record->Id);
    }
    return record;
}

void ResAssetsDict::AddManifest(const ResAssetJson& record) {
    auto root = std::make_shared<ResAsset>();
    root->Init(record);
    // Children refer to their parent weakly and the root is not in items_, so this list is what
    // keeps the root alive for Parent() and the climb in Unload.
    roots_.push_back(std::move(root));
}

std::vector<std::string> ResAssetsDict::GetIdsByGroup(const std::string& group) const {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : items_) {
        if (entry->Group() == group) ids.push_back(id);
    }
    return ids;
}

std::vector<std::string> ResAssetsDict::GetIdsWithTag(ResAssetTag tag) const {
    // The ids are copied out, so a caller may remove entries while going through the result, as
    // ResExtAssets::Clear does.
    std::vector<std::string> ids;
    for (const auto& [id, entry] : items_) {
        if (entry->HasTag(tag)) ids.push_back(id);
    }
    return ids;
}

bool ResAssetsDict::Loaded(const std::string& id, bool including_completed_with_error) const {
    auto entry = Has(id) ? Find(id) : nullptr;
    return entry && LoadedEntry(*entry, including_completed_with_error);
}

// A file decides for its entry. Without one, a childless entry counts as loaded when some
// dictionary holds its id, and a parent when all its children do, checked recursively. The flag
// matters only where a file is reached: it chooses Loaded() over LoadedSuccess().
bool ResAssetsDict::LoadedEntry(const ResAsset& entry, bool including_completed_with_error) const {
    if (const auto& file = entry.File()) {
        return including_completed_with_error ? file->Loaded() : file->LoadedSuccess();
    }
    if (entry.Children().empty()) {
        for (const auto* dict : dicts_) {
            if (dict->Has(entry.Id())) return true;
        }
        return false;
    }
    for (const auto& child : entry.Children()) {
        if (!LoadedEntry(*child, including_completed_with_error)) return false;
    }
    return true;
}

void ResAssetsDict::Unload(const std::string& id) {
    auto entry = Find(id);
    if (!entry) return Res::LogError("Cant find Asset to Unload id: " + id);
    if (!entry->File()) return Res::LogError("Cant find Asset parent with file to Unload id: " + id);
    // Entries inside one bundle or atlas share its file, so unloading one of them unloads the
    // whole file. Starting from the top entry lets its children's content be dropped along with
    // it.
    auto top = entry->FindTopParentWithSameFile();
    // Checked before anything is touched, so a refused call leaves both the file and the
    // dictionaries as they were.
    if (top->File()->Loading()) return Res::LogError("Cant unload Asset id: " + id + ". File is loading now!");
    top->File()->Unload();
    RemoveFromDicts(top->Id());
    for (const auto& child : top->Children()) RemoveFromDicts(child->Id());
}

void ResAssetsDict::RemoveFromDicts(const std::string& id) {
    // Stops at the first dictionary holding the id, so the order of dicts_ decides if two of them
    // carry the same one.
    for (auto* dict : dicts_) {
        if (dict->Has(id)) {
            dict->Remove(id);
            return;
        }
    }
}

// ---- ResAssetsLoader

namespace {
// The vector all owns every loader and idle points at those free for reuse. Growing all moves the
// unique_ptrs but not the loaders, so the raw pointers stay valid.
struct ManifestLoaderPool {
    std::vector<std::unique_ptr<ResAssetsLoader>> all;
    std::vector<ResAssetsLoader*> idle;
};
ManifestLoaderPool& LoaderPool() {
    static ManifestLoaderPool pool;
    return pool;
}
} // namespace

void ResAssetsLoader::Load(const std::string& id, ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error) {
    auto& pool = LoaderPool();
    ResAssetsLoader* loader = nullptr;
    if (pool.idle.empty()) {
        pool.all.push_back(std::unique_ptr<ResAssetsLoader>(new ResAssetsLoader()));
        loader = pool.all.back().get();
    } else {
        loader = pool.idle.back();
        pool.idle.pop_back();
    }
    loader->Start(id, std::move(on_complete), std::move(on_error));
}

void ResAssetsLoader::ClearPool() {
    // The raw pointers go first, so idle never refers to a destroyed loader.
    LoaderPool().idle.clear();
    LoaderPool().all.clear();
}

void ResAssetsLoader::Start(const std::string& id, ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error) {
    on_complete_ = std::move(on_complete);
    on_error_ = std::move(on_error);
    loader_ = ResLoader::Create();
    // The parser touches no shared state, which lets it run off the main thread. The catalogue
    // changes only when the returned function is called, and that function keeps the record alive
    // by sharing it.
    loader_->AddTextFileWithParser(id, [](const std::string& text) -> std::function<void()> {
        std::shared_ptr<const ResAssetJson> record = ResAssetsDict::ParseManifest(text);
        return [record] { Res::Assets().AddManifest(*record); };
    });
    loader_->Load(ResLoader::Done(this, &ResAssetsLoader::OnLoaded), nullptr);
}

void ResAssetsLoader::OnLoaded() {
    // Read before Kill, since the loader must not be asked once it has been killed.
    const bool error = loader_->Error();
    loader_->Kill();
    loader_ = nullptr;
    auto on_complete = std::move(on_complete_);
    auto on_error = std::move(on_error_);
    on_complete_ = nullptr;
    on_error_ = nullptr;
    // The callbacks are already in locals and this object is back in the pool, so a callback may
    // start another manifest load and be given this same loader.
    LoaderPool().idle.push_back(this);
    if (error) {
        on_error();
    } else {
        on_complete();
    }
}

// ---- ResExtAssets

void ResExtAssets::LoadLocal(ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error) {
    server_version_ = false;
    on_complete_ = std::move(on_complete);
    on_error_ = std::move(on_error);
    // The callbacks are stored before this call because OnLoaded can run inside it.
    Res::Assets().LoadSettings(ResId, false, ResAssetsDict::Done(this, &ResExtAssets::OnLoaded),
                               ResAssetsDict::Done(this, &ResExtAssets::OnFailed));
}

void ResExtAssets::LoadServer(ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error) {
    server_version_ = true;
    on_complete_ = std::move(on_complete);
    on_error_ = std::move(on_error);
    // With the three constants filled in, the path becomes
    // "extended_resources/meta/1/resources_extended.json".
    std::string url = ReplaceAll(ResUrl, "[EXT_RES_PATH]", kExtendedFolder);
    url = ReplaceAll(url, "[META_PATH]", kMetaFolder);
    url = ReplaceAll(url, "[VERSION]", kMetaVersion);
    Res::Assets().LoadSettings(ResId, url + std::string(ResId) + ".json",
                               ResAssetsDict::Done(this, &ResExtAssets::OnLoaded),
                               ResAssetsDict::Done(this, &ResExtAssets::OnFailed));
}

void ResExtAssets::OnLoaded() {
    error_ = false;
    loaded_ = true;
    // Moved out and cleared before the call, so the callback may itself start a new load without
    // its callbacks being wiped here.
    auto done = std::move(on_complete_);
    on_complete_ = nullptr;
    on_error_ = nullptr;
    done();
}

void ResExtAssets::OnFailed() {
    // Leaves loaded_ alone, so an earlier success is still reported next to the new error.
    error_ = true;
    auto done = std::move(on_error_);
    on_complete_ = nullptr;
    on_error_ = nullptr;
    done();
}

void ResExtAssets::Clear() {
    auto& assets = Res::Assets();
    assets.Remove(ResId);
    for (const auto& id : assets.GetIdsWithTag(ResAssetTag::Extended)) assets.Remove(id);
}

} // namespace peaks
