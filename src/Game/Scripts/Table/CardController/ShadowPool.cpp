/*
 * Lends out shadows and takes them back, listing only the free ones; a returned shadow sits out a
 * cooldown, tracked by canPick, before it can be lent again.
 */
#include "Game/Scripts/Table/CardController/ShadowPool.h"

#include <algorithm>

FakeShadow& ShadowPool::GetShadow() {
    const auto rested = std::find_if(_shadows.rbegin(), _shadows.rend(), [](const Ref<FakeShadow>& shadow) {
        return shadow->canPick && !shadow->GetNode().ActiveSelf();
    });
    FakeShadow& shadow = rested != _shadows.rend() ? **rested : Instantiate(shadowPrefab, GetNode());
    // A shadow on loan must leave the list, because ReturnShadow ignores one that is still in it.
    std::erase(_shadows, &shadow);
    shadow.GetNode().SetActive(true);
    shadow.canPick = false;
    return shadow;
}

void ShadowPool::ReturnShadow(FakeShadow& shadow) {
    if (std::ranges::count(_shadows, &shadow, &Ref<FakeShadow>::Get) > 0) {
        return;
    }
    shadow.GetNode().SetParent(GetNode());
    _shadows.emplace_back(shadow);
    ReUse(shadow);
    shadow.GetNode().SetActive(false);
}

void ShadowPool::ReUse(FakeShadow& shadow) {
    Tween::Delay(shadow, ReUseCoolDown, [&shadow] { shadow.canPick = true; });
}

void ShadowPool::Clear() {
    for (const Ref<FakeShadow>& shadow : _shadows) {
        shadow->GetNode().Destroy();
    }
    _shadows.clear();
}
