#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

/// Where the program's files are, and whole-file reading and writing.
namespace engine::Files {

/// The folder that holds the running program, and what the build made for it.
const std::filesystem::path& ProgramDirectory();

/// The folder that holds `assets/` and `config/`: the nearest one above the program.
const std::filesystem::path& RootDirectory();

/// A file or folder below `assets/`.
std::filesystem::path Asset(std::string_view relativePath);

/// `$XDG_DATA_HOME/gin-rummy`, or its usual place in the home folder.
std::filesystem::path DefaultDataDirectory();

/// Makes the folder and its parents, readable by the owner only. False when it cannot be made.
bool MakePrivateDirectory(const std::filesystem::path& directory);

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Fills `bytes` from the file, which must hold exactly that many. False when it cannot be read or is another size.
bool ReadExactly(const std::filesystem::path& file, std::span<std::byte> bytes);

enum class Durability {
    /// On the disk when the call returns.
    Synced,
    /// For caches: a power cut may lose the write.
    Relaxed,
};

/// Replaces the file, owner-only, so that a kill at any moment leaves the old or the new content whole.
bool WriteAtomically(const std::filesystem::path& file, std::string_view bytes,
                     Durability durability = Durability::Synced);

/// An exclusive lock on a file, which is made owner-only when missing. The system lets go of it when the process ends
/// in any way, so a kill leaves nothing stale behind.
class Lock {
public:
    /// Nothing when another process holds it. Throws `std::runtime_error` when the file cannot be opened.
    static std::optional<Lock> Take(const std::filesystem::path& file);

    Lock(Lock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();

private:
    explicit Lock(int descriptor) : _descriptor(descriptor) {}

    int _descriptor;
};

} // namespace engine::Files
