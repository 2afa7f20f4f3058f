/*
 * Runs one two-seat table as a state machine that goes from waiting to a countdown, to play, and
 * back to a countdown after each hand. Sitting, leaving, acting and timer jobs all pass through
 * `Event`, which wakes a held table and hands the work to the `keep` service where there is one.
 * Each change of phase or turn goes through `Enter`, which kills the jobs armed before it, so
 * timers have to be armed after it. Messages are built after the new deadline is set, because they
 * carry the time left.
 */
#include "LocalServer/Realtime/Table.h"

#include <utility>

#include "LocalServer/Economy/Profiles.h"
#include "LocalServer/Game/Bot.h"
#include "LocalServer/Guarded.h"
#include "LocalServer/Levers.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Realtime/TableMessages.h"
#include "Platform/Base/Log.h"

namespace server {
namespace {

using TableMessages::GameUpdate;

constexpr Millis CountdownTime = 8 * Second;
constexpr Millis BothReadyDelay = 800;
/// Longer than the client's deal animation.
constexpr Millis DealTime = 5 * Second;
constexpr Millis TurnTime = 20 * Second;
/// The client stops taking moves when its clock shows the turn's end; a move sent just before is still let in.
constexpr Millis LateMoveGrace = Second;
constexpr Millis RushTime = 90 * Second;
/// Longer than the client's end-of-hand show; after a match, long enough for its result panel too.
constexpr Millis HandPause = 15 * Second;
constexpr Millis MatchPause = 30 * Second;
// Compared with `>` after counting, so five missed turns are forgiven and the sixth without a
// legal move in between evicts.
constexpr int MaxMissedTurns = 5;

constexpr Millis BotReadyDelay = 2 * Second;
constexpr Millis BotAnswerDelay = 500;
constexpr int BotMinThought = 900;
constexpr int BotMaxThought = 1700;

/// The values of a snapshot's "state".
constexpr int StateWaiting = 0;
constexpr int StateCountdown = 2;
constexpr int StatePlaying = 3;

} // namespace

void Table::Sit(int playerId, int preferredSeat) {
    Event([&] { Seat(playerId, preferredSeat); });
}

void Table::StandUp(int playerId) {
    Event([&] { Unseat(playerId); });
}

void Table::Act(int playerId, const Dynamic& action) {
    Event([&] { Perform(playerId, action); });
}

void Table::Seat(int playerId, int preferredSeat) {
    const int seat = _seats[preferredSeat] == 0 ? preferredSeat : Other(preferredSeat);
    // Asked before the seat is filled, so the first person replaces a house player as host: with a
    // house player in seat 0, a person who then takes seat 1 finds no person yet and makes
    // `_hostSeat` 1.
    if (!HasPerson()) {
        _hostSeat = seat;
    }
    _seats[seat] = playerId;
    _missedTurns[seat] = 0;
    // Two house players only make a table look busy.
    if (PlayerCount() == 2 && HasPerson()) {
        _ready = {};
        // Someone may take the free seat while the other client still shows a hand's end, so the
        // countdown lasts at least as long as that show: with 20 s of it left the countdown is 20
        // s, with 3 s left it is the usual 8 s.
        const Millis showLeft = _showDeadline - Now();
        StartCountdown(std::max(CountdownTime, showLeft));
        SendTo(Other(seat),
               UpdateMessage(Target::Table, {{"seat", _services.profiles.Card(playerId)}, {"rem", Remaining()}}));
        if (IsHouse(_seats[Other(_hostSeat)])) {
            // Has to follow `StartCountdown`, which would otherwise call this job off with the
            // older ones.
            Later(BotReadyDelay, [this] { SetReady(Other(_hostSeat)); });
        }
    }
    SendSnapshot(playerId);
}

void Table::Unseat(int playerId) {
    const int seat = SeatOf(playerId);
    // Read before `Enter`, which changes the phase that `IsPlaying` looks at.
    const bool betweenHands = _match.IsRunning() && !IsPlaying();
    Enter(Phase::Waiting, 0);
    if (_match.IsRunning()) {
        _showDeadline = 0;
        // The forfeit is settled while both ids are still in `_seats`; clearing the seat first
        // would leave the ledger without the loser.
        Guarded("settling a forfeit", [&] { _services.ledger.Settle(_seats, _match.Forfeit(seat), true); });
    }
    _seats[seat] = 0;
    // Whoever stays becomes the host, even when the guest is the one who left.
    _hostSeat = Other(seat);
    SendTo(Other(seat), UpdateMessage(Target::Table, {{"seat", seat}}));
    if (betweenHands) {
        // The show's deadline was cleared above, so the player who stays can be given the waiting
        // table at once.
        SendSnapshot(_seats[Other(seat)]);
    }
}

void Table::Perform(int playerId, const Dynamic& action) {
    const int seat = SeatOf(playerId);
    const int code = IntIn(action, "a").value_or(0);
    switch (code) {
    case Action::Refresh:
        SendSnapshot(playerId);
        break;
    case Action::Ready:
        SetReady(seat);
        break;
    case Action::CardOrder:
        // An order that crossed a move made by the server is stale, not wrong.
        if (IsPlaying()) {
            CurrentRound().Reorder(seat, IntsIn(action, "vc"));
        }
        break;
    default:
        // A code that is none of those above is taken as a move kind, and `TryMove` decides
        // whether it stands. A move sent without a card gets `NoCard`.
        TryMove(seat, {static_cast<Move::Kind>(code), IntIn(action, "s").value_or(NoCard)}, action);
    }
}

// The id must be that of a seated player: `SeatOf` answers 0 for anyone who is not in seat 1, and
// the seat decides whose hand goes into the message.
void Table::SendSnapshot(int playerId) {
    if (!_services.sessions.IsConnected(playerId)) {
        return;
    }
    ValueList seats;
    for (const int seated : _seats) {
        seats.push_back(seated != 0 ? _services.profiles.Card(seated) : Dynamic{{"id", 0}});
    }
    const Dynamic table{
        {"id", _id},
        {"lobby", Dynamic{{"id", std::to_string(_lobby)}}},
        {"params", Dynamic{{"bet", GetRules().bet}}},
        {"seats", seats},
        {"state", IsPlaying()                  ? StatePlaying
                  : _phase == Phase::Countdown ? StateCountdown
                                               : StateWaiting},
        {"turn", IsPlaying() ? CurrentRound().Turn() : 0},
        {"rem", Remaining()},
        {"game", TableMessages::PublicGame(_match, IsPlaying(), SeatOf(playerId))},
    };
    Dynamic board{{"cards", IsPlaying() ? CurrentRound().Hand(SeatOf(playerId)) : Cards()}};
    if (IsPlaying() && GetRules().Has(Rules::Rush)) {
        // Counts the deal as well, so it starts at 95 s, 5 for dealing and 90 for play.
        board.Set("trem", _rushDeadline - Now());
    }
    _services.sessions.Send(playerId, UpdateMessage(Target::Table, {{"table", table}, {"board", board}}));
}

void Table::ShowSticker(int senderId, std::string_view sticker) {
    const Dynamic chat{{"sender", Dynamic{{"id", senderId}}}, {"text", sticker}};
    SendToBoth(UpdateMessage(Target::Table, {{"chat", chat}}));
}

void Table::ShowGift(int senderId, int giftId) {
    const Dynamic gift{{"sender", Dynamic{{"id", senderId}}}, {"id", giftId}};
    SendToBoth(UpdateMessage(Target::Table, {{"gift", gift}}));
}

void Table::Enter(Phase phase, Millis duration) {
    _phase = phase;
    _deadline = _services.clock.Now() + duration;
    // Dropping the old token expires the weak pointers held by earlier jobs, which stay on the
    // clock but do nothing when they come due.
    _jobToken = std::make_shared<bool>();
}

void Table::Later(Millis delay, std::function<void()> job) {
    // The job holds the token weakly, since a shared copy would keep it alive and the job could
    // never be called off. The token is tested before `this` is touched, so a job that outlives
    // the table's token does not reach into the table.
    _services.clock.After(delay, [this, token = std::weak_ptr(_jobToken), job = std::move(job)] {
        if (!token.expired()) {
            Event(job);
        }
    });
}

// The steps of one event call the private methods, such as `Seat` and `Perform`, so that all their
// changes are kept together as one.
void Table::Event(const std::function<void()>& event) {
    // Whoever acts at a held table is back, and the table with them.
    Resume();
    if (_services.keep) {
        _services.keep(*this, event);
    } else {
        event();
    }
}

void Table::Resume() {
    if (!_held) {
        return;
    }
    // Every deadline moves on by the time away. Held at 1,000 with the deadline at 15,000 and
    // resumed at 61,000, the table gets the deadline 75,000 and still has 14 s left.
    const Millis away = _services.clock.Now() - _heldSince;
    // Must be cleared before timers are armed: while it is set, `Now` answers with the moment of
    // the restore, and `Remaining` would count the time away a second time.
    _held = false;
    _deadline += away;
    _rushDeadline += away;
    _showDeadline += away;
    // A restored table has no token yet, and a job made without one would never run.
    _jobToken = std::make_shared<bool>();
    if (_phase == Phase::Playing) {
        // What exceeds a full turn is the rest of the deal: with 23 s left the bot waits 3 s more
        // before it starts to think, with 12 s left nothing.
        ArmTurn(std::max<Millis>(Remaining() - TurnTime, 0));
    } else if (_phase == Phase::Countdown) {
        ArmCountdown();
        // The house player gets ready as it would have: soon in answer, or in its own time before a first hand.
        const int houseSeat = IsHouse(_seats[0]) ? 0 : 1;
        // Between the hands of a running match the house player waits for its opponent, and
        // `SetReady` arms its answer then, so no job is needed here.
        if (IsHouse(_seats[houseSeat]) && !_ready[houseSeat] && (_ready[Other(houseSeat)] || !_match.IsRunning())) {
            Later(_ready[Other(houseSeat)] ? BotAnswerDelay : BotReadyDelay,
                  [this, houseSeat] { SetReady(houseSeat); });
        }
    }
}

void Table::StartCountdown(Millis duration) {
    Enter(Phase::Countdown, duration);
    ArmCountdown();
}

void Table::ArmCountdown() {
    // The deal comes when the time is up, whether or not anybody got ready; being ready only
    // shortens the wait. Connection and chips are checked before a match's first hand, not between
    // its hands.
    Later(Remaining(), [this] {
        if (_match.IsRunning() || AdmitToMatch()) {
            DealHand();
        }
    });
}

void Table::SetReady(int seat) {
    // The phase is tested first, so a late press leaves `_ready` untouched. The exchange marks the
    // seat and also turns away a second press, which would otherwise be announced again.
    if (_phase != Phase::Countdown || std::exchange(_ready[seat], true)) {
        return;
    }
    SendTo(Other(seat), GameUpdate(Action::Ready, {{"played", seat}}));
    if (_ready[Other(seat)]) {
        // Can shorten the countdown but not stretch it: with 5 s left the deal comes in 800 ms,
        // with 300 ms left it still comes in 300. The new countdown also calls off the timer of
        // the old one.
        StartCountdown(std::min(BothReadyDelay, Remaining()));
    } else if (IsHouse(_seats[Other(seat)])) {
        Later(BotAnswerDelay, [this, seat] { SetReady(Other(seat)); });
    }
}

bool Table::AdmitToMatch() {
    // Walks a copy, because an eviction may empty a seat while the loop is running.
    for (const int playerId : Seats(_seats)) {
        // House players have no connection to lose, but they need chips for the bet like anyone
        // else.
        if (!IsHouse(playerId) && !_services.sessions.IsConnected(playerId)) {
            _services.evict(playerId, ErrorType::Timeout);
        } else if (!_services.ledger.Covers(playerId, GetRules().bet)) {
            _services.evict(playerId, ErrorType::TooFewChips);
        }
    }
    return PlayerCount() == 2;
}

void Table::DealHand() {
    std::deque<StackedDeal>& stacked = _services.levers.deals;
    if (stacked.empty()) {
        _match.DealHand(_services.random);
    } else {
        // Each stacked deal serves one hand and is used up in order; the host's seat tells which
        // side gets the cards meant for the player.
        _match.DealHand(Deal::Shuffle(GetRules(), _services.random, stacked.front(), _hostSeat));
        stacked.pop_front();
    }
    _ready = {};
    // The new hand ends the show, so that a refused move is answered with a snapshot again.
    _showDeadline = 0;
    // Set before `StartTurn`, which arms the rush timer from it. It stays fixed for the whole
    // hand.
    _rushDeadline = _services.clock.Now() + DealTime + RushTime;
    StartTurn(DealTime);
    SendToBoth(GameUpdate(Action::NewHand));
    SendSnapshot(_seats[0]);
    SendSnapshot(_seats[1]);
}

void Table::StartTurn(Millis extraTime) {
    Enter(Phase::Playing, extraTime + TurnTime);
    ArmTurn(extraTime);
}

void Table::ArmTurn(Millis extraTime) {
    if (GetRules().Has(Rules::Rush)) {
        // Armed anew each turn, because the change of turn calls off the one before. It counts to
        // the same deadline, so turns do not lengthen the rush.
        Later(_rushDeadline - _services.clock.Now(), [this] { EndRush(); });
    }
    // Comes due 21 s after an ordinary turn begins, and 26 s after a deal, when the 5 s of dealing
    // are added.
    Later(Remaining() + LateMoveGrace, [this] { TimeOutTurn(); });
    if (IsHouse(_seats[CurrentRound().Turn()])) {
        Later(extraTime + _services.random.Between(BotMinThought, BotMaxThought), [this] { MoveBot(); });
    }
}

void Table::TryMove(int seat, Move move, const Dynamic& action) {
    const bool legal = IsPlaying() && CurrentRound().IsLegal(seat, move);
    // A finish also brings the player's arrangement of the table, and is refused when `Reorder`
    // does not accept it. The order of the tests keeps an illegal finish from rearranging the
    // hand.
    if (legal && (move.kind != Move::Kind::Finish || CurrentRound().Reorder(seat, IntsIn(action, "tbl")))) {
        _missedTurns[seat] = 0;
        Play(move, false);
        return;
    }
    const std::string refusal = fmt::format("action {} (card {}) of player {} at table {}", static_cast<int>(move.kind),
                                            move.card, _seats[seat], _id);
    engine::Log::Warning("Server: refused {}", refusal);
    _services.levers.refusedMoves.Add(refusal);
    // The snapshot puts a client right that has already shown the refused move. During the show of
    // a hand's end the refusal is only logged and recorded.
    if (_services.clock.Now() >= _showDeadline) {
        SendSnapshot(_seats[seat]);
    }
}

void Table::Play(Move move, bool forced) {
    Round& round = CurrentRound();
    // Taken before the move is made, since a move may pass the turn on.
    const int seat = round.Turn();
    round.Play(seat, move);
    if (round.Result()) {
        EndHand();
        return;
    }
    if (round.Turn() != seat) {
        // Done before the messages, whose "rem" must be that of the new turn. A draw leaves the
        // turn where it is and starts no new clock, so drawing and throwing share the same 20 s.
        StartTurn();
    }
    const auto factsFor = [&](int recipient) {
        Dynamic facts{{"played", seat}, {"turn", round.Turn()}, {"rem", Remaining()}, {"sc", round.StockCount()}};
        // The card is named only for a throw. For any other move both players get `NoCard`, so a
        // draw does not give the drawn card away here.
        return facts.AddAll(
            {{"ns", round.NextStockCardFor(recipient)}, {"card", move.kind == Move::Kind::Throw ? move.card : NoCard}});
    };
    SendTo(Other(seat), GameUpdate(static_cast<int>(move.kind), factsFor(Other(seat))));
    // The client has already shown its own throw, and its own draw from the pile.
    if (move.kind == Move::Kind::Throw && !forced) {
        SendTo(seat, GameUpdate(Action::SetTurn, factsFor(seat)));
    } else if (move.kind != Move::Kind::DrawDiscard) {
        // A forced throw comes here too: the server chose it, so the mover's client has not shown
        // it yet.
        SendTo(seat, GameUpdate(static_cast<int>(move.kind), factsFor(seat)));
    }
    // Dealt again at once, in the same breath as the last throw, so that nobody acts in a hand that is over.
    if (round.IsVoid()) {
        DealHand();
    }
}

void Table::MoveBot() {
    if (_services.levers.botIdle) {
        // An idle bot looks again every 900 ms while the turn's own timer runs on, so the turn can
        // still time out.
        Later(BotMinThought, [this] { MoveBot(); });
        return;
    }
    Move move = Bot::Choose(CurrentRound());
    if (std::deque<Move>& script = _services.levers.botScript; !script.empty()) {
        // A scripted move that is not legal now gives way to the bot's own choice, and is used up
        // all the same.
        move = CurrentRound().IsLegal(CurrentRound().Turn(), script.front()) ? script.front() : move;
        script.pop_front();
    }
    Play(move, false);
    // After a draw the bot still has to throw, and thinks again first. The draw kept the turn, so
    // the token is unchanged and this job stays alive; when the turn passes, `StartTurn` arms
    // whatever comes next.
    if (IsPlaying() && CurrentRound().HasDrawn()) {
        Later(_services.random.Between(BotMinThought, BotMaxThought), [this] { MoveBot(); });
    }
}

void Table::TimeOutTurn() {
    const int seat = CurrentRound().Turn();
    if (!IsHouse(_seats[seat]) && ++_missedTurns[seat] > MaxMissedTurns) {
        _services.evict(_seats[seat], ErrorType::Timeout);
        return;
    }
    // A missed turn may need more than one move, such as a draw and then a throw, so the server
    // goes on until the turn passes.
    while (CurrentRound().Turn() == seat) {
        Play(Bot::ChooseForAbsent(CurrentRound()), true);
    }
}

void Table::EndRush() {
    if (CurrentRound().HasDrawn()) {
        Play(Bot::ChooseForAbsent(CurrentRound()), true);
    }
    // Has to come before `EndHand`, which reads the round's result.
    CurrentRound().CallTime();
    EndHand();
}

void Table::EndHand() {
    const std::optional<Payout> payout = _match.ScoreHand();
    // A payout exists only when the hand decided the match, and brings the longer pause. The
    // countdown is started before the report is built, because the report tells the time left.
    StartCountdown(payout ? MatchPause : HandPause);
    // Kept apart from `_deadline`: when both get ready early the countdown shrinks, while the show
    // keeps its own end until the next deal clears it.
    _showDeadline = _deadline;
    if (payout) {
        _services.ledger.Settle(_seats, *payout, false);
    }
    SendToBoth(TableMessages::EndReport(_match, payout, Remaining()));
    _services.ledger.RecordHand(_seats, *CurrentRound().Result(), payout.has_value());
}

void Table::SendTo(int seat, const Dynamic& message) {
    _services.sessions.Send(_seats[seat], message);
}

void Table::SendToBoth(const Dynamic& message) {
    SendTo(0, message);
    SendTo(1, message);
}

} // namespace server
