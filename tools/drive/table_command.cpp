#include "table_command.h"

#include <charconv>

#include "cardgame/display/field_effects.h"
#include "cardgame/display/field_view.h"
#include "cardgame/logic/field.h"
#include "cardgame/logic/field_vault.h"
#include "cardgame/logic/solitaire_game.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "content/resources/res.h"
#include "content/resources/res_assets_dict.h"
#include "content/resources/res_loader.h"
#include "core/game.h"
#include "driver.h"
#include "economy/booster_id.h"
#include "economy/boosters_manager.h"
#include "economy/levels_manager.h"
#include "economy/lives_manager.h"
#include "economy/prestart_booster_id.h"
#include "economy/prestart_boosters_manager.h"
#include "engine/base/object.h"
#include "engine/scene/scene.h"
#include "locations/location.h"
#include "locations/locations_manager.h"
#include "locations/solitaire_location.h"

namespace drive {

namespace {

using peaks::Game;
using peaks::LocationId;
using peaks::Res;

constexpr int kLoadLimitFrames = 60 * 60; // a minute of frames
// The in-level boosters of the drive's table: all three unlocked on every level, three of each
// owned, and none for sale, so that a script can use them without a wallet or progress.
constexpr const char* kTableBoosters = R"({"List": [
    {"Id": 1, "SolitaireBoosterType": "Undo", "Title": "Booster_Undo", "Desc": "Booster_Undo_Info"},
    {"Id": 2, "SolitaireBoosterType": "Joker", "Title": "Booster_Joker", "Desc": "Booster_Joker_Info"},
    {"Id": 3, "SolitaireBoosterType": "AdditionalCard", "Title": "Booster_AdditionalCard",
     "Desc": "Booster_AdditionalCard_Info"}]})";
constexpr int kOwnedBoosters = 3;

// Deals the level from the script's seed with the level file's luck and difficulty, in place of
// the clock's seed, just before the table starts playing.
class SeedPin : public engine::Object {
public:
    peaks::SolitaireLocation* table = nullptr;
    int32_t seed = 0;
    TableExtras extras;

    void OnStart() {
        table->OnStartListeners.Remove(this, &SeedPin::OnStart);
        peaks::SolitaireGame* game = table->CardGame();
        if (!game) return;
        game->GameData.Seed = seed;
        game->GameData.Luck = game->Level.BaseLuck;
        game->GameData.StreaksDifficulty = game->Level.Difficulty;
        game->GameData.IsFullyRandom = false;
        // What the events would add to this play.
        game->GameData.GoldCardsToSpawn = extras.gold_cards;
        game->GameData.SpawnLotteryTicket = extras.lottery_ticket;
        // As the level tool deals and plays it, so that its taps win here too.
        game->GameData.FixedRewards = false;
        if (peaks::Field* field = game->Field()) field->Vault->SetFixedRewards(false);
    }
};

// Waits for the level file: the table's data reads the level when it is chosen.
class LevelLoad : public engine::Object {
public:
    bool done = false;
    bool failed = false;
    peaks::ResLoader* loader = nullptr;
    void OnLoaded() {
        failed = loader->Error();
        loader->Kill();
        loader = nullptr;
        done = true;
    }
};

// The table has started dealing: scripts wait for the deal themselves, from this moment on.
bool Ready(peaks::SolitaireLocation& table) {
    peaks::LocationsManager& locations = Game::Locations();
    return locations.Current() == &table && !locations.Effect();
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
        } else if (word == "jokers") {
            extras->prematch_jokers = true;
        } else if (word == "plane") {
            extras->prematch_plane = true;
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
            *error = "unknown table option '" + std::string(word) + "' (gold N, lottery, fan, jokers, plane)";
            return false;
        }
    }
    return true;
}

bool CardTableIdle(Driver& driver) {
    if (driver.InputLocked()) return false;
    if (!Game::Built() || !Game::Locations().IsSolitaire()) return true;
    peaks::SolitaireGame* game = Game::Locations().Solitaire().CardGame();
    peaks::FieldEffects* effects = game && game->FieldView ? game->FieldView->Effects() : nullptr;
    return !effects || !effects->Playing();
}

bool OpenCardTable(Driver& driver, int32_t level_number, int32_t seed, const TableExtras& extras, std::string* error) {
    if (!engine::Scene::Current()) {
        *error = "no scene is running";
        return false;
    }
    // The game must have started: the catalogue read, the player's game loaded, a first location.
    auto started = [] {
        peaks::LocationsManager& locations = Game::Locations();
        return locations.Current() && !locations.Effect() && locations.GetCurrentLocationId() != LocationId::LoadScreen;
    };
    for (int frame = 0; !started(); ++frame) {
        if (frame == kLoadLimitFrames) {
            *error = "the game did not start within a minute";
            return false;
        }
        driver.Step();
    }
    const std::string level_id = "level_" + std::to_string(level_number);
    if (!Res::Assets().Has(level_id)) {
        *error = "there is no level " + std::to_string(level_number) + " of the main road";
        return false;
    }

    LevelLoad load;
    load.loader = peaks::ResLoader::Create();
    load.loader->Add(level_id);
    load.loader->Load({&load, &LevelLoad::OnLoaded}, nullptr);
    for (int frame = 0; !load.done; ++frame) {
        if (frame == kLoadLimitFrames) {
            load.loader->Kill();
            *error = "level " + std::to_string(level_number) + " did not load within a minute";
            return false;
        }
        driver.Step();
    }
    if (load.failed) {
        *error = "level " + std::to_string(level_number) + " did not load (see the log)";
        return false;
    }

    peaks::SolitaireLocation& table = Game::Locations().Solitaire();
    peaks::LivesManager& lives = Game::Lives();
    if (lives.OccupyTime <= 0 && !lives.Infin.IsOccupying) lives.Occupy();
    table.LevelsManager = &Game::Levels();
    // The pre-match boosters come as the level start popup brings them, as prestart boosters.
    std::vector<peaks::PrestartBoosterId> prestart;
    if (extras.booster_fan) prestart.push_back(peaks::PrestartBoosterId::Fan);
    if (extras.prematch_jokers) prestart.push_back(peaks::PrestartBoosterId::Jokers);
    if (extras.prematch_plane) prestart.push_back(peaks::PrestartBoosterId::Plane);
    // As if bought on the level start popup: the deal spends one of each.
    for (peaks::PrestartBoosterId id : prestart) {
        if (Game::PrestartBoosters().GetCount(id) <= 0) Game::PrestartBoosters().Add(id, 1);
    }
    table.Data.Clear().SetLevelsManager(&Game::Levels()).SetLevel(level_number).SetPrestartBoosters(prestart, {});
    if (!table.Data.Level) {
        *error = "level " + std::to_string(level_number) + " cannot be read";
        return false;
    }
    // Once a run: the table's panels keep the settings they were made with.
    static bool table_boosters = false;
    if (!table_boosters) {
        Game::Boosters().Settings.Read(kTableBoosters);
        table_boosters = true;
    }
    for (peaks::BoosterId id : {peaks::BoosterId::Undo, peaks::BoosterId::Joker, peaks::BoosterId::AdditionalCard}) {
        if (Game::Boosters().GetCount(id) < kOwnedBoosters) Game::Boosters().SetCount(id, kOwnedBoosters);
    }
    SeedPin pin;
    pin.table = &table;
    pin.seed = seed;
    pin.extras = extras;
    table.OnStartListeners.Add(&pin, &SeedPin::OnStart);
    Game::Locations().Goto(LocationId::Solitaire);
    for (int frame = 0; !Ready(table); ++frame) {
        if (frame == kLoadLimitFrames) {
            table.OnStartListeners.Remove(&pin, &SeedPin::OnStart);
            *error = "the card table did not open within a minute";
            return false;
        }
        driver.Step();
    }
    return true;
}

} // namespace drive
