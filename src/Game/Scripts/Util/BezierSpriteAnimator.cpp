/*
 * Moves a node along a curve whose shape comes from other nodes, all of which pull on it by
 * weights that shift with the progress. A tween feeds the progress to `Interpolate`, which places
 * the node first, then turns it and steps its frames if asked to. Point and tangent are computed
 * afresh at every step, so control points may move during the flight.
 */
#include "Game/Scripts/Util/BezierSpriteAnimator.h"

#include <cmath>

#include "Platform/Core/Random.h"
#include "Platform/UI/Image.h"

namespace {

constexpr float ShortestTangent = 0.00001f;
constexpr int PreviewSteps = 20;

/// The share of point `index` in a curve of that degree.
float Weight(int degree, int index, float t) {
    // `std::pow(0, 0)` is 1, so at t = 0 the first point has the whole weight and at t = 1 the
    // last one: the curve starts and ends exactly on them.
    const auto ways = static_cast<double>(BezierSpriteAnimator::BinomialCoefficient(degree, index));
    return static_cast<float>(ways * std::pow(1.0 - t, degree - index) * std::pow(double{t}, index));
}

} // namespace

Tween BezierSpriteAnimator::AnimateAlongRoute() {
    const Ref<BezierSpriteAnimator> self = this;
    const auto step = [self](double progress) { self->Interpolate(static_cast<float>(progress)); };
    return Tween::Value(GetNode(), animSettings.from, animSettings.to, animSettings.settings, step).OnComplete([self] {
        if (self->hideAfterComplete) {
            self->GetNode().SetActive(false);
        }
    });
}

void BezierSpriteAnimator::Interpolate(float progress) {
    GetNode().SetPosition(CalculateBezierPoint(controlPoints, progress));
    if (rotationMode != RotationMode::None) {
        TurnAlong(CalculateBezierTangent(controlPoints, progress));
    }
    if (updateFrame) {
        UpdateFrame();
    }
}

void BezierSpriteAnimator::TurnAlong(Vec3 tangent) {
    if (rotationMode == RotationMode::Random) {
        // Overwrites the setting, so that later steps keep the mode drawn here instead of
        // flickering between the two.
        rotationMode = Random::Range(0, 2) == 0 ? RotationMode::Euler : RotationMode::LookAt;
    }
    GetNode().SetRotation(rotationMode == RotationMode::LookAt
                              ? LookRotation({0, 0, 1}, tangent)
                              : Euler({0, 0, glm::degrees(std::atan2(tangent.y, tangent.x))}));
}

void BezierSpriteAnimator::UpdateFrame() {
    if (frames.empty()) {
        return;
    }
    const float interval = 1 / frameRate;
    _timer += Time::Delta();
    if (_timer >= interval) {
        // Keeps the remainder for the next call. At 10 frames a second, a delta of 0.25 shows one
        // new frame and leaves 0.15.
        _timer -= interval;
        _currentFrame = (_currentFrame + 1) % frames.size();
        spriteRenderer->sprite = frames[_currentFrame];
    }
}

std::vector<Vec3> BezierSpriteAnimator::PreviewPoints() const {
    if (controlPoints.size() < 2) {
        Log::Warning("At least two control points are required to draw a Bezier curve.");
        return {};
    }
    std::vector<Vec3> points;
    // Both ends are included, which makes 21 points. They are even in the curve's parameter, not
    // in distance.
    for (int step = 0; step <= PreviewSteps; ++step) {
        points.push_back(CalculateBezierPoint(controlPoints, static_cast<float>(step) / PreviewSteps));
    }
    return points;
}

Vec3 BezierSpriteAnimator::CalculateBezierPoint(std::span<const Ref<Node>> points, float t) {
    const int degree = static_cast<int>(points.size()) - 1;
    Vec3 point{0};
    for (size_t i = 0; i < points.size(); ++i) {
        point += Weight(degree, static_cast<int>(i), t) * points[i]->Position();
    }
    return point;
}

Vec3 BezierSpriteAnimator::CalculateBezierTangent(std::span<const Ref<Node>> points, float t) {
    const int degree = static_cast<int>(points.size()) - 1;
    Vec3 tangent{0};
    // The derivative is itself a curve, one degree lower, over the legs between neighbouring
    // points. A single point has no leg and gives 0.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 leg = points[i + 1]->Position() - points[i]->Position();
        tangent += Weight(degree - 1, static_cast<int>(i), t) * static_cast<float>(degree) * leg;
    }
    const float length = glm::length(tangent);
    return length < ShortestTangent ? Vec3(0) : tangent / length;
}

int64_t BezierSpriteAnimator::BinomialCoefficient(int n, int k) {
    int64_t result = 1;
    for (int j = 1; j <= k; ++j) {
        // The division leaves no remainder, because the result after each round is itself a
        // binomial coefficient. For n = 4 and k = 2 it goes 1, 3, 6.
        result = result * (n - k + j) / j;
    }
    return result;
}
