/*
 * Keeps up to three ambience requests in slots and fades two audio sources to match them. Play
 * puts a request in the first free slot and starts its source, while Update moves the volumes
 * every frame from the slots alone. When a cross-fade is complete, Update calls Promote, which
 * shifts the slots along and feeds a waiting request back through Play.
 */
#include "audio/ambience_player.h"

#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

using engine::Mathf;

void AmbiencePlayer::Crossfade(const std::string& ambience) {
    Play(GetClip(ambience));
    engine::Debug::Log("crossfade " + ambience);
}

void AmbiencePlayer::Play(const std::optional<Ambience>& amb) {
    if (!amb) return;
    engine::Ref<engine::AudioSource> source;
    if (!currentTrack) {
        currentTrack = amb;
        source = source1;
    } else if (!targetTrack) {
        targetTrack = amb;
        source = source2;
    } else {
        queuedTrack = amb;
        return;
    }
    source->clip = amb->clip;
    if (!source->isPlaying()) source->Play();
}

void AmbiencePlayer::Stop() {
    // Only the slots are emptied; the sources keep playing while Update lowers their volumes.
    currentTrack.reset();
    targetTrack.reset();
    queuedTrack.reset();
}

std::optional<AmbiencePlayer::Ambience> AmbiencePlayer::GetClip(const std::string& amb) const {
    if (amb == "forest") return Ambience{forestAmbience, 1.f, amb};
    if (amb == "canyon") return Ambience{canyonAmbience, 1.f, amb};
    if (amb == "jungle") return Ambience{jungleAmbience, 0.3f, amb};
    if (amb == "storm") return Ambience{stormAmbience, 1.f, amb};
    return std::nullopt;
}

const std::string& AmbiencePlayer::current() const {
    // Static, so the returned reference stays valid. The other result refers into currentTrack and
    // must not be kept across Stop or Promote.
    static const std::string kNone;
    return currentTrack ? currentTrack->name : kNone;
}

void AmbiencePlayer::Update() {
    const float d = engine::Time::unscaledDeltaTime;
    if (currentTrack && !targetTrack) {
        // Jungle has volume 0.3 and so a speed of 0.3 per second: a 0.1 s frame adds 0.03, and ten
        // such frames reach the target.
        source1->volume = Mathf::MoveTowards(source1->volume, currentTrack->clipVolume, d * currentTrack->clipFadeSpeed());
        source2->volume = 0;
    } else if (currentTrack && targetTrack) {
        source1->volume = Mathf::MoveTowards(source1->volume, 0, d * currentTrack->clipFadeSpeed());
        source2->volume = Mathf::MoveTowards(source2->volume, targetTrack->clipVolume, d * targetTrack->clipFadeSpeed());
        // Both ends must be reached, since Promote makes Update mute the outgoing source at once.
        if (source2->volume >= targetTrack->clipVolume && source1->volume <= 0) {
            Promote();
            engine::Debug::Log("promoting track");
        }
    } else {
        source1->volume = Mathf::MoveTowards(source1->volume, 0, d);
        source2->volume = Mathf::MoveTowards(source2->volume, 0, d);
    }
}

void AmbiencePlayer::Promote() {
    currentTrack = targetTrack;
    targetTrack.reset();
    // The swap keeps the audible source in source1; without it the next Update would silence the
    // new ambience.
    std::swap(source1, source2);
    if (queuedTrack) {
        // Clear the slot first: Play may fill it again.
        std::optional<Ambience> queued = std::move(queuedTrack);
        // A moved-from optional still holds a value, so without this reset the request would count
        // as queued again.
        queuedTrack.reset();
        Play(queued);
    }
}
