/*
 * Counts the pile's inactive cards in each late frame, up to the number of backs, and spreads the
 * backs anew only when that count changes.
 */
#include "Game/Scripts/Table/CardController/OpponentFan.h"

#include <algorithm>

void OpponentFan::OnLateFrame() {
    const auto arrived =
        std::ranges::count_if(pile->Cards, [](const Ref<Card>& card) { return !card->GetNode().ActiveSelf(); });
    const auto count = static_cast<int>(std::min(arrived, std::ssize(backs)));
    if (count != _shown) {
        Show(count);
    }
}

void OpponentFan::Show(int count) {
    for (int i = 0; i < std::ssize(backs); ++i) {
        Node& back = *backs[static_cast<size_t>(i)];
        Tween::StopAll(back);
        back.SetActive(i < count);
        if (i >= _shown) {
            // A new back starts where its card vanished.
            back.SetLocalPosition(Vec3(0)).SetLocalRotation(NoRotation);
        }
        if (i < count) {
            // Five backs with a step of 4 turn by -8, -4, 0, 4 and 8 degrees. The position below
            // swings each back around the point above the node.
            const Quat turn = Euler({0, 0, step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2)});
            const Vec3 up{0, radius, 0};
            Tween::LocalPosition(back, up - turn * up, spread);
            Tween::LocalRotation(back, turn, spread);
        }
    }
    _shown = count;
}
