#pragma once

#include <memory>
#include <string>

#include "cardgame/display/view.h"
#include "core/objects_pool.h"
#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

namespace peaks {

class Card;
class CardView;
enum class CardType : int32_t;

// Makes views from the templates of their kinds.
class ViewsFactory {
public:
    // The template of a card kind; raises std::invalid_argument "Cannot create view for card of
    // type NAME" for a kind without one.
    static const char* CardTemplateName(CardType type);
    static const char* ViewTemplateName(ViewType type);

    // Instantiates the template under the parent and returns its view, or null (logged) when the
    // template is not loaded.
    CardView* CreateCardView(CardType type, engine::Node* parent);
    // Card raises std::invalid_argument "Use CreateCardView to create card views"; None,
    // LadybugView and PetardTaskView raise std::out_of_range for the argument "type".
    View* CreateView(ViewType type, engine::Node* parent);
};

// Everything drawn for a level, by id, and the pools that keep the views between lives. A live
// view is in the map under its id and in no pool; a dead one is in exactly one pool. Non-card ids
// are -1, -2, ... in creation order and are never reused within the field view's life.
class FieldViews : public engine::Object {
public:
    static inline int DefaultLayer = 0;
    static inline int InterfaceLayer = 1;
    static constexpr const char* DefaultLayerName = "Default";
    static constexpr const char* InterfaceLayerName = "Interfaces";

    explicit FieldViews(FieldView* field_view);
    ~FieldViews() override;

    View* Create(ViewType type);
    template <class T>
    T* Create(ViewType type) {
        return Checked<T>(Create(type));
    }
    CardView* Create(Card* card);
    template <class T>
    T* Create(Card* card) {
        return Checked<T>(CreateCardAsView(card));
    }

    // Called by View::Die only: unregisters the view and pools it.
    void Free(View* view);

    // The live view of an id; std::out_of_range for an id that is not registered.
    View* Get(int id) const;
    template <class T>
    T* Get(int id) const {
        return Checked<T>(Get(id));
    }
    bool Has(int id) const { return views_.Contains(id); }
    const engine::OrderedMap<int, View*>& Views() const { return views_; }

    // Kills every live view; the pools keep them.
    void Clear();

    // Raised when any card view is clicked.
    engine::Event<Card*> OnCardClickListeners;

private:
    template <class T>
    static T* Checked(View* view) {
        auto* typed = dynamic_cast<T*>(view);
        if (view && !typed) ThrowWrongClass(view);
        return typed;
    }
    static void ThrowWrongClass(View* view);
    View* CreateCardAsView(Card* card);
    void OnCardClick(Card* card);

    FieldView* field_view_;
    ViewsFactory factory_;
    int id_generator_ = 1;
    ObjectsPool<ViewType, View*> views_pool_;
    ObjectsPool<int32_t, CardView*> cards_pool_;
    engine::OrderedMap<int, View*> views_;
};

} // namespace peaks
