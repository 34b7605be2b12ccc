/*
 * Feeds faulty, deep and very long texts to the JSON parser and checks the message or the parsed
 * document. A failure gives an empty result and fills the error string with the place and the
 * fault, and the message has to stay short however long the input is. Nesting is limited to a
 * fixed number of levels, tried here just at and beyond the limit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/JsonText.h"

using engine::ParseJson;
using ::testing::HasSubstr;

namespace {

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

struct BadText {
    const char* what;
    std::string text;
    std::string expected;  // a part of the message
};

TEST(JsonTextTest, EveryFaultIsAMessageNamingLineAndColumn) {
    // Columns count from 1. In the first case the second line has a leading space, so the last
    // digit of 1e400 is column 11, where the number is complete and found too large.
    const BadText cases[] = {
        {"number beyond the double range", "{\"a\": 1,\n \"b\": 1e400}",
         "line 2, column 11: number overflow"},
        {"negative one too", "[-1e400]", "number overflow"},
        {"syntax", "{\"a\": 1,, }", "line 1, column 9: syntax error"},
        {"empty text", "", "unexpected end of input"},
        {"trailing text", "{} {}", "expected end of input"},
        {"nested a million deep", Nested(1000000), "line 1, column 65: nested deeper than 64 levels"},
        {"objects nested too",
         std::string(100, ' ') +
             [] {
                 std::string s;
                 // Each level takes five characters after the 100 spaces, so the 65th brace stands
                 // at column 100 + 64 * 5 + 1 = 421.
                 for (int i = 0; i < 70; ++i) s += "{\"k\":";
                 return s + "1" + std::string(70, '}');
             }(),
         "column 421: nested deeper than 64 levels"},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, error));
        EXPECT_THAT(error, HasSubstr(c.expected));
    }
}

TEST(JsonTextTest, SixtyFourLevelsAndBracketsInStringsAreFine) {
    std::string error;
    auto doc = ParseJson(Nested(engine::kMaxJsonDepth), error);
    ASSERT_TRUE(doc) << error;
    EXPECT_TRUE(doc->is_array());
    // The brackets are text and must not count as levels. The escaped quote must not end the
    // string either; it is the 201st character.
    doc = ParseJson("{\"a\": \"" + std::string(200, '[') + "\\\"\", \"b\": [1.5, -2, 1e308]}", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ((*doc)["b"][0], 1.5);
    EXPECT_EQ((*doc)["a"].get<std::string>().size(), 201u);
}

TEST(JsonTextTest, MessagesQuoteOnlyAShortExcerpt) {
    const std::string longNumber = "[" + std::string(100000, '9') + "e99999]";
    const std::string longString = "[\"" + std::string(100000, 'x') + "\n\"]";
    const std::string longKey = "{\"" + std::string(100000, 'k') + "\\u12\": 1}";
    for (const std::string& text : {longNumber, longString, longKey}) {
        std::string error;
        EXPECT_FALSE(ParseJson(text, error));
        EXPECT_LT(error.size(), 200u) << error.substr(0, 300);
        EXPECT_THAT(error, HasSubstr("...'"));
    }
}

}  // namespace
