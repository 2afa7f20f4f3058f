/*
 * Pages through the lobby cards and joins the selected lobby if the player can afford it. A
 * selection runs through SetPageSelection to JoinIfAffordable, where _selectionJoined keeps it
 * from being joined twice. Dragging fades the decorations out, and releasing brings them back.
 */
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBoxes.h"

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyBoxes/LobbyBox.h"

namespace {

constexpr float FadeDuration = 0.2f;
constexpr float GlowDelay = 0.15f;

} // namespace

void LobbyBoxes::OnStart() {
    for (const Node* card : pager->Content().Children()) {
        _lobbyBoxes.emplace_back(card->Get<LobbyBox>());
    }
    pager->OnPageSelection = {this, [this](int page) { SetPageSelection(page); }};
    Refresh();
}

void LobbyBoxes::Refresh() {
    if (_lobbyBoxes.empty()) {
        return;
    }
    const int last = static_cast<int>(_lobbyBoxes.size()) - 1;
    for (int page = 0; page <= last; ++page) {
        // Pages run opposite to lobby positions: with 5 cards, page 0 shows lobby 4 and page 4
        // shows lobby 0.
        _lobbyBoxes[page]->Refresh(last - page, tableListManager);
    }

    const int page = last - std::clamp(Value(Lobbies::CurrentLobbyId).ToInt(), 0, last);
    pager->SetSelectedPage(page);
    StopFades();
    boxShadow->SetAlpha(1);
    lightEffect->SetAlpha(1);
    // effectColors needs an entry for each page, or at() throws.
    colorEffect->SetTint(effectColors.at(page));
    // Reaches JoinIfAffordable even when the page is unchanged, so a lobby once too expensive is
    // joined by a later Refresh when the money suffices.
    SetPageSelection(page);
}

void LobbyBoxes::SetPageSelection(int page) {
    if (page != _selectedPage) {
        _selectedPage = page;
        Lobbies::CurrentLobbyId = _lobbyBoxes[page]->lobbyId;
        // Such as the lobby that leaving a table has just joined.
        _selectionJoined = GameNetwork::JoinedLobby() == Lobbies::CurrentLobbyId;
        // Keeps the alpha of the moment, because the page can change while a drag has the glow
        // faded out.
        colorEffect->SetTint(effectColors.at(page).WithAlpha(colorEffect->Alpha()));
    }
    JoinIfAffordable();
}

void LobbyBoxes::JoinIfAffordable() {
    const std::string& lobbyId = _lobbyBoxes[_selectedPage]->lobbyId;
    // An empty id means that the card was never bound to a lobby.
    if (_selectionJoined || lobbyId.empty()) {
        return;
    }
    const auto* parameters = Lobbies::ParamsOf(Value(lobbyId).ToInt());
    if (parameters && Me::Player.Money >= parameters->MinBet) {
        _selectionJoined = true;
        GameNetwork::SendJoinLobby(lobbyId);
    }
}

void LobbyBoxes::OnBeginDrag(const PointerEvent&) {
    StopFades();
    for (const Ref<Image>& decoration : {boxShadow, lightEffect, colorEffect}) {
        Tween::Alpha(decoration, 0, {FadeDuration});
    }
}

void LobbyBoxes::OnEndDrag(const PointerEvent&) {
    StopFades();
    const TweenSettings late{FadeDuration, Ease::InQuad, GlowDelay};
    Tween::Alpha(boxShadow, 1, {FadeDuration, Ease::InQuad});
    Tween::Alpha(lightEffect, 1, late);
    // The glow returns to the alpha of its page's colour, not to 1.
    Tween::Alpha(colorEffect, effectColors.at(pager->CurrentPage()).a, late);
}

void LobbyBoxes::StopFades() {
    for (const Ref<Image>& decoration : {boxShadow, lightEffect, colorEffect}) {
        Tween::StopAll(decoration);
    }
}
