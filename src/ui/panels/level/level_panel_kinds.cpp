/*
 * Registers the undo, joker and additional-cards buttons as component kinds whose pushed scale and
 * glow can be set in a template.
 */
#include "ui/panels/level/level_panel_kinds.h"

#include "engine/assets/template.h"
#include "ui/panels/level/btn_booster.h"

namespace peaks {

namespace {
template <class T>
void Button(const char* name) {
    // A name registered before is skipped, so a repeated call adds nothing.
    if (engine::ComponentKinds::Has(name)) return;
    engine::ComponentKinds::Add<T>(name, [](T& b, engine::TemplateFields& f) {
        b.PushedScale = f.Float("PushedScale", b.PushedScale);
        b.PushedGlow = f.Float("PushedGlow", b.PushedGlow);
    });
}
} // namespace

void RegisterLevelPanelKinds() {
    Button<BtnUndo>("BtnUndo");
    Button<BtnJoker>("BtnJoker");
    Button<BtnAdditionalCards>("BtnAdditionalCards");
}

} // namespace peaks
