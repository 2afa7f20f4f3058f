#pragma once

#include <string>
#include <vector>

#include "Game/Prelude.h"
#include "Platform/Graphics/ParticleSystem.h"

/// The pictures and the particles of the show at the end of a hand. Lengths are world units.
namespace show {

/// The sorting orders of the show, which go on from the table's.
namespace Order {
inline constexpr int Crack = -70;
inline constexpr int DeadWoodStrip = -60;
inline constexpr int Melds = 220;
inline constexpr int BlackPanel = 380;
inline constexpr int KnockOutGlow = 390;
inline constexpr int KnockOutCard = 400;
inline constexpr int Explosion = 510;
inline constexpr int Orbs = 600;
inline constexpr int BannerGlow = 620;
inline constexpr int Banner = 630;
} // namespace Order

/// A colour where the light falls on it, and in the shade.
struct Hue {
    uint32_t lit;
    uint32_t deep;
};
inline constexpr Hue PlayerHue{0x4f9bff, 0x1638a8};
inline constexpr Hue OpponentHue{0xff5a6c, 0x99142f};
inline constexpr Hue GinHue{0xffb62e, 0xb4500a};
inline constexpr Hue UnderCutHue{0xb070ff, 0x4a1aa0};

/// Two units across, of which the aura takes a third.
Sprite Orb(Hue hue);
/// Nine units wide; its band is seven.
Sprite Ribbon(Hue hue);
/// The crack as it spreads.
std::vector<Sprite> CrackFrames();

/// Sparks that are drawn into a rising card.
ParticleSettings Charge();
/// A glow around that card's edge.
ParticleSettings CardAura();
/// Motes that an orb leaves behind.
ParticleSettings Trail(Hue hue);

// Each of these is an inactive child, which plays whenever it is activated.

/// A flash, a shock wave and flying suits, for a node that lies on the cloth.
Node& AddExplosion(Node& parent);
/// Shade, turning rays and a burst of stars behind a banner.
Node& AddFanfare(Node& parent, Hue hue, float seconds);
/// A fountain of chips and coins, aimed `heading` degrees from +X.
Node& AddChipFountain(Node& parent, std::string name, float heading);

} // namespace show
