/*
 * Builds one sequence per banner: show it and slide it in, rest, sparkle again, slide it out and
 * hide it.
 */
#include "Game/Scripts/Table/TurnUpdates/TurnUpdates.h"

namespace {

Tween Slide(const Ref<Node>& banner, const TweenRange<Vec3>& way) {
    return Tween::LocalPosition(banner, way.to, way.settings).From(way.from);
}

} // namespace

Sequence TurnUpdates::Play(Ref<Node> banner, Ref<ParticleSystem> particle) {
    return Sequence::Create(this)
        .ChainCallback([banner, particle] {
            banner->SetActive(true);
            particle->Play();
        })
        .Group(Slide(banner, moveInSettings))
        .ChainDelay(animationDelay)
        .ChainCallback([particle] {
            // Stopped first, so that the second burst starts afresh even if the first is still
            // running.
            particle->Stop();
            particle->Play();
        })
        .Chain(Slide(banner, moveOutSettings).OnComplete([banner] { banner->SetActive(false); }));
}
