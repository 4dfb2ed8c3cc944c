#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(LogQuoteTest, QuotesAShortPrefixAtACharacterBoundary) {
    struct Case {
        std::string value;
        std::size_t max;
        std::string quoted;
    };
    const Case cases[] = {
        {"short", 80, "'short'"},
        {std::string(100, 'x'), 10, "'xxxxxxxxxx...' (100 bytes)"},
        // "가" is three bytes: a cut inside it drops the whole character.
        {"ab\xea\xb0\x80\xea\xb0\x80", 4, "'ab...' (8 bytes)"},
        {"ab\xea\xb0\x80\xea\xb0\x80", 5, "'ab\xea\xb0\x80...' (8 bytes)"},
        // A value can't start a line of its own in the log.
        {"a\nb\r\x1b", 80,
         "'a?b?"
         "?'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Log::Quote(c.value, c.max), c.quoted);
    }
}

} // namespace
} // namespace eng
