/*
 * Teaches the template reader to build the interface's components: a kind is registered under a
 * name, with a function that copies the template's fields into the new component.
 * RegisterUiComponentKinds is the entry point and runs the particle kinds, the layout kinds and
 * then the buttons, effects and goal views. Tuning fields mostly pass the component's present
 * value as the fallback, so a template states only what differs. Particle and trail settings live
 * in separate JSON texts, which are found by id through TemplateSettingsJson and then turned into
 * settings by the engine's readers. Problems are reported on the field through Fail, and reading
 * goes on.
 */
#include "ui/ui_component_kinds.h"

#include <boost/json.hpp>

#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "core/items_placer.h"
#include "core/items_wrapper.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "tween/ease_names.h"
#include "ui/buttons/standard_buttons.h"
#include "ui/effects/code_effects.h"
#include "ui/effects/component_effects.h"
#include "ui/effects/loot_fly_effect.h"
#include "ui/elements/elements.h"
#include "ui/interfaces_manager.h"
#include "ui/widgets/curved_text.h"

namespace peaks {

namespace {

using engine::TemplateFields;

// Reads a list of texts leniently. An absent field gives an empty list without a failure, a value
// that is not a list gives an empty list with one, and a wrong entry is reported and skipped:
// ["a", 1, "b"] yields "a" and "b" plus one failure.
std::vector<std::string> Strings(TemplateFields& f, std::string_view name) {
    std::vector<std::string> out;
    const boost::json::value* raw = f.Raw(name);
    if (!raw) return out;
    if (!raw->is_array()) {
        f.Fail(name, "a list of texts");
        return out;
    }
    for (const auto& v : raw->as_array()) {
        if (v.is_string()) {
            out.emplace_back(v.as_string());
        } else {
            f.Fail(name, "a list of texts");
        }
    }
    return out;
}

// The fields shared by the button kinds. The other button readers call this first and then add
// their own.
void ReadButton(KivButton& b, TemplateFields& f) {
    b.PushedScale = f.Float("PushedScale", b.PushedScale);
    b.PushedGlow = f.Float("PushedGlow", b.PushedGlow);
}

// A template rather than a function on a base class, since it only needs T to convert to KivButton
// and to have the two texture fields. The toggles are registered with it directly.
template <class T>
void ReadOnOff(T& b, TemplateFields& f) {
    ReadButton(b, f);
    b.OnTextureNormal = f.String("OnTextureNormal", b.OnTextureNormal);
    b.OffTextureNormal = f.String("OffTextureNormal", b.OffTextureNormal);
}

// Registers a button kind that has no fields beyond the shared ones. T must derive from KivButton
// for the call to ReadButton to compile.
template <class T>
void Button(const char* name) {
    engine::ComponentKinds::Add<T>(name, [](T& b, TemplateFields& f) { ReadButton(b, f); });
}

// The sprite lookup handed to the particle and trail readers, which meet picture ids while they
// read the settings.
engine::SpritePtr FindTemplateSprite(std::string_view id) {
    return Res::Sprites().Find(std::string(id));
}

// Particles and trails, which the interface's templates carry as the table's do.
void AddParticleKinds() {
    using engine::ComponentKinds;
    // A kind that is already registered is left alone, so the reader that was added first stays in
    // force.
    if (!ComponentKinds::Has("ParticleSystem")) {
        ComponentKinds::Add<engine::ParticleSystem>(
            "ParticleSystem", [](engine::ParticleSystem& system, TemplateFields& f) {
                system.SetSortingLayer(f.String("SortingLayer", "Default"));
                system.SetSortingOrder(f.Int("SortingOrder", 0));
                // The field holds the id of a settings text, not the settings themselves.
                // ReadTemplateSettings loads and parses that text, then runs this reader on it.
                auto settings = ReadTemplateSettings(f, "Settings", f.String("Settings"), [](auto& v, auto& reader) {
                    return engine::ReadParticleSettings(v, reader, FindTemplateSprite);
                });
                // Settings that could not be read have already been reported, so the system just
                // keeps what it had.
                if (settings) system.SetSettings(std::move(*settings));
            });
    }
    // Trails follow the same path as particle systems, but take a sorting order and no sorting
    // layer from the template.
    if (!ComponentKinds::Has("TrailRenderer")) {
        ComponentKinds::Add<engine::TrailRenderer>(
            "TrailRenderer", [](engine::TrailRenderer& trail, TemplateFields& f) {
                trail.SetSortingOrder(f.Int("SortingOrder", 0));
                auto settings = ReadTemplateSettings(f, "Settings", f.String("Settings"), [](auto& v, auto& reader) {
                    return engine::ReadTrailSettings(v, reader, FindTemplateSprite);
                });
                if (settings) trail.SetSettings(std::move(*settings));
            });
    }
}

} // namespace

// There are two ways to come back empty, each reported on the "Settings" field: no text is loaded
// under the id, or the text does not parse, in which case the message carries the id and the
// parser's error. Callers need only test the result.
std::optional<boost::json::value> TemplateSettingsJson(engine::TemplateFields& fields, const std::string& id) {
    const std::string* text = Res::TextFiles().Find(id);
    if (!text) {
        fields.Fail("Settings", "no loaded settings \"" + id + "\"");
        return std::nullopt;
    }
    std::string error;
    auto value = engine::json::Parse(*text, &error);
    if (!value) fields.Fail("Settings", id + ": " + error);
    return value;
}

void RegisterUiComponentKinds() {
    AddParticleKinds();
    using engine::ComponentKinds;
    // Reward and sale popups lay their items out by count.
    ItemsWrapper::RegisterKind();
    // ItemsWrapper, ItemsPlacer and TmpCurved bring their own field readers, so their fields are
    // not listed here.
    ItemsPlacer::RegisterKind();
    // Labels on arched banners bend along them.
    TmpCurved::RegisterKind();
    // An empty reader still matters: it makes the name known, so a template can carry the
    // component although it has nothing to tune.
    ComponentKinds::Add<InteractiveObject>("InteractiveObject", [](InteractiveObject&, TemplateFields&) {});
    // The names are the ones templates use. Renaming a class is free, but changing one of these
    // strings breaks the templates that carry it.
    Button<KivButton>("KivButton");
    Button<BtnBuy>("BtnBuy");
    Button<BtnLocalization>("BtnLocalization");
    Button<BtnQuests>("BtnQuests");
    Button<BtnBattlepassMissions>("BtnBattlepassMissions");
    Button<BtnBattlepassClose>("BtnBattlepassClose");
    Button<BtnBattlepassTicket>("BtnBattlepassTicket");
    Button<BtnCheck>("BtnCheck");
    ComponentKinds::Add<BtnOnOff>("BtnOnOff", ReadOnOff<BtnOnOff>);
    ComponentKinds::Add<BtnMusic>("BtnMusic", ReadOnOff<BtnMusic>);
    ComponentKinds::Add<BtnSound>("BtnSound", ReadOnOff<BtnSound>);
    // The play button's pictures are given without a fallback to the component's own values, so
    // they come from the template alone.
    ComponentKinds::Add<BtnPlay>("BtnPlay", [](BtnPlay& b, TemplateFields& f) {
        ReadButton(b, f);
        b.NormalSprite = f.String("NormalSprite");
        b.CompletionBonusSprite = f.String("CompletionBonusSprite");
        b.MiniGameSprite = f.String("MiniGameSprite");
        b.GoldCardsSprites = Strings(f, "GoldCardsSprites");
    });
    ComponentKinds::Add<GlowEffect>("GlowEffect", [](GlowEffect& e, TemplateFields& f) {
        e.ScaleDuration = f.Float("ScaleDuration", e.ScaleDuration);
        e.ScaleFrom = f.Float("ScaleFrom", e.ScaleFrom);
        e.ScaleTo = f.Float("ScaleTo", e.ScaleTo);
        // Unlike the numbers around it, the ease is read without the present value as a fallback,
        // so this assignment replaces whatever the component started with.
        e.ScaleEase = ReadEase(f, "ScaleEase");
        e.RotateClockwise = f.Bool("RotateClockwise", e.RotateClockwise);
        e.RotateDuration = f.Float("RotateDuration", e.RotateDuration);
    });
    ComponentKinds::Add<PulseDailyRewardEffect>("PulseDailyRewardEffect",
                                                [](PulseDailyRewardEffect& e, TemplateFields& f) {
                                                    e.ScaleDuration = f.Float("ScaleDuration", e.ScaleDuration);
                                                    e.ScaleFrom = f.Float("ScaleFrom", e.ScaleFrom);
                                                    e.ScaleTo = f.Float("ScaleTo", e.ScaleTo);
                                                    e.ScaleEase = ReadEase(f, "ScaleEase");
                                                });
    // Three eases shape the rotation, for its start, the swings between and its end, while the
    // scale has one for each direction.
    ComponentKinds::Add<NotificationEffect>("NotificationEffect", [](NotificationEffect& e, TemplateFields& f) {
        e.Delay = f.Float("Delay", e.Delay);
        e.Duration = f.Float("Duration", e.Duration);
        e.RotationOffset = f.Float("RotationOffset", e.RotationOffset);
        e.RotateRepeat = f.Int("RotateRepeat", e.RotateRepeat);
        e.RotateEaseStart = ReadEase(f, "RotateEaseStart");
        e.RotateEaseBetween = ReadEase(f, "RotateEaseBetween");
        e.RotateEaseEnd = ReadEase(f, "RotateEaseEnd");
        e.ScaleDuration = f.Float("ScaleDuration", e.ScaleDuration);
        e.ScaleOffset = f.Float("ScaleOffset", e.ScaleOffset);
        e.ScaleEaseIn = ReadEase(f, "ScaleEaseIn");
        e.ScaleEaseOut = ReadEase(f, "ScaleEaseOut");
    });
    ComponentKinds::Add<LevelTaskView>("LevelTaskView", [](LevelTaskView&, TemplateFields&) {});
    // The paddings are a list of whole numbers, read by hand because Strings handles only texts.
    // An absent list leaves LeftPaddings as it was.
    ComponentKinds::Add<LevelTasksViews>("LevelTasksViews", [](LevelTasksViews& v, TemplateFields& f) {
        const boost::json::value* raw = f.Raw("LeftPaddings");
        if (!raw) return;
        if (!raw->is_array()) {
            f.Fail("LeftPaddings", "a list of whole numbers");
            return;
        }
        for (const auto& p : raw->as_array()) {
            // Boost.JSON keeps 12 as an integer but 12.0 as a double, so [0, 12, 24.5] adds 0 and
            // 12 and reports the third entry. A skipped entry moves the later ones forward by one
            // place.
            if (p.is_int64()) {
                v.LeftPaddings.push_back(static_cast<int>(p.as_int64()));
            } else {
                f.Fail("LeftPaddings", "a list of whole numbers");
            }
        }
    });
    ComponentKinds::Add<LockedAreaEffectSettings>(
        "LockedAreaEffectSettings", [](LockedAreaEffectSettings& s, TemplateFields& f) {
            s.AppearDuration = f.Float("AppearDuration", s.AppearDuration);
            // Here the eases do pass their present value, so an effect whose template names no
            // ease keeps the one set in the component.
            s.AppearEase = ReadEase(f, "AppearEase", s.AppearEase);
            s.MoveUpDuration = f.Float("MoveUpDuration", s.MoveUpDuration);
            s.MoveUpDelay = f.Float("MoveUpDelay", s.MoveUpDelay);
            s.MoveUpEase = ReadEase(f, "MoveUpEase", s.MoveUpEase);
            s.MoveUpDeltaY = f.Float("MoveUpDeltaY", s.MoveUpDeltaY);
            s.DisappearDuration = f.Float("DisappearDuration", s.DisappearDuration);
            s.DisappearDelay = f.Float("DisappearDelay", s.DisappearDelay);
            s.DisappearEase = ReadEase(f, "DisappearEase", s.DisappearEase);
            s.BorderLeft = f.Float("BorderLeft", s.BorderLeft);
            s.BorderRight = f.Float("BorderRight", s.BorderRight);
            s.BorderTop = f.Float("BorderTop", s.BorderTop);
            s.BorderBottom = f.Float("BorderBottom", s.BorderBottom);
        });
    ComponentKinds::Add<FlyingCoinView>("FlyingCoinView", [](FlyingCoinView&, TemplateFields&) {});
    // Stores the two powers on the component; they carry the same names as the shader values that
    // SetGrayscaleValues writes.
    ComponentKinds::Add<SpriteGrayscaleSetter>("SpriteGrayscaleSetter",
                                               [](SpriteGrayscaleSetter& s, TemplateFields& f) {
                                                   s.HighlightPower = f.Float("HighlightPower", s.HighlightPower);
                                                   s.GrayscalePower = f.Float("GrayscalePower", s.GrayscalePower);
                                               });
}

} // namespace peaks
