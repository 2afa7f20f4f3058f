/*
 * Keeps the latest events in memory and, once `Open` has named a folder, appends each new one to a
 * file there. `Record` does both under one mutex, so the file has the events in the same order as
 * the memory. Events recorded before `Open` stay in memory only.
 */
#include "Platform/Services/EventLog.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"

namespace engine::EventLog {
namespace {

constexpr size_t MaxRecentEntries = 2000;

struct State {
    std::mutex mutex;
    std::deque<Entry> recent;
    std::filesystem::path file;
    bool failureReported = false;
};

State& TheState() {
    static State state;
    return state;
}

std::string ToLine(const Entry& entry) {
    using Json = nlohmann::ordered_json;
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Json line{{"time", now.time_since_epoch().count()},
              {"service", entry.service},
              {"name", entry.name},
              {"fields", Json::object()}};
    for (const auto& [key, value] : entry.fields) {
        // Visiting keeps the held type, so a bool becomes true or false and not a number or text.
        line["fields"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool Append(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // The limit is 524288 bytes: at 524200, a line of 88 still fits and one of 89 starts a new
    // file. A missing file sets `error` and is created below.
    if (!error && size + line.size() <= MaxFileBytes) {
        // The flush comes before the stream is tested, so a failed write shows in the result.
        return bool(std::ofstream(file, std::ios::app) << line << std::flush);
    }
    if (std::filesystem::is_regular_file(file, error)) {
        std::filesystem::rename(file, file.string() + ".1", error);
    }
    return Files::WriteAtomically(file, line, Files::Durability::Relaxed);
}

} // namespace

void Open(const std::filesystem::path& dataDirectory) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    state.file = dataDirectory / FileName;
    state.failureReported = false;
}

void Record(std::string_view service, std::string_view name, Fields fields) {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    // Testing for equality is enough, since entries are added only here, one at a time under the
    // lock.
    if (state.recent.size() == MaxRecentEntries) {
        state.recent.pop_front();
    }
    state.recent.push_back({std::string(service), std::string(name), std::move(fields)});

    const bool failed = !state.file.empty() && !Append(state.file, ToLine(state.recent.back()));
    // Only the first failure after an `Open` is reported, though every later event still tries to
    // write.
    if (failed && !std::exchange(state.failureReported, true)) {
        // Copied while locked, because `Open` may change the path once the lock is released.
        const std::string file = state.file;
        lock.unlock(); // A listener of the log may record an event.
        Log::Warning("Cannot write the event log {}", file);
    }
}

std::vector<Entry> Recent(std::string_view service) {
    State& state = TheState();
    const std::lock_guard lock(state.mutex);
    std::vector<Entry> entries;
    std::ranges::copy_if(state.recent, std::back_inserter(entries),
                         [&](const Entry& entry) { return service.empty() || entry.service == service; });
    return entries;
}

} // namespace engine::EventLog
