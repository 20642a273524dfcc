/*
 * Gives a canvas image a material of its own, copied from the loaded material that bears the name
 * of the image's current one.
 */
#include <memory>
#include <string>
#include <string_view>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "tween/kinds/highlight_tween.h"

namespace peaks {

namespace {
// The loaded material of that name; the caller reports a missing one.
engine::MaterialPtr FindLoadedMaterial(std::string_view name) {
    // Has is asked first because the result of Find is dereferenced at once.
    ResMaterials& materials = Res::Materials();
    const std::string id(name);
    return materials.Has(id) ? *materials.Find(id) : nullptr;
}
} // namespace

void TweenHighlight::ReplaceMaterial(engine::Image* image) {
    if (!image) return;
    const engine::MaterialPtr& current = image->GetMaterial();
    std::string_view name = current ? std::string_view(current->name) : std::string_view();
    engine::MaterialPtr found = FindLoadedMaterial(name);
    if (!found) {
        engine::log::Error("highlight: no loaded material named \"{}\" to copy", name);
        return;
    }
    // The copy is taken from the loaded material, so values set on an earlier private copy are not
    // carried over.
    image->SetMaterial(std::make_shared<engine::Material>(*found));
}

} // namespace peaks
