#include "scripted/dialogues/dialogue_components.h"

#include <cmath>
#include <stdexcept>

#include "core/game.h"
#include "core/texts_manager.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "scripted/characters_emotions.h"
#include "tween/kiv_tween.h"
#include "ui/placement.h"

namespace peaks::dialogues {

namespace {
std::string LookUp(const std::string& text_id) {
    return Game::Built() ? Game::Texts().Get(text_id) : std::string();
}

// Every image under the container, the container's own first, in hierarchy order.
void CollectSlots(engine::Node* container, bool flipped, std::vector<std::unique_ptr<Character>>& out) {
    if (!container) return;
    container->Walk(true, [&](const engine::Node& node) {
        if (auto* image = node.GetComponent<engine::Image>()) {
            out.push_back(std::make_unique<Character>(image));
            out.back()->IsFlipped = flipped;
        }
        return true;
    });
}
} // namespace

// ---- text bubble ----

TextBubble::TextBubble(engine::Node* bubble) {
    if (!bubble) return;
    if (engine::Node* text = bubble->Find("Text")) Text = text->GetComponent<engine::Text>();
    if (engine::Node* image = bubble->Find("Image")) Image = image->GetComponent<engine::Image>();
}

TextBubble::~TextBubble() {
    if (tween_) tween_->Kill();
}

void TextBubble::SetText(const std::string& text_id) {
    engine::Text* text = Text.Peek();
    if (!text) return;
    const std::string line = LookUp(text_id);
    text->SetText(line);
    // Every character takes one place in the reveal, spaces included.
    length_ = 0;
    for (unsigned char c : line) length_ += (c & 0xC0) != 0x80;
    text->SetMaxVisibleCharacters(0);
    tween_ = KivTween::Reset(tween_, {this, &TextBubble::OnTyped});
    tween_->DoProgress({this, &TextBubble::OnType}, static_cast<float>(length_) / TypeSpeed);
}

void TextBubble::OnType(float progress) {
    if (engine::Text* text = Text.Peek())
        text->SetMaxVisibleCharacters(static_cast<int>(std::ceil(progress * static_cast<float>(length_))));
}

void TextBubble::OnTyped() {
    if (engine::Text* text = Text.Peek()) text->SetMaxVisibleCharacters(AllCharacters);
    length_ = 0;
}

// ---- character ----

Character::Character(engine::Image* image) : Image(image) {
    engine::Node* node = image->GetNode();
    StartScale = node->LocalScale();
    StartPosition = PlaceOf(node);
}

engine::Node* Character::Transform() const {
    engine::Image* image = Image.Peek();
    return image ? image->GetNode() : nullptr;
}

engine::RectTransform* Character::Rect() const {
    engine::Node* node = Transform();
    return node ? node->GetComponent<engine::RectTransform>() : nullptr;
}

void Character::Request(const std::string& set_name) {
    requested_ = set_name;
    try {
        CharactersEmotions::GetEmotionsSet(set_name, {this, &Character::SetEmotionsSet});
    } catch (const std::out_of_range&) {
        engine::log::Error("Dialogue character without emotions: {}", set_name);
    }
}

void Character::SetEmotionsSet(EmotionsSet& set) {
    // A slot cleared or given to another head meanwhile ignores a late set.
    if (set.Name != requested_) return;
    emotions_ = &set;
    SpriteOffset = set.SpriteOffset;
    const std::string emotion = wanted_emotion_.empty() ? CharactersEmotions::DefaultEmotion : wanted_emotion_;
    SetEmotion(emotion);
    UpdateView();
    OnSetListeners();
}

void Character::SetEmotion(const std::string& name) {
    engine::Node* node = Transform();
    if (!node) return;
    node->SetActive(true);
    const std::string face = name.empty() ? std::string(CharactersEmotions::DefaultEmotion) : name;
    if (!emotions_) {
        wanted_emotion_ = face;
    } else {
        try {
            Image->SetSprite((*emotions_)[face].Sprite);
        } catch (const std::exception& error) {
            engine::log::Error("Error, when set emotion sprite {} {}", face, error.what());
        }
    }
    UpdateView();
}

void Character::SetIsActive(bool value) {
    IsActiveField = value;
    UpdateView();
}

void Character::Clear() {
    emotions_ = nullptr;
    requested_.clear();
    wanted_emotion_.clear();
    SpriteOffset = glm::vec2(0.0f);
    IsFlipped = false;
    IsActiveField = false;
    if (engine::Image* image = Image.Peek()) {
        image->SetSprite(nullptr);
        image->GetNode()->SetActive(false);
    }
}

void Character::UpdateView() {
    engine::Image* image = Image.Peek();
    if (!image) return;
    engine::Node* node = image->GetNode();
    // Without a picture yet the slot keeps its template size.
    if (image->GetSprite()) image->SetNativeSize();
    if (auto* rect = Rect()) Width = rect->SizeDelta().x;
    const float factor = IsActiveField ? ActiveScaleFactor : InactiveScaleFactor;
    const float flip = IsFlipped ? -1.0f : 1.0f;
    node->SetLocalScale({StartScale.x * factor * flip, StartScale.y * factor, StartScale.z * factor});
    SetPlace(node, {StartPosition.x + SpriteOffset.x, StartPosition.y + SpriteOffset.y, StartPosition.z});
    image->SetColor(IsActiveField ? ActiveColor : InactiveColor);
    // The speaker draws over the other portraits of its side.
    if (IsActiveField && node->Parent()) node->SetSiblingIndex(static_cast<int>(node->Parent()->ChildCount()) - 1);
}

// ---- characters controller ----

CharactersController::CharactersController(engine::Node* characters) {
    if (!characters) return;
    CollectSlots(characters->Find("Left"), true, LeftCharacters);
    CollectSlots(characters->Find("Right"), false, RightCharacters);
    Characters.reserve(LeftCharacters.size() + RightCharacters.size());
}

CharactersController::~CharactersController() = default;

void CharactersController::Clear() {
    CurrentLeftChar = 0;
    CurrentRightChar = 0;
    for (auto& character : LeftCharacters) character->Clear();
    for (auto& character : RightCharacters) character->Clear();
    Characters.clear();
}

void CharactersController::AddCharacters(const std::vector<DialogueCharacterSettings>& settings) {
    for (const DialogueCharacterSettings& character : settings) AddCharacter(character);
}

void CharactersController::AddCharacter(const DialogueCharacterSettings& settings) {
    const bool left = settings.Position == DialogueCharacterSettings::Left;
    auto& slots = left ? LeftCharacters : RightCharacters;
    int& next = left ? CurrentLeftChar : CurrentRightChar;
    if (next >= static_cast<int>(slots.size())) {
        // Kept as an empty place, so the lines' indices still address the file's order.
        engine::log::Error("Dialogue has no free {} slot for {}", left ? "left" : "right", settings.Name);
        Characters.push_back(nullptr);
        return;
    }
    Character* slot = slots[static_cast<size_t>(next++)].get();
    slot->IsFlipped = left;
    Characters.push_back(slot);
    slot->Request(settings.Name);
}

void CharactersController::ActivateCharacterById(int index) {
    for (size_t i = 0; i < Characters.size(); ++i) {
        if (Characters[i]) Characters[i]->SetIsActive(static_cast<int>(i) == index);
    }
}

Character* CharactersController::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(Characters.size())) return nullptr;
    return Characters[static_cast<size_t>(index)];
}

glm::vec3 CharactersController::GetPositionById(int index) const {
    Character* character = (*this)[index];
    engine::Node* node = character ? character->Transform() : nullptr;
    return node ? node->WorldPosition() : glm::vec3(0.0f);
}

std::string CharactersController::GetNameTextById(int index) const {
    Character* character = (*this)[index];
    return character && character->Emotions() ? character->Emotions()->NameText : std::string();
}

bool CharactersController::GetNameIsHidden(int index) const {
    Character* character = (*this)[index];
    // A head whose set has not arrived has no name to show yet.
    return !character || !character->Emotions() || character->Emotions()->HiddenName;
}

// ---- name plate ----

CharacterName::CharacterName(engine::Node* plate) : Transform(plate) {
    if (!plate) return;
    Image = plate->GetComponent<engine::Image>();
    if (engine::Node* text = plate->Find("Text")) Text = text->GetComponent<engine::Text>();
}

void CharacterName::SetText(const std::string& text_id) {
    if (engine::Text* text = Text.Peek()) text->SetText(LookUp(text_id));
}

void CharacterName::SetPosition(const glm::vec3& world_position) {
    engine::Node* node = Transform.Peek();
    if (!node || !node->Parent()) return;
    // Moved by its anchored position, which the layout turns into the local one.
    const float dx = node->Parent()->InverseTransformPoint(world_position).x - node->LocalPosition().x;
    const glm::vec3 place = PlaceOf(node);
    SetPlace(node, {place.x + dx, place.y, place.z});
}

void CharacterName::SetHidden(bool hidden) {
    if (engine::Node* node = Transform.Peek()) node->SetActive(!hidden);
}

// ---- arrow ----

CharacterArrow::CharacterArrow(engine::Node* arrow) {
    if (!arrow) return;
    Transform = arrow->GetComponent<engine::RectTransform>();
    Image = arrow->GetComponent<engine::Image>();
    StartScale = arrow->LocalScale();
}

void CharacterArrow::SetPositionByCharacter(const Character& character) {
    engine::RectTransform* rect = Transform.Peek();
    engine::RectTransform* target = character.Rect();
    if (!rect || !target) return;
    engine::Node* node = rect->GetNode();
    const glm::vec3 scale = node->LocalScale();
    node->SetLocalScale({scale.x, character.IsFlipped ? StartScale.y : -StartScale.y, scale.z});
    rect->SetAnchors({target->AnchorMin().x, rect->AnchorMin().y}, {target->AnchorMax().x, rect->AnchorMax().y});
    const float arrow_offset = character.Emotions() ? character.Emotions()->ArrowOffset.x : 0.0f;
    const float d = character.Width / 2.0f + arrow_offset;
    const float x = target->AnchoredPosition().x + (character.IsFlipped ? d : -d);
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

} // namespace peaks::dialogues
