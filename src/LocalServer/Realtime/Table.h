#pragma once

#include <functional>
#include <memory>

#include "LocalServer/Economy/Ledger.h"
#include "LocalServer/Realtime/Protocol.h"

namespace server {

class Sessions;
struct Levers;

/// Two seats and the matches played between them: the timers, the bot's pace, and who is told what.
class Table {
public:
    struct Services {
        Clock& clock;
        Random& random;
        Sessions& sessions;
        Profiles& profiles;
        Ledger& ledger;
        Levers& levers;
        /// Asked to take a player off the table, for too few chips or too many missed turns.
        std::function<void(int playerId, ErrorType reason)> evict;
        /// Runs one event of the table, and keeps the table as the event leaves it.
        std::function<void(Table& table, const std::function<void()>& event)> keep;
    };

    Table(const Services& services, int id, int lobby, const Rules& rules)
        : _services(services), _id(id), _lobby(lobby), _match(rules) {}

    /// Takes the preferred seat or else the other, which must then be free.
    void Sit(int playerId, int preferredSeat);
    /// Forfeits a running match.
    void StandUp(int playerId);
    /// Carries out a seated player's table action, or refuses it.
    void Act(int playerId, const Dynamic& action);
    void SendSnapshot(int playerId);
    /// Each goes to both players.
    void ShowSticker(int senderId, std::string_view sticker);
    void ShowGift(int senderId, int giftId);
    /// A table restored from its record stands still, every clock as it was, until this or its next event.
    void Resume();

    int Id() const { return _id; }
    int Lobby() const { return _lobby; }
    const Rules& GetRules() const { return _match.GetRules(); }
    Match& GetMatch() { return _match; }
    const Match& GetMatch() const { return _match; }
    const Seats& Players() const { return _seats; }
    int PlayerCount() const { return (_seats[0] != 0) + (_seats[1] != 0); }
    bool Has(int playerId) const { return playerId != 0 && (_seats[0] == playerId || _seats[1] == playerId); }
    bool HasPerson() const { return std::ranges::max(_seats) >= FirstPersonId; }
    int SeatOf(int playerId) const { return _seats[1] == playerId ? 1 : 0; }
    int OpponentOf(int playerId) const { return _seats[Other(SeatOf(playerId))]; }
    bool IsPlaying() const { return _phase == Phase::Playing; }
    bool IsHeld() const { return _held; }

private:
    friend struct TableRecord;

    enum class Phase {
        Waiting,
        /// Both are seated, and a deal is coming: of a match's first hand or of its next.
        Countdown,
        Playing,
    };

    void Seat(int playerId, int preferredSeat);
    void Unseat(int playerId);
    void Perform(int playerId, const Dynamic& action);

    /// Calls off every job of the phase or turn before.
    void Enter(Phase phase, Millis duration);
    void Later(Millis delay, std::function<void()> job);
    void Event(const std::function<void()>& event);
    /// The table's time, which stands still while it is held.
    Millis Now() const { return _held ? _heldSince : _services.clock.Now(); }
    Millis Remaining() const { return std::max<Millis>(_deadline - Now(), 0); }

    void StartCountdown(Millis duration);
    void ArmCountdown();
    void SetReady(int seat);
    /// Evicts whoever cannot start a match. True when both can.
    bool AdmitToMatch();
    void DealHand();
    void StartTurn(Millis extraTime = 0);
    /// The turn's timers; `extraTime` is what is left of the deal.
    void ArmTurn(Millis extraTime);
    void TryMove(int seat, Move move, const Dynamic& action);
    /// `forced` when the server makes the move for the player.
    void Play(Move move, bool forced);
    void MoveBot();
    void TimeOutTurn();
    void EndRush();
    void EndHand();

    void SendTo(int seat, const Dynamic& message);
    void SendToBoth(const Dynamic& message);
    Round& CurrentRound() { return _match.CurrentRound(); }

    const Services& _services;
    int _id;
    int _lobby;
    Match _match;
    Seats _seats{};
    std::array<bool, 2> _ready{};
    std::array<int, 2> _missedTurns{};
    /// The seat of the person who sat down first; a stacked deal's "player".
    int _hostSeat = 0;

    Phase _phase = Phase::Waiting;
    Millis _deadline = 0;
    Millis _rushDeadline = 0;
    /// Until then the clients are showing a hand's end, which a snapshot would cut short.
    Millis _showDeadline = 0;
    /// Jobs run only while the token that they were made with lives.
    std::shared_ptr<bool> _jobToken;
    bool _held = false;
    /// When the table was restored; the deadlines are moved on by the time that it was held.
    Millis _heldSince = 0;
};

} // namespace server
