#pragma once

namespace KW {

/// How a player stands to the one who is signed in.
enum class Relation { Me = -1, RequestSent, Friend, Blocked, RespondToRequest, None, Invitable };

} // namespace KW
