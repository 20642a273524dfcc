#include "popups/story/diary_popups.h"

#include <utility>

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/assets/template.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/text/text.h"
#include "popups/level/level_exit_popups_common.h"
#include "popups/level/reward_widgets.h"
#include "popups/shop/system_popups_common.h"
#include "quests/diary_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/placement.h"
#include "ui/ui_resources.h"

namespace peaks {

using level_popups::ComponentDeep;

namespace {

float Draw(float min, float max) {
    return engine::Services::Random().Range(min, max);
}

void ReadCompassSettings(DiaryPopupCompassSettings& settings, engine::TemplateFields& fields) {
    settings.FromMin = fields.Float("FromMin", settings.FromMin);
    settings.FromMax = fields.Float("FromMax", settings.FromMax);
    settings.ToMin = fields.Float("ToMin", settings.ToMin);
    settings.ToMax = fields.Float("ToMax", settings.ToMax);
    settings.DurationMin = fields.Float("DurationMin", settings.DurationMin);
    settings.DurationMax = fields.Float("DurationMax", settings.DurationMax);
}

} // namespace

void RegisterStoryPopupKinds() {
    if (!engine::ComponentKinds::Has("DiaryPopupCompassSettings"))
        engine::ComponentKinds::Add<DiaryPopupCompassSettings>("DiaryPopupCompassSettings", &ReadCompassSettings);
}

// The compass ------------------------------------------------------------------------------------

float DiaryPopupCompassSettings::CalcFrom() const {
    return Draw(FromMin, FromMax);
}

float DiaryPopupCompassSettings::CalcTo() const {
    return Draw(ToMin, ToMax);
}

float DiaryPopupCompassSettings::CalcDuration() const {
    return Draw(DurationMin, DurationMax);
}

DiaryPopupCompass::~DiaryPopupCompass() {
    SetActive(false);
    Stop();
}

void DiaryPopupCompass::Init(engine::Node* transform) {
    if (!transform) return;
    arrow_ = transform->Find("Arrow");
    shadow_ = transform->Find("Shadow");
    interactive_object_ = transform->GetComponent<InteractiveObject>();
    settings_ = transform->GetComponent<DiaryPopupCompassSettings>();
}

void DiaryPopupCompass::Start() {
    Stop();
    tween_ = KivTween::Create();
    IsAtFrom = true;
    const DiaryPopupCompassSettings& settings = settings_ ? *settings_.Get() : defaults_;
    SetAngle(settings.CalcFrom());
    Rotate();
}

void DiaryPopupCompass::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

void DiaryPopupCompass::SetActive(bool active) {
    if (active == listening_) return;
    listening_ = active;
    if (auto* clickable = interactive_object_.Peek())
        system_popups::Listen(&clickable->OnClickListeners, active, this, &DiaryPopupCompass::OnClick);
}

void DiaryPopupCompass::SetAngle(float degrees) {
    for (engine::Node* node : {arrow_.Peek(), shadow_.Peek()})
        if (node) node->SetLocalEuler({0, 0, degrees});
}

float DiaryPopupCompass::Angle() const {
    const engine::Node* arrow = arrow_.Peek();
    return arrow ? arrow->LocalEuler().z : 0.0f;
}

void DiaryPopupCompass::Rotate() {
    const DiaryPopupCompassSettings& settings = settings_ ? *settings_.Get() : defaults_;
    const float target = IsAtFrom ? settings.CalcTo() : settings.CalcFrom();
    const float duration = settings.CalcDuration();
    IsAtFrom = !IsAtFrom;
    RotateTo(target, duration);
}

void DiaryPopupCompass::RotateTo(float to, float duration) {
    if (!tween_) return;
    tween_ = KivTween::Reset(tween_, {this, &DiaryPopupCompass::Rotate});
    // Angles read back in [0, 360): a needle at 350 turns to 10 through the short way up.
    float from = Angle();
    if (from > 180.0f) from -= 360.0f;
    for (engine::Node* node : {arrow_.Peek(), shadow_.Peek()})
        if (node) tween_->RotateFromTo(node, from, to, duration)->SetEase(EaseType::SineInOut);
    if (!arrow_ && !shadow_) tween_->Wait(duration);
}

void DiaryPopupCompass::OnClick() {
    RotateTo(static_cast<float>(engine::Services::Random().Range(-180, 180)), ClickTurnDuration);
}

// What the pages share --------------------------------------------------------------------------

template <class T>
T* DiaryPagePopup::OpenPage(const char* name, const DiarySettings& settings, Done on_complete) {
    auto* popup = CreateToOpen<T>(name);
    popup->SetTextFile(TextsFile);
    static_cast<DiaryPagePopup*>(popup)->CopySettings(settings);
    popup->OnCompleteCallback = std::move(on_complete);
    popup->LoadAndShow();
    return popup;
}

void DiaryPagePopup::CopySettings(const DiarySettings& settings) {
    OtherResources = settings.Resources;
}

void DiaryPagePopup::Close() {
    Done callback = std::move(OnCompleteCallback);
    OnCompleteCallback = nullptr;
    Hide(std::move(callback));
}

void DiaryPagePopup::OnDisappearComplete() {
    // A page that never came up (its template missing) still lets its opener go on.
    Done callback = std::move(OnCompleteCallback);
    OnCompleteCallback = nullptr;
    Popup::OnDisappearComplete();
    if (callback) callback();
}

void DiaryPagePopup::Clear() {
    OnCompleteCallback = nullptr;
    Popup::Clear();
}

// The page with the compass ----------------------------------------------------------------------

DiaryPopup::DiaryPopup() : compass_(std::make_unique<DiaryPopupCompass>()) {}

DiaryPopup::~DiaryPopup() = default;

DiaryPopup* DiaryPopup::Open(const DiarySettings& settings, Done on_complete) {
    return OpenPage<DiaryPopup>(PrefabNameId, settings, std::move(on_complete));
}

void DiaryPopup::CopySettings(const DiarySettings& settings) {
    DiaryPagePopup::CopySettings(settings);
    BgPrefabName = settings.Bg;
    BgOffset = {settings.BgOffset.x, settings.BgOffset.y, 0};
}

std::vector<std::string> DiaryPopup::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.push_back(BgPrefabName);
    ids.insert(ids.end(), OtherResources.begin(), OtherResources.end());
    return ids;
}

void DiaryPopup::CreateGameObject() {
    Popup::CreateGameObject();
    engine::Node* view = GameObject();
    if (!view) return;
    compass_->Init(view->FindDeep("Compass"));
    btn_ok_ = ComponentDeep<KivButton>(view, "BtnOk");
    bg_ = view->Find("Bg");
    if (engine::Node* bg = bg_.Peek()) BgBasePositon = PlaceOf(bg);
}

void DiaryPopup::Appear() {
    if (PopupBg* bg = GetPopupBg(); bg && bg->Title()) bg->Title()->SetText(Game::Texts().Get(TitleId));
    if (auto* button = btn_ok_.Peek()) button->SetText(Game::Texts().Get(BtnOkTextId));
    compass_->Start();
    if (engine::Node* bg = bg_.Peek()) {
        if (auto* old = bg_prefab_.Peek()) old->Destroy();
        bg_prefab_ = ui_res::Instantiate(BgPrefabName, bg);
        SetPlace(bg, {BgBasePositon.x + BgOffset.x, BgBasePositon.y + BgOffset.y, BgBasePositon.z});
        if (engine::Node* page = bg_prefab_.Peek()) ui_res::ReplaceImages(page);
    }
    Popup::Appear();
}

void DiaryPopup::SetMouseListening(bool value) {
    if (value == MouseListening()) return;
    Popup::SetMouseListening(value);
    compass_->SetActive(value);
    if (auto* button = btn_ok_.Peek())
        system_popups::Listen(&button->OnClickListeners, value, this, &DiaryPopup::OnBtnOkClick);
}

void DiaryPopup::Disappear() {
    compass_->Stop();
    Popup::Disappear();
}

void DiaryPopup::Clear() {
    compass_->Stop();
    if (auto* page = bg_prefab_.Peek()) page->Destroy();
    bg_prefab_.Reset();
    DiaryPagePopup::Clear();
}

// The pages that a tap closes --------------------------------------------------------------------

DiaryTapPagePopup::DiaryTapPagePopup() : tap_to_continue_(std::make_unique<LevelWinPopupTapToContinue>()) {}

DiaryTapPagePopup::~DiaryTapPagePopup() = default;

void DiaryTapPagePopup::CreateGameObject() {
    Popup::CreateGameObject();
    if (engine::Node* view = GameObject())
        tap_to_continue_->Init(ComponentDeep<engine::Text>(view, "TapToContinue"), Game::Texts().Get(TapToContinueId));
}

engine::Image* DiaryTapPagePopup::BindImage(const char* name, engine::Ref<engine::Image>& image,
                                            glm::vec3* base_position) {
    image = ComponentDeep<engine::Image>(GameObject(), name);
    if (base_position && image) *base_position = PlaceOf(image->GetNode());
    return image.Peek();
}

void DiaryTapPagePopup::ShowSprite(engine::Image* image, const std::string& sprite, const glm::vec3& base,
                                   glm::vec2 offset) {
    if (!image) return;
    image->SetSprite(ui_res::FindSprite(sprite));
    SetPlace(image->GetNode(), {base.x + offset.x, base.y + offset.y, base.z});
    image->SetNativeSize();
}

void DiaryTapPagePopup::Appear() {
    tap_to_continue_->Appear();
    Popup::Appear();
}

void DiaryTapPagePopup::Disappear() {
    Popup::Disappear();
    tap_to_continue_->Disappear();
}

void DiaryTapPagePopup::Clear() {
    tap_to_continue_->Stop();
    DiaryPagePopup::Clear();
}

DiaryPopupLeaf* DiaryPopupLeaf::Open(const DiarySettings& settings, Done on_complete) {
    return OpenPage<DiaryPopupLeaf>(PrefabNameId, settings, std::move(on_complete));
}

void DiaryPopupLeaf::CopySettings(const DiarySettings& settings) {
    DiaryPagePopup::CopySettings(settings);
    BgTexture = settings.Bg;
    BgOffset = settings.BgOffset;
}

std::vector<std::string> DiaryPopupLeaf::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.insert(ids.end(), OtherResources.begin(), OtherResources.end());
    ids.push_back(BgTexture);
    return ids;
}

void DiaryPopupLeaf::CreateGameObject() {
    DiaryTapPagePopup::CreateGameObject();
    BindImage("Bg", bg_, &BgBasePositon);
}

void DiaryPopupLeaf::Appear() {
    ShowSprite(bg_.Peek(), BgTexture, BgBasePositon, BgOffset);
    DiaryTapPagePopup::Appear();
}

DiaryPopupNote* DiaryPopupNote::Open(const DiarySettings& settings, Done on_complete) {
    return OpenPage<DiaryPopupNote>(PrefabNameId, settings, std::move(on_complete));
}

void DiaryPopupNote::CopySettings(const DiarySettings& settings) {
    DiaryPagePopup::CopySettings(settings);
    BgMessageTexture = settings.Bg;
    BgMessageOffset = settings.BgOffset;
}

std::vector<std::string> DiaryPopupNote::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.insert(ids.end(), OtherResources.begin(), OtherResources.end());
    ids.insert(ids.end(), {BgMessageTexture, DiaryNoteBg, DiaryNoteCorner});
    return ids;
}

void DiaryPopupNote::CreateGameObject() {
    DiaryTapPagePopup::CreateGameObject();
    BindImage("BgMessage", bg_message_, &BgMessageBasePositon);
}

void DiaryPopupNote::Appear() {
    ShowSprite(bg_message_.Peek(), BgMessageTexture, BgMessageBasePositon, BgMessageOffset);
    DiaryTapPagePopup::Appear();
}

DiaryPopupPelmoWithFatherPhoto* DiaryPopupPelmoWithFatherPhoto::Open(const DiarySettings& settings, Done on_complete) {
    return OpenPage<DiaryPopupPelmoWithFatherPhoto>(PrefabNameId, settings, std::move(on_complete));
}

std::vector<std::string> DiaryPopupPelmoWithFatherPhoto::GetIdsToLoad() const {
    std::vector<std::string> ids = Popup::GetIdsToLoad();
    ids.insert(ids.end(), OtherResources.begin(), OtherResources.end());
    ids.insert(ids.end(), {FatherTextureId, PelmoTextureId, ScotchTextureId});
    return ids;
}

void DiaryPopupPelmoWithFatherPhoto::CreateGameObject() {
    DiaryTapPagePopup::CreateGameObject();
    BindImage("FatherPhoto", father_, nullptr);
    BindImage("PelmoPhoto", pelmo_, nullptr);
    BindImage("Scotch", scotch_, nullptr);
}

void DiaryPopupPelmoWithFatherPhoto::Appear() {
    for (auto [image, sprite] : {std::pair{father_.Peek(), FatherTextureId}, std::pair{pelmo_.Peek(), PelmoTextureId},
                                 std::pair{scotch_.Peek(), ScotchTextureId}}) {
        if (!image) continue;
        image->SetSprite(ui_res::FindSprite(sprite));
        image->SetNativeSize();
    }
    DiaryTapPagePopup::Appear();
}

} // namespace peaks
