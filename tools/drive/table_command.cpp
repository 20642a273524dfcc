#include "table_command.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <vector>

#include "cardgame/display/field_view.h"
#include "cardgame/display/field_views.h"
#include "cardgame/display/table_component_kinds.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_logic.h"
#include "cardgame/logic/prematch_booster_type.h"
#include "cardgame/logic/solitaire_bridges.h"
#include "cardgame/logic/solitaire_game.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/solitaire_preloader.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_dicts.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "driver.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "ui/interfaces_manager.h"
#include "ui/panels/level/btn_booster.h"
#include "ui/panels/level/level_panel_kinds.h"
#include "ui/panels/level/solitaire_boosters_panel.h"
#include "ui/panels/level/solitaire_currency_vault_panel.h"
#include "ui/panels/level/solitaire_level_panels.h"
#include "ui/panels/level/solitaire_options_panel.h"
#include "ui/panels/level/solitaire_prelose_panels.h"
#include "ui/panels/panels_list.h"
#include "ui/ui_component_kinds.h"

namespace drive {

namespace {

using peaks::Res;
using peaks::ResLoader;

constexpr const char* kTableTemplate = "SolitaireTable";
// What the card-game location loads for the table besides the level's views: the dimming that
// the level-end banner lays over the field.
constexpr const char* kLocationTemplates[] = {"BlackScreen"};
constexpr const char* kTableNode = "CardTable";
// Nodes of the running scene that keep working while the table is shown: the resources' runner.
constexpr const char* kKeptNode = "Resources";
constexpr int kLoadLimitFrames = 60 * 60; // a minute of frames
// The table is 19.2 by 10.8 units; narrower screens than 16:9 show more of it above and below,
// so that its sides (the streak counter, the piles) stay on screen.
constexpr float kTableHalfWidth = 9.6f;

// Keeps the whole table framed by the camera it sits on, whatever the window's shape.
class TableFraming : public engine::Component {
protected:
    void Update(float) override {
        auto* camera = GetNode()->GetComponent<engine::Camera>();
        const glm::vec2 screen = engine::Camera::ScreenSize();
        if (!camera || screen.x <= 0 || screen.y <= 0) return;
        camera->SetOrthographicSize(
            std::max(engine::Camera::kDefaultOrthographicSize, kTableHalfWidth * screen.y / screen.x));
    }
};

// The in-level boosters of the table shown alone: all three unlocked, three of each owned, and
// none for sale (there is no wallet without the game).
constexpr const char* kTableBoosters = R"({"List": [
    {"Id": 1, "SolitaireBoosterType": "Undo", "Title": "Booster_Undo", "Desc": "Booster_Undo_Info"},
    {"Id": 2, "SolitaireBoosterType": "Joker", "Title": "Booster_Joker", "Desc": "Booster_Joker_Info"},
    {"Id": 3, "SolitaireBoosterType": "AdditionalCard", "Title": "Booster_AdditionalCard",
     "Desc": "Booster_AdditionalCard_Info"}]})";
constexpr int kOwnedBoosters = 3;

// The interface side of the table's bridge: the in-level panels take the card game's requests
// to lock, unlock and highlight their buttons, and show and hide with the pre-loss.
class TablePanelsBridge : public peaks::SolitaireBridgeLocation {
public:
    class Ui : public peaks::UiBridgeHalvex {
    public:
        peaks::SolitaireLevelPanels* panels = nullptr;
        void OnLockUndo() override { panels->Boosters->LockUndoBtn(); }
        void OnUnlockUndo() override { panels->Boosters->UnlockUndoBtn(); }
        void OnHighlightUndo(bool on) override { panels->Boosters->HighlightUndoBtn(on); }
        void OnLockJoker() override { panels->Boosters->LockJokerBtn(); }
        void OnUnlockJoker() override { panels->Boosters->UnlockJokerBtn(); }
        void OnHighlightJoker(bool on) override { panels->Boosters->HighlightJokerBtn(on); }
        void AddCoinsToVault(int32_t coins) override {
            panels->Vault->AddCoins(coins);
            panels->Vault->Redraw();
        }
        void AddCurrencyToVault(peaks::CurrencyType type, int32_t count) override {
            panels->Vault->AddCurrency(type, count);
            panels->Vault->Redraw();
        }
        void PlayPulseEffectOnVault() override { panels->Vault->PlayPulse(); }
        glm::vec3 GetVaultPosition() override { return ToTable(panels->Vault->GetIconPosition()); }
        glm::vec3 GetVaultCurrencyPosition(peaks::CurrencyType type) override {
            return ToTable(panels->Vault->GetCurrencyIconPosition(type));
        }
        // The canvas fills the camera's view, so its world x and y are table units; the card game
        // flies rewards to ten times the position it is given.
        static glm::vec3 ToTable(const glm::vec3& canvas) { return canvas * 0.1f; }
    };

    std::unique_ptr<peaks::SolitaireLevelPanels> panels = std::make_unique<peaks::SolitaireLevelPanels>();
    peaks::BoostersManager boosters;
    Ui ui;
    peaks::SolitaireGame* game = nullptr;
    int level_number = 1;

    TablePanelsBridge() {
        ui.panels = panels.get();
        boosters.Settings.Read(kTableBoosters);
        for (peaks::BoosterId id : {peaks::BoosterId::Undo, peaks::BoosterId::Joker, peaks::BoosterId::AdditionalCard})
            boosters.SetCount(id, kOwnedBoosters);
        boosters.SetFreeBoostersFlags(1);
        peaks::BtnBooster::Manager = &boosters;
        panels->Options->OnExitClickListeners.Add(this, &TablePanelsBridge::OnQuit);
        panels->Exit->OnExitLevel = {this, &TablePanelsBridge::OnQuit};
    }
    ~TablePanelsBridge() override {
        if (peaks::BtnBooster::Manager == &boosters) peaks::BtnBooster::Manager = nullptr;
    }

    peaks::IUIBridge* UIBridge() override { return &ui; }
    // Leaving from the options: the level is taken down and the panels go.
    void OnQuit() {
        panels->CloseAll();
        if (game && game->Field()) game->Field()->Logic->DeconstructField();
    }
    void OnLevelReadyToPlay() override { panels->OpenForLevel(game, game ? game->Field() : nullptr, level_number); }
    void OnPreLevelLose(peaks::Field* field, bool is_losing) override { panels->OnPreLevelLose(field, is_losing); }
    void OnAdditionalCards() override { panels->OnAdditionalCards(); }
    void OnActivateUndo(peaks::Field*) override { boosters.UseOne(peaks::BoosterId::Undo); }
    void OnActivateJoker() override { boosters.UseOne(peaks::BoosterId::Joker); }
};

// The screen-space canvas of the table's panels, given to the interface.
void MakeCanvas(engine::Node* root, engine::Camera* camera) {
    // The interface draws over the table; a game that set its layers up already keeps them.
    if (engine::SortingLayers::ValueOf(peaks::FieldViews::InterfaceLayerName) == 0)
        engine::SortingLayers::Set({peaks::FieldViews::DefaultLayerName, peaks::FieldViews::InterfaceLayerName});
    engine::Node* canvas_node = root->CreateChild("Canvas");
    canvas_node->AddComponent<engine::RectTransform>();
    auto* canvas = canvas_node->AddComponent<engine::Canvas>();
    // Over the table's cards, which draw on the default layer.
    canvas->SetSortingLayer(peaks::FieldViews::InterfaceLayerName);
    engine::Node* panels = canvas_node->CreateChild("Panels");
    auto* rect = panels->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    // The table takes the screen, and its panels with it.
    peaks::Game::Interfaces().Init(canvas, camera, panels);
}

// Holds the card table while it is shown: it loads what the level needs, then builds the table's
// scene under the running scene and plays the level through the game shell and the game's bridge.
class CardTable : public engine::Component {
public:
    bool loaded = false;
    bool load_failed = false;
    ResLoader* loader = nullptr;

    void OnLoaded() {
        load_failed = loader->Error();
        loader->Kill();
        loader = nullptr;
        loaded = true;
    }

protected:
    void OnDestroy() override {
        if (auto* game = GetNode() ? GetNode()->GetComponent<peaks::SolitaireGame>() : nullptr) game->Clear();
        if (loader) loader->Kill();
    }
};

bool Load(Driver& driver, CardTable& table, const std::vector<std::string>& ids, std::string* error) {
    table.loaded = false;
    table.loader = ResLoader::Create();
    table.loader->Add(ids);
    table.loader->Load({&table, &CardTable::OnLoaded}, nullptr);
    for (int frame = 0; !table.loaded; ++frame) {
        if (frame == kLoadLimitFrames) {
            *error = "the card table's content did not load within a minute";
            return false;
        }
        driver.Step();
    }
    if (table.load_failed) *error = "the card table's content did not load (see the log)";
    return !table.load_failed;
}

// More gold cards than a board holds change nothing: the conversion stops with the plain cards.
constexpr int32_t kMaxGoldCards = 99;

} // namespace

bool ParseTableExtras(const std::vector<std::string_view>& words, TableExtras* extras, std::string* error) {
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (word == "lottery") {
            extras->lottery_ticket = true;
        } else if (word == "fan") {
            extras->booster_fan = true;
        } else if (word == "gold") {
            int32_t count = -1;
            const std::string_view value = i + 1 < words.size() ? words[i + 1] : std::string_view{};
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
            if (value.empty() || ec != std::errc{} || end != value.data() + value.size() || count < 1 ||
                count > kMaxGoldCards) {
                *error = "expected gold N, N from 1 to " + std::to_string(kMaxGoldCards);
                return false;
            }
            extras->gold_cards = count;
            ++i;
        } else {
            *error = "unknown table option '" + std::string(word) + "' (gold N, lottery, fan)";
            return false;
        }
    }
    return true;
}

bool OpenCardTable(Driver& driver, int32_t level_number, int32_t seed, const TableExtras& extras, std::string* error) {
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) {
        *error = "no scene is running";
        return false;
    }
    // The catalogue arrives with the packaged manifest, a few frames after the start.
    for (int frame = 0; !Res::Assets().Has(kTableTemplate); ++frame) {
        if (frame == kLoadLimitFrames) {
            *error = "the card table is not in the packaged content";
            return false;
        }
        driver.Step();
    }
    const std::string level_id = "level_" + std::to_string(level_number);
    if (!Res::Assets().Has(level_id)) {
        *error = "there is no level " + std::to_string(level_number) + " of the main road";
        return false;
    }

    if (engine::Node* old = scene->Root()->Find(kTableNode)) old->Destroy();
    engine::Node* root = scene->Root()->CreateChild(kTableNode);
    auto* table = root->AddComponent<CardTable>();
    if (!Load(driver, *table, {kTableTemplate, level_id}, error)) return false;

    peaks::SolitaireLevelData level;
    try {
        level = peaks::SolitaireLevelData::LoadFromRes(level_id);
    } catch (const std::exception& e) {
        *error = e.what();
        root->Destroy();
        return false;
    }
    // Templates of kinds that no level on the board needs yet may be missing from the content.
    std::vector<std::string> views(std::begin(kLocationTemplates), std::end(kLocationTemplates));
    for (const std::string& id : peaks::SolitairePreloader::GetIdsToLoad(level))
        if (Res::Assets().Has(id)) views.push_back(id);
    auto* bridge = root->AddComponent<TablePanelsBridge>();
    views.push_back(peaks::PanelsList::ContainerPrefab);
    for (const std::string& id : bridge->panels->GetIdsToLoad()) views.push_back(id);
    if (!Load(driver, *table, views, error)) return false;

    peaks::RegisterUiComponentKinds();
    peaks::RegisterTableComponentKinds();
    peaks::RegisterLevelPanelKinds();
    auto* camera = root->CreateChild("Camera")->AddComponent<engine::Camera>();
    camera->GetNode()->SetLocalPosition({0.0f, 0.0f, -engine::Camera::kFieldDistance});
    camera->GetNode()->AddComponent<TableFraming>();
    MakeCanvas(root, camera);
    engine::Node* view_node = Res::Prefabs().Instantiate(kTableTemplate, root);
    auto* view = view_node ? view_node->GetComponent<peaks::FieldView>() : nullptr;
    if (!view) {
        *error = "the card table's template has no field view";
        root->Destroy();
        return false;
    }

    auto* game = root->AddComponent<peaks::SolitaireGame>();
    bridge->game = game;
    bridge->level_number = level_number;
    game->FieldView = view;
    game->Level = level;
    if (extras.booster_fan) game->PrematchBoosters = peaks::PrematchBoosterType::Fan;
    game->AreStreaksEnabled = level_number != 1;
    game->Init();
    game->GameData.Seed = seed;
    game->GameData.Luck = level.BaseLuck;
    game->GameData.StreaksDifficulty = level.Difficulty;
    game->GameData.GoldCardsToSpawn = extras.gold_cards;
    game->GameData.SpawnLotteryTicket = extras.lottery_ticket;
    try {
        game->StartGame();
    } catch (const std::exception& e) {
        *error = "level " + std::to_string(level_number) + " cannot be played: " + e.what();
        root->Destroy();
        return false;
    }
    // The table takes the screen: what the game showed rests until the end of the script.
    for (size_t i = 0; i < scene->Root()->ChildCount(); ++i) {
        engine::Node* child = scene->Root()->Child(i);
        if (child != root && child->Name() != kKeptNode && child->Name() != kTableNode) child->SetActive(false);
    }
    return true;
}

} // namespace drive
