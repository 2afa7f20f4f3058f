/*
 * Reports the client's identity and version from the device, a constant and the build record.
 */
#include "Corvane/R.h"

#include <optional>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Services/Device.h"

namespace KW {

std::string R::DeviceKey() {
    return Device::UniqueIdentifier();
}

std::string R::ClientVersion() {
    return "1.0.0";
}

int R::ClientVersionCode() {
    static std::optional<BuildSO> build;
    // Only a successful read is kept; after a JsonError the next call reads the file again.
    if (!build) {
        try {
            build = FromJsonText<BuildSO>(Files::Read(Files::Asset("Build.json")).value_or(""));
        } catch (const JsonError& error) {
            Log::Warning("Cannot read the build record: {}", error.what());
        }
    }
    return build ? build->ClientVersionCode() : 0;
}

} // namespace KW
