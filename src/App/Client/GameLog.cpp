#include "App/Client/GameLog.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Base/Log.h"

using namespace engine;

namespace {

constexpr const char* LockName = "gin-rummy.lock";

/// A second game on the folder would move the running one's log aside, and would then be refused the built-in
/// server's database all the same.
std::optional<Files::Lock> HoldFolder(const std::filesystem::path& folder) {
    if (!Files::MakePrivateDirectory(folder)) {
        return std::nullopt;
    }
    std::optional<Files::Lock> lock = Files::Lock::Take(folder / LockName);
    if (!lock) {
        throw std::runtime_error(fmt::format("Another game is running on the data folder {}. Close it, or start this "
                                             "one with a --data-dir of its own.",
                                             folder.string()));
    }
    return lock;
}

} // namespace

GameLog::GameLog(const ClientOptions& options) : _folder(HoldFolder(options.dataDirectory)) {
    Log::SetThreshold(options.verbose ? Log::Level::Info : Log::Level::Warning);
    if (_folder) {
        Log::OpenFile(options.dataDirectory / FileName);
    }
}

GameLog::~GameLog() {
    Log::CloseFile();
}
