#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Corvane/SettingsManager.h"
#include "Corvane/Util/Dynamic.h"
#include "Game/Prelude.h"
#include "Game/Scripts/Table/Debug/DebugData.h"

class TableManager;

/// Drives the game servers by hand, past the login and lobby screens: signs in as a guest and connects, asks for games,
/// joins a lobby, creates a table with chosen rules, and leaves or refreshes the table. The debug panel and the
/// driver's `invoke` call its methods through `Methods`.
class DebugServer final : public Component {
public:
    // Looked at in the panel; no method reads them.
    std::shared_ptr<DebugData> debugData;
    Ref<TableManager> tableManager;

    /// The create-table flags, as the lobby's create-table dialog sends them.
    enum TableFlag : int { StraightGin = 1, Private = 2, Rush = 4, Jokers = 8 };

    /// The one in the kept nodes, made the first time it is asked for.
    static DebugServer& Instance();

    void LoginNow();
    /// `type` is not used. A null map signs in as a guest with this device's fingerprint and key.
    Task<> Login(LoginType type, std::optional<Dynamic> loginParams);
    void PlayWithBot();
    void PlayNow1();
    void JoinLobby(const std::string& lobbyId);
    void CreateTable(std::int64_t bet, int tableScore, bool straightGin, bool rushOn, bool jokerOn, bool privateOn);
    /// Leaves the table for its lobby; nothing happens outside a table. The argument is not used.
    void Leave(bool sceneChange);
    /// Asks for the table's snapshot again. The argument is not used.
    void Refresh(bool sceneChange);

    static int TableFlags(bool straightGin, bool rushOn, bool jokerOn, bool privateOn);
};

/// An argument of a `DebugServer` method, as a panel field or the driver gives it.
using DebugArgument = std::variant<bool, std::int64_t, std::string>;

/// One public method of `DebugServer`, with what its parameter fields hold.
struct DebugMethod {
    enum class Kind { Bool, Int, Long, Text, LoginType, Map };
    struct Parameter {
        std::string name;
        Kind kind;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::function<void(DebugServer&, const std::vector<DebugArgument>&)> call;

    /// Checks the arguments against the parameters and calls the method. Throws `std::invalid_argument` with the
    /// parameter at fault.
    void Invoke(DebugServer& server, const std::vector<DebugArgument>& arguments) const;
};

/// In declaration order.
const std::vector<DebugMethod>& DebugServerMethods();
/// Null when there is none of that name.
const DebugMethod* FindDebugServerMethod(std::string_view name);
/// The names of the login kinds, as a parameter field offers them.
const std::vector<std::string>& LoginTypeNames();
