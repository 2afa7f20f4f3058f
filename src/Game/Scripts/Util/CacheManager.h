#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "Game/Prelude.h"
#include "Platform/Graphics/Bitmap.h"
#include "Platform/Graphics/Sprite.h"

/// The players' pictures, in a fixed number of slots: the built-in ones first, then downloaded ones. Holders are
/// counted, and a downloaded picture that nobody holds gives up its slot when slots run short.
class CacheManager {
public:
    /// Gives the built-in picture of a slot.
    using Atlas = std::function<Sprite(int slot)>;

    static constexpr int SlotSize = 100;
    static constexpr size_t SlotCleanThreshold = 4;
    /// Ids above this are users of the social network.
    static constexpr int64_t LastReservedId = 10000;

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

private:
    static Task<std::optional<Bitmap>> GetFbImage(int64_t id);
    Sprite Share(int64_t id);
    Sprite Store(int64_t id, int slot, Sprite sprite);
    void Release(int64_t id);

    int _initialAvatarSize;
    std::map<int64_t, CacheItem> _cache;
    std::deque<int> _emptySlots;
};
