/*
 * Appends to a log file and keeps count of its size; when a write takes it past the bound, the
 * file is rewritten with its newer half and opened again. A descriptor of -1 means that there is
 * no file to write to, and writes then do nothing.
 */
#include "Platform/Base/LogFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Platform/Base/Files.h"

namespace engine {
namespace {

constexpr std::string_view Shortened = "(The older lines of this run were left out, to keep the log small.)\n";

} // namespace

LogFile::LogFile(std::filesystem::path file, std::size_t bound) : _file(std::move(file)), _bound(bound) {
    std::error_code ignored;
    // Fails when there is no earlier log, which is normal on a first run.
    std::filesystem::rename(_file, PreviousOf(_file), ignored);
    if (!Open()) {
        throw std::runtime_error(fmt::format("Cannot write the log {}: {}", _file.string(), std::strerror(errno)));
    }
}

LogFile::~LogFile() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

std::filesystem::path LogFile::PreviousOf(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous.replace_filename(fmt::format("{}.previous{}", file.stem().string(), file.extension().string()));
    return previous;
}

bool LogFile::Open() {
    _descriptor = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) {
        return false;
    }
    ::fchmod(_descriptor, S_IRUSR | S_IWUSR);
    struct stat status{};
    // Asked of the file, because after a shortening it already has content.
    _size = ::fstat(_descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    return true;
}

void LogFile::Write(std::string_view bytes) {
    if (_descriptor < 0) {
        return;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return; // A full disk must not stop the game; the terminal still has the warnings.
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        _size += static_cast<std::size_t>(written);
    }
    if (_size > _bound) {
        DropOlderHalf();
    }
}

void LogFile::DropOlderHalf() {
    const std::string text = Files::Read(_file).value_or("");
    // With a bound of 100 and 120 bytes of text the search starts at 70, and the first newline
    // from there is the cut, so the kept part starts with a whole line. The minimum keeps the
    // subtraction from wrapping when the text is shorter than half the bound.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), _bound / 2));
    const std::string_view newer = cut == std::string::npos ? "" : std::string_view(text).substr(cut + 1);
    ::close(std::exchange(_descriptor, -1));
    // This puts a new file under the name, while the old descriptor would still write to the
    // replaced one; hence the close before and the open after.
    Files::WriteAtomically(_file, std::string(Shortened).append(newer), Files::Durability::Relaxed);
    Open(); // When that fails, the rest of the run goes to the terminal alone.
}

} // namespace engine
