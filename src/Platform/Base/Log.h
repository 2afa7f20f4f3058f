#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The process's log, written to standard error and, once one is opened, to a file. Safe to call from any thread.
/// Control characters in a line are escaped, so outside text cannot forge lines or drive the terminal.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Lines below `level` are not printed on standard error. The file and a listener still get them.
void SetThreshold(Level level);

/// Writes every line to this file too, from now until `CloseFile`; see `LogFile`. Throws `std::runtime_error` when it
/// cannot be made.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

/// Hands every line to `listener` too, until it is replaced. Pass nothing to stop.
void SetListener(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::Log
