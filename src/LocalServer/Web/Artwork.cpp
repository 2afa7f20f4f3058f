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

void AppendBigEndian(std::string& bytes, std::uint32_t word) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>(word >> shift);
    }
}

void AppendLittleEndian16(std::string& bytes, std::uint32_t word) {
    bytes += static_cast<char>(word);
    bytes += static_cast<char>(word >> 8);
}

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

std::uint32_t Adler32(std::string_view bytes) {
    constexpr std::uint32_t Modulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<std::uint8_t>(byte)) % Modulus;
        b = (b + a) % Modulus;
    }
    return b << 16 | a;
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + std::string(data);
    png += typed;
    AppendBigEndian(png, Crc32(typed));
}

/// An uncompressed PNG of 8-bit RGB rows, as a picture host would serve it.
std::string EncodePng(int side, const std::string& rgb) {
    constexpr std::size_t LargestStoredBlock = 0xFFFF;
    std::string rows;
    const auto rowBytes = static_cast<std::size_t>(side) * 3;
    for (std::size_t row = 0; row < static_cast<std::size_t>(side); ++row) {
        rows += '\0';
        rows.append(rgb, row * rowBytes, rowBytes);
    }
    std::string stream = "\x78\x01";
    for (std::size_t at = 0; at < rows.size(); at += LargestStoredBlock) {
        const std::size_t length = std::min(LargestStoredBlock, rows.size() - at);
        stream += static_cast<char>(at + length == rows.size() ? 1 : 0);
        AppendLittleEndian16(stream, static_cast<std::uint32_t>(length));
        AppendLittleEndian16(stream, static_cast<std::uint32_t>(~length & 0xFFFF));
        stream.append(rows, at, length);
    }
    AppendBigEndian(stream, Adler32(rows));

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(side));
    AppendBigEndian(header, static_cast<std::uint32_t>(side));
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", stream);
    AppendChunk(png, "IEND", {});
    return png;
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
    constexpr double Figure = 245;
    constexpr std::array<std::array<double, 3>, 3> Backgrounds{{{60, 130, 230}, {235, 120, 90}, {50, 175, 130}}};

    std::string rgb;
    rgb.reserve(3 * Side * Side);
    for (int y = 0; y < Side; ++y) {
        // Rows from the top, with the head above the shoulders.
        const int up = Side - 1 - y;
        for (int x = 0; x < Side; ++x) {
            const double head = Disc(x, up, Side * 0.5, Side * 0.6, Side * 0.2);
            const double shoulders = Disc(x, up, Side * 0.5, 0, Side * 0.36);
            for (const double channel : Backgrounds[static_cast<std::uint64_t>(faceId) % Backgrounds.size()]) {
                rgb += static_cast<char>(static_cast<int>(std::lerp(channel, Figure, std::max(head, shoulders))));
            }
        }
    }
    return EncodePng(Side, rgb);
}

} // namespace server::Artwork
