/*
 * Checks that a level keeps its meaning when LevelSerializer writes it and
 * SolitaireLevelData::Load or LoadFromFile reads it: first as text in memory, then through a file,
 * then through a whole editor that loads and saves it. ExpectSameLevel compares the data field by
 * field and hands table and draw-pile cards to ExpectSameCard. LevelFileTest points the engine's
 * data root at a temporary folder, so saving there leaves the real data alone. The shipped levels
 * are found through Assets(), which does not use the data root and so still works inside those
 * tests.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/streak_settings.h"
#include "devtools/editor/editor_views.h"
#include "devtools/editor/level_serializer.h"
#include "devtools/editor/solitaire_editor.h"
#include "devtools/editor/solitaire_editor_location.h"
#include "engine/assets/files.h"
#include "engine/base/json.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace {

namespace fs = std::filesystem;
using peaks::CardData;
using peaks::CardType;
using peaks::LevelSerializer;
using peaks::SolitaireLevelData;

// The source tree's assets, found from this file or from the build folder inside the tree.
fs::path Assets() {
    // Three steps up from tests/devtools/editor is the top of the tree. If the compiler recorded a
    // relative path, this works only from a matching current folder, hence the search below.
    const fs::path from_source = fs::path(__FILE__).parent_path() / "../../../assets";
    if (fs::exists(from_source / "levels/settings")) return from_source;
    // Climbs from the current folder towards the root, so a run from a build folder a few levels
    // deep still finds the tree. The root itself is not tried.
    for (fs::path dir = fs::current_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (fs::exists(dir / "assets/levels/settings")) return dir / "assets";
    }
    // With nothing found, the missing path is returned anyway. Listing it in ShippedLevels then
    // throws, which is clearer than an empty list of levels.
    return from_source;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every level file that ships: the main road and the levels roads.
std::vector<fs::path> ShippedLevels() {
    std::vector<fs::path> files;
    for (const char* folder : {"levels/settings", "levels_road/settings"}) {
        for (const auto& entry : fs::directory_iterator(Assets() / folder)) {
            const std::string name = entry.path().filename().string();
            // Only the name's prefix counts, so other files in these folders are passed over.
            if (name.starts_with("level_") || name.starts_with("road_")) files.push_back(entry.path());
        }
    }
    // A directory listing comes in no fixed order. Sorting makes each run go through the levels in
    // the same order.
    std::sort(files.begin(), files.end());
    return files;
}

// Floats are compared exactly, not within a tolerance, so the text has to carry enough digits to
// give back the same value. The text in where names the level and the card in a failure message.
void ExpectSameCard(const CardData& a, const CardData& b, const std::string& where) {
    EXPECT_EQ(a.Index, b.Index) << where;
    EXPECT_EQ(a.Type, b.Type) << where;
    EXPECT_EQ(a.Rank, b.Rank) << where;
    EXPECT_EQ(a.Suit, b.Suit) << where;
    EXPECT_EQ(a.Power, b.Power) << where;
    EXPECT_EQ(a.Group, b.Group) << where;
    EXPECT_EQ(a.Layer, b.Layer) << where;
    EXPECT_EQ(a.Position, b.Position) << where;
    EXPECT_EQ(a.Rotation, b.Rotation) << where;
    EXPECT_EQ(a.UnstableStep, b.UnstableStep) << where;
    EXPECT_EQ(a.UnstableTimeout, b.UnstableTimeout) << where;
    EXPECT_EQ(a.Size, b.Size) << where;
    // A missing task list and an empty one count as the same here. The difference matters only in
    // the written text, which another test checks.
    const size_t tasks_a = a.BlockerTasks ? a.BlockerTasks->size() : 0;
    const size_t tasks_b = b.BlockerTasks ? b.BlockerTasks->size() : 0;
    // Guards the indexing below. An ASSERT leaves only the function it stands in, so
    // ExpectSameLevel still goes on to the next card.
    ASSERT_EQ(tasks_a, tasks_b) << where;
    for (size_t i = 0; i < tasks_a; ++i) {
        EXPECT_EQ((*a.BlockerTasks)[i].Id, (*b.BlockerTasks)[i].Id) << where;
        EXPECT_EQ((*a.BlockerTasks)[i].PinnedCardId, (*b.BlockerTasks)[i].PinnedCardId) << where;
    }
}

void ExpectSameLevel(const SolitaireLevelData& a, const SolitaireLevelData& b, const std::string& where) {
    EXPECT_EQ(a.Name, b.Name) << where;
    EXPECT_EQ(a.Difficulty, b.Difficulty) << where;
    EXPECT_EQ(a.BaseLuck, b.BaseLuck) << where;
    // The sizes are checked before the loop, because b is read at indexes taken from a.
    ASSERT_EQ(a.Cards.size(), b.Cards.size()) << where;
    for (size_t i = 0; i < a.Cards.size(); ++i)
        ExpectSameCard(a.Cards[i], b.Cards[i], where + " card " + std::to_string(i));
    ASSERT_EQ(a.Library.size(), b.Library.size()) << where;
    for (size_t i = 0; i < a.Library.size(); ++i)
        ExpectSameCard(a.Library[i], b.Library[i], where + " draw-pile card " + std::to_string(i));
    // Equal sizes, together with each index of a being found in b, mean that neither side has an
    // extra entry. Find gives null for an unknown index, so it is checked before it is read.
    ASSERT_EQ(a.Blocks.Size(), b.Blocks.Size()) << where;
    for (const auto& [index, covered] : a.Blocks) {
        ASSERT_TRUE(b.Blocks.Find(index)) << where << " cover entry " << index;
        EXPECT_EQ(covered, *b.Blocks.Find(index)) << where << " cover entry " << index;
    }
    EXPECT_EQ(a.StreakSettings.MaxStreakNumber, b.StreakSettings.MaxStreakNumber) << where;
    ASSERT_EQ(a.StreakSettings.RewardsQueue.size(), b.StreakSettings.RewardsQueue.size()) << where;
    // Of each reward only the type and the gems amount are compared. A new field in a reward needs
    // a line here to be covered.
    for (size_t i = 0; i < a.StreakSettings.RewardsQueue.size(); ++i) {
        EXPECT_EQ(a.StreakSettings.RewardsQueue[i].Type, b.StreakSettings.RewardsQueue[i].Type) << where;
        EXPECT_EQ(a.StreakSettings.RewardsQueue[i].GemsAmount, b.StreakSettings.RewardsQueue[i].GemsAmount) << where;
    }
}

TEST(LevelSerializer, EveryShippedLevelReadsBackWithTheSameMeaning) {
    const std::vector<fs::path> files = ShippedLevels();
    // Without this, a nearly empty list of files would let the loop below pass after checking
    // almost nothing.
    ASSERT_GT(files.size(), 60u);
    for (const fs::path& file : files) {
        // The first read fixes the suits that a file leaves to chance ("Red", "Black").
        const SolitaireLevelData read = SolitaireLevelData::Load(ReadFile(file));
        // The second read starts from the serialized text and not from the file, where a suit left
        // open could be drawn differently and make equal levels look different.
        const SolitaireLevelData again = SolitaireLevelData::Load(LevelSerializer::Serialize(read));
        ExpectSameLevel(read, again, file.filename().string());
    }
}

TEST(LevelSerializer, WritesEveryValueAsTextAndOnlyTheKeysOfEachKind) {
    SolitaireLevelData level;
    // Even an empty level has to write its lists, as at() needs the keys to be there.
    const auto empty = engine::json::Parse(LevelSerializer::Serialize(level));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->at("Cards").as_array().empty());
    EXPECT_TRUE(empty->at("Library").as_array().empty());
    EXPECT_TRUE(empty->at("Blocks").as_array().empty());
    // The value is read as a string: numbers are written as quoted text, and 0.5 is what a new
    // level starts with.
    EXPECT_EQ(empty->at("Difficulty").as_string(), "0.5");

    CardData petard;
    petard.Type = CardType::Petard;
    // Makes a list that is present but empty, which is not the same as no list.
    petard.BlockerTasks.emplace();
    CardData unstable;
    unstable.Type = CardType::UnstableCard;
    CardData plain;
    plain.Type = CardType::PoweredCard;
    plain.Power = 2;
    plain.Rank = peaks::CardRank::Unknown;
    level.Cards = {petard, unstable, plain};
    // Card 2 gets an entry with nothing in it. The writer must keep it and not treat it as absent.
    level.Blocks.Set(2, {});
    const auto json = engine::json::Parse(LevelSerializer::Serialize(level));
    ASSERT_TRUE(json);
    const auto& cards = json->at("Cards").as_array();
    EXPECT_TRUE(cards[0].at("PetardTasks").as_array().empty()) << "a petard without tasks has an empty list";
    // Keys that belong to another kind are left out altogether, not written with a zero or an
    // empty value.
    EXPECT_FALSE(cards[0].as_object().contains("UnstableStep"));
    EXPECT_EQ(cards[1].at("UnstableStep").as_string(), "0") << "written even when 0";
    EXPECT_EQ(cards[1].at("UnstableTimeout").as_string(), "0");
    EXPECT_FALSE(cards[2].as_object().contains("PetardTasks"));
    EXPECT_FALSE(cards[2].as_object().contains("Size"));
    EXPECT_EQ(cards[2].at("Power").as_string(), "2");
    EXPECT_EQ(cards[2].at("Rank").as_string(), "Unknown");
    const auto& blocks = json->at("Blocks").as_array();
    ASSERT_EQ(blocks.size(), 1u) << "a card that covers nothing keeps its entry";
    EXPECT_EQ(blocks[0].at("Index").as_string(), "2");
    EXPECT_TRUE(blocks[0].at("Blocks").as_array().empty());
}

TEST(LevelSerializer, RotationKeepsItsPointUnderACommaLocale) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // The returned pointer belongs to the C library and a later setlocale call may overwrite what
    // it points to, so the name is copied before the locale changes.
    const std::string saved = before ? before : "C";
    bool comma = false;
    // Takes the first of these locales that is installed; each of them would print 12.5 as "12,5".
    // With none installed the round trip is still checked, and the failure message says which case
    // it was.
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            comma = true;
            break;
        }
    }
    SolitaireLevelData level;
    CardData card;
    card.Type = CardType::Card;
    // 12.5 and 1.25 are exact in binary, so the comparisons below can ask for equal values.
    card.Rotation = 12.5f;
    card.Position = {1.25f, -0.5f, 0.0f};
    level.Cards = {card};
    const std::string text = LevelSerializer::Serialize(level);
    // The locale goes back before the text is read, so only the writing is tried under the comma.
    // No check stands between the change and this line, so none can leave early and keep the comma
    // for other tests.
    std::setlocale(LC_NUMERIC, saved.c_str());
    const SolitaireLevelData read = SolitaireLevelData::Load(text);
    EXPECT_EQ(read.Cards[0].Rotation, 12.5f) << (comma ? "written under a comma locale" : "no comma locale here");
    EXPECT_EQ(read.Cards[0].Position.x, 1.25f);
}

// Gives each test an empty data folder of its own. The process id in the name keeps test processes
// that run side by side out of each other's files.
class LevelFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The old root is noted before it is replaced, because TearDown has to put it back for the
        // tests that follow.
        saved_ = engine::files::DataRoot();
        dir_ = fs::temp_directory_path() / ("peaks_editor_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        engine::files::SetDataRoot(dir_.string());
    }
    void TearDown() override {
        // The root is put back first, so it does not point at a folder that has just been removed.
        engine::files::SetDataRoot(saved_);
        fs::remove_all(dir_);
    }
    std::string saved_;
    fs::path dir_;
};

TEST_F(LevelFileTest, ASavedLevelLoadsBackAndNothingOrGarbageLoadsNothing) {
    // A missing file is an ordinary case: the result is empty and nothing is thrown.
    EXPECT_FALSE(LevelSerializer::LoadFromFile()) << "no file yet";
    SolitaireLevelData level;
    level.Name = "level_70";
    level.BaseLuck = 0.3f;
    CardData card;
    card.Type = CardType::Key;
    card.Group = 2;
    level.Cards = {card};
    ASSERT_TRUE(LevelSerializer::SaveToFile(level));
    auto loaded = LevelSerializer::LoadFromFile();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name, "level_70");
    EXPECT_EQ(loaded->BaseLuck, 0.3f);
    ASSERT_EQ(loaded->Cards.size(), 1u);
    EXPECT_EQ(loaded->Cards[0].Group, 2);

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read. The text is valid JSON, so it is the content of the card that gets
    // refused.
    std::ofstream(LevelSerializer::FilePath()) << "{\"Cards\": [{\"Type\": \"Card\"}]}";
    EXPECT_FALSE(LevelSerializer::LoadFromFile()) << "a card without a position is no level";
}

// Opening a shipped level in the editor and saving it again changes nothing of its meaning: the
// covers the editor computes from the layout are those the file stores. Every one of them plays.
TEST_F(LevelFileTest, EveryShippedLevelOpenedAndSavedInTheEditorKeepsItsMeaning) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    // No camera is passed. Loading and saving have to work without one.
    peaks::SolitaireEditor* editor = peaks::SolitaireEditor::Create(scene.Root(), nullptr);
    editor->Init();
    for (const fs::path& file : ShippedLevels()) {
        // The first read fixes the suits that a file leaves to chance.
        const SolitaireLevelData shipped = SolitaireLevelData::Load(ReadFile(file));
        // All steps share the one path from FilePath(): the shipped level is written there,
        // LoadLevel reads it, SaveLevel overwrites it, and the result is read back from the same
        // place.
        ASSERT_TRUE(LevelSerializer::SaveToFile(shipped));
        editor->LoadLevel();
        editor->SaveLevel();
        SolitaireLevelData saved = SolitaireLevelData::Load(ReadFile(LevelSerializer::FilePath()));
        // The editor writes an empty entry for a card that covers nothing; the files leave it out.
        for (size_t i = 0; i < saved.Cards.size(); ++i) {
            // The loop goes over card numbers and not over Blocks, so erasing an entry does not
            // disturb it. If card 4 covers nothing, its empty entry goes and the number of entries
            // matches the shipped file again.
            const auto* covered = saved.Blocks.Find(static_cast<int32_t>(i));
            if (covered && covered->empty()) saved.Blocks.Erase(static_cast<int32_t>(i));
        }
        ExpectSameLevel(shipped, saved, file.filename().string());
        // And the editor's Play takes it to the table.
        EXPECT_FALSE(peaks::SolitaireEditorLocation::TableRefusal(saved)) << file.filename().string();
    }
    // The scene is a local object, and a pointer left set would outlive it.
    engine::Scene::SetCurrent(nullptr);
}

// A level file the game reads but the editor cannot show (a kind without an editor view, a streak
// reward without a panel) is refused on loading, and the edited level stays.
TEST_F(LevelFileTest, ALevelTheEditorCannotShowLoadsNothing) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    peaks::SolitaireEditor* editor = peaks::SolitaireEditor::Create(scene.Root(), nullptr);
    editor->Init();
    editor->AddNewCardToBoard(CardType::Joker, {1.0f, 1.0f, 0.0f});
    // Comparing the pointer later shows that the level was not swapped for another. The checks on
    // its one joker show that it was not emptied or refilled in place either.
    const SolitaireLevelData* kept = editor->Level;

    CardData card;
    card.Type = CardType::Card;
    SolitaireLevelData currency;
    // Two cards here, so a level taken over in part would show 2 on the table and not the 1 that
    // was there. The vector holds copies, so changing card below does not alter them.
    currency.Cards = {card, card};
    currency.StreakSettings.RewardsQueue = {{peaks::StreakRewardType::Currency, 0}};
    SolitaireLevelData ticket;
    card.Type = CardType::LotteryTicket;
    // The kind without a view sits in the draw pile, so the check on loading has to cover the
    // Library as well as the table.
    ticket.Library = {card};
    for (const SolitaireLevelData* level : {&currency, &ticket}) {
        // Saving succeeds for both levels. The refusal belongs to the editor's loading, not to the
        // serializer.
        ASSERT_TRUE(LevelSerializer::SaveToFile(*level));
        editor->LoadLevel();
        EXPECT_EQ(editor->Level, kept);
        ASSERT_EQ(editor->Level->Cards.size(), 1u);
        EXPECT_EQ(editor->Level->Cards[0].Type, CardType::Joker);
        // The views are counted too, so that a refused level leaves no half-built ones behind.
        EXPECT_EQ(editor->Views->CardViews.size(), 1u);
    }
    engine::Scene::SetCurrent(nullptr);
}

} // namespace
