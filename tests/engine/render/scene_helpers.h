/*
 * Builds the small scenes that rendering tests draw: a camera, a sprite around a texture, and a
 * node that shows the sprite. The add helpers create a new child node on each call and return the
 * component on it, so a test can go on to change either through that pointer.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace test {

// The game's camera: 10 units in front of the field, looking at it.
inline engine::Camera* AddCamera(engine::Scene& scene, bool orthographic = true, const char* name = "Camera") {
    engine::Node* node = scene.Root()->CreateChild(name);
    node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    auto* camera = node->AddComponent<engine::Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetBackground({0, 0, 0, 1});
    return camera;
}

// A sprite of the whole texture, `pixels` square at 100 pixels a unit.
inline engine::SpritePtr MakeSprite(engine::TexturePtr texture, float pixels = 100.0f, const char* name = "sprite") {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = std::move(texture);
    // 100 pixels make one unit, so the default sprite with its centred pivot covers -0.5 to 0.5 on
    // both axes.
    sprite->size = {pixels, pixels};
    return sprite;
}

// The position is local to the parent. One sprite may be given to several renderers, as the
// pointer is shared.
inline engine::SpriteRenderer* AddSprite(engine::Node* parent, const std::string& name, engine::SpritePtr sprite,
                                         glm::vec3 position = {0, 0, 0}) {
    engine::Node* node = parent->CreateChild(name);
    node->SetLocalPosition(position);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
}

} // namespace test
