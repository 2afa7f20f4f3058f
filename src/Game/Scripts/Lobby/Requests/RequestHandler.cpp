/*
 * Fills a banner from a request and plays its fade. ShowRequest returns the sequence, so that the
 * caller can wait for it, and keeps a copy with which CloseRequest can end it early. Both the
 * natural end and an early one go through CloseRequest, which leaves the banner transparent and
 * inactive. AcceptChallenge acts on the challenge that was filled in last.
 */
#include "Game/Scripts/Lobby/Requests/RequestHandler.h"

#include <algorithm>

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/Base/Parsing.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

constexpr float FadeDuration = 1;
/// Played once after the fade in and once more before the fade out.
constexpr float HalfStay = 1;

std::string NameOf(FriendNotificationType type) {
    switch (type) {
    case FriendNotificationType::FriendRequest:
        return "FriendRequest";
    case FriendNotificationType::Online:
        return "Online";
    case FriendNotificationType::Offline:
        return "Offline";
    case FriendNotificationType::NewMessage:
        return "NewMessage";
    default:
        return "None";
    }
}

} // namespace

Sequence RequestHandler::ShowRequest(Request request) {
    // Filling is the first step of the sequence, ahead of the fade, so that the container is
    // active with its new content before it becomes visible.
    _sequence = Sequence::Create(this)
                    .ChainCallback([this, request = std::move(request)] { Fill(request); })
                    .Chain(GenerateSequence())
                    .OnComplete([this] { CloseRequest(); });
    return _sequence;
}

Sequence RequestHandler::GenerateSequence() {
    // The second cycle runs the first backwards: 1 s fade in, 1 s stay, then 1 s stay and 1 s fade
    // out, 4 s in all.
    return Sequence::Create(this, 2, CycleMode::Rewind)
        .Chain(Tween::Alpha(itemCanvasGroup, 1, {FadeDuration}).From(0))
        .ChainDelay(HalfStay);
}

void RequestHandler::CloseRequest() {
    _sequence.Stop();
    ResetObj();
}

void RequestHandler::ResetObj() {
    itemCanvasGroup->SetAlpha(0);
    container->SetActive(false);
}

void RequestHandler::AcceptChallenge() {
    container->SetActive(false);
    // The banner is already hidden by now, so a player with less money than the bet just sees it
    // go. A balance equal to the bet is enough.
    if (Me::Player.Money >= _challengeRequest.Bet) {
        LobbyManager::GotoExitState(
            [location = _challengeRequest.Location.value_or("")] { GameNetwork::SendSitDownByLocation(location, 0); });
    }
}

void RequestHandler::Fill(const Request& request) {
    ResetObj();
    // RequestManager picks the handler by the same test, so a handler needs only the fields of its
    // own kind to be set.
    if (request.RequestPriorty() > 0) {
        FillChallenge(request);
    } else {
        frindRequestText->Set(Text("Requests.friendNotice").With(NameOf(request.NotificationType())).Format());
    }
    container->SetActive(true);
}

void RequestHandler::FillChallenge(const Request& request) {
    // Kept for AcceptChallenge, which runs later from a button and needs the bet and the location.
    _challengeRequest = request;
    const int lobby = ParseNumber<int>(request.LobbyId().value_or("")).value_or(0);
    const int lastPicture = static_cast<int>(lobbySpites.size()) - 1;
    // A missing or unreadable id counts as 0, and others are held to the list: with five pictures,
    // id 9 shows picture 4. The list must hold at least one picture.
    lobbyImg->sprite = lobbySpites.at(static_cast<size_t>(std::clamp(lobby, 0, lastPicture)));
    avatar->SetId(request.AvatarId);
    level->Set(request.Level);
    bet->Set(request.Bet);
    jackpot->Set(request.Jackpot);
    score->Set(request.Score);
    nick->SetString(request.Nick);
    gameType->Set(request.Flag & TableKind::StraightGinBit);
    rushIcon->SetActive(request.Rush());
    jokerIcon->SetActive(request.Joker());
}
