#pragma once

#include <optional>

#include "LocalServer/Clock.h"
#include "LocalServer/Game/Match.h"
#include "LocalServer/Realtime/Protocol.h"

/// How a match's cards and results are written in messages.
namespace server::TableMessages {

Dynamic GameUpdate(int action, const Dynamic& entries = {});

/// A snapshot's "game": what the player in `seat` may see. It shows cards only while `playing`.
Dynamic PublicGame(const Match& match, bool playing, int seat);

/// The report of the match's finished hand. `pause` is the time until the next deal.
Dynamic EndReport(const Match& match, const std::optional<Payout>& payout, Millis pause);

} // namespace server::TableMessages
