#include "Platform/Graphics/ArtCache.h"

#include <algorithm>
#include <cstring>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"

namespace engine::detail {
namespace {

constexpr uintmax_t LargestFolderBytes = 256 << 20;

// A file is the pixels followed by their checksum.
using Checksum = size_t;

std::string_view BytesOf(const Raster& raster) {
    return {reinterpret_cast<const char*>(raster.pixels.data()), raster.pixels.size() * sizeof(uint32_t)};
}

std::string Encode(const Raster& raster) {
    const Checksum checksum = std::hash<std::string_view>{}(BytesOf(raster));
    std::string bytes;
    bytes.reserve(BytesOf(raster).size() + sizeof checksum);
    bytes.append(BytesOf(raster)).append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
    return bytes;
}

std::optional<Raster> Decode(std::string_view bytes, PixelSize size) {
    Raster raster(size);
    const size_t length = BytesOf(raster).size();
    Checksum checksum = 0;
    if (bytes.size() != length + sizeof checksum) {
        return std::nullopt;
    }
    std::memcpy(raster.pixels.data(), bytes.data(), length);
    std::memcpy(&checksum, bytes.data() + length, sizeof checksum);
    if (checksum != std::hash<std::string_view>{}(BytesOf(raster))) {
        return std::nullopt;
    }
    return raster;
}

} // namespace

ArtCache::ArtCache(std::filesystem::path directory) : _directory(std::move(directory)) {
    Trim();
}

std::optional<Raster> ArtCache::Rasterize(const Picture& picture, PixelSize size) {
    const std::optional<uint64_t> key = picture.CacheKey();
    if (!key || _directory.empty()) {
        return picture.Rasterize(size);
    }
    const std::filesystem::path file = _directory / fmt::format("{:016x}-{}x{}.pixels", *key, size.x, size.y);
    if (const auto bytes = Files::Read(file)) {
        if (auto stored = Decode(*bytes, size)) {
            return stored;
        }
        Log::Warning("The cached art of {} is damaged and is made again", picture.name);
    }
    std::optional<Raster> raster = picture.Rasterize(size);
    if (raster && _writable) {
        _writable = Files::MakePrivateDirectory(_directory) &&
                    Files::WriteAtomically(file, Encode(*raster), Files::Durability::Relaxed);
        if (!_writable) {
            Log::Warning("Art cannot be cached in {}", _directory.string());
        }
    }
    return raster;
}

void ArtCache::Trim() const {
    struct Stored {
        std::filesystem::file_time_type written;
        uintmax_t bytes;
        std::filesystem::path file;
    };
    std::vector<Stored> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(_directory, error), end; entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            files.push_back({entry->last_write_time(error), entry->file_size(error), entry->path()});
        }
    }
    std::ranges::sort(files, std::greater(), &Stored::written);
    uintmax_t total = 0;
    for (const Stored& stored : files) {
        total += stored.bytes;
        if (total > LargestFolderBytes) {
            std::filesystem::remove(stored.file, error);
        }
    }
}

} // namespace engine::detail
