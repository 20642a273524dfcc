/*
 * Registers the component kinds that level popup templates can name, each with a reader that
 * copies template fields into the component. RegisterLevelPopupKinds has to run before such a
 * template is read. Numbers and single strings fall back to the component's present value, while
 * the choices and sprite lists have fallbacks of their own.
 */
#include "popups/level/level_popup_kinds.h"

#include <boost/json.hpp>

#include "economy/prestart_booster_id.h"
#include "engine/assets/template.h"
#include "engine/canvas/horizontal_layout.h"
#include "popups/level/raccoon_bubble.h"
#include "ui/panels/level/btn_prestart_booster.h"

namespace peaks {

namespace {

using engine::TemplateFields;

// A missing field gives an empty list without complaint, and a value that is not a list is
// reported and also gives an empty one. A wrong item is reported and skipped while the rest stay:
// ["a", 3, "b"] yields "a" and "b".
std::vector<std::string> Strings(TemplateFields& f, std::string_view name) {
    std::vector<std::string> out;
    const boost::json::value* raw = f.Raw(name);
    if (!raw) return out;
    if (!raw->is_array()) {
        f.Fail(name, "a list of sprite names");
        return out;
    }
    for (const auto& v : raw->as_array()) {
        if (v.is_string()) {
            out.emplace_back(v.as_string());
        } else {
            f.Fail(name, "a list of sprite names");
        }
    }
    return out;
}

void ReadBubble(RaccoonBubble& b, TemplateFields& f) {
    b.LoseLife = f.String("LoseLife", b.LoseLife);
    // Unlike LoseLife, the sprite lists do not keep their earlier contents: a template without the
    // field empties them.
    b.GoldCardsWinSprites = Strings(f, "GoldCardsWinSprites");
    b.GoldCardsLoseSprites = Strings(f, "GoldCardsLoseSprites");
}

void ReadPrestartBooster(BtnPrestartBooster& b, TemplateFields& f) {
    b.PushedScale = f.Float("PushedScale", b.PushedScale);
    b.PushedGlow = f.Float("PushedGlow", b.PushedGlow);
    // The position in this list is cast straight to the enum, so the names must stay in the order
    // of its values; "Fan" is 1, and the fallback 0 is "None".
    b.PrestartBooster =
        static_cast<PrestartBoosterId>(f.Choice("PrestartBooster", {"None", "Fan", "Peek", "Plane", "Jokers"}, 0));
}

void ReadHorizontalLayout(engine::HorizontalLayout& l, TemplateFields& f) {
    l.SetSpacing(f.Float("Spacing", l.Spacing()));
    // These names are cast by position as well. The fallback 4, counted from zero, is
    // "MiddleCenter".
    l.SetChildAlignment(static_cast<engine::LayoutGroup::Alignment>(
        f.Choice("ChildAlignment",
                 {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                  "LowerCenter", "LowerRight"},
                 4)));
}

} // namespace

void RegisterLevelPopupKinds() {
    using engine::ComponentKinds;
    // A kind already registered under this name, here or elsewhere, keeps the reader it has.
    if (!ComponentKinds::Has("RaccoonBubble")) ComponentKinds::Add<RaccoonBubble>("RaccoonBubble", &ReadBubble);
    if (!ComponentKinds::Has("BtnPrestartBooster"))
        ComponentKinds::Add<BtnPrestartBooster>("BtnPrestartBooster", &ReadPrestartBooster);
    if (!ComponentKinds::Has("HorizontalLayout"))
        ComponentKinds::Add<engine::HorizontalLayout>("HorizontalLayout", &ReadHorizontalLayout);
}

} // namespace peaks
