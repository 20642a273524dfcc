#include <memory>
#include <string_view>

#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "tween/kinds/highlight_tween.h"

namespace peaks {

namespace {
// UNBUILT: looks the name up in the resources' material dictionary (Res.Materials); until that
// dictionary exists nothing is found.
engine::MaterialPtr FindLoadedMaterial(std::string_view name) {
    (void)name;
    return nullptr;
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
    image->SetMaterial(std::make_shared<engine::Material>(*found));
}

} // namespace peaks
