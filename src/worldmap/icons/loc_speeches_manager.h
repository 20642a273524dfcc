#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/access/access_json.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"

namespace engine {
struct ScreenRect;
}

namespace peaks {

class Access;
class KivTween;
class LocRect;
class LocViewSpeech;
class MapWorld;

struct LocSpeechTextJson {
    std::string TextId;
    std::string SpeechId;
};
BOOST_DESCRIBE_STRUCT(LocSpeechTextJson, (), (TextId, SpeechId))

struct LocSpeechJson {
    std::vector<std::string> VisibleViews;
    AccessJson Access;
    std::vector<LocSpeechTextJson> Texts;
};
BOOST_DESCRIBE_STRUCT(LocSpeechJson, (), (VisibleViews, Access, Texts))

struct LocSpeechDictJson {
    std::vector<LocSpeechJson> List;
};
BOOST_DESCRIBE_STRUCT(LocSpeechDictJson, (), (List))

// One chat of the map's inhabitants: its lines said in turn by speech bubbles placed on the map,
// each held 0.1 s per character once its bubble has appeared.
class LocSpeech : public engine::Object {
public:
    using Action = engine::Callback<void()>;
    static constexpr float SecondsPerCharacter = 0.1f;

    LocSpeech();
    ~LocSpeech() override;
    void Init(MapWorld& world, const LocSpeechJson& json);
    bool CanShow() const;
    void Show(float scale, Action on_complete);
    void ShowNextLine();
    void SetText(const LocSpeechTextJson& line);
    void SetScale(float scale);
    void Hide();
    void CompleteNormal();
    void Complete();
    void HideFast();
    void CompleteFast() { HideFast(); }
    // From its first line until it has ended or been cut short.
    bool Playing() const { return tween_ != nullptr; }
    // The last Show gave way at once: its first bubble, grown in, would not fit on the screen.
    bool OutOfRoom() const { return out_of_room_; }

    int CurrentTextId() const { return current_text_id_; }
    LocViewSpeech* CurrentSpeechView() const { return current_speech_view_; }
    float Scale() const { return scale_; }
    const std::vector<LocSpeechTextJson>& Texts() const { return texts_; }

private:
    void OnLineShown();
    void OnLastHidden() { CompleteNormal(); }
    void OnOldBubbleHidden();
    bool HasRoom(LocViewSpeech& bubble) const;
    bool UnderSidebarIcon(const LocRect& frame) const;
    bool OverQuestMarker(const engine::ScreenRect& area) const;
    void SubscribeHide(LocViewSpeech* view);
    void UnsubscribeHide(LocViewSpeech* view);

    std::unique_ptr<peaks::Access> access_;
    std::vector<std::string> visible_views_;
    std::vector<LocSpeechTextJson> texts_;
    int current_text_id_ = 0;
    LocViewSpeech* current_speech_view_ = nullptr;
    // The bubble that hands over to the next one, until its hide animation ends.
    LocViewSpeech* leaving_view_ = nullptr;
    float scale_ = 1;
    size_t pending_units_ = 0;
    bool out_of_room_ = false;
    MapWorld* world_ = nullptr;
    KivTween* tween_ = nullptr;
    Action on_complete_;
};

// The map's ambient chatter: 1 to 2 s after the map starts, then 11 to 15 s after each speech
// ends, a playable speech is chosen at random, never the same one twice in a row. Bubbles keep
// their size on screen while the camera zooms. The map keeps quiet under a popup, a dialogue or a
// tutorial's tip: one that comes over a speech cuts it short, and the chatter picks up again
// within 2 s of the map being clear. Scripted bubbles are the acts' business.
class LocSpeechesManager : public engine::Object {
public:
    static constexpr float AppearDelayMin = 1;
    static constexpr float AppearDelayMax = 2;
    static constexpr float RepeatDelayMin = 11;
    static constexpr float RepeatDelayMax = 15;

    LocSpeechesManager();
    ~LocSpeechesManager() override;
    void Init(MapWorld& world);
    void Start();
    void Stop();
    void TryToShowSpeechBubble();
    void OnSpeechComplete();
    void HideBubbles();
    void OnZoomChange();
    void OnMapCoverChange();
    static bool MapCovered();
    float CalculateBubbleScale() const;
    float GetAppearDelay() const;
    float GetRepeatDelay() const;

    const std::vector<std::unique_ptr<LocSpeech>>& Speeches() const { return speeches_; }
    LocSpeech* CurrentSpeech() const { return current_speech_; }
    LocSpeech* LastSpeech() const { return last_speech_; }
    bool Started() const { return timer_ != nullptr; }

private:
    void Listen(bool on);

    std::vector<std::unique_ptr<LocSpeech>> speeches_;
    LocSpeech* current_speech_ = nullptr;
    LocSpeech* last_speech_ = nullptr;
    KivTween* timer_ = nullptr;
    MapWorld* world_ = nullptr;
    bool listening_ = false;
};

} // namespace peaks
