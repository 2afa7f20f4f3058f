/*
 * Times one table snapshot on a round trip through the codec and through nlohmann's MessagePack,
 * and prints the ratio of the two times. Each trip encodes a value parsed beforehand and decodes
 * it again, so reading the JSON text is not in the figure. Before any timing, the results of both
 * trips are compared, and a difference ends the run with status 1 and no figure.
 */
#include "Corvane/Util/Codec.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Corvane/Util/Json.h"
#include "Measure.h"

namespace {

constexpr int Rounds = 100;
constexpr int MessagesPerRound = 200;

/// A table in the middle of a hand.
constexpr const char* Snapshot = R"({"c": 1, "t": 2, "table": {
    "id": 1042, "bet": 25000, "tf": 8, "tsc": 100, "jackpot": 1250000, "lobby": {"id": "2", "name": "Harbour Lights"},
    "seats": [
        {"id": 100017, "nick": "Robin Hale", "avatar": 12, "money": 184500, "level": 14, "country": "GB", "xp": 9120},
        {"id": 200001, "nick": "Marlow", "avatar": 41, "money": 5200000000, "level": 37, "country": "IE", "xp": 88450}],
    "game": {"state": 2, "turn": 1, "rem": 17250, "trem": 184000, "pass": false, "deck": 23, "ns": 30,
        "cards": [0, 1, 2, 17, 30, 43, 9, 22, 50, 52], "thrown": [5, 18, 44, 11, 27, 36, 3, 48], "scores": [37, 62]}}})";

// The time is for a round of 200 messages, not for one. The count cancels out in the ratio.
double Time(auto roundTrip) {
    return BestMicroseconds(Rounds, [&] {
        for (int i = 0; i < MessagesPerRound; ++i) {
            benchmark::DoNotOptimize(roundTrip());
        }
    });
}

} // namespace

int main() {
    const KW::Value ours = KW::Json::parse(Snapshot);
    KW::Codec codec;
    // DecodeBody takes a message without its header, so the first HeaderSize bytes are cut off.
    const auto viaCodec = [&] { return codec.DecodeBody(codec.Encode(ours)->Bytes().substr(KW::Codec::HeaderSize)); };

    const nlohmann::json theirs = nlohmann::json::parse(Snapshot);
    const auto viaMessagePack = [&] { return nlohmann::json::from_msgpack(nlohmann::json::to_msgpack(theirs)); };

    if (nlohmann::json::parse(KW::Json::stringify(viaCodec())) != viaMessagePack()) {
        fmt::print(stderr, "The two formats do not carry the same value\n");
        return 1;
    }
    // Above 1, the codec is the faster: 300 µs against 100 µs prints 3.00 x.
    fmt::print("codec.vs_msgpack {:.2f} x\n", Time(viaMessagePack) / Time(viaCodec));
}
