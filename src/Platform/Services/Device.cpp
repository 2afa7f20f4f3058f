/*
 * Answers with fixed desktop values, except for what is cut from one random id kept in the file
 * "device-id" of the data directory. `UniqueIdentifier` loads or makes that id the first time a
 * directory is asked about and then serves it from memory. The serial in `Build` is its first half
 * and `SecureId` its second. The map in memory has no lock, so calls from several threads must not
 * overlap.
 */
#include "Platform/Services/Device.h"

#include <map>
#include <random>

#include <fmt/format.h>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Core/Application.h"

namespace engine::Device {
namespace {

constexpr std::size_t IdLength = 32;

std::string ReadOrMakeId(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / "device-id";
    if (const auto stored = Files::Read(file)) {
        // The file ends with a newline, which would otherwise spoil the length check.
        const std::string_view id = Trimmed(*stored);
        if (id.size() == IdLength && id.find_first_not_of("0123456789abcdef") == id.npos) {
            return std::string(id);
        }
        Log::Warning("The device id in {} is damaged; making a new one", file.string());
    }
    // Not the game's random numbers: a seed must not make two directories one player.
    std::random_device random;
    // Each number has 32 bits and is padded to 8 digits, so four make `IdLength`. Unpadded, 0x2a
    // would give "2a", and the short id would be rejected at the next start.
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    // An id that cannot be stored is still returned, and holds for this process only.
    if (!Files::MakePrivateDirectory(directory) || !Files::WriteAtomically(file, id + '\n')) {
        Log::Error("Cannot keep the device id in {}", file.string());
    }
    return id;
}

} // namespace

std::string UniqueIdentifier() {
    static std::map<std::filesystem::path, std::string> idByDirectory;
    // A directory not seen before gets an empty entry, which marks its id as not yet loaded.
    std::string& id = idByDirectory[Application::DataDirectory()];
    if (id.empty()) {
        id = ReadOrMakeId(Application::DataDirectory());
    }
    return id;
}

std::string SecureId() {
    return UniqueIdentifier().substr(IdLength / 2);
}

std::optional<std::string> MacAddress() {
    return std::nullopt;
}

BuildFacts Build() {
    return {
        .serial = UniqueIdentifier().substr(0, IdLength / 2),
        .board = "desktop",
        .brand = "generic",
        .cpuAbi = "native",
        .device = "desktop",
        .display = "window",
        .host = "localhost",
        .id = "1",
        .manufacturer = "generic",
        .model = Model(),
        .product = "desktop",
        .tags = "simulated",
        .type = "user",
        .user = "player",
    };
}

std::string Model() {
    return "Desktop";
}

std::string OperatingSystem() {
    return "Linux";
}

} // namespace engine::Device
