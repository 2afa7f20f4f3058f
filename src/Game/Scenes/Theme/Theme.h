#pragma once

#include "Game/Prelude.h"
#include "Platform/Graphics/TextBlock.h"

/// The one look of every screen: a night-blue room, gold for value, green for the main action, blue for the others,
/// red for badges and errors.
namespace theme {

inline constexpr Color Night = Color::Hex(0x0b1030);
inline constexpr Color Gold = Color::Hex(0xffcd57);
inline constexpr Color Green = Color::Hex(0x3ccb6c);
inline constexpr Color Blue = Color::Hex(0x4a90f5);
inline constexpr Color Red = Color::Hex(0xe63950);
inline constexpr Color TextMain = Color::White;
inline constexpr Color TextSoft = Color::Hex(0xa9b6e6);
/// Text on gold.
inline constexpr Color Ink = Color::Hex(0x4a2a05);
/// Over the scene, behind a dialog.
inline constexpr Color Dim = Color::Hex(0x04061a, 0.74f);

inline constexpr float GapS = 10;
inline constexpr float GapM = 20;
inline constexpr float GapL = 32;
/// From the screen's edge to what is placed along it.
inline constexpr float Margin = 24;

/// The orders of the canvases, from the back.
namespace Layer {
inline constexpr int Hud = 0;
inline constexpr int Dialogs = 10;
inline constexpr int Toasts = 20;
inline constexpr int Effects = 30;
inline constexpr int Curtain = 40;
inline constexpr int ConnectionOverlay = 50;
inline constexpr int ServiceSheets = 60;
} // namespace Layer

/// A text style with its colour. Vary one in place: `theme::Body.Sized(24).Left().In(theme::TextSoft)`.
struct TextLook {
    TextStyle style;
    Color color = TextMain;

    template <class T>
    constexpr TextLook With(T TextStyle::* field, T value) const {
        TextLook changed = *this;
        changed.style.*field = value;
        return changed;
    }
    constexpr TextLook Sized(float size) const { return With(&TextStyle::size, size); }
    constexpr TextLook Left() const { return With(&TextStyle::align, Align::Start); }
    constexpr TextLook Right() const { return With(&TextStyle::align, Align::End); }
    constexpr TextLook Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
    constexpr TextLook Wrapped() const { return With(&TextStyle::overflow, Overflow::Wrap); }
    constexpr TextLook Ellipsized() const { return With(&TextStyle::overflow, Overflow::Ellipsis); }
    constexpr TextLook Shadowed(Color shadow = Color::Hex(0, 0.4f)) const { return With(&TextStyle::shadow, shadow); }
    constexpr TextLook In(Color other) const { return {style, other}; }
};

inline constexpr TextLook Title = TextLook{{Font::Display, 52}}.Shadowed();
inline constexpr TextLook Heading{{Font::Display, 38}};
/// Names, and the labels of rows and controls.
inline constexpr TextLook Strong{{Font::Display, 31}};
inline constexpr TextLook Amount{{Font::Display, 34}, Gold};
inline constexpr TextLook Caption{{Font::Display, 23}, TextSoft};
inline constexpr TextLook Body{{Font::Body, 27}};
inline constexpr TextLook Note{{Font::Body, 23}, TextSoft};

/// A rounded rectangle with a vertical gradient and a rim.
struct PlateLook {
    Color top;
    Color bottom;
    float radius = 24;
    Color rim = Color::Clear;
    float rimWidth = 2;

    constexpr PlateLook Rounded(float newRadius) const { return {top, bottom, newRadius, rim, rimWidth}; }
    constexpr PlateLook Rimmed(Color color, float width = 3) const { return {top, bottom, radius, color, width}; }
    /// For a plate that lies over text or figures, which would show through.
    constexpr PlateLook Opaque() const { return {top.WithAlpha(1), bottom.WithAlpha(1), radius, rim, rimWidth}; }
};

/// Dark glass, for what floats over the room or the cloth.
inline constexpr PlateLook Glass{Color::Hex(0x121c40, 0.9f), Color::Hex(0x0a112c, 0.9f), 24,
                                 Color::Hex(0x9fb2ff, 0.24f)};
inline constexpr PlateLook DialogPlate{Color::Hex(0x28357f), Color::Hex(0x151c4d), 36, Color::Hex(0xf0bd55), 4};
/// A sunken area: lists, fields, tracks.
inline constexpr PlateLook Well{Color::Hex(0x070b26, 0.7f), Color::Hex(0x0b1133, 0.55f), 20,
                                Color::Hex(0x9fb2ff, 0.12f)};
/// A row or a tile that stands on a dialog or in a well.
inline constexpr PlateLook Tile{Color::Hex(0x34449a), Color::Hex(0x283680), 18, Color::Hex(0x9fb2ff, 0.2f)};
inline constexpr PlateLook GoldTile{Color::Hex(0xffe08a), Color::Hex(0xf0a92e), 18, Color::Hex(0xfff3c9, 0.8f)};
inline constexpr PlateLook RedTile{Color::Hex(0xe8425a), Color::Hex(0xb01e3c), 18, Color::Hex(0xffb3be, 0.6f)};

} // namespace theme
