/*
 * Stands between the interface and the loaded content, and supplies something usable or null when
 * a resource is absent. Templates come from code builders first and loaded prefabs second,
 * materials fall back to a plain one, and sprites to null. The builder map, the fallback materials
 * and the icon set are kept in statics between calls.
 */
#include "ui/ui_resources.h"

#include <array>
#include <map>

#include "content/resources/replacer.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/text/text_style.h"

namespace peaks::ui_res {

namespace {
// Created on first use, so a builder can be set during static start-up without depending on the
// order of initialisation.
std::map<std::string, Builder>& Builders() {
    static std::map<std::string, Builder> builders;
    return builders;
}
} // namespace

engine::Node* Instantiate(const std::string& id, engine::Node* parent) {
    if (auto it = Builders().find(id); it != Builders().end()) return it->second(parent);
    return Res::Prefabs().Instantiate(id, parent);
}

void SetBuilder(const std::string& id, Builder builder) {
    if (builder) {
        Builders()[id] = std::move(builder);
    } else {
        Builders().erase(id);
    }
}

void ClearBuilders() {
    Builders().clear();
}

void ReadTexts(const std::string& table, const std::string& owner) {
    if (table.empty() || !Res::TextFiles().Has(table)) return;
    try {
        // A repeated table raises DuplicateTextId, which is dropped silently by its own handler;
        // other exceptions reach the log with the owner and table.
        Game::Texts().Read(*Res::TextFiles().Find(table));
    } catch (const DuplicateTextId&) {
    } catch (const std::exception& e) {
        engine::log::Error("{}: bad text table {}: {}", owner, table, e.what());
    }
}

engine::SpritePtr FindSprite(const std::string& id) {
    // An atlas's sprites are known by name before the first lookup takes them out of it.
    if (id.empty() || !(Res::Sprites().Has(id) || Res::Sprites().MappedToAtlas(id))) return nullptr;
    return Res::Sprites().Find(id);
}

engine::MaterialPtr FindMaterial(const std::string& id) {
    if (Res::Materials().Has(id)) return *Res::Materials().Find(id);
    static std::map<std::string, engine::MaterialPtr> plain;
    auto& material = plain[id];
    if (!material) {
        auto made = std::make_shared<engine::Material>();
        made->name = id;
        made->shader = engine::ShaderKind::Highlight;
        material = std::move(made);
    }
    return material;
}

void ReplaceImages(engine::Node* view) {
    if (view) Replacer::ReplaceImages(view);
}

std::shared_ptr<const engine::InlineSprites> FontIcons() {
    static constexpr std::array kPictures{"icon_life", "icon_coin", "icon_gem", "icon_ticket", "icon_key", "icon_life"};
    static std::shared_ptr<engine::InlineSprites> made;
    // Made again only when a picture has changed: loaded since, or reloaded with its bundle.
    std::array<engine::SpritePtr, kPictures.size()> found;
    bool same = made != nullptr;
    for (size_t i = 0; i < kPictures.size(); ++i) {
        found[i] = FindSprite(kPictures[i]);
        // Missing pictures are kept as null and compared too: if "icon_coin" loads later, null no
        // longer equals the found sprite and the set is rebuilt.
        same = same && made->sprites[i] == found[i];
    }
    if (same) return made;
    // A new set is made instead of changing the old one, so texts still holding the old pointer
    // keep a consistent set.
    made = std::make_shared<engine::InlineSprites>();
    made->name = "FontIcons";
    made->sprites.assign(found.begin(), found.end());
    return made;
}

namespace {
engine::SpritePtr LoadedSprite(std::string_view id) {
    return FindSprite(std::string(id));
}
} // namespace

void InstallFontIcons() {
    engine::SetDefaultInlineSprites(&FontIcons);
    engine::SetInlineSpriteFinder(&LoadedSprite);
}

} // namespace peaks::ui_res
