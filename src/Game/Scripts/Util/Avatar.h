#pragma once

#include "Game/Prelude.h"
#include "Game/Scripts/Util/CacheManager.h"

namespace engine {
class Button;
class Image;
class SpriteRenderer;
} // namespace engine

/// A player's picture, in the interface or in the world. A tap on it asks for that player's profile card.
class Avatar : public Component {
public:
    static constexpr int BuiltInCount = 54;

    /// Raised with the player's id, 0 for the signed-in player. The scene's profile card listens.
    static inline Event<int> ProfileRequested;
    static CacheManager& Manager();

    /// Where the cache finds the built-in pictures; needed by every avatar that may show one.
    CacheManager::Atlas baseAtlas;
    /// Shown while a picture is on its way, and when there is none.
    Sprite defaultSprite;
    // Each of these three is optional.
    Ref<Image> avatarImage;
    Ref<SpriteRenderer> avatarRenderer;
    Ref<Button> button;

    int64_t Id() const { return _id; }
    void SetId(int64_t id);
    int PlayerId() const { return _playerId; }
    /// A new value makes the button interactable.
    void SetPlayerId(int playerId);

    void ButtonClick();

private:
    void OnDestroy() override;
    static Task<> Load(Ref<Avatar> avatar, int64_t id, CancellationToken token);
    void GiveBack();
    void Show(const Sprite& sprite);

    int64_t _id = 0;
    int _playerId = 0;
    bool _holdsReference = false;
    CancellationSource _loading;
};
