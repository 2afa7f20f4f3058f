/*
 * Finds the program's folders, and reads, replaces and locks files through POSIX calls and
 * streams. The root is searched for upwards from the program's own folder; both are worked out
 * once, on first use, and then kept. Reading and writing report failure as nothing or false, while
 * a lock file that cannot be opened throws.
 */
#include "Platform/Base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::Files {
namespace fs = std::filesystem;
namespace {

fs::path FindRoot() {
    std::error_code ignored;
    // For /a/build/bin/game with both folders in /a, this tries /a/build/bin, /a/build and then
    // /a. An empty path or the file system's root ends the search.
    for (fs::path folder = ProgramDirectory(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "assets", ignored) && fs::is_directory(folder / "config", ignored)) {
            return folder;
        }
    }
    return fs::current_path(ignored);
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            // A write may take only part of the bytes; the rest goes in the next round.
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

const fs::path& ProgramDirectory() {
    static const fs::path directory = [] {
        std::error_code ignored;
        return fs::read_symlink("/proc/self/exe", ignored).parent_path();
    }();
    return directory;
}

const fs::path& RootDirectory() {
    static const fs::path root = FindRoot();
    return root;
}

fs::path Asset(std::string_view relativePath) {
    return RootDirectory() / "assets" / relativePath;
}

fs::path DefaultDataDirectory() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        return fs::path(dataHome) / "gin-rummy";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/gin-rummy";
}

bool MakePrivateDirectory(const fs::path& directory) {
    std::error_code error;
    // True only when the folder is new, so one that was already there keeps its permissions.
    if (fs::create_directories(directory, error)) {
        fs::permissions(directory, fs::perms::owner_all, error);
    }
    return fs::is_directory(directory, error);
}

std::optional<std::string> Read(const fs::path& file) {
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    if (!stream || fs::is_directory(file, ignored)) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool ReadExactly(const fs::path& file, std::span<std::byte> bytes) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    struct stat status{};
    bool whole = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                 static_cast<uintmax_t>(status.st_size) == bytes.size();
    while (whole && !bytes.empty()) {
        const ssize_t read = ::read(descriptor, bytes.data(), bytes.size());
        if (read > 0) {
            bytes = bytes.subspan(static_cast<size_t>(read));
        } else if (read == 0 || errno != EINTR) {
            // An end of file here means that the file shrank after its size was checked.
            whole = false;
        }
    }
    ::close(descriptor);
    return whole;
}

bool WriteAtomically(const fs::path& file, std::string_view bytes, Durability durability) {
    // The draft lies in the target's folder because a rename is atomic only within one file
    // system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    // When a sync is asked for, it precedes the rename, so the final name does not lead to content
    // that is not yet on the disk.
    bool written = WriteAll(descriptor, bytes) && (durability == Durability::Relaxed || ::fsync(descriptor) == 0);
    // Close stands first so that it runs after a failed write too.
    written = ::close(descriptor) == 0 && written;
    if (written && ::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

std::optional<Lock> Lock::Take(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), std::strerror(errno)));
    }
    // Owns the descriptor before the lock is tried, so the early return closes it.
    Lock lock(descriptor);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        return std::nullopt;
    }
    return lock;
}

Lock& Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        // The lock held so far moves to the other object and is released when that is destroyed.
        std::swap(_descriptor, other._descriptor);
    }
    return *this;
}

Lock::~Lock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

} // namespace engine::Files
