#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "locations/location.h"
#include "ui/panels/panel.h"

namespace engine {
class VideoPlayer;
}

namespace peaks {

class KivButton;
class KivTween;
class MultLocation;
class PanelsList;
struct MultSettings;

// The skip button over a playing clip.
class MultSkipPanel : public Panel {
public:
    static constexpr const char* PrefabName = "MultSkipPanel";
    static constexpr const char* BtnSkipTextId = "dialogue_skip_button_label";

    explicit MultSkipPanel(MultLocation* mult);
    void SetMult(MultLocation* mult) { Mult = mult; }
    KivButton* BtnSkip() const { return btn_skip_.Peek(); }

    MultLocation* Mult = nullptr;

protected:
    void CreateGameObject() override;
    void SetMouseListening(bool value) override;

private:
    void OnBtnSkipClick();

    engine::Ref<KivButton> btn_skip_;
};

// A story clip played full screen in a location of its own. Whoever wants a clip sets its
// settings by id, may listen to its completion to decide what follows, and starts it; without
// a listener the player goes on to the second map. The clip is a video under "Videos/", in the
// player's language when it shows words ("<name>_en", "<name>_ru"); the location's object, and
// the engine's video player on its child "Video", are made anew on every visit and destroyed
// on leaving. A skip button slides in after the clip's delay, when it may be skipped at all.
class MultLocation : public Location {
public:
    static constexpr const char* TemplateName = "MultLocation";
    static constexpr const char* VideoPath = "Videos/[FILE_NAME]";
    static constexpr const char* VideoChildName = "Video";
    static constexpr const char* LanguageSuffixEn = "_en";
    static constexpr const char* LanguageSuffixRu = "_ru";

    explicit MultLocation(LocationId id = LocationId::Mult);
    ~MultLocation() override;

    // Chooses the clip to play next; an id without settings is logged and plays nothing.
    void SetSettings(int32_t mult_id);
    void StartMult();
    void EndMult();
    void Skip();

    const MultSettings* Settings = nullptr;

    std::vector<std::string> GetIdsToLoad() const override;
    void AddToScene() override;
    void CreateGameObject() override;
    void DestroyGameObject() override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;

    engine::VideoPlayer* VideoPlayer() const { return video_player_.Peek(); }
    // The packaged video that plays the current settings' clip in the player's language.
    std::string VideoResource() const;
    PanelsList* Panels() const { return panels_.get(); }
    MultSkipPanel* SkipPanel() const { return skip_panel_; }
    int64_t TimeStarted = 0;
    int32_t SleepTimeoutWas = 0;

    // A clip was asked for; its return has finished; it has completed (end, error or skip).
    engine::Event<> OnStartListeners;
    engine::Event<> OnEndListeners;
    engine::Event<> OnCompleteListeners;

private:
    void Complete();
    void OnVideoComplete();
    void OnVideoError(const std::string& message);
    void WatchPrepared();
    void OpenPanels();

    engine::Ref<engine::VideoPlayer> video_player_;
    std::unique_ptr<PanelsList> panels_;
    MultSkipPanel* skip_panel_ = nullptr;
    KivTween* video_timer_ = nullptr;
    KivTween* panels_timer_ = nullptr;
    bool completed_ = false;
};

} // namespace peaks
