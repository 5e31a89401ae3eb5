/*
 * Turns named parameters into the gain, pitch and low-pass level of a tree of groups. SetFloat
 * writes a group's volume, a colour's target or a plain value. The group getters then walk from a
 * group up to the master and multiply what they find, so a change higher up reaches the groups
 * below without being copied. Colour levels are computed from the clock when asked for, so nothing
 * has to step them each frame.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace engine {

namespace {
constexpr float kSilenceDb = -80.f;
constexpr float kMaxDb = 20.f;

// NaN becomes 1, the level at which a colour changes nothing.
float Clamp01(float v) { return std::isnan(v) ? 1.f : std::clamp(v, 0.f, 1.f); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

// Every 20 dB is a factor of 10: -20 dB gives 0.1, 0 dB gives 1, and anything above 20 dB is held
// at 10.
float DecibelsToGain(float db) {
    if (!(db > kSilenceDb)) return 0.f;  // NaN counts as silence too
    return std::pow(10.f, std::min(db, kMaxDb) / 20.f);
}

// ---------------------------------------------------------------- colours

MixerColourLevel::MixerColourLevel(MixerColour colour, float initial)
    : colour_(colour), from_(Clamp01(initial)), target_(from_), since_(Time::unscaledTimeAsDouble) {}

// The glide is a pure function of the start level, the target and the time since the last change.
// With a glide of 0.3 s from 1 towards 0, 0.15 s gives a step of 0.5 and so a level of 0.5. A move
// over half the range takes half the time.
float MixerColourLevel::level() const {
    if (from_ == target_) return target_;
    const double elapsed = std::max(0.0, Time::unscaledTimeAsDouble - since_);
    if (!(colour_.glideSeconds > 0)) return target_;
    const float step = static_cast<float>(elapsed / colour_.glideSeconds);
    return target_ > from_ ? std::min(target_, from_ + step) : std::max(target_, from_ - step);
}

void MixerColourLevel::SetTarget(float target) {
    target = Clamp01(target);
    if (target == target_) return;  // set every frame by game code: keep gliding
    // Must be read before target_ and since_ change, because level() depends on both. Starting
    // from the current level keeps a reversal in mid-glide from jumping.
    from_ = level();
    target_ = target;
    since_ = Time::unscaledTimeAsDouble;
}

// ---------------------------------------------------------------- groups

float AudioMixerGroup::gain() const {
    float g = 1;
    // Two nested groups at -6 dB give about 0.5 × 0.5 = 0.25, and one silent group silences all
    // below it. The walk ends because a parent is fixed at construction and the master has none.
    for (const AudioMixerGroup* group = this; group; group = group->parent_) g *= DecibelsToGain(group->volumeDb);
    return g;
}

float AudioMixerGroup::pitch() const {
    float p = 1;
    for (const AudioMixerGroup* group = this; group; group = group->parent_)
        for (const MixerColourLevel* c : group->colours_) p *= Lerp(c->colour().pitch, 1.f, c->level());
    return p;
}

float AudioMixerGroup::lowpassGainHF() const {
    float hf = 1;
    for (const AudioMixerGroup* group = this; group; group = group->parent_)
        for (const MixerColourLevel* c : group->colours_)
            hf *= Lerp(std::clamp(c->colour().lowpassGainHF, 0.f, 1.f), 1.f, c->level());
    return hf;
}

// ---------------------------------------------------------------- the mixer

AudioMixer::AudioMixer() { groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr))); }
AudioMixer::~AudioMixer() = default;

AudioMixer* AudioMixer::CreateStandard(std::string name) {
    auto* mixer = World::current().assets().Create<AudioMixer>(std::move(name));
    mixer->ExposeVolume("MasterVolume", mixer->master());
    for (const char* group : {"Music", "SFX", "Ambience"})
        mixer->ExposeVolume(std::string(group) + "Volume", mixer->AddGroup(group));
    mixer->ExposeColour("TimeSlowPitch", {mixer->FindGroup("SFX"), mixer->FindGroup("Music")}, MixerColour{}, 1);
    return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    // An existing group keeps its place in the tree, even when another parent is passed.
    if (AudioMixerGroup* existing = FindGroup(name)) return existing;
    // A parent from another mixer is replaced by this mixer's master, so a chain never crosses
    // mixers.
    if (!parent || &parent->audioMixer() != this) parent = master();
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), parent)));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g.get();
    return nullptr;
}

AudioMixer::Parameter& AudioMixer::Slot(std::string parameter) {
    Parameter* p = Find(parameter);
    if (!p) {
        parameters_.push_back(std::make_unique<Parameter>());
        p = parameters_.back().get();
        p->name = std::move(parameter);
    }
    // Groups hold raw pointers to the level, so these must go before the reset below frees it.
    if (p->colour)
        for (auto& g : groups_) std::erase(g->colours_, p->colour.get());
    p->group = nullptr;
    p->colour.reset();
    return *p;
}

void AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
    if (!group || &group->audioMixer() != this) return;
    Parameter& p = Slot(std::move(parameter));
    p.group = group;
    // The group's present volume becomes the value ClearFloat restores, so set volumeDb before
    // exposing it if another default is wanted.
    p.initial = p.value = group->volumeDb;
}

void AudioMixer::ExposeValue(std::string parameter, float initial) {
    Parameter& p = Slot(std::move(parameter));
    p.initial = p.value = initial;
}

void AudioMixer::ExposeColour(std::string parameter, std::vector<AudioMixerGroup*> groups, MixerColour colour,
                              float initial) {
    Parameter& p = Slot(std::move(parameter));
    p.initial = p.value = Clamp01(initial);
    // The level starts settled at its initial value, without a glide. Below, null groups, other
    // mixers' groups and repeats are skipped; a repeat would apply the colour twice.
    p.colour = std::make_unique<MixerColourLevel>(colour, initial);
    for (AudioMixerGroup* g : groups)
        if (g && &g->audioMixer() == this && std::find(g->colours_.begin(), g->colours_.end(), p.colour.get()) ==
                                                 g->colours_.end())
            g->colours_.push_back(p.colour.get());
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view parameter) {
    for (auto& p : parameters_)
        if (p->name == parameter) return p.get();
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
    if (p->colour) {
        p->colour->SetTarget(value);
        // Stores the clamped target, so GetFloat reports 1 after SetFloat was given 3.
        p->value = p->colour->target();
        return true;
    }
    p->value = value;
    if (p->group) p->group->volumeDb = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const Parameter* p = Find(parameter);
    if (!p) return false;
    // volumeDb is public and can be changed without SetFloat, so the group's own field is the one
    // to trust.
    value = p->group ? p->group->volumeDb : p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
    Parameter* p = Find(parameter);
    if (!p) return false;
    // Going through SetFloat makes a colour glide back to its initial level, while a volume
    // returns at once.
    return SetFloat(parameter, p->initial);
}

}  // namespace engine
