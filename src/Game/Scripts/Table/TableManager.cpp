/*
 * Applies the server's table messages to the scene and sends the player's moves back. A snapshot
 * enters through Refresh, which rewrites the seats, cards, clocks and flags and then puts the
 * state machine back at initialState. A single move enters through GameUpdate, which changes only
 * the fields it concerns and calls a hook on the current state; the order of those two steps
 * differs by action and matters. Most static entry points reach the scene through _instance, so
 * they need OnCreate to have run. Once exitState is current, ChangeState lets nothing replace it,
 * and later snapshots are dropped.
 */
#include "Game/Scripts/Table/TableManager.h"

#include <utility>

#include "Corvane/GameNetwork.h"
#include "Corvane/GameNetworkError.h"
#include "Corvane/Managers/AnalyticEvents.h"
#include "Corvane/Model/LastPlayed.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Corvane/SocialNetwork.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/Missions/MissionNotification.h"
#include "Game/Scripts/Profile/ProfileCard.h"
#include "Game/Scripts/SceneLoader/SceneLoader.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/RushTimer/RushTimer.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatScore.h"
#include "Game/Scripts/Table/SeatLost/SeatLost.h"
#include "Game/Scripts/Table/States/InitialState.h"
#include "Game/Scripts/Table/States/TableExitState.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableInvite/TableInviteManager.h"
#include "Game/Scripts/Table/UI/TableTexture.h"
#include "Game/Scripts/Table/UI/UILayer.h"

namespace {

// Ids from here up map to seat animations counted from 0; see OnReceiveGift.
constexpr int FirstGiftId = 100;
constexpr int NoOpponent = 0;

// Puts the target and the action into the envelope that all of this class's moves share, then
// merges the move's own fields, such as the card number, into the same level.
void SendAction(TableAction action, const Dynamic& details = {}) {
    GameNetwork::SendCommand(GameNetwork::Update,
                             Dynamic{{"t", GameNetwork::TargetTable}, {"a", action}}.AddAll(details));
}

std::string LobbyName() {
    const auto lobby = Lobbies::CurrentLobby();
    return lobby ? lobby->Name : "";
}

/// Through `AnalyticEvents::GameComplete` or `GameIncomplete`.
void ReportMatchEnd(decltype(AnalyticEvents::GameComplete) report, const UILayer& table, bool won, float minutes) {
    // The round count is read from Me::Player at this moment, so callers that reset the gameplay
    // figures must report first.
    report(LobbyName(), table.straight, table.rush, table.joker, std::to_string(table.tableScore), won,
           Me::Player.RoundCount, minutes, std::to_string(table.tableBet), Me::Player.IsNewPlayer);
}

void AcknowledgeMoney() {
    Me::Player.OldMoney = Me::Player.Money;
}

} // namespace

// std::type_identity_t keeps the arguments out of deduction: Args comes from the hook's signature
// alone, and what the caller passes is converted to it. Without a current state the call is
// dropped, which is the case before the first snapshot.
template <class... Args>
void TableManager::TellState(void (GameStateBase::*hook)(Args...), std::type_identity_t<Args>... args) const {
    if (GameStateBase* state = CurrentState()) {
        (state->*hook)(args...);
    }
}

void TableManager::OnCreate() {
    _instance = this;
}

void TableManager::OnStart() {
    if (sceneLoader) {
        sceneLoader->ResetBeforeEnter();
    }
    // Wired before the snapshot is asked for, so that the deck counts that follow from it reach
    // the UI.
    cardLayer->OnDeckCountChanged = [this](int count, Vec3 top) { uiLayer->OnUpdateDeckCount(count, top); };
    tableTexture->SetTexture();
    GetTableRefresh();
}

void TableManager::OnApplicationPause(bool paused) {
    const Time::WallTime now = Time::Wall();
    if (paused) {
        Log::Info("Application has lost focus.");
        _secondsPassedWhenPaused = 0;
        _lastPausedTime = now;
        TellState(&GameStateBase::OnPause);
        return;
    }
    Log::Info("Application has gained focus.");
    // The exchange clears the stored time, so gaining focus without a pause before it measures now
    // - now = 0 rather than counting an old pause twice.
    const std::chrono::duration<float> away = now - std::exchange(_lastPausedTime, std::nullopt).value_or(now);
    // Wall time can be set back while the application is away: a pause at 12:00:30 and a return at
    // 12:00:10 would give -20 seconds, which becomes 0.
    _secondsPassedWhenPaused = std::max(away.count(), 0.0f);
    TellState(&GameStateBase::OnFocus, _secondsPassedWhenPaused);
}

GameStateBase* TableManager::CurrentState() const {
    return CurrentStateBase.As<GameStateBase>();
}

bool TableManager::IsLeaving() const {
    return CurrentState() == exitState.Get();
}

// The first request to leave passes this guard, because exitState is not current yet; from then on
// it stops every change made through here.
void TableManager::ChangeState(Ref<StateBase> state) {
    if (!IsLeaving()) {
        StateMachine::ChangeState(std::move(state));
    }
}

void TableManager::Refresh(const TableData& data) {
    if (IsLeaving()) {
        return;
    }
    // A snapshot without the player's own seat means there is no place at this table any more, so
    // the scene leaves before any of it is applied.
    if (!data.PlayerSeat) {
        GotoExitState();
        return;
    }
    ShowTableFacts(data);
    SeatPlayers(data);
    HandOverCards(data);
    remainingTime = data.RemainingTime;
    whoisTurn = data.WhoisTurn;
    passFlag = data.PassFlag;
    TakeRushTime(data.RushTableTime);

    // The seats, cards, clocks and pass flags above are already in place when the state is
    // entered, and its gameState must be too. Every snapshot restarts from this state, not just
    // the first.
    initialState->gameState = data.GameState;
    ChangeState(initialState);
    if (!_initialized) {
        OnFirstSnapshot(data);
    }
}

void TableManager::ShowTableFacts(const TableData& data) const {
    UILayer& ui = *uiLayer;
    ui.tableBet = data.TableBet;
    ui.tableScore = data.TableScore;
    ui.lobbyId = data.LobbyId;
    ui.isPrivate = data.IsPrivate;
    ui.jackpot = data.Jackpot;
    ui.straight = data.Straight;
    ui.joker = data.Joker;
    ui.rush = data.Rush;
    ui.Refresh();
}

void TableManager::SeatPlayers(const TableData& data) const {
    playerSeat->Player = data.PlayerSeat;
    // An opponent whose id is 0 or less is an empty chair, just like a missing one.
    opponentSeat->Player = data.OpponentSeat && data.OpponentSeat->Id > 0 ? data.OpponentSeat : std::nullopt;
    playerSeat->seatScore->score = data.PlayerNewScore;
    opponentSeat->seatScore->score = data.OpponentNewScore;
    playerSeat->seatScore->tableScore = data.TableScore;
    opponentSeat->seatScore->tableScore = data.TableScore;
}

void TableManager::HandOverCards(const TableData& data) const {
    cardLayer->playerHandCards = data.PlayerHandCards;
    cardLayer->discardedCards = data.DiscardedCards;
    cardLayer->remainingCardsInDeck = data.RemainingCardsInDeck;
    cardLayer->lastCardInDeck = data.LastCardInDeck;
    cardLayer->totalCardsInDeck = data.TotalCardsInDeck;
}

void TableManager::OnFirstSnapshot(const TableData& data) {
    if (sceneLoader) {
        sceneLoader->Enter();
    }
    _initialized = true;
    // PublishPresence below builds the location from this copy and sends nothing without it, so it
    // has to be stored first.
    _tableData = data;
    // Gives someone who joins in the middle of a match a start to measure from; OnNewGame sets it
    // again when a match begins here.
    _gameStartTime = Time::Wall();
    AnalyticEvents::TableJoin(LobbyName(), data.Straight, data.Rush, data.Joker, std::to_string(data.TableScore),
                              Source, std::to_string(data.TableBet));
    PublishPresence(data.OpponentSeat ? data.OpponentSeat->Id : NoOpponent);
}

void TableManager::TakeRushTime(float reported) {
    // A reported 0 leaves the last known rush time standing instead of clearing it.
    if (reported != 0) {
        rushTime = reported - RushTimer::RushTimeOffset;
    }
}

void TableManager::GameUpdate(const TableUpdateData& update) {
    TakeRushTime(update.RushTableTime);
    // A draw from the stock is held back because OnStockPick still needs the old top card while
    // the state handles the draw.
    if (update.Action != TableAction::PickFromDeck) {
        TakeStockTop(update);
    }
    switch (update.Action) {
    case TableAction::PickFromDeck:
        OnStockPick(update);
        break;
    case TableAction::PickFromThrowZone:
        // Taking the up-card ends the opening of the hand: CanPlayerPass and IsHandOpening are
        // false from here on.
        passFlag |= PassBit::UpCardTaken;
        TellState(&GameStateBase::OnPickFromThrow);
        break;
    case TableAction::ThrowCard:
        TakeTurn(update);
        TellState(&GameStateBase::OnThrowCard, update.CardNoToDiscard);
        break;
    case TableAction::Finish:
        OnHandEnded(update);
        break;
    case TableAction::SetTurn:
        TakeTurn(update);
        TellState(&GameStateBase::OnSetTurn);
        break;
    case TableAction::Pass:
        // Each side has its own bit: Played 0 sets 1 and Played 1 sets 2. An update that doesn't
        // name who passed leaves the flags alone but still moves the turn. The flags change before
        // the hook, so that the state can tell whether both have passed.
        passFlag |= update.NamesActor ? 1 << update.Played : 0;
        TakeTurn(update);
        TellState(&GameStateBase::OnPass);
        break;
    case TableAction::Ready:
        // False marks a readiness reported by the server; SendReady passes true for the player's
        // own.
        TellState(&GameStateBase::OnReady, false);
        break;
    case TableAction::NewGame:
        OnNewGame();
        break;
    default:
        // Actions without a case have still had their rush time and stock top taken above.
        break;
    }
}

// Callers run this before the state's hook, so that the hook finds the new turn and clock.
void TableManager::TakeTurn(const TableUpdateData& update) {
    remainingTime = update.RemainingTime;
    whoisTurn = update.WhoisTurn;
}

void TableManager::TakeStockTop(const TableUpdateData& update) const {
    // The server shows the stock's top card only to whoever draws next, and may do so with any move: after the
    // player's own draw it is hidden, and a take from the discard pile is what shows it again.
    if (update.LastCardInDeck >= 0) {
        cardLayer->lastCardInDeck = update.LastCardInDeck;
    }
}

void TableManager::OnStockPick(const TableUpdateData& update) const {
    // The state goes first: the layer's old top card is the one that was drawn.
    TellState(&GameStateBase::OnPickFromDeck, update.LastCardInDeck);
    // Counted from the pile itself, and only after the hook has had its chance to take the drawn
    // card off it.
    cardLayer->remainingCardsInDeck = cardLayer->deckPile->Count();
    // Unlike TakeStockTop, this stores a negative number too: the known top has just been drawn,
    // and keeping it would name a card that is no longer in the stock.
    cardLayer->lastCardInDeck = update.LastCardInDeck;
}

void TableManager::OnNewGame() {
    // Only a match's first hand starts its counters, its clock and its report.
    const bool scoreless = playerSeat->seatScore->score == 0 && opponentSeat->seatScore->score == 0;
    // Kept out of the condition below, where a true _matchOver would short-circuit it and leave
    // _dealtHere unset.
    const bool firstHere = !std::exchange(_dealtHere, true);
    // Joining at 0-0 starts a match with the first hand, while joining at 30-15 does not. A second
    // hand still at 0-0 is no new match, because firstHere is false by then. After a finished
    // match the next hand starts one whatever the seats show.
    const bool matchStarts = std::exchange(_matchOver, false) || (firstHere && scoreless);
    if (matchStarts) {
        Me::ResetGamePlay();
        _gameStartTime = Time::Wall();
    }
    // Stays set on initialState until that state is next entered, which in this class happens
    // through Refresh; no state changes here.
    initialState->showDealing = true;
    isGameOver = false;
    turnNumber = 0;
    AcknowledgeMoney();
    if (matchStarts) {
        const UILayer& table = *uiLayer;
        AnalyticEvents::GameStarted(LobbyName(), table.straight, table.rush, table.joker,
                                    std::to_string(table.tableScore), Source, std::to_string(table.tableBet),
                                    Me::Player.IsNewPlayer);
    }
}

void TableManager::OnHandEnded(const TableUpdateData& report) {
    // Returns before anything is applied, so that no score, play count or match end is taken from
    // half a report.
    if (!report.IsWholeReport) {
        Log::Warning("The end of the hand was reported without its kind, finisher or winner; asking for the table.");
        GetTableRefresh();
        return;
    }
    remainingTime = report.RemainingTime;
    HandOverEndCards(report);
    playerSeat->seatScore->score = report.PlayerNewScore;
    opponentSeat->seatScore->score = report.OpponentNewScore;
    // Only the hand that decides the match pays out: earnings of 500 end it, while 0 means another
    // hand follows.
    isGameOver = report.EarnedMoney > 0;

    const bool won = report.WinnerIndex == PlayerSide;
    LastPlayed::Add(opponentSeat->Player);
    Me::UpdatePlayCount(true);
    // The order is fixed from here: the match's figures are updated, then reported, and only then
    // reset.
    Me::UpdateGameplay(won ? 1 : 0, MinutesPlayed(), isGameOver);
    if (isGameOver) {
        ReportMatchEnd(AnalyticEvents::GameComplete, *uiLayer, won, Me::Player.GameDurationAsMinute);
        Me::ResetGamePlay();
        // Remembered until OnNewGame takes it, which then starts a new match although the seats
        // still hold the old scores.
        _matchOver = true;
    }
    // Called once the end cards, the scores and isGameOver are set, since they describe the hand
    // that the state is told about.
    TellState(&GameStateBase::OnGameFinished);
    turnNumber = 0;
    AcknowledgeMoney();
}

void TableManager::HandOverEndCards(const TableUpdateData& report) const {
    cardLayer->earnedMoney = report.EarnedMoney;
    cardLayer->earnedJackpot = report.EarnedJackpot;
    cardLayer->endCards = report.EndCards;
    cardLayer->layOffs = report.LayOffs;
    cardLayer->cardToBeFinishedWith = report.CardToBeFinishedWith;
    cardLayer->finisherIndex = report.FinisherIndex;
    cardLayer->winnerIndex = report.WinnerIndex;
    cardLayer->finishingType = report.FinishingType;
}

void TableManager::OnSitDown(const KW::Player& player, int remainingSeconds) {
    remainingTime = static_cast<float>(remainingSeconds);
    opponentSeat->Player = player;
    // Nobody is left to invite.
    if (tableInviteManager && tableInviteManager->IsOpen) {
        tableInviteManager->Close();
    }
    TellState(&GameStateBase::OnSitDown);
    PublishPresence(player.Id);
}

void TableManager::OnStandUp() {
    // Whoever sits down next begins a new match, even if the last one was broken off halfway.
    _matchOver = true;
    AcknowledgeMoney();
    // Emptied before the hook, so that the state already finds the chair free; OnRivalLeft, by
    // contrast, leaves the seat as it is.
    opponentSeat->Player.reset();
    TellState(&GameStateBase::OnStandUp);
    PublishPresence(NoOpponent);
}

void TableManager::OnRivalLeft() {
    _matchOver = true;
    TellState(&GameStateBase::OnRivalLeft);
    if (!uiLayer->SafeToLeave()) {
        // The one who stays is reported as the winner; GotoExitState reports false for a player
        // who walks out.
        ReportMatchEnd(AnalyticEvents::GameIncomplete, *uiLayer, true, Me::Player.GameDurationAsMinute);
    }
}

void TableManager::OnUpdateSeat(int playerId, const Dynamic& changes) {
    Seat& seat = playerSeat->Holds(playerId) ? *playerSeat : *opponentSeat;
    // The line above falls back to the opponent's seat for any id that isn't the player's, so an
    // id that neither seat holds has to be caught here.
    if (!seat.Holds(playerId)) {
        return;
    }
    // The changes are partial: a key that is missing leaves the seat's value as it was, the nick
    // included.
    if (changes.ContainsKey("money")) {
        seat.Player->Money = changes.ToLong("money");
    }
    if (changes.ContainsKey("avatar")) {
        seat.Player->AvatarId = changes.ToLong("avatar");
    }
    seat.Player->Nick = changes.ToString("name").value_or(seat.Player->Nick);
    seat.RefreshSitter();
    if (playerId == Me::Player.Id) {
        ShowOwnMoney();
    } else {
        seat.UpdateMoney(false);
    }
}

void TableManager::ShowOwnMoney() {
    // A claim or purchase under way shows its chips once its dialog has gone, when its watch ends.
    if (playerSeat && !Claims::MoneyWatch::AnyUnderWay()) {
        playerSeat->UpdateMoney(false);
        // The seat counts a rise up, so nothing is left for the lobby to count again.
        AcknowledgeMoney();
    }
}

void TableManager::OnTableChat(int senderId, const std::string& stickerId) {
    opponentSeat->Sticker(senderId, stickerId);
    playerSeat->Sticker(senderId, stickerId);
}

void TableManager::OnReceiveGift(int senderId, int giftId) {
    if (senderId == Me::Player.Id) {
        if (auto* gifts = Scenes::Find<StickerNGifts>()) {
            gifts->OnOwnGiftShown(giftId);
        }
    }
    // Gift 100 plays animation 0 and gift 103 animation 3; an id below 100 passes -1. The gift
    // panel above is given the unshifted id.
    const int animation = giftId < FirstGiftId ? -1 : giftId - FirstGiftId;
    opponentSeat->Gift(senderId, animation);
    playerSeat->Gift(senderId, animation);
}

void TableManager::OnInvitablePlayersReceived(Friends::FriendList players) const {
    if (tableInviteManager) {
        tableInviteManager->OnInvitablePlayersReceived(std::move(players));
    }
}

void TableManager::OnError(const GameNetworkError& error) {
    if (error.Type == GameNetwork::ErrLessBet || error.Type == GameNetwork::ErrTimeout) {
        // The server has put the player back into the lobby already; the player hears why before going there, unless
        // the table has not shown yet: its curtain would cover the dialog and take every press.
        if (seatLost && !IsLeaving() && _initialized) {
            // A card held in mid-drag is let go before dragging is switched off, so that none can
            // be played behind the dialog.
            cardLayer->CancelDragging(Card::Hidden, true);
            cardLayer->dragController->fullDisable = true;
            seatLost->Show(error.Type == GameNetwork::ErrTimeout ? SeatLost::Reason::Away
                                                                 : SeatLost::Reason::TooFewChips);
        } else {
            // The null command selects the other overload: no lobby is joined, as the server has
            // done that already, and no match report is sent.
            GotoExitState(nullptr);
        }
    } else if (error.Type == GameNetwork::ErrMonthlyLimit && profileCard) {
        profileCard->OnErrorMonthlyLimit();
    } else if (error.Type == GameNetwork::ErrUnexpected) {
        // Nothing here tells which request was refused, so both places that may be waiting for an
        // answer are told.
        if (auto* gifts = Scenes::Find<StickerNGifts>()) {
            gifts->OnRefused();
        }
        if (profileCard) {
            profileCard->OnRefused();
        }
    }
}

void TableManager::OnUpdateMe() {
    if (profileCard) {
        profileCard->OnSuccess();
    }
}

void TableManager::OnUpdateMission() {
    if (missionNotification) {
        missionNotification->Set();
    }
}

void TableManager::OnUpdateLobby() {
    TellState(&GameStateBase::OnUpdateLobby);
}

void TableManager::OnConnected() {
    if (!_initialized) {
        GetTableRefresh();
    }
}

void TableManager::SendPickCard(bool fromDeck) {
    if (!fromDeck) {
        // Set without waiting for the server's echo, so that passing is ruled out at once; the
        // echo in GameUpdate only sets the same bit again.
        passFlag |= PassBit::UpCardTaken;
    }
    SendAction(fromDeck ? TableAction::PickFromDeck : TableAction::PickFromThrowZone);
}

void TableManager::SendThrowCard(int cardNo) const {
    SendAction(TableAction::ThrowCard, {{"s", cardNo}});
}

void TableManager::SendFinish(const CardList& cards) const {
    SendAction(TableAction::Finish, {{"tbl", NumbersOf(cards)}});
}

void TableManager::SendHandData(const std::vector<int>& cardList) const {
    SendAction(TableAction::CardOrder, {{"vc", cardList}});
}

void TableManager::SendPass() const {
    SendAction(TableAction::Pass);
}

void TableManager::SendReady() {
    if (_instance) {
        _instance->TellState(&GameStateBase::OnReady, true);
    }
    SendAction(TableAction::Ready);
}

void TableManager::GetTableRefresh() {
    SendAction(TableAction::Refresh);
}

void TableManager::GotoExitState() {
    if (!_instance) {
        return;
    }
    // Leaving in the middle of a match is reported as a loss, and before the reset below clears
    // the figures.
    if (const UILayer& table = *_instance->uiLayer; !table.SafeToLeave()) {
        ReportMatchEnd(AnalyticEvents::GameIncomplete, table, false, _instance->MinutesPlayed());
    }
    Me::ResetGamePlay();
    GotoExitState([] {
        // Read when the exit state runs the command, not when it is queued.
        if (Lobbies::CurrentLobbyId) {
            GameNetwork::SendJoinLobby(*Lobbies::CurrentLobbyId);
        }
    });
}

void TableManager::GotoExitState(Callback<> command) {
    // Checked before the command is stored, so that a second request can't swap the command of an
    // exit already under way.
    if (_instance && !_instance->IsLeaving()) {
        _instance->exitState->Command = std::move(command);
        _instance->ChangeState(_instance->exitState);
    }
}

void TableManager::RushTimeOver() {
    if (_instance) {
        _instance->ChangeState(_instance->rushTimerEndState);
    }
}

std::int64_t TableManager::BetKept() {
    return _instance ? std::max<std::int64_t>(_instance->uiLayer->tableBet, 0) : 0;
}

std::int64_t TableManager::SpendableChips() {
    // With 5000 chips at a table with a bet of 1000, 4000 can be spent. The result is negative
    // when the balance is below the bet, so compare prices against it rather than treating it as
    // an amount.
    return Me::Player.Money - BetKept();
}

void TableManager::PublishPresence(int opponentId) const {
    // Friends read the lobby from the location's start: without one, it would be no location.
    if (_tableData && Lobbies::CurrentLobbyId) {
        // Reads like 12/3456/1000/78 for lobby, table, bet and opponent, and ends in /0 when
        // nobody sits opposite. Table and bet come from the first snapshot.
        const std::string location =
            fmt::format("{}/{}/{}/{}", *Lobbies::CurrentLobbyId, _tableData->Id, _tableData->TableBet, opponentId);
        SocialNetwork::SendPropertyUpdateForFriends({{"loc", location}});
    }
}

float TableManager::MinutesPlayed() const {
    // Fractions are kept: 90 seconds give 1.5.
    return std::chrono::duration<float, std::chrono::minutes::period>(Time::Wall() - _gameStartTime).count();
}
