/*
 * Hands out pictures by id and counts who holds them. `Get` answers from the cache, from a
 * built-in slot or by a download, and `Update` returns what it handed out. Pictures at count 0
 * stay cached until `Cleanup` finds few free slots, so a picture can come back without a second
 * download. `_emptySlots` queues the free slots, and slots of built-in pictures never enter it.
 */
#include "Game/Scripts/Util/CacheManager.h"

#include "Corvane/Corvane.h"
#include "Corvane/Http.h"

namespace {

/// The top left corner of a slot in the atlas, in pixels.
glm::ivec2 CornerOf(int slot) {
    // Slot 57 is column 7 of row 5, so its corner is at (1400, 1000).
    return glm::ivec2(slot % CacheManager::SlotsPerRow, slot / CacheManager::SlotsPerRow) * CacheManager::SlotPixels;
}

} // namespace

CacheManager::CacheManager(int initialAvatarSize) : _initialAvatarSize(initialAvatarSize) {
    for (int slot = initialAvatarSize; slot < SlotSize; ++slot) {
        _emptySlots.push_back(slot);
    }
}

Task<Sprite> CacheManager::Get(int64_t id, Atlas baseAtlas) {
    if (!_atlas) {
        _base = baseAtlas;
        _atlas = MakeAtlas(baseAtlas);
    }
    if (_cache.contains(id)) {
        co_return Share(id);
    }
    // A built-in picture's id is also its slot, and its pixels are already in the atlas.
    if (id >= 0 && id < _initialAvatarSize) {
        co_return Store(id, static_cast<int>(id));
    }
    // Negative ids and those between the built-in pictures and the limit have no picture, so
    // nothing is downloaded for them.
    if (id <= LastReservedId) {
        co_return {};
    }

    std::optional<Bitmap> picture = co_await GetFbImage(id);
    if (!picture) {
        co_return {};
    }
    // Another request for the same id may have finished during the download. Storing again would
    // spend a second slot and lose the count of the present holders.
    if (_cache.contains(id)) {
        co_return Share(id);
    }
    if (_emptySlots.empty()) {
        // A long list asks for all of its pictures before the first arrives, while slots still look plenty.
        Cleanup();
    }
    if (_emptySlots.empty()) {
        Log::Info("Cache is full");
        co_return {};
    }
    const int slot = _emptySlots.front();
    _emptySlots.pop_front();
    CopyIntoSlot(*picture, slot);
    co_return Store(id, slot);
}

void CacheManager::Update(int64_t id) {
    // The count is unsigned, so a surplus return must stop at 0 rather than wrap round. An id that
    // is not cached is ignored.
    if (const auto found = _cache.find(id); found != _cache.end() && found->second.RefCount > 0) {
        --found->second.RefCount;
    }
}

void CacheManager::Cleanup() {
    if (_emptySlots.size() >= SlotCleanThreshold) {
        return;
    }
    // Ids are collected first, because `Release` erases from the map that this loop walks.
    std::vector<int64_t> unheld;
    for (const auto& [id, item] : _cache) {
        if (item.Slot >= _initialAvatarSize && item.RefCount == 0) {
            unheld.push_back(id);
        }
    }
    for (const int64_t id : unheld) {
        Release(id);
    }
}

const CacheManager::CacheItem* CacheManager::Find(int64_t id) const {
    const auto found = _cache.find(id);
    return found == _cache.end() ? nullptr : &found->second;
}

Bitmap CacheManager::MakeAtlas(Atlas baseAtlas) {
    constexpr int Width = SlotsPerRow * SlotPixels;
    constexpr int Height = SlotRows * SlotPixels;
    // Four bytes a pixel, all zero at first.
    Bitmap atlas{Width, Height, std::vector<uint8_t>(static_cast<size_t>(Width) * Height * 4)};
    if (baseAtlas.pixels) {
        atlas.Paste(baseAtlas.pixels(), 0, 0);
    }
    return atlas;
}

Task<std::optional<Bitmap>> CacheManager::GetFbImage(int64_t id) {
    const GameConfiguration& configuration = Corvane::Configuration();
    const std::string root = configuration.pictureHost.empty() ? configuration.ApiUrl()
                                                               : fmt::format("https://{}/", configuration.pictureHost);
    const std::string url = fmt::format("{0}{1}/picture?width={2}&height={2}", root, id, SlotPixels);
    return Http::GetTexture(url, SlotPixels, SlotPixels, true);
}

Sprite CacheManager::CreateSprite(int slot, int64_t id) const {
    const glm::ivec2 corner = CornerOf(slot);
    const bool builtIn = slot < _initialAvatarSize && _base.original;
    return Sprite::FromBitmap(fmt::format("avatar:{}", id), _atlas->Cropped(corner.x, corner.y, SlotPixels, SlotPixels),
                              builtIn ? _base.original(slot) : Sprite());
}

void CacheManager::CopyIntoSlot(const Bitmap& picture, int slot) {
    const glm::ivec2 corner = CornerOf(slot);
    _atlas->Paste(picture.Cropped(0, 0, SlotPixels, SlotPixels), corner.x, corner.y);
}

Sprite CacheManager::Share(int64_t id) {
    CacheItem& item = _cache.at(id);
    ++item.RefCount;
    return item.Sprite;
}

Sprite CacheManager::Store(int64_t id, int slot) {
    // The slot's pixels must be in the atlas by now, since the sprite is cut from it. The count
    // starts at 0, and `Share` raises it to 1 for the caller.
    _cache[id] = {.Sprite = CreateSprite(slot, id), .Slot = slot};
    return Share(id);
}

void CacheManager::Release(int64_t id) {
    // A slot queued twice would later be given to two pictures.
    if (const int slot = _cache.at(id).Slot; std::ranges::find(_emptySlots, slot) == _emptySlots.end()) {
        _emptySlots.push_back(slot);
    }
    _cache.erase(id);
}
