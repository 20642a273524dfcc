#pragma once

#include "engine/render/material.h"

namespace engine {

// The GLSL ES 3.00 sources of one shader kind. Uniform names are the material value names, so
// the renderer sets every value a program declares straight from the merged properties.
struct ShaderSources {
    const char* vertex;
    const char* fragment;
};

ShaderSources SourcesFor(ShaderKind kind);
// The text program with or without its outline and its shadow (SourcesFor(Text) has both);
// `shadow_under`: the shadow's offset is zero.
ShaderSources TextSourcesFor(bool outline, bool shadow, bool shadow_under);
// The sprite program without its cut-off, with the vertex colour's tint or without it.
ShaderSources PlainSpriteSourcesFor(bool tinted);
// Lays a kept picture, its colours already weighted by their alpha, over the screen texel for
// texel: a triangle over the whole viewport that reads the texel under each pixel.
ShaderSources KeptLayerSources();

} // namespace engine
