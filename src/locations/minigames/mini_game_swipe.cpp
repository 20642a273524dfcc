/*
 * Lets a column of cards fall while the player drags each one to the left or right slot, which
 * each accept one red and one black suit. Prepare deals the suits to the slots and stacks the
 * cards up; Start then drives Step from an endless tween, and a release goes through OnCardRelease
 * to be judged. Stacked means that a card is finished with, whether it was sorted, put in the
 * wrong slot or missed. MoveCards ends the game when all cards have it, so every path a card can
 * take must set it. The arrows run on a tween of their own, apart from the game's tween_, and have
 * to be stopped separately.
 */
#include <algorithm>

#include "cardgame/logic/card_random_deck.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/services/services.h"
#include "engine/system/frame_time.h"
#include "locations/minigames/mini_game_games.h"
#include "tween/kiv_tween.h"
#include "ui/buttons/interactive_object.h"

namespace peaks {

namespace {
constexpr float kDoneBelow = -7;
constexpr float kArrowFade = 0.2f;
// Caps a single step of the fall, so a frame of 0.2 s moves the cards as if it had lasted 0.05 s
// instead of making them jump.
constexpr float kMaxStep = 0.05f;

void SetAlphaOf(engine::SpriteRenderer* sprite, float alpha) {
    if (!sprite) return;
    engine::Color c = sprite->GetColor();
    c.a = alpha;
    sprite->SetColor(c);
}

// Checks one slot's pair: first is 0 for the left slot and 2 for the right. It also reads first +
// 1, so 3 would run past the end.
bool Has(const std::array<CardSuit, 4>& suits, size_t first, CardSuit suit) {
    return suits[first] == suit || suits[first + 1] == suit;
}
} // namespace

// ---- arrows ----

void MiniGameSwipe::ArrowsController::Start() {
    tween_ = KivTween::Reset(tween_, KivTweenGroup::MiniGames, nullptr);
}

// Clearing the pointer after the kill lets Stop be called repeatedly, as happens when the
// destructor follows a normal stop.
void MiniGameSwipe::ArrowsController::Stop() {
    if (tween_) tween_->Kill();
    tween_ = nullptr;
}

// Every fade takes its tween through Reset first, so a new fade replaces the last one instead of
// being added to it.
void MiniGameSwipe::ArrowsController::FadeTo(float left, float right) {
    tween_ = KivTween::Reset(tween_, KivTweenGroup::MiniGames, nullptr);
    if (LeftArrow) tween_->AlphaTo(LeftArrow, left, kArrowFade)->SetEase(EaseType::SineOut);
    if (RightArrow) tween_->AlphaTo(RightArrow, right, kArrowFade)->SetEase(EaseType::SineOut);
}

void MiniGameSwipe::ArrowsController::Reset() {
    LastX = 0;
    FadeTo(1, 1);
}

void MiniGameSwipe::ArrowsController::ResetAlpha() {
    for (auto* arrow : {LeftArrow, RightArrow}) {
        if (arrow) arrow->SetColor(engine::Color::White());
    }
}

void MiniGameSwipe::ArrowsController::Update(float x) {
    // Reduces x to -1, 0 or 1, which is also what LastX holds. A fade starts only when this value
    // changes; without the check below, each frame would restart it and the arrows would hardly
    // move from their old alpha.
    const int side = x > Threshold ? 1 : x < -Threshold ? -1 : 0;
    if (side == LastX) return;
    LastX = side;
    if (side < 0) {
        // The arrow on the card's own side stays bright and the opposite one dims to half.
        FadeTo(1, 0.5f);
    } else if (side > 0) {
        FadeTo(0.5f, 1);
    } else {
        FadeTo(1, 1);
    }
}

void MiniGameSwipe::ArrowsController::Hide() {
    FadeTo(0, 0);
}

// ---- game ----

MiniGameSwipe::MiniGameSwipe(MiniGameLocation* location) : MiniGame(location) {}

MiniGameSwipe::~MiniGameSwipe() {
    Arrows.Stop();
}

void MiniGameSwipe::CreateGameObject() {
    MiniGame::CreateGameObject();
    engine::Node* root = GameObject();
    if (!root) return;
    auto sprite = [root](const char* path) {
        engine::Node* node = root->Find(path);
        return node ? node->GetComponent<engine::SpriteRenderer>() : nullptr;
    };
    SuitsIcons = {{CardSuit::Hearts, sprite("Suits/Hearts")},
                  {CardSuit::Diamonds, sprite("Suits/Diamonds")},
                  {CardSuit::Clubs, sprite("Suits/Clubs")},
                  {CardSuit::Spades, sprite("Suits/Spades")}};
    LeftSlot = sprite("LeftSlot");
    LeftSlotHighlight = sprite("LeftSlot/Highlight");
    RightSlot = sprite("RightSlot");
    RightSlotHighlight = sprite("RightSlot/Highlight");
    engine::Node* left = root->Find("LeftSlot");
    engine::Node* right = root->Find("RightSlot");
    for (size_t i = 0; i < 2; ++i) {
        // Entries 0 and 1 are the left slot's places and 2 and 3 the right slot's, matching the
        // indices of Suits. The highlight is a child of the slot too, so the two icon places must
        // come first among the children.
        IconsPositions[i] = left && left->ChildCount() > i ? left->Child(i) : nullptr;
        IconsPositions[i + 2] = right && right->ChildCount() > i ? right->Child(i) : nullptr;
    }
    if (engine::Node* node = root->Find("LeftStack")) LeftStack = node->GetComponent<CardsStack>();
    if (engine::Node* node = root->Find("RightStack")) RightStack = node->GetComponent<CardsStack>();
    Arrows.LeftArrow = sprite("LeftArrow");
    Arrows.RightArrow = sprite("RightArrow");
    if (engine::Node* cards = root->Find("Cards")) Cards = cards->GetComponentsInChildren<MiniGameSwipeCard>(true);
    for (auto* card : Cards) {
        card->OnMouseDownListeners.Add(this, &MiniGameSwipe::OnMouseDown);
        card->OnMouseUpListeners.Add(this, &MiniGameSwipe::OnMouseUp);
    }
}

void MiniGameSwipe::Prepare() {
    MiniGame::Prepare();
    CurrentCard = nullptr;
    CurrentCardTransform = nullptr;
    Arrows.ResetAlpha();
    SetSlotsAlpha(1);
    for (auto* highlight : {LeftSlotHighlight, RightSlotHighlight}) SetAlphaOf(highlight, 0);
    if (LeftStack) LeftStack->Reset();
    if (RightStack) RightStack->Reset();
    RandomizeSuits();
    ReseedCardGameRandom();
    deck_ = std::make_unique<CardRandomDeck>(
        SubtractiveGenerator(engine::Services::Random().Range(0, SubtractiveGenerator::kMax)));
    for (size_t i = 0; i < Cards.size(); ++i) {
        MiniGameSwipeCard* card = Cards[i];
        engine::Node* node = card->GetNode();
        node->SetActive(true);
        node->SetWorldPosition(CardsStartPos + static_cast<float>(i) * CardsStartOffset);
        // Sorting a card turns it and fades it out, so transform, alpha, input and flags are all
        // put back before it is used again.
        node->SetLocalRotation(glm::quat(1, 0, 0, 0));
        node->SetLocalScale({1, 1, 1});
        card->IsOpen = true;
        if (card->Swipe) {
            card->Swipe->Reset();
            card->Swipe->SetEnabled(true);
        }
        card->EnableInput();
        card->SetAlpha(1);
        card->HideTrail();
        // Cards are drawn freely from the deck, with no balance kept between the two slots.
        card->RankSuitPair = deck_->TakeRandomCard();
        card->UpdateSprites();
        card->IsTaken = false;
        card->IsAnimated = false;
        card->Stacked = false;
        card->Stack = nullptr;
        card->ResetDepth();
    }
}

// Gives each slot one red and one black suit, then shuffles the order within each slot. If the
// first two shuffles leave Hearts, Diamonds and Spades, Clubs, the left slot takes Hearts and
// Spades and the right one Diamonds and Clubs. The last two shuffles only change which icon sits
// in which place, not which slot accepts a suit.
void MiniGameSwipe::RandomizeSuits() {
    auto& random = engine::Services::Random();
    auto shuffle2 = [&random](auto& a, size_t from) {
        if (random.Range(0, 2) == 1) std::swap(a[from], a[from + 1]);
    };
    shuffle2(RedSuits, 0);
    shuffle2(BlackSuits, 0);
    Suits = {RedSuits[0], BlackSuits[0], RedSuits[1], BlackSuits[1]};
    shuffle2(Suits, 0);
    shuffle2(Suits, 2);
    for (size_t i = 0; i < Suits.size(); ++i) {
        engine::SpriteRenderer* icon = SuitsIcons[Suits[i]];
        engine::Node* place = IconsPositions[i];
        if (!icon || !place) continue;
        icon->GetNode()->SetWorldPosition(place->WorldPosition());
        icon->GetNode()->SetWorldRotation(place->WorldRotation());
    }
}

// Writes white with the given alpha, so any tint on a slot or icon is lost.
void MiniGameSwipe::SetSlotsAlpha(float alpha) {
    engine::Color white = engine::Color::White();
    white.a = alpha;
    for (auto* slot : {LeftSlot, RightSlot}) {
        if (slot) slot->SetColor(white);
    }
    for (auto& [suit, icon] : SuitsIcons) {
        if (icon) icon->SetColor(white);
    }
}

void MiniGameSwipe::Start() {
    MiniGame::Start();
    WantsToFinish = false;
    OnGameStart();
    Arrows.Start();
    // The fall runs for as long as the game does, however long a card is held.
    tween_->DoInfin({this, [this] { Step(std::min(engine::FrameTime::Delta(), kMaxStep)); }});
}

void MiniGameSwipe::Step(float dt) {
    MoveCards(dt);
    if (CurrentCardTransform) Arrows.Update(CurrentCardTransform->WorldPosition().x);
}

// Moves the cards that are not taken and marks those that have dropped to -7 or lower as finished.
// The check uses the height from before this step's move, so a card is marked one step after
// crossing the line. With no cards at all, the first step ends the game.
void MiniGameSwipe::MoveCards(float dt) {
    if (WantsToFinish) return;
    bool all_done = true;
    for (auto* card : Cards) {
        engine::Node* node = card->GetNode();
        const float y = node->WorldPosition().y;
        if (!card->IsTaken) {
            // Cards fall fastest outside the middle of the screen: t is 1 from y = 5 upwards, 0
            // between 4 and -3, and 1 again from -5 down. At y = -4 it is 0.5, halfway between the
            // two velocities. The velocity is added to y as it stands, so it has to be negative
            // for a fall.
            const float t = std::clamp(y >= 0 ? y - 4 : (y + 3) / -2, 0.0f, 1.0f);
            const float velocity = CardsFallVelocity + (CardsFallVelocityMax - CardsFallVelocity) * t;
            node->SetWorldPosition(node->WorldPosition() + glm::vec3(0, velocity * dt, 0));
        }
        if (y <= kDoneBelow && !card->Stacked) {
            card->DisableInput();
            if (card->Swipe) card->Swipe->SetEnabled(false);
            card->Stacked = true;
        }
        all_done = all_done && card->Stacked;
    }
    if (all_done) EndGame();
}

void MiniGameSwipe::EndGame() {
    if (WantsToFinish) return;
    PlaySound(WinSound);
    // Stops MoveCards and blocks further sorting during the one-second pause, and keeps the ending
    // from being scheduled twice.
    WantsToFinish = true;
    tween_->DoAfter(
        {this,
         [this] {
             Arrows.Hide();
             // FinishGame is called as this fade begins, not after its 0.2 s.
             tween_->DoProgress({this, [this](float p) { SetSlotsAlpha(1 - p); }}, 0.2f)->SetEase(EaseType::SineOut);
             FinishGame();
         }},
        1.0f);
}

void MiniGameSwipe::OnMouseDown(MiniGameSwipeCard* card) {
    PlaySound(CardTouchSound);
    CurrentCard = card;
    CurrentCardTransform = card->GetNode();
}

void MiniGameSwipe::OnMouseUp(MiniGameSwipeCard* card) {
    PlaySound(CardTouchSound);
    OnCardRelease(card);
}

void MiniGameSwipe::OnCardRelease(MiniGameSwipeCard* card) {
    // Step stops feeding the arrows from here on; otherwise they would go on following the card
    // into its slot.
    CurrentCardTransform = nullptr;
    Arrows.Reset();
    // A card already done (fallen off while held) is not sorted again.
    if (card->Stacked || WantsToFinish) return;
    engine::Node* node = card->GetNode();
    // A card released at exactly x = 0 counts as right.
    const bool left = node->WorldPosition().x < 0;
    const bool correct = Has(Suits, left ? 0 : 2, card->RankSuitPair.Suit);
    engine::SpriteRenderer* slot = left ? LeftSlot : RightSlot;
    engine::SpriteRenderer* highlight = left ? LeftSlotHighlight : RightSlotHighlight;
    CardsStack* stack = left ? LeftStack : RightStack;
    if (card->Swipe) {
        card->Swipe->Reset();
        // Turned off together with input, so the card cannot be grabbed again while it moves to
        // the slot and is judged.
        card->Swipe->SetEnabled(false);
    }
    card->DisableInput();
    tween_->ScaleTo(node, 1.0f, 0.5f)->SetEase(EaseType::SineInOut);
    if (slot) {
        engine::Node* slot_node = slot->GetNode();
        tween_->MoveFromTo3Global(node, node->WorldPosition(), slot_node->WorldPosition(), 0.1f)
            ->SetEase(EaseType::SineInOut);
        tween_->RotateFromTo(node, glm::quat(1, 0, 0, 0), slot_node->WorldRotation(), 0.1f)
            ->SetEase(EaseType::SineInOut);
    }
    tween_->DoAfter({this, [correct] { PlaySound(correct ? CorrectCardSound : WrongCardSound); }}, 0.1f);
    if (highlight) {
        engine::Color c = correct ? CorrectColor : WrongColor;
        highlight->SetColor(c);
        // Two passes of 0.25 s after a delay of 0.1 s end at 0.6 s, the moment when the card
        // leaves the slot.
        tween_->AlphaFromTo(highlight, 0, 1, 0.25f)
            ->SetRepeat(2, RepeatType::Yoyo)
            ->SetDelay(0.1f)
            ->SetEase(EaseType::SineOut);
    }
    tween_->DoAfter(
        {this,
         [this, card, correct, stack] {
             if (!correct) {
                 card->PlayFallAnimPretty(tween_, 0);
                 // A wrong card pays nothing but still has to be marked, 1.0 s after its release,
                 // or the game would not end.
                 tween_->DoAfter({this, [card] { card->Stacked = true; }}, 0.4f);
                 return;
             }
             card->Stack = stack;
             // The count is read when the card leaves for the stack, not at its release, and
             // before AddCard raises it. Two cards sorted in quick succession therefore get
             // different depths, 0 and then 1.
             const int depth = stack ? stack->CardsCount : 0;
             card->SetDepth(depth);
             card->Group = depth;
             card->FlyTrailView(tween_, VaultPos(), 0, {this, [this] { AddCoinsToVault(CardReward); }});
             engine::Node* n = card->GetNode();
             const glm::vec3 to = stack ? stack->GetPos() : n->WorldPosition();
             tween_->MoveFromTo3Global(n, n->WorldPosition(), to, 0.2f)->SetEase(EaseType::SineOut);
             const glm::vec3 from_euler = n->LocalEuler();
             const glm::vec3 stack_euler = stack ? stack->GetNode()->WorldEuler() : glm::vec3(0);
             // Half a turn about y, with the sign chosen by the side on which the stack lies, so
             // cards for the two stacks turn in opposite directions.
             tween_->RotateFromTo(n, from_euler, {stack_euler.x, to.x < 0 ? 180.0f : -180.0f, stack_euler.z}, 0.2f)
                 ->SetEase(EaseType::SineOut);
             tween_->DoProgress({this, [card](float p) { card->SetAlpha(1 - p); }}, 0.2f)->SetEase(EaseType::SineOut);
             if (stack) stack->AddCard();
             // Marks the card once its move, turn and fade are over, 0.8 s after the release.
             tween_->DoAfter({this, [card] { card->Stacked = true; }}, 0.2f);
         }},
        0.6f);
}

void MiniGameSwipe::Stop() {
    MiniGame::Stop();
    // The arrows' tween is not the game's own, so it is killed here explicitly.
    Arrows.Stop();
    CurrentCard = nullptr;
    CurrentCardTransform = nullptr;
}

} // namespace peaks
