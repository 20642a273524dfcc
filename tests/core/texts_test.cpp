/*
 * Checks how texts are read from JSON tables and looked up by id, and how the chosen language
 * changes resource paths. Reads add to one table, so later steps of a test build on earlier ones.
 * The path checks need only Init with a language before PreparePath is called on plain strings.
 */
#include <gtest/gtest.h>

#include "core/localization.h"
#include "core/texts_manager.h"
#include "support/log_capture.h"

namespace {

using peaks::Language;
using peaks::Localization;
using peaks::TextsManager;

TEST(TextsManager, ReadsTablesInOrderAndKeepsWhatCameBeforeAFault) {
    TextsManager texts;
    test::LogCapture log;
    texts.Read(R"({"List": [{"Id": "Hello", "Text": "Привет"}, {"Id": "Blank"}]})");
    EXPECT_EQ(texts.Get("Hello"), "Привет");
    EXPECT_EQ(texts.Get("Blank"), "");
    EXPECT_EQ(texts.Get("Absent"), "");
    // The one problem is the row without a text; asking for an unknown id gives an empty string
    // without a log.
    ASSERT_EQ(log.Problems().size(), 1u);
    EXPECT_TRUE(log.Contains("Cant find text Blank"));

    EXPECT_THROW(texts.Read(R"({"List": [{"Id": "Before", "Text": "1"}, {"Id": "Hello", "Text": "again"},
                                         {"Id": "After", "Text": "2"}]})"),
                 peaks::DuplicateTextId);
    // Rows are stored one by one: the row before the duplicate stays, the first text of Hello
    // wins, and the row after it is never reached.
    EXPECT_EQ(texts.Get("Before"), "1");
    EXPECT_EQ(texts.Get("Hello"), "Привет");
    EXPECT_FALSE(texts.Has("After"));

    for (const char* broken : {"", "{\"List\": [", "[]", "{\"List\": {}}", "{\"List\": [{\"Text\": \"x\"}]}"}) {
        EXPECT_THROW(texts.Read(broken), std::runtime_error) << broken;
    }
}

TEST(TextsManager, NumberedTextsStopAtTheFirstGap) {
    TextsManager texts;
    texts.Read(R"({"List": [{"Id": "Hint_1", "Text": "a"}, {"Id": "Hint_2", "Text": "b"},
                            {"Id": "Hint_4", "Text": "d"}]})");
    // Numbering starts at 1 and Hint_3 is absent, so Hint_4 is not found.
    EXPECT_EQ(texts.FindWithPrefixes("Hint_"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(texts.FindWithPrefixes("None_").empty());
}

TEST(Localization, EnglishVariantsLiveUnderAPrefix) {
    const std::vector<std::string> tagged = {"Common", "En"};
    const std::vector<std::string> untagged = {"Common"};
    Localization english;
    english.Init(Language::En);
    EXPECT_EQ(english.LocalizationTag(), "En");
    EXPECT_EQ(english.LocalizationPath(), "localizations_en_");
    EXPECT_EQ(english.PreparePath("popups/win", tagged, false), "localizations_en_popups/win");
    EXPECT_EQ(english.PreparePath("bundles/map", tagged, true), "bundles/localizations_en_map");
    // With the last argument true, the prefix goes after each bundles/ folder instead of at the
    // front.
    EXPECT_EQ(english.PreparePath("a/bundles/x/bundles/y", tagged, true),
              "a/bundles/localizations_en_x/bundles/localizations_en_y");
    // Without the language's own tag the path stays as it is.
    EXPECT_EQ(english.PreparePath("popups/win", untagged, false), "popups/win");

    Localization russian;
    russian.Init(Language::Ru);
    EXPECT_EQ(russian.LocalizationTag(), "Ru");
    EXPECT_EQ(russian.LocalizationPath(), "");
    const std::vector<std::string> russian_tag = {"Ru"};
    EXPECT_EQ(russian.PreparePath("popups/win", russian_tag, false), "popups/win");
    EXPECT_EQ(russian.PreparePath("bundles/map", russian_tag, true), "bundles/map");
    EXPECT_EQ(Localization::DefaultLanguage, Language::Ru);
}

} // namespace
