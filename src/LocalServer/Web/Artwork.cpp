#include "LocalServer/Web/Artwork.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include <zip.h>

#include "Platform/Base/Files.h"

namespace server::Artwork {
namespace {

bool AddFolder(zip_t* archive, const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        zip_source_t* source = zip_source_file(archive, entry.path().c_str(), 0, -1);
        if (!source || zip_file_add(archive, entry.path().filename().c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return false;
        }
    }
    return !error;
}

std::optional<std::string> ReadAll(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) < 0 || zip_source_open(source) < 0) {
        return std::nullopt;
    }
    std::string bytes(stat.size, '\0');
    const bool whole = zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes);
    zip_source_close(source);
    return whole ? std::optional(std::move(bytes)) : std::nullopt;
}

void AppendWords(std::string& bytes, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(word >> shift);
        }
    }
}

/// How much of the pixel a disc covers, from 0 to 1.
double Disc(int x, int y, double centreX, double centreY, double radius) {
    return std::clamp(radius - std::hypot(x - centreX, y - centreY), 0.0, 1.0);
}

} // namespace

std::optional<std::string> OfferBundle(std::string_view name) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = memory ? zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr) : nullptr;
    if (!archive) {
        return std::nullopt;
    }
    // The archive frees its source when it closes, and we still have to read it.
    zip_source_keep(memory.get());
    const std::filesystem::path offers = engine::Files::Asset("offers");
    if (!AddFolder(archive, offers / name) || !AddFolder(archive, offers / "common") || zip_close(archive) < 0) {
        zip_discard(archive);
        return std::nullopt;
    }
    return ReadAll(memory.get());
}

std::string FacePicture(std::int64_t faceId) {
    constexpr int Side = 200;
    constexpr int HeaderSize = 54;
    constexpr int InfoSize = 40;
    constexpr int OnePlaneOf24Bits = 1 | 24 << 16;
    constexpr double Figure = 245;
    /// Blue, green, red.
    constexpr std::array<std::array<double, 3>, 3> Backgrounds{{{230, 130, 60}, {90, 120, 235}, {130, 175, 50}}};

    std::string bytes = "BM";
    AppendWords(bytes, {HeaderSize + 3 * Side * Side, 0, HeaderSize, InfoSize, Side, Side, OnePlaneOf24Bits});
    bytes.resize(HeaderSize);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const double head = Disc(x, y, Side * 0.5, Side * 0.6, Side * 0.2);
            const double shoulders = Disc(x, y, Side * 0.5, 0, Side * 0.36);
            for (const double channel : Backgrounds[static_cast<std::uint64_t>(faceId) % Backgrounds.size()]) {
                bytes += static_cast<char>(static_cast<int>(std::lerp(channel, Figure, std::max(head, shoulders))));
            }
        }
    }
    return bytes;
}

} // namespace server::Artwork
