/*
 * Plays lists of clips on voices and cross-fades between them. A controller has at most one
 * playing deck and any number of fading ones: Start moves the old deck to the fading list and
 * makes a new one at level 0, so both sound during the overlap. Update then steps the levels,
 * writes gain and group to the voices, keeps the next clip queued and drops decks that have faded
 * out. The service owns playlists and controllers through unique_ptr, so pointers to them stay
 * valid while others are added.
 */
#include "platform/audio/playlists.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/voice.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

// One playlist being heard on a controller, with its fade.
struct PlaylistController::Deck {
    // Points at the service's own entry, which is changed in place, so clips and loop are read
    // afresh at each use.
    const Playlist* playlist;
    std::unique_ptr<Voice> voice;
    size_t next = 0;   // the clip to queue after the ones on the voice
    float level = 0;
    float target = 1;
    float rate = 1;    // level change per second

    // Plays the playlist from its first clip, at the level the deck has.
    void Begin() {
        const auto& clips = playlist->clips;
        if (clips.empty()) {
            voice->Stop();
            return;
        }
        // Only a lone clip loops on the voice itself; longer lists loop through Feed.
        voice->loop = playlist->loop && clips.size() == 1;
        voice->Play(clips[0]);
        next = 1;
        Feed();
    }

    // Keeps one clip queued behind the sounding one, so clips follow each other without a gap.
    void Feed() {
        const auto& clips = playlist->clips;
        // A voice that has stopped is not started again here, so a playlist that ran out stays
        // finished.
        if (clips.size() < 2 || !voice->isPlaying() || voice->queued() > 0) return;
        // With three looping clips, Begin plays 0 and queues 1, Feed later queues 2, then next is
        // 3 and wraps to 0. Testing with >= also covers a list that became shorter meanwhile.
        if (next >= clips.size()) {
            if (!playlist->loop) return;
            next = 0;
        }
        voice->Enqueue(clips[next++]);
    }
};

namespace {
// Level change per second for a full fade: 2 s gives 0.5. Zero, negative or NaN seconds give
// infinity, which Update treats as a jump to the target.
float FadeRate(float seconds) { return seconds > 0 ? 1.f / seconds : std::numeric_limits<float>::infinity(); }
}  // namespace

PlaylistController::PlaylistController(std::string name) : name_(std::move(name)) {}
PlaylistController::~PlaylistController() = default;

bool PlaylistController::isPlaying() const { return playing_ && playing_->voice->isPlaying(); }
const AudioClip* PlaylistController::currentClip() const { return playing_ ? playing_->voice->clip() : nullptr; }
float PlaylistController::fadeLevel() const { return playing_ ? playing_->level : 0.f; }

void PlaylistController::Start(AudioSystem& system, const Playlist& playlist) {
    Stop(crossfadeSeconds);
    auto deck = std::make_unique<Deck>();
    deck->playlist = &playlist;
    deck->voice = std::make_unique<Voice>(system);
    deck->rate = FadeRate(crossfadeSeconds);
    deck->voice->group = group;
    // Matches the deck's starting level of 0, so the new playlist is not heard at full gain before
    // the first Update.
    deck->voice->gain = 0;
    deck->Begin();
    playing_ = std::move(deck);
    current_ = playlist.name;
}

bool PlaylistController::hears(const Playlist& playlist) const {
    if (playing_ && playing_->playlist == &playlist) return true;
    for (const auto& deck : fading_)
        if (deck->playlist == &playlist) return true;
    return false;
}

bool Playlists::Heard(std::string_view name) const {
    const Playlist* playlist = FindPlaylist(name);
    if (!playlist) return false;
    for (const auto& [controllerName, controller] : controllers_)
        if (controller->hears(*playlist)) return true;
    return false;
}

void PlaylistController::Restart(const Playlist& playlist) {
    if (playing_ && playing_->playlist == &playlist) playing_->Begin();
    for (auto& deck : fading_)
        if (deck->playlist == &playlist) deck->Begin();
}

void PlaylistController::Stop(float fadeSeconds) {
    current_.clear();
    if (!playing_) return;
    playing_->target = 0;
    // The rate is for the whole range from 1 to 0, so a deck stopped at level 0.4 with a 2 s fade
    // is silent after 0.8 s.
    playing_->rate = FadeRate(fadeSeconds);
    fading_.push_back(std::move(playing_));
    // With zero seconds only decks with an infinite rate move. A deck still at level 0, started
    // and stopped within one frame, is dropped here too.
    Update(0);  // a stop without a fade silences at once
}

void PlaylistController::Update(float seconds) {
    auto step = [&](Deck& deck) {
        const float delta = deck.rate * seconds;
        if (deck.level < deck.target) deck.level = std::min(deck.target, deck.level + delta);
        else deck.level = std::max(deck.target, deck.level - delta);
        // An infinite rate times zero seconds is NaN, so the level is set outright instead of
        // relying on the sums above.
        if (std::isinf(deck.rate)) deck.level = deck.target;
        // Volume 0.5 at level 0.4 gives gain 0.2. Both volume and group are read at each step, so
        // changing them also reaches decks that are fading out.
        deck.voice->gain = std::max(0.f, volume) * deck.level;
        deck.voice->group = group;
        deck.Feed();
    };
    if (playing_) step(*playing_);
    for (auto& deck : fading_) step(*deck);
    std::erase_if(fading_, [](const std::unique_ptr<Deck>& d) { return d->level <= 0; });
}

// ---------------------------------------------------------------- the service

Playlists::Playlists() : system_(World::current().Service<AudioSystem>()) {
    hook_ = World::current().AddHook(World::Phase::EndOfFrame, [this] { Update(Time::unscaledDeltaTime); },
                                     kHookOrder);
}

Playlists::~Playlists() {
    if (World* world = World::currentOrNull()) world->RemoveHook(hook_);
}

Playlist* Playlists::RegisterPlaylist(std::string name, std::vector<AudioClip*> clips, bool loop) {
    // Null clips are dropped here and in ReplaceClips, so decks can pass entries to the voice
    // unchecked.
    std::erase(clips, nullptr);
    auto& slot = playlists_[name];
    // An existing Playlist object is reused, which keeps pointers returned earlier, and those held
    // by decks, valid.
    if (!slot) slot = std::make_unique<Playlist>();
    slot->name = std::move(name);
    slot->clips = std::move(clips);
    slot->loop = loop;
    return slot.get();
}

bool Playlists::ReplaceClips(std::string_view name, std::vector<AudioClip*> clips) {
    auto it = playlists_.find(name);
    if (it == playlists_.end()) {
        WarnOnce("no playlist \"" + std::string(name) + "\"");
        return false;
    }
    std::erase(clips, nullptr);
    Playlist& playlist = *it->second;
    playlist.clips = std::move(clips);
    for (auto& [controllerName, controller] : controllers_) controller->Restart(playlist);
    return true;
}

const Playlist* Playlists::FindPlaylist(std::string_view name) const {
    auto it = playlists_.find(name);
    return it == playlists_.end() ? nullptr : it->second.get();
}

PlaylistController* Playlists::AddController(std::string name, AudioMixerGroup* group, float volume) {
    auto& slot = controllers_[name];
    if (!slot) {
        slot = std::make_unique<PlaylistController>(std::move(name));
        slot->group = group;
        slot->volume = volume;
    }
    return slot.get();
}

PlaylistController* Playlists::Controller(std::string_view name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second.get();
}

void Playlists::WarnOnce(const std::string& what) {
    // The whole message is the key, so each different text is logged once in the life of the
    // service.
    if (warned_.insert(what).second) Debug::LogWarning("Playlists: " + what);
}

PlaylistController* Playlists::Require(std::string_view controller) {
    PlaylistController* c = Controller(controller);
    if (!c) WarnOnce("no playlist controller \"" + std::string(controller) + "\"");
    return c;
}

bool Playlists::StartPlaylist(std::string_view controller, std::string_view playlist) {
    PlaylistController* c = Require(controller);
    if (!c) return false;
    const Playlist* p = FindPlaylist(playlist);
    if (!p) {
        WarnOnce("no playlist \"" + std::string(playlist) + "\"");
        return false;
    }
    c->Start(system_, *p);
    return true;
}

void Playlists::StopPlaylist(std::string_view controller, float fadeSeconds) {
    if (PlaylistController* c = Require(controller)) c->Stop(fadeSeconds);
}

std::string Playlists::CurrentPlaylist(std::string_view controller) const {
    // Uses Controller, not Require, so asking about an unknown name gives an empty string without
    // a warning.
    PlaylistController* c = Controller(controller);
    return c ? c->currentPlaylist() : std::string();
}

void Playlists::SetVolume(std::string_view controller, float volume) {
    if (PlaylistController* c = Require(controller)) c->volume = volume;
}

void Playlists::Update(float unscaledSeconds) {
    for (auto& [name, controller] : controllers_) controller->Update(unscaledSeconds);
}

}  // namespace engine
