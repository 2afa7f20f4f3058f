/*
 * Lays the slots of a hand along a circular arc and answers lookups from tables of local positions
 * and tilts. CacheSlots has to run before any lookup. It reads the settings just once, so a hand
 * width that is set afterwards does not reach the tables.
 */
#include "Game/Scripts/Table/CardController/HandSlotArc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FewestSlots = 9;
constexpr int MostSlots = 11;
/// An arc lower than this is as good as straight.
constexpr float FlatHeight = 0.001f;

/// Of the circle through the chord's ends and the arc's top; negative for an arc that sags.
float Radius(float height, float width) {
    if (std::abs(height) < FlatHeight) {
        return width * width / (height >= 0 ? FlatHeight : -FlatHeight);
    }
    // With height 0.07 and width 3 this is 0.035 + 9 / 0.56, about 16.1.
    return height / 2 + width * width / (8 * height);
}

HandSlotArc::SlotInfos BuildTable(const HandSettingsSO& settings, int count) {
    const auto gaps = static_cast<float>(count - 1);
    const float radius = Radius(settings.handHeight, settings.handWidth);
    const float limit = settings.maxCardAngle * gaps;
    // The angle between the outermost slots, about 10.7 degrees for that radius. Ten cards at 5
    // degrees have a limit of 45, so the chord decides; where the limit is smaller, the hand ends
    // up narrower than the chord.
    const float span = std::clamp(2 * glm::degrees(std::asin(settings.handWidth / 2 / radius)), -limit, limit);

    HandSlotArc::SlotInfos table;
    for (int index = 0; index < count; ++index) {
        const auto place = static_cast<float>(index);
        const float degrees = span / 2 - span / gaps * place;
        const float angle = glm::radians(degrees);
        const float drop = radius * (1 - std::cos(angle));
        table.SlotPositions.emplace_back(-radius * std::sin(angle),
                                         settings.yPerCard * place + settings.handHeight - drop,
                                         settings.zDistance * place);
        table.SlotRotationsZAngle.push_back(degrees);
    }
    return table;
}

template <class T>
T Nearest(const std::vector<T>& values, int index) {
    // The index is raised to 0 before the cast, or -1 would become a huge number and pick the last
    // slot.
    return values[std::min(static_cast<size_t>(std::max(index, 0)), values.size() - 1)];
}

} // namespace

void HandSlotArc::CacheSlots() {
    if (!_cachedSlots.empty()) {
        return;
    }
    for (int count = FewestSlots; count <= MostSlots; ++count) {
        _cachedSlots.push_back(BuildTable(*handSettingsSo, count));
    }
}

Vec3 HandSlotArc::GetSlotPosition(int slotCount, int index, bool worldPosition) const {
    const Vec3 local = Nearest(TableFor(slotCount).SlotPositions, index);
    return worldPosition ? GetNode().TransformPoint(local) : local;
}

float HandSlotArc::GetSlotRotationZ(int slotCount, int index) const {
    return Nearest(TableFor(slotCount).SlotRotationsZAngle, index);
}

const HandSlotArc::SlotInfos& HandSlotArc::TableFor(int slotCount) const {
    // Hands of 9, 10 and 11 use tables 0, 1 and 2, and a hand of 5 or 12 uses table 2.
    const int count = slotCount >= FewestSlots && slotCount <= MostSlots ? slotCount : MostSlots;
    return _cachedSlots.at(static_cast<size_t>(count - FewestSlots));
}
