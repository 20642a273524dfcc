/*
 * Turns a level into pretty-printed JSON and keeps it in one file under the data root, from which
 * it can be loaded again. Serialize builds the tree from the parts made by the other Serialize
 * methods, and SaveToFile writes its text. Numbers are written as JSON strings throughout, by
 * Whole and Decimal. Reading is left to SolitaireLevelData::Load, so a key renamed here must be
 * changed there as well.
 */
#include "devtools/editor/level_serializer.h"

#include <boost/json.hpp>

#include "cardgame/logic/card_data.h"
#include "cardgame/logic/solitaire_level_data.h"
#include "cardgame/logic/streak_settings.h"
#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {

namespace json = boost::json;

// Gives a quoted number: 12 is written as "12".
json::string Whole(int64_t value) {
    return json::string(std::to_string(value));
}

json::string Decimal(float value) {
    return json::string(engine::FormatShortest(value));
}

// Takes two components only, so a card's depth is not saved.
json::object Vector(float x, float y) {
    json::object object;
    object["x"] = Decimal(x);
    object["y"] = Decimal(y);
    return object;
}

// The switch has no default, which lets a compiler warn about a reward type added without a name;
// a value outside the enum falls through to "Unknown".
const char* RewardTypeName(StreakRewardType type) {
    switch (type) {
        case StreakRewardType::Unknown: return "Unknown";
        case StreakRewardType::Card: return "Card";
        case StreakRewardType::Joker: return "Joker";
        case StreakRewardType::Gems: return "Gems";
        case StreakRewardType::Currency: return "Currency";
    }
    return "Unknown";
}

} // namespace

std::string LevelSerializer::Serialize(const SolitaireLevelData& level) {
    json::object top;
    top["Name"] = json::string(level.Name);
    top["Difficulty"] = Decimal(level.Difficulty);
    top["BaseLuck"] = Decimal(level.BaseLuck);
    top["Cards"] = SerializeCardsArray(level.Cards);
    top["Library"] = SerializeCardsArray(level.Library);
    top["Blocks"] = SerializeBlocks(level.Blocks);
    top["StreakSettings"] = SerializeStreaks(level.StreakSettings);
    return engine::json::Write(top, {.pretty = true});
}

// A card's Index is not written; its place in the array stands for it, so the order must be kept.
// Fields that belong to one card type are written for that type alone.
json::array LevelSerializer::SerializeCardsArray(const std::vector<CardData>& cards) {
    json::array result;
    for (const CardData& card : cards) {
        json::object object;
        object["Type"] = json::string(ToString(card.Type));
        object["Rank"] = json::string(ToString(card.Rank));
        object["Suit"] = json::string(ToString(card.Suit));
        object["Power"] = Whole(card.Power);
        object["Group"] = Whole(card.Group);
        object["Layer"] = Whole(card.Layer);
        object["Position"] = Vector(card.Position.x, card.Position.y);
        object["Rotation"] = Decimal(card.Rotation);
        if (card.Type == CardType::UnstableCard) {
            object["UnstableStep"] = Whole(card.UnstableStep);
            object["UnstableTimeout"] = Whole(card.UnstableTimeout);
        }
        if (card.Type == CardType::Cloud) object["Size"] = Vector(card.Size.x, card.Size.y);
        // A petard gets the key even without tasks, as an empty array.
        if (card.Type == CardType::Petard) {
            json::array tasks;
            if (card.BlockerTasks) {
                for (const PetardTask& task : *card.BlockerTasks) {
                    json::object entry;
                    entry["Id"] = Whole(task.Id);
                    entry["PinnedCardId"] = Whole(task.PinnedCardId);
                    tasks.push_back(std::move(entry));
                }
            }
            object["PetardTasks"] = std::move(tasks);
        }
        result.push_back(std::move(object));
    }
    return result;
}

// Each map entry becomes an object, because the keys are numbers: 2 covering 0 and 1 gives Index
// "2" with Blocks "0" and "1". Entries keep the map's own order.
json::array LevelSerializer::SerializeBlocks(const engine::OrderedMap<int32_t, std::vector<int32_t>>& blocks) {
    json::array result;
    for (const auto& [index, covered] : blocks) {
        json::array list;
        for (int32_t j : covered) list.push_back(Whole(j));
        json::object entry;
        entry["Index"] = Whole(index);
        entry["Blocks"] = std::move(list);
        result.push_back(std::move(entry));
    }
    return result;
}

json::object LevelSerializer::SerializeStreaks(const StreakSettings& settings) {
    json::object object;
    object["MaxStreakNumber"] = Whole(settings.MaxStreakNumber);
    json::array rewards;
    for (const StreakRewardSettings& reward : settings.RewardsQueue) {
        json::object entry;
        entry["Type"] = json::string(RewardTypeName(reward.Type));
        // Written for every reward, whatever its type.
        entry["GemsAmount"] = Whole(reward.GemsAmount);
        rewards.push_back(std::move(entry));
    }
    object["RewardsQueue"] = std::move(rewards);
    return object;
}

std::string LevelSerializer::FilePath() {
    return engine::files::DataRoot() + "/" + FileName;
}

// Replaces the previous save. A failed write returns false and logs nothing here, so the caller
// has to report it.
bool LevelSerializer::SaveToFile(const SolitaireLevelData& level) {
    if (!engine::files::WriteAtomic(FilePath(), Serialize(level))) return false;
    engine::log::Info("Level saved to {}", FilePath());
    return true;
}

// A file that cannot be read and a text that cannot be parsed both give an empty result and a
// warning. The level comes back as a new value, so the caller's present one is untouched on
// failure.
std::optional<SolitaireLevelData> LevelSerializer::LoadFromFile() {
    std::optional<std::string> text = engine::files::ReadText(FilePath());
    if (!text) {
        engine::log::Warn("No level to load at {}", FilePath());
        return std::nullopt;
    }
    // Load reports bad text by throwing; catching it here keeps a damaged file from ending the
    // editor.
    try {
        return SolitaireLevelData::Load(*text);
    } catch (const std::exception& e) {
        engine::log::Warn("{} is not a level: {}", FilePath(), e.what());
        return std::nullopt;
    }
}

} // namespace peaks
