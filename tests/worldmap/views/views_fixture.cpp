/*
 * Builds a small map scene by hand for view tests and takes it apart again after each one. SetUp
 * resets the frame clock, seeds the random source, registers the component kinds, makes the scene
 * current and then fills the shared resource dictionaries. The Add helpers put templates, sprites,
 * clips and texts into those dictionaries and note each id in one process-wide list. TearDown
 * walks that list, because the dictionaries outlive a single test. Between the two, a test moves
 * time on with Frame or Run, which step the tweens along with the clock.
 */
#include "worldmap/views/views_fixture.h"

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/template.h"
#include "engine/base/object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "worldmap/views/loc_view_anim.h"
#include "worldmap/views/loc_views_pool.h"
#include "worldmap/views/map_view_component_kinds.h"

namespace test {
namespace {

// The Add helpers are static, so the list of ids lives outside the fixture object. One list serves
// four dictionaries, without noting which of them an id went into.
std::vector<std::string>& Added() {
    static std::vector<std::string> ids;
    return ids;
}

} // namespace

void ViewsTest::SetUp() {
    engine::FrameTime::Reset();
    peaks::KivTween::Update();
    // A fixed seed makes random choices repeat from run to run.
    engine::Services::SetRandom(std::make_unique<engine::SeededRandom>(7));
    engine::RegisterBuiltinComponentKinds();
    peaks::RegisterMapViewComponentKinds();
    scene_ = std::make_unique<engine::Scene>();
    engine::Scene::SetCurrent(scene_.get());
    root_ = scene_->Root()->CreateChild("Map");
    // The clips that AddClip builds name this sprite in each of their frames, so it has to be
    // there before a test plays one.
    AddSprite("test_frame", 10, 10);
    AddViewTemplates();
}

void ViewsTest::TearDown() {
    peaks::LocViewsPool::Clear();
    peaks::ClearSwfClips();
    engine::Scene::SetCurrent(nullptr);
    scene_.reset();
    // With the scene gone, one frame of zero length lets the tweens update without moving time.
    // The graveyard is flushed next, and the resources are taken away last, once the objects built
    // from them are gone.
    Frame(0);
    engine::Graveyard::Flush();
    // An id is removed from all four dictionaries, whichever one holds it. An id added twice is in
    // the list twice, and its second round finds nothing left to remove.
    for (const auto& id : Added()) {
        peaks::Res::Prefabs().Remove(id);
        peaks::Res::Sprites().Remove(id);
        peaks::Res::SwfClips().Remove(id);
        peaks::Res::TextFiles().Remove(id);
    }
    Added().clear();
}

void ViewsTest::Frame(float seconds) {
    engine::FrameTime::Advance(seconds);
    peaks::KivTween::Update();
}

void ViewsTest::Run(float seconds) {
    constexpr float kStep = 0.01f;
    // The margin of 1e-4 absorbs the rounding of the summed steps: for 0.03 s the loop runs at t =
    // 0, 0.01 and 0.02, and a t that lands just under 0.03 does not start a fourth frame.
    for (float t = 0; t < seconds - 1e-4f; t += kStep) Frame(kStep);
}

void ViewsTest::AddTemplate(const std::string& id, const std::string& json) {
    std::string error;
    auto parsed = engine::Template::Parse(id, json, &error);
    // A failed ASSERT leaves this helper only, not the test that called it, so the template is
    // then neither registered nor listed.
    ASSERT_TRUE(parsed) << id << ": " << error;
    // Removing first lets a test replace a template that SetUp has already added under the same
    // id.
    peaks::Res::Prefabs().Remove(id);
    peaks::Res::Prefabs().Add(id, parsed);
    Added().push_back(id);
}

void ViewsTest::AddSprite(const std::string& id, int width, int height, uint8_t red) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
    // Four bytes make a texel and the first is red. The other three stay at 255, so red = 0 gives
    // opaque cyan and the default 255 gives white.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = id;
    sprite->texture = std::make_shared<engine::Texture>(id, width, height, std::move(pixels));
    // The sprite's size equals its pixel count, one unit to a pixel: 10 by 10 pixels measure 10 by
    // 10.
    sprite->size = {static_cast<float>(width), static_cast<float>(height)};
    peaks::Res::Sprites().Remove(id);
    peaks::Res::Sprites().Add(id, sprite);
    Added().push_back(id);
}

void ViewsTest::AddClip(const std::string& id, int frames, float rate) {
    // The id goes into the JSON unescaped, so it must hold no quotes or backslashes. Two frames at
    // rate 10 end as "Frames":["test_frame","test_frame"], and zero frames give an empty array.
    std::string json = "{\"Name\":\"" + id + "\",\"Rate\":" + std::to_string(rate) + ",\"Frames\":[";
    for (int i = 0; i < frames; ++i) json += (i ? ",\"test_frame\"" : "\"test_frame\"");
    json += "]}";
    auto blob = std::make_shared<engine::BundleBlob>();
    blob->name = id;
    blob->bytes.assign(json.begin(), json.end());
    peaks::Res::SwfClips().Remove(id);
    peaks::Res::SwfClips().Add(id, blob);
    Added().push_back(id);
}

void ViewsTest::AddText(const std::string& id, const std::string& text) {
    peaks::Res::TextFiles().Remove(id);
    peaks::Res::TextFiles().Add(id, text);
    Added().push_back(id);
}

void ViewsTest::AddViewTemplates() {
    AddTemplate("SpriteRenderer", R"({"Name": "SpriteRenderer", "Components": [{"Kind": "SpriteRenderer"}]})");
    AddTemplate("LocViewAnim", R"({"Name": "LocViewAnim", "Components": [{"Kind": "VectorClip"}]})");
    AddTemplate("MapLevelMarkerView", R"({"Name": "MapLevelMarkerView", "Components": [{"Kind": "SpriteRenderer"}],
        "Children": [{"Name": "Number", "Position": [0, 0.05], "Components": [{"Kind": "WorldText", "Size": 40}]},
                     {"Name": "Active", "Components": [{"Kind": "VectorClip"}]}]})");
    // Both speech templates share this text, so the root's name inside it is "Bubble" for either
    // id.
    const char* bubble = R"({"Name": "Bubble", "Components": [{"Kind": "SortingGroup"}],
        "Children": [{"Name": "Arrow", "Position": [0.3, -0.8],
                      "Components": [{"Kind": "SpriteRenderer", "Mode": "Sliced", "Size": [0.4, 0.4]}]},
                     {"Name": "Container", "Children": [{"Name": "Bg", "Position": [1, -0.5],
                         "Components": [{"Kind": "SpriteRenderer", "Mode": "Sliced", "Size": [2, 1]}],
                         "Children": [{"Name": "Text", "Components": [{"Kind": "WorldText", "Size": 30}]}]}]}]})";
    AddTemplate("LocViewSpeech", bubble);
    AddTemplate("LocViewEmojiSpeech", bubble);
}

peaks::LocViewJson ViewsTest::Record(const std::string& id, const std::string& type, float x, float y, float width,
                                     float height) {
    // Fields not set here keep the defaults of LocViewJson.
    peaks::LocViewJson record;
    record.Id = id;
    record.Type = type;
    record.X = x;
    record.Y = y;
    record.Width = width;
    record.Height = height;
    return record;
}

} // namespace test
