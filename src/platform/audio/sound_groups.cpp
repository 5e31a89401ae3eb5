#include "platform/audio/sound_groups.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/voice.h"
#include "platform/core/log.h"
#include "platform/math/random.h"

namespace engine {

SoundGroups::SoundGroups() : system_(World::current().Service<AudioSystem>()) {}
SoundGroups::~SoundGroups() = default;

void SoundGroups::Register(std::string name, std::vector<AudioClip*> variations, FloatRange volume, FloatRange pitch,
                           AudioMixerGroup* group) {
    SoundGroupSettings settings;
    settings.variations = std::move(variations);
    settings.volume = volume;
    settings.pitch = pitch;
    settings.group = group;
    Register(std::move(name), std::move(settings));
}

void SoundGroups::Register(std::string name, SoundGroupSettings settings) {
    std::erase(settings.variations, nullptr);
    settings.voices = std::max(1, settings.voices);
    Group& group = groups_[std::move(name)];
    group.voices.clear();  // stops what the old group played
    group.settings = std::move(settings);
}

bool SoundGroups::Has(std::string_view name) const { return Find(name) != nullptr; }

SoundGroups::Group* SoundGroups::Find(std::string_view name) {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}
const SoundGroups::Group* SoundGroups::Find(std::string_view name) const {
    auto it = groups_.find(name);
    return it == groups_.end() ? nullptr : &it->second;
}

bool SoundGroups::PlaySound(std::string_view name, float volume, std::optional<float> pitch) {
    return Play(name, volume, pitch, {0, {0, 0, 0}, nullptr});
}

bool SoundGroups::PlaySound3DAtPoint(std::string_view name, const Vector3& position, float volume,
                                     std::optional<float> pitch) {
    return Play(name, volume, pitch, {1, position, nullptr});
}

bool SoundGroups::PlaySound3DFollow(std::string_view name, Ref<Transform> target, float volume,
                                    std::optional<float> pitch) {
    Transform* t = target.get();
    return Play(name, volume, pitch, {1, t ? t->position() : Vector3{0, 0, 0}, target});
}

bool SoundGroups::Play(std::string_view name, float volume, std::optional<float> pitch, const Placement& placement) {
    Group* group = Find(name);
    if (!group || group->settings.variations.empty()) {
        if (warned_.insert(std::string(name)).second)
            Debug::LogWarning("SoundGroups: no sound group \"" + std::string(name) + "\"" +
                              (group ? " has no clips" : " is registered"));
        return false;
    }
    const SoundGroupSettings& s = group->settings;
    AudioClip* clip = s.variations[static_cast<size_t>(Random::Range(0, static_cast<int>(s.variations.size())))];
    const float volumeFactor = Random::Range(s.volume.min, s.volume.max);
    const float drawnPitch = Random::Range(s.pitch.min, s.pitch.max);

    Voice& voice = TakeVoice(*group);
    voice.gain = std::max(0.f, volume) * volumeFactor;
    voice.pitch = pitch ? *pitch : drawnPitch;
    voice.loop = s.loop;
    voice.mute = false;
    voice.ignoreListenerPause = s.ignoreListenerPause;
    voice.group = s.group;
    voice.spatialBlend = placement.spatialBlend;
    voice.minDistance = s.minDistance;
    voice.maxDistance = s.maxDistance;
    voice.position = placement.position;
    voice.follow = placement.follow;
    voice.Play(clip);
    return true;
}

Voice& SoundGroups::TakeVoice(Group& group) {
    for (auto& v : group.voices)
        if (!v->isPlaying() && !v->isPaused()) return *v;
    if (group.voices.size() < static_cast<size_t>(group.settings.voices)) {
        group.voices.push_back(std::make_unique<Voice>(system_));
        return *group.voices.back();
    }
    auto oldest = std::min_element(group.voices.begin(), group.voices.end(),
                                   [](auto& a, auto& b) { return a->startSerial() < b->startSerial(); });
    return **oldest;
}

void SoundGroups::StopAllOfSound(std::string_view name) {
    if (Group* group = Find(name))
        for (auto& v : group->voices) v->Stop();
}

void SoundGroups::StopAll() {
    for (auto& [name, group] : groups_)
        for (auto& v : group.voices) v->Stop();
}

bool SoundGroups::IsPlaying(std::string_view name) const { return PlayingCount(name) > 0; }

int SoundGroups::PlayingCount(std::string_view name) const {
    const Group* group = Find(name);
    if (!group) return 0;
    return static_cast<int>(std::count_if(group->voices.begin(), group->voices.end(),
                                          [](auto& v) { return v->isPlaying(); }));
}

}  // namespace engine
