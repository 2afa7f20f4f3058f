#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "Game/Prelude.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Sprite.h"

/// The players' pictures, in the square slots of one atlas: the built-in ones first, then downloaded ones. Holders
/// are counted, and a downloaded picture that nobody holds gives up its slot when slots run short.
class CacheManager {
public:
    /// The built-in pictures, as the scene gives them. Only the first request's are used.
    struct Atlas {
        /// The atlas that holds them, in the layout of the cache's own, which starts as its copy.
        Bitmap (*pixels)() = nullptr;
        /// Optional: the art that a slot was painted from, drawn in its place where the slot would be enlarged.
        /// It also names the slot's rasters in the disk cache.
        Sprite (*original)(int slot) = nullptr;
    };

    static constexpr int SlotSize = 100;
    static constexpr size_t SlotCleanThreshold = 4;
    /// Ids above this are users of the social network.
    static constexpr int64_t LastReservedId = 10000;
    /// A slot is a square of this many pixels. Slots fill the atlas in rows of `SlotsPerRow`, from the top left.
    static constexpr int SlotPixels = 200;
    static constexpr int SlotsPerRow = 10;
    static constexpr int SlotRows = SlotSize / SlotsPerRow;

    struct CacheItem {
        engine::Sprite Sprite;
        uint32_t RefCount = 0;
        int Slot = 0;
    };

    explicit CacheManager(int initialAvatarSize);

    /// Takes one reference, unless there is no picture. The cache must outlive the task.
    Task<Sprite> Get(int64_t id, Atlas baseAtlas);
    /// Gives one reference back.
    void Update(int64_t id);
    void Cleanup();

    /// Null when the picture is not cached.
    const CacheItem* Find(int64_t id) const;
    /// Null before the first request.
    const Bitmap* AtlasPixels() const { return _atlas ? &*_atlas : nullptr; }

private:
    /// Blank where the base atlas gives nothing.
    static Bitmap MakeAtlas(Atlas baseAtlas);
    static Task<std::optional<Bitmap>> GetFbImage(int64_t id);
    /// The picture in one slot of the atlas, named after the avatar that it shows.
    Sprite CreateSprite(int slot, int64_t id) const;
    void CopyIntoSlot(const Bitmap& picture, int slot);
    Sprite Share(int64_t id);
    Sprite Store(int64_t id, int slot);
    void Release(int64_t id);

    int _initialAvatarSize;
    std::optional<Bitmap> _atlas;
    Atlas _base;
    std::map<int64_t, CacheItem> _cache;
    std::deque<int> _emptySlots;
};
