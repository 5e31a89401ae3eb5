#pragma once
// A test world holding the audio content and a host with the registry and the audio managers —
// everything the audio manager reaches — and readings of what the loopback output heard.
#include <gtest/gtest.h>

#include "audio/audio_man.h"
#include "content/host.h"
#include "framework/zorlan_singletons.h"
#include "platform/audio/audio.h"
#include "platform/core/prefab.h"
#include "support/test_world.h"

namespace audiotest {

class AudioHost : public ::testing::Test {
protected:
    testkit::TestWorld t;
    engine::AudioSystem& audio = t.world().Service<engine::AudioSystem>();
    engine::Playlists& playlists = t.world().Service<engine::Playlists>();
    engine::SoundGroups& groups = t.world().Service<engine::SoundGroups>();
    AudioMan* man = nullptr;

    AudioHost() {
        content::RegisterAudioContent();
        engine::Prefab host("TestHost", [](engine::GameObject& root) {
            root.AddComponent<ZorlanSingletons>();
            content::AddAudioManagers(root);
        });
        engine::Instantiate(host);
        man = ZorlanSingletons::main->audioMan.get();
    }

    AmbiencePlayer& ambience() { return *man->ambiencePlayer; }

    // The mean level of both channels over the next `frames` frames.
    float Level(int frames = 6) {
        audio.ClearOutput();
        t.Frames(frames);
        const engine::AudioBuffer heard = audio.TakeOutput();
        return (heard.Rms(0) + heard.Rms(1)) / 2;
    }
};

}  // namespace audiotest
