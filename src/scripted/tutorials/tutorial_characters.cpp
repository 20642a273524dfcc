/*
 * Shows a tutorial's guides, loads their pictures and lets them speak in bubbles. The controller
 * owns one presenter per settings entry; a presenter pairs a model with the view chosen for its
 * type and, when loading ends, sizes and places that view and adds its bubble. The settings count
 * in design pixels, the nodes in units, and the shift that keeps a speaker clear of given boxes is
 * worked out in screen pixels. A load may finish inside the call that starts it, so whatever its
 * completion reads is stored beforehand.
 */
#include "scripted/tutorials/tutorial_characters.h"

#include <algorithm>
#include <stdexcept>

#include <boost/describe/enum_to_string.hpp>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/screen/mobile_adaptation_screen.h"
#include "engine/animation/vector_clip.h"
#include "engine/animation/vector_clip_data.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "scripted/characters_emotions.h"
#include "scripted/tutorials/tutorial_areas.h"
#include "scripted/tutorials/tutorial_bubble.h"
#include "scripted/tutorials/tutorial_room.h"
#include "tween/animation/anim_swf.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/ui_resources.h"
#include "worldmap/views/loc_view_anim.h"

namespace peaks::tutorials {

namespace {

// The settings' y is subtracted from this height before a view gets it.
constexpr float kDesignHeight = 1080.0f;
// A guide making room moves by this many design pixels at a time, at most this many times.
constexpr float kShiftStep = 10.0f;
constexpr int kMaxShiftSteps = 60;

glm::vec3 AdaptedToDesign(float x, float y) {
    return MobileAdaptationScreen::AdaptivePositionFromMatch3ToOriginal({x, y, 0.0f});
}

// The camera that draws the tutorial layer, which hangs under it.
const engine::Camera* LayerCamera(const engine::Node* node) {
    // The search starts at the node itself. A null node gives null, so callers may pass the node
    // of an absent view and test the camera alone.
    for (; node; node = node->Parent()) {
        if (const auto* camera = node->GetComponent<engine::Camera>()) return camera;
    }
    return nullptr;
}

// The screen box around points of the world, as the camera shows them.
engine::ScreenRect OnScreen(const engine::Camera& camera, const glm::vec3* corners, size_t count) {
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};
    for (size_t i = 0; i < count; ++i) {
        const glm::vec2 p(camera.WorldToScreenPoint(corners[i]));
        // The first point seeds both corners; otherwise the origin would be pulled into the box.
        lo = i ? glm::min(lo, p) : p;
        hi = i ? glm::max(hi, p) : p;
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The far edges are compared, not the widths: spans of 10 to 30 and 20 to 50 give x = 10 and a
// width of 40.
engine::ScreenRect Union(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

} // namespace

// ---- views ----

CharacterView::~CharacterView() {
    // The tween works on this view's node and the loader calls back into the view, so neither may
    // go on without it.
    if (Tween) Tween->Kill();
    if (Loader) Loader->Kill();
}

void CharacterView::Init(engine::Node* parent) {
    engine::Node* node = Res::Prefabs().Instantiate(TemplateName, parent);
    if (node) node->SetName(TemplateName);
    object_ = node;
    Tween = KivTween::Create();
    Renderer = node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    // The prefab's alpha is noted before the view is made invisible. FadeIn scales and moves the
    // node but does not raise the alpha again.
    if (auto* renderer = Renderer.Peek()) DefaultTransparency = renderer->GetColor().a;
    SetTransparency(0.0f);
}

void CharacterView::SetTransparency(float transparency) {
    if (auto* renderer = Renderer.Peek()) renderer->SetColor(renderer->GetColor().WithAlpha(transparency));
}

// Each pointer is cleared as its object goes, so a second call, or the destructor afterwards,
// finds nothing left to stop.
void CharacterView::Kill() {
    if (Tween) Tween->Kill();
    Tween = nullptr;
    if (Loader) Loader->Kill();
    Loader = nullptr;
    Renderer = nullptr;
    if (engine::Node* node = object_.Peek()) {
        node->SetActive(false);
        node->Destroy();
    }
    object_ = nullptr;
}

// The bounds are in the parent's space and take the picture as centred on its node. The node's
// scale is multiplied in, so they follow a fit or a running fade.
CharacterBounds CharacterView::GetBounds() {
    CharacterBounds bounds;
    engine::Node* node = object_.Peek();
    if (!node) return bounds;
    bounds.center = node->LocalPosition();
    if (auto* renderer = Renderer.Peek()) {
        const glm::vec2 size = renderer->Size();
        const glm::vec3 scale = node->LocalScale();
        bounds.size = {size.x * scale.x, size.y * scale.y, 0.0f};
    }
    return bounds;
}

void CharacterView::Reposition(float x, float y, float w, float h, bool flipped) {
    engine::Node* node = object_.Peek();
    auto* renderer = Renderer.Peek();
    if (!node) return;
    SpriteScaler::Scale(node, w, h, renderer ? renderer->Size() : glm::vec2(0.0f), false);
    if (renderer) renderer->SetFlip(flipped, false);
    // Here x and y go through the screen adaptation; the clip and emotion views convert theirs
    // directly.
    const glm::vec3 p = AdaptedToDesign(x, y);
    node->SetLocalPosition(CoordinatesTranslator::PixelCoordsToUnits(p.x, p.y));
}

void CharacterView::LoadSprite(const std::string& path, Done callback) {
    // Both are stored before Load, because OnSpriteLoaded reads them and may run inside that call.
    path_ = path;
    loaded_ = std::move(callback);
    // A loader only while loading: none may outlive the resources, which go first at the end.
    if (!Loader) Loader = ResLoader::Create();
    Loader->Add(path);
    Loader->Load({this, &CharacterView::OnSpriteLoaded}, nullptr);
}

void CharacterView::DropLoader() {
    if (Loader) Loader->Kill();
    Loader = nullptr;
}

void CharacterView::OnSpriteLoaded() {
    // Dropped before the completion runs, so a load started from there creates a loader of its
    // own.
    DropLoader();
    if (auto* renderer = Renderer.Peek()) {
        if (auto sprite = ui_res::FindSprite(path_)) {
            renderer->SetSprite(std::move(sprite));
        } else {
            // A missing picture is only logged. The completion below still runs, so the presenter
            // does not stay in its loading state.
            engine::log::Error("Tutorial character picture missing: {}", path_);
        }
    }
    Finish(loaded_);
}

void CharacterView::Finish(Done& callback) {
    // The completion may start another load, which stores a new callback in the same field. Moving
    // the old one out first keeps the new one from being wiped.
    Done done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

// GetBounds multiplies by this scale, so a fit left from earlier settings would distort the size
// measured for a character whose settings give none.
void CharacterView::Reset() {
    if (engine::Node* node = object_.Peek()) node->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The point lies left of and above the centre, at the share EndScaleFactor of the half size.
// FadeIn grows the guide out of it and FadeOut draws it back there.
void CharacterView::CalculateScaleMovePos() {
    const CharacterBounds bounds = GetBounds();
    const glm::vec3 half = bounds.size * 0.5f;
    ScaleMovePos = {bounds.center.x - half.x * EndScaleFactor, bounds.center.y + half.y * EndScaleFactor,
                    bounds.center.z + half.z * EndScaleFactor};
}

void CharacterView::FadeIn(float duration) {
    engine::Node* node = object_.Peek();
    if (!node) return;
    // Measured before the scale is set to zero, since the bounds would be empty afterwards.
    CalculateScaleMovePos();
    const glm::vec3 scale = node->LocalScale();
    const glm::vec3 position = node->LocalPosition();
    // The node jumps to its starting state here, and the scale and position read above become the
    // targets of the tweens.
    node->SetLocalScale({0.0f, 0.0f, scale.z});
    node->SetLocalPosition({ScaleMovePos.x, ScaleMovePos.y, position.z});
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->ScaleTo(node, glm::vec2(scale.x, scale.y), duration)->SetEase(EaseType::BackOut);
    Tween->MoveTo(node, glm::vec2(position.x, position.y), duration)->SetEase(EaseType::BackOut);
}

// Moves to the point computed by the last FadeIn, so a FadeIn has to come first. A Reposition in
// between does not update that point.
void CharacterView::FadeOut(float duration) {
    engine::Node* node = object_.Peek();
    if (!node) return;
    Tween = KivTween::Reset(Tween, nullptr);
    Tween->ScaleTo(node, glm::vec2(EndScaleFactor, EndScaleFactor), duration)->SetEase(EaseType::BackIn);
    Tween->MoveTo(node, glm::vec2(ScaleMovePos.x, ScaleMovePos.y), duration)->SetEase(EaseType::BackIn);
}

// A vector clip: the picture of the clip resource named by the settings' sprite.
SwfCharacterView::~SwfCharacterView() = default;

// Stands in for the base Init instead of calling it: the picture is a vector clip on a child node.
// Renderer stays null, and the base methods that test it skip their sprite work.
void SwfCharacterView::Init(engine::Node* parent) {
    TemplateName = Template;
    engine::Node* node = Res::Prefabs().Instantiate(TemplateName, parent);
    if (node) node->SetName(TemplateName);
    object_ = node;
    Tween = KivTween::Create();
    engine::Node* clip_node = node ? node->Find(ClipChild) : nullptr;
    if (auto* clip = clip_node ? clip_node->GetComponent<engine::VectorClip>() : nullptr) {
        Swf = std::make_unique<AnimSwf>(clip);
        DefaultTransparency = clip->Tint().a;
    }
    SetTransparency(0.0f);
}

// Null before Init, after Kill and when the prefab has no clip child, so the callers test it.
engine::VectorClip* SwfCharacterView::Clip() const {
    return Swf ? Swf->SwfClip() : nullptr;
}

void SwfCharacterView::SetTransparency(float transparency) {
    if (auto* clip = Clip()) clip->SetTint(clip->Tint().WithAlpha(transparency));
}

void SwfCharacterView::Kill() {
    // The clip is stopped while its node still exists; the base Kill then destroys the node.
    if (Swf) Swf->Stop();
    Swf.reset();
    CharacterView::Kill();
}

// Boxes the sprites of the frame now showing. One part from -1 to 1 and another from 0 to 4 make a
// box from -1 to 4, with its centre at 1.5 and a width of 5. Parts without a sprite do not count.
CharacterBounds SwfCharacterView::GetBounds() {
    CharacterBounds bounds;
    engine::Node* node = object_.Peek();
    engine::VectorClip* clip = Clip();
    if (!node || !clip || !clip->Clip() || clip->Clip()->frames.empty()) return bounds;
    const auto& frames = clip->Clip()->frames;
    // Clamping makes a frame number out of range pick the first or last frame instead of reading
    // outside the list. An empty list has returned above, as it leaves nothing to clamp to.
    const engine::VectorClipFrame& frame = frames[std::clamp(clip->Frame(), 0, static_cast<int>(frames.size()) - 1)];
    glm::vec2 lo{0.0f};
    glm::vec2 hi{0.0f};
    bool any = false;
    for (const engine::VectorClipPart& part : frame.parts) {
        if (!part.sprite) continue;
        const glm::vec2 half = part.sprite->WorldSize() * glm::abs(part.scale) * 0.5f;
        const glm::vec2 a = part.offset - half;
        const glm::vec2 b = part.offset + half;
        lo = any ? glm::min(lo, a) : a;
        hi = any ? glm::max(hi, b) : b;
        any = true;
    }
    const glm::vec3 scale = node->LocalScale();
    const glm::vec3 clip_scale = clip->GetNode()->LocalScale();
    // The clip child's scale carries the flip: at -1 a centre of 1.5 moves to -1.5. The size below
    // leaves that scale out, so a flip does not turn the width negative.
    const glm::vec2 centre = (lo + hi) * 0.5f * glm::vec2(clip_scale.x, clip_scale.y);
    bounds.center = node->LocalPosition() + glm::vec3(centre.x * scale.x, centre.y * scale.y, 0.0f);
    bounds.size = {(hi.x - lo.x) * scale.x, (hi.y - lo.y) * scale.y, 0.0f};
    return bounds;
}

void SwfCharacterView::Reposition(float x, float y, float w, float h, bool flipped) {
    engine::Node* node = object_.Peek();
    if (!node) return;
    // Back to full scale first, so the bounds give the clip's own size and an earlier fit does not
    // enter the new one.
    node->SetLocalScale({1.0f, 1.0f, 1.0f});
    const CharacterBounds unscaled = GetBounds();
    SpriteScaler::Scale(node, w, h, {unscaled.size.x, unscaled.size.y}, false);
    if (engine::VectorClip* clip = Clip(); clip && flipped) {
        clip->GetNode()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        x += w;
    }
    // Measured again, because scaling and flipping both move the picture's centre relative to the
    // node. Subtracting the offset puts that centre on the wanted point: if it lies 1.5 to the
    // right of the node, the node goes 1.5 to the left of the point.
    const CharacterBounds bounds = GetBounds();
    const glm::vec3 offset = bounds.center - node->LocalPosition();
    node->SetLocalPosition(CoordinatesTranslator::PixelCoordsToUnits(x, y) - offset);
}

void SwfCharacterView::LoadSprite(const std::string& path, Done callback) {
    path_ = path;
    loaded_ = std::move(callback);
    if (!Loader) Loader = ResLoader::Create();
    Loader->Add(path);
    Loader->Load({this, &SwfCharacterView::OnClipLoaded}, nullptr);
}

void SwfCharacterView::OnClipLoaded() {
    DropLoader();
    if (Swf) {
        // An unknown name leaves the current clip as it is, without a log entry, and the
        // completion still runs.
        if (auto clip = FindSwfClip(path_)) {
            Swf->SetMc(std::move(clip));
            Swf->PlayLoop();
        }
    }
    Finish(loaded_);
}

// The settings' path is ignored in favour of HeadSprite.
void CountryCharacterView::LoadSprite(const std::string&, Done callback) {
    CharacterView::LoadSprite(HeadSprite, std::move(callback));
}

void AnimHeadCharacterView::LoadSprite(const std::string& path, Done callback) {
    path_ = path;
    loaded_ = std::move(callback);
    HeadsAnimations::GetAnimation(path, {this, &AnimHeadCharacterView::OnAnims});
}

void AnimHeadCharacterView::OnAnims(const HeadsAnimations::Clips& anims) {
    // Copied, because PlayAnim reorders the list while it plays.
    Anims.assign(anims.begin(), anims.end());
    // A head without clips stays still and empty.
    if (!Anims.empty()) PlayAnim();
    Finish(loaded_);
}

// Plays the front clip, moves it to the back and names itself as the completion, so the clips A, B
// and C run A, B, C, A and so on. A single clip repeats.
void AnimHeadCharacterView::PlayAnim() {
    if (!Swf || Anims.empty()) return;
    std::shared_ptr<const engine::VectorClipData> clip = Anims.front();
    Anims.pop_front();
    Swf->SetMc(clip);
    Swf->Play({this, &AnimHeadCharacterView::PlayAnim});
    Anims.push_back(std::move(clip));
}

void EmotionCharacterView::LoadSprite(const std::string& path, Done callback) {
    path_ = path;
    loaded_ = std::move(callback);
    if (!CharactersEmotions::Characters().Contains(path) && !CharactersEmotions::CharactersData().Contains(path)) {
        engine::log::Error("Tutorial head has no faces: {}", path);
        // The completion runs on failure too, which lets the presenter place the character and end
        // its loading state.
        Finish(loaded_);
        return;
    }
    CharactersEmotions::GetEmotionsSet(path, {this, &EmotionCharacterView::OnEmotionsSet});
}

void EmotionCharacterView::OnEmotionsSet(EmotionsSet& set) {
    // Only a pointer is kept, so the set has to outlive this view.
    Emotions = &set;
    // The face is chosen before the completion, which measures the picture and places it with the
    // face's offsets.
    SetEmotion(CharactersEmotions::DefaultEmotion);
    Finish(loaded_);
}

void EmotionCharacterView::SetEmotion(const std::string& emotion_name) {
    if (!Emotions) return;
    std::string name = emotion_name;
    // An empty or unknown name falls back to the default face. A set without that one either
    // leaves the present face and offsets alone.
    if (name.empty() || !Emotions->Has(name)) name = CharactersEmotions::DefaultEmotion;
    if (!Emotions->Has(name)) return;
    const Emotion& emotion = (*Emotions)[name];
    // The offsets take effect at the next Reposition, so the presenter's SetEmotion calls it right
    // after this method.
    OffsetX = emotion.OffsetX;
    OffsetY = emotion.OffsetY;
    if (auto* renderer = Renderer.Peek(); renderer && emotion.Sprite) renderer->SetSprite(emotion.Sprite);
}

void EmotionCharacterView::Reposition(float x, float y, float w, float h, bool flipped) {
    engine::Node* node = object_.Peek();
    auto* renderer = Renderer.Peek();
    if (!node) return;
    SpriteScaler::Scale(node, w, h, renderer ? renderer->Size() : glm::vec2(0.0f), false);
    if (renderer) renderer->SetFlip(flipped, false);
    // The face's offsets count in design pixels, so they are added before the conversion to units.
    node->SetLocalPosition(CoordinatesTranslator::PixelCoordsToUnits(x + OffsetX, y + OffsetY));
}

// ---- presenter ----

CharacterPresenter::CharacterPresenter() : CharacterModel(std::make_unique<tutorials::CharacterModel>()) {}

CharacterPresenter::~CharacterPresenter() {
    Kill();
}

void CharacterPresenter::Init(engine::Node* transform, CharacterType char_type) {
    CharacterModel = std::make_unique<tutorials::CharacterModel>();
    switch (char_type) {
        case CharacterType::Sprite: CharacterView = std::make_unique<tutorials::CharacterView>(); break;
        case CharacterType::Swf: CharacterView = std::make_unique<SwfCharacterView>(); break;
        case CharacterType::Country: CharacterView = std::make_unique<CountryCharacterView>(); break;
        case CharacterType::AnimHead: CharacterView = std::make_unique<AnimHeadCharacterView>(); break;
        case CharacterType::EmotionHead: CharacterView = std::make_unique<EmotionCharacterView>(); break;
        // The Unknown type has no view and would end up here, so SetData skips Init for it.
        default:
            throw std::invalid_argument(std::string("Unknown character type ") +
                                        boost::describe::enum_to_string(char_type, "Unknown"));
    }
    CharacterView->Init(transform);
}

void CharacterPresenter::Set(const TutorialCharacterSettings& char_data) {
    Reset();
    CharacterModel->X = char_data.X;
    CharacterModel->Y = char_data.Y;
    CharacterModel->Width = char_data.Width;
    CharacterModel->Height = char_data.Height;
    CharacterModel->IsFlipped = char_data.IsFlipped;
    CharacterModel->Type = char_data.Type;
    CharacterModel->ShiftY = 0.0f;
    // The bubble has to wait for OnLoaded, since its place is derived from the bounds of the
    // loaded picture.
    pending_bubble_ = char_data.Bubble;
    // Comes last, because OnLoaded may run inside it and reads the fields filled above.
    LoadSprite(char_data.Sprite, {this, &CharacterPresenter::OnLoaded});
}

// The order matters: a missing size is taken from the picture first, Reposition then scales to it,
// and the bubble is placed against the resulting bounds.
void CharacterPresenter::OnLoaded() {
    CheckAndSetCharacterCoords();
    Reposition();
    if (pending_bubble_) SetBubble(*pending_bubble_);
}

void CharacterPresenter::Reset() {
    if (CharacterView) CharacterView->Reset();
    if (CharacterModel && CharacterModel->Bubble) {
        CharacterModel->Bubble->Kill();
        CharacterModel->Bubble.reset();
    }
}

// The model goes along with the view, so Init has to run before the next Set.
void CharacterPresenter::Kill() {
    if (Loader) Loader->Kill();
    Loader = nullptr;
    if (CharacterModel && CharacterModel->Bubble) CharacterModel->Bubble->Kill();
    if (CharacterView) CharacterView->Kill();
    CharacterModel.reset();
    CharacterView.reset();
}

void CharacterPresenter::LoadSprite(const std::string& sprite_name, Done on_complete) {
    IsLoadingField = true;
    on_loaded_ = std::move(on_complete);
    // With no view there is nothing to load: the flag drops at once and the completion is not run.
    if (!CharacterView) {
        IsLoadingField = false;
        return;
    }
    CharacterView->LoadSprite(sprite_name, {this, &CharacterPresenter::OnViewLoaded});
}

void CharacterPresenter::OnViewLoaded() {
    Done done = std::move(on_loaded_);
    on_loaded_ = nullptr;
    if (done) done();
    // Lowered only after the completion, so the flag is still up while OnLoaded places the
    // picture.
    IsLoadingField = false;
}

void CharacterPresenter::CheckAndSetCharacterCoords() {
    // One side of zero is enough to replace both: 300 by 0 becomes the picture's own size, not a
    // picture 300 wide.
    if (!CharacterView || (CharacterModel->Width != 0.0f && CharacterModel->Height != 0.0f)) return;
    const CharacterBounds bounds = CharacterView->GetBounds();
    CharacterModel->Width = CoordinatesTranslator::UnitsToPixels(bounds.size.x);
    CharacterModel->Height = CoordinatesTranslator::UnitsToPixels(bounds.size.y);
}

void CharacterPresenter::Reposition() {
    if (!CharacterView) return;
    const tutorials::CharacterModel& model = *CharacterModel;
    // A y of 200 becomes 880, and a shift of 30 makes it 910.
    CharacterView->Reposition(model.X, kDesignHeight - model.Y + model.ShiftY, model.Width, model.Height,
                              model.IsFlipped);
}

// The bounds are in the parent's space, so the parent transforms them. Two opposite corners
// describe the box as long as nothing above the node is rotated. Without a node, parent or camera
// the result is an empty box.
engine::ScreenRect CharacterPresenter::GuideOnScreen() const {
    engine::Node* node = CharacterView ? CharacterView->GameObject() : nullptr;
    const engine::Camera* camera = LayerCamera(node);
    if (!node || !node->Parent() || !camera) return {};
    const CharacterBounds bounds = CharacterView->GetBounds();
    const glm::vec3 half = bounds.size * 0.5f;
    const glm::vec3 corners[] = {node->Parent()->TransformPoint(bounds.center - half),
                                 node->Parent()->TransformPoint(bounds.center + half)};
    return OnScreen(*camera, corners, 2);
}

engine::ScreenRect CharacterPresenter::BubbleOnScreen() const {
    const BubbleView* view = CharacterModel->Bubble ? CharacterModel->Bubble->BubbleView.get() : nullptr;
    engine::Node* node = view ? view->GameObject() : nullptr;
    const engine::Camera* camera = LayerCamera(node);
    if (!node || !camera) return {};
    // Measured at its full size: a bubble about to pop up has none yet.
    const glm::vec3 scale = node->LocalScale();
    node->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::ScreenRect box{};
    bool any = false;
    // The text is left out, since RenderText has sized the body around it.
    for (const engine::SpriteRenderer* part : {view->BubbleSprite.Peek(), view->CornerSprite.Peek()}) {
        if (!part) continue;
        glm::vec3 corners[4];
        part->WorldCorners(corners);
        const engine::ScreenRect drawn = OnScreen(*camera, corners, 4);
        box = any ? Union(box, drawn) : drawn;
        any = true;
    }
    // Put back at once, so measuring does not disturb a pop that is running.
    node->SetLocalScale(scale);
    return box;
}

// Projects two points 100 design pixels apart and divides their distance by 100: 150 screen pixels
// give 1.5. The 0 returned without a node, parent or camera makes KeepClear give up.
float CharacterPresenter::ScreenPixelsPerDesignPixel() const {
    engine::Node* node = CharacterView ? CharacterView->GameObject() : nullptr;
    const engine::Camera* camera = LayerCamera(node);
    if (!node || !node->Parent() || !camera) return 0.0f;
    const glm::vec3 points[] = {node->Parent()->TransformPoint(CoordinatesTranslator::PixelCoordsToUnits(0, 0)),
                                node->Parent()->TransformPoint(CoordinatesTranslator::PixelCoordsToUnits(0, 100))};
    return (camera->WorldToScreenPoint(points[1]).y - camera->WorldToScreenPoint(points[0]).y) / 100.0f;
}

void CharacterPresenter::KeepClear(const std::vector<engine::ScreenRect>& keep) {
    if (!CharacterView || !CharacterModel || !CharacterModel->Bubble) return;
    // The text sets the size of the body, so it must be in place before BubbleOnScreen measures
    // it.
    CharacterModel->Bubble->SetText();
    const float pixels = ScreenPixelsPerDesignPixel();
    if (pixels <= 0.0f) return;
    // The boxes are in screen pixels, so the step is converted as well: at 1.5 screen pixels per
    // design pixel a step is 15.
    const std::optional<int> steps = ClearShiftSteps(BubbleOnScreen(), GuideOnScreen(), keep,
                                                     engine::Camera::ScreenSize(), kShiftStep * pixels, kMaxShiftSteps);
    if (!steps || *steps == 0) return;
    // Added to the old shift, because the measured boxes already include it: a shift of 20 and 3
    // more steps make 50.
    CharacterModel->ShiftY += static_cast<float>(*steps) * kShiftStep;
    // The bubble hangs under the guide's node, so moving the guide takes it along.
    Reposition();
}

void CharacterPresenter::SetBubble(const TutorialBubbleSettings& bubble_data) {
    engine::Node* node = CharacterView ? CharacterView->GameObject() : nullptr;
    if (!node) return;
    if (!CharacterModel->Bubble) CharacterModel->Bubble = std::make_unique<BubblePresenter>();
    BubblePresenter& bubble = *CharacterModel->Bubble;
    bubble.Init(node, bubble_data.Direction);
    bubble.Set(bubble_data);
    // Asked for only now, because the position depends on the direction that Init and Set have
    // stored.
    bubble.SetPosition(GetBubblePosition());
    // Left inactive, so it can be measured and moved before ShowBubble pops it up.
    bubble.SetActiveFast(false);
}

glm::vec2 CharacterPresenter::GetBubblePosition() {
    const CharacterBounds bounds = CharacterView->GetBounds();
    engine::Node* node = CharacterView->GameObject();
    engine::Node* parent = node ? node->Parent() : nullptr;
    const float half = bounds.size.x * 0.5f;
    const bool left = CharacterModel->Bubble && CharacterModel->Bubble->Direction() == BubbleDirection::Left;
    // The bubble sits at the height of the centre, BubbleOffsetX in from the edge. With the centre
    // at 0, a half width of 2 and an offset of 0.5, a Left bubble would go to -1.5 and a Right one
    // to 1.5.
    glm::vec3 local{bounds.center.x + (left ? BubbleOffsetX - half : half - BubbleOffsetX), bounds.center.y, 0.0f};
    const glm::vec3 world = parent ? parent->TransformPoint(local) : local;
    return {world.x, world.y};
}

void CharacterPresenter::ShowBubble(Done on_complete) {
    if (!CharacterModel || !CharacterModel->Bubble) return;
    CharacterModel->Bubble->SetActive(true, std::move(on_complete));
    CharacterModel->Bubble->SetText();
}

void CharacterPresenter::HideBubble(Done on_complete) {
    if (!CharacterModel || !CharacterModel->Bubble) return;
    CharacterModel->Bubble->SetActive(false, std::move(on_complete));
}

void CharacterPresenter::ShowBubbleFast() {
    if (CharacterModel && CharacterModel->Bubble) CharacterModel->Bubble->SetActiveFast(true);
}

void CharacterPresenter::HideBubbleFast() {
    if (CharacterModel && CharacterModel->Bubble) CharacterModel->Bubble->SetActiveFast(false);
}

bool CharacterPresenter::HasBubble() const {
    return CharacterModel && CharacterModel->Bubble != nullptr;
}

bool CharacterPresenter::IsBubbleActive() const {
    return HasBubble() && CharacterModel->Bubble->IsActive();
}

void CharacterPresenter::SetEmotion(const std::string& emotion) {
    // Characters of another type ignore emotions. A new face may bring another size and other
    // offsets, so the guide is placed again.
    if (auto* head = dynamic_cast<EmotionCharacterView*>(CharacterView.get())) {
        head->SetEmotion(emotion);
        Reposition();
    }
}

// ---- controller ----

CharactersController::~CharactersController() {
    Clear();
}

void CharactersController::Init(engine::Node* container) {
    Container = container;
}

void CharactersController::SetData(const std::vector<TutorialCharacterSettings>& characters_data,
                                   const std::vector<TutorialStepSettings>& steps_data) {
    Clear();
    Steps = steps_data;
    for (const TutorialCharacterSettings& settings : characters_data) {
        auto character = std::make_unique<CharacterPresenter>();
        CharacterPresenter* raw = character.get();
        // Listed first: a picture already loaded comes back inside Set.
        Characters.push_back(std::move(character));
        if (settings.Type != CharacterType::Unknown) raw->Init(Container.Peek(), settings.Type);
        raw->Set(settings);
    }
}

void CharactersController::Clear() {
    CurrentStepField = 0;
    // A step's bubble that finished hiding after the clear has nobody left to speak.
    Steps.clear();
    for (auto& character : Characters) character->Kill();
    Characters.clear();
}

bool CharactersController::IsLoading() const {
    return std::any_of(Characters.begin(), Characters.end(), [](const auto& c) { return c->IsLoading(); });
}

bool CharactersController::AreStepsCompleted() const {
    // The last step counts as completed once it is the current one: with three steps that is index
    // 2. No steps at all count as completed too.
    return Steps.empty() || CurrentStepField == static_cast<int32_t>(Steps.size()) - 1;
}

void CharactersController::NextStep() {
    if (Steps.empty()) return;
    // Stops at the last step, so the index stays valid however often this is called.
    CurrentStepField = std::min(CurrentStepField + 1, static_cast<int32_t>(Steps.size()) - 1);
}

void CharactersController::FadeIn(float duration) {
    for (auto& character : Characters) {
        if (character->CharacterView) character->CharacterView->FadeIn(duration);
    }
}

void CharactersController::Reposition() {
    for (auto& character : Characters) {
        // A character still loading may not know its size yet; OnLoaded places it later.
        if (!character->CharacterView || character->IsLoading()) continue;
        // The shift belonged to the former placement. KeepSpeakerClear or PlaceSpeaker works out a
        // new one from here.
        character->CharacterModel->ShiftY = 0.0f;
        character->Reposition();
    }
}

void CharactersController::KeepSpeakerClear() {
    if (CharacterPresenter* speaker = Speaker(); speaker && speaker->IsBubbleActive()) KeepClear(*speaker);
}

void CharactersController::FadeOut(float duration) {
    for (auto& character : Characters) {
        if (character->CharacterView) character->CharacterView->FadeOut(duration);
    }
}

bool CharactersController::HasBubble() const {
    for (const auto& character : Characters) {
        if (character->HasBubble()) return true;
    }
    // Steps count even before a bubble exists, since ShowBubble builds the one its step needs.
    return !Steps.empty();
}

void CharactersController::ShowBubble(Done on_complete) {
    if (!HasBubble()) {
        if (on_complete) on_complete();
        return;
    }
    // Without steps the first character speaks, with the bubble from its own settings.
    if (Steps.empty()) {
        if (!Characters.empty()) Characters.front()->ShowBubble(std::move(on_complete));
        return;
    }
    const TutorialStepSettings& step = Steps[static_cast<size_t>(CurrentStepField)];
    // A step naming no character of this tutorial is a settings fault: it says nothing.
    if (step.HeadId < 0 || step.HeadId >= static_cast<int32_t>(Characters.size())) {
        engine::log::Error("Tutorial step names character {} of {}", step.HeadId, Characters.size());
        if (on_complete) on_complete();
        return;
    }
    CharacterPresenter& speaker = *Characters[static_cast<size_t>(step.HeadId)];
    // The bubble has to exist before KeepClear can measure it, and the guide moves before the
    // bubble pops up, so the two do not jump while it shows.
    speaker.SetBubble(step.Bubble);
    KeepClear(speaker);
    speaker.ShowBubble(std::move(on_complete));
    if (speaker.Type() == CharacterType::EmotionHead) speaker.SetEmotion(step.Emotion);
}

// Picks the same character as ShowBubble: the first one without steps, otherwise the one the
// current step names, or null when that index is out of range.
CharacterPresenter* CharactersController::Speaker() {
    if (Steps.empty()) return Characters.empty() ? nullptr : Characters.front().get();
    const TutorialStepSettings& step = Steps[static_cast<size_t>(CurrentStepField)];
    if (step.HeadId < 0 || step.HeadId >= static_cast<int32_t>(Characters.size())) return nullptr;
    return Characters[static_cast<size_t>(step.HeadId)].get();
}

void CharactersController::KeepClear(CharacterPresenter& speaker) {
    // The boxes are asked for at each call, so they are current. With no source set the guide
    // stays where it is.
    if (KeepClearOf) speaker.KeepClear(KeepClearOf());
}

// Gives the speaker its step's bubble and its shifted place without popping the bubble up, since
// SetBubble leaves it inactive. A speaker still loading is left alone, as its bounds are not
// ready.
void CharactersController::PlaceSpeaker() {
    CharacterPresenter* speaker = Speaker();
    if (!speaker || speaker->IsLoading()) return;
    if (!Steps.empty()) speaker->SetBubble(Steps[static_cast<size_t>(CurrentStepField)].Bubble);
    KeepClear(*speaker);
}

void CharactersController::HideBubble(Done on_complete) {
    if (!HasBubble()) {
        if (on_complete) on_complete();
        return;
    }
    bool any = false;
    for (auto& character : Characters) {
        if (character->IsBubbleActive()) {
            any = true;
            // Copied rather than moved, because the loop may reach another active bubble that
            // needs it too.
            character->HideBubble(on_complete);
        }
    }
    // No bubble is up: nothing to wait for.
    if (!any && on_complete) on_complete();
}

} // namespace peaks::tutorials
