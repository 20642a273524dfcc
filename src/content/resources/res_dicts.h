#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/resources/res_dict.h"
#include "engine/assets/bundle_archive.h"
#include "engine/base/callback.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

#include "engine/scene/node.h"

namespace engine {
class Template;
} // namespace engine

namespace peaks {

// Object templates from bundles. Instantiating makes a detached tree that the caller attaches.
class ResPrefabs : public ResDict<std::shared_ptr<const engine::Template>> {
public:
    static constexpr const char* Empty = "Empty";
    static constexpr const char* Image = "Image";
    static constexpr const char* SpriteRenderer = "SpriteRenderer";

    ResPrefabs() : ResDict("peaks::ResPrefabs") {}
    // A new copy, attached under parent when given; null (with a log line) when the template is
    // not loaded or cannot be built.
    engine::Node* Instantiate(const std::string& id, engine::Node* parent);
    std::unique_ptr<engine::Node> Instantiate(const std::string& id);
    template <class T>
    T* Instantiate(const std::string& id, engine::Node* parent) {
        engine::Node* node = Instantiate(id, parent);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

// Texts by id: loose text files and text assets of bundles. Settings records are read from here
// with ReadJson (res_read_json.h).
class ResTextFiles : public ResDict<std::string> {
public:
    ResTextFiles() : ResDict("peaks::ResTextFiles") {}
    // The text read into a described record; nullopt, with one log line naming the id and the
    // JSON path, when it is missing or does not fit. Defined in res_read_json.h.
    template <class T>
    std::optional<T> ReadJson(const std::string& id) const;
};

// Sprites by id. Sprites packed in an atlas are found through the atlas on first use; an atlas
// requested before its bundle arrives is handed over when it does.
class ResSprites : public ResDict<engine::SpritePtr> {
public:
    using AtlasCallback = engine::Callback<void(std::shared_ptr<const engine::SpriteAtlas>)>;

    ResSprites() : ResDict("peaks::ResSprites") {}
    // Null (with a log line) when there is none.
    engine::SpritePtr Find(const std::string& id);
    void Add(const std::string& id, engine::SpritePtr sprite);
    // A sprite over the whole texture, at 100 pixels per unit.
    void Add(const std::string& id, engine::TexturePtr texture, glm::vec2 pivot);
    void AddAtlas(std::shared_ptr<const engine::SpriteAtlas> atlas);
    void GetAtlas(const std::string& tag, AtlasCallback callback);
    bool MappedToAtlas(const std::string& id) const;
    std::shared_ptr<const engine::SpriteAtlas> AtlasOf(const std::string& tag) const;

private:
    std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>> sprites_by_atlases_;
    std::map<std::string, std::shared_ptr<const engine::SpriteAtlas>> atlases_;
    std::map<std::string, AtlasCallback> atlas_callbacks_;
};

class ResSwfClips : public ResDict<engine::BundleBlobPtr> {
public:
    ResSwfClips() : ResDict("peaks::ResSwfClips") {}
};

class ResMaterials : public ResDict<engine::MaterialPtr> {
public:
    ResMaterials() : ResDict("peaks::ResMaterials") {}
};

class ResAudioClips : public ResDict<engine::BundleBlobPtr> {
public:
    ResAudioClips() : ResDict("peaks::ResAudioClips") {}
};

class ResVideoClips : public ResDict<engine::BundleBlobPtr> {
public:
    ResVideoClips() : ResDict("peaks::ResVideoClips") {}
};

// A settings asset: JSON carried in a bundle and read into a record on request.
struct ResSettingsAsset {
    std::string name;
    std::string json;
};

class ResScriptableObjects : public ResDict<std::shared_ptr<const ResSettingsAsset>> {
public:
    ResScriptableObjects() : ResDict("peaks::ResScriptableObjects") {}
    // The asset read into a record; nullopt when missing (logged) or unreadable. Defined in
    // res_read_json.h.
    template <class T>
    std::optional<T> Find(const std::string& id) const;
    // The same without the missing-id log line; a missing id raises.
    template <class T>
    T Get(const std::string& id) const;
};

} // namespace peaks
