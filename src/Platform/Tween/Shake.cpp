// The shakes and punches of `Tween`.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Random.h"
#include "Platform/Tween/Tween.h"

namespace engine {
namespace {

// A shake scales its swings at random on each axis; a punch swings by the full strength.
enum class Style { Shake, Punch };

// The getter and setter of one node property. RestOf tells channels apart by address, so pass the
// constants below by reference, never a copy.
struct Channel {
    Vec3 (Node::*get)() const;
    Node& (Node::*set)(Vec3);
};
constexpr Channel PositionChannel{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel RotationChannel{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Channel ScaleChannel{&Node::LocalScale, &Node::SetLocalScale};

/// Where a shaken value rests. Shakes that overlap share it, or the later one would end on the earlier one's swing.
struct Rest {
    Ref<Node> node;
    const Channel* channel;
    Vec3 value;
};

// Finds the rest that a running shake of this node and channel holds, or records the current value
// as a new one. The list has weak pointers only, so a rest goes away with the last shake that uses
// it.
std::shared_ptr<Rest> RestOf(Node& node, const Channel& channel) {
    static std::vector<std::weak_ptr<Rest>> rests;
    std::erase_if(rests, [](const auto& rest) { return rest.expired(); });
    for (const auto& candidate : rests) {
        if (auto rest = candidate.lock(); rest->node == &node && rest->channel == &channel) {
            return rest;
        }
    }
    auto rest = std::make_shared<Rest>(Rest{node, &channel, (node.*channel.get)()});
    rests.push_back(rest);
    return rest;
}

/// The turning points of the motion, from rest to rest.
std::vector<Vec3> Swings(const ShakeSettings& settings, Style style) {
    // Frequency 10 over 0.5 seconds gives 5 swings, hence 4 turning points between the two rests.
    // At least one is kept, so the list never has fewer than three points.
    const int count = std::max(1, static_cast<int>(std::lround(settings.frequency * settings.duration)) - 1);
    std::vector<Vec3> swings{Vec3(0)};
    for (int i = 0; i < count; ++i) {
        Vec3 direction(i % 2 == 0 ? 1.0f : -1.0f);
        if (style == Style::Shake) {
            direction *= Vec3(Random::Range(0.5f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(0.5f, 1.0f));
        }
        // Only the negative parts are reduced: asymmetry 0 leaves them whole, and 1 removes them.
        const Vec3 backwards = glm::min(direction, Vec3(0));
        swings.push_back((direction - backwards * settings.asymmetry) * settings.strength);
    }
    swings.emplace_back(0);
    return swings;
}

Vec3 OffsetAt(float t, const std::vector<Vec3>& swings, const ShakeSettings& settings) {
    const float along = t * static_cast<float>(swings.size() - 1);
    // With 6 points, t = 0.5 lies at 2.5, halfway from point 2 to point 3. At t = 1 the position
    // is 5, which has no next point, so the last swing is used to its end.
    const size_t swing = std::min(static_cast<size_t>(along), swings.size() - 2);
    const float eased = Easing(settings.easeBetweenShakes).Evaluate(along - static_cast<float>(swing));
    const float fade = settings.strengthCurve ? settings.strengthCurve->Evaluate(t) : 1 - t;
    return Lerp(swings[swing], swings[swing + 1], eased) * (settings.falloff ? fade : 1);
}

Tween Shake(const Ref<Node>& node, const Channel& channel, const ShakeSettings& settings, Style style) {
    if (!node) {
        return {};
    }
    // The swings are drawn once here, so further cycles repeat the same motion.
    auto write = [node, &channel, settings, swings = Swings(settings, style),
                  rest = std::shared_ptr<Rest>()](double t) mutable {
        // The rest is taken at the first write, not when the shake is created, so what moves the
        // node before then still counts.
        if (!rest) {
            rest = RestOf(*node, channel);
        }
        ((*node).*channel.set)(rest->value + OffsetAt(static_cast<float>(t), swings, settings));
        // Letting go here makes a further cycle look up the rest again, so a value set in between
        // is respected.
        if (t >= 1) {
            rest.reset();
        }
    };
    // Time runs linearly, as OffsetAt eases each swing by itself.
    const TweenSettings timing{settings.duration, Ease::Linear, settings.delay, settings.endDelay, settings.cycles};
    return Tween::Value(node, 0, 1, timing, std::move(write));
}

} // namespace

Tween Tween::ShakeLocalPosition(Ref<Node> node, const ShakeSettings& settings) {
    return Shake(node, PositionChannel, settings, Style::Shake);
}

Tween Tween::ShakeLocalRotation(Ref<Node> node, const ShakeSettings& settings) {
    return Shake(node, RotationChannel, settings, Style::Shake);
}

// Uses the same channel as ShakeLocalRotation, so a punch during a shake returns to the same rest.
Tween Tween::PunchLocalRotation(Ref<Node> node, const ShakeSettings& settings) {
    return Shake(node, RotationChannel, settings, Style::Punch);
}

Tween Tween::PunchScale(Ref<Node> node, const ShakeSettings& settings) {
    return Shake(node, ScaleChannel, settings, Style::Punch);
}

} // namespace engine
