#pragma once

#include <atomic>
#include <filesystem>
#include <optional>

#include "Platform/Graphics/Picture.h"

namespace engine::detail {

/// Rasterised art on disk, a file for each picture and size. Files are named after the content, so none goes stale.
/// `Rasterize` may be called from several threads at once.
class ArtCache {
public:
    /// Removes the oldest files when the folder has grown too large. An empty path keeps nothing.
    explicit ArtCache(std::filesystem::path directory);

    /// The stored raster, or else a new one, which is stored. Nothing when the picture is broken.
    std::optional<Raster> Rasterize(const Picture& picture, PixelSize size);

private:
    void Trim() const;

    std::filesystem::path _directory;
    /// The cache is used from more than one thread.
    std::atomic<bool> _writable = true;
};

} // namespace engine::detail
