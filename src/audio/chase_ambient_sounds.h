#pragma once
// The chase's wind and contrail layers: each eases the audio source on its own object towards a
// volume and pitch taken from the chase player — louder while it drafts, more so while it boosts —
// and fades out once the chase is won or when there is no live player.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {
class AudioSource;
}

class WindAmbientSound : public engine::Behaviour {
public:
    float draftingVol = 0.1f;
    float nonDraftingVol = 0.05f;
    float smoothSpeed = 2;
    float notDraftingPitch = 1;
    float draftingPitch = 1;
    float speedPitchAdd = 1;  // while boosting

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> source_;
};

class ContrailAmbienceSound : public engine::Behaviour {
public:
    float maxVolume = 0.2f;  // while drafting
    float minVolume = 0;
    float smoothSpeed = 2;
    float minPitch = 1;
    float maxPitch = 1;  // while drafting

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> source_;
};
