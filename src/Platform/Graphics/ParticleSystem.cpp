/*
 * Simulates small sprites and draws them one by one through a Painter, in the world or under a
 * canvas. OnLateFrame moves and ages the particles, drops the ended ones, then spawns what the
 * bursts and the rate have earned; PaintInWorld and CanvasView::Paint both lead to PaintParticles,
 * which draws that state. Frames come on request: painting asks for them while motion could show,
 * and OnLateFrame for the moments that matter even unseen. Stored positions and velocities are in
 * world space or in the node's space, as settings.worldSpace says, so code that reads them has to
 * tell the two apart.
 */
#include "Platform/Graphics/ParticleSystem.h"

#include <algorithm>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"
#include "Platform/UI/CanvasElement.h"

namespace engine {
namespace {

// In seconds. A floor for both the cycle's duration and a particle's lifetime, so that neither is
// zero: painting divides the age by the lifetime.
constexpr float ShortestCycle = 0.01f;
/// In seconds: the longest frame that the clock gives. Gravity applied in frames that long carries a particle a
/// little farther than its smooth path does.
constexpr float LongestStep = 1.0f / 3;
/// In degrees, too little to see. What stands exactly upright is snapped to pixels and rasterised for its very size,
/// which would make particles jerk and give each a raster of its own.
constexpr float Tilt = 0.2f;

// Made at the first use and shared by the systems that have no sprite. It is white, so the
// particle's colour and the tint come through unchanged.
const Sprite& SoftDot() {
    static const Sprite dot = Sprite::FromSvg("SoftDot", R"svg(
        <svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
          <radialGradient id="glow">
            <stop offset="0.15" stop-color="#fff"/>
            <stop offset="0.5" stop-color="#fff" stop-opacity="0.35"/>
            <stop offset="1" stop-color="#fff" stop-opacity="0"/>
          </radialGradient>
          <circle cx="32" cy="32" r="32" fill="url(#glow)"/>
        </svg>)svg");
    return dot;
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// How far something that starts at `speed` can get in `seconds`: drag only slows it, and gravity at most adds to it.
float Reach(float speed, float gravity, float seconds) {
    // The sum of steps that change the velocity first and the position second. With gravity 10
    // over one second, three steps of 1/3 carry a particle 10/9 * (1 + 2 + 3) = 6.67, and the
    // formula gives 10 * 1 * (4/3) / 2 = 6.67, where the smooth path gives 5.
    return speed * seconds + gravity * seconds * (seconds + LongestStep) / 2;
}

// The largest magnitude in a range, whose ends may be negative or swapped: {-5, 2} gives 5.
float Farther(ParticleSettings::Range range) {
    return std::max(std::abs(range.min), std::abs(range.max));
}

// Depth first: the node's own systems, then those of each child's subtree. It does not ask whether
// a system is enabled.
template <class Visit>
void ForEachSystem(const Node& node, const Visit& visit) {
    for (const auto& component : node.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) {
            visit(*system);
        }
    }
    for (const Node* child : node.Children()) {
        ForEachSystem(*child, visit);
    }
}

} // namespace

/// What a canvas finds of a particle system that lies under it.
class ParticleSystem::CanvasView final : public CanvasElement {
public:
    explicit CanvasView(ParticleSystem& system) : _system(system) {}

    void Paint(Painter& painter, const CanvasState& state) override {
        // A canvas has no viewer to turn towards, so camera-facing particles get no rotation at
        // all. The canvas's opacity multiplies the system's own alpha.
        if (_system && _system->IsRunning()) {
            _system->PaintParticles(painter, NoRotation, _system->Tint().WithAlpha(_system->Alpha() * state.opacity));
        }
    }

private:
    Ref<ParticleSystem> _system;
};

ParticleSystem::ParticleSystem(ParticleSettings initialSettings, int sortingOrder)
    : settings(std::move(initialSettings)) {
    // Shared by all systems, so each draws the next seed and two equal effects differ. It starts
    // from the standard's default seed, so the order of construction decides which seed a system
    // gets.
    static std::mt19937 seeds;
    _random.seed(seeds());
    SetSortingOrder(sortingOrder);
}

void ParticleSystem::Play() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system.BeginCycle(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._emitting = false; });
}

// Leaves the emission running, so a system in mid-cycle fills up again.
void ParticleSystem::Clear() {
    ForEachSystem(GetNode(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Room for the full number at once keeps the vector from growing during the effect. A negative
    // maximum has to become 0 before the cast, which would turn it into a huge size. Particles
    // beyond the maximum are dropped, not kept for later.
    _particles.reserve(static_cast<size_t>(std::max(settings.maxParticles, 0)));
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i) {
        _particles.push_back(Spawn());
    }
}

void ParticleSystem::PaintInWorld(Painter& painter, const Node& viewer) {
    PaintParticles(painter, viewer.Rotation(), Tint());
}

void ParticleSystem::OnCreate() {
    GetNode().Add<CanvasView>(*this);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) {
        BeginCycle();
    }
}

// Affects this system alone, unlike Stop and Clear, which also reach the nodes below.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() {
    // Particles move before new ones are born, so that a newborn is first painted at its
    // birthplace with age 0.
    AdvanceParticles(Time::Delta());
    if (_emitting) {
        AdvanceEmission(Time::Delta());
    }
    // Painting asks for the frames in which the particles move where they can be seen. Unseen, they still end on
    // time, for whoever waits for the effect, and the next burst or the end of the cycle, which may start another,
    // comes on time.
    if (Time::Scale() > 0) {
        // Delays are divided by the time scale because ages and cycle times run in scaled seconds:
        // 2 seconds left at half speed take 4. At scale 0 nothing would ever end, hence the check
        // above.
        if (!_particles.empty()) {
            MainLoop::RequestFrameIn(LongestLeft() / Time::Scale());
        }
        if (_emitting) {
            MainLoop::RequestFrameIn((NextEmission() - _cycleTime) / Time::Scale());
        }
    }
}

float ParticleSystem::LongestLeft() const {
    float longest = 0;
    for (const Particle& particle : _particles) {
        longest = std::max(longest, particle.lifetime - particle.age);
    }
    return longest;
}

// Bursts count from _cycleTime on, including one at that very moment, since AdvanceEmission leaves
// it for the next step. A burst after the cycle's end loses to the duration.
float ParticleSystem::NextEmission() const {
    float next = std::max(settings.duration, ShortestCycle);
    for (const ParticleSettings::Burst& burst : settings.bursts) {
        if (burst.time >= _cycleTime && burst.count > 0) {
            next = std::min(next, burst.time);
        }
    }
    return next;
}

// Particles left from an earlier cycle stay. The requested frame brings the first OnLateFrame,
// which starts the emission.
void ParticleSystem::BeginCycle() {
    if (!_emitting) {
        _emitting = true;
        _cycleTime = 0;
        _owed = 0;
        MainLoop::RequestFrame();
    }
}

void ParticleSystem::AdvanceEmission(float seconds) {
    const float duration = std::max(settings.duration, ShortestCycle);
    // A step stops at the cycle's end and the excess is dropped: with a duration of 1, a step of
    // 0.3 from 0.9 emits for 0.1, and a loop starts again at 0, not at 0.2.
    const float until = std::min(_cycleTime + seconds, duration);
    for (const ParticleSettings::Burst& burst : settings.bursts) {
        // The end of the step is excluded, so a burst on the border between two steps fires once,
        // in the later one. A burst at time 0 fires in the first step, and one at the duration
        // itself does not fire.
        if (burst.time >= _cycleTime && burst.time < until) {
            Emit(burst.count);
        }
    }
    // The fraction is carried over, so that low rates work at short frames: 50 a second for 0.03
    // seconds earns 1.5, which emits 1 and keeps 0.5. Whole particles are spent even if Emit had
    // no room for them.
    _owed += settings.rate * (until - _cycleTime);
    Emit(static_cast<int>(_owed));
    _owed -= std::trunc(_owed);

    const bool cycleEnded = until >= duration;
    _cycleTime = cycleEnded ? 0 : until;
    _emitting = settings.loop || !cycleEnded;
}

void ParticleSystem::AdvanceParticles(float seconds) {
    if (_particles.empty()) {
        return;
    }
    const Vec3 gravity = InSimulationSpace(settings.gravity, 0);
    // Exponential decay makes the drag independent of the frame length: two steps of 0.1 seconds
    // keep as much speed as one of 0.2.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        // Velocity before position, the order that Reach relies on for its bound.
        particle.velocity = particle.velocity * speedKept + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
    }
    // Keeps the order of birth, so that younger particles go on covering older ones when painted.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

ParticleSystem::Particle ParticleSystem::Spawn() {
    const Vec2 point = PointOfShape();
    // A point at the exact centre has no direction, and normalising it would give NaN. It takes a
    // heading from the range instead, as happens for the whole shape when its area is zero.
    const bool outwards = settings.radial && point != Vec2(0);
    const Vec2 heading = outwards ? glm::normalize(point) : Heading(Pick(settings.direction));
    const Vec2 velocity = heading * Pick(settings.speed);
    return {
        .position = InSimulationSpace(Vec3(point, 0), 1),
        .velocity = InSimulationSpace(Vec3(velocity, -Pick(settings.lift)), 0),
        .age = 0,
        .lifetime = std::max(Pick(settings.lifetime), ShortestCycle),
        .size = Pick(settings.size),
        .rotation = Pick(settings.rotation),
        .spin = Pick(settings.spin),
        .color = settings.colors.empty() ? Color::White : settings.colors[_random() % settings.colors.size()],
    };
}

Vec2 ParticleSystem::PointOfShape() {
    using Shape = ParticleSettings::Shape;
    const Vec2 half = settings.area / 2.f;
    if (settings.shape == Shape::Disc || settings.shape == Shape::Ring) {
        // The square root spreads points evenly over the disc: a quarter of the draws fall within
        // half the radius, which holds a quarter of the area. An area that is not square makes an
        // ellipse.
        const float radius = settings.shape == Shape::Ring ? 1 : std::sqrt(Pick({0, 1}));
        return Heading(Pick({0, 360})) * radius * half;
    }
    Vec2 point{Pick({-1, 1}), Pick({-1, 1})};
    if (settings.shape == Shape::BoxEdge) {
        // Picks which pair of edges to use in proportion to their length, then pushes the point
        // onto the nearer edge of that pair. For an area of 3 by 1 the draw is from 0 to 2, and
        // the three quarters below 1.5 land on the top and bottom.
        float& across = Pick({0, half.x + half.y}) < half.x ? point.y : point.x;
        across = std::copysign(1.f, across);
    }
    return point * half;
}

float ParticleSystem::Pick(ParticleSettings::Range range) {
    return Lerp(range.min, range.max, std::uniform_real_distribution<float>()(_random));
}

// In world space the node's transform is applied once, at birth, which is why particles stay
// behind. Otherwise values remain local and painting applies the node's current transform.
Vec3 ParticleSystem::InSimulationSpace(Vec3 local, float w) const {
    return settings.worldSpace ? Vec3(GetNode().LocalToWorld() * glm::vec4(local, w)) : local;
}

void ParticleSystem::PaintParticles(Painter& painter, Quat facing, Color tint) const {
    const Sprite& sprite = settings.sprite ? settings.sprite : SoftDot();
    // Also guards the division by the width below. The negated comparison catches an alpha that is
    // NaN.
    if (sprite.Size().x <= 0 || !(tint.a > 0)) {
        return;
    }
    const Node& node = GetNode();
    // Converts a particle's size into a scale of the sprite: size 0.5 on a node scaled by 2, with
    // a sprite 64 wide, gives 0.5 * 2 / 64, so the sprite is drawn 1 unit wide.
    const float scalePerSize = std::abs(node.WorldScale().x) / sprite.Size().x;
    const bool moving = !_particles.empty() || (_emitting && settings.rate > 0);
    // This comes before the return for an empty system, because one that emits at a rate needs
    // frames to make its first particle. One with bursts alone is woken by OnLateFrame.
    if (moving && CouldShow(painter, scalePerSize)) {
        MainLoop::RequestFrame();
    }
    if (_particles.empty()) {
        return;
    }
    const Quat plane = settings.faceCamera ? facing : node.Rotation();
    const Rect rect{-sprite.Size() / 2.f, sprite.Size() / 2.f};
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float scale = particle.size * settings.sizeOverLife.Evaluate(life) * scalePerSize;
        const Quat turn = glm::angleAxis(glm::radians(particle.rotation + Tilt), Vec3(0, 0, 1));
        // The factor scales the whole matrix, its last column too, so the position and its 1 have
        // to be written afterwards.
        Mat4 transform = glm::mat4_cast(plane * turn) * scale;
        transform[3] = glm::vec4(settings.worldSpace ? particle.position : node.TransformPoint(particle.position), 1);
        painter.SetTransform(transform);
        painter.Draw(sprite, rect, particle.color * settings.colorOverLife.Evaluate(life) * tint, {}, settings.blend);
    }
    // Leaves the painter in the node's own space again, not in that of the last particle.
    painter.SetTransform(node.LocalToWorld());
}

/// Bounds each particle by the sphere that it cannot leave in the time that it has left, its own size included.
bool ParticleSystem::CouldShow(const Painter& painter, float scalePerSize) const {
    const Node& node = GetNode();
    const Sprite& sprite = settings.sprite ? settings.sprite : SoftDot();
    // The largest axis stands for all, so that an unevenly scaled node gives too large a bound and
    // not too small a one. World-space velocities and gravity already include the scale and take a
    // factor of 1.
    const Vec3 scale = glm::abs(node.WorldScale());
    const float nodeScale = std::max({scale.x, scale.y, scale.z});
    const float toWorld = settings.worldSpace ? 1 : nodeScale;
    const float gravity = glm::length(InSimulationSpace(settings.gravity, 0)) * toWorld;
    const float radiusPerSize =
        glm::length(sprite.Size()) / 2 * scalePerSize * std::abs(settings.sizeOverLife.Highest());
    for (const Particle& particle : _particles) {
        const Vec3 centre = settings.worldSpace ? particle.position : node.TransformPoint(particle.position);
        const float travel = Reach(glm::length(particle.velocity) * toWorld, gravity, particle.lifetime - particle.age);
        if (particle.color.a > 0 && painter.CouldShow(centre, travel + std::abs(particle.size) * radiusPerSize)) {
            return true;
        }
    }
    if (!_emitting) {
        return false;
    }
    // For particles not yet born: half the shape's diagonal, the farthest travel and the largest
    // size, added up around the node. Speed and lift are at right angles, so they combine as the
    // sides of a triangle. The extra ShortestCycle covers lifetimes that Spawn raises to that
    // floor.
    const float birthSpeed = glm::length(Vec2(Farther(settings.speed), Farther(settings.lift))) * nodeScale;
    const float birthReach = glm::length(settings.area) / 2 * nodeScale +
                             Reach(birthSpeed, gravity, Farther(settings.lifetime) + ShortestCycle) +
                             Farther(settings.size) * radiusPerSize;
    return painter.CouldShow(node.Position(), birthReach);
}

} // namespace engine
