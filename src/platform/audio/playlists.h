#pragma once
// Playlists: named lists of clips, played on named controllers (one for music, one for ambience…).
//
// Starting a playlist on a controller cross-fades: the playlist that was playing there fades out
// and the new one fades in, both linearly over the controller's crossfadeSeconds (default 1 s) of
// unscaled time. The clips of a playlist play one after another without gaps; a looping playlist
// starts over after its last clip (a one-clip looping playlist loops that clip sample-exactly).
// An empty playlist is silence. Controllers and playlists live as long as the World.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;
class Voice;

struct Playlist {
    std::string name;
    std::vector<AudioClip*> clips;
    bool loop = true;
};

class PlaylistController {
public:
    explicit PlaylistController(std::string name);
    ~PlaylistController();

    AudioMixerGroup* group = nullptr;  // where its playlists play
    float volume = 1;
    float crossfadeSeconds = 1;

    const std::string& name() const { return name_; }
    // The playlist last started here; empty before the first start and after a stop.
    const std::string& currentPlaylist() const { return current_; }
    // The current playlist is sounding (an empty or finished one is not).
    bool isPlaying() const;
    const AudioClip* currentClip() const;
    // `playlist` is on a deck here, playing or fading out.
    bool hears(const Playlist& playlist) const;
    // The current playlist's fade level, 0..1.
    float fadeLevel() const;

private:
    friend class Playlists;
    struct Deck;
    void Start(AudioSystem& system, const Playlist& playlist);
    // The playlist's clips changed: decks playing it start over on them.
    void Restart(const Playlist& playlist);
    void Stop(float fadeSeconds);
    void Update(float seconds);

    std::string name_;
    std::string current_;
    std::unique_ptr<Deck> playing_;
    std::vector<std::unique_ptr<Deck>> fading_;
};

class Playlists : public WorldService {
public:
    // Runs at the end of the frame, before the mix.
    static constexpr int kHookOrder = 0;

    Playlists();
    ~Playlists() override;

    // Registers a playlist, replacing the clips of one with the same name (a controller playing it
    // goes on with what it plays: see ReplaceClips).
    Playlist* RegisterPlaylist(std::string name, std::vector<AudioClip*> clips, bool loop = true);
    // Gives the playlist new clips, as when the real music arrives for a stand-in. Every controller
    // hearing it (playing or fading out) starts over at once on the new first clip, at the fade
    // level it had, so the swap needs no fade. False, with one warning, for an unknown playlist.
    bool ReplaceClips(std::string_view playlist, std::vector<AudioClip*> clips);
    const Playlist* FindPlaylist(std::string_view name) const;
    // Makes a controller, or returns the existing one of that name (its settings then unchanged).
    PlaylistController* AddController(std::string name, AudioMixerGroup* group = nullptr, float volume = 1);
    PlaylistController* Controller(std::string_view name) const;

    // Cross-fades `controller` to `playlist` (restarting it if it is the current one). False, with one
    // warning per name, when either is unknown.
    bool StartPlaylist(std::string_view controller, std::string_view playlist);
    // Fades the controller's playlist out over `fadeSeconds` (0: at once).
    void StopPlaylist(std::string_view controller, float fadeSeconds = 0);
    // Some controller plays the playlist or is fading it out (false for an unknown name).
    bool Heard(std::string_view playlist) const;
    // The controller's current playlist, empty when none (or no such controller).
    std::string CurrentPlaylist(std::string_view controller) const;
    void SetVolume(std::string_view controller, float volume);

    // The end-of-frame step: fades and feeds the next clips.
    void Update(float unscaledSeconds);

private:
    PlaylistController* Require(std::string_view controller);
    void WarnOnce(const std::string& what);

    AudioSystem& system_;
    World::HookId hook_ = 0;
    std::map<std::string, std::unique_ptr<Playlist>, std::less<>> playlists_;
    std::map<std::string, std::unique_ptr<PlaylistController>, std::less<>> controllers_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
