/*
 * Declares the profile popup and the wrapper it puts around each avatar picture. A wrapper turns a
 * tap on its picture into an event with its number; the popup answers by moving the frame and
 * keeping the number, which OK saves.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "ui/popups/popup.h"

namespace engine {
class Image;
class Node;
class Text;
class TextInput;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivButton;

// One of the pictures the player can take as an avatar, with its selection frame.
class ProfilePopupAvatar : public engine::Object {
public:
    static constexpr const char* SelectedFrameId = "selected_frame";

    ProfilePopupAvatar(engine::Node* object, int32_t index);
    ~ProfilePopupAvatar() override;
    void SetSelected(bool value);
    bool Selected() const;
    void Release();

    // Counts from 1, one more than the picture's place among its container's children.
    const int32_t Index;
    engine::Event<int32_t> OnClickListeners;

private:
    void OnClick();
    engine::Ref<engine::Node> object_;
    engine::Ref<engine::Image> selected_frame_;
    engine::Ref<InteractiveObject> interactive_;
};

// The player's name and avatar, as others see them in the tournament.
class ProfilePopup : public Popup {
public:
    static constexpr const char* PopupName = "ProfilePopup";
    static constexpr const char* TextsFile = "profile_popup_texts";

    static ProfilePopup* Open();

    void UpdateAvatars(int32_t index);
    void OnBtnOkClick();
    void OnBtnCloseClick();

    // Set by UpdateAvatars, first from the saved profile and then by taps. It outlasts the
    // wrappers, which go when the popup disappears.
    int32_t SelectedAvatar = 0;
    // Filled in Appear, emptied in Disappear. Held by pointer because each wrapper registers its
    // own address as a click listener, and that address must not move as the vector grows.
    std::vector<std::unique_ptr<ProfilePopupAvatar>> Avatars;
    engine::TextInput* NewName() const { return new_name_.Peek(); }
    engine::Text* Desc() const { return desc_.Peek(); }

protected:
    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Appear() override;
    void SetMouseListening(bool value) override;
    void OnBlackScreenClick() override { OnBtnCloseClick(); }
    void OnBackClick() override { OnBtnCloseClick(); }
    void Disappear() override;

private:
    void ReleaseAvatars();
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> desc_;
    engine::Ref<engine::TextInput> new_name_;
    engine::Ref<KivButton> btn_ok_;
    engine::Ref<KivButton> btn_close_;
};

} // namespace peaks
