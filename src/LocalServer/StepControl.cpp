#include "LocalServer/StepControl.h"

#include <charconv>

#include <fmt/format.h>

namespace server {
namespace {

/// The longest single step: a day, far more than any test waits, and far from overflowing.
constexpr Millis LongestStep = Day;

/// The number after `command` and a space, when the line is exactly that.
template <class Number>
std::optional<Number> Argument(std::string_view line, std::string_view command) {
    if (!line.starts_with(command) || line.size() <= command.size() + 1 || line[command.size()] != ' ') {
        return std::nullopt;
    }
    const std::string_view digits = line.substr(command.size() + 1);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string StepControl::Answer(LocalServer& server, std::string_view line) {
    if (line == "poll") {
        server.Poll();
        return "ok";
    }
    if (line == "requests") {
        const HttpTraffic traffic = server.Requests();
        return fmt::format("requests {} {} {}", traffic.received, traffic.answered, traffic.held);
    }
    if (const auto port = Argument<int>(line, "traffic")) {
        const std::optional<SocketTraffic> traffic = server.Traffic(*port);
        return traffic ? fmt::format("traffic {:d} {} {}", traffic->open, traffic->bytesReceived, traffic->bytesSent)
                       : "traffic none";
    }
    if (const auto step = Argument<Millis>(line, "advance")) {
        if (*step < 0 || *step > LongestStep) {
            return fmt::format("error a step runs from 0 to {} ms", LongestStep);
        }
        // What has arrived was sent before the clock moved.
        server.Poll();
        _now += *step;
        server.Poll();
        return "ok";
    }
    return fmt::format("error unknown request \"{}\"", line.substr(0, 40));
}

} // namespace server
