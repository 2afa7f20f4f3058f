#pragma once

#include <string>
#include <string_view>

#include "LocalServer/Clock.h"
#include "LocalServer/LocalServer.h"

namespace server {

/// Lets a test step a server program's clock along with the frames of the clients that it runs, one line a request
/// and one line an answer:
///
///     poll              serves what has arrived                          ok
///     traffic PORT      the connection whose client end has that port   traffic OPEN RECEIVED SENT | traffic none
///     requests          the HTTP counts                                  requests RECEIVED ANSWERED HELD
///     advance MS        moves the clock on, then serves                  ok
///
/// A line it cannot read is answered with "error" and a reason, and changes nothing.
class StepControl {
public:
    /// The server must be stepped and read `Now()` as its clock.
    explicit StepControl(Millis start) : _now(start) {}

    Millis Now() const { return _now; }
    std::string Answer(LocalServer& server, std::string_view line);

private:
    Millis _now;
};

} // namespace server
