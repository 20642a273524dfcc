/*
 * Supplies the editor's sprites, falling back to a generated white square so that callers get
 * something to draw even without the game's art. Game looks a name up in the game's sprites only
 * after UseGameSprites(true). KindPicture turns a card type into such a name.
 */
#include "devtools/editor/editor_art.h"

#include <memory>
#include <vector>

#include "cardgame/logic/card_enums.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"

namespace peaks::editor_art {

namespace {
bool use_game_sprites = false;
} // namespace

engine::SpritePtr White() {
    // Built on the first call and shared by later ones, so callers tint their renderer, not this
    // sprite.
    static const engine::SpritePtr sprite = [] {
        // 4 x 4 pixels of four bytes make 64 bytes, and 255 in each gives opaque white.
        auto texture =
            std::make_shared<engine::Texture>("editor_white", 4, 4, std::vector<uint8_t>(size_t{4} * 4 * 4, 255));
        auto white = std::make_shared<engine::Sprite>();
        white->name = "editor_white";
        white->texture = texture;
        white->size = {4, 4};
        white->pixels_per_unit = 4; // one unit square
        return engine::SpritePtr(white);
    }();
    return sprite;
}

engine::SpritePtr Game(const std::string& name) {
    // The flag is tested first, so the game's sprite dictionary is not touched while its pictures
    // are off.
    if (!use_game_sprites || name.empty()) return White();
    engine::SpritePtr sprite = Res::Sprites().Find(name);
    return sprite ? sprite : White();
}

void UseGameSprites(bool use) {
    use_game_sprites = use;
}

// The names are meant for Game(). An empty result is never null, so callers may test its first
// character, as EditorRes::Instantiate does to leave the mark hidden.
const char* KindPicture(CardType type) {
    switch (type) {
        case CardType::GoldCard: return "gold_shine";
        case CardType::Joker: return "joker_star";
        case CardType::PoweredCard: return "ivy_layer_1";
        case CardType::BombCard: return "bomb_body";
        case CardType::Lock: return "lock_body";
        case CardType::Key: return "key_gold";
        case CardType::HalfJoker: return "half_joker_red";
        case CardType::WildJoker: return "wild_joker_neutral";
        case CardType::BubblesCard: return "bubble";
        case CardType::BubblesFan: return "bubbles_fan_face";
        case CardType::Curtain: return "curtain_drape";
        case CardType::Petard: return "petard_rocket";
        case CardType::Cloud: return "cloud_puff_1";
        case CardType::Gift: return "gift_box";
        case CardType::Ladybug: return "ladybug";
        case CardType::MagicBall: return "magic_ball";
        case CardType::Magnet: return "magnet";
        default: return "";
    }
}

} // namespace peaks::editor_art
