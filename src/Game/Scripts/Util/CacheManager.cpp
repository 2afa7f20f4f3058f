#include "Game/Scripts/Util/CacheManager.h"

#include "Corvane/Corvane.h"
#include "Corvane/Http.h"

namespace {

constexpr int PictureSize = 200;

} // namespace

CacheManager::CacheManager(int initialAvatarSize) : _initialAvatarSize(initialAvatarSize) {
    for (int slot = initialAvatarSize; slot < SlotSize; ++slot) {
        _emptySlots.push_back(slot);
    }
}

Task<Sprite> CacheManager::Get(int64_t id, Atlas baseAtlas) {
    if (_cache.contains(id)) {
        co_return Share(id);
    }
    if (id >= 0 && id < _initialAvatarSize) {
        const int slot = static_cast<int>(id);
        co_return Store(id, slot, baseAtlas(slot));
    }
    if (id <= LastReservedId) {
        co_return {};
    }

    std::optional<Bitmap> picture = co_await GetFbImage(id);
    if (!picture) {
        co_return {};
    }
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
    co_return Store(id, slot, Sprite::FromBitmap(fmt::format("avatar:{}", id), std::move(*picture)));
}

void CacheManager::Update(int64_t id) {
    if (const auto found = _cache.find(id); found != _cache.end() && found->second.RefCount > 0) {
        --found->second.RefCount;
    }
}

void CacheManager::Cleanup() {
    if (_emptySlots.size() >= SlotCleanThreshold) {
        return;
    }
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

Task<std::optional<Bitmap>> CacheManager::GetFbImage(int64_t id) {
    const GameConfiguration& configuration = Corvane::Configuration();
    const std::string root = configuration.pictureHost.empty() ? configuration.ApiUrl()
                                                               : fmt::format("https://{}/", configuration.pictureHost);
    const std::string url = fmt::format("{0}{1}/picture?width={2}&height={2}", root, id, PictureSize);
    return Http::GetTexture(url, PictureSize, PictureSize, true);
}

Sprite CacheManager::Share(int64_t id) {
    CacheItem& item = _cache.at(id);
    ++item.RefCount;
    return item.Sprite;
}

Sprite CacheManager::Store(int64_t id, int slot, Sprite sprite) {
    _cache[id] = {.Sprite = std::move(sprite), .Slot = slot};
    return Share(id);
}

void CacheManager::Release(int64_t id) {
    _emptySlots.push_back(_cache.at(id).Slot);
    _cache.erase(id);
}
