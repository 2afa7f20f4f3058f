#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Corvane/Util/Dynamic.h"

/// The words of the realtime protocol; docs/protocol.md tells how they are used.
namespace server {

using KW::Dynamic;
using KW::Value;
using KW::ValueList;

/// The values of "c".
namespace Command {
constexpr int Get = 0;
constexpr int Update = 1;
constexpr int Error = 2;
constexpr int SignOut = 4;
constexpr int Kill = 200;
constexpr int Ping = 201;
constexpr int Presence = 232;
constexpr int FriendList = 233;
constexpr int Friendship = 234;
constexpr int Nudge = 237;
constexpr int BlockedList = 238;
} // namespace Command

/// The values of an update's "t".
enum class Target { Lobbies, Lobby, Table, Player, Event, Invite };

/// The values of an error's "n".
enum class ErrorType { Unexpected = 1, TableFull = 8, TooFewChips = 10, Timeout = 12, MonthlyLimit = 102 };

/// A table action's "a" and a game update's "action", beyond those of `Move::Kind`.
namespace Action {
constexpr int SetTurn = 8;
constexpr int CardOrder = 9;
constexpr int Ready = 11;
constexpr int NewHand = 12;
constexpr int Refresh = 14;
} // namespace Action

Dynamic UpdateMessage(Target target, const Dynamic& entries);
Dynamic ErrorMessage(ErrorType type, std::string_view text);

// What a client sends is read strictly: an entry of the wrong kind counts as missing.

std::optional<std::int64_t> LongIn(const Dynamic& message, std::string_view key);
std::optional<int> IntIn(const Dynamic& message, std::string_view key);
std::optional<std::string> TextIn(const Dynamic& message, std::string_view key);
/// Empty unless the entry is a list of nothing but 32-bit numbers.
std::vector<int> IntsIn(const Dynamic& message, std::string_view key);

/// The message with its length before it; empty when it does not fit a frame.
std::string EncodeFrame(const Dynamic& message);
/// Nothing unless the frame's body is exactly one map.
std::optional<Dynamic> DecodeBody(std::string_view body);

} // namespace server
