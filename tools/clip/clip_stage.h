#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/localization.h"
#include "engine/animation/clip_track.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/system/application.h"

namespace clip {

// A headless window over a packaged-content folder that shows one clip's scene: the template
// `<scene>` on a canvas of the game's reference size, its words from the table `<scene>_texts`
// (a text left empty on node N shows `<scene>_N`) and the keyframe clip `<scene>_clip` over it.
// Each step moves the clip on and draws the scene as the game would.
class ClipStage {
public:
    ClipStage() = default;
    ~ClipStage();
    ClipStage(const ClipStage&) = delete;
    ClipStage& operator=(const ClipStage&) = delete;

    bool Open(const std::string& content, const std::string& scene, peaks::Language language, int width, int height,
              std::string* error);
    float Length() const;
    // The picture at the clip's time `seconds` from its start, as RGBA8 rows from the top.
    // Times must not go back.
    std::vector<uint8_t> PictureAt(float seconds);

private:
    bool Load(const std::vector<std::string>& ids, std::string* error);
    void FillTexts(engine::Node* node);

    engine::Application app_;
    engine::Scene scene_;
    engine::FrameCollector collector_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::ClipTrack track_;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool open_ = false;
};

} // namespace clip
