#pragma once
// SoundGroups: named sounds that the game plays by name — each a set of clip variations with
// random volume and pitch ranges, played 2-D, at a point, or following an object.
//
// A play picks a variation at random and draws its volume and pitch from the ranges (engine::Random),
// on one of the group's own voices: at most `voices` instances sound at once, and a play beyond
// that takes over the group's oldest voice. Groups live as long as the World, across scene loads.
// Playing a name that is not registered does nothing and logs one warning per name.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;
class Voice;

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
    int voices = 4;
    float minDistance = 1;     // for positioned plays
    float maxDistance = 500;
    bool ignoreListenerPause = false;
};

class SoundGroups : public WorldService {
public:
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
    bool IsPlaying(std::string_view name) const;
    // Instances of the group playing now.
    int PlayingCount(std::string_view name) const;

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

    AudioSystem& system_;
    std::map<std::string, Group, std::less<>> groups_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
