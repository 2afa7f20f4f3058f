#pragma once

#include <algorithm>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>

/// What the game's and the server's command lines share.
namespace engine::CommandLine {

/// What a person typed to start the program, "./run", "./run server" or "gin-rummy", and not a path into the build.
inline std::string ProgramName(const char* typed) {
    const std::filesystem::path path(typed);
    return path.parent_path().empty() || path.parent_path() == "." ? std::string(typed) : path.filename().string();
}

/// Seeds are counted from 0.
inline const CLI::Validator WholeNumber(
    [](const std::string& text) {
        const bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
        return digits ? std::string() : "expected a whole number from 0 up, not " + text;
    },
    "");

} // namespace engine::CommandLine
