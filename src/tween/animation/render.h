#pragma once

#include <string>

#include "engine/base/object.h"
#include "engine/render/color.h"
#include "engine/render/material.h"

namespace engine {
class Node;
class ParticleSystem;
class Renderable;
class SpriteRenderer;
class VectorClip;
} // namespace engine

namespace peaks {

struct SeamSortingGroup;

// One drawable element under a render list, mapping the list's common settings (alpha, tint,
// layer, order, masking, per-object shader values) onto what its kind of element offers.
// Masking is told to the renderer through the per-object values "_StencilID" and "_StencilComp"
// (3 = equal, 6 = not equal, 8 = always).
class Render {
public:
    virtual ~Render() = default;

    virtual engine::Node* GetNode() const = 0;
    const std::string& GetName() const;
    virtual void SetAlpha(float value) = 0;
    virtual void SetTint(const engine::Color& value) = 0;
    virtual void SetLayer(const std::string& layer) = 0;
    virtual void SetOrderInLayer(int order) = 0;
    virtual void SetMasked(bool masked) = 0;
    virtual void GetMaterialPropertyBlock(engine::MaterialProperties& out) const;
    virtual void SetMaterialPropertyBlock(const engine::MaterialProperties& block);
    void SetMaterialFloatValue(const std::string& name, float value);
    virtual void LateUpdate() {}

protected:
    virtual engine::Renderable* Target() const = 0;

private:
    engine::MaterialProperties block_;
};

class RenderSprite : public Render {
public:
    explicit RenderSprite(engine::SpriteRenderer* sprite);
    ~RenderSprite() override;
    engine::Node* GetNode() const override;
    void SetAlpha(float value) override;
    void SetTint(const engine::Color& value) override;
    void SetLayer(const std::string& layer) override;
    void SetOrderInLayer(int order) override;
    void SetMasked(bool masked) override;

protected:
    engine::Renderable* Target() const override;

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
};

class RenderSwf : public Render {
public:
    explicit RenderSwf(engine::VectorClip* clip);
    ~RenderSwf() override;
    engine::Node* GetNode() const override;
    void SetAlpha(float value) override;
    void SetTint(const engine::Color& value) override;
    void SetLayer(const std::string& layer) override;
    void SetOrderInLayer(int order) override;
    void SetMasked(bool masked) override { masked_ = masked; }
    // A masked clip draws only where the stencil holds 1.
    void LateUpdate() override;
    bool Masked() const { return masked_; }

protected:
    engine::Renderable* Target() const override;

private:
    engine::Ref<engine::VectorClip> clip_;
    bool masked_ = false;
};

class RenderText : public Render {
public:
    explicit RenderText(engine::Renderable* text);
    ~RenderText() override;
    engine::Node* GetNode() const override;
    void SetAlpha(float value) override;
    void SetTint(const engine::Color& value) override;
    void SetLayer(const std::string& layer) override;
    void SetOrderInLayer(int order) override;
    // A masked text draws only where the stencil is not 0; applied at once.
    void SetMasked(bool masked) override;
    void LateUpdate() override;

protected:
    engine::Renderable* Target() const override;

private:
    void ApplyStencil();
    engine::Ref<engine::Renderable> text_; // a world text
    bool masked_ = false;
};

// Particles keep their colours; they are ordered through their sorting group when they have one.
class RenderParticles : public Render {
public:
    RenderParticles(engine::ParticleSystem* particles, SeamSortingGroup* group);
    ~RenderParticles() override;
    engine::Node* GetNode() const override;
    void SetAlpha(float value) override {}
    void SetTint(const engine::Color& value) override {}
    void SetLayer(const std::string& layer) override;
    void SetOrderInLayer(int order) override;
    void SetMasked(bool masked) override;
    SeamSortingGroup* Group() const { return group_; }

protected:
    engine::Renderable* Target() const override;

private:
    engine::Ref<engine::ParticleSystem> particles_;
    SeamSortingGroup* group_;
};

} // namespace peaks
