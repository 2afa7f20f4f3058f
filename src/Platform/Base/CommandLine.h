#pragma once

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

/// What the game's and the server's command lines share.
namespace engine::CommandLine {

/// What a person typed to start the program, "./run", "./run server" or "gin-rummy", and not a path into the build.
inline std::string ProgramName(const char* typed) {
    const std::filesystem::path path(typed);
    return path.parent_path().empty() || path.parent_path() == "." ? std::string(typed) : path.filename().string();
}

/// Seeds are counted from 0, and a number too large for them is refused rather than cut down to one that fits.
inline const CLI::Validator WholeNumber(
    [](const std::string& text) {
        std::uint64_t number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        const bool whole = !text.empty() && error == std::errc() && stop == end;
        return whole ? std::string()
                     : fmt::format("expected a whole number from 0 up to {}, not {}",
                                   std::numeric_limits<std::uint64_t>::max(), text);
    },
    "");

} // namespace engine::CommandLine
