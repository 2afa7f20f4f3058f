#include "Game/Scripts/Lobby/TableList/TableListManager.h"

#include <algorithm>

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Corvane/Util/TypeExtensions.h"
#include "Game/Scripts/Lobby/TableList/TableListItem.h"
#include "Game/Scripts/Lobby/TableList/TableListScroll.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Game/Scripts/Util/UI/UIScrollSnapRect.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace {

/// The loaders show this long, so that the player sees that the list is fresh.
constexpr double LoaderTime = 0.2;
/// Page changes closer together than this join only the last lobby.
constexpr double LobbyChangePause = 0.2;
constexpr float ErrorHold = 1.2f;

bool CannotAfford(const Lobbies::Lobby::Parameters* lobby) {
    return lobby && Me::Player.Money < lobby->MinBet;
}

} // namespace

void TableListManager::OnOpen() {
    container->SetActive(true);
    _shownLobby.reset();
    HideBackground();
    for (size_t i = 0; i < std::min(lobbyNameLabels.size(), Lobbies::List.size()); ++i) {
        lobbyNameLabels[i]->SetString(Lobbies::List[i]->Name);
    }
    lobbySlider->OnPageSelection = {this, [this](int page) { OnLobbyChanged(page); }};
    JumpToCurrentLobby().Forget();
    Refresh();
    if (tableListRefreshFrequency > 0) {
        InvokeRepeating(
            *this, tableListRefreshFrequency, tableListRefreshFrequency, [this] { SendGetTableListUpdate(); },
            _polling.Renew());
    }
}

void TableListManager::OnClose() {
    lobbySlider->OnPageSelection = {};
    _polling.Cancel();
    ShowBackground();
    container->SetActive(false);
}

Task<> TableListManager::JumpToCurrentLobby() {
    const int lobby = TypeExtensions::ToInt(Lobbies::CurrentLobbyId);
    ShowLobbyBackground(lobby);
    co_await EndOfFrame();
    lobbySlider->SetSelectedPage(lobby, false);
}

void TableListManager::ShowLobbyBackground(int lobby) {
    if (backgroundColorImage && lobby >= 0 && lobby < std::ssize(backgroundColorSprites)) {
        backgroundColorImage->sprite = backgroundColorSprites[static_cast<size_t>(lobby)];
    }
}

void TableListManager::SendGetTableListUpdate() {
    if (IsOpen) {
        GameNetwork::SendGetTableList();
    }
}

void TableListManager::Refresh() {
    if (!IsOpen) {
        return;
    }
    // A fresh list of the lobby on show replaces the cards where they stand; another lobby starts at its first table.
    const bool inPlace = _shownLobby == Lobbies::CurrentLobbyId && _maskData.size() > 1;
    const int centred = inPlace ? _maskData[1] : 0;
    const int centredTable = inPlace ? _tableList[static_cast<size_t>(centred)].Id : 0;
    _shownLobby = Lobbies::CurrentLobbyId;
    const int listed = BuildRing();
    // The table in the middle stays there; when it has gone, its place does, within the tables listed.
    const auto found = std::ranges::find(_tableList, centredTable, &Lobbies::Table::Id);
    CentreOn(centredTable != 0 && found != _tableList.end() ? static_cast<int>(found - _tableList.begin())
                                                            : std::clamp(centred, 0, std::max(listed - 1, 0)));
    if (inPlace) {
        FillContent().Forget();
    } else {
        ShowLoadersThenFill().Forget();
    }
}

int TableListManager::BuildRing() {
    // The list held belongs to the lobby joined last, which is not the one on show when that one is out of reach.
    _tableList.clear();
    if (Lobbies::TableListLobbyId == Lobbies::CurrentLobbyId) {
        _tableList = Lobbies::CurrentLobbyTableList;
    }
    const auto listed = static_cast<int>(_tableList.size());
    const int panels = std::max(tableSlider->NumberOfPanels(), 1);
    while (std::ssize(_tableList) < panels) {
        _tableList.emplace_back();
    }
    return listed;
}

void TableListManager::CentreOn(int index) {
    // The table on the left of the middle first.
    const int n = static_cast<int>(_tableList.size());
    _maskData.clear();
    for (int k = 0; std::ssize(_maskData) < std::ssize(tableListItemArray); ++k) {
        _maskData.push_back((index - 1 + k + n) % n);
    }
}

Task<> TableListManager::ShowLoadersThenFill() {
    co_await ShowLoaders();
    co_await Delay(LoaderTime);
    co_await FillContent();
}

Task<> TableListManager::ShowLoaders() {
    co_await EndOfFrame();
    for (const int panel : {LeftPanel(), tableSlider->SelectedPanel(), RightPanel()}) {
        RefreshPanel(panel, -1);
    }
}

Task<> TableListManager::FillContent() {
    co_await EndOfFrame();
    if (_maskData.size() > 2) {
        RefreshPanel(LeftPanel(), _maskData[0]);
        RefreshPanel(tableSlider->SelectedPanel(), _maskData[1]);
        RefreshPanel(RightPanel(), _maskData[2]);
    }
}

void TableListManager::Scroll(bool toNext) {
    const int n = static_cast<int>(_tableList.size());
    if (n == 0) {
        return;
    }
    for (int& index : _maskData) {
        index = toNext ? (index + 1) % n : (index + n - 1) % n;
    }
    FillContent().Forget();
}

int TableListManager::LeftPanel() const {
    const int left = tableSlider->SelectedPanel() - 1;
    return left < 0 ? tableSlider->NumberOfPanels() - 1 : left;
}

int TableListManager::RightPanel() const {
    const int right = tableSlider->SelectedPanel() + 1;
    return right >= tableSlider->NumberOfPanels() ? 0 : right;
}

void TableListManager::RefreshPanel(int panelIndex, int dataIndex) {
    if (panelIndex < 0 || panelIndex >= std::min(tableSlider->NumberOfPanels(), int(tableListItemArray.size()))) {
        return;
    }
    locked->SetActive(CannotAfford(Lobbies::ParamsOf(TypeExtensions::ToInt(Lobbies::CurrentLobbyId))));
    TableListItem& item = *tableListItemArray[static_cast<size_t>(panelIndex)];
    if (dataIndex < 0 || dataIndex >= std::ssize(_tableList)) {
        item.Refresh(nullptr);
    } else {
        item.Refresh(&_tableList[static_cast<size_t>(dataIndex)]);
    }
}

void TableListManager::OnLobbyChanged(int id) {
    const CancellationToken token = _cts.Renew();
    Lobbies::CurrentLobbyId = std::to_string(id);
    ShowLobbyBackground(id);
    ShowLoaders().Forget();
    JoinAfterPause(id, token).Forget();
}

Task<> TableListManager::JoinAfterPause(int id, CancellationToken token) {
    // A newer change cancels this one, which ends here.
    co_await Delay(LobbyChangePause, token);
    if (CannotAfford(Lobbies::ParamsOf(id))) {
        Refresh();
    } else {
        GameNetwork::SendJoinLobby(std::to_string(id));
    }
}

void TableListManager::OnMoneyChanged() {
    if (!IsOpen) {
        return;
    }
    // Chips that open the lobby on show, or close it, count at once: its tables are asked for, or locked away.
    const int shown = TypeExtensions::ToInt(Lobbies::CurrentLobbyId);
    if (locked->ActiveSelf() != CannotAfford(Lobbies::ParamsOf(shown))) {
        JoinAfterPause(shown, _cts.Renew()).Forget();
    }
}

void TableListManager::OnErrorTableFull() {
    errorPanel->Play(ErrorHold);
}
