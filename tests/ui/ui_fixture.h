#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_settings.h"
#include "core/audio/music_manager.h"
#include "core/audio/sounds_manager.h"
#include "core/game.h"
#include "core/input/keys_manager.h"
#include "core/input/mouse.h"
#include "core/texts_manager.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/pointer.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/system/frame_time.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/interfaces_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/ui_resources.h"

namespace test {

// Stands in for the web under the resources manager: every file request waits until Deliver()
// and then arrives as a small text.
class HeldRequests : public peaks::ResSettings::Fetcher {
public:
    engine::HttpHandle Send(engine::HttpRequest request, engine::Http::Completion done) override {
        pending_.push_back({next_id_, std::move(done)});
        (void)request;
        return engine::HttpHandle(next_id_++);
    }
    float Progress(const engine::HttpHandle&) override { return 0; }
    void Cancel(engine::HttpHandle& handle) override {
        std::erase_if(pending_, [&](auto& p) { return p.first == handle.Id(); });
    }
    void Deliver() {
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& [id, done] : batch) {
            engine::HttpResponse response;
            response.status = 200;
            response.body = "{}";
            done(response);
        }
    }
    size_t Pending() const { return pending_.size(); }

private:
    uint64_t next_id_ = 1;
    std::vector<std::pair<uint64_t, engine::Http::Completion>> pending_;
};

// The game's sounds, keeping what they were asked: plays (only while sounds are on, as the
// game's do), stops and preloads.
class RecordingSounds : public peaks::SoundsManager {
public:
    void PlayTrack(const std::string& name, float, bool) override { played.push_back(name); }
    void Stop(const std::string& name) override { stopped.push_back(name); }
    void StopAll() override {}
    bool IsPlayingTrack(const std::string&) override { return false; }
    bool GetEnabledPreloading() override { return preloading; }
    void Preload(const std::string& id) override { preloaded.push_back(id); }
    void Preload(const std::vector<std::string>& ids) override {
        preloaded.insert(preloaded.end(), ids.begin(), ids.end());
    }
    bool preloading = true;
    std::vector<std::string> played;
    std::vector<std::string> stopped;
    std::vector<std::string> preloaded;
};

// A scene with the interface's canvas and panels root, and the few templates the framework
// instantiates, built in code: each test starts from a fresh registry, sounds and music on, the
// back key free, and an idle tween library.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FrameTime::Reset();
        Step(0);
        // A catalogue of a few files that load only when the test delivers them: the spinner's
        // template and picture, and one slow popup. Anything else is not in the catalogue and
        // is skipped by the loaders at once.
        root_ = (std::filesystem::temp_directory_path() / ("peaks-ui-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(root_ + "/content");
        engine::files::SetDataRoot(root_ + "/data");
        peaks::Res::Init(root_ + "/content/", "1", nullptr);
        peaks::Res::Settings().SetFetcher(&web_);
        peaks::Res::Assets().ReadSettings(
            R"({"Id": "All", "Children": [{"Id": "Image", "Path": "image.json"},
                {"Id": "loading_icon", "Path": "loading_icon.json"}, {"Id": "Slow", "Path": "slow.json"}]})");
        scene_ = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene_.get());
        canvas_node_ = scene_->Root()->CreateChild("Canvas");
        canvas_node_->AddComponent<engine::RectTransform>();
        canvas_ = canvas_node_->AddComponent<engine::Canvas>();
        canvas_node_->CreateChild("LootContainer")->AddComponent<engine::RectTransform>();
        panels_ = canvas_node_->CreateChild("Panels");
        Stretch(panels_->AddComponent<engine::RectTransform>());
        peaks::Game::Teardown();
        peaks::Game::SetSoundsMaker(
            []() -> std::unique_ptr<peaks::SoundsManager> { return std::make_unique<RecordingSounds>(); });
        peaks::Game::SetDataPath(root_ + "/data");
        peaks::Game::Build();
        peaks::Game::Mouse().Init();
        peaks::Game::Keys().Unlock(peaks::KeysManager::kBackKey);
        peaks::Game::Sounds().SetEnabled(true);
        peaks::Game::Music().SetEnabled(true);
        peaks::Game::Interfaces().Init(canvas_, nullptr, panels_);
        peaks::ui_res::SetBuilder("BlackScreen", [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("BlackScreen");
            Stretch(node->AddComponent<engine::RectTransform>());
            node->AddComponent<engine::Image>();
            node->AddComponent<peaks::InteractiveObject>();
            return node;
        });
        peaks::ui_res::SetBuilder("Image", [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("Image");
            node->AddComponent<engine::RectTransform>();
            node->AddComponent<engine::Image>();
            return node;
        });
        peaks::ui_res::SetBuilder("Panels", [](engine::Node* parent) {
            engine::Node* node = parent->CreateChild("Panels");
            Stretch(node->AddComponent<engine::RectTransform>());
            return node;
        });
    }

    void TearDown() override {
        Step(0);
        peaks::ui_res::ClearBuilders();
        peaks::Game::Teardown();
        peaks::Game::SetSoundsMaker(nullptr);
        engine::Scene::SetCurrent(nullptr);
        scene_.reset();
        Step(0);
        engine::Graveyard::Flush();
        peaks::Res::Shutdown();
        std::filesystem::remove_all(root_);
    }

    static void Stretch(engine::RectTransform* rect) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
    }

    // One frame of `ms` milliseconds for the tweens.
    static void Step(int ms) {
        engine::FrameTime::Advance(static_cast<float>(ms) / 1000.0f);
        peaks::KivTween::Update();
    }
    // Frames of 20 ms for about `seconds`.
    static void Run(float seconds) {
        for (int i = 0; i < engine::ToInt32(seconds * 50.0f); ++i) Step(20);
    }

    static engine::PointerEvent Pointer(int id = 0) {
        engine::PointerEvent event;
        event.pointer_id = id;
        return event;
    }
    // A full tap on an element: enter, press, release.
    static void Tap(peaks::InteractiveObject* object) {
        object->OnPointerEnter(Pointer());
        object->OnPointerDown(Pointer());
        object->OnPointerUp(Pointer());
    }

    static int Locks() { return peaks::Game::Mouse().LocksCount; }
    static peaks::PopupsManager& Popups() { return peaks::Game::Popups(); }
    static RecordingSounds& Sounds() { return static_cast<RecordingSounds&>(peaks::Game::Sounds()); }
    // What the product analytics have been told so far, one JSON line per event.
    std::string ProductEvents() const {
        return engine::files::ReadText(root_ + "/data/analytics/product_analytics.jsonl").value_or("");
    }
    // One more text for the game's texts.
    static void SetText(const std::string& id, const std::string& text) {
        peaks::Game::Texts().Read(engine::json::Write(
            engine::json::object{{"List", engine::json::array{engine::json::object{{"Id", id}, {"Text", text}}}}}));
    }

    std::string root_;
    HeldRequests web_;
    std::unique_ptr<engine::Scene> scene_;
    engine::Node* canvas_node_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    engine::Node* panels_ = nullptr;
};

} // namespace test
