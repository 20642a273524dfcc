/*
 * Plays one keyframe clip over its scene without a window and hands back pictures of it. Open
 * starts the engine and the game's services, loads the resources from a content folder, builds the
 * scene under a canvas, fills in its words and binds the clip to it. Loading is driven by running
 * application frames, whose update hook answers the web requests. After that, PictureAt moves the
 * clip forward, lets a frame lay the canvas out, then draws and reads back the pixels. The
 * destructor undoes this in an order that keeps the engine up until the end.
 */
#include "clip_stage.h"

#include <filesystem>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "content/resources/res_runner.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/animation/clip.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"

namespace clip {

namespace {

// The canvas the game's clip location draws on.
constexpr glm::vec2 kReferenceResolution{1920, 1080};
// Enough frames for the packaged files to arrive.
constexpr int kLoadFrames = 600;
// With 600 frames this allows 10 s of engine time for each of the two waits in Load.
constexpr float kLoadStep = 1.0f / 60;

} // namespace

ClipStage::~ClipStage() {
    // Nothing was started if the engine did not come up. The flag is set right after Init
    // succeeds, so an Open that fails later is still taken down in full.
    if (!open_) return;
    track_.Unbind();
    peaks::Game::Teardown();
    engine::Scene::SetCurrent(nullptr);
    peaks::Res::Shutdown();
    // The renderer goes before the application it draws through. It is still null when Open failed
    // before making it, and reset accepts that.
    renderer_.reset();
    app_.Shutdown();
}

bool ClipStage::Open(const std::string& content, const std::string& scene, peaks::Language language, int width,
                     int height, std::string* error) {
    name_ = scene;
    width_ = width;
    height_ = height;
    // Looked for first, so that a wrong folder is reported before the engine starts.
    if (!std::filesystem::exists(content + "/resources_common.json")) {
        *error = content + " holds no packaged content";
        return false;
    }
    engine::AppOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    options.audio = false;
    if (!app_.Init(options, error)) return false;
    open_ = true;
    // The packaged files come as web requests, answered from the folder.
    app_.SetUpdateHook(engine::Callback<void()>([] { engine::Http::Poll(); }));
    // The scenes are drawn with the engine's own kinds alone.
    engine::RegisterBuiltinComponentKinds();
    peaks::Game::SetDataPath(std::filesystem::temp_directory_path().string());
    peaks::Game::Build();
    peaks::Game::Localization().Init(language);
    engine::Camera::SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    engine::Scene::SetCurrent(&scene_);
    engine::Node* camera_node = scene_.Root()->CreateChild("Camera");
    camera_node->SetLocalPosition({0, 0, -engine::Camera::kFieldDistance});
    auto* camera = camera_node->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackground(engine::Color::FromHex("#000000"));
    engine::Node* canvas_node = scene_.Root()->CreateChild("Canvas");
    canvas_node->AddComponent<engine::RectTransform>();
    auto* canvas = canvas_node->AddComponent<engine::Canvas>();
    canvas->SetReferenceResolution(kReferenceResolution);
    canvas->SetWorldCamera(camera);
    auto* runner = scene_.Root()->CreateChild("Resources")->AddComponent<peaks::ResRunner>();
    peaks::Res::Init(content + "/", "1", runner);

    const std::string clip_name = scene + "_clip";
    const std::string texts_name = scene + "_texts";
    // The three ids follow from the scene's name: "intro" asks for intro, intro_clip and
    // intro_texts. Load passes over those the content lacks, so a missing scene or clip is
    // reported by the checks further down, while missing texts are no error.
    if (!Load({scene, clip_name, texts_name}, error)) return false;
    if (const std::string* texts = peaks::Res::TextFiles().Find(texts_name)) peaks::Game::Texts().Read(*texts);

    engine::Node* root = peaks::Res::Prefabs().Instantiate(scene, canvas_node);
    if (!root) {
        *error = "the scene " + scene + " is not in " + content;
        return false;
    }
    // The words must have been read by now, since FillTexts looks them up.
    FillTexts(root);
    const std::string* text = peaks::Res::TextFiles().Find(clip_name);
    std::string parse_error;
    // An absent clip and an unreadable one both end as nullopt. The message below tells them apart
    // by whether the text was found.
    auto value = text ? engine::json::Parse(*text, &parse_error) : std::nullopt;
    if (!value) {
        *error = "the clip " + clip_name + " does not read: " + (text ? parse_error : "not found");
        return false;
    }
    engine::json::Reader reader(clip_name);
    engine::ClipPtr clip = engine::ReadClip(
        *value, reader, [](std::string_view sprite) { return peaks::Res::Sprites().Find(std::string(sprite)); });
    if (!clip) {
        *error = reader.ErrorText();
        return false;
    }
    track_.Bind(std::move(clip), root);
    // The last picture asked for can lie a little past the end: a clip of 2.03 s at 20 pictures a
    // second ends with one at 2.05 s. A looping track would go back to the start there.
    track_.SetLoop(false);
    track_.Apply();

    renderer_ = std::make_unique<engine::Renderer>();
    return renderer_->Init(error);
}

bool ClipStage::Load(const std::vector<std::string>& ids, std::string* error) {
    bool ready = false;
    bool failed = false;
    peaks::Res::Assets().LoadSettings("resources_common", false,
                                      engine::Callback<void()>::Free([&ready] { ready = true; }),
                                      engine::Callback<void()>::Free([&failed] { failed = true; }));
    // The replies arrive through the hook that Open sets on the application, so waiting means
    // running frames. A manifest that fails and one that never arrives give the same message.
    for (int i = 0; i < kLoadFrames && !ready && !failed; ++i) app_.Frame(kLoadStep, false);
    if (!ready) {
        *error = "the content's manifest does not read";
        return false;
    }
    // Only ids the manifest knows are asked for, which is what lets a scene do without texts.
    std::vector<std::string> present;
    for (const std::string& id : ids)
        if (peaks::Res::Assets().Has(id)) present.push_back(id);
    bool loaded = false;
    peaks::ResLoader* loader = peaks::ResLoader::Create();
    loader->Add(present);
    loader->Load(engine::Callback<void()>::Free([&loaded] { loaded = true; }), nullptr);
    for (int i = 0; i < kLoadFrames && !loaded; ++i) app_.Frame(kLoadStep, false);
    // The loader is ended whether or not it finished in time.
    loader->Kill();
    if (!loaded) *error = "the scene's resources do not load";
    return loaded;
}

void ClipStage::FillTexts(engine::Node* node) {
    // Text that the template already holds is left alone. For the scene "intro", an empty text on
    // the node "Title" takes the entry "intro_Title", and stays empty if there is none. Nodes with
    // the same name get the same words.
    if (auto* text = node->GetComponent<engine::Text>(); text && text->GetText().empty()) {
        const std::string id = name_ + "_" + node->Name();
        if (peaks::Game::Texts().Has(id)) text->SetText(peaks::Game::Texts().Get(id));
    }
    for (size_t i = 0; i < node->ChildCount(); ++i) FillTexts(node->Child(i));
}

// Zero as long as no clip is bound.
float ClipStage::Length() const {
    return track_.Clip() ? track_.Clip()->length : 0.0f;
}

std::vector<uint8_t> ClipStage::PictureAt(float seconds) {
    // The track takes a step, not a time: at 0.05 s, a call for 0.10 s advances it by 0.05. A time
    // already passed gives a step of zero, so the pose stays where it is.
    track_.Advance(std::max(0.0f, seconds - track_.Time()), nullptr);
    // A frame lays the canvas out over the new pose; drawing is ours.
    app_.Frame(0, false);
    renderer_->Draw(collector_.Collect(scene_), width_, height_);
    return renderer_->ReadPixels(width_, height_);
}

} // namespace clip
