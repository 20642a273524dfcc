#include "core/json_reducer.h"

#include <gtest/gtest.h>

namespace {

using peaks::JsonReducer;

TEST(JsonReducer, DropsDefaultEntriesAndObjectsLeftEmpty) {
    const std::string source =
        "{\n"
        "  \"Mixed\": {\n"
        "    \"a\": 0,\n"
        "    \"b\": 1\n"
        "  },\n"
        "  \"Zero\": {\n"
        "    \"a\": 0\n"
        "  },\n"
        "  \"Rate\": 0.0,\n"
        "  \"Half\": 0.5,\n"
        "  \"On\": false,\n"
        "  \"Name\": \"\",\n"
        "  \"List\": [],\n"
        "  \"Last\": 2\n"
        "}";
    const std::string expected =
        "{\n"
        "  \"Mixed\": {\n"
        "    \"b\": 1\n"
        "  },\n"
        "  \"Half\": 0.5,\n"
        "  \"Last\": 2\n"
        "}";
    EXPECT_EQ(JsonReducer::Reduce(source, true, true, {}), expected);

    // Without the zero and false steps those entries stay, and the empty text and list still go.
    const std::string kept = JsonReducer::Reduce(source, false, false, {});
    EXPECT_NE(kept.find("\"a\": 0,"), std::string::npos);
    EXPECT_NE(kept.find("\"On\": false,"), std::string::npos);
    EXPECT_EQ(kept.find("\"Name\""), std::string::npos);
    EXPECT_EQ(kept.find("\"List\""), std::string::npos);
}

TEST(JsonReducer, NamedObjectsAreTheOnlyEmptyOnesCleared) {
    const std::string source =
        "{\n"
        "  \"Keep\": {\n"
        "  },\n"
        "  \"Drop\": {\n"
        "    \"x\": 0\n"
        "  },\n"
        "  \"End\": 1\n"
        "}";
    const std::string reduced = JsonReducer::Reduce(source, true, false, {"Drop"});
    EXPECT_NE(reduced.find("\"Keep\""), std::string::npos);
    EXPECT_EQ(reduced.find("\"Drop\""), std::string::npos);
}

TEST(JsonReducer, BlankLinesGoAndTheLastCommaBeforeABraceToo) {
    EXPECT_EQ(JsonReducer::CleanEmptyString("{\n   \n\t\n  \"a\": 1\n}"), "{\n  \"a\": 1\n}");
    EXPECT_EQ(JsonReducer::CleanCommas("{\n  \"a\": 1,\n}"), "{\n  \"a\": 1\n}");
}

TEST(JsonReducer, ZeroPivotsGoUnlessAPictureFormatStandsAbove) {
    const std::string pivot =
        "    \"Pivot\": {\n"
        "      \"x\": 0.0,\n"
        "      \"y\": 0.0\n"
        "    }";
    const std::string picture = "  {\n    \"Format\": \"png\",\n    \"W\": 1,\n    \"H\": 1,\n" + pivot + "\n  }";
    const std::string plain = "  {\n    \"Id\": \"a\",\n    \"W\": 1,\n    \"H\": 1,\n" + pivot + "\n  }";
    const std::string near = "  {\n    \"Format\": \"png\",\n    \"W\": 1,\n" + pivot + "\n  }";
    EXPECT_EQ(JsonReducer::ReduceResources(picture, {"png", "jpg"}), picture);
    EXPECT_EQ(JsonReducer::ReduceResources(plain, {"png", "jpg"}),
              "  {\n    \"Id\": \"a\",\n    \"W\": 1,\n    \"H\": 1\n  }");
    // The format must stand exactly three line breaks above.
    EXPECT_EQ(JsonReducer::ReduceResources(near, {"png"}).find("Pivot"), std::string::npos);
}

} // namespace
