#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

namespace {
constexpr float kSilenceDb = -80.f;
constexpr float kMaxDb = 20.f;
}  // namespace

float DecibelsToGain(float db) {
    if (!(db > kSilenceDb)) return 0.f;  // NaN counts as silence too
    return std::pow(10.f, std::min(db, kMaxDb) / 20.f);
}

float AudioMixerGroup::gain() const {
    float g = 1;
    for (const AudioMixerGroup* group = this; group; group = group->parent_) g *= DecibelsToGain(group->volumeDb);
    return g;
}

AudioMixer::AudioMixer() { groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr))); }

AudioMixer* AudioMixer::CreateStandard(std::string name) {
    auto* mixer = World::current().assets().Create<AudioMixer>(std::move(name));
    mixer->ExposeVolume("MasterVolume", mixer->master());
    for (const char* group : {"Music", "SFX", "Ambience"})
        mixer->ExposeVolume(std::string(group) + "Volume", mixer->AddGroup(group));
    mixer->ExposeValue("TimeSlowPitch", 1);
    return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (AudioMixerGroup* existing = FindGroup(name)) return existing;
    if (!parent || &parent->audioMixer() != this) parent = master();
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent)));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
    if (!group) return;
    if (Parameter* p = Find(parameter)) {
        p->group = group;
        return;
    }
    parameters_.push_back({std::move(parameter), group, group->volumeDb, group->volumeDb});
}

void AudioMixer::ExposeValue(std::string parameter, float initial) {
    if (Parameter* p = Find(parameter)) {
        *p = {p->name, nullptr, initial, initial};
        return;
    }
    parameters_.push_back({std::move(parameter), nullptr, initial, initial});
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) {
    for (auto& p : parameters_)
        if (p.name == parameter) return &p;
    return nullptr;
}
const AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) const {
    return const_cast<AudioMixer*>(this)->Find(parameter);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    Parameter* p = Find(parameter);
    if (!p) {
        if (warned_.insert(std::string(parameter)).second)
            Debug::LogWarning("AudioMixer \"" + name + "\": no exposed parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    p->value = value;
    if (p->group) p->group->volumeDb = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Parameter* p = Find(parameter);
    if (!p) return false;
    value = p->group ? p->group->volumeDb : p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    Parameter* p = Find(parameter);
    if (!p) return false;
    return SetFloat(parameter, p->initial);
}

}  // namespace engine
