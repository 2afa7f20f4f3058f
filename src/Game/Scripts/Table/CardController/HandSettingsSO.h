#pragma once

/// The shape of the hand's arc, in the units of the hand's node.
struct HandSettingsSO {
    /// From the chord to the top of the arc.
    float handHeight = 0.07f;
    /// The chord. `ResolutionMathcer` fits it to the screen.
    float handWidth = 3;
    /// The largest tilt between neighbours, in degrees.
    float maxCardAngle = 5;
    /// Added for each slot.
    float yPerCard = 0;
    float zDistance = 0;
    float handY = 0;
    float handZ = 0;
};
