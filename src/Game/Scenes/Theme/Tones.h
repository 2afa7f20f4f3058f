/*
 * Maps each button tone to the gradient, side and text colours of its raised surface, at compile
 * time where the tone is constant.
 */
#pragma once

#include "Game/Scenes/Theme/Kit.h"

namespace ui {

/// The colours of a raised surface.
struct ToneColors {
    Color top;
    Color bottom;
    Color side;
    Color text = theme::TextMain;
};

inline constexpr ToneColors LockedColors{Color::Hex(0x66709a), Color::Hex(0x4a527a), Color::Hex(0x2f3556)};

// Only Gold replaces the default text colour. Glass leaves the switch for the last return, which
// also serves a value outside the enum; with no default case, compilers can warn about an
// unhandled tone.
constexpr ToneColors ColorsOf(Tone tone) {
    switch (tone) {
    case Tone::Green:
        return {Color::Hex(0x55dd7e), Color::Hex(0x17a048), Color::Hex(0x0d6a30)};
    case Tone::Blue:
        return {Color::Hex(0x58a6ff), Color::Hex(0x2860dc), Color::Hex(0x183c96)};
    case Tone::Gold:
        return {Color::Hex(0xffe085), Color::Hex(0xf2a422), Color::Hex(0xa5650f), theme::Ink};
    case Tone::Red:
        return {Color::Hex(0xff6679), Color::Hex(0xd12440), Color::Hex(0x871329)};
    case Tone::Glass:
        break;
    }
    return {Color::Hex(0x2b3a7e), Color::Hex(0x182252), Color::Hex(0x0a0f2c)};
}

} // namespace ui
