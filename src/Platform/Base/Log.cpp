/*
 * Escapes each line and hands it, under one mutex, to a logger with two sinks, the terminal and an
 * optional file, and then to a listener if one is set. The mutex also guards changes to these
 * outputs, which is why the sinks can be the kinds without locks of their own.
 */
#include "Platform/Base/Log.h"

#include <memory>
#include <mutex>
#include <optional>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "Platform/Base/LogFile.h"

namespace engine::Log {
namespace {

constexpr const char* Pattern = "%H:%M:%S.%e %^%-7l%$ %v";
constexpr const char* FilePattern = "%Y-%m-%d %H:%M:%S.%e %-7l %v";

/// Locked by `Output`'s mutex.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    // Closes the file that is open before making the new one; if that throws, no file is left
    // open.
    void Open(const std::filesystem::path& file) { _file.emplace(file); }
    void Close() { _file.reset(); }

private:
    void sink_it_(const spdlog::details::log_msg& message) override {
        if (_file) {
            spdlog::memory_buf_t line;
            formatter_->format(message, line);
            _file->Write({line.data(), line.size()});
        }
    }
    void flush_() override {}

    std::optional<LogFile> _file;
};

struct Output {
    Output() {
        // Lets all three levels through. The threshold is set on the terminal sink alone, so the
        // other outputs lose nothing to it.
        logger.set_level(spdlog::level::info);
        terminal->set_pattern(Pattern);
        file->set_pattern(FilePattern);
    }

    // Recursive, so that a listener, which is called with it held, can itself log without a
    // deadlock.
    std::recursive_mutex mutex;
    std::shared_ptr<spdlog::sinks::stderr_color_sink_st> terminal =
        std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    std::shared_ptr<FileSink> file = std::make_shared<FileSink>();
    spdlog::logger logger{"", {terminal, file}};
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
        // A newline becomes \x0a. Bytes from 0x80 up pass, so UTF-8 text stays whole; as signed
        // chars they would be negative and count as below 0x20.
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
    TheOutput().terminal->set_level(ToLibrary(level));
}

void OpenFile(const std::filesystem::path& file) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().file->Open(file);
}

void CloseFile() {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().file->Close();
}

void SetListener(std::function<void(Level, const std::string&)> listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

} // namespace engine::Log
