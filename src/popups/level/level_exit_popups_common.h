#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ordered_map.h"

namespace engine {
class Node;
class Text;
} // namespace engine

namespace peaks {

class BtnPrestartBooster;
class KivButton;
class RaccoonAnim;
enum class PrestartBoosterId : int32_t;

// What the sad popups around a lost or abandoned level share: finding their parts by name,
// the mascot's place, and the life icon in the exit captions.
namespace level_popups {

template <class T>
T* ComponentAt(engine::Node* root, std::string_view path);
template <class T>
T* ComponentDeep(engine::Node* root, std::string_view name);

// Places a node at a local position; a canvas node by its anchored position, which its layout
// keeps (for centred anchors the two are the same).
void PlaceAt(engine::Node* node, const glm::vec3& position);
// Binds the mascot to "RaccoonAnim" and lowers it, with the popup's bubble, on squarish screens;
// on a portrait canvas it stands centred below the popup instead.
void BindMascot(RaccoonAnim& mascot, engine::Node* view);
// On a portrait canvas (its size in canvas units), puts the mascot and the popup's bubble below
// the popup and answers true; otherwise leaves them.
bool StandMascotBelow(engine::Node* view, engine::Node* mascot, glm::vec2 canvas);
// "[icon]" becomes the life's sprite while a life is at stake; otherwise " [icon]" goes.
std::string LifeCaption(const std::string& text, bool life_at_stake);
// Lets a text show the counters' icons of its sprite tags (life, coins, gems, keys and the event
// currencies), drawn from the interface kit's pictures.
void UseFontIcons(engine::Text* text);
// The caption and both materials of a level popup's play button.
void StylePlayButton(KivButton* button, const std::string& caption, const std::string& material,
                     const std::string& text_material);

// Subscribes (true) or removes (false) each of the owner's handlers on its button's clicks; an
// absent button is skipped.
template <class Owner>
void ListenButtons(Owner* owner, bool value, std::initializer_list<std::pair<KivButton*, void (Owner::*)()>> buttons);

// Every prestart-booster button below the popup, in hierarchy order.
std::vector<BtnPrestartBooster*> FindBoosterButtons(engine::Node* view);
// The "Circle" of each booster button and its "TmpCircle" take the play button's materials.
void StyleBoosterButtons(const std::vector<BtnPrestartBooster*>& buttons, const std::string& material,
                         const std::string& text_material);
// The boosters the player takes along: selected ids in button order, and the seconds of
// unlimited use left of the infinite ones.
void CollectPrestartBoosters(const std::vector<BtnPrestartBooster*>& buttons, std::vector<PrestartBoosterId>& ids,
                             engine::OrderedMap<PrestartBoosterId, int64_t>& infins);

} // namespace level_popups

} // namespace peaks

#include "engine/scene/node.h"
#include "ui/buttons/kiv_button.h"
#include "ui/buttons/listen_click.h"

namespace peaks::level_popups {

template <class Owner>
void ListenButtons(Owner* owner, bool value, std::initializer_list<std::pair<KivButton*, void (Owner::*)()>> buttons) {
    for (const auto& [button, method] : buttons) ListenClick(button, value, owner, method);
}

template <class T>
T* ComponentAt(engine::Node* root, std::string_view path) {
    engine::Node* node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

template <class T>
T* ComponentDeep(engine::Node* root, std::string_view name) {
    engine::Node* node = root ? root->FindDeep(name) : nullptr;
    return node ? node->GetComponent<T>() : nullptr;
}

} // namespace peaks::level_popups
