/*
 * Ties component names used in templates to C++ component types, each with a reader that takes its
 * settings from the template's fields. RegisterShopKinds makes the ties, so it has to run before a
 * shop template is built from them. The shop's own block and slot kinds take no fields and share
 * one empty reader.
 */
#include "engine/assets/template.h"
#include "engine/canvas/aspect_fitter.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/text_input.h"
#include "popups/shop/shop_popup.h"
#include "popups/shop/shop_slot.h"

namespace peaks {

namespace {

using engine::TemplateFields;

// Each field falls back to the grid's present value, so a template that leaves one out keeps what
// the component already had.
void ReadGrid(engine::GridLayout& g, TemplateFields& f) {
    g.SetCellSize(f.Vec2("CellSize", g.CellSize()));
    g.SetSpacing(f.Vec2("Spacing", g.Spacing()));
    // The choice comes back as a number and is cast straight to the enum, so the names must stand
    // in the enum's own order. The same holds for the alignments below and for the fitter's modes.
    g.SetConstraint(static_cast<engine::GridLayout::Constraint>(f.Choice(
        "Constraint", {"Flexible", "FixedColumnCount", "FixedRowCount"}, static_cast<int>(g.GetConstraint()))));
    g.SetConstraintCount(f.Int("ConstraintCount", g.ConstraintCount()));
    g.SetChildAlignment(static_cast<engine::LayoutGroup::Alignment>(
        f.Choice("ChildAlignment",
                 {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                  "LowerCenter", "LowerRight"},
                 static_cast<int>(g.ChildAlignment()))));
}

// The fallbacks here are fixed, unlike the grid's: mode None and a ratio of 1, whatever the
// component held before.
void ReadFitter(engine::AspectFitter& a, TemplateFields& f) {
    a.SetMode(static_cast<engine::AspectFitter::Mode>(
        f.Choice("Mode", {"None", "WidthControlsHeight", "HeightControlsWidth", "FitInParent", "EnvelopeParent"}, 0)));
    a.SetAspectRatio(f.Float("AspectRatio", 1.0f));
}

void ReadInput(engine::TextInput& t, TemplateFields& f) {
    t.SetCharacterLimit(f.Int("CharacterLimit", t.CharacterLimit()));
}

template <class T>
void ReadNothing(T&, TemplateFields&) {}

} // namespace

void RegisterShopKinds() {
    using engine::ComponentKinds;
    // The shop's blocks need the grid's constraint, which the plainer reader leaves out.
    ComponentKinds::Add<engine::GridLayout>("GridLayout", &ReadGrid);
    // These two kinds are general ones, so a reader registered earlier under the same name is left
    // in place.
    if (!ComponentKinds::Has("AspectFitter")) ComponentKinds::Add<engine::AspectFitter>("AspectFitter", &ReadFitter);
    if (!ComponentKinds::Has("TextInput")) ComponentKinds::Add<engine::TextInput>("TextInput", &ReadInput);
    ComponentKinds::Add<ShopPopupBlock>("ShopPopupBlock", &ReadNothing<ShopPopupBlock>);
    ComponentKinds::Add<ShopSlotCoins>("ShopSlotCoins", &ReadNothing<ShopSlotCoins>);
    ComponentKinds::Add<ShopSlotCoinsSpecial>("ShopSlotCoinsSpecial", &ReadNothing<ShopSlotCoinsSpecial>);
    ComponentKinds::Add<ShopSlotPack>("ShopSlotPack", &ReadNothing<ShopSlotPack>);
    ComponentKinds::Add<ShopSlotPackHuge>("ShopSlotPackHuge", &ReadNothing<ShopSlotPackHuge>);
}

} // namespace peaks
