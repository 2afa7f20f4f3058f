/*
 * Turns match state into the messages that a table sends: small updates, the game part of a
 * snapshot, and the report of a finished hand. Nothing here changes the match; the table decides
 * when each is sent and to whom.
 */
#include "LocalServer/Realtime/TableMessages.h"

#include <fmt/format.h>

namespace server::TableMessages {
namespace {

std::vector<int> Scores(const Match& match) {
    return {match.scores.begin(), match.scores.end()};
}

} // namespace

Dynamic GameUpdate(int action, const Dynamic& entries) {
    return UpdateMessage(Target::Table, {{"action", action}}).AddAll(entries);
}

Dynamic PublicGame(const Match& match, bool playing, int seat) {
    // Without a running match the scores read 0 and 0, while the report below gives the match's
    // scores as they stand.
    Dynamic game{
        {"scs", match.IsRunning() ? Scores(match) : std::vector{0, 0}},
        {"tsc", match.GetRules().targetScore},
        {"tf", match.GetRules().flags},
        {"jackpot", match.Jackpot()},
    };
    // The round is read only during play, so a snapshot taken between hands carries no piles.
    if (playing) {
        const Round& round = match.CurrentRound();
        game.AddAll({
            {"ns", round.NextStockCardFor(seat)},
            {"sc", round.StockCount()},
            {"thrown", round.Discards()},
            {"pf", round.PassFlags()},
        });
    }
    return game;
}

Dynamic EndReport(const Match& match, const std::optional<Payout>& payout, Millis pause) {
    // The hand must be over: the result is read without a test.
    const HandResult& result = *match.CurrentRound().Result();
    Dynamic report{
        {"fn", result.ending},
        {"kn", result.finisher},
        {"ws", result.winner},
        {"s", result.finishCard},
        {"scs", Scores(match)},
        {"mny", payout ? payout->bet : 0},
        {"jcp", payout ? payout->jackpot : 0},
        {"rem", pause},
    };
    for (const int seat : {0, 1}) {
        report.Set(fmt::format("per{}", seat), result.hands[seat].melds);
        report.Set(fmt::format("dw{}", seat), result.hands[seat].deadwood);
    }
    // Each laid-off card is a key in two maps. Card 17 put on meld 2 at position 3 gives "17": 2
    // in "mv" and "17": 3 in "mvp".
    Dynamic meldOfCard;
    Dynamic positionOfCard;
    for (const LayOff& layOff : result.layOffs) {
        meldOfCard.Set(std::to_string(layOff.card), layOff.meld);
        positionOfCard.Set(std::to_string(layOff.card), layOff.position);
    }
    report.AddAll({{"mv", meldOfCard}, {"mvp", positionOfCard}});
    // Sent as a finish however the hand ended; "fn" tells the ending.
    return GameUpdate(static_cast<int>(Move::Kind::Finish), report);
}

} // namespace server::TableMessages
