/*
 * Sends login, lobby and table requests without the usual screens, either by direct call or
 * through a table of methods that can be looked up by name. A call by name finds its entry, has
 * every argument checked against the declared kinds, and is then unpacked by position into the
 * real method. Login must succeed before the connection is opened with the host, ports and keys it
 * returned. Bad input on the named path ends in `std::invalid_argument`, before any request goes
 * out.
 */
#include "Game/Scripts/Table/Debug/DebugServer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Corvane/GameNetwork.h"
#include "Corvane/Http.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/ToModel.h"
#include "Game/Scripts/Table/TableManager.h"

DebugServer& DebugServer::Instance() {
    // The kept nodes are searched first, so an instance made in an earlier scene is found again
    // and no second one is added.
    if (auto* found = Scenes::KeptRoot().GetInChildren<DebugServer>()) {
        return *found;
    }
    Node& node = Scenes::Root().AddChild("DebugServer");
    Scenes::KeepAcrossLoads(node);
    return node.Add<DebugServer>();
}

void DebugServer::LoginNow() {
    // Nobody awaits the login: the call returns while it is still under way.
    Login(LoginType::None, std::nullopt).Forget();
}

Task<> DebugServer::Login(LoginType, std::optional<Dynamic> loginParams) {
    // A null map becomes an empty one here, so both lead to the same request.
    const LoginResult result = co_await Http::Auth(loginParams.value_or(Dynamic{}));
    // A failed login ends here without connecting, so an existing connection is not touched by
    // this method.
    if (!result.Success) {
        co_return;
    }
    Log::Info("::::::::::::Success:Corvane login");
    GameNetwork::Connect(result.GameHost, result.GamePorts(), result.PlayerId, result.DeviceKey,
                         result.PlayerSessionId);
}

void DebugServer::PlayWithBot() {
    GameNetwork::SendPlayNow(Dynamic{{"noShuffle", true}, {"bot", 0}});
}

void DebugServer::PlayNow1() {
    GameNetwork::SendPlayNow(Dynamic{});
}

void DebugServer::JoinLobby(const std::string& lobbyId) {
    GameNetwork::SendJoinLobby(lobbyId);
}

int DebugServer::TableFlags(bool straightGin, bool rushOn, bool jokerOn, bool privateOn) {
    // Each rule has its own bit, so they combine freely: straight gin with jokers is 1 | 8 = 9,
    // and all four give 15. The order of the parameters is not the order of the bits.
    return (straightGin ? StraightGin : 0) | (privateOn ? Private : 0) | (rushOn ? Rush : 0) | (jokerOn ? Jokers : 0);
}

void DebugServer::CreateTable(std::int64_t bet, int tableScore, bool straightGin, bool rushOn, bool jokerOn,
                              bool privateOn) {
    // The request names the lobby it is made in, so without a current one there is nothing to
    // send; the optional is dereferenced below.
    if (!Lobbies::CurrentLobbyId) {
        Log::Warning("CreateTable: the player is in no lobby");
        return;
    }
    GameNetwork::SendCreateTable(
        *Lobbies::CurrentLobbyId,
        Dynamic{{"bet", bet}, {"tsc", tableScore}, {"tf", TableFlags(straightGin, rushOn, jokerOn, privateOn)}});
}

void DebugServer::Leave(bool) {
    TableManager::GotoExitState();
}

void DebugServer::Refresh(bool) {
    // A refresh makes sense just where a table exists in the scene; elsewhere the call does
    // nothing.
    if (Scenes::Find<TableManager>()) {
        TableManager::GetTableRefresh();
    }
}

namespace {

using Kind = DebugMethod::Kind;

// Completes the sentence "x of y must be ..." in the error that `Invoke` throws.
std::string KindName(Kind kind) {
    switch (kind) {
    case Kind::Bool:
        return "true or false";
    case Kind::Int:
    case Kind::Long:
        return "a whole number";
    case Kind::Text:
        return "a text";
    case Kind::LoginType:
        return fmt::format("one of {}", fmt::join(LoginTypeNames(), ", "));
    case Kind::Map:
        return "a JSON object, or nothing";
    }
    return {};
}

// Tells whether the variant holds the type that the unpacking helpers will ask for. Numbers travel
// as 64 bits, so `Int` also needs a range check: 3000000000 fits `Long` but is refused for `Int`,
// which keeps the later narrowing cast exact.
bool Fits(Kind kind, const DebugArgument& argument) {
    switch (kind) {
    case Kind::Bool:
        return std::holds_alternative<bool>(argument);
    case Kind::Int: {
        const auto* number = std::get_if<std::int64_t>(&argument);
        return number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
    }
    case Kind::Long:
        return std::holds_alternative<std::int64_t>(argument);
    case Kind::Text:
        return std::holds_alternative<std::string>(argument);
    // Names are matched exactly, so "guest" is refused where "Guest" passes. `LoginKind` relies on
    // this check having found the name.
    case Kind::LoginType: {
        const auto* name = std::get_if<std::string>(&argument);
        return name && std::ranges::find(LoginTypeNames(), *name) != LoginTypeNames().end();
    }
    case Kind::Map:
        // Any text passes at this point; whether it is a JSON object is found out by `Map` when
        // the call is unpacked.
        return std::holds_alternative<std::string>(argument);
    }
    return false;
}

// This and the next two helpers throw if the index or the type is wrong, which the checks in
// `Invoke` rule out as long as an entry's lambda agrees with its parameter list.
bool Flag(const std::vector<DebugArgument>& arguments, size_t index) {
    return std::get<bool>(arguments.at(index));
}

std::int64_t Number(const std::vector<DebugArgument>& arguments, size_t index) {
    return std::get<std::int64_t>(arguments.at(index));
}

const std::string& Words(const std::vector<DebugArgument>& arguments, size_t index) {
    return std::get<std::string>(arguments.at(index));
}

LoginType LoginKind(const std::string& name) {
    const auto& names = LoginTypeNames();
    // The position in the list becomes the enum value, "Guest" giving 1, so the order of the names
    // matters.
    return static_cast<LoginType>(std::ranges::find(names, name) - names.begin());
}

/// Empty text is the null map.
std::optional<Dynamic> Map(const std::string& text) {
    if (text.find_first_not_of(" \t") == std::string::npos || text == "null") {
        return std::nullopt;
    }
    // Parser errors are rethrown as `std::invalid_argument`, the type that the other argument
    // checks use, with the parser's message kept.
    const JsonValue json = [&text] {
        try {
            return JsonValue::Parse(text);
        } catch (const std::exception& error) {
            throw std::invalid_argument(fmt::format("loginParams is not JSON: {}", error.what()));
        }
    }();
    // Valid JSON of another shape, such as `[1]` or `5`, is refused too. `{}` is accepted and
    // gives an empty map.
    if (!json.If<JsonValue::Object>()) {
        throw std::invalid_argument("loginParams must be a JSON object");
    }
    return FromJson<Dynamic>(json);
}

// Each entry ties a name and its parameters to a lambda that reads the arguments by index.
// Changing a method's parameters means changing the list and the indices together: `bet` is 0,
// `tableScore` 1 and the four flags 2 to 5.
std::vector<DebugMethod> Describe() {
    using P = DebugMethod::Parameter;
    const auto flag = [](std::string name) { return P{std::move(name), Kind::Bool}; };
    return {
        {"LoginNow", {}, [](DebugServer& server, const auto&) { server.LoginNow(); }},
        {"Login",
         {{"type", Kind::LoginType}, {"loginParams", Kind::Map}},
         [](DebugServer& server, const auto& arguments) {
             server.Login(LoginKind(Words(arguments, 0)), Map(Words(arguments, 1))).Forget();
         }},
        {"PlayWithBot", {}, [](DebugServer& server, const auto&) { server.PlayWithBot(); }},
        {"PlayNow1", {}, [](DebugServer& server, const auto&) { server.PlayNow1(); }},
        {"JoinLobby",
         {{"lobbyId", Kind::Text}},
         [](DebugServer& server, const auto& arguments) { server.JoinLobby(Words(arguments, 0)); }},
        {"CreateTable",
         {{"bet", Kind::Long},
          {"tableScore", Kind::Int},
          flag("straightGin"),
          flag("rushOn"),
          flag("jokerOn"),
          flag("privateOn")},
         [](DebugServer& server, const auto& arguments) {
             // The cast loses nothing, because `Fits` has already held `tableScore` to the range
             // of an int.
             server.CreateTable(Number(arguments, 0), static_cast<int>(Number(arguments, 1)), Flag(arguments, 2),
                                Flag(arguments, 3), Flag(arguments, 4), Flag(arguments, 5));
         }},
        {"Leave",
         {flag("sceneChange")},
         [](DebugServer& server, const auto& arguments) { server.Leave(Flag(arguments, 0)); }},
        {"Refresh",
         {flag("sceneChange")},
         [](DebugServer& server, const auto& arguments) { server.Refresh(Flag(arguments, 0)); }},
    };
}

} // namespace

void DebugMethod::Invoke(DebugServer& server, const std::vector<DebugArgument>& arguments) const {
    // The count is compared first, since the loop below indexes both lists with the same `i`.
    if (arguments.size() != parameters.size()) {
        throw std::invalid_argument(
            fmt::format("{} takes {} arguments, not {}", name, parameters.size(), arguments.size()));
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (!Fits(parameters[i].kind, arguments[i])) {
            throw std::invalid_argument(
                fmt::format("{} of {} must be {}", parameters[i].name, name, KindName(parameters[i].kind)));
        }
    }
    // Reached once all the arguments have passed, so a bad last argument cannot leave a call half
    // done.
    call(server, arguments);
}

const std::vector<DebugMethod>& DebugServerMethods() {
    // Built on first use and not changed afterwards, so the pointers that `FindDebugServerMethod`
    // hands out stay valid.
    static const std::vector<DebugMethod> methods = Describe();
    return methods;
}

const DebugMethod* FindDebugServerMethod(std::string_view name) {
    const auto& methods = DebugServerMethods();
    const auto found = std::ranges::find(methods, name, &DebugMethod::name);
    return found == methods.end() ? nullptr : &*found;
}

const std::vector<std::string>& LoginTypeNames() {
    // Serves three uses: the choices offered, the check in `Fits` and the index in `LoginKind`.
    static const std::vector<std::string> names{"None", "Guest", "Facebook", "Apple"};
    return names;
}
