#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace engine {

/// A log that stays on disk: readable by its owner only, never longer than its bound, and with the file of the run
/// before beside it.
class LogFile {
public:
    static constexpr std::size_t DefaultBound = 4 << 20;

    /// Moves the file that is there to `PreviousOf(file)` and starts anew. Throws `std::runtime_error` when the file
    /// cannot be made.
    explicit LogFile(std::filesystem::path file, std::size_t bound = DefaultBound);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// "game.log" keeps the last run in "game.previous.log".
    static std::filesystem::path PreviousOf(const std::filesystem::path& file);

    /// Appends the bytes as they are, which should end a line. Once the file reaches its bound, its older half goes.
    void Write(std::string_view bytes);

private:
    bool Open();
    void DropOlderHalf();

    std::filesystem::path _file;
    std::size_t _bound;
    std::size_t _size = 0;
    int _descriptor = -1;
};

} // namespace engine
