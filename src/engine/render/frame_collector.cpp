#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderable.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr float kSlackPixels = 2.0f;

} // namespace

const std::vector<FrameCollector::CameraList>& FrameCollector::Collect(Scene& scene) {
    // One walk of the tree gives the root canvases and every renderable in tree order, which is
    // also the order that settles ties in the sort. Both lists hold while the tree keeps its shape
    // (Node::TreeVersion): adding, removing, moving or reordering a node, adding or removing a
    // component, or one starting or stopping to run changes it, and the next frame walks again.
    if (&scene != walked_scene_ || Node::TreeVersion() != walked_version_) {
        walked_scene_ = &scene;
        walked_version_ = Node::TreeVersion();
        canvases_.clear();
        renderables_.clear();
        scene.Root()->Walk(false, [&](const Node& node) {
            for (size_t i = 0; i < node.ComponentCount(); ++i) {
                Component* component = node.ComponentAt(i);
                // Nearly every interface node has a rectangle; telling it by its type is cheap.
                if (Node::As<RectTransform>(component)) continue;
                if (auto* r = Node::As<Renderable>(component); r && r->Running()) {
                    renderables_.push_back(r);
                } else if (auto* canvas = Node::As<Canvas>(component); canvas && canvas->Running()) {
                    canvases_.push_back(canvas);
                }
            }
            return true;
        });
    }
    // Game code may have moved rectangles since the canvases' own update; lay them out again so
    // what is drawn is where things are now.
    for (Canvas* canvas : canvases_) {
        if (canvas->IsRoot()) canvas->Layout();
    }

    lists_.clear();
    for (Camera* camera : Camera::All()) {
        if (!camera->GetNode() || camera->GetNode()->GetScene() != &scene) continue;
        if (lists_.size() == pool_.size()) pool_.push_back(std::make_unique<DrawList>());
        DrawList* list = pool_[lists_.size()].get();
        list->Clear();
        for (Renderable* r : renderables_) {
            if (camera->Sees(r->GetNode()->Layer())) r->Collect(*list, *camera);
        }
        list->Sort();
        // Two pixels of slack around every item: more than rounding and filtering reach.
        const glm::vec4 pixels = camera->PixelRect();
        list->Regroup(camera->ViewProjection(),
                      {kSlackPixels * 2.0f / std::max(pixels.z, 1.0f), kSlackPixels * 2.0f / std::max(pixels.w, 1.0f)});
        lists_.push_back({camera, list});
    }
    return lists_;
}

} // namespace engine
