#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "Platform/Graphics/Picture.h"

namespace engine::detail {

/// Rasterised art on disk, a file for each picture and size. Files are named after the content, so none goes stale.
/// `Rasterize` may be called from several threads at once. New rasters are written on a thread of their own, so that
/// a frame that makes art does not wait for the disk; the writes that are left when the cache goes are finished.
class ArtCache {
public:
    /// Removes the oldest files when the folder has grown too large. An empty path keeps nothing.
    explicit ArtCache(std::filesystem::path directory);
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;
    ~ArtCache();

    /// The stored raster, or else a new one, which is stored. Nothing when the picture is broken.
    std::optional<Raster> Rasterize(const Picture& picture, PixelSize size);
    /// Returns once the rasters made so far are written.
    void AwaitWrites();

private:
    struct Unwritten {
        std::filesystem::path file;
        Raster raster;
    };

    void Trim() const;
    void RunWrites(const std::stop_token& stop);
    void Write(const Unwritten& unwritten);

    std::filesystem::path _directory;
    /// The cache is used from more than one thread.
    std::atomic<bool> _writable = true;
    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::condition_variable _written;
    std::deque<Unwritten> _unwritten;
    bool _writing = false;
    /// Last, so that it stops before the rest goes.
    std::jthread _writer;
};

} // namespace engine::detail
