#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
class Node;
struct InlineSprites;
} // namespace engine

// How the interface takes its templates, pictures and materials from the resources manager.
namespace peaks::ui_res {

// A fresh copy of the template under the parent; null (and logged) when it is not loaded.
engine::Node* Instantiate(const std::string& id, engine::Node* parent);

// A tree made in code under the parent, returning its root. Builders set by id are taken
// before the loaded templates: how a test gives the interface a small template without a bundle.
using Builder = std::function<engine::Node*(engine::Node*)>;
void SetBuilder(const std::string& id, Builder builder);
void ClearBuilders();
// Null for an empty id or a picture that is not loaded.
engine::SpritePtr FindSprite(const std::string& id);
// A material that is not loaded becomes a plain highlight material of that name, made once, so
// the look stays close while its bundle is missing.
engine::MaterialPtr FindMaterial(const std::string& id);
// Adds a loaded text table to the game's texts. The texts keep every id for good, so a table read
// before ends at its first id; a table that is not loaded is left out. `owner` names the reader
// in the log line of a bad table.
void ReadTexts(const std::string& table, const std::string& owner);
// Binds the view's pictures to the sprites loaded under their names.
void ReplaceImages(engine::Node* view);
// The interface kit's icons for texts, by the index the texts use in <sprite=N>: life 0, coins 1,
// gems 2, tickets 3, keys 4, infinity 5 (drawn as the life). Every text that carries no set of
// its own shows them once InstallFontIcons has run; from then on a tag that names a picture by its
// id, as <sprite="currency_gold_cards" name="currency_gold_cards">, shows that loaded picture.
std::shared_ptr<const engine::InlineSprites> FontIcons();
void InstallFontIcons();

} // namespace peaks::ui_res
