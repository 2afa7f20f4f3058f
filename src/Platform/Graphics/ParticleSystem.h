#pragma once

#include <random>
#include <vector>

#include "Platform/Core/Curve.h"
#include "Platform/Graphics/Painter.h"
#include "Platform/Graphics/WorldGraphic.h"

namespace engine {

/// How an effect looks and moves. Lengths are in its node's units: world units, or canvas units under a canvas.
struct ParticleSettings {
    /// Each particle draws its own value from the range.
    struct Range {
        float min = 0;
        float max = min;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    /// Where in the node's XY plane particles are born.
    enum class Shape { Disc, Ring, Box, BoxEdge };

    /// None: a soft round dot.
    Sprite sprite;
    Blend blend = Blend::Normal;

    bool playOnEnable = false;
    bool loop = false;
    /// Seconds of emission in one cycle.
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 300;

    Shape shape = Shape::Disc;
    /// The shape's whole width and height.
    Vec2 area{0};
    /// The heading in the node's XY plane, in degrees from +X towards +Y.
    Range direction{0, 360};
    /// Head away from the shape's centre instead. A negative speed then draws particles inwards.
    bool radial = false;
    Range speed;
    /// The speed along the node's -Z: off the face of a card, or up from a node that lies on the table.
    Range lift;
    /// In the node's space.
    Vec3 gravity{0};
    /// How fast speed is lost: to about a third in 1 / drag seconds.
    float drag = 0;
    /// Particles stay behind when the node moves.
    bool worldSpace = false;
    /// In the world, particles face the camera; otherwise they lie in the node's XY plane.
    bool faceCamera = true;

    Range lifetime{1};
    /// The width. The height follows the sprite's shape.
    Range size{1};
    Range rotation;
    /// Degrees a second.
    Range spin;
    /// Each particle takes one of these. None: white.
    std::vector<Color> colors;
    Curve sizeOverLife{{0, 1}, {1, 1}};
    Gradient colorOverLife{{0.6f, Color::White}, {1, Color::White.WithAlpha(0)}};
};

/// An effect of many small sprites, in the world or under a canvas. Disabling it clears it.
/// It has a random stream of its own, so effects never change a seeded game.
class ParticleSystem final : public WorldGraphic {
public:
    explicit ParticleSystem(ParticleSettings initialSettings = {}, int sortingOrder = 0);

    ParticleSettings settings;

    // These three reach the systems on the nodes below too, so that a layered effect is handled as one.

    /// Starts a cycle, unless one is under way.
    void Play();
    /// Ends the emission. Particles live out their time.
    void Stop();
    /// Removes the particles.
    void Clear();

    /// Adds particles at once.
    void Emit(int count);
    /// Emitting, or with particles left.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    float EmissionRate() const { return settings.rate; }
    void SetEmissionRate(float rate) { settings.rate = rate; }

    void PaintInWorld(Painter& painter, const Node& viewer) override;

private:
    class CanvasView;
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void BeginCycle();
    void AdvanceEmission(float seconds);
    /// In seconds of the cycle: when a burst or the cycle's end comes.
    float NextEmission() const;
    void AdvanceParticles(float seconds);
    Particle Spawn();
    Vec2 PointOfShape();
    float Pick(ParticleSettings::Range range);
    /// `w` is 1 for a point and 0 for a vector.
    Vec3 InSimulationSpace(Vec3 local, float w) const;
    void PaintParticles(Painter& painter, Quat facing, Color tint) const;
    /// Whether its particles, or those that it may yet emit, could show before they end.
    bool CouldShow(const Painter& painter, float scalePerSize) const;
    /// In seconds: until the last particle ends.
    float LongestLeft() const;

    std::vector<Particle> _particles;
    std::minstd_rand _random;
    bool _emitting = false;
    float _cycleTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

} // namespace engine
