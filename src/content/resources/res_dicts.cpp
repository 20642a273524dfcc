/*
 * Holds the parts of the content dictionaries that need the catalogue or each other. Instantiating
 * a template asks LoadedContent for what the template names, and a sprite not loaded yet becomes a
 * placeholder that Replacer::Rebind later swaps by name. Sprites come from two places: loose ones
 * in items_, and atlas ones, which are mapped by id when their atlas arrives and looked up on
 * demand. Requests for an atlas wait in atlas_callbacks_ until AddAtlas delivers it.
 */
#include "content/resources/res_dicts.h"

#include <cstdio>
#include <exception>

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_asset.h"
#include "content/resources/res_assets_dict.h"
#include "engine/assets/template.h"

namespace peaks {

namespace res_dict_detail {

void LogMissing(const std::string& id) {
    if (Res::Assets().Has(id)) {
        Res::LogError("Res not loaded id: " + id);
    } else {
        Res::LogError("Res hasn't asset id: " + id);
    }
}

void LogDuplicate(const std::string& type_name, const std::string& id, bool lower_case) {
    Res::LogError("Dict " + type_name + (lower_case ? " already has Id " : " Already has Id ") + id);
}

} // namespace res_dict_detail

namespace {

// Resolves what a template names from loaded content. A sprite that is not loaded comes back as
// a named placeholder without a texture, which the Replacer binds once its picture is there.
class LoadedContent : public engine::TemplateSource {
public:
    std::shared_ptr<const engine::Template> FindTemplate(const std::string& id) const override {
        // Searches Items() directly, because Find would log an error for a template that is not
        // there.
        const auto& items = Res::Prefabs().Items();
        auto found = items.find(id);
        return found == items.end() ? nullptr : found->second;
    }
    engine::SpritePtr FindSprite(const std::string& id) const override {
        auto& sprites = Res::Sprites();
        // Asking first keeps the expected case of a sprite not loaded yet out of the error log.
        if (sprites.Has(id) || sprites.MappedToAtlas(id)) return sprites.Find(id);
        auto placeholder = std::make_shared<engine::Sprite>();
        placeholder->name = id;
        return placeholder;
    }
    std::shared_ptr<const engine::SpriteAtlas> FindAtlas(const std::string& id) const override {
        return Res::Sprites().AtlasOf(id);
    }
};

} // namespace

std::unique_ptr<engine::Node> ResPrefabs::Instantiate(const std::string& id) {
    const auto* found = ResDict::Find(id);
    if (!found) return nullptr;
    std::string error;
    auto node = (*found)->Instantiate(LoadedContent(), &error);
    if (!node) Res::LogError("Cant instantiate template " + id + ": " + error);
    return node;
}

// Returns null if the template is missing or fails. With a parent, the node is handed over to it;
// without one, the caller owns the returned raw pointer and must free it.
engine::Node* ResPrefabs::Instantiate(const std::string& id, engine::Node* parent) {
    auto node = Instantiate(id);
    if (!node || !parent) return node.release();
    try {
        return parent->AddChild(std::move(node));
    } catch (const std::exception& e) {
        std::printf("CommonException %s\n", e.what());
        throw;
    }
}

engine::SpritePtr Replacer::Rebind(const engine::SpritePtr& sprite) {
    // A texture marks a sprite as real, so only placeholders are looked up. The result is null,
    // with a log line, while the picture is still not loaded.
    if (!sprite || sprite->texture) return sprite;
    return Res::Sprites().Find(sprite->name);
}

bool ResSprites::MappedToAtlas(const std::string& id) const {
    return sprites_by_atlases_.count(id) != 0;
}

std::shared_ptr<const engine::SpriteAtlas> ResSprites::AtlasOf(const std::string& tag) const {
    auto found = atlases_.find(tag);
    return found == atlases_.end() ? nullptr : found->second;
}

engine::SpritePtr ResSprites::Find(const std::string& id) {
    // Looked up first, so an id that was found once keeps giving the same sprite.
    if (auto found = items_.find(id); found != items_.end()) return found->second;
    if (auto atlas = sprites_by_atlases_.find(id); atlas != sprites_by_atlases_.end()) {
        for (const auto& sprite : atlas->second->Sprites()) {
            if (sprite->name == id) {
                // Remembers the hit, so the atlas is scanned by name only once for each sprite
                // found.
                items_.emplace(id, sprite);
                return sprite;
            }
        }
    }
    // Also reached when an atlas is mapped for the id but holds no sprite of that name, since the
    // mapping comes from the manifest and not from the atlas.
    res_dict_detail::LogMissing(id);
    return nullptr;
}

void ResSprites::Add(const std::string& id, engine::SpritePtr sprite) {
    // The atlas's own sprite wins over a loose copy of the same name.
    if (sprites_by_atlases_.count(id)) return;
    if (Has(id)) return res_dict_detail::LogDuplicate(type_name_, id, true);
    items_.emplace(id, std::move(sprite));
}

void ResSprites::Add(const std::string& id, engine::TexturePtr texture, glm::vec2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = id;
    // The size has to be read before the texture is moved into the sprite. At 100 pixels per unit,
    // a picture 256 pixels wide spans 2.56 units.
    sprite->size = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    sprite->pixels_per_unit = 100.0f;
    Add(id, std::move(sprite));
}

void ResSprites::AddAtlas(std::shared_ptr<const engine::SpriteAtlas> atlas) {
    const std::string tag = atlas->Name();
    // The first atlas under a tag stays. Its sprites are mapped from the children of its catalogue
    // entry, so without that entry none of them can be found by id.
    if (!atlases_.count(tag)) {
        atlases_.emplace(tag, atlas);
        if (auto entry = Res::Assets().Find(tag)) {
            for (const auto& child : entry->Children()) sprites_by_atlases_.emplace(child->Id(), atlas);
        }
    }
    auto pending = atlas_callbacks_.find(tag);
    if (pending != atlas_callbacks_.end()) {
        // Taken out of the map before the call, so the callback can ask for atlases again. It
        // receives the stored atlas, even if a second one with this tag was just passed in.
        auto callback = std::move(pending->second);
        atlas_callbacks_.erase(pending);
        callback(atlases_.at(tag));
    }
}

// Raises if the catalogue does not know the tag. An atlas already held is passed on within this
// call; otherwise the callback waits for AddAtlas, as nothing here starts a load.
void ResSprites::GetAtlas(const std::string& tag, AtlasCallback callback) {
    if (!Res::Assets().Has(tag)) {
        throw std::runtime_error("Атласа \"" + tag + "\" нет в списке ресурсов.");
    }
    if (auto found = atlases_.find(tag); found != atlases_.end()) {
        if (callback) callback(found->second);
        return;
    }
    // A second request while one is pending is dropped.
    atlas_callbacks_.emplace(tag, std::move(callback));
}

} // namespace peaks
