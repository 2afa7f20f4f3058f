/*
 * Looks up a picture's pixels on disk by content key and size, and rasterises them only when no
 * intact file is found. A new raster goes back to the caller at once, while a copy is queued for
 * the writer thread, which takes entries from the front and writes them one by one. `_mutex`
 * guards the queue and `_writing`; `_writable` is atomic because it is read and set outside the
 * lock. The folder is trimmed only on construction, so it can outgrow the limit while the cache
 * lives.
 */
#include "Platform/Graphics/ArtCache.h"

#include <algorithm>
#include <cstring>
#include <span>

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

/// The pixels read straight into the raster, the checksum into the words after them, which are then given up.
std::optional<Raster> Decode(const std::filesystem::path& file, PixelSize size) {
    // With an 8-byte checksum this is 2 words, so a 100x50 raster reads 5002 words and keeps the
    // first 5000.
    constexpr size_t ChecksumWords = sizeof(Checksum) / sizeof(uint32_t);
    Raster raster;
    raster.size = size;
    const size_t count = static_cast<size_t>(size.x) * static_cast<size_t>(size.y);
    raster.pixels.resize(count + ChecksumWords);
    if (!Files::ReadExactly(file, std::as_writable_bytes(std::span(raster.pixels)))) {
        return std::nullopt;
    }
    Checksum checksum = 0;
    std::memcpy(&checksum, raster.pixels.data() + count, sizeof checksum);
    raster.pixels.resize(count);
    if (checksum != std::hash<std::string_view>{}(BytesOf(raster))) {
        return std::nullopt;
    }
    return raster;
}

} // namespace

ArtCache::ArtCache(std::filesystem::path directory) : _directory(std::move(directory)) {
    Trim();
}

ArtCache::~ArtCache() {
    AwaitWrites();
}

std::optional<Raster> ArtCache::Rasterize(const Picture& picture, PixelSize size) {
    const std::optional<uint64_t> key = picture.CacheKey(size);
    // A picture without a key cannot be named on disk, so it is rasterised on each call.
    if (!key || _directory.empty()) {
        return picture.Rasterize(size);
    }
    const std::filesystem::path file = _directory / fmt::format("{:016x}-{}x{}.pixels", *key, size.x, size.y);
    if (auto stored = Decode(file, size)) {
        return stored;
    }
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        Log::Warning("The cached art of {} is damaged and is made again", picture.name);
    }
    std::optional<Raster> raster = picture.Rasterize(size);
    if (raster && _writable) {
        const std::lock_guard lock(_mutex);
        _unwritten.push_back({file, *raster});
        // The thread starts with the first raster to store; the lock keeps two callers from both
        // starting it.
        if (!_writer.joinable()) {
            _writer = std::jthread([this](const std::stop_token& stop) { RunWrites(stop); });
        }
        _queued.notify_one();
    }
    return raster;
}

void ArtCache::AwaitWrites() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, as the last entry leaves it before it is written.
    _written.wait(lock, [this] { return _unwritten.empty() && !_writing; });
}

void ArtCache::RunWrites(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still returns true while entries are left, so the loop ends
    // only once the queue is empty.
    while (_queued.wait(lock, stop, [this] { return !_unwritten.empty(); })) {
        const Unwritten unwritten = std::move(_unwritten.front());
        _unwritten.pop_front();
        _writing = true;
        // Unlocked during the write, so that callers can queue more without waiting for the disk.
        lock.unlock();
        Write(unwritten);
        lock.lock();
        _writing = false;
        _written.notify_all();
    }
}

void ArtCache::Write(const Unwritten& unwritten) {
    if (!_writable) {
        return;
    }
    // One failure turns storing off for the life of the cache: entries still queued are then
    // dropped, and the warning comes once.
    _writable = Files::MakePrivateDirectory(_directory) &&
                Files::WriteAtomically(unwritten.file, Encode(unwritten.raster), Files::Durability::Relaxed);
    if (!_writable) {
        Log::Warning("Art cannot be cached in {}", _directory.string());
    }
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
    // Newest first, so that the running total passes the limit at the older files. It counts
    // removed files too: with 200, 100 and 10 MiB from new to old, both the second and the third
    // go.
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
