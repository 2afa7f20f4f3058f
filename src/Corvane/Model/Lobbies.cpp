/*
 * Merges the server's lobby messages into one list and holds the tables of the lobby joined last.
 * `UpdateList` and `UpdateLobby` both store lobbies through `UpdateListItem`, which matches them
 * by id. `SetTables` fills the full and the eligible table lists together, so the two stem from
 * the same message.
 */
#include "Corvane/Model/Lobbies.h"

#include <algorithm>

#include "Corvane/Model/Saturate.h"
#include "Corvane/ToModel.h"
#include "Corvane/Util/TypeExtensions.h"
#include "Platform/Base/Parsing.h"

namespace KW {

std::vector<int> Lobbies::Lobby::Parameters::ScoreList() const {
    return ParseNumberList(ScoreListString).value_or(std::vector<int>());
}

void Lobbies::UpdateList(const Dynamic& packet) {
    for (Lobby& lobby : ToModel<Lobbies>(packet).TempList) {
        UpdateListItem(std::move(lobby));
    }
    // Sorted as numbers, because as text "10" would come before "2". A lobby that the message
    // leaves out stays listed.
    std::ranges::stable_sort(List, {}, [](const auto& lobby) { return TypeExtensions::ToInt(lobby->Id); });
}

void Lobbies::UpdateLobby(const Dynamic& packet) {
    auto lobby = ToModel<Lobby>(packet);
    CurrentLobbyId = packet.ContainsKey("id") ? std::optional(lobby.Id) : std::nullopt;
    TableListLobbyId = lobby.Id;
    // Has to come before the move on the next line, which gives the lobby's tables away.
    SetTables(lobby.TableList);
    UpdateListItem(std::move(lobby));
}

void Lobbies::UpdateTableList(const Dynamic& packet) {
    SetTables(ToModel<RequestedTableList>(packet).TableList);
}

void Lobbies::UpdateListItem(Lobby lobby) {
    // Listed as lobby "", it would be counted among the players online and sorted in beside lobby 0, where it pushes
    // each later lobby out of the place that its id names.
    if (lobby.Id.empty()) {
        return;
    }
    const auto listed = std::ranges::find(List, lobby.Id, &Lobby::Id);
    auto& place = listed == List.end() ? List.emplace_back() : *listed;
    // A new record takes the place of the old one, so a holder of the old pointer keeps the old
    // values.
    place = std::make_shared<Lobby>(std::move(lobby));
}

std::shared_ptr<Lobbies::Lobby> Lobbies::CurrentLobby() {
    if (!CurrentLobbyId) {
        return nullptr;
    }
    const auto listed = std::ranges::find(List, *CurrentLobbyId, &Lobby::Id);
    return listed == List.end() ? nullptr : *listed;
}

const Lobbies::Lobby::Parameters* Lobbies::ParamsOf(int index) {
    // Parameters that all equal their defaults count as not sent. The pointer returned below leads
    // into the listed record, so do not keep it across an update.
    if (index < 0 || index >= std::ssize(List) || List[index]->Params == Lobby::Parameters{}) {
        return nullptr;
    }
    return &List[index]->Params;
}

int Lobbies::TotalOnlinePlayers() {
    std::int64_t total = 0;
    for (const auto& lobby : List) {
        total += lobby->OnlinePlayers;
    }
    return Saturate(total);
}

void Lobbies::SetTables(std::vector<Table> tables) {
    CurrentLobbyTableList = tables;
    // The full list was copied first; here a table goes only when both seats are taken.
    std::erase_if(tables, [](const Table& table) { return table.Seat0 && table.Seat1; });
    CurrentLobbyEligibleTableList = std::move(tables);
}

} // namespace KW
