/*
 * Checks the text helpers: durations, localized strings, number formatting, record keys, the daily
 * reset time and quest placeholders. Most tests run on a fixture that replaces the Localize table
 * with a small one, so expected strings depend on the rows below and on the language set in the
 * save data. Many are tables of input and expected output, with a trace or message naming the
 * failing row. The app version and the clock are shared static state, so the tests that change
 * them set them again at the end.
 */
#include "UtilityTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/root/UtilityInGame.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using PU = ProjectUtility;

// The unit words of the examples: D, H, M and S in English, the Korean words in Korean.
constexpr const char* kTexts = "_idx,_ko,_en,_ja,_es,_ru,_vi\n"
                               "str_time_day,일,D,日,d,д,ngày\n"
                               "str_time_hour,시간,H,時間,h,ч,giờ\n"
                               "str_time_minute,분,M,分,min,мин,phút\n"
                               "str_time_second,초,S,秒,s,с,giây\n"
                               "str_two,{0}와 {1},{0} and {1},{0}と{1},{0} y {1},{0} и {1},{0} và {1}\n"
                               "str_broken,{0,{0,{0,{0,{0,{0\n"
                               "str_gems,{0:N0}개,{0:N0} gems,{0:N0}個,{0:N0} gemas,{0:N0} шт.,{0:N0} viên\n"
                               "str_blank,,,,,,\n";

class ProjectUtilityTextTest : public utiltest::UtilityFixture {
protected:
    void SetUp() override {
        // The base setup has to come first, since UseTable replaces a table in the environment it
        // prepares.
        UtilityFixture::SetUp();
        UseTable("Localize", kTexts);
    }
};

TEST_F(ProjectUtilityTextTest, DurationStylesOverTheEdges) {
    struct Case {
        int seconds;
        const char* shortText;
        const char* unit;
        const char* adjacent;
        const char* twoDigit;
        const char* longText;
    };
    // 3725 s is 1 h, 2 min and 5 s: Unit keeps the largest part, Short, Adjacent and TwoDigit keep
    // two, and Long writes them all. TwoDigit and Long also write zero parts below the largest
    // unit, as in 1H 0M for 3600. For negative input C++ division truncates toward zero, so -65
    // splits into -1 min and -5 s; Long then drops the minutes because they aren't above zero, and
    // ends with -5S.
    const Case cases[] = {
        {0, "", "0S", "0S", "0M 0S", "0S"},
        {45, "45S", "45S", "45S", "0M 45S", "45S"},
        {59, "59S", "59S", "59S", "0M 59S", "59S"},
        {60, "1M", "1M", "1M", "1M 0S", "1M 0S"},
        {3599, "59M 59S", "59M", "59M 59S", "59M 59S", "59M 59S"},
        {3600, "1H", "1H", "1H", "1H 0M", "1H 0M 0S"},
        {3725, "1H 2M", "1H", "1H 2M", "1H 2M", "1H 2M 5S"},
        {7200, "2H", "2H", "2H", "2H 0M", "2H 0M 0S"},
        {86399, "23H 59M", "23H", "23H 59M", "23H 59M", "23H 59M 59S"},
        {86400, "1D", "1D", "1D", "1D 0H", "1D 0H 0M 0S"},
        // Short skips the zero units between the two it writes; Adjacent stops at a zero neighbour.
        {86401, "1D 1S", "1D", "1D", "1D 0H", "1D 0H 0M 1S"},
        {86460, "1D 1M", "1D", "1D", "1D 0H", "1D 0H 1M 0S"},
        {90061, "1D 1H", "1D", "1D 1H", "1D 1H", "1D 1H 1M 1S"},
        {INT_MAX, "24855D 3H", "24855D", "24855D 3H", "24855D 3H", "24855D 3H 14M 7S"},
        // Negative counts: Unit and Adjacent clamp to 0, the others write the (negative) parts they reach.
        {-1, "", "0S", "0S", "0M -1S", "-1S"},
        {-65, "", "0S", "0S", "-1M -5S", "-5S"},
        {-90061, "", "0S", "0S", "-1M -1S", "-1S"},
        {INT_MIN, "", "0S", "0S", "-14M -8S", "-8S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(PU::GetTimeStringFormattingShort(c.seconds), c.shortText);
        EXPECT_EQ(PU::GetTimeStringFormattingUnit(c.seconds), c.unit);
        EXPECT_EQ(PU::GetTimeStringFormattingAdjacent(c.seconds), c.adjacent);
        EXPECT_EQ(PU::GetTimeStringFormattingTwoDigit(c.seconds), c.twoDigit);
        EXPECT_EQ(PU::GetTimeStringFormattingLong(c.seconds), c.longText);
    }
}

// Each formatter reads the unit words itself, so a language change shows without Init, in every style.
TEST_F(ProjectUtilityTextTest, DurationsFollowALanguageChangeAtOnce) {
    // Init runs while the language is still English, so words kept from this point would show up
    // as English in the Korean checks below.
    PU::Init();
    EXPECT_EQ(PU::str_seconds(), "S");
    // The language is changed straight in the data, with no call that could tell the formatters
    // about it.
    Data().Language = static_cast<int>(ConfigEnums::Language::ko);
    EXPECT_EQ(PU::GetTimeStringFormattingUnit(5), "5초");
    EXPECT_EQ(PU::GetTimeStringFormattingShort(3725), "1시간 2분");
    EXPECT_EQ(PU::GetTimeStringFormattingLong(90061), "1일 1시간 1분 1초");
    EXPECT_EQ(PU::str_day(), "일");
}

TEST_F(ProjectUtilityTextTest, LocalTextByLanguageAndTheMissingKeyMarker) {
    struct Case {
        int language;
        const char* text;
    };
    // Values outside 1-5 read the English column.
    const Case cases[] = {{0, "S"}, {1, "초"}, {2, "s"}, {3, "秒"}, {4, "с"}, {5, "giây"}, {6, "S"}, {-3, "S"}};
    for (const Case& c : cases) {
        Data().Language = c.language;
        EXPECT_EQ(PU::GetLocal("str_time_second"), c.text) << c.language;
        // Nothing else is tried for a key without a row, in any language.
        EXPECT_EQ(PU::GetLocal("str_check"), "empty!!str_check") << c.language;
    }
    // A row with an empty cell is different from a missing row: it gives an empty text and no
    // marker. The last language of the loop, -3, is still set, so this reads the English column.
    EXPECT_EQ(PU::GetLocal("str_blank"), "");
}

TEST_F(ProjectUtilityTextTest, LocalFormatShowsTheTextWhenItCantBeFilled) {
    struct Case {
        const char* key;
        std::vector<eng::FormatArg> args;
        const char* text;
        int logLines;
    };
    const Case cases[] = {
        {"str_gems", {12345}, "12,345 gems", 0},
        {"str_two", {"A", "B"}, "A and B", 0},
        // A key without a row has no placeholders to fill, and says nothing.
        {"str_nowhere", {1, 2}, "empty!!str_nowhere", 0},
        // Fewer arguments than placeholders, and a malformed pattern: the text as it is and one line.
        {"str_two", {"A"}, "{0} and {1}", 1},
        {"str_two", {}, "{0} and {1}", 1},
        {"str_broken", {7}, "{0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The capture is created anew for each case, so the line count belongs to that case alone.
        eng::ScopedLogCapture log;
        EXPECT_EQ(PU::GetLocalFormat(c.key, c.args), c.text);
        // Warnings and errors are added together because the test fixes how many lines appear, not
        // at which of the two levels.
        EXPECT_EQ(log.Count(eng::LogLevel::Warning) + log.Count(eng::LogLevel::Error), c.logLines);
    }
    // The arguments can also be passed directly instead of as a list, with an int and a double
    // mixed.
    EXPECT_EQ(PU::GetLocalFormat("str_two", 1, 2.5), "1 and 2.5");
}

TEST_F(ProjectUtilityTextTest, NumbersAndRecordKeys) {
    EXPECT_EQ(PU::GetThousandCommaText(0), "0");
    EXPECT_EQ(PU::GetThousandCommaText(999), "999");
    EXPECT_EQ(PU::GetThousandCommaText(1234567), "1,234,567");
    EXPECT_EQ(PU::GetThousandCommaText(-1000), "-1,000");
    // 10 to the power of 21 is beyond the 64-bit range, so this value has to stay a BigInteger all
    // the way through the formatting.
    EXPECT_EQ(PU::GetThousandCommaText(eng::BigInteger::Parse("1000000000000000000000")),
              "1,000,000,000,000,000,000,000");
    // The version is kept for the whole process, so it is remembered here and put back after the
    // checks.
    const std::string appVersion = eng::DeviceInfo::AppVersion();
    eng::DeviceInfo::SetAppVersion("1.4.27");
    EXPECT_EQ(PU::GetDisplayAppVersion(), "1.4.27_27");
    // A version without dots is returned unchanged, with no suffix.
    eng::DeviceInfo::SetAppVersion("dev");
    EXPECT_EQ(PU::GetDisplayAppVersion(), "dev");
    eng::DeviceInfo::SetAppVersion(appVersion);
    // Key arguments are joined to the name with underscores, and a float is written in its short
    // form, 1.5. With no arguments the name stands alone.
    EXPECT_EQ(PU::GetRecordValueText(ConfigEnums::RecordKeys::REV, {1.5f}), "REV_1.5");
    EXPECT_EQ(PU::GetRecordValueText(ConfigEnums::RecordKeys::AccrueRev), "AccrueRev");
    EXPECT_EQ(PU::GetRecordCountText(ConfigEnums::RecordCountKeys::AdWatchCount, {3, "x"}), "AdWatchCount_3_x");
}

TEST_F(ProjectUtilityTextTest, NextDailyResetAtNine) {
    using eng::DateTime;
    struct Case {
        DateTime date;
        DateTime reset;
    };
    // The reset is strictly later than the given moment: one second before nine gives the same
    // day, nine sharp gives the next. The last row carries the step over the end of a year.
    const Case cases[] = {
        {DateTime(2026, 3, 10, 8, 59, 59), DateTime(2026, 3, 10, 9, 0, 0)},
        {DateTime(2026, 3, 10, 9, 0, 0), DateTime(2026, 3, 11, 9, 0, 0)},
        {DateTime(2026, 3, 10, 0, 0, 0), DateTime(2026, 3, 10, 9, 0, 0)},
        {DateTime(2026, 3, 10, 23, 59, 59), DateTime(2026, 3, 11, 9, 0, 0)},
        {DateTime(2026, 12, 31, 10, 0, 0), DateTime(2027, 1, 1, 9, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PU::GetNextResetTime(c.date), c.reset) << c.date.ToString();
    }
    TimeSystem::SetClock(DateTime(2026, 3, 10, 8, 0, 0));
    EXPECT_EQ(PU::GetNextResetRemainTime(TimeSystem::GetCurTime()), 3600);
    TimeSystem::SetClock(DateTime(2026, 3, 10, 9, 0, 0));
    // At nine sharp the wait is a full day of 86400 s and not 0, so a caller never sees a reset
    // that is due in zero seconds.
    EXPECT_EQ(PU::GetNextResetRemainTime(TimeSystem::GetCurTime()), 86400);
    // The clock is static, so leaving it at the fixed time would shift whatever reads it in later
    // tests.
    TimeSystem::SetClock(TimeSystem::GetRealTime());
}

// A plain TEST is enough here, because the text is passed in directly and no table or save data is
// set up.
TEST(UtilityInGameTest, QuestPlaceholders) {
    struct Case {
        const char* text;
        int idx;
        eng::BigInteger value;
        std::string expected;
    };
    // The expected text comes from the money formatter itself, so this test checks that the
    // formatter is used and not how it abbreviates.
    const std::string letters = VsUtility::CalculateMoneyToString(10001);
    const Case cases[] = {
        {"Collect {quest_value}{quest_object_idx} of item {quest_object_idx_origin}", 7, 250, "Collect 250 of item 7"},
        {"{quest_value}", 0, 10000, "10000"},
        {"{quest_value}", 0, 10001, letters},
        {"{quest_object_idx}{quest_object_idx}x", 3, 1, "x"},
        {"no placeholders {here}", 3, 1, "no placeholders {here}"},
    };
    for (const Case& c : cases) {
        // {quest_object_idx} is replaced by nothing, while {quest_object_idx_origin} becomes the
        // index. The two share a beginning, so the shorter name must not match inside the longer
        // one. Unknown names in braces stay as they are.
        EXPECT_EQ(UtilityInGame::GetChangePromiseString(c.text, c.idx, c.value), c.expected) << c.text;
    }
    // Guards the 10001 case: if the formatter returned plain digits, that row would pass without
    // showing that the style changes just above 10000.
    EXPECT_NE(letters, "10001");
}

} // namespace
