#pragma once
// AudioMixer: groups that sources play into, and parameters exposed by name.
//
// Each group has a volume in dB; a source's level is multiplied by the gains of its group and of
// every parent up to the master group. -80 dB (or below) is silence, 0 dB unity. An exposed
// parameter either drives a group's volume (SetFloat("MusicVolume", dB)) or just holds a value that
// other systems read (e.g. "TimeSlowPitch").
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace engine {

class AudioMixer;

// dB to a linear gain; -80 dB and below is exactly 0.
float DecibelsToGain(float db);

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    float volumeDb = 0;  // clamped to -80..20 when used
    // This group's gain times its parents'.
    float gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : name_(std::move(name)), parent_(parent), mixer_(&mixer) {}
    std::string name_;
    AudioMixerGroup* parent_;
    AudioMixer* mixer_;
};

class AudioMixer : public Asset {
public:
    AudioMixer();  // has the group "Master"

    // The groups "Master" > "Music", "SFX", "Ambience", and the parameters "MasterVolume",
    // "MusicVolume", "SFXVolume", "AmbienceVolume" (dB, 0) and "TimeSlowPitch" (value, 1), made in
    // the current World's assets.
    static AudioMixer* CreateStandard(std::string name);

    AudioMixerGroup* master() const { return groups_.front().get(); }
    // A new group under `parent` (the master group when null). Group names are unique in a mixer:
    // adding a name again returns the existing group.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name) const;

    // Exposes a parameter that sets `group`'s volume in dB.
    void ExposeVolume(std::string parameter, AudioMixerGroup* group);
    // Exposes a parameter that only holds a value.
    void ExposeValue(std::string parameter, float initial);

    // False when no such parameter is exposed (with one warning per name).
    bool SetFloat(std::string_view parameter, float value);
    bool GetFloat(std::string_view parameter, float& value) const;
    // Puts a parameter back to its initial value.
    bool ClearFloat(std::string_view parameter);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;  // null for plain values
        float initial;
        float value;
    };
    Parameter* Find(std::string_view parameter);
    const Parameter* Find(std::string_view parameter) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
    std::set<std::string, std::less<>> warned_;  // game code sets some parameters every frame
};

}  // namespace engine
