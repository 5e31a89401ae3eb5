#pragma once
// SoundGroups: named sounds that the game plays by name — each a set of clip variations with
// random volume and pitch ranges, played 2-D, at a point, or following an object.
//
// A play picks a variation at random and draws its volume and pitch from the ranges (engine::Random),
// on one of the group's own voices. Two limits keep a burst of plays from piling up:
//  - per group, at most `voices` instances sound at once; a play beyond that takes over the
//    group's oldest or quietest voice (`steal`);
//  - in all, at most voiceLimit() voices of every group together; a play beyond that stops the
//    oldest or quietest voice of any group, sparing looping groups (rain, wind) while any other
//    voice can give way.
// Groups live as long as the World, across scene loads. Playing a name that is not registered does
// nothing and logs one warning per name.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;
class Voice;

// Which playing voice gives way to a new play when there is no free one. "Quietest" compares the
// levels the voices are heard at (volume, mixer group and distance).
enum class VoiceSteal { Oldest, Quietest };

struct FloatRange {
    float min = 1;
    float max = 1;
};

struct SoundGroupSettings {
    std::vector<AudioClip*> variations;
    FloatRange volume{1, 1};   // factor drawn per play, times the play's own volume
    FloatRange pitch{1, 1};    // drawn per play unless the play gives a pitch
    AudioMixerGroup* group = nullptr;
    bool loop = false;         // looping groups play until stopped
    int voices = 4;            // instances of this group sounding at once
    VoiceSteal steal = VoiceSteal::Oldest;
    float minDistance = 1;     // for positioned plays
    float maxDistance = 500;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float rolloffFactor = 1;
    bool ignoreListenerPause = false;
};

class SoundGroups : public WorldService {
public:
    static constexpr int kDefaultVoiceLimit = 32;

    SoundGroups();
    ~SoundGroups() override;

    // Registers a group, replacing (and stopping) one of the same name.
    void Register(std::string name, std::vector<AudioClip*> variations, FloatRange volume = {},
                  FloatRange pitch = {}, AudioMixerGroup* group = nullptr);
    void Register(std::string name, SoundGroupSettings settings);
    bool Has(std::string_view name) const;

    // Each returns whether a sound started.
    bool PlaySound(std::string_view name, float volume = 1, std::optional<float> pitch = std::nullopt);
    bool PlaySound3DAtPoint(std::string_view name, const Vector3& position, float volume = 1,
                            std::optional<float> pitch = std::nullopt);
    // Follows `target` while it lives, then stays where it last was.
    bool PlaySound3DFollow(std::string_view name, Ref<Transform> target, float volume = 1,
                           std::optional<float> pitch = std::nullopt);

    void StopAllOfSound(std::string_view name);
    void StopAll();
    // Stops every group that plays into `mixerGroup` or a group below it.
    void StopAll(const AudioMixerGroup* mixerGroup);
    bool IsPlaying(std::string_view name) const;
    // Instances of the group playing now.
    int PlayingCount(std::string_view name) const;
    // Voices of all groups playing now.
    int TotalPlaying() const;

    // The limit on all groups' voices together (at least 1), and which gives way past it.
    void SetVoiceLimit(int voices, VoiceSteal steal = VoiceSteal::Oldest);
    int voiceLimit() const { return voiceLimit_; }

private:
    struct Group {
        SoundGroupSettings settings;
        std::vector<std::unique_ptr<Voice>> voices;
    };
    struct Placement {
        float spatialBlend;
        Vector3 position;
        Ref<Transform> follow;
    };
    bool Play(std::string_view name, float volume, std::optional<float> pitch, const Placement& placement);
    Group* Find(std::string_view name);
    const Group* Find(std::string_view name) const;
    Voice& TakeVoice(Group& group);
    // The voice that gives way among `candidates` (all busy), by `steal`.
    Voice* Yielding(const std::vector<Voice*>& candidates, VoiceSteal steal) const;

    AudioSystem& system_;
    int voiceLimit_ = kDefaultVoiceLimit;
    VoiceSteal overallSteal_ = VoiceSteal::Oldest;
    std::map<std::string, Group, std::less<>> groups_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
