/*
 * Registers the component kinds used by the card table, tying each name to a C++ type and to a
 * function that reads its template fields. The interface's kinds and the engine's sorting group
 * and animator come first, then the table's views. Most views read no fields and go through
 * AddPlain; those holding sprites or flags get a reader of their own. Registrations made here
 * check Has first, so a name that is already taken keeps its earlier meaning.
 */
#include "cardgame/display/table_component_kinds.h"
#include "cardgame/display/bubbles_views.h"
#include "cardgame/display/ladybug_views.h"
#include "cardgame/display/magic_ball_views.h"
#include "cardgame/display/magnet_views.h"
#include "cardgame/display/powered_unstable_views.h"
#include "cardgame/display/wild_joker_view.h"

#include <optional>
#include <string>

#include "cardgame/display/board_view.h"
#include "cardgame/display/bomb_views.h"
#include "cardgame/display/booster_fan_views.h"
#include "cardgame/display/booster_views.h"
#include "cardgame/display/card_pile_view.h"
#include "cardgame/display/card_view.h"
#include "cardgame/display/coins_view.h"
#include "cardgame/display/complete_level_effect_view.h"
#include "cardgame/display/curtain_views.h"
#include "cardgame/display/field_view.h"
#include "cardgame/display/gift_card_view.h"
#include "cardgame/display/gold_card_view.h"
#include "cardgame/display/joker_views.h"
#include "cardgame/display/key_lock_views.h"
#include "cardgame/display/lottery_card_view.h"
#include "cardgame/display/particle_views.h"
#include "cardgame/display/petard_views.h"
#include "cardgame/display/streaks_counter_view.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/base/json.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node.h"
#include "ui/ui_component_kinds.h"
#include "ui/widgets/curved_text.h"

namespace peaks {

namespace {
using engine::ComponentKinds;
using engine::TemplateFields;

// Passed to the animator controller's reader, which gets its sprites by id through this function.
engine::SpritePtr FindSprite(std::string_view id) {
    return Res::Sprites().Find(std::string(id));
}

// For components that take nothing from the template's fields. The views shown with this code look
// up their child nodes by name in Construct instead, so those names are what ties a template to
// them.
template <class T>
void AddPlain(const char* name) {
    if (ComponentKinds::Has(name)) return;
    ComponentKinds::Add<T>(name, [](T&, TemplateFields&) {});
}

// Fills one suit's set: the suit's own sprite and the list of its rank sprites.
void ReadSpriteSet(TemplateFields& fields, const char* name, CardSpriteSet& set) {
    fields.Records(name, [&set](TemplateFields& suit) {
        set.Suit = suit.Sprite("Suit");
        // Cleared first, so reading into a set that is already filled replaces its ranks and does
        // not append to them.
        set.RankSprites.clear();
        // Each record adds exactly one entry, so the list keeps the template's order and a rank's
        // index is its record's position.
        suit.Records("RankSprites", [&set](TemplateFields& rank) { set.RankSprites.push_back(rank.Sprite("Sprite")); });
    });
}

void AddEngineKinds() {
    if (!ComponentKinds::Has("SortingGroup")) {
        ComponentKinds::Add<engine::SortingGroup>("SortingGroup", [](engine::SortingGroup& group, TemplateFields& f) {
            // A group that names no layer or order is placed on the Default layer at order 0.
            group.SetSortingLayer(f.String("SortingLayer", "Default"));
            group.SetSortingOrder(f.Int("SortingOrder", 0));
        });
    }
    if (!ComponentKinds::Has("Animator")) {
        ComponentKinds::Add<engine::Animator>("Animator", [](engine::Animator& animator, TemplateFields& f) {
            // Off unless the template asks for it; StreaksCounterView switches it on for its own
            // animator in code.
            animator.SetKeepStateOnDisable(f.Bool("KeepState", false));
            auto controller = ReadTemplateSettings(f, "Controller", f.String("Controller"), [](auto& v, auto& reader) {
                return engine::ReadAnimatorController(v, reader, FindSprite);
            });
            // The animator stays without a controller when none could be read, but keeps the
            // setting made above.
            if (!controller) return;
            animator.SetController(std::move(controller));
        });
    }
}
} // namespace

// The order matters for names that occur twice: the interface's kinds are registered first, and
// the Has checks below then leave them as they are.
void RegisterTableComponentKinds() {
    // Particles and trails are the interface's too; they are registered with its kinds.
    RegisterUiComponentKinds();
    AddEngineKinds();
    // The level-complete banner's title follows the ribbon's arch.
    if (!ComponentKinds::Has(TmpCurved::KindName)) TmpCurved::RegisterKind();
    AddPlain<FieldView>("FieldView");
    AddPlain<BoardView>("BoardView");
    AddPlain<CardPileView>("CardPileView");
    AddPlain<CardView>("CardView");
    // Its template needs pips named Pips/Pip1, Pips/Pip2 and so on, each with an On child;
    // counting stops at the first that does not fit.
    AddPlain<StreaksCounterView>("StreaksCounterView");
    AddPlain<PlaneBoosterView>("PlaneBoosterView");
    AddPlain<PeekBoosterView>("PeekBoosterView");
    AddPlain<DoubleJokerBoosterView>("DoubleJokerBoosterView");
    AddPlain<MagicHatView>("MagicHatView");
    AddPlain<MagicHatTrailView>("MagicHatTrailView");
    AddPlain<CoinsView>("CoinsView");
    AddPlain<CompleteLevelEffectViewSprite>("CompleteLevelEffectViewSprite");
    AddPlain<CardCreateParticlesView>("CardCreateParticlesView");
    AddPlain<CardGlowView>("CardGlowView");
    AddPlain<CardHighlightView>("CardHighlightView");
    // PoweredCardUpdateEffect creates this view when a fan strikes a powered card and kills it in
    // its Clear.
    AddPlain<DestroyByFanParticlesView>("DestroyByFanParticlesView");
    AddPlain<MagicBallSwapView>("MagicBallSwapView");
    AddPlain<GoldCardTrailView>("GoldCardTrailView");
    // The special kinds' views.
    RegisterJokerViewKinds();
    RegisterKeyLockViewKinds();
    RegisterBombViewKinds();
    RegisterPetardViewKinds();
    RegisterCurtainViewKinds();
    AddPlain<BubbleView>("BubbleView");
    AddPlain<CoinBubbleView>("CoinBubbleView");
    AddPlain<BubblesCardView>("BubblesCardView");
    AddPlain<BubblesFanCardView>("BubblesFanCardView");
    AddPlain<LadybugCardView>("LadybugCardView");
    AddPlain<LadybugView>("LadybugView");
    // Expects the arrows at ArrowUp/ArrowUpSprite and ArrowDown/ArrowDownSprite; an arrow that is
    // not there is simply not shown.
    AddPlain<UnstableCardView>("UnstableCardView");
    if (!ComponentKinds::Has("UnstableCardNoiseTextureSet")) {
        ComponentKinds::Add<UnstableCardNoiseTextureSet>("UnstableCardNoiseTextureSet",
                                                         [](UnstableCardNoiseTextureSet& set, TemplateFields& f) {
                                                             // Without a Flag field GetTexture returns the down
                                                             // picture.
                                                             set.Flag = f.Bool("Flag", false);
                                                             set.UpNoiseTexture = f.Sprite("UpNoiseTexture");
                                                             set.DownNoiseTexture = f.Sprite("DownNoiseTexture");
                                                         });
    }
    // Looks for an Ivy node carrying an Animator, with children Layer1 to Layer3 and an optional
    // Wither particle system. Without that animator the card works as a plain card view that still
    // plays the ivy's sound.
    AddPlain<PoweredCardView>("PoweredCardView");
    AddPlain<MagnetCardView>("MagnetCardView");
    AddPlain<MagicBallCardView>("MagicBallCardView");
    // Registered with a reader because its three sprites, neutral, black and red, come from the
    // template and are not found among child nodes.
    if (!ComponentKinds::Has("WildJokerView")) {
        ComponentKinds::Add<WildJokerView>("WildJokerView", [](WildJokerView& view, TemplateFields& f) {
            view.NeutralSprite = f.Sprite("NeutralSprite");
            view.BlackSprite = f.Sprite("BlackSprite");
            view.RedSprite = f.Sprite("RedSprite");
        });
    }
    AddPlain<GoldCardView>("GoldCardView");
    AddPlain<GiftCardView>("GiftCardView");
    AddPlain<LotteryCardView>("LotteryCardView");
    AddPlain<BoosterFanCardView>("BoosterFanCardView");
    if (!ComponentKinds::Has("TextureSwapper")) {
        ComponentKinds::Add<TextureSwapper>("TextureSwapper", [](TextureSwapper& swapper, TemplateFields& f) {
            swapper.NoiseSprite = f.Sprite("NoiseSprite");
            swapper.TargetSprite = f.Sprite("TargetSprite");
        });
    }
    // Reads no fields, so this has the same result as AddPlain.
    if (!ComponentKinds::Has("CardInteractiveObject")) {
        ComponentKinds::Add<CardInteractiveObject>("CardInteractiveObject",
                                                   [](CardInteractiveObject&, TemplateFields&) {});
    }
    // Each suit is read from a record of its own name into its own set, so the order of these four
    // calls does not matter.
    if (!ComponentKinds::Has("CardSpriteSetsContainer")) {
        ComponentKinds::Add<CardSpriteSetsContainer>("CardSpriteSetsContainer",
                                                     [](CardSpriteSetsContainer& sets, TemplateFields& f) {
                                                         ReadSpriteSet(f, "Hearts", sets.Hearts);
                                                         ReadSpriteSet(f, "Diamonds", sets.Diamonds);
                                                         ReadSpriteSet(f, "Clubs", sets.Clubs);
                                                         ReadSpriteSet(f, "Spades", sets.Spades);
                                                     });
    }
}

} // namespace peaks
