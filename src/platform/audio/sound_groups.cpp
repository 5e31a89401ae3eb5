/*
 * Keeps a table of named groups, each with its settings and its own voices, and turns a play by
 * name into one started voice. The public play calls differ just in the placement they hand to
 * Play, which draws a clip, volume and pitch, gets a voice from TakeVoice, writes its settings and
 * starts it. TakeVoice applies both limits, and Yielding picks the voice that must give way. A
 * finished voice stays in its group for a later play; registering the name again destroys it.
 */
#include "platform/audio/sound_groups.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/voice.h"
#include "platform/core/log.h"
#include "platform/math/random.h"

namespace engine {
namespace {

// A voice that holds its place: playing, held by the listener's pause, or paused.
bool Busy(const Voice& v) { return v.isPlaying() || v.isPaused(); }

// Climbs from `group` through its parents, so a group counts as playing into itself and into each
// group above it.
bool PlaysInto(const AudioMixerGroup* group, const AudioMixerGroup* target) {
    for (; group; group = group->parent())
        if (group == target) return true;
    return false;
}

}  // namespace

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
    // Null clips go first, so a list of nothing but nulls ends up empty and Play reports that the
    // group has no clips.
    std::erase(settings.variations, nullptr);
    // At least one: with 0, TakeVoice would reach the per-group limit with no busy voice and
    // dereference the null that Yielding returns.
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
    // A target that is already gone still plays, from the world origin.
    return Play(name, volume, pitch, {1, t ? t->position() : Vector3{0, 0, 0}, target});
}

bool SoundGroups::Play(std::string_view name, float volume, std::optional<float> pitch, const Placement& placement) {
    Group* group = Find(name);
    if (!group || group->settings.variations.empty()) {
        // insert reports true just the first time, so a name warned about as unregistered gets no
        // second warning if it is later registered without clips.
        if (warned_.insert(std::string(name)).second)
            Debug::LogWarning("SoundGroups: no sound group \"" + std::string(name) + "\"" +
                              (group ? " has no clips" : " is registered"));
        return false;
    }
    const SoundGroupSettings& s = group->settings;
    AudioClip* clip = s.variations[static_cast<size_t>(Random::Range(0, static_cast<int>(s.variations.size())))];
    const float volumeFactor = Random::Range(s.volume.min, s.volume.max);
    // Drawn even when the caller gives a pitch, so both kinds of play make the same calls to
    // Random.
    const float drawnPitch = Random::Range(s.pitch.min, s.pitch.max);

    // This voice may still be sounding. Its fields are written before voice.Play, which stops the
    // old sound and applies them as it starts the new one; written after, they would wait for the
    // next sync.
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
    voice.rolloff = s.rolloff;
    voice.rolloffFactor = s.rolloffFactor;
    voice.position = placement.position;
    voice.follow = placement.follow;
    voice.Play(clip);
    return true;
}

Voice& SoundGroups::TakeVoice(Group& group) {
    Voice* idle = nullptr;
    std::vector<Voice*> busy;
    for (auto& v : group.voices) {
        if (Busy(*v)) busy.push_back(v.get());
        else if (!idle) idle = v.get();
    }
    // Taking over a busy voice adds none to the total, so the overall limit is not looked at. With
    // `voices` at 4, a fifth play lands here.
    if (busy.size() >= static_cast<size_t>(group.settings.voices)) return *Yielding(busy, group.settings.steal);

    if (TotalPlaying() >= voiceLimit_) {
        // Loops give way only when nothing else can.
        std::vector<Voice*> others, loops;
        for (auto& [name, g] : groups_)
            for (auto& v : g.voices)
                if (Busy(*v)) (g.settings.loop ? loops : others).push_back(v.get());
        if (Voice* victim = Yielding(others.empty() ? loops : others, overallSteal_)) {
            victim->Stop();
            // A victim from this group can take the new play. One from another group stays there,
            // idle, and this group makes a new voice.
            if (!idle) {
                for (auto& v : group.voices)
                    if (v.get() == victim) idle = victim;
            }
        }
    }
    if (idle) return *idle;
    // Reached with no idle voice and fewer busy ones than `voices`, so a group never owns more
    // than that many. unique_ptr keeps each Voice at one address while the vector grows, which
    // matters because the system was given its `this`.
    group.voices.push_back(std::make_unique<Voice>(system_));
    return *group.voices.back();
}

Voice* SoundGroups::Yielding(const std::vector<Voice*>& candidates, VoiceSteal steal) const {
    if (candidates.empty()) return nullptr;
    if (steal == VoiceSteal::Quietest) {
        const ListenerPose pose = system_.listenerPose();
        Voice* quietest = nullptr;
        float lowest = 0;
        for (Voice* v : candidates) {
            const float level = v->LevelFrom(pose);
            // Ties go to the older voice.
            if (!quietest || level < lowest || (level == lowest && v->startSerial() < quietest->startSerial())) {
                quietest = v;
                lowest = level;
            }
        }
        return quietest;
    }
    // Each start takes a new serial, so the oldest is the one started longest ago, not the one
    // created first.
    return *std::min_element(candidates.begin(), candidates.end(),
                             [](Voice* a, Voice* b) { return a->startSerial() < b->startSerial(); });
}

void SoundGroups::SetVoiceLimit(int voices, VoiceSteal steal) {
    voiceLimit_ = std::max(1, voices);
    overallSteal_ = steal;
}

// Paused voices count here, as they hold their place, while PlayingCount leaves them out.
int SoundGroups::TotalPlaying() const {
    int count = 0;
    for (auto& [name, group] : groups_)
        for (auto& v : group.voices)
            if (Busy(*v)) ++count;
    return count;
}

void SoundGroups::StopAll(const AudioMixerGroup* mixerGroup) {
    // Null stops nothing, not even groups without a mixer group; the overload without arguments
    // stops everything.
    if (!mixerGroup) return;
    for (auto& [name, group] : groups_)
        if (PlaysInto(group.settings.group, mixerGroup))
            for (auto& v : group.voices) v->Stop();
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
