/*
 * Reads JSON into structs, merges into them and writes them back, mostly comparing the written
 * text, which shows all the fields at once. One table per struct, from JsonNames, serves both
 * directions. The JsonValue tests at the end cover the parser and the writer themselves.
 */
#include "Platform/Data/JsonMapper.h"

#include <gmock/gmock.h>

#include "support/LogCapture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

enum class Suit { Clubs, Hearts };

struct Point {
    int x = 0;
    int y = 0;

    JsonFields JsonNames() { return {{"x", x}, {"y", y}}; }
};

struct Sample {
    // Not zero, so a bad value that reset the member instead of leaving it alone would show.
    int count = 7;
    std::int64_t big = 0;
    float real = 0;
    bool flag = false;
    std::string text;
    Suit suit = Suit::Clubs;
    std::optional<Point> point;
    std::vector<int> list;
    std::map<int, std::uint32_t> versions;

    JsonFields JsonNames() {
        return {{"count", count},      JsonAlias("n", count), {"big", big},
                {"real", real},        {"flag", flag},        JsonWith<EmptyAsNull>("text", text),
                {"suit", suit},        {"point", point},      {"list", list},
                {"versions", versions}};
    }
};

TEST(JsonMapper, ReadsWithCoercionAndWritesInTableOrder) {
    // Count and its alias n fill one member, which ends as 12 and is written once, as count. The
    // big number is 2^53 + 1, which a double cannot hold, so it must not pass through one. The
    // null in the list is dropped.
    const auto sample = FromJsonText<Sample>(R"({"versions":{"48":4000000000},"unknown":[1],"count":1,"n":" 12 ",
        "big":"9007199254740993","real":"1.5","flag":"True","text":42,"suit":1,"point":{"x":2.0},"list":[1,null,"3"]})");
    EXPECT_EQ(ToJsonText(sample), R"({"count":12,"big":9007199254740993,"real":1.5,"flag":true,"text":"42","suit":1,)"
                                  R"("point":{"x":2,"y":0},"list":[1,3],"versions":{"48":4000000000}})");
    EXPECT_THAT(ToJsonText(Sample()), testing::HasSubstr(R"("text":null,"suit":0,"point":null)"));
}

TEST(JsonMapper, MergingKeepsWhatIsAbsentOrNull) {
    Sample sample{.count = 3, .text = "kept", .point = Point{1, 2}, .list = {1, 2}};
    // The point is merged into, keeping its x, while the list is replaced: {1, 2} becomes {9}.
    MergeJson(JsonValue::Parse(R"({"count":null,"point":{"y":5},"list":[9]})"), sample);
    EXPECT_EQ(sample.count, 3);
    EXPECT_EQ(sample.text, "kept");
    EXPECT_EQ(ToJsonText(sample.point), R"({"x":1,"y":5})");
    EXPECT_THAT(sample.list, ElementsAre(9));
}

TEST(JsonMapper, AValueThatDoesNotFitThrowsOrIsSkipped) {
    for (const std::string member :
         {R"("count":2147483648)", R"("count":"x")", R"("big":9223372036854775808)", R"("big":1e300)",
          R"("real":1e300)", R"("real":"nan")", R"("flag":"maybe")", R"("text":{})", R"("point":3)", R"("list":{})",
          R"("list":[[]])", R"("versions":{"a":1})", R"("versions":{"1":-1})"}) {
        SCOPED_TRACE(member);
        // The suit follows the bad member, so reading must go on after the skip to reach Hearts.
        const std::string text = "{" + member + R"(,"suit":1})";
        EXPECT_THROW(FromJsonText<Sample>(text), JsonError);

        const LogCapture log;
        EXPECT_EQ(ToJsonText(FromJsonText<Sample>(text, {.skipBadValues = true})),
                  ToJsonText(Sample{.suit = Suit::Hearts}));
        EXPECT_EQ(log.Count("Skipped a value"), 1);
    }
}

TEST(JsonValue, RefusesWhatIsNotJsonOrTooDeep) {
    // The brackets are balanced, so only the depth can be the reason to refuse them.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{"), std::string("1 2"), std::string("1e999"), deep}) {
        EXPECT_THROW(JsonValue::Parse(text), JsonError) << text.substr(0, 10);
    }
}

TEST(JsonValue, AnyBytesAreWrittenAsReadableJson) {
    const std::string written = JsonValue("a\"\x01\xff").Dump();
    // The quote and the control character come back unchanged; the byte 0xff is not valid UTF-8
    // and is replaced by U+FFFD.
    EXPECT_EQ(*JsonValue::Parse(written).If<std::string>(), "a\"\x01\uFFFD");
}

} // namespace
