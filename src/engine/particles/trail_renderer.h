#pragma once

#include <glm/vec3.hpp>

#include <array>

#include "engine/particles/particle_settings.h"
#include "engine/render/renderable.h"

namespace engine {

// A ribbon left behind by its moving node (a flying coin's streak). The node's path is kept as
// points in world space that live for the trail's time; the ribbon runs from the node through
// them, with width and colour taken along its length from head to tail. The points live in a
// fixed ring, so a trail never allocates; a path longer than the ring loses its oldest points.
class TrailRenderer : public Renderable {
public:
    static constexpr size_t kMaxPoints = 128;

    void SetSettings(TrailSettings settings) { settings_ = std::move(settings); }
    const TrailSettings& Settings() const { return settings_; }
    // While emitting the node's movement adds points; otherwise the ribbon only shrinks away.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }
    // Forgets the path, so a pooled trail does not streak from where it last was.
    void Clear();

    // The ribbon's points, head first: the node while emitting, then the kept points.
    size_t RibbonPointCount() const;
    glm::vec3 RibbonPoint(size_t index) const;
    size_t QuadCount() const;
    void WriteQuads(Vertex* out) const;
    void Collect(DrawList& list, const Camera& camera) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    struct Point {
        glm::vec3 position;
        float born;
    };
    const Point& Kept(size_t newest_first) const;

    TrailSettings settings_;
    std::array<Point, kMaxPoints> points_{};
    size_t first_ = 0; // oldest
    size_t count_ = 0;
    float now_ = 0;
    bool emitting_ = true;
};

} // namespace engine
