#pragma once

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "locations/location.h"

namespace engine {
class SpriteRenderer;
class Node;
} // namespace engine

namespace peaks {

class KivTween;

// The load screen's bar: a sliced sprite whose width grows with the progress from a small stub
// (so the rounded ends always show) to the width it was drawn at.
class LoadScreenBar {
public:
    static constexpr float MinX = 0.35f;

    explicit LoadScreenBar(engine::SpriteRenderer* renderer);

    float Progress() const { return progress_; }
    void SetProgress(float progress);
    float MaxX() const { return max_x_; }
    engine::SpriteRenderer* Renderer() const { return renderer_.Peek(); }

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
    float max_x_ = 0;
    float progress_ = 0;
};

// The first location: the island with its progress bar while the start-up loader prepares the
// game. The bar follows the loader's reports quickly, creeps on towards nearly full between
// them, and tells the loader when it is full. The start-up scene may already hold its object,
// which is then shown without any switch; leaving it destroys the object.
class LoadScreen : public Location {
public:
    static constexpr const char* ObjectName = "LoadScreen";
    static constexpr const char* TemplateName = "LoadScreen";
    static constexpr const char* ProgressTextId = "DownloadContentProgressBar_Status";
    static constexpr float MaxSlowLoadingProgress = 0.98f;
    static constexpr float MaxSlowLoadingDuration = 120.0f;
    static constexpr float MaxFastLoadingDuration = 2.0f;
    static constexpr float TextStepDuration = 0.1f;
    // The game's sign at the top: it steps back while a popup (the save choice, say) stands over
    // the screen, which on a 4:3 screen leaves the sign's foot showing above the popup's ribbon.
    static constexpr const char* SignName = "Title";
    static constexpr float SignFadeDuration = 0.25f;

    explicit LoadScreen(LocationId id = LocationId::LoadScreen);
    ~LoadScreen() override;

    // Looks for a load-screen object already in the scene.
    void CheckCreated();
    bool Created() const { return created_.Valid(); }

    void GotoProgress(float progress);
    void SetProgress(float progress);
    void EnableLoadText();

    void AddToScene() override;
    void CreateGameObject() override;
    void DestroyGameObject() override;
    void RemoveFromScene() override;

    LoadScreenBar* Bar() const { return bar_.get(); }
    float Progress() const { return progress_; }
    bool LoadTextEnabled() const { return load_text_enabled_; }
    // What the percentage line says for a progress: 0.37 shows "37".
    static std::string Percent(float progress);

    // The bar has reached full.
    engine::Event<> OnCompleteListeners;

private:
    void FastFill();
    void SlowFill();
    void OnFillComplete();
    void SetBarProgress(float progress);
    void SetLoadText(const std::string& text);
    void OnPopupsChange();
    void ListenToPopups(bool on);

    std::unique_ptr<LoadScreenBar> bar_;
    engine::Ref<engine::Node> load_text_;
    engine::Ref<engine::Node> created_;
    bool load_text_enabled_ = false;
    float progress_ = 0;
    KivTween* tween_ = nullptr;
    KivTween* sign_tween_ = nullptr;
    bool listening_popups_ = false;
};

} // namespace peaks
