#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "locations/location.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
} // namespace engine

namespace peaks {

class InteractiveObject;
class KivButton;
class KivTween;

struct CartoonPoint {
    float x = 0;
    float y = 0;
};

struct CartoonSpeechBubbleJson {
    std::string IdSpeech;
    CartoonPoint Position;
};

struct CartoonSlideJson {
    CartoonPoint Position;
    CartoonPoint Size;
    std::string IdImage;
    std::string IdFrame;
    CartoonSpeechBubbleJson SpeechBubble;
};

struct CartoonSettingsJson {
    std::string Name;
    std::vector<CartoonSlideJson> Slides;
};

struct CartoonSpeechBubbleSettings {
    std::string IdSpeech;
    glm::vec2 Position{0};
};

struct CartoonSlideSettings {
    void Init(const CartoonSlideJson& json);

    glm::vec2 Position{0};
    glm::vec2 Size{0};
    std::string IdImage;
    std::string IdFrame;
    // Only for a slide that names a bubble.
    std::unique_ptr<CartoonSpeechBubbleSettings> SpeechBubble;
};

struct CartoonSettings {
    void Init(const CartoonSettingsJson& json);

    std::string Name;
    std::vector<CartoonSlideSettings> Slides;
};

// A slide's bubble; its words are a text of the bubble's own id, drawn over the bubble's sprite.
struct CartoonSpeechBubbleUI {
    engine::Ref<engine::Node> Transform;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::RectTransform> SpeechBubbleRectTransform;
    engine::Ref<engine::Text> Words;
};

struct CartoonSlideUI {
    engine::Ref<engine::Node> GameObject;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> FrameImage;
    engine::Ref<engine::RectTransform> ImageRectTransform;
    std::unique_ptr<CartoonSpeechBubbleUI> SpeechBubble;
    std::string FrameId;
};

// The built comic page: its "Content" holds one child per slide, in showing order.
class CartoonUI {
public:
    void Init(engine::Node* page);
    void AddSlide(engine::Node* slide, const CartoonSlideSettings& settings);

    engine::Node* GameObject() const { return page_.Peek(); }
    engine::Node* ContentTransform() const { return content_.Peek(); }
    std::vector<CartoonSlideUI> Slides;

private:
    engine::Ref<engine::Node> page_;
    engine::Ref<engine::Node> content_;
};

// Assembles a comic page from its settings: the page template, then one slide per entry.
class CartoonBuilder {
public:
    static constexpr const char* PagePrefab = "CartoonBody";
    static constexpr const char* PageAtlas = "CartoonBodyAtlas";
    static constexpr const char* SlidePrefab = "CartoonSlide";

    // Null when the page template is not loaded.
    static std::unique_ptr<CartoonUI> Build(const CartoonSettingsJson& json, engine::Node* parent_to_build);
};

// Plays a built page: each tap fades in the next slide over the ones before it; a tap during a
// fade finishes that slide and goes on to the next at once. The end button takes the next
// button's place once the last slide is fully in; the close button skips the rest.
class CartoonViewer : public engine::Object {
public:
    static constexpr float TimeAlphaIn = 0.5f;
    static constexpr float TimeHide = 0.25f;
    // Takes true when the player skipped.
    using Done = engine::Callback<void(bool)>;

    ~CartoonViewer() override;

    void Show(CartoonUI* cartoon, Done on_complete);
    void NextSlide();
    void Skip();
    void Complete(bool skip);
    void TrySetBtnEnd();
    void Hide();
    void Destroy();
    void SetAlpha(float alpha);
    void SetAlphaPlayableSlide(float alpha);
    void KillTween();

    int IdPlayableSlide = -1;
    KivTween* Tween() const { return tween_; }
    size_t SlidesCount() const { return slides_.size(); }

private:
    void Listen(bool on);

    engine::Ref<engine::Node> page_;
    engine::Ref<engine::CanvasGroup> body_comix_canvas_group_;
    std::vector<engine::Ref<engine::CanvasGroup>> slides_;
    KivTween* tween_ = nullptr;
    engine::Ref<InteractiveObject> clickable_area_;
    engine::Ref<KivButton> next_btn_;
    engine::Ref<KivButton> end_btn_;
    engine::Ref<KivButton> close_btn_;
    Done on_complete_;
};

// A comic location: a page built from settings and played slide by slide.
class Cartoon : public Location {
public:
    Cartoon(LocationId id, std::string prefab_name, std::string music_name);
    std::vector<std::string> GetIdsToLoad() const override;
};

// The story's opening page, shown once to a new player before the first map. However it ends,
// the intro counts as seen and the player goes on to the first map.
class IntroCartoon : public Cartoon {
public:
    static constexpr const char* IdAtlas = "IntroCartoonAtlas";
    static constexpr const char* IdSettings = "IntroCartoonSettings";
    static constexpr const char* IdTexts = "intro_cartoon_texts";
    static constexpr const char* BtnNextTextId = "IntroCartoon_BtnNext";
    static constexpr const char* BtnEndTextId = "IntroCartoon_BtnEnd";
    static constexpr const char* Music = "au18_music_map";

    explicit IntroCartoon(LocationId id = LocationId::IntroCartoon);
    ~IntroCartoon() override;

    std::vector<std::string> GetIdsToLoad() const override;
    void CreateGameObject() override;
    void Start() override;
    void Stop() override;
    void RemoveFromScene() override;

    void Complete(bool skip);
    void SaveShowed();
    void GotoMap();

    CartoonUI* Page() const { return cartoon_.get(); }
    CartoonViewer* Viewer() const { return viewer_.get(); }

private:
    std::unique_ptr<CartoonUI> cartoon_;
    std::unique_ptr<CartoonViewer> viewer_;
};

} // namespace peaks
