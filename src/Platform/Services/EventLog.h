#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Where the stand-ins of the phone's services write what they would have sent or done: analytics, attribution, crash
/// reports, push topics and vibration. Nothing leaves the machine. Safe to call from any thread.
namespace engine::EventLog {

using Value = std::variant<bool, int64_t, double, std::string>;
using Fields = std::map<std::string, Value>;

struct Entry {
    std::string service;
    std::string name;
    Fields fields;

    bool operator==(const Entry&) const = default;
};

inline constexpr std::string_view FileName = "events.jsonl";
/// A file that would grow past this becomes "events.jsonl.1", replacing the one before it.
inline constexpr uintmax_t MaxFileBytes = 512 * 1024;

/// From now on events are also appended to `FileName` in this folder, one JSON object a line.
void Open(const std::filesystem::path& dataDirectory);

void Record(std::string_view service, std::string_view name, Fields fields = {});

/// This process's latest events, oldest first: those of one service, or all.
std::vector<Entry> Recent(std::string_view service = {});

} // namespace engine::EventLog
