#include "flight/burst_ring_fx.h"

#include "platform/tween/tween.h"

using engine::Tween;
using engine::Vector3;

void BurstRingFX::Start() { Tween::Alpha(engine::Ref<engine::Renderer>(burstRing.get()), 0, 0.5f); }

void BurstRingFX::Play() {
    gameObject().SetActive(true);
    Tween::Scale(&transform(), Vector3{1.5f, 1.5f, 1.5f}, 0.4f);
    // The scale tween reads its start next step, so it grows the ring from nothing.
    transform().localScale = Vector3::zero;
    engine::Ref<engine::GameObject> self = &gameObject();
    engine::Ref<engine::Renderer> ring = burstRing.get();
    Tween::Alpha(ring, 1, 0.05f).OnComplete([ring, self] {
        Tween::Alpha(ring, 0, 0.2f).OnComplete([self] {
            if (self) self->SetActive(false);
        });
    });
}
