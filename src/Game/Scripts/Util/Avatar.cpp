/*
 * Shows the picture that belongs to an id, with the default one in its place until the shared
 * cache delivers. A delivered picture is one counted reference in that cache, which the avatar
 * owes until its id changes or it is destroyed. A load checks on arrival whether it is still
 * wanted.
 */
#include "Game/Scripts/Util/Avatar.h"

#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

CacheManager& Avatar::Manager() {
    static CacheManager manager(BuiltInCount);
    return manager;
}

void Avatar::SetId(int64_t id) {
    if (id == _id) {
        return;
    }
    Manager().Cleanup();
    // Must come before `_id` changes, since the reference goes back under the old id.
    GiveBack();
    _id = id;
    Show(defaultSprite);
    Load(this, id, _loading.Renew()).Forget();
}

void Avatar::SetPlayerId(int playerId) {
    if (std::exchange(_playerId, playerId) != playerId && button) {
        button->SetInteractable(true);
    }
}

void Avatar::ButtonClick() {
    ProfileRequested(_playerId);
}

void Avatar::OnDestroy() {
    _loading.Cancel();
    GiveBack();
}

// Static, so that it outlives the avatar and can give back the reference of a picture that came too late.
Task<> Avatar::Load(Ref<Avatar> avatar, int64_t id, CancellationToken token) {
    const Sprite sprite = co_await Manager().Get(id, avatar->baseAtlas);
    if (!sprite) {
        co_return;
    }
    if (token.IsCancelled() || !avatar) {
        // `_id` may have moved on, so this uses the id that the load asked for.
        Manager().Update(id);
        co_return;
    }
    avatar->_holdsReference = true;
    avatar->Show(sprite);
}

void Avatar::GiveBack() {
    if (std::exchange(_holdsReference, false)) {
        Manager().Update(_id);
    }
}

void Avatar::Show(const Sprite& sprite) {
    if (avatarImage) {
        avatarImage->sprite = sprite;
    }
    if (avatarRenderer) {
        avatarRenderer->SetSprite(sprite);
    }
}
