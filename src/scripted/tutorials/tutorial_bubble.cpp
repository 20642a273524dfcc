/*
 * Builds a speech bubble from a prefab, fits its body to a text and pops it in and out by scaling
 * its root node. The presenter owns the model and the view and drives the tween. Init has to come
 * before Set and SetText, which use the model and view without testing them. SetText looks up the
 * stored text and has the view measure it and size the body around it. A hide deactivates the node
 * only when its tween has finished.
 */
#include "scripted/tutorials/tutorial_bubble.h"

#include <cmath>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "tween/kiv_tween.h"
#include "tween/tic.h"
#include "ui/ui_resources.h"

namespace peaks::tutorials {

namespace {

// The template's placeholder picture, swapped for the loaded one of the same name.
void ReplaceSprite(engine::SpriteRenderer* renderer) {
    if (!renderer || !renderer->GetSprite()) return;
    // A name with no loaded sprite leaves the placeholder in place.
    if (auto sprite = ui_res::FindSprite(renderer->GetSprite()->name)) renderer->SetSprite(std::move(sprite));
}

} // namespace

// ---- view ----

void BubbleView::Init(engine::Node* parent, BubbleDirection direction) {
    Direction = direction;
    TemplateName = direction == BubbleDirection::Right ? "BubbleRight" : "BubbleLeft";
    engine::Node* node = Res::Prefabs().Instantiate(TemplateName, parent);
    object_ = node;
    if (!node) return;
    node->SetName(TemplateName);
    engine::Node* corner = node->Find(CornerChild);
    engine::Node* view = corner ? corner->Find(ViewChild) : nullptr;
    // The body is the first child of the view node and the label the first child of the body. A
    // prefab lacking one of them leaves its reference null, which the later methods test for.
    engine::Node* body = view && view->ChildCount() > 0 ? view->Child(0) : nullptr;
    CornerSprite = corner ? corner->GetComponent<engine::SpriteRenderer>() : nullptr;
    BubbleSprite = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr;
    ReplaceSprite(CornerSprite.Peek());
    ReplaceSprite(BubbleSprite.Peek());
    engine::Node* label = body && body->ChildCount() > 0 ? body->Child(0) : nullptr;
    TmpText = label ? label->GetComponent<engine::WorldText>() : nullptr;
    // Kept so that RenderText starts its sideways shift from the prefab's place each time instead
    // of adding to the last one.
    if (body) body_start_ = body->LocalPosition();
}

void BubbleView::RenderText(const std::string& text) {
    engine::WorldText* label = TmpText.Peek();
    engine::SpriteRenderer* body = BubbleSprite.Peek();
    if (!label) return;
    const float max_width = CustomMaxWidth != 0.0f ? CustomMaxWidth : BubbleMaxWidth;
    // No box is narrower than the longest word, which would be cut in two otherwise.
    label->Style().wrap = false;
    label->SetBox({0.0f, 0.0f});
    float widest_word = 0.0f;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) end = text.size();
        // Two separators in a row enclose an empty word, which is not measured.
        if (end > start) {
            label->SetText(text.substr(start, end - start));
            widest_word = std::max(widest_word, label->ForceLayout().size.x);
        }
        start = end + 1;
    }
    label->SetText(text);
    // The size the text would take on one line, with the label's margins, as the box it is then
    // set in counts them: without them a box of that size would fold the text once more.
    const glm::vec2 preferred = label->ForceLayout().size;
    const glm::vec4& box_margins = label->Style().margins;
    label->Style().wrap = true;
    float width = preferred.x + box_margins.x + box_margins.z;
    float height = preferred.y + box_margins.y + box_margins.w;
    // A text with line breaks of its own keeps the size they give it; reshaping is for one long
    // line.
    if (height > 0.0f && width / height > BubbleRatio && text.find('\n') == std::string::npos) {
        // Keep the text's area, in a box of 4 : 1 or as wide as allowed.
        const float d = std::sqrt(width * height * BubbleRatio);
        if (d > max_width) {
            height = d * (d / BubbleRatio) / max_width;
            width = max_width;
        } else {
            width = d;
            height = d / BubbleRatio;
        }
    }
    // This comes after the limit and may exceed it: a very long word wins over max_width.
    width = std::max(width, box_margins.x + widest_word + box_margins.z + LineSafeMargin);
    label->SetBox({width, height});
    const engine::TextLayout& layout = label->ForceLayout();
    float line_width = 0.0f;
    float line_height = 0.0f;
    for (const engine::TextLine& line : layout.lines) {
        if (line.width > line_width) line_width = line.width + LineSafeMargin;
        line_height = std::max(line_height, line.Height());
    }
    const engine::TextStyle& style = label->Style();
    const float unit = style.size * engine::WorldText::kUnitsPerPoint;
    const glm::vec4& margins = style.margins;
    const auto lines = static_cast<float>(layout.lines.size());
    const float bubble_width = std::max(margins.x + line_width + margins.z, BubbleMinWidth);
    // Spacing counts between lines only: three lines have two gaps, one line has none.
    const float bubble_height =
        margins.y + margins.w + line_height * lines + style.line_spacing * unit * std::max(0.0f, lines - 1.0f);
    if (body) {
        engine::Node* body_node = body->GetNode();
        glm::vec3 position = body_start_;
        // A low body moves sideways by a tenth of what it lacks in height: at a height of 1 the
        // shift is 0.1, towards lower x for a Right bubble and higher x for a Left one.
        if (bubble_height < BubbleMinWidth) {
            const float shift = (BubbleMinWidth - bubble_height) / 10.0f;
            position.x += Direction == BubbleDirection::Right ? -shift : shift;
        }
        body_node->SetLocalPosition(position);
    }
    label->SetBox({bubble_width, bubble_height});
    label->ForceLayout();
    if (body) {
        body->SetSize({bubble_width, bubble_height});
        // The body grows away from the corner from its picture's pivot; the text sits in its middle.
        const glm::vec2 pivot = body->GetSprite() ? body->GetSprite()->pivot : glm::vec2(0.5f);
        // With a pivot x of 0 the text moves half the bubble's width to the right; with 0.5 it
        // stays on the body's origin.
        label->GetNode()->SetLocalPosition(
            {(0.5f - pivot.x) * bubble_width, (0.5f - pivot.y) * bubble_height, label->GetNode()->LocalPosition().z});
    }
}

void BubbleView::SetActive(bool state) {
    if (engine::Node* node = object_.Peek()) node->SetActive(state);
}

bool BubbleView::IsActive() const {
    const engine::Node* node = object_.Peek();
    return node && node->ActiveSelf();
}

void BubbleView::Kill() {
    if (engine::Node* node = object_.Peek()) {
        node->SetActive(false);
        node->Destroy();
    }
    object_ = nullptr;
}

void BubbleView::SetTransparency(float transparency) {
    if (auto* corner = CornerSprite.Peek()) corner->SetColor(corner->GetColor().WithAlpha(transparency));
    if (auto* label = TmpText.Peek()) label->SetAlpha(transparency);
}

float BubbleView::GetTransparency() const {
    const auto* body = BubbleSprite.Peek();
    return body ? body->GetColor().a : 1.0f;
}

// ---- presenter ----

BubblePresenter::~BubblePresenter() {
    // A hide tween calls back into this presenter, so it is stopped before the members go.
    if (Tween) Tween->Kill();
}

void BubblePresenter::Init(engine::Node* parent, BubbleDirection direction) {
    if (Tween) Tween->Kill();
    BubbleModel = std::make_unique<tutorials::BubbleModel>();
    BubbleModel->Direction = direction;
    BubbleView = std::make_unique<tutorials::BubbleView>();
    BubbleView->Init(parent, direction);
    Tween = KivTween::Create();
}

void BubblePresenter::Set(const TutorialBubbleSettings& bubble_data) {
    BubbleModel->Direction = bubble_data.Direction;
    BubbleData = bubble_data;
}

void BubblePresenter::SetPosition(glm::vec2 pos) {
    if (engine::Node* node = BubbleView ? BubbleView->GameObject() : nullptr)
        node->SetWorldPosition({pos.x, pos.y, node->WorldPosition().z});
}

void BubblePresenter::SetText() {
    // Until the game is built there are no texts to ask, and the key itself is shown.
    BubbleModel->Text = Game::Built() ? Game::Texts().Get(BubbleData.Text) : BubbleData.Text;
    // RenderText reads this limit, so it is set first; 0 selects BubbleMaxWidth.
    BubbleView->CustomMaxWidth = BubbleData.MaxWidth;
    BubbleView->RenderText(BubbleModel->Text);
}

void BubblePresenter::SetActive(bool state, Done on_complete) {
    engine::Node* node = BubbleView ? BubbleView->GameObject() : nullptr;
    if (!node) {
        // With nothing to animate the completion runs at once, so the caller is not left waiting.
        if (on_complete) on_complete();
        return;
    }
    if (state) {
        // Shrunk before it is activated, so the bubble is not seen at full size ahead of the
        // tween.
        node->SetLocalScale({0.0f, 0.0f, 1.0f});
        node->SetActive(true);
        Tween = KivTween::Reset(Tween, std::move(on_complete));
        Tween->ScaleFromTo(node, glm::vec2(0.0f), glm::vec2(1.0f), ShowDuration)->SetEase(EaseType::BackOut);
        return;
    }
    node->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The caller's completion waits here, so that OnHidden can deactivate the node before running
    // it.
    on_hidden_ = std::move(on_complete);
    Tween = KivTween::Reset(Tween, {this, &BubblePresenter::OnHidden});
    Tween->ScaleFromTo(node, glm::vec2(1.0f), glm::vec2(0.0f), HideDuration)->SetEase(EaseType::BackIn);
}

void BubblePresenter::OnHidden() {
    BubbleView->SetActive(false);
    // Moved out before the call, because the completion may ask for another hide, which stores a
    // new one in the same field.
    Done done = std::move(on_hidden_);
    on_hidden_ = nullptr;
    if (done) done();
}

void BubblePresenter::SetActiveFast(bool state) {
    if (BubbleView) BubbleView->SetActive(state);
}

bool BubblePresenter::IsActive() const {
    return BubbleView && BubbleView->IsActive();
}

// After this, SetPosition, SetActive and IsActive still cope with the absent view, but Set and
// SetText need a new Init.
void BubblePresenter::Kill() {
    BubbleModel.reset();
    if (BubbleView) BubbleView->Kill();
    BubbleView.reset();
    if (Tween) Tween->Kill();
    Tween = nullptr;
}

} // namespace peaks::tutorials
