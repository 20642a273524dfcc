#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/input/mouse_locker.h"
#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "tween/ease.h"
#include "ui/popups/popup_bg.h"

namespace engine {
class Node;
}

namespace peaks {

class BlackScreen;
class KivTween;
class LoadingIcon;
class PopupsManager;
class ResLoader;

// The timings and sounds every popup opens and closes with.
struct PopupsSettings {
    static constexpr float AppearDuration = 0.2f;
    static constexpr EaseType AppearEase = EaseType::BackOut;
    static constexpr float AppearScale = 0.7f;
    static constexpr const char* AppearSound = "popup_sound";
    static constexpr float HeadAppearDuration = 0.205f;
    static constexpr EaseType HeadAppearEase = EaseType::BackOut;
    static constexpr float HeadAppearScale = 0.85f;
    static constexpr float DisappearDuration = 0.1f;
    static constexpr EaseType DisappearEase = EaseType::BackIn;
    static constexpr float DisappearScale = 0.85f;
    static constexpr const char* DisappearSound = "popup_sound";
    static constexpr float ShowLoadingIconDelay = 0.25f;
    // The black screen behind a popup.
    static constexpr float BlackScreenAlpha = 0.55f;
    static constexpr float BlackScreenDuration = 0.2f;
    // A popup without a frame floats over the screen: a deeper sea shade sets it apart.
    static constexpr float FramelessBlackScreenAlpha = 0.78f;
};

// The base of every modal window. It owns the whole life of one: reuse from the pool, the input
// lock while it loads and animates, the black screen behind it, the spinner for slow loads, its
// resources, its view from a template, the pop-in and pop-out, the back key and taps on the
// black screen, and the way back to the pool. A popup is opened through a static Open of its
// own class: CreateToOpen, then the opener stores its arguments, then LoadAndShow; Hide closes
// it, and its callback runs once the popup is back in the pool and no longer counted.
class Popup : public engine::Object {
public:
    using Done = engine::Callback<void()>;
    enum class Stage { Pooled, CountedIn, Loading, Appearing, Open, Disappearing };

    Popup();
    ~Popup() override;

    template <class T>
    static T* CreateToOpen(const std::string& name);
    // Named after the class, without its namespace.
    template <class T>
    static T* CreateToOpen();

    void SetTextFile(std::string text_file_name) { TextsFileName = std::move(text_file_name); }
    void SetBlackScreen(BlackScreen* black_screen);
    // A loading icon already on screen, kept until the resources are in; null for none.
    void SetLoadingIcon(LoadingIcon* loading_icon) { loading_icon_ = loading_icon; }

    virtual void Reborn(const std::string& name);
    virtual void LoadAndShow();
    virtual void Hide(Done callback = nullptr);
    void TryBackClick();
    void Kill();

    virtual std::string GetBtnOkMaterial(LevelHard hard) const;
    virtual std::string GetBtnOkTextMaterial(LevelHard hard) const;

    engine::Node* GameObject() const { return game_object_.Peek(); }
    engine::Node* Transform() const { return game_object_.Peek(); }
    engine::Node* Head() const { return head_.Peek(); }
    PopupBg* GetPopupBg() const { return popup_bg_.get(); }
    BlackScreen* GetBlackScreen() const { return black_screen_; }
    LoadingIcon* GetLoadingIcon() const { return loading_icon_; }
    KivTween* Tween() const { return tween_; }
    bool Loading() const { return loader_ != nullptr; }
    const MouseLocker& Mouse() const { return mouse_; }
    Stage GetStage() const { return stage_; }
    bool MouseListening() const { return mouse_listening_; }

    std::string Name;
    std::string PrefabName;
    std::string TextsFileName;
    std::string SoundAppear = PopupsSettings::AppearSound;
    // Empty for a silent close.
    std::string SoundDisappear = PopupsSettings::DisappearSound;
    int PopupOrder = 0;

protected:
    virtual void AppearBackScreen();
    // The deeper shade of the popups without a frame (rewards over a busy screen).
    void AppearFramelessBackScreen();
    virtual void Load();
    virtual std::vector<std::string> GetIdsToLoad() const;
    virtual void Show();
    virtual void CreateGameObject();
    virtual void Appear();
    virtual void OnAppearComplete();
    virtual void SetMouseListening(bool value);
    virtual void OnBlackScreenClick() = 0;
    virtual void OnBackClick() = 0;
    virtual void Disappear();
    virtual void OnDisappearComplete();
    virtual void Clear();

    void OnLoadComplete();
    void ReadTexts();

private:
    friend class PopupsManager;
    static constexpr const char* LockerName = "Popup";
    static std::string ShortClassName(const char* mangled);
    // Counts a popup of that name in, from the pool or new, and stamps its order.
    template <class T>
    static T* CountIn(const std::string& name);

    engine::Ref<engine::Node> game_object_;
    engine::Ref<engine::Node> head_;
    std::unique_ptr<PopupBg> popup_bg_;
    BlackScreen* black_screen_ = nullptr;
    LoadingIcon* loading_icon_ = nullptr;
    ResLoader* loader_ = nullptr;
    KivTween* tween_ = nullptr;
    MouseLocker mouse_{LockerName};
    Done on_hide_complete_;
    Stage stage_ = Stage::Pooled;
    bool mouse_listening_ = false;
};

} // namespace peaks

#include "core/game.h"
#include "ui/popups/popups_manager.h"

namespace peaks {

template <class T>
T* Popup::CountIn(const std::string& name) {
    auto* popup = static_cast<T*>(
        Game::Popups().CreateToOpen(name, [] { return std::unique_ptr<Popup>(std::make_unique<T>()); }));
    popup->PopupOrder = Game::Popups().CountOpened();
    return popup;
}

template <class T>
T* Popup::CreateToOpen(const std::string& name) {
    T* popup = CountIn<T>(name);
    popup->mouse_.SetName(name);
    return popup;
}

// Named after its class, the popup's input locker keeps the plain name.
template <class T>
T* Popup::CreateToOpen() {
    T* popup = CountIn<T>(ShortClassName(typeid(T).name()));
    popup->mouse_.SetName(LockerName);
    return popup;
}

} // namespace peaks
