/*
 * Turns two keys into page steps of -1 and 1, for as long as the pager runs and its view can be
 * pressed.
 */
#include "Game/Scripts/Util/UI/PagingKeys.h"

#include "Platform/UI/EventSystem.h"

void PagingKeys::Listen(Component& pager, Node& view, std::function<void(int)> turn) const {
    const Ref<Component> listener = pager;
    const Ref<Node> shown = view;
    // The handler keeps its own copy of the keys, so later changes to this object do not reach it.
    EventSystem::OnKey().Add(pager, [keys = *this, listener, shown, turn = std::move(turn)](const KeyStroke& stroke) {
        const int step = stroke.key == keys.back ? -1 : stroke.key == keys.on ? 1 : 0;
        if (step != 0 && !stroke.shift && !stroke.control && listener && listener->IsRunning() && shown &&
            EventSystem::FindPressPoint(*shown)) {
            turn(step);
        }
    });
}
