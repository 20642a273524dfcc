/*
 * Hosts the level editor as a location and hands the edited level to the card table for a test
 * play. CreateGameObject builds the editor under the root, Start lends it the level owned here and
 * subscribes PlayLevel, and Stop undoes the subscription and the camera change. PlayLevel asks
 * TableRefusal for a trial build, then occupies a life, and last gives the table a copy, so the
 * level under edit stays here.
 */
#include "devtools/editor/solitaire_editor_location.h"

#include "cardgame/logic/field.h"
#include "cardgame/logic/field_constructor.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "core/game.h"
#include "devtools/editor/editor_art.h"
#include "devtools/editor/solitaire_editor.h"
#include "economy/lives_manager.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "locations/locations_factory.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"
#include "ui/interfaces_manager.h"

namespace peaks {

SolitaireEditorLocation::SolitaireEditorLocation()
    : Location(LocationId::SolitaireEditor, TemplateName, ""), Level(std::make_unique<SolitaireLevelData>()) {}

// Defaulted here because the header only forward-declares SolitaireLevelData, and the unique_ptr
// needs the complete type to delete it.
SolitaireEditorLocation::~SolitaireEditorLocation() = default;

// Null until CreateGameObject has made the editor, which is why Start and Stop test the result.
SolitaireEditor* SolitaireEditorLocation::Editor() const {
    return editor_.Peek();
}

// The editor is made in code; it draws with the card table's pictures, which come with the
// table's card templates.
std::vector<std::string> SolitaireEditorLocation::GetIdsToLoad() const {
    return {"CardView",           "JokerCardView",     "PoweredCardView", "BombCardView",  "LockCardView",
            "KeyCardView",        "UnstableCardView",  "HalfJokerView",   "WildJokerView", "BubblesCardView",
            "BubblesFanCardView", "CurtainCardView",   "PetardCardView",  "CloudCardView", "GiftCardView",
            "LadybugCardView",    "MagicBallCardView", "MagnetCardView"};
}

void SolitaireEditorLocation::CreateGameObject() {
    engine::Node* root = Root();
    if (!root) {
        engine::log::Error("Location {} has no root to be made under", LocationName(Id()));
        return;
    }
    editor_art::UseGameSprites(true);
    editor_ = SolitaireEditor::Create(root, Game::Interfaces().Camera());
    // Start and Stop find the editor's node through GameObject(), so it has to be recorded here.
    SetGameObject(editor_->GetNode());
}

void SolitaireEditorLocation::Start() {
    Location::Start();
    SolitaireEditor* editor = Editor();
    engine::Node* node = GameObject();
    if (!editor || !node) return;
    // The node stays inactive until the level, its owner and the listener are set and Init has
    // run, so the editor is not active half wired.
    node->SetActive(false);
    editor->Level = Level.get();
    // This passes the address of the unique_ptr itself, while Level above is the bare pointer it
    // holds now. Replacing the owned level leaves that bare pointer dangling unless it is set
    // again.
    editor->SetLevelOwner(&Level);
    editor->OnPlayLevelListeners.Add(this, &SolitaireEditorLocation::PlayLevel);
    editor->Init();
    node->SetActive(true);
    if (engine::Camera* camera = Game::Interfaces().Camera()) {
        camera->SetOrthographic(false);
        camera->SetFieldOfView(engine::Camera::MatchingFieldOfView(engine::Camera::kDefaultOrthographicSize,
                                                                   engine::Camera::kFieldDistance));
    }
}

void SolitaireEditorLocation::Stop() {
    Location::Stop();
    if (SolitaireEditor* editor = Editor()) {
        editor->Clear();
        // Pairs with the Add in Start; without it a second visit would subscribe PlayLevel twice.
        editor->OnPlayLevelListeners.Remove(this, &SolitaireEditorLocation::PlayLevel);
    }
    if (engine::Node* node = GameObject()) node->SetActive(false);
    if (engine::Camera* camera = Game::Interfaces().Camera()) camera->SetOrthographic(true);
}

std::optional<std::string> SolitaireEditorLocation::TableRefusal(const SolitaireLevelData& level) {
    // Play opens by turning the draw pile's top card.
    if (level.Library.empty()) return "the draw pile has no card to turn first";
    // The table's own build of the level, without a view: what fails here fails on the table.
    Field field(nullptr, nullptr, nullptr);
    std::optional<std::string> reason;
    try {
        field.Constructor->ConstructLevel(level, 0, level.BaseLuck, level.Difficulty);
    } catch (const std::exception& e) {
        // The text is copied into the string because the exception is gone once the handler ends.
        // Catching here also lets field.Clear() run after a failed build.
        reason = e.what();
    }
    field.Clear();
    return reason;
}

void SolitaireEditorLocation::PlayLevel() {
    // Checked before the life is occupied, so a refused level costs nothing and leaves the table's
    // data untouched.
    if (std::optional<std::string> reason = TableRefusal(*Level)) {
        engine::log::Warn("The card table cannot lay this level out: {}", *reason);
        return;
    }
    try {
        Game::Lives().Occupy();
    } catch (const std::logic_error& e) {
        engine::log::Warn("{}", e.what());
        return;
    }
    SolitaireLocation& table = Game::Locations().Solitaire();
    // Nothing of the last level played stays for a test play: not its number (whose settings,
    // seeds, tutorials and progress would take the result), nor its boosters or event currency.
    table.Data.Clear();
    // A deep copy, made after Clear so that it is not wiped: the table owns its own level, and
    // play cannot alter the one being edited.
    table.Data.Level = std::make_unique<SolitaireLevelData>(*Level);
    Game::Locations().Goto(LocationId::Solitaire);
}

void RegisterSolitaireEditorLocation() {
    LocationsFactory::Register(LocationId::SolitaireEditor, [](LocationId) -> std::unique_ptr<Location> {
        return std::make_unique<SolitaireEditorLocation>();
    });
}

} // namespace peaks
