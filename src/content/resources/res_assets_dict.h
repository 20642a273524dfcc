#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/resources/res_dict.h"
#include "content/resources/res_types.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class ResAsset;
class ResLoader;
struct ResAssetJson;

// The catalogue, Res::Assets(): every id the game can load, filled from the manifests
// "resources_common" (packaged) and "resources_extended" (content server or its packaged copy)
// and from single server files added at run time. An id also matches its "_bundle" entry.
class ResAssetsDict {
public:
    explicit ResAssetsDict(std::vector<IResDict*> dicts) : dicts_(std::move(dicts)) {}

    bool Has(const std::string& id) const;
    std::shared_ptr<ResAsset> Find(const std::string& id) const;
    void Add(const std::string& id, std::shared_ptr<ResAsset> entry);
    void Remove(const std::string& id);
    void AddNew(const std::string& id, const std::string& path, bool from_server);
    void AddServerRes(const std::string& id, const std::string& path);

    using Done = engine::Callback<void()>;
    void LoadSettings(const std::string& id, bool from_server, Done on_complete, Done on_error);
    void LoadSettings(const std::string& id, const std::string& path, Done on_complete, Done on_error);
    // Reads a whole manifest; raises on text that is not one, before anything is added.
    void ReadSettings(const std::string& json);
    // The two halves of ReadSettings: the reading and checking, which touches nothing else and
    // runs on a worker, and the adding of what it read.
    static std::shared_ptr<const ResAssetJson> ParseManifest(const std::string& json);
    void AddManifest(const ResAssetJson& record);

    std::vector<std::string> GetIdsByGroup(const std::string& group) const;
    std::vector<std::string> GetIdsWithTag(ResAssetTag tag) const;
    bool Loaded(const std::string& id, bool including_completed_with_error) const;
    void Unload(const std::string& id);
    void RemoveFromDicts(const std::string& id);

    const engine::OrderedMap<std::string, std::shared_ptr<ResAsset>>& Items() const { return items_; }
    const std::vector<IResDict*>& Dicts() const { return dicts_; }

private:
    bool LoadedEntry(const ResAsset& entry, bool including_completed_with_error) const;
    void StartManifestLoader(const std::string& id, Done on_complete, Done on_error);

    engine::OrderedMap<std::string, std::shared_ptr<ResAsset>> items_;
    // Manifest roots: not in the catalogue, but parents of their top entries.
    std::vector<std::shared_ptr<ResAsset>> roots_;
    std::vector<IResDict*> dicts_;
};

// Loads one manifest with a pooled loader and reports once, through its callbacks. The manifest
// is parsed behind the frames and joins the catalogue in a later one, before the callback.
class ResAssetsLoader : public engine::Object {
public:
    static void Load(const std::string& id, ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error);
    static void ClearPool();

private:
    void Start(const std::string& id, ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error);
    void OnLoaded();

    ResLoader* loader_ = nullptr;
    ResAssetsDict::Done on_complete_;
    ResAssetsDict::Done on_error_;
};

// The extended manifest: from the content server when asked, else its packaged copy.
class ResExtAssets : public engine::Object {
public:
    static constexpr const char* ResUrl = "[EXT_RES_PATH]/[META_PATH]/[VERSION]/";
    static constexpr const char* ResId = "resources_extended";

    void LoadServer(ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error);
    void LoadLocal(ResAssetsDict::Done on_complete, ResAssetsDict::Done on_error);
    // Forgets the manifest and every entry tagged Extended; loaded content stays.
    void Clear();

    bool ServerVersion() const { return server_version_; }
    bool Error() const { return error_; }
    bool Loaded() const { return loaded_; }

private:
    void OnLoaded();
    void OnFailed();

    bool error_ = false;
    bool server_version_ = false;
    bool loaded_ = false;
    ResAssetsDict::Done on_complete_;
    ResAssetsDict::Done on_error_;
};

} // namespace peaks
