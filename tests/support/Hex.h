#pragma once

#include <sstream>
#include <string>

/// The bytes of a text such as "00 05 D4".
inline std::string Hex(const std::string& digits) {
    std::istringstream words(digits);
    std::string bytes;
    for (int byte = 0; words >> std::hex >> byte;) {
        bytes += static_cast<char>(byte);
    }
    return bytes;
}
