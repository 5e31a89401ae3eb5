#pragma once
// AudioMixer: groups that sources play into, and parameters exposed by name.
//
// Each group has a volume in dB; a source's level is multiplied by the gains of its group and of
// every parent up to the master group. -80 dB (or below) is silence, 0 dB unity. An exposed
// parameter either drives a group's volume (SetFloat("MusicVolume", dB)), blends a colour into some
// groups (SetFloat("TimeSlowPitch", 0..1)), or just holds a value that other systems read.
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

// How a colour parameter changes its groups at 0; at 1 they sound as they are, and values between
// blend linearly. A new setting is reached by a linear glide of `glideSeconds` (unscaled time) for
// the whole 0..1 range.
struct MixerColour {
    float pitch = 0.75f;          // playback speed (and so pitch) factor at 0
    float lowpassGainHF = 0.25f;  // gain of high frequencies at 0, through the EFX low-pass
    float glideSeconds = 0.3f;
};

// A colour parameter's level, gliding in unscaled time (engine-internal; see AudioMixer::ExposeColour).
class MixerColourLevel {
public:
    MixerColourLevel(MixerColour colour, float initial);
    const MixerColour& colour() const { return colour_; }
    float target() const { return target_; }
    // The level now, 0..1.
    float level() const;
    void SetTarget(float target);

private:
    MixerColour colour_;
    float from_;
    float target_;
    double since_;  // unscaled time the glide to target_ began
};

class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& audioMixer() const { return *mixer_; }
    float volumeDb = 0;  // clamped to -80..20 when used
    // This group's gain times its parents'.
    float gain() const;
    // The colours' playback speed factor on this group and its parents (1 = unchanged).
    float pitch() const;
    // The colours' low-pass high-frequency gain on this group and its parents (1 = unfiltered).
    float lowpassGainHF() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : name_(std::move(name)), parent_(parent), mixer_(&mixer) {}
    std::string name_;
    AudioMixerGroup* parent_;
    AudioMixer* mixer_;
    std::vector<const MixerColourLevel*> colours_;  // owned by the mixer's parameters
};

class AudioMixer : public Asset {
public:
    AudioMixer();  // has the group "Master"
    ~AudioMixer() override;

    // The groups "Master" > "Music", "SFX", "Ambience"; the parameters "MasterVolume",
    // "MusicVolume", "SFXVolume", "AmbienceVolume" (dB, 0); and "TimeSlowPitch" (1), the
    // slow-motion colour on Music and SFX: at 0 they play at 0.75 × pitch through a low-pass.
    // Made in the current World's assets.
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
    // Exposes a parameter that blends `colour` into `groups` (and their children): 0 is the full
    // colour, 1 none; values are clamped to 0..1 and glide.
    void ExposeColour(std::string parameter, std::vector<AudioMixerGroup*> groups, MixerColour colour,
                      float initial = 1);

    // False when no such parameter is exposed (with one warning per name).
    bool SetFloat(std::string_view parameter, float value);
    // The value last set (a colour's target, not where its glide is).
    bool GetFloat(std::string_view parameter, float& value) const;
    // Puts a parameter back to its initial value.
    bool ClearFloat(std::string_view parameter);

private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group = nullptr;  // volume parameters
        float initial = 0;
        float value = 0;
        std::unique_ptr<MixerColourLevel> colour;  // colour parameters
    };
    Parameter* Find(std::string_view parameter);
    const Parameter* Find(std::string_view parameter) const;
    Parameter& Slot(std::string parameter);  // the existing one, cleared, or a new one

    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<std::unique_ptr<Parameter>> parameters_;
    std::set<std::string, std::less<>> warned_;  // game code sets some parameters every frame
};

}  // namespace engine
