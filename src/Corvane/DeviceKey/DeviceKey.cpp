#include "Corvane/DeviceKey/DeviceKey.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "Corvane/Prelude.h"
#include "Corvane/Util/Crypto.h"
#include "Corvane/Util/Utf8.h"
#include "Platform/Services/Device.h"

namespace KW {
namespace {

/// Lengths and check values count UTF-16 code units.
std::u16string ToUtf16(std::string_view utf8) {
    std::u16string units;
    while (!utf8.empty()) {
        char32_t point = Utf8::TakeFirst(utf8);
        if (point > 0xffff) {
            units += static_cast<char16_t>(0xd800 + ((point - 0x10000) >> 10));
            point = 0xdc00 + (point & 0x3ff);
        }
        units += static_cast<char16_t>(point);
    }
    return units;
}

std::string PseudoId(const Device::BuildFacts& build) {
    std::string id = "35";
    for (const std::string& fact :
         {build.board, build.brand, build.cpuAbi, build.device, build.display, build.host, build.id, build.manufacturer,
          build.model, build.product, build.tags, build.type, build.user}) {
        id += std::to_string(ToUtf16(fact).size() % 10);
    }
    return id;
}

} // namespace

const std::string& DeviceKey::Value() {
    static const std::string value = CalculateVersion0();
    return value;
}

std::string DeviceKey::CalculateVersion0() {
    const Device::BuildFacts build = Device::Build();
    const std::string facts =
        build.serial + PseudoId(build) + Device::SecureId() + Device::MacAddress().value_or("00:00:00:00:00:00");
    std::string ascii;
    for (const char16_t unit : ToUtf16(facts)) {
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    std::string digest = Crypto::SystemMD5(ascii);
    std::ranges::transform(digest, digest.begin(), [](char digit) { return digit >= 'a' ? digit - 'a' + 'A' : digit; });
    return digest;
}

std::string DeviceKey::CRC(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return fmt::format("{}-{:X}", text, std::accumulate(units.begin(), units.end(), units.size()) & 0xff);
}

} // namespace KW
