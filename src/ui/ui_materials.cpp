/*
 * Gives a picture its highlight and grayscale look, through shader values set on the renderable
 * and, when the shader has to change, a private copy of its material.
 */
#include "ui/ui_materials.h"

#include "engine/render/renderable.h"
#include "ui/ui_names.h"

namespace peaks {

engine::MaterialPtr CopyMaterial(const engine::MaterialPtr& material, const char* name) {
    auto copy = std::make_shared<engine::Material>();
    if (material) *copy = *material;
    if (name) copy->name = name;
    if (!material) copy->shader = engine::ShaderKind::Highlight;
    return copy;
}

void SetGrayscaleValues(engine::Renderable& renderable, float highlight, float grayscale) {
    auto& values = renderable.Properties();
    values.SetFloat(ShaderValueNames::HighlightPower, highlight);
    values.SetFloat(ShaderValueNames::GrayscalePower, grayscale);
    const engine::ShaderKind wanted = grayscale > 0.0f ? engine::ShaderKind::Greyscale : engine::ShaderKind::Highlight;
    const auto& current = renderable.GetMaterial();
    // The material is copied only when the shader differs, so repeated calls during a fade do not
    // make a new one each time: going from 0.2 to 0.8 keeps the grayscale copy.
    if (!current || current->shader != wanted) {
        auto copy = CopyMaterial(current);
        std::const_pointer_cast<engine::Material>(copy)->shader = wanted;
        renderable.SetMaterial(copy);
    }
    values.SetVector("_Color", {1, 1, 1, 1});
}

} // namespace peaks
