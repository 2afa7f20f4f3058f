#pragma once

#include <memory>
#include <vector>

#include "Game/Prelude.h"
#include "Game/Scripts/Table/CardController/HandSettingsSO.h"

/// The places and tilts of the hand's slots, worked out once for hands of 9, 10 and 11 cards.
class HandSlotArc : public Component {
public:
    struct SlotInfos {
        std::vector<Vec3> SlotPositions;
        std::vector<float> SlotRotationsZAngle;
    };

    std::shared_ptr<HandSettingsSO> handSettingsSo;

    /// Builds the tables, the first time only. The lookups need them.
    void CacheSlots();

    // Any other count of slots uses the largest table, and the index is clamped.
    Vec3 GetSlotPosition(int slotCount, int index, bool worldPosition = false) const;
    float GetSlotRotationZ(int slotCount, int index) const;

private:
    const SlotInfos& TableFor(int slotCount) const;

    std::vector<SlotInfos> _cachedSlots;
};
