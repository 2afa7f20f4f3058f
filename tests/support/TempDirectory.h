/*
 * Makes a uniquely named folder under the system's temporary path and deletes it, contents
 * included, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh folder that is removed with this object.
class TempDirectory {
public:
    TempDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gin-rummy-test-XXXXXX").string();
        // `mkdtemp` writes the chosen name over the Xs, so `pattern` must be writable and `_path`
        // is taken afterwards.
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("Cannot make a temporary folder");
        }
        _path = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
