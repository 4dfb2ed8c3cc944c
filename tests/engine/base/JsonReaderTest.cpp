/*
 * Feeds JsonReader::Parse texts at and just past its depth and size limits, broken JSON and text
 * with comments. One loop checks the returned flag, the document and the error string together for
 * each row, and a last parse covers the ordered document type.
 */
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

// The limits hold exactly where they are set, whatever the text is, and an error never carries the text.
TEST(JsonReaderTest, RefusesTooDeepTooLargeAndBrokenTextBeforeBuildingATree) {
    struct Case {
        const char* label;
        std::string text;
        bool comments;
        bool read;
        const char* error;
    };
    // Long enough that a message quoting the text would break the 300-byte bound below; three of
    // its letters in a row are what the loop searches for.
    const std::string secret(5000, 's');
    const Case cases[] = {
        {"at the depth limit", Nested(JsonReader::kMaxDepth), false, true, ""},
        {"one level past it", Nested(JsonReader::kMaxDepth + 1), false, false, "nested deeper than 128 levels"},
        {"objects count as levels", "{\"a\":" + Nested(JsonReader::kMaxDepth - 1) + "}", false, true, ""},
        {"far past it", "{\"a\":" + std::string(200000, '[') + "}", false, false, "nested deeper than 128 levels"},
        {"past the size cap", "\"" + std::string(JsonReader::kMaxBytes, 'x') + "\"", false, false,
         "bytes of JSON, more than"},
        {"not JSON", "{\"key\": \"" + secret, false, false, "is not valid JSON (parse error at line 1"},
        {"comments refused", "// note\n{}", false, false, "is not valid JSON"},
        {"comments when allowed", "// note\n{\"a\": /* one */ 1}", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts as a number, so the null check in the failing rows shows that Parse itself resets
        // the document.
        nlohmann::json out = 5;
        std::string error;
        JsonReadOptions options;
        options.allowComments = c.comments;
        EXPECT_EQ(JsonReader::Parse(c.text, "test.json", out, error, options), c.read);
        if (c.read) {
            EXPECT_TRUE(error.empty()) << error;
            EXPECT_FALSE(out.is_null());
        } else {
            EXPECT_TRUE(out.is_null());
            // rfind from position 0 can only match at the very start, so this tests that the
            // message opens with the name given to Parse.
            EXPECT_EQ(error.rfind("test.json ", 0), 0u) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_LT(error.size(), 300u);
            EXPECT_EQ(error.find("sss"), std::string::npos);
        }
    }
    // Ordered documents keep the file's key order.
    nlohmann::ordered_json ordered;
    std::string error;
    ASSERT_TRUE(JsonReader::Parse(R"({"b": 1, "a": 2})", "ordered", ordered, error));
    EXPECT_EQ(ordered.begin().key(), "b");
}

} // namespace
} // namespace eng
