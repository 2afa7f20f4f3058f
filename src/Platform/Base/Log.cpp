#include "Platform/Base/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%H:%M:%S.%e %^%-7l%$ %v"); }

    std::recursive_mutex mutex;
    spdlog::logger logger{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, const std::string&)> listener;
};

/// Never destroyed: static destructors may still log.
Output& TheOutput() {
    [[clang::no_destroy]] static Output output;
    return output;
}

spdlog::level::level_enum ToLibrary(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        break;
    }
    return spdlog::level::err;
}

std::string EscapeControls(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte == 0x7f) {
            line += fmt::format("\\x{:02x}", byte);
        } else {
            line += character;
        }
    }
    return line;
}

} // namespace

void Write(Level level, std::string_view text) {
    const std::string line = EscapeControls(text);
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.logger.log(ToLibrary(level), line);
    if (output.listener) {
        output.listener(level, line);
    }
}

void SetThreshold(Level level) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().logger.set_level(ToLibrary(level));
}

void SetListener(std::function<void(Level, const std::string&)> listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

} // namespace engine::Log
