#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "devtools/editor/symmetry.h"
#include "engine/base/event.h"
#include "engine/input/pointer.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider2D;
class Node;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace peaks {

class EditorViews;
struct CardData;
struct PetardTask;

// One card of the edited level on the editor's field: the card face with its rank, suit and
// layer written on it, tinted while selected or shown as a mirror partner, faint when its layer
// is not the isolated one, with long guide lines along its edges while selected. Its shape takes
// the pointer. The view edits its CardData in place.
class EditorCardView : public engine::Component, public engine::PointerHandler {
public:
    static constexpr const char* TemplateName = "EditorCardView";
    static constexpr float DisabledTransparency = 0.2f;
    static constexpr float Width = 1.6f;
    static constexpr float Height = 2.5f;
    // Where a card may be put on the field.
    static constexpr float MinX = -10.5f, MaxX = 10.5f, MinY = -4.8f, MaxY = 5.3f;
    static constexpr engine::Color SelectedTint{0.2f, 0.9f, 0.2f, 1.0f};
    static constexpr engine::Color PartnerTint{0.44f, 0.81f, 0.71f, 1.0f};

    EditorViews* Views = nullptr;
    CardData* Data = nullptr;
    // Filled by the covering computation: the board views this card covers and those covering it.
    std::vector<engine::Ref<EditorCardView>> Blocks;
    std::vector<engine::Ref<EditorCardView>> Blocked;
    SymmetryTuple<engine::Ref<EditorCardView>> SymmetricalCards;

    engine::Event<EditorCardView*, bool> OnPointerDownListeners; // the view, right button
    engine::Event<EditorCardView*> OnPointerUpListeners;
    engine::Event<EditorCardView*> OnPointerEnterListeners;
    engine::Event<EditorCardView*> OnPointerExitListeners;

    glm::vec3 DragOffset{0.0f};
    bool IsSelected = false;
    bool IsSelectedAsSymmetrical = false;
    bool IsEnabled = true;

    CardType Type() const;
    CardRank Rank() const;
    void SetRank(CardRank rank);
    CardSuit Suit() const;
    void SetSuit(CardSuit suit);
    int32_t Layer() const;
    void SetLayer(int32_t layer);

    // Takes the card, enables the view and shows it.
    void Bind(CardData* data);
    virtual void UpdateView();
    void UpdateTexts();
    void UpdateTransform();

    // Clamped to the field; the card's depth is always 0, whatever is given.
    void SetPosition(float x, float y, float depth = 0.0f);
    void SetSize(float x, float y);
    void SetRotation(float degrees);
    // Turns by a step and keeps the angle within 0..359.
    void ChangeRotation(float step);

    // The card's outline on the field, corners in order.
    std::vector<glm::vec2> Outline() const;
    // The other board views whose shapes touch this one's.
    std::vector<EditorCardView*> GetTouchingCards() const;
    void AddBlockedCard(EditorCardView* view);
    void AddBlockingCard(EditorCardView* view);

    void SetSelected(bool flag);
    void SetEnabled(bool flag);
    void SetSelectedAsSymmetrical(bool flag);

    void AddSymmetricalCard(EditorCardView* view, SymmetryAxis axis);
    void ClearSymmetricalCards();
    std::vector<std::pair<SymmetryAxis, EditorCardView*>> GetSymmetricalCards() const;
    // Drops a view from the partner slots and the covering lists, as when it is destroyed.
    void Forget(const EditorCardView* view);

    // Unmarks, drops every listener and destroys the view's object.
    void Kill();

    // What the view shows, for the covering lists and tests.
    engine::Color FaceTint() const;
    float Transparency() const { return transparency_; }
    bool LinesShown() const { return lines_shown_; }
    std::string RankLabel() const;
    std::string SuitLabel() const;
    std::string LayerLabel() const;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

    // Makes the view's parts under its node; EditorRes calls it once.
    virtual void Build();
    // Where the kind's picture stands on the card and how large it may be: in the top corner,
    // which stays in sight where cards overlap.
    struct MarkPlace {
        glm::vec2 at{0.5f, 0.86f};
        float size = 0.5f;
    };
    virtual MarkPlace Mark() const { return {}; }

protected:
    void Update(float dt) override;
    engine::WorldText* AddLabel(const char* name, glm::vec2 at, float size,
                                engine::Color color = {0.1f, 0.1f, 0.15f, 1});
    engine::SpriteRenderer* AddPicture(const char* name, const char* sprite, glm::vec2 at, float height, int order);
    // Hides or shows one of the view's parts.
    static void Show(engine::Node* node, bool shown);

private:
    void SetTransparency(float alpha);
    void UpdateLines();

    engine::Ref<engine::SpriteRenderer> face_;
    engine::Ref<engine::BoxCollider2D> collider_;
    engine::Ref<engine::WorldText> rank_text_;
    engine::Ref<engine::WorldText> suit_text_;
    engine::Ref<engine::WorldText> layer_text_;
    engine::Ref<engine::Node> lines_[4];
    float transparency_ = 1.0f;
    bool lines_shown_ = false;
};

// A kind that writes one value of its card under the rank: the value's label, named after the
// template's part that shows it.
class EditorMarkedCardView : public EditorCardView {
public:
    void Build() override;
    void UpdateView() override;
    virtual std::string Label() const = 0;

protected:
    virtual const char* LabelName() const = 0;
    virtual engine::Color LabelColor() const { return {0.1f, 0.1f, 0.15f, 1.0f}; }

private:
    engine::Ref<engine::WorldText> label_;
};

// A bomb shows its counter: the power, or 15 by default when it has none.
class EditorBombCardView : public EditorMarkedCardView {
public:
    static constexpr const char* TemplateName = "EditorBombCardView";
    std::string Label() const override;

protected:
    const char* LabelName() const override { return "Counter"; }
    engine::Color LabelColor() const override { return {0.9f, 0.35f, 0.25f, 1.0f}; }
};

// Keys and locks show their group.
class EditorGroupCardView : public EditorMarkedCardView {
public:
    std::string Label() const override;

protected:
    const char* LabelName() const override { return "GroupText"; }
    engine::Color LabelColor() const override { return {0.55f, 0.35f, 0.05f, 1.0f}; }
};

class EditorLockCardView : public EditorGroupCardView {
public:
    static constexpr const char* TemplateName = "EditorLockCardView";
};

class EditorKeyCardView : public EditorGroupCardView {
public:
    static constexpr const char* TemplateName = "EditorKeyCardView";
};

// An unstable card shows which way it moves, by how much and how often.
class EditorUnstableCardView : public EditorCardView {
public:
    static constexpr const char* TemplateName = "EditorUnstableCardView";
    void Build() override;
    void UpdateView() override;
    bool UpShown() const;
    bool DownShown() const;
    std::string StepLabel() const;

private:
    engine::Ref<engine::WorldText> up_text_;
    engine::Ref<engine::WorldText> down_text_;
    engine::Ref<engine::Node> up_arrow_;
    engine::Ref<engine::Node> down_arrow_;
};

// A curtain says whether it starts closed.
class EditorCurtainCardView : public EditorMarkedCardView {
public:
    static constexpr const char* TemplateName = "EditorCurtainCardView";
    std::string Label() const override;

protected:
    const char* LabelName() const override { return "LockedStatusText"; }
};

// A gift shows how many cards it gives.
class EditorGiftCardView : public EditorMarkedCardView {
public:
    static constexpr const char* TemplateName = "EditorGiftCardView";
    std::string Label() const override;

protected:
    const char* LabelName() const override { return "GiftCountText"; }
};

// A petard lists its tasks, "auto" or the pinned card's id, and grows to hold them.
class EditorPetardCardView : public EditorCardView {
public:
    static constexpr const char* TemplateName = "EditorPetardCardView";
    static constexpr float HorizontalScale = 1.59375f;
    static constexpr int MaxTasks = 8;

    void Build() override;
    void UpdateView() override;
    MarkPlace Mark() const override { return {{0.0f, -0.75f}, 0.6f}; }
    void SetTasks(int count);
    // The first task without a pinned card, or none.
    PetardTask* FindFirstNonAutoTask() const;
    // Pins that task to the card; false when every task is pinned.
    bool TryPinCard(const CardData& card);
    void ClearTasksTexts();
    // The scale that fits the tasks: (1, 1) without any.
    static glm::vec2 ScaleFor(int tasks);
    std::vector<std::string> TaskLabels() const;

private:
    std::vector<engine::Ref<engine::WorldText>> task_texts_;
};

// Makes the view of each card kind by its template name.
class EditorRes {
public:
    // The template name of a kind's view; throws std::out_of_range ("type") for a kind without one.
    static const char* TemplateNameOf(CardType type);
    // A new view of the kind, its node made under the parent.
    static EditorCardView* Instantiate(CardType type, engine::Node* parent);
};

} // namespace peaks
