/*
 * Turns a level's JSON text into a SolitaireLevelData. LoadFromRes finds the text by resource id
 * and passes it to Load, which parses it and hands the root to LevelReader; Read then walks the
 * tree and returns the level by value. Wrong structure, positions or luck values raise
 * LevelFormatError, while the lenient readers turn unusable numbers into 0. Reading can also draw
 * random suits, so the same text need not give the same cards twice.
 */
#include "cardgame/logic/solitaire_level_data.h"

#include <boost/json.hpp>

#include <cmath>

#include "cardgame/logic/card_enums.h"
#include "content/resources/res.h"
#include "content/resources/res_dicts.h"
#include "engine/base/json.h"
#include "engine/base/numbers.h"

namespace peaks {

namespace {

namespace json = boost::json;

// Reads one level text. Scalars may be JSON strings holding their text or bare numbers. Every
// failure names the JSON path, so a broken file can be found and mended.
class LevelReader {
public:
    // Each top-level member is optional: an empty object gives a level with default luck and
    // difficulty and no cards. Cards are read before Library, and both may draw suits from the
    // generator, so swapping the two can change the suits a given seed yields.
    SolitaireLevelData Read(const json::value& root) {
        const json::object& top = Object(root, "$");
        SolitaireLevelData level;
        if (const json::value* name = top.if_contains("Name")) level.Name = Text(*name);
        if (const json::value* v = top.if_contains("Difficulty")) level.Difficulty = StrictDecimal(*v, "$.Difficulty");
        if (const json::value* v = top.if_contains("BaseLuck")) level.BaseLuck = StrictDecimal(*v, "$.BaseLuck");
        if (const json::value* v = top.if_contains("Cards")) {
            const json::array& cards = Array(*v, "$.Cards");
            for (size_t i = 0; i < cards.size(); ++i) {
                CardData card = ReadCard(cards[i], "$.Cards[" + std::to_string(i) + "]");
                // The place in the array is the card's identity on the board: the numbers in
                // Blocks refer to it, so reordering Cards in a file means renumbering Blocks.
                // Library cards are given no index here.
                card.Index = static_cast<int32_t>(i);
                level.Cards.push_back(std::move(card));
            }
        }
        if (const json::value* v = top.if_contains("Library")) {
            const json::array& cards = Array(*v, "$.Library");
            for (size_t i = 0; i < cards.size(); ++i)
                level.Library.push_back(ReadCard(cards[i], "$.Library[" + std::to_string(i) + "]"));
        }
        if (const json::value* v = top.if_contains("Blocks")) {
            const json::array& entries = Array(*v, "$.Blocks");
            for (size_t i = 0; i < entries.size(); ++i) {
                std::string path = "$.Blocks[" + std::to_string(i) + "]";
                const json::object& entry = Object(entries[i], path);
                // A missing or unreadable Index counts as 0, so two such entries collide and the
                // second is refused below as a second entry for card 0.
                int32_t index = Member(entry, "Index") ? LenientInt(*Member(entry, "Index")) : 0;
                std::vector<int32_t> covered;
                if (const json::value* list = Member(entry, "Blocks")) {
                    for (const json::value& item : Array(*list, path + ".Blocks")) covered.push_back(LenientInt(item));
                }
                if (level.Blocks.Contains(index))
                    throw LevelFormatError(path + ".Index: a second cover entry for card " + std::to_string(index));
                // An entry without its own Blocks list is still stored, with nothing covered.
                level.Blocks.Set(index, std::move(covered));
            }
        }
        // A value that is not an object, such as null, is passed over and leaves the default
        // streaks, whereas a wrong kind for Cards, Library or Blocks raises an error.
        if (const json::value* v = top.if_contains("StreakSettings"); v && v->is_object())
            level.StreakSettings = ReadStreaks(v->as_object());
        return level;
    }

private:
    // Null when the member is missing. The pointer leads into the parsed tree, so it is good only
    // while the root passed to Read lives.
    static const json::value* Member(const json::object& object, std::string_view key) {
        return object.if_contains(key);
    }

    static const json::object& Object(const json::value& value, const std::string& path) {
        if (!value.is_object()) throw LevelFormatError(path + ": an object is expected");
        return value.as_object();
    }

    static const json::array& Array(const json::value& value, const std::string& path) {
        if (!value.is_array()) throw LevelFormatError(path + ": an array is expected");
        return value.as_array();
    }

    // The text of a scalar: a string as it stands, a number as written.
    static std::string Text(const json::value& value) {
        if (value.is_string()) return std::string(value.as_string());
        if (value.is_int64()) return std::to_string(value.as_int64());
        if (value.is_uint64()) return std::to_string(value.as_uint64());
        if (value.is_double()) return engine::FormatShortest(value.as_double());
        if (value.is_bool()) return value.as_bool() ? "true" : "false";
        // Null, arrays and objects have no text. ReadStreaks relies on this to treat a null
        // MaxStreakNumber as not given.
        return {};
    }

    // For values where a silent 0 would misplace a card or skew the deal: null, a boolean, or text
    // that is not a finite number raises an error carrying the path.
    static float StrictDecimal(const json::value& value, const std::string& path) {
        if (value.is_number()) return static_cast<float>(value.to_number<double>());
        auto parsed = value.is_string() ? engine::ParseFloat(value.as_string()) : std::nullopt;
        if (!parsed || !std::isfinite(*parsed)) throw LevelFormatError(path + ": a decimal number is expected");
        return *parsed;
    }

    // Gives 0 instead of raising an error: 7 and "7" both give 7, while 3000000000, true and null
    // give 0.
    static int32_t LenientInt(const json::value& value) {
        if (value.is_int64()) {
            int64_t v = value.as_int64();
            return v >= INT32_MIN && v <= INT32_MAX ? static_cast<int32_t>(v) : 0;
        }
        if (value.is_number() && !value.is_double()) return 0; // out of range
        // This holds for whole values too: 3.0 is stored as a double and gives 0, not 3.
        if (value.is_double()) return 0;                       // a fraction is not an integer
        auto parsed = value.is_string() ? engine::ParseInt(value.as_string()) : std::nullopt;
        return parsed && *parsed >= INT32_MIN && *parsed <= INT32_MAX ? static_cast<int32_t>(*parsed) : 0;
    }

    // The forgiving twin of StrictDecimal, used for a card's rotation, where unusable text simply
    // means 0.
    static float LenientDecimal(const json::value& value) {
        if (value.is_number()) return static_cast<float>(value.to_number<double>());
        auto parsed = value.is_string() ? engine::ParseFloat(value.as_string()) : std::nullopt;
        return parsed && std::isfinite(*parsed) ? *parsed : 0.0f;
    }

    // A member name exactly, or a decimal number giving that value; anything else gives value 0.
    template <class E>
    static E EnumValue(const json::value* value, std::optional<E> (*from_name)(std::string_view)) {
        if (!value) return static_cast<E>(0);
        std::string text = Text(*value);
        // The name is tried before the number. For a streak reward, "Gems" and "3" both give Gems,
        // while "gems" matches neither and gives Unknown. A number is not checked against the
        // declared members, so code that switches on the result needs a default branch.
        if (auto member = from_name(text)) return *member;
        if (auto number = engine::ParseInt(text); number && *number >= INT32_MIN && *number <= INT32_MAX)
            return static_cast<E>(static_cast<int32_t>(*number));
        return static_cast<E>(0);
    }

    // The match is exact, including case. A new reward type needs a row here, or its name will
    // read as Unknown even though its number still works.
    static std::optional<StreakRewardType> RewardTypeFromName(std::string_view name) {
        static constexpr std::pair<StreakRewardType, const char*> kNames[] = {
            {StreakRewardType::Unknown, "Unknown"},   {StreakRewardType::Card, "Card"},
            {StreakRewardType::Joker, "Joker"},       {StreakRewardType::Gems, "Gems"},
            {StreakRewardType::Currency, "Currency"},
        };
        for (const auto& [type, text] : kNames)
            if (name == text) return type;
        return std::nullopt;
    }

    static glm::vec2 Vector(const json::value& value, const std::string& path) {
        const json::object& object = Object(value, path);
        const json::value* x = Member(object, "x");
        const json::value* y = Member(object, "y");
        // Tested one by one so that the message names the coordinate that is missing.
        if (!x) throw LevelFormatError(path + ".x: a decimal number is expected");
        if (!y) throw LevelFormatError(path + ".y: a decimal number is expected");
        return {StrictDecimal(*x, path + ".x"), StrictDecimal(*y, path + ".y")};
    }

    // Serves both the board and the draw pile, so a Library card must have a Position too. Rank,
    // Suit and Type are assigned even when missing, with value 0 or CardSuit::Unknown; the other
    // optional members keep the CardData defaults when absent.
    CardData ReadCard(const json::value& value, const std::string& path) {
        const json::object& object = Object(value, path);
        CardData card;
        const json::value* position = Member(object, "Position");
        if (!position) throw LevelFormatError(path + ".Position: a card needs a position");
        glm::vec2 place = Vector(*position, path + ".Position");
        card.Position = glm::vec3(place, 0.0f);
        card.Rank = EnumValue<CardRank>(Member(object, "Rank"), &CardRankFromName);
        card.Suit = ReadSuit(Member(object, "Suit"));
        card.Type = EnumValue<CardType>(Member(object, "Type"), &CardTypeFromName);
        if (const json::value* v = Member(object, "Layer")) card.Layer = LenientInt(*v);
        if (const json::value* v = Member(object, "Rotation")) card.Rotation = LenientDecimal(*v);
        if (const json::value* v = Member(object, "Power")) card.Power = LenientInt(*v);
        if (const json::value* v = Member(object, "Group")) card.Group = LenientInt(*v);
        // The timeout counts only together with a step; an UnstableTimeout on its own is ignored.
        if (const json::value* v = Member(object, "UnstableStep")) {
            card.UnstableStep = LenientInt(*v);
            if (const json::value* t = Member(object, "UnstableTimeout")) card.UnstableTimeout = LenientInt(*t);
        }
        // An empty array still assigns an empty task list, which replaces whatever CardData starts
        // with.
        if (const json::value* v = Member(object, "PetardTasks")) {
            std::vector<PetardTask> tasks;
            const json::array& list = Array(*v, path + ".PetardTasks");
            for (size_t i = 0; i < list.size(); ++i) {
                const json::object& task = Object(list[i], path + ".PetardTasks[" + std::to_string(i) + "]");
                PetardTask read;
                if (const json::value* id = Member(task, "Id")) read.Id = LenientInt(*id);
                if (const json::value* pinned = Member(task, "PinnedCardId")) read.PinnedCardId = LenientInt(*pinned);
                tasks.push_back(read);
            }
            card.BlockerTasks = std::move(tasks);
        }
        if (const json::value* v = Member(object, "Size")) card.Size = Vector(*v, path + ".Size");
        return card;
    }

    // "Black" and "Red" pick a suit of that colour from the field's generator as the file is read.
    static CardSuit ReadSuit(const json::value* value) {
        if (!value) return CardSuit::Unknown;
        std::string text = Text(*value);
        // The colours are handled before the suit names because they stand for a choice between
        // suits, not for one enum member. Each such card makes its own pick, so two "Red" cards
        // may get different suits.
        if (text == "Black") return CardSuitExtension::GetRandomBlackSuit();
        if (text == "Red") return CardSuitExtension::GetRandomRedSuit();
        return EnumValue<CardSuit>(value, &CardSuitFromName);
    }

    static peaks::StreakSettings ReadStreaks(const json::object& object) {
        peaks::StreakSettings settings;
        // Null keeps the default of 5, but text that is present and not an integer, such as
        // "five", gives 0.
        if (const json::value* v = Member(object, "MaxStreakNumber"); v && !Text(*v).empty())
            settings.MaxStreakNumber = LenientInt(*v);
        if (const json::value* v = Member(object, "RewardsQueue")) {
            const json::array& list = Array(*v, "$.StreakSettings.RewardsQueue");
            for (size_t i = 0; i < list.size(); ++i) {
                const json::object& reward =
                    Object(list[i], "$.StreakSettings.RewardsQueue[" + std::to_string(i) + "]");
                StreakRewardSettings read;
                read.Type = EnumValue<StreakRewardType>(Member(reward, "Type"), &RewardTypeFromName);
                if (read.Type == StreakRewardType::Gems)
                    if (const json::value* gems = Member(reward, "GemsAmount")) read.GemsAmount = LenientInt(*gems);
                // File order is kept. An entry whose type came out as Unknown is queued as well;
                // the refusal comes later, when StreakRewardsFactory::Create throws on it.
                settings.RewardsQueue.push_back(read);
            }
        }
        return settings;
    }
};

} // namespace

SolitaireLevelData SolitaireLevelData::Load(std::string_view text) {
    std::string error;
    std::optional<engine::json::value> root = engine::json::Parse(text, &error);
    bool blank = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    // Tested before the parse result so that an empty or whitespace-only text gets the plain
    // message, without a parser error attached.
    if (blank) throw LevelFormatError("Не удалось распарсить уровень");
    if (!root) throw LevelFormatError("Не удалось распарсить уровень: " + error);
    return LevelReader().Read(*root);
}

// The text must already be among the loaded text resources; nothing is loaded on demand here.
SolitaireLevelData SolitaireLevelData::LoadFromRes(const std::string& id) {
    const std::string* text = Res::TextFiles().Find(id);
    if (!text) throw LevelFormatError("level " + id + " is not loaded");
    SolitaireLevelData level;
    try {
        level = Load(*text);
    } catch (const LevelFormatError& error) {
        // Puts the id before the path, as in "level_12: $.Cards[3].Position: a card needs a
        // position". Exceptions of other types pass through unchanged.
        throw LevelFormatError(id + ": " + error.what());
    }
    // The id replaces any Name in the file, so GetLevelNumber works from the resource id.
    level.Name = id;
    return level;
}

int32_t SolitaireLevelData::GetLevelNumber() const {
    std::string rest = Name;
    static constexpr std::string_view kPrefix = "level_";
    // Removes the prefix wherever it stands, not just at the front. The search restarts from the
    // beginning after each cut, and since every cut shortens the text, the loop ends.
    for (size_t at = rest.find(kPrefix); at != std::string::npos; at = rest.find(kPrefix))
        rest.erase(at, kPrefix.size());
    // Whatever remains must be digits alone: "level_12" gives 12, while "level_12b", "level_-5"
    // and "bonus_level_3" give 0. A result of 0 therefore also covers names that hold no usable
    // number.
    if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos) return 0;
    auto number = engine::ParseInt(rest);
    return number && *number <= INT32_MAX ? static_cast<int32_t>(*number) : 0;
}

// Depends on Hard, which reading does not set, so a level fresh from Load gives 0.
int32_t SolitaireLevelData::GetAdditionalPoint() const {
    switch (Hard) {
        case LevelHard::Purple: return 100;
        case LevelHard::Red: return 50;
        default: return 0;
    }
}

} // namespace peaks
