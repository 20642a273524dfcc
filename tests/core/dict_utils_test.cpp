/*
 * Reads one sample dictionary through the typed readers of DictUtils, then follows Result through
 * its unwrapping and chaining calls. The readers separate three cases: an absent key gives the
 * caller's default, a null gives the empty value of the type, and an unsuitable value throws an
 * error that tells bad text, a wrong kind and a number out of range apart. Lists are read lazily,
 * so their errors appear during the walk. Result carries either a value or a reason, and the chain
 * tests check which of the two comes out at the end.
 */
#include "core/dict_utils.h"

#include <gtest/gtest.h>

#include "core/objects_lists.h"
#include "core/result.h"
#include "support/log_capture.h"

namespace {

using peaks::DictUtils;
using peaks::Result;
namespace json = engine::json;

// Builds a fresh object on each call, so a test may change its copy. "big" fits 64 bits but not
// 32, and "huge" does not fit 64 bits either.
json::object Stored() {
    // What a saved state looks like after a trip through the save file's JSON.
    return json::Parse(R"({"null": null, "seven": 7, "big": 3000000000, "half": 2.5, "three_half": 3.5,
                           "minus_half": -2.5, "zero_f": 0.0, "yes": true, "text": " 42 ", "word": "TRUE",
                           "float_text": "1.25", "junk": "4x", "list": [1, "a"], "empty_list": [],
                           "dict": {"a": 1}, "huge": "99999999999999999999"})")
        ->as_object();
}

TEST(DictUtils, NumbersAndTruthConvertByKind) {
    const json::object d = Stored();
    EXPECT_EQ(DictUtils::ReadInt(d, "absent", 7), 7);
    EXPECT_EQ(DictUtils::ReadInt(d, "null", 7), 0); // present but empty: not the default
    EXPECT_EQ(DictUtils::ReadInt(d, "seven", 0), 7);
    EXPECT_EQ(DictUtils::ReadInt(d, "half", 0), 2); // halves go to the even neighbour
    EXPECT_EQ(DictUtils::ReadInt(d, "three_half", 0), 4);
    EXPECT_EQ(DictUtils::ReadInt(d, "minus_half", 0), -2);
    EXPECT_EQ(DictUtils::ReadInt(d, "yes", 0), 1);
    EXPECT_EQ(DictUtils::ReadInt(d, "text", 0), 42);
    // 3000000000 is above the 32-bit maximum of 2147483647; it throws instead of wrapping, while
    // ReadLong below returns it whole.
    EXPECT_THROW(DictUtils::ReadInt(d, "big", 0), std::overflow_error);
    EXPECT_EQ(DictUtils::ReadLong(d, "big", 0), 3000000000);
    EXPECT_THROW(DictUtils::ReadLong(d, "huge", 0), std::overflow_error);
    // Text that is no number is a format error, whereas a list can't be converted at all and is a
    // cast error.
    EXPECT_THROW(DictUtils::ReadInt(d, "junk", 0), peaks::FormatError);
    EXPECT_THROW(DictUtils::ReadInt(d, "list", 0), peaks::InvalidCastError);

    EXPECT_EQ(DictUtils::ReadFloat(d, "absent", 1.5f), 1.5f);
    EXPECT_EQ(DictUtils::ReadFloat(d, "half", 0), 2.5f);
    EXPECT_EQ(DictUtils::ReadFloat(d, "float_text", 0), 1.25f);
    EXPECT_EQ(DictUtils::ReadFloat(d, "yes", 0), 1.0f);
    EXPECT_THROW(DictUtils::ReadFloat(d, "junk", 0), peaks::FormatError);
    EXPECT_THROW(DictUtils::ReadFloat(d, "dict", 0), peaks::InvalidCastError);

    EXPECT_TRUE(DictUtils::ReadBool(d, "absent", true));
    EXPECT_FALSE(DictUtils::ReadBool(d, "null", true));
    EXPECT_FALSE(DictUtils::ReadBool(d, "zero_f", true));
    EXPECT_TRUE(DictUtils::ReadBool(d, "seven", false));
    EXPECT_TRUE(DictUtils::ReadBool(d, "word", false));
    // " 42 " is good enough for ReadInt, spaces included, but as a truth value text has to spell
    // one, as "TRUE" does above.
    EXPECT_THROW(DictUtils::ReadBool(d, "text", false), peaks::FormatError);
    EXPECT_THROW(DictUtils::ReadBool(d, "list", false), peaks::InvalidCastError);
}

TEST(DictUtils, TextsDictionariesAndLookups) {
    const json::object d = Stored();
    EXPECT_EQ(DictUtils::ReadString(d, "absent", "def"), "def");
    EXPECT_EQ(DictUtils::ReadString(d, "null", "def"), "");
    EXPECT_EQ(DictUtils::ReadString(d, "text", "def"), " 42 ");
    // Numbers are not turned into text, although text is turned into numbers.
    EXPECT_THROW(DictUtils::ReadString(d, "seven", ""), peaks::InvalidCastError);

    ASSERT_NE(DictUtils::ReadDict(d, "dict"), nullptr);
    EXPECT_EQ(DictUtils::ReadInt(*DictUtils::ReadDict(d, "dict"), "a", 0), 1);
    // The capture has to exist before the call that logs. A value of the wrong kind gives a null
    // pointer and a log entry here, not an exception, so callers must check the pointer.
    test::LogCapture log;
    EXPECT_EQ(DictUtils::ReadDict(d, "list"), nullptr);
    EXPECT_TRUE(log.Contains("Did not find expected value 'list' in dictionary"));

    int64_t number = -1;
    EXPECT_TRUE(DictUtils::TryGetValue(d, "seven", number));
    EXPECT_EQ(number, 7);
    std::string text = "x";
    EXPECT_FALSE(DictUtils::TryGetValue(d, "seven", text)); // no conversion
    // The failed lookup overwrote "x" with the empty string, so the out argument can't be used to
    // carry a default.
    EXPECT_EQ(text, "");
    EXPECT_FALSE(DictUtils::TryGetValue(d, "null", text));
    EXPECT_EQ(DictUtils::GetValueOrDefault<std::string>(d, "word", false), "TRUE");
    // The third argument is not the fallback: true is passed, yet the absent key gives false, the
    // empty value of the type.
    EXPECT_EQ(DictUtils::GetValueOrDefault<bool>(d, "absent", true), false);
    EXPECT_EQ(DictUtils::MakeParamsString({{"a", "1"}, {"b", "2"}}), "a=1;b=2");
    EXPECT_EQ(DictUtils::MakeParamsString({}), "");
}

TEST(DictUtils, ListsAreReadWhenWalked) {
    json::object d = Stored();
    std::vector<std::string> items;
    for (const auto& item : DictUtils::ReadList(d, "list")) items.push_back(json::Write(item));
    EXPECT_EQ(items, (std::vector<std::string>{"1", "\"a\""}));
    // An empty list, an absent key and a null all give a walk without items.
    for (const char* nothing : {"empty_list", "absent", "null"}) {
        auto walk = DictUtils::ReadList(d, nothing);
        EXPECT_EQ(walk.begin(), walk.end()) << nothing;
    }
    auto wrong = DictUtils::ReadList(d, "text"); // fails when walked, not when asked
    EXPECT_THROW(wrong.begin(), peaks::InvalidCastError);

    auto walk = DictUtils::ReadList(d, "list");
    // The push comes after ReadList but before the walk starts, so it does not count as a change
    // during the walk.
    d["list"].as_array().push_back(3); // read in its state when the walk starts
    size_t count = 0;
    EXPECT_THROW(
        {
            for (const auto& item : walk) {
                (void)item;
                ++count;
                d["list"].as_array().push_back(4);
            }
        },
        peaks::CollectionModified);
    // The counter goes up before the push, so 1 shows that the change is noticed on the next step,
    // before a second item is handed out.
    EXPECT_EQ(count, 1u);
}

TEST(Result, HoldsAValueOrTheReason) {
    auto ok = Result<int>::Ok(5);
    auto error = Result<int>::Error("broke");
    EXPECT_TRUE(ok.IsOk());
    EXPECT_TRUE(ok.Contains(5));
    EXPECT_TRUE(error.ContainsError("broke"));
    // Content does not throw on an error; it gives the empty value, 0, so it can't tell an error
    // from Ok(0).
    EXPECT_EQ(error.Content(), 0);
    EXPECT_EQ(ok.ErrorMessage(), "");

    auto wrapped = Result<int*>::Wrap(static_cast<int*>(nullptr));
    EXPECT_EQ(wrapped.UnwrapError(), "Wrapped null into Result");
    try {
        wrapped.Unwrap();
        // Reached only if Unwrap returned; without it a missing exception would pass unnoticed.
        ADD_FAILURE();
    } catch (const peaks::ResultError& e) {
        EXPECT_STREQ(e.what(), "Cannot unwrap content from Result. Error: Wrapped null into Result");
    }
    EXPECT_TRUE(Result<std::string>::Wrap(std::optional<std::string>(), "none").ContainsError("none"));
    try {
        ok.UnwrapError();
        ADD_FAILURE();
    } catch (const peaks::ResultError& e) {
        EXPECT_STREQ(e.what(), "Cannot unwrap error from Result. Content: 5");
    }
    EXPECT_THROW(error.Expect("mine"), peaks::ResultError);
    EXPECT_EQ(error.UnwrapOr(9), 9);
    // The fallback may take the error text, here "broke" with its 5 letters, or no argument at
    // all, as in the next line.
    EXPECT_EQ(error.UnwrapOrElse([](const std::string& e) { return static_cast<int>(e.size()); }), 5);
    EXPECT_EQ(ok.UnwrapOrElse([] { return 1; }), 5);
}

TEST(Result, ChainsCarryTheFirstError) {
    auto ok = Result<int>::Ok(5);
    auto error = Result<int>::Error("broke");
    // Takes the plain value and returns a Result of another type, so the chain changes from int to
    // string; on an error the reason must survive that change.
    auto twice = [](int v) { return Result<std::string>::Ok(std::to_string(v * 2)); };
    EXPECT_TRUE(ok.AndThen(twice).Contains("10"));
    EXPECT_TRUE(error.AndThen(twice).ContainsError("broke"));
    EXPECT_TRUE(ok.And(Result<std::string>::Ok("x")).Contains("x"));
    EXPECT_TRUE(error.And(Result<std::string>::Ok("x")).ContainsError("broke"));
    EXPECT_TRUE(error.Or(Result<int>::Ok(1)).Contains(1));
    EXPECT_TRUE(ok.Or(Result<int>::Ok(1)).Contains(5));
    EXPECT_TRUE(
        error.OrElse([](const std::string& e) { return Result<int>::Ok(static_cast<int>(e.size())); }).Contains(5));
    // Map wraps the plain return value itself, 5 + 0.5 = 5.5, while AndThen expects the function
    // to return a Result.
    EXPECT_TRUE(ok.Map([](int v) { return v + 0.5; }).Contains(5.5));
    EXPECT_TRUE(error.Map([](int v) { return v + 0.5; }).ContainsError("broke"));
    EXPECT_EQ(error.MapOr(std::string("d"), [](int v) { return std::to_string(v); }), "d");
    // The first function makes a value from the error, the second from the content; only the first
    // applies here.
    EXPECT_EQ(error.MapOrElse([](const std::string& e) { return e + "!"; }, [](int v) { return std::to_string(v); }),
              "broke!");
}

} // namespace
