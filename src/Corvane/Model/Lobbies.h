#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Corvane/Model/Player.h"
#include "Corvane/Model/TableKind.h"
#include "Corvane/Util/Dynamic.h"

namespace KW {

/// The stake levels, the one that the player is in, and its tables.
class Lobbies {
public:
    struct Table : TableKind {
        int Id = 0;
        bool Playing = false;
        std::int64_t Bet = 0;
        int Score = 0;
        int Players = 0;
        std::int64_t Jackpot = 0;
        std::optional<Player> Seat0;
        std::optional<Player> Seat1;

        JsonFields JsonNames() {
            return {{"id", Id},           {"pl", Playing},  {"bet", Bet},     {"tf", Flag},    {"tsc", Score},
                    {"players", Players}, {"jcp", Jackpot}, {"seat0", Seat0}, {"seat1", Seat1}};
        }
    };

    struct Lobby {
        struct Parameters {
            int PoolFrequency = 0;
            std::int64_t MaxBet = 0;
            std::int64_t MinBet = 0;
            int MaxPlayers = 0;
            int TableListBetRatio = 0;
            int MaxScore = 0;
            bool NoDeal = false;
            std::int64_t EntryFee = 0;
            bool Highlight = false;
            std::string ScoreListString;
            int RequiredXp = 0;
            /// Games against the bot before a click on the lobby opens its table list.
            int BotPlayCount = 0;
            std::int64_t BetMoneyFactor = 0;
            int Order = 0;

            JsonFields JsonNames() {
                return {{"poolFreq", PoolFrequency},
                        {"maxBet", MaxBet},
                        {"minBet", MinBet},
                        {"maxPlayers", MaxPlayers},
                        {"tableListBetRatio", TableListBetRatio},
                        {"maxScore", MaxScore},
                        {"nodeal", NoDeal},
                        {"entry", EntryFee},
                        {"highlight", Highlight},
                        {"scoreList", ScoreListString},
                        {"xp", RequiredXp},
                        {"botPlayCount", BotPlayCount},
                        {"betMoneyFactor", BetMoneyFactor},
                        {"order", Order}};
            }

            /// The match scores to choose from; empty when the text is absent or malformed.
            std::vector<int> ScoreList() const;

            bool operator==(const Parameters&) const = default;
        };

        /// A number as text.
        std::string Id;
        std::string Name;
        bool Active = false;
        int OnlinePlayers = 0;
        Parameters Params;
        std::vector<Table> TableList;

        JsonFields JsonNames() {
            return {{"id", Id},
                    {"name", Name},
                    {"active", Active},
                    JsonAlias("total", OnlinePlayers),
                    JsonAlias("online", OnlinePlayers),
                    {"params", Params},
                    {"l", TableList}};
        }
    };

    struct RequestedTableList {
        std::vector<Table> TableList;

        JsonFields JsonNames() { return {{"pl", TableList}}; }
    };

    /// In the order of their ids, which the server counts from 0 without gaps. No entry is null.
    static inline std::vector<std::shared_ptr<Lobby>> List;
    /// Nothing until the player is in a lobby, and after a message that names none.
    static inline std::optional<std::string> CurrentLobbyId;
    static inline std::vector<Table> CurrentLobbyTableList;
    /// The lobby whose tables `CurrentLobbyTableList` holds: the one joined last. The current lobby differs from it
    /// while the player looks at a lobby that they cannot afford, and so have not joined.
    static inline std::string TableListLobbyId;
    /// Those with a free seat.
    static inline std::vector<Table> CurrentLobbyEligibleTableList;

    /// The lobbies of one list message.
    std::vector<Lobby> TempList;

    JsonFields JsonNames() { return {{"list", TempList}}; }

    static void UpdateList(const Dynamic& packet);
    /// Takes the lobby that the player has joined, with its tables.
    static void UpdateLobby(const Dynamic& packet);
    static void UpdateTableList(const Dynamic& packet);
    /// Replaces the lobby of the same id, or appends it. A lobby without an id is no lobby of the list.
    static void UpdateListItem(Lobby lobby);

    /// Null while `CurrentLobbyId` names no listed lobby.
    static std::shared_ptr<Lobby> CurrentLobby();
    /// Null when there is no lobby at that position, or the server has sent it without parameters.
    static const Lobby::Parameters* ParamsOf(int index);
    static int TotalOnlinePlayers();

private:
    static void SetTables(std::vector<Table> tables);
};

} // namespace KW
