/*
 * Shows the player's name and avatar and saves changes to them. Appear wraps each avatar picture
 * of the view in a ProfilePopupAvatar, whose click event carries its number to UpdateAvatars; that
 * moves the frame and stores SelectedAvatar. Nothing reaches the player's profile until OK, which
 * writes the chosen avatar and any typed name together. The wrappers last for one showing:
 * Disappear releases them, and the next Appear builds new ones.
 */
#include "popups/shop/profile_popup.h"

#include "content/statistics/stat_constants.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/player/player_manager.h"
#include "core/player/profiles_manager.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_input.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/text/text_style.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/shop/system_popups_common.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentAt;
using level_popups::ComponentDeep;

ProfilePopupAvatar::ProfilePopupAvatar(engine::Node* object, int32_t index) : Index(index), object_(object) {
    selected_frame_ = ComponentAt<engine::Image>(object, "SelectedFrame");
    if (auto* frame = selected_frame_.Peek()) frame->SetSprite(ui_res::FindSprite(SelectedFrameId));
    interactive_ = object ? object->GetComponent<InteractiveObject>() : nullptr;
    if (auto* i = interactive_.Peek()) i->OnClickListeners.Add(this, &ProfilePopupAvatar::OnClick);
}

ProfilePopupAvatar::~ProfilePopupAvatar() {
    Release();
}

// Disconnects from the picture's InteractiveObject, which is part of the view and can outlive this
// wrapper. Clearing the Ref makes a repeat call harmless, as when ReleaseAvatars comes first and
// the destructor follows.
void ProfilePopupAvatar::Release() {
    if (auto* i = interactive_.Peek()) i->OnClickListeners.Remove(this, &ProfilePopupAvatar::OnClick);
    interactive_ = nullptr;
}

void ProfilePopupAvatar::OnClick() {
    OnClickListeners(Index);
}

void ProfilePopupAvatar::SetSelected(bool value) {
    if (auto* frame = selected_frame_.Peek()) frame->GetNode()->SetActive(value);
}

bool ProfilePopupAvatar::Selected() const {
    auto* frame = selected_frame_.Peek();
    // The frame's own active flag is the only record of the selection, so a picture without a
    // frame reports false.
    return frame && frame->GetNode()->ActiveSelf();
}

namespace {

// A saving may carry an avatar id that is not "icon_avatar_" and a number (damaged, or from
// elsewhere): the popup still opens, with no avatar framed, rather than stay stuck appearing.
int32_t ShownAvatarIndex(const std::string& avatar) {
    try {
        return ProfilesManager::GetAvatarIndex(avatar);
    } catch (const std::invalid_argument&) {
        engine::log::Warn("Profile avatar not understood: {}", avatar);
        // Appear numbers the avatars from 1, so 0 matches none of them.
        return 0;
    }
}

} // namespace

ProfilePopup* ProfilePopup::Open() {
    auto* popup = CreateToOpen<ProfilePopup>(PopupName);
    popup->SetTextFile(TextsFile);
    popup->LoadAndShow();
    return popup;
}

std::vector<std::string> ProfilePopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    // The avatar constructor looks this sprite up by name during Appear, so it is requested with
    // the popup's other resources.
    ids.push_back(ProfilePopupAvatar::SelectedFrameId);
    return ids;
}

void ProfilePopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    title_ = ComponentDeep<engine::Text>(view, "Title");
    desc_ = ComponentAt<engine::Text>(view, "Desc");
    new_name_ = ComponentAt<engine::TextInput>(view, "Name");
    btn_ok_ = ComponentAt<KivButton>(view, "BtnOk");
    btn_close_ = ComponentAt<KivButton>(view, "BtnClose");
    // A name is the player's own words: tags in it show as typed, and a long one is cut at the
    // label's edge rather than spilling over the popup.
    for (engine::Text* label : {desc_.Peek(), ComponentAt<engine::Text>(view, "Name/Text")}) {
        if (!label) continue;
        label->Style().rich_text = false;
        label->Style().wrap = false;
        label->Style().overflow = engine::TextOverflow::Ellipsis;
    }
    if (auto* input = new_name_.Peek()) {
        // The field draws through its own label and shows its placeholder while empty.
        input->SetTextComponent(ComponentAt<engine::Text>(input->GetNode(), "Text"));
        input->SetPlaceholder(input->GetNode()->Find("Placeholder"));
    }
}

void ProfilePopup::Appear() {
    // Disappear normally leaves the list empty; clearing it here too keeps a second Appear from
    // adding a second set of wrappers to the same pictures.
    ReleaseAvatars();
    if (engine::Node* container = GameObject()->Find("Avatars")) {
        const int32_t count = ProfilesManager::GetAvatarsCount();
        for (int32_t index = 1; index <= count; ++index) {
            // Avatars count from 1 and children from 0, so avatar 1 sits on child 0. With 8
            // avatars and 6 children, index 7 gives 6 >= 6 and the loop ends with 6 wrappers.
            if (static_cast<size_t>(index - 1) >= container->ChildCount()) break;
            auto avatar = std::make_unique<ProfilePopupAvatar>(container->Child(static_cast<size_t>(index - 1)), index);
            avatar->OnClickListeners.Add(this, &ProfilePopup::UpdateAvatars);
            Avatars.push_back(std::move(avatar));
        }
    }
    TextsManager& texts = Game::Texts();
    if (auto* t = title_.Peek()) t->SetText(texts.Get("ProfilePopup_Title"));
    if (auto* b = btn_ok_.Peek()) b->SetText(texts.Get("ProfilePopup_BtnName"));
    const Profile& profile = Game::Player().Profile;
    if (auto* t = desc_.Peek()) t->SetText(profile.Name);
    // Has to follow the loop above, as the frames are set through the wrappers in the list.
    UpdateAvatars(ShownAvatarIndex(profile.Avatar));
    if (auto* input = new_name_.Peek()) {
        if (engine::Node* placeholder = input->GetNode()->Find("Placeholder")) {
            if (auto* t = placeholder->GetComponent<engine::Text>())
                t->SetText(texts.Get("ProfilePopup_PlaceholderText"));
        }
    }
    Game::Statistics().TrackInterfacesEvent("Profile", StatEventInterfaces::Open);
    Popup::Appear();
}

void ProfilePopup::UpdateAvatars(int32_t index) {
    // Each frame is set on or off, so choosing one avatar also clears the one before it.
    for (auto& avatar : Avatars) avatar->SetSelected(avatar->Index == index);
    SelectedAvatar = index;
}

void ProfilePopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    using system_popups::Listen;
    if (auto* b = btn_ok_.Peek()) Listen(&b->OnClickListeners, value, this, &ProfilePopup::OnBtnOkClick);
    if (auto* b = btn_close_.Peek()) Listen(&b->OnClickListeners, value, this, &ProfilePopup::OnBtnCloseClick);
    if (auto* input = new_name_.Peek()) {
        input->SetInteractable(value);
        // Focus is dropped when listening stops, so typing does not go on into a popup that is
        // closing.
        if (!value) input->Unfocus();
    }
}

void ProfilePopup::OnBtnOkClick() {
    if (GetStage() != Stage::Open) return;
    // Edits a copy, so whatever else the profile holds is kept when it is handed back.
    Profile profile = Game::Player().Profile;
    profile.Avatar = ProfilesManager::GetAvatar(SelectedAvatar);
    const std::string typed = new_name_.Peek() ? new_name_.Peek()->GetText() : std::string();
    // An empty field means no change: with "Ann" saved and nothing typed, the name stays "Ann" and
    // just the avatar is replaced.
    if (!typed.empty()) profile.Name = typed;
    Game::Player().SetProfile(&profile);
    Hide();
    Game::Statistics().TrackInterfacesEvent("Profile", StatEventInterfaces::Accept);
}

void ProfilePopup::OnBtnCloseClick() {
    // The black screen and the back button come here directly, not through the button's listeners,
    // so the stage is checked here: outside the Open stage the tap neither hides the popup nor
    // reports a Close event.
    if (GetStage() != Stage::Open) return;
    Hide();
    Game::Statistics().TrackInterfacesEvent("Profile", StatEventInterfaces::Close);
}

void ProfilePopup::ReleaseAvatars() {
    for (auto& avatar : Avatars) avatar->Release();
    Avatars.clear();
}

void ProfilePopup::Disappear() {
    // The clicks are disconnected before the base starts closing, so the selection cannot change
    // on the way out.
    ReleaseAvatars();
    Popup::Disappear();
}

} // namespace peaks
