#pragma once

#include <vector>

#include "Corvane/Model/Lobbies.h"
#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/Graphics/Sprite.h"

namespace engine {
class Image;
class Label;
} // namespace engine

class ErrorPulse;
class TableListItem;
class TableListScroll;
class UIScrollSnapRect;

/// The table browser: a pager of lobbies over a carousel of the current lobby's tables, which it asks the server for
/// again and again while it is open. An answer for the lobby on show refills the cards in place, keeping the table in
/// the middle where it is; another lobby starts at its first table.
class TableListManager final : public DialogBase {
public:
    /// One card on each panel of the table slider, in the same order.
    std::vector<Ref<TableListItem>> tableListItemArray;
    /// Seconds between two requests for the list; 0 or less asks only once.
    float tableListRefreshFrequency = 1;
    Ref<UIScrollSnapRect> lobbySlider;
    /// The names on the lobby slider's pages.
    std::vector<Ref<Label>> lobbyNameLabels;
    Ref<TableListScroll> tableSlider;
    /// Over the cards while the player cannot afford the lobby.
    Ref<Node> locked;
    Ref<Image> backgroundColorImage;
    /// By lobby position.
    std::vector<Sprite> backgroundColorSprites;
    /// Tells the player that the table has filled up.
    Ref<ErrorPulse> errorPanel;

    /// Refills the cards from the current lobby's tables; a lobby new to the cards shows the loaders first.
    void Refresh();
    void OnErrorTableFull();
    /// The player's chips changed, which may open the lobby on show or lock it.
    void OnMoneyChanged();
    /// The lobby slider turned to another page.
    void OnLobbyChanged(int id);
    /// Turns the ring of tables one step.
    void Scroll(bool toNext);
    void SendGetTableListUpdate();

    int LeftPanel() const;
    int RightPanel() const;
    /// Which of the tables each panel shows, from the left.
    const std::vector<int>& MaskData() const { return _maskData; }

private:
    void OnOpen() override;
    void OnClose() override;

    Task<> JumpToCurrentLobby();
    Task<> ShowLoadersThenFill();
    Task<> FillContent();
    Task<> ShowLoaders();
    Task<> JoinAfterPause(int id, CancellationToken token);
    /// Returns how many of its tables were listed; empty ones make up the rest.
    int BuildRing();
    /// The table at that index of the ring goes in the middle.
    void CentreOn(int index);
    void RefreshPanel(int panelIndex, int dataIndex);
    void ShowLobbyBackground(int lobby);

    std::vector<Lobbies::Table> _tableList;
    std::vector<int> _maskData;
    /// The lobby that the cards were last filled for.
    std::optional<std::string> _shownLobby;
    /// The lobby change that is waiting to be sent.
    CancellationSource _cts;
    CancellationSource _polling;
};
