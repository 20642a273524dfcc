/*
 * Makes, registers and recycles the views drawn for a level. A Create call takes a dead view of
 * the same kind from a pool, or else has the factory look up a template name and instantiate it
 * under the field view's node; the view then gets its id through Reborn and enters views_. Free is
 * the way back, from the map into the pool that the next Create for that kind asks first. A new
 * kind needs a row in one of the two tables before it can be created.
 */
#include "cardgame/display/field_views.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/display/card_view.h"
#include "cardgame/display/field_view.h"
#include "cardgame/logic/card.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace peaks {

namespace {
struct CardTemplate {
    CardType type;
    const char* name;
};
constexpr CardTemplate kCardTemplates[] = {
    {CardType::Card, "CardView"},
    {CardType::GoldCard, "GoldCardView"},
    {CardType::Joker, "JokerCardView"},
    {CardType::PoweredCard, "PoweredCardView"},
    {CardType::BombCard, "BombCardView"},
    {CardType::Lock, "LockCardView"},
    {CardType::Key, "KeyCardView"},
    {CardType::BoosterFan, "BoosterFanCardView"},
    {CardType::UnstableCard, "UnstableCardView"},
    {CardType::HalfJoker, "HalfJokerView"},
    {CardType::LotteryTicket, "LotteryCardView"},
    {CardType::WildJoker, "WildJokerView"},
    {CardType::BubblesCard, "BubblesCardView"},
    {CardType::BubblesFan, "BubblesFanCardView"},
    {CardType::Curtain, "CurtainCardView"},
    {CardType::Petard, "PetardCardView"},
    {CardType::Cloud, "CloudCardView"},
    {CardType::Gift, "GiftCardView"},
    {CardType::Ladybug, "LadybugCardView"},
    {CardType::MagicBall, "MagicBallCardView"},
    {CardType::Magnet, "MagnetCardView"},
};

// The same pairing for views that are not cards. ViewType::Card has no row, because the template
// of a card depends on its CardType.
struct ViewTemplate {
    ViewType type;
    const char* name;
};
// The names do not strictly follow the enum: CardHighlightParticles maps to CardHighlightView, so
// a template name cannot be derived from its kind.
constexpr ViewTemplate kViewTemplates[] = {
    {ViewType::DestroyByFanParticles, "DestroyByFanParticlesView"},
    {ViewType::CardCreateParticles, "CardCreateParticlesView"},
    {ViewType::CardHighlightParticles, "CardHighlightView"},
    {ViewType::CardGlowView, "CardGlowView"},
    {ViewType::Coins, "CoinsView"},
    {ViewType::CompleteLevelEffect, "CompleteLevelEffectViewSprite"},
    {ViewType::MagicHat, "MagicHatView"},
    {ViewType::MagicHatTrail, "MagicHatTrailView"},
    {ViewType::GoldCardTrail, "GoldCardTrailView"},
    {ViewType::EmptyBubbleView, "EmptyBubbleView"},
    {ViewType::CoinBubbleView, "CoinBubbleView"},
    {ViewType::MagicBallSwapView, "MagicBallSwapView"},
};
} // namespace

const char* ViewsFactory::CardTemplateName(CardType type) {
    for (const auto& row : kCardTemplates) {
        if (row.type == type) return row.name;
    }
    throw std::invalid_argument("Cannot create view for card of type " + ToString(type));
}

const char* ViewsFactory::ViewTemplateName(ViewType type) {
    // Tested before the search, which would otherwise end in the less telling out_of_range below.
    if (type == ViewType::Card) throw std::invalid_argument("Use CreateCardView to create card views");
    for (const auto& row : kViewTemplates) {
        if (row.type == type) return row.name;
    }
    throw std::out_of_range("type");
}

// A kind without a row throws, while a failed instantiation or a missing component gives null, so
// a caller has two kinds of failure to expect.
CardView* ViewsFactory::CreateCardView(CardType type, engine::Node* parent) {
    const char* name = CardTemplateName(type);
    engine::Node* node = Res::Prefabs().Instantiate(name, parent);
    if (!node) return nullptr;
    auto* view = node->GetComponent<CardView>();
    if (!view) engine::log::Error("template {} has no card view", name);
    return view;
}

View* ViewsFactory::CreateView(ViewType type, engine::Node* parent) {
    const char* name = ViewTemplateName(type);
    engine::Node* node = Res::Prefabs().Instantiate(name, parent);
    if (!node) return nullptr;
    auto* view = node->GetComponent<View>();
    if (!view) engine::log::Error("template {} has no view", name);
    return view;
}

// The pointer is just stored here, but both Create methods dereference it, so the field view must
// be non-null by then.
FieldViews::FieldViews(FieldView* field_view) : field_view_(field_view) {}

FieldViews::~FieldViews() = default;

View* FieldViews::Create(ViewType type) {
    View* view = nullptr;
    if (views_pool_.Has(type)) {
        view = views_pool_.Take(type);
    } else {
        view = factory_.CreateView(type, field_view_->GetNode());
        if (!view) return nullptr;
    }
    // The counter starts at 1 and rises after use, so the first view gets -1 and the next -2. A
    // pooled view is numbered anew for each life, so an id kept from its earlier life does not
    // find it.
    int id = -(id_generator_++);
    view->Reborn(id, type, field_view_);
    // A new view was instantiated under this node already; the test matters for a pooled one that
    // hangs elsewhere.
    if (view->GetNode()->Parent() != field_view_->GetNode()) view->GetNode()->SetParent(field_view_->GetNode(), false);
    views_.Set(id, view);
    return view;
}

CardView* FieldViews::Create(Card* card) {
    CardView* view = nullptr;
    // Pooling by card kind keeps templates apart: a dead gold card view comes back for another
    // gold card, not for a joker.
    auto key = static_cast<int32_t>(card->Type);
    if (cards_pool_.Has(key)) {
        view = cards_pool_.Take(key);
    } else {
        view = factory_.CreateCardView(card->Type, field_view_->GetNode());
        if (!view) return nullptr;
    }
    if (views_.Contains(card->Id))
        throw std::logic_error("A view is registered already under " + std::to_string(card->Id));
    view->Reborn(card->Id, ViewType::Card, field_view_);
    view->SetCard(card);
    view->GetNode()->SetName("CardView_" + std::to_string(card->Id));
    if (view->GetNode()->Parent() != field_view_->GetNode()) view->GetNode()->SetParent(field_view_->GetNode(), false);
    view->OnCardClickListeners.Add(this, &FieldViews::OnCardClick);
    views_.Set(card->Id, view);
    return view;
}

// The header only forward-declares CardView, so the template Create cannot turn a CardView pointer
// into a View pointer there; this step does it where the class is complete.
View* FieldViews::CreateCardAsView(Card* card) {
    return Create(card);
}

void FieldViews::Free(View* view) {
    views_.Erase(view->Id());
    // Both tests must hold for the card pool. The key pushed has to equal the card->Type that
    // Create looks up, or the view would return for a card of another kind.
    if (auto* card_view = dynamic_cast<CardView*>(view); card_view && view->Type() == ViewType::Card) {
        cards_pool_.Push(static_cast<int32_t>(card_view->GetCardType()), card_view);
    } else {
        views_pool_.Push(view->Type(), view);
    }
}

View* FieldViews::Get(int id) const {
    return views_.At(id);
}

void FieldViews::Clear() {
    // Killing a view can lead to Free, which erases from views_, so the loop runs over a copy
    // instead of the map being changed.
    std::vector<View*> live;
    live.reserve(views_.Size());
    for (const auto& [id, view] : views_) live.push_back(view);
    for (View* view : live) {
        if (view->Alive()) view->Kill();
    }
    views_ = {};
}

// Passes a click on any card view to the field-wide event, so listeners need not subscribe to each
// view.
void FieldViews::OnCardClick(Card* card) {
    OnCardClickListeners.Invoke(card);
}

// Checked calls this for a non-null view whose cast failed, so reading the id is valid; a null
// view passes through Checked as null.
void FieldViews::ThrowWrongClass(View* view) {
    throw std::logic_error("View " + std::to_string(view->Id()) + " is not of the requested class");
}

} // namespace peaks
