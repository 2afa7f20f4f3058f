/*
 * Saves a table as JSON text and rebuilds it. Clocks are written as time left and turned back into
 * deadlines on reading, so a record does not depend on when it is read. Reading fills a fresh
 * table, then checks that its parts agree, and turns any exception into a logged warning and an
 * empty result. The restored table is held, with no timer armed, until it is resumed.
 */
#include "LocalServer/Realtime/TableRecord.h"

#include <map>

#include <nlohmann/json.hpp>

#include "LocalServer/Economy/Catalogue.h"
#include "Platform/Base/Log.h"

namespace server {

// The member names become the keys of the record, so renaming a member changes the format. Reading
// throws when a key is missing, which `Read` catches.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rules, bet, targetScore, flags)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Arrangement, melds, deadwood, points)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LayOff, card, meld, position)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(HandResult, ending, finisher, winner, points, finishCard, hands, layOffs)

namespace {

using Json = nlohmann::json;

/// Changed when a record written before could no longer be read as it was meant.
constexpr int RecordVersion = 1;

// An absent value is written as null, and `OptionalIn` turns null back into an absent value.
template <class T>
Json Optional(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

template <class T>
std::optional<T> OptionalIn(const Json& json) {
    return json.is_null() ? std::nullopt : std::optional(json.get<T>());
}

} // namespace

Json TableRecord::WriteRound(const Round& round) {
    return {
        {"knockLimit", round._knockLimit}, {"hands", round._hands},         {"taken", round._taken},
        {"stock", round._stock},           {"discards", round._discards},   {"turn", round._turn},
        {"passFlags", round._passFlags},   {"justTaken", round._justTaken}, {"result", Optional(round._result)},
    };
}

// Counts each card over both hands, the stock and the discards together, so a card that lies in
// two piles shows up as a duplicate.
bool TableRecord::HoldsSoundCards(const Round& round, const Rules& rules) {
    std::map<Card, int> counts;
    for (const Cards* pile : {&round._hands[0], &round._hands[1], &round._stock, &round._discards}) {
        for (const Card card : *pile) {
            ++counts[card];
        }
    }
    const int jokers = rules.Has(Rules::Jokers) ? 2 : 0;
    const auto isSound = [&](const auto& pair) {
        // `Joker` is the highest card value allowed. An ordinary card seen twice fails, 2 being
        // more than 1; a single joker fails in a game without jokers, 1 being more than 0.
        return pair.first >= 0 && pair.first <= Joker && pair.second <= (pair.first == Joker ? jokers : 1);
    };
    const auto isHandSize = [](const Cards& hand) {
        return std::ssize(hand) == HandSize || std::ssize(hand) == HandSize + 1;
    };
    return std::ranges::all_of(counts, isSound) && std::ranges::all_of(round._hands, isHandSize);
}

// The keys must match those in `WriteRound`. A missing one throws, and the whole record is then
// refused.
void TableRecord::ReadRound(const Json& json, Round& round) {
    json.at("knockLimit").get_to(round._knockLimit);
    json.at("hands").get_to(round._hands);
    json.at("taken").get_to(round._taken);
    json.at("stock").get_to(round._stock);
    json.at("discards").get_to(round._discards);
    json.at("turn").get_to(round._turn);
    json.at("passFlags").get_to(round._passFlags);
    json.at("justTaken").get_to(round._justTaken);
    round._result = OptionalIn<HandResult>(json.at("result"));
}

namespace {

bool IsSeat(int seat) {
    return seat == 0 || seat == 1;
}

} // namespace

std::string TableRecord::Write(const Table& table) {
    const Match& match = table._match;
    // For a held table this is the moment of its restore, so writing it again before it resumes
    // gives the same times left.
    const Millis now = table.Now();
    const Json json{
        {"version", RecordVersion},
        {"id", table._id},
        {"lobby", table._lobby},
        {"rules", match._rules},
        {"seats", table._seats},
        {"ready", table._ready},
        {"missedTurns", table._missedTurns},
        {"hostSeat", table._hostSeat},
        {"phase", static_cast<int>(table._phase)},
        {"turnLeft", table._deadline - now},
        {"rushLeft", table._rushDeadline - now},
        {"showLeft", std::max<Millis>(table._showDeadline - now, 0)},
        {"scores", match.scores},
        {"jackpot", match._jackpot},
        {"running", match._running},
        {"round", match._round ? WriteRound(*match._round) : Json()},
    };
    return json.dump();
}

bool TableRecord::FitsTogether(const Table& table) {
    const std::optional<Round>& round = table._match._round;
    const bool playing = table._phase == Table::Phase::Playing;
    const bool isLobby = table._lobby >= 0 && table._lobby < Catalogue::LobbyCount;
    // Only a table with two different players, at least one of them a person, is taken back. Play
    // needs a round, while a countdown before the first hand may lack one; a round that is there
    // is checked in either case.
    return isLobby && IsSeat(table._hostSeat) && table.PlayerCount() == 2 && table._seats[0] != table._seats[1] &&
           table.HasPerson() && (round || !playing) &&
           (!round || (IsSeat(round->_turn) && HoldsSoundCards(*round, table.GetRules())));
}

std::optional<Table> TableRecord::Read(const Table::Services& services, int tableId, const std::string& record) {
    try {
        const Json json = Json::parse(record);
        // Tested before the rest is read, since another version's fields may mean something else.
        if (json.at("version") != RecordVersion) {
            throw std::runtime_error("written by another version");
        }
        Table table(services, json.at("id").get<int>(), json.at("lobby").get<int>(), json.at("rules").get<Rules>());
        json.at("seats").get_to(table._seats);
        json.at("ready").get_to(table._ready);
        json.at("missedTurns").get_to(table._missedTurns);
        json.at("hostSeat").get_to(table._hostSeat);
        const int phase = json.at("phase").get<int>();
        table._phase = static_cast<Table::Phase>(phase);
        const Millis now = services.clock.Now();
        // A record with 12,000 ms left gives a deadline 12,000 ms from now, however long ago it
        // was written.
        table._deadline = now + json.at("turnLeft").get<Millis>();
        table._rushDeadline = now + json.at("rushLeft").get<Millis>();
        table._showDeadline = now + json.at("showLeft").get<Millis>();
        Match& match = table._match;
        json.at("scores").get_to(match.scores);
        json.at("jackpot").get_to(match._jackpot);
        json.at("running").get_to(match._running);
        if (const Json& round = json.at("round"); !round.is_null()) {
            // The round is built from an empty deal only to have an object to fill; `ReadRound`
            // then overwrites its fields.
            match._round.emplace(match._rules, Deal{});
            ReadRound(round, *match._round);
        }
        // The phase is checked as the number that was read, before `FitsTogether` relies on the
        // enum made from it. The id check keeps one table's record from being restored as
        // another's.
        if (table._id != tableId || phase < 0 || phase > static_cast<int>(Table::Phase::Playing) ||
            !FitsTogether(table)) {
            throw std::runtime_error("its parts do not fit together");
        }
        // Holding the table stops its clocks at `now`. No job is armed yet, which matters because
        // a job would keep the address of this local table, not of the one returned.
        table._held = true;
        table._heldSince = now;
        return table;
    } catch (const std::exception& error) {
        // Parse errors, missing keys, wrong types and the two throws above all end here, so a bad
        // record costs that table alone and not the caller.
        engine::Log::Warning("Server: kept table {} cannot be restored ({}); it is left as it was", tableId,
                             error.what());
        return std::nullopt;
    }
}

} // namespace server
