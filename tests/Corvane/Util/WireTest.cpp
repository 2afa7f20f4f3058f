#include <limits>

#include <gtest/gtest.h>

#include "Corvane/Util/Codec.h"
#include "Corvane/Util/Crypto.h"
#include "Corvane/Util/EventPublisher.h"
#include "Corvane/Util/Json.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

using namespace KW;

TEST(Dynamic, KeepsOrderAndNeverHoldsNull) {
    Dynamic map{{"b", 1}, {"none", nullptr}, {"a", "x"}, {"c", true}};
    map.Set("b", ValueList{2, nullptr}).Set("c", std::optional<int>());
    EXPECT_EQ(Json::stringify(map), R"({"b":[2,null],"a":"x"})");
    EXPECT_TRUE(map["missing"]["deeper"].IsNull());
    EXPECT_EQ(map.ToString("missing"), std::nullopt);
}

TEST(Value, ConvertsTolerantly) {
    constexpr int SmallestInt = std::numeric_limits<int>::min();
    const struct {
        Value value;
        int asInt;
        std::int64_t asLong;
        bool asBool;
    } cases[] = {
        {{}, 0, 0, false},
        {(std::int64_t{1} << 32) + 5, 5, (std::int64_t{1} << 32) + 5, true},
        {0xFFFFFFFFu, -1, 0xFFFFFFFF, true},
        {true, 1, 0, true},
        {-2.9f, -2, -2, true},
        {std::numeric_limits<float>::infinity(), SmallestInt, std::numeric_limits<std::int64_t>::min(), true},
        {"12.9", 12, 0, true},
        {"yes", 0, 0, true},
        {"false", 0, 0, false},
        {"nan", 0, 0, false},
        {ValueList{1}, 0, 0, false},
    };
    for (const auto& [value, asInt, asLong, asBool] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(value.ToInt(), asInt);
        EXPECT_EQ(value.ToLong(), asLong);
        EXPECT_EQ(value.ToBool(), asBool);
    }
    EXPECT_EQ(Value(true).ToFloat(), 0);
    EXPECT_EQ(Value(true).ToDouble(), 1);
}

TEST(Codec, WritesAndReadsExactBytes) {
    const std::pair<Value, std::string> cases[] = {
        {0, Hex("0B")},
        {244, Hex("FF")},
        {245, Hex("01 00 F5")},
        {65534, Hex("01 FF FE")},
        {std::int64_t{65535}, Hex("00 00 00 FF FF")},
        {-1, Hex("00 FF FF FF FF")},
        {2147483648, Hex("02 00 00 00 00 80 00 00 00")},
        {-2147483649, Hex("02 FF FF FF FF 7F FF FF FF")},
        {"", Hex("0A")},
        {std::string(255, 'a'), Hex("09 FE") + std::string(255, 'a')},
        {std::string(256, 'a'), Hex("07 01 00") + std::string(256, 'a')},
        {ValueList{true, false, nullptr}, Hex("03 00 03 05 06 08")},
        {Dynamic(), Hex("04 00")},
        {Dynamic{{"é", "€😀"}}, Hex("04 01 81 E9 09 06 E2 82 AC F0 9F 98 80")},
        {Dynamic{{"l", ValueList{Dynamic{{"id", 1}}, Dynamic{{"id", 2}}}}},
         Hex("04 01 81 6C 03 00 02 04 01 82 69 0D 0C 04 01 01 0D")},
    };
    Codec codec;
    for (const auto& [value, body] : cases) {
        const std::string length{static_cast<char>(body.size() >> 8), static_cast<char>(body.size())};
        EXPECT_EQ(codec.Encode(value)->Bytes(), length + body) << value;
        EXPECT_EQ(codec.DecodeBody(body), value);
    }
    EXPECT_EQ(codec.Encode(-2.9f)->Bytes(), Hex("00 05 00 FF FF FF FE"));
    EXPECT_EQ(codec.DecodeBody(Hex("09 FF") + std::string(256, 'a')), Value(std::string(256, 'a')));
    EXPECT_EQ(codec.DecodeBody(Hex("04 02 81 61 08 81 62 09 01 C3 28")), Value(Dynamic{{"b", "\uFFFD("}}));
}

TEST(Codec, RefusesWhatTheFormatCannotHold) {
    Codec codec;
    std::string deep;
    Dynamic wide;
    for (int i = 0; i < 256; ++i) {
        deep += Hex("03 00 01");
        wide.Set(std::to_string(i), i);
    }
    for (const std::string& body : {Hex(""), Hex("01 00"), Hex("09 05 61"), Hex("03 FF FF"), Hex("04 01 00 0B"),
                                    Hex("0B 0B"), deep + Hex("0B")}) {
        EXPECT_FALSE(codec.DecodeBody(body).has_value()) << testing::PrintToString(body);
    }
    for (const Value& value : ValueList{std::string(65533, 'a'), wide, Dynamic{{"", 1}}, Dynamic{{"€", 1}}}) {
        EXPECT_FALSE(codec.Encode(value));
    }
}

TEST(Json, ReadsTolerantly) {
    const std::pair<std::string, const char*> cases[] = {
        {R"( /** c **/ {"a":null, "b":[1,,-1.5,0x1F,5000000000,true]} rest)", R"({"b":[1,-1.5,31,5000000000,true]})"},
        {R"("\t\"\\\u00e9\ud83d\ude00\q\/")", R"("\t\"\\é😀/")"},
        {"? t 7", "7"},
        {"[1,2", "[1,2]"},
        {"[1,2 ", "null"},
        {"{x}", "null"},
        {"1e5", "null"},
        {R"("\u12")", "null"},
        {"/** open", "null"},
        {std::string(100000, '['), "null"},
    };
    const LogCapture log;
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Json::stringify(Json::parse(text)), expected) << text.substr(0, 80);
    }
    EXPECT_TRUE(log.Has("Invalid number at 0 -> 1e5"));
    EXPECT_TRUE(log.Has("Invalid json at 1  t 7"));
    EXPECT_TRUE(log.Has("Unclosed comment"));
}

TEST(Crypto, AgreesWithOtherImplementations) {
    EXPECT_EQ(Crypto::AES::DoEncrypt("gin é", "fifteen-letters"), "CAf+QGMXzspIXDMBH4Is4g==");
    EXPECT_EQ(Crypto::AES::DoDecrypt("CAf+QGMXzspIXDMBH4Is4g==", "fifteen-letters"), "gin é");
    EXPECT_EQ(Crypto::AES::DoEncrypt("", "sixteen--letters and more"), Crypto::AES::DoEncrypt("", "sixteen--letters"));
    for (const char* damaged : {"", "====", "not base64!", "AAAA", "CAf+QGMXzspIXDMBH4Is4g=="}) {
        EXPECT_THROW(Crypto::AES::DoDecrypt(damaged, "another key"), Crypto::Error) << damaged;
    }
}

TEST(Crypto, OurDigestAgreesWithTheLibraryAcrossBlockEdges) {
    EXPECT_EQ(Crypto::MD5("").GetMD5(), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::MD5("message digest").GetMD5(), "f96b697d7cb7938d525a2f31aaf161d0");
    // The padding spills into a second block from 56 bytes on.
    for (const std::size_t length : {1, 55, 56, 63, 64, 65, 119, 120, 1000}) {
        std::string bytes(length, '\0');
        for (std::size_t i = 0; i < length; ++i) {
            bytes[i] = static_cast<char>(i * 37 + 11);
        }
        EXPECT_EQ(Crypto::MD5(bytes).GetMD5(), Crypto::SystemMD5(bytes)) << length;
    }
}

TEST(EventPublisher, UnsubscribesOneOccurrenceAtATime) {
    EventPublisher<int> publisher("sum");
    int sum = 0;
    const auto add = publisher.MakeAction([&](int amount) { sum += amount; });
    EventSubscriber<int>::Subscribe(publisher, add);
    EventSubscriber<int>::Subscribe(publisher, add);
    for (const int amount : {1, 10, 100}) {
        publisher.Publish(amount);
        EventSubscriber<int>::Unsubscribe(publisher, add);
    }
    EXPECT_EQ(sum, 12);
}
