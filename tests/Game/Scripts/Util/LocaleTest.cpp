/*
 * Checks how Locale stores the values it is given and how the formatters turn values into text.
 * ExpectTexts expands one formatter with one value after another, while LocaleOf spawns a label
 * with a Locale on the same node. The constructor registers the formatters before a test expands a
 * string that names them.
 */
#include "Game/Scripts/Util/Locale.h"

#include <gmock/gmock.h>

#include "Game/Scripts/Util/LocaleFormatters.h"
#include "Platform/Text/DateTime.h"
#include "Platform/Text/FormatString.h"
#include "Platform/UI/Label.h"
#include "support/EngineTest.h"

namespace {

class LocaleTest : public EngineTest {
protected:
    using Cases = std::vector<std::pair<TextValue, std::string>>;

    LocaleTest() { RegisterLocaleFormatters(); }

    static void ExpectTexts(const std::string& formatter, const Cases& cases) {
        for (const auto& [value, shown] : cases) {
            EXPECT_EQ(ExpandFormatString("{variable:" + formatter + "}", Text().With(value)), shown)
                << formatter << " of " << PlainText(value);
        }
    }

    static Locale& LocaleOf(const Text& text) { return Spawn<Label>(text).GetNode().Add<Locale>(); }
};

} // namespace

TEST_F(LocaleTest, AValueTakesTheKindOfItsVariable) {
    // The declared value fixes the kind: 3.7 given to an int is cut to 3, and digits in a text
    // become an int64 beyond the range of int. An empty value clears a text.
    const struct {
        TextValue declared;
        Value given;
        TextValue stored;
    } cases[] = {
        {0, 3.7f, 3},      {int64_t{0}, "5000000000", int64_t{5'000'000'000}},
        {0.0f, 2, 2.0f},   {false, 1, true},
        {"old", 42, "42"}, {"old", Value(), ""},
    };
    for (const auto& [declared, given, stored] : cases) {
        Locale& locale = LocaleOf(Text().With(declared));
        locale.Set(given);
        EXPECT_EQ(locale.GetLabel().GetText(), Text().With(stored)) << PlainText(stored);
    }
}

TEST_F(LocaleTest, NumberedValuesSkipGapsAndOutliveAChangeOfEntry) {
    Locale& locale = LocaleOf(Text("Format.aDayAgo").WithValues({0, 7, ""}));
    // The empty second value leaves 7 in place, and the fourth, past the three declared, is
    // appended.
    locale.SetValues({5, Value(), "x", int64_t{9}});
    locale.SetReference("aWeekAgo");

    EXPECT_EQ(locale.GetLabel().GetText(), Text("Format.aWeekAgo").WithValues({5, 7, "x", int64_t{9}}));
    EXPECT_EQ(locale.GetLabel().String(), "a week ago");
}

TEST_F(LocaleTest, TimeSince) {
    // The values are minutes, and units are cut and not rounded: 2879 is one short of 2 * 1440, so
    // still a day. Weeks run to one minute short of 28 days, and a month to one short of 60.
    ExpectTexts("ago()", {{-5, " "},
                          {0, "just now"},
                          {1, "a minute ago"},
                          {59, "59 minutes ago"},
                          {60, "an hour ago"},
                          {119, "an hour ago"},
                          {"120", "2 hours ago"},
                          {1439, "23 hours ago"},
                          {2879, "a day ago"},
                          {2880, "2 days ago"},
                          {10079, "6 days ago"},
                          {20159, "a week ago"},
                          {20160, "2 weeks ago"},
                          {40319, "3 weeks ago"},
                          {86399, "a month ago"},
                          {int64_t{86400}, "over a month ago"}});
}

TEST_F(LocaleTest, ShortNumbers) {
    // Two decimals at most, with halves rounded up: 1005 / 1000 = 1.005 gives 1.01. Text passes
    // through unchanged, and a float gives nothing.
    ExpectTexts("short()", {{0, "0"},
                            {-3, "0"},
                            {999, "999"},
                            {1000, "1K"},
                            {1100, "1.1K"},
                            {1050, "1.05K"},
                            {1005, "1.01K"},
                            {1125, "1.13K"},
                            {5'000'000, "5M"},
                            {int64_t{1'234'500'000'000}, "1,234.5B"},
                            {"plenty", "plenty"},
                            {0.5f, ""}});
}

TEST_F(LocaleTest, TimeSpans) {
    ExpectTexts("fromSeconds()", {{3725, "01:02:05"}, {90000, "1.01:00:00"}, {-61, "-00:01:01"}});
    // The kind counts as well as the value: an int64 gives zero here, as an int does for
    // fromTicks.
    ExpectTexts("fromMinutes()", {{90, "01:30:00"}, {int64_t{90}, "00:00:00"}});
    ExpectTexts("fromHours()", {{25, "1.01:00:00"}});
    // So many days overflow a 64-bit count of 100 ns ticks, and the least int64, used for the
    // ticks below, has no positive counterpart.
    ExpectTexts("fromDays()", {{INT32_MAX, "2147483647.00:00:00"}});
    ExpectTexts("fromMilliseconds()", {{1500, "00:00:01.5000000"}});
    ExpectTexts("fromTicks()", {{INT64_MIN, "-10675199.02:48:05.4775808"}, {1, "00:00:00"}});
}

TEST_F(LocaleTest, DatesAreRelativeToTheLocalDay) {
    ::setenv("TZ", "TEST-3", 1);
    ::tzset();
    // POSIX reverses the sign, so TEST-3 is three hours ahead of UTC and it is now 13:00 on 12
    // March. That local day began at 21:00 UTC on the 11th, which divides Today from Yesterday.
    Time::SetWall(ParseDateTime("2029-03-12T10:00:00Z").value());
    ExpectTexts("dateformat()", {{"2029-03-11T21:00:00Z", "Today"},
                                 {"2029-03-11T20:59:59Z", "Yesterday"},
                                 {"2029-03-05T00:00:00+03:00", "Monday"},
                                 {"2029-03-04T12:00:00Z", "04 March"},
                                 {"2028-12-31T12:00:00Z", "31 December 2028"},
                                 {"some day", "some day"}});
    ExpectTexts("dateformat(HH;mm)", {{"2029-03-11T21:05:00+00:00", "00:05"}});
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Failed to parse date: some day"));
}
