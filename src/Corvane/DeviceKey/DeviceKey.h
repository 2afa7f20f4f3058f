#pragma once

#include <string>
#include <string_view>

namespace KW {

/// The fingerprint by which the server knows this device before it has assigned a key of its own.
struct DeviceKey {
    static constexpr int Version = 0;

    /// 32 upper-case hexadecimal digits, worked out once.
    static const std::string& Value();

    static std::string CalculateVersion0();
    static std::string CalculateVersion1() { return CalculateVersion0(); }

    /// The text with a check value: "abc" gives "abc-29".
    static std::string CRC(std::string_view text);
};

} // namespace KW
