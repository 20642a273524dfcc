/*
 * Turns a JSON description of a comic into scene nodes and plays it slide by slide as a location.
 * CreateGameObject reads the texts and settings, lets the builder create the page and its slides,
 * and makes a viewer; Start hands the page to that viewer. Taps advance the viewer until it runs
 * past the last slide or is closed, when it calls back into the location, which records the intro
 * as seen and goes to the map. Stop fades the page out, and RemoveFromScene destroys it.
 */
#include "locations/intro_cartoon.h"

#include <boost/describe/class.hpp>

#include <exception>
#include <utility>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "content/statistics/statistics_manager.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "economy/timestamp_id.h"
#include "economy/timestamps_manager.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "locations/locations_manager.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"
#include "ui/buttons/kiv_button.h"
#include "ui/interfaces_manager.h"
#include "ui/ui_resources.h"

namespace peaks {

// Boost.Describe exposes just the members listed here, so a field added to one of these structs
// must be listed as well before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(CartoonPoint, (), (x, y))
BOOST_DESCRIBE_STRUCT(CartoonSpeechBubbleJson, (), (IdSpeech, Position))
BOOST_DESCRIBE_STRUCT(CartoonSlideJson, (), (Position, Size, IdImage, IdFrame, SpeechBubble))
BOOST_DESCRIBE_STRUCT(CartoonSettingsJson, (), (Name, Slides))

namespace {

glm::vec2 Vec(const CartoonPoint& point) {
    return {point.x, point.y};
}

// Accepts null, so the result of a node search can be passed straight in: a missing node and a
// missing component both come out as null.
template <class T>
T* ComponentOf(engine::Node* node) {
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace

// Settings ---------------------------------------------------------------------------------------

void CartoonSlideSettings::Init(const CartoonSlideJson& json) {
    Position = Vec(json.Position);
    Size = Vec(json.Size);
    IdImage = json.IdImage;
    IdFrame = json.IdFrame;
    SpeechBubble.reset();
    // An empty IdSpeech means the slide has no bubble. The pointer then stays null after the reset
    // above, and AddSlide skips the bubble part.
    if (!json.SpeechBubble.IdSpeech.empty()) {
        SpeechBubble = std::make_unique<CartoonSpeechBubbleSettings>();
        SpeechBubble->IdSpeech = json.SpeechBubble.IdSpeech;
        SpeechBubble->Position = Vec(json.SpeechBubble.Position);
    }
}

void CartoonSettings::Init(const CartoonSettingsJson& json) {
    Name = json.Name;
    // Cleared first, so a second Init replaces the slides instead of appending to them.
    Slides.clear();
    Slides.reserve(json.Slides.size());
    for (const CartoonSlideJson& slide : json.Slides) Slides.emplace_back().Init(slide);
}

// The page ---------------------------------------------------------------------------------------

void CartoonUI::Init(engine::Node* page) {
    page_ = page;
    content_ = page ? page->FindDeep("Content") : nullptr;
}

// Dresses a slide node that already exists and records its parts in Slides. The node must not be
// null, but parts missing from the template are tolerated: their references stay empty and their
// setup is skipped.
void CartoonUI::AddSlide(engine::Node* slide, const CartoonSlideSettings& settings) {
    CartoonSlideUI ui;
    ui.GameObject = slide;
    engine::Node* frame = slide->FindDeep("Frame");
    ui.FrameImage = ComponentOf<engine::Image>(frame);
    ui.FrameId = settings.IdFrame;
    // No frame id means a slide without a frame, so the template's frame node is switched off
    // rather than left with its own picture.
    if (frame && settings.IdFrame.empty()) {
        frame->SetActive(false);
    } else if (auto* image = ui.FrameImage.Peek()) {
        image->SetSprite(ui_res::FindSprite(settings.IdFrame));
    }

    engine::Node* picture = slide->FindDeep("Image");
    ui.Image = ComponentOf<engine::Image>(picture);
    ui.ImageRectTransform = ComponentOf<engine::RectTransform>(picture);
    if (auto* image = ui.Image.Peek()) image->SetSprite(ui_res::FindSprite(settings.IdImage));
    if (auto* rect = ui.ImageRectTransform.Peek()) {
        rect->SetAnchoredPosition(settings.Position);
        glm::vec2 size = settings.Size;
        // A size of 0 by 0 stands for the sprite's own size, which is why the sprite is set before
        // this. With a 400 by 300 sprite, 0 by 0 becomes 400 by 300, while 0 by 300 is used as
        // written because both parts must be zero.
        if (size == glm::vec2(0) && ui.Image && ui.Image->GetSprite()) size = ui.Image->GetSprite()->size;
        rect->SetSizeDelta(size);
    }

    if (settings.SpeechBubble) {
        if (engine::Node* bubble = slide->FindDeep("SpeechBubble")) {
            auto speech = std::make_unique<CartoonSpeechBubbleUI>();
            speech->Transform = bubble;
            speech->Image = ComponentOf<engine::Image>(bubble);
            speech->SpeechBubbleRectTransform = ComponentOf<engine::RectTransform>(bubble);
            speech->Words = ComponentOf<engine::Text>(bubble->FindDeep("Words"));
            if (auto* image = speech->Image.Peek()) {
                image->SetSprite(ui_res::FindSprite(settings.SpeechBubble->IdSpeech));
                if (auto* rect = speech->SpeechBubbleRectTransform.Peek()) {
                    rect->SetAnchoredPosition(settings.SpeechBubble->Position);
                    if (image->GetSprite()) rect->SetSizeDelta(image->GetSprite()->size);
                }
            }
            // Our bubbles are drawn without words, so that one picture serves both languages:
            // the words are the text of the bubble's id.
            if (auto* words = speech->Words.Peek()) words->SetText(Game::Texts().Get(settings.SpeechBubble->IdSpeech));
            bubble->SetActive(true);
            ui.SpeechBubble = std::move(speech);
        }
    }
    Slides.push_back(std::move(ui));
}

// Null is returned just for a missing page. A page without "Content" still comes back, with no
// slides, and the viewer then completes as soon as it is shown.
std::unique_ptr<CartoonUI> CartoonBuilder::Build(const CartoonSettingsJson& json, engine::Node* parent_to_build) {
    CartoonSettings settings;
    settings.Init(json);
    engine::Node* page = ui_res::Instantiate(PagePrefab, parent_to_build);
    if (!page) return nullptr;
    auto cartoon = std::make_unique<CartoonUI>();
    cartoon->Init(page);
    ui_res::ReplaceImages(page);
    engine::Node* content = cartoon->ContentTransform();
    if (!content) {
        engine::log::Error("The comic page {} has no \"Content\"", PagePrefab);
        return cartoon;
    }
    for (const CartoonSlideSettings& slide_settings : settings.Slides) {
        engine::Node* slide = ui_res::Instantiate(SlidePrefab, content);
        // Slides made so far are kept, so the comic plays on with fewer of them.
        if (!slide) break;
        ui_res::ReplaceImages(slide);
        // Each slide waits unseen for its tap.
        slide->SetActive(false);
        cartoon->AddSlide(slide, slide_settings);
    }
    return cartoon;
}

// The viewer -------------------------------------------------------------------------------------

CartoonViewer::~CartoonViewer() {
    // The buttons' listeners refer to this viewer, so they are removed before it goes, and the
    // tween is killed so that it cannot call back into it.
    Listen(false);
    KillTween();
}

// Expects a newly made viewer, because IdPlayableSlide is not set back to -1 here. A null cartoon
// is allowed and counts as one without slides. In that case on_complete runs before Show returns.
void CartoonViewer::Show(CartoonUI* cartoon, Done on_complete) {
    on_complete_ = std::move(on_complete);
    KillTween();
    tween_ = KivTween::Create();
    engine::Node* page = cartoon ? cartoon->GameObject() : nullptr;
    page_ = page;
    body_comix_canvas_group_ = ComponentOf<engine::CanvasGroup>(page);
    slides_.clear();
    if (engine::Node* content = cartoon ? cartoon->ContentTransform() : nullptr) {
        // Each child gets an entry, even one without a CanvasGroup, so an index in slides_ is also
        // the child's index in "Content".
        for (size_t i = 0; i < content->ChildCount(); ++i)
            slides_.emplace_back(ComponentOf<engine::CanvasGroup>(content->Child(i)));
    }
    if (page) {
        clickable_area_ = ComponentOf<InteractiveObject>(page->FindDeep("ClickableArea"));
        next_btn_ = ComponentOf<KivButton>(page->FindDeep("NextBtn"));
        end_btn_ = ComponentOf<KivButton>(page->FindDeep("EndBtn"));
        close_btn_ = ComponentOf<KivButton>(page->FindDeep("CloseBtn"));
    }
    // Listening must start before the first step: with no slides NextSlide completes at once and
    // Complete stops listening, which in the reverse order would leave the listeners attached.
    Listen(true);
    NextSlide();
}

void CartoonViewer::Listen(bool on) {
    // Adding and removing go through the same list of pairs below, so a new button needs one line
    // there to get both. Buttons that are absent or already gone are passed over.
    auto listen = [this, on](InteractiveObject* object, void (CartoonViewer::*method)()) {
        if (!object) return;
        if (on) {
            object->OnClickListeners.Add(this, method);
        } else {
            object->OnClickListeners.Remove(this, method);
        }
    };
    listen(close_btn_.Peek(), &CartoonViewer::Skip);
    listen(clickable_area_.Peek(), &CartoonViewer::NextSlide);
    listen(next_btn_.Peek(), &CartoonViewer::NextSlide);
    listen(end_btn_.Peek(), &CartoonViewer::NextSlide);
}

void CartoonViewer::NextSlide() {
    if (tween_ && tween_->Active()) {
        // A tap while a slide fades in finishes it and goes straight on to the next.
        tween_->Reset();
        // Does by hand what the end of the fade would have done. This has to come before the index
        // moves on, since both helpers work on the slide IdPlayableSlide names now.
        TrySetBtnEnd();
        SetAlphaPlayableSlide(1);
        SetAlpha(1);
    }
    ++IdPlayableSlide;
    // The opening slide, index 0, is not reported, but the step past the last one is: three slides
    // give 1, 2 and 3.
    if (IdPlayableSlide > 0) Game::Statistics().TrackIntroNextFrame(IdPlayableSlide);
    // With three slides the tap on the last one moves the index from 2 to 3 and ends the comic.
    // The return also keeps the lookups below within slides_.
    if (IdPlayableSlide >= static_cast<int>(slides_.size())) {
        Complete(false);
        return;
    }
    if (auto* group = slides_[IdPlayableSlide].Peek()) group->GetNode()->SetActive(true);
    if (!tween_) return;
    tween_->Reset({this, &CartoonViewer::TrySetBtnEnd});
    // The first slide brings the page in with it, so the page starts out transparent too.
    if (IdPlayableSlide == 0) {
        if (auto* page = body_comix_canvas_group_.Peek()) {
            page->SetAlpha(0);
            tween_->AlphaTo(page, 1.0f, TimeAlphaIn)->SetEase(EaseType::QuadOut);
        }
    }
    if (auto* slide = slides_[IdPlayableSlide].Peek()) {
        slide->SetAlpha(0);
        tween_->AlphaTo(slide, 1.0f, TimeAlphaIn)->SetEase(EaseType::QuadOut);
    } else {
        // Nothing to fade, but the same time still passes before the completion callback runs
        // TrySetBtnEnd.
        tween_->Wait(TimeAlphaIn);
    }
}

void CartoonViewer::TrySetBtnEnd() {
    // The size is cast before 1 is taken away, so an empty list gives -1 instead of wrapping round
    // to a huge unsigned value.
    if (IdPlayableSlide != static_cast<int>(slides_.size()) - 1) return;
    if (auto* next = next_btn_.Peek()) next->GetNode()->SetActive(false);
    if (auto* end = end_btn_.Peek()) end->GetNode()->SetActive(true);
}

void CartoonViewer::Skip() {
    Complete(true);
}

void CartoonViewer::Complete(bool skip) {
    Listen(false);
    // The callback is moved out and cleared before it is called, so a second Complete finds
    // nothing to run. No member is touched after the call, so the callback may release the viewer.
    Done callback = std::move(on_complete_);
    on_complete_ = nullptr;
    if (callback) callback(skip);
}

// Starts the fade-out and leaves the page in place; Destroy removes it. The tween drops itself
// through KillTween when the time is up. Once tween_ is null, this does nothing.
void CartoonViewer::Hide() {
    if (!tween_) return;
    tween_->Reset({this, &CartoonViewer::KillTween});
    if (auto* page = body_comix_canvas_group_.Peek()) {
        page->SetAlpha(1);
        tween_->AlphaTo(page, 0.0f, TimeHide);
    } else {
        tween_->Wait(TimeHide);
    }
}

void CartoonViewer::Destroy() {
    // The slides were created under the page's "Content", so they go with it.
    if (engine::Node* page = page_.Peek()) page->Destroy();
    page_.Reset();
}

void CartoonViewer::SetAlpha(float alpha) {
    if (auto* page = body_comix_canvas_group_.Peek()) page->SetAlpha(alpha);
}

void CartoonViewer::SetAlphaPlayableSlide(float alpha) {
    // The index is -1 before the first slide and equals the slide count after the last, and
    // neither names a slide.
    if (IdPlayableSlide < 0 || IdPlayableSlide >= static_cast<int>(slides_.size())) return;
    if (auto* slide = slides_[IdPlayableSlide].Peek()) slide->SetAlpha(alpha);
}

void CartoonViewer::KillTween() {
    if (tween_) tween_->Kill();
    // Null marks the viewer as having no tween: NextSlide then shows slides without a fade.
    tween_ = nullptr;
}

// The locations ----------------------------------------------------------------------------------

Cartoon::Cartoon(LocationId id, std::string prefab_name, std::string music_name)
    : Location(id, std::move(prefab_name), std::move(music_name)) {}

std::vector<std::string> Cartoon::GetIdsToLoad() const {
    std::vector<std::string> ids = Location::GetIdsToLoad();
    // Both templates Build instantiates are named here; without the page template it has nothing
    // to return.
    ids.insert(ids.end(), {CartoonBuilder::PagePrefab, CartoonBuilder::PageAtlas, CartoonBuilder::SlidePrefab});
    return ids;
}

IntroCartoon::IntroCartoon(LocationId id) : Cartoon(id, CartoonBuilder::PagePrefab, Music) {}

IntroCartoon::~IntroCartoon() = default;

std::vector<std::string> IntroCartoon::GetIdsToLoad() const {
    std::vector<std::string> ids = Cartoon::GetIdsToLoad();
    // IdSettings and IdTexts are the two text files CreateGameObject looks up.
    ids.insert(ids.end(), {IdAtlas, IdSettings, "SpriteHighlight", IdTexts});
    return ids;
}

void IntroCartoon::CreateGameObject() {
    // The page is built anew on every visit and goes when the location is left; the location
    // keeps no object of its own.
    if (engine::Camera* camera = Game::Interfaces().Camera()) camera->SetClearMode(engine::Camera::Clear::Color);
    // The texts are read before the page is built, because AddSlide and the button labels below
    // look their words up by id.
    if (const std::string* table = Res::TextFiles().Find(IdTexts)) {
        // The page is rebuilt on each visit, so the same table can be read again with its ids
        // already known. That case passes silently, while other errors are logged and the comic
        // goes on.
        try {
            Game::Texts().Read(*table);
        } catch (const DuplicateTextId&) {
        } catch (const std::exception& e) {
            engine::log::Error("IntroCartoon: bad text table {}: {}", IdTexts, e.what());
        }
    }
    CartoonSettingsJson json;
    if (const std::string* text = Res::TextFiles().Find(IdSettings)) {
        engine::json::Reader reader(IdSettings);
        if (!engine::json::ReadText(*text, json, reader)) engine::log::Error("{}", reader.ErrorText());
    } else {
        // The settings then stay empty and the page has no slides. In Start the index goes from -1
        // to 0, which already equals the count of 0, so the intro completes and the player still
        // reaches the map.
        engine::log::Error("IntroCartoon: no settings {}", IdSettings);
    }
    cartoon_ = CartoonBuilder::Build(json, Game::Interfaces().Panels());
    viewer_ = std::make_unique<CartoonViewer>();
    if (engine::Node* page = cartoon_ ? cartoon_->GameObject() : nullptr) {
        for (auto [name, text_id] : {std::pair{"NextBtn", BtnNextTextId}, std::pair{"EndBtn", BtnEndTextId}})
            if (auto* button = ComponentOf<KivButton>(page->FindDeep(name)))
                button->SetText(Game::Texts().Get(text_id));
    }
}

void IntroCartoon::Start() {
    // Covers a Start without CreateGameObject: the viewer gets a null page and completes at once.
    if (!viewer_) viewer_ = std::make_unique<CartoonViewer>();
    viewer_->Show(cartoon_.get(), {this, &IntroCartoon::Complete});
    Game::Statistics().TrackStartIntroCartoon();
}

void IntroCartoon::Complete(bool skip) {
    // Saved before the move to the map, and for a skip as well as a full viewing.
    SaveShowed();
    if (skip) {
        Game::Statistics().TrackIntroSkip();
    } else {
        Game::Statistics().TrackIntroComplete();
    }
    GotoMap();
}

void IntroCartoon::SaveShowed() {
    Game::Timestamps().Set(TimestampId::IntroCartoon);
}

void IntroCartoon::GotoMap() {
    Game::Locations().Goto(LocationId::Au18);
}

void IntroCartoon::Stop() {
    if (viewer_) viewer_->Hide();
}

void IntroCartoon::RemoveFromScene() {
    // Destroy has to be called explicitly, since the viewer's destructor only stops listening and
    // kills the tween, leaving the page in the scene.
    if (viewer_) viewer_->Destroy();
    viewer_.reset();
    cartoon_.reset();
}

} // namespace peaks
