/*
 * Checks how a key, a literal or a format string is filled with values, and how dates are written
 * and read. Table texts come from JSON files in a temporary folder, where the key names first the
 * file and then the entry. The log is checked as well, because a faulty text is still shown and
 * only the log tells of the fault.
 */
#include "Platform/Text/Text.h"

#include <gmock/gmock.h>

#include "Platform/Base/Files.h"
#include "Platform/Text/Culture.h"
#include "Platform/Text/DateTime.h"
#include "Platform/Text/FormatString.h"
#include "Platform/Text/Localization.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using namespace engine;
using namespace std::chrono;

TEST(Text, FillsPlaceholders) {
    // The large integer is 2^53 + 1, which a double cannot hold, so it must be formatted as an
    // integer. Two plural forms mean one and other, three mean zero, one and many. An empty string
    // counts as false and 2 as true. Choices may hold placeholders and parentheses of their own,
    // and doubled braces stand for single ones. Braces inside a value are not expanded again.
    const struct {
        const char* format;
        TextValue value;
        const char* shown;
    } cases[] = {
        {"{variable} chips", 1234, "1234 chips"},
        {"{variable:N0}", int64_t{9007199254740993}, "9,007,199,254,740,993"},
        {"{variable:N0} {variable:N}", -123456, "-123,456 -123,456.00"},
        {"{variable:N1} {variable:F2} {variable}", 1234.5f, "1,234.5 1234.50 1234.5"},
        {"{variable:D2}", 7, "07"},
        {"{variable:N0}", "free", "free"},
        {"{variable:if(Straight|Classic)}", true, "Straight"},
        {"{variable:if(Straight|Classic)}", false, "Classic"},
        {"Hello{variable:if(, {variable})}!", "", "Hello!"},
        {"{variable:plural(a win|{variable:N0} wins)}", 1, "a win"},
        {"{variable:plural(a win|{variable:N0} wins)}", 0, "0 wins"},
        {"{variable:plural(none|one|many)}", int64_t{0}, "none"},
        {"{variable:if({variable:plural(one|many)} (so far)|none)}", 2, "many (so far)"},
        {"{{{variable}}}", "{variable} <b>", "{{variable} <b>}"},
    };
    const LogCapture log;
    for (const auto& [format, value, shown] : cases) {
        EXPECT_EQ(ExpandFormatString(format, Text().With(value)), shown) << format;
    }
    // A literal keeps its braces even when a value is given.
    EXPECT_EQ(Text::Literal("{variable} {{").With(1).Format(), "{variable} {{");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(Text, ReadsItsTableAndReportsEachFaultOnce) {
    const TempDirectory folder;
    Files::WriteAtomically(folder / "Shop.json",
                           R"({"a.b": "{variable1}-{variable2}", "open": "x {variable", "odd": "{variable:huge()}"})");
    Files::WriteAtomically(folder / "Broken.json", "{");
    Localization::SetTableDirectory(folder.Path());
    const LogCapture log;

    // The second pass must show the same texts without logging anything more, which the counts
    // below rely on.
    for (int pass = 0; pass < 2; ++pass) {
        // The named value replaces the first of the numbered ones. Below, a missing value leaves a
        // gap, an unclosed brace stays as written, an unknown format shows the plain value, and a
        // missing entry or unreadable table shows the key.
        EXPECT_EQ(Text("Shop.a.b").WithValues({1, "two"}).With("variable1", 3).Format(), "3-two");
        EXPECT_EQ(Text("Shop.a.b").WithValues({1}).Format(), "1-");
        EXPECT_EQ(Text("Shop.open").Format(), "x {variable");
        EXPECT_EQ(Text("Shop.odd").With(5).Format(), "5");
        EXPECT_EQ(Text("Shop", "absent").Format(), "Shop.absent");
        EXPECT_EQ(Text("Broken.title").Format(), "Broken.title");
    }
    for (const char* fault : {"variable2", "Shop.open", "huge", "Shop.absent", "Broken.json"}) {
        EXPECT_EQ(log.Count(fault), 1) << fault;
    }
}

TEST(Culture, WritesDatesByPattern) {
    const local_seconds time = local_days(2029y / March / 5) + 7min + 9s;
    EXPECT_EQ(Culture::English().Date(time, "dddd dd MMMM yyyy HH:mm:ss"), "Monday 05 March 2029 00:07:09");
    // Midnight is 12 AM on the twelve-hour clock, and quoted letters are copied instead of being
    // read as a pattern. Thirteen hours later, 13:07 gives 1 PM.
    EXPECT_EQ(Culture::English().Date(time, "ddd d MMM yy 'at' h:mm tt"), "Mon 5 Mar 29 at 12:07 AM");
    EXPECT_EQ(Culture::English().Date(time + 13h, "MM/dd h tt"), "03/05 1 PM");
}

// POSIX counts zones westwards, so TEST-3 is three hours ahead of UTC. A text without an offset is
// local time, which makes midnight on 6 March the same moment as 21:00 UTC the day before. The
// zone is set for the whole process.
TEST(DateTime, ReadsOffsetsAndRefusesNonsense) {
    ::setenv("TZ", "TEST-3", 1);
    ::tzset();
    const sys_seconds moment = sys_days(2029y / March / 5) + 21h;
    // 23:30 less 2:30 and 16:00 plus 5:00 both give 21:00, and the fraction of a second is
    // dropped.
    for (const char* text : {"2029-03-05T21:00:00Z", "2029-03-05T23:30:00.1234567+02:30", "2029-03-05 16:00:00 -0500",
                             "2029-03-06 00:00", " 2029-03-06 "}) {
        EXPECT_EQ(ParseDateTime(text), moment) << text;
    }
    // Refused are a day that doesn't exist, hour 24, an hour without minutes, and anything after
    // the offset.
    for (const char* text : {"", "soon", "2029-02-30", "2029-03-05T24:00", "2029-03-05T21", "2029-03-05T21:00Zx"}) {
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
    }
    EXPECT_EQ(ToLocalTime(moment), local_days(2029y / March / 6));
}
