// The mixed output: how much is rendered per frame, what is kept, the WAV dump, the silent fallback.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "audio_testing.h"
#include "platform/core/files.h"
#include "platform/core/time.h"

using namespace engine;
using namespace audiotest;

// Steps worlds frame by frame and inspects what the audio system rendered, both as buffers taken
// from it and as WAV files read back byte by byte. Output settings must be given before the first
// frame, because that frame opens the output and later settings are ignored. Rendered audio goes
// into a limited window that can be peeked at, taken or written out, while a running dump also
// streams it to disk without that limit. When the output cannot be opened, or sources run out,
// sounds still keep time and finish.
TEST(AudioOutputTest, RendersUnscaledFrameTimeCarryingTheRemainder) {
    struct Case {
        double frameTime;
        int frames;
    };
    for (Case c : {Case{1.0 / 60, 60}, Case{1.0 / 70, 70}, Case{1.0 / 144, 300}, Case{0.0123, 97}}) {
        SCOPED_TRACE(c.frameTime);
        testkit::TestWorld t(c.frameTime);
        auto& audio = t.world().Service<AudioSystem>();
        Time::timeScale = 0.25f;  // audio follows real time, not game time
        t.Frames(c.frames);
        const double expected = c.frameTime * c.frames * kRate;
        EXPECT_NEAR(static_cast<double>(audio.framesRendered()), expected, 1.0);
        EXPECT_EQ(audio.TakeOutput().frames(), audio.framesRendered());
        EXPECT_EQ(audio.TakeOutput().frames(), 0);  // taking hands the output over
    }
}

TEST(AudioOutputTest, KeepsOnlyTheNewestAudio) {
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    // This has to come before any frame is stepped, or the half-second limit would be ignored.
    audio.Configure(LoopbackAt(kRate, 0.5));
    auto* go = GameObject::Create("speaker");
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Tone("tone", 2, 0.5f);
    t.Frames(90);  // 1.5 s of silence
    source->Play();
    t.Frames(30);  // then 0.5 s of tone
    AudioBuffer kept = audio.TakeOutput();
    EXPECT_GE(kept.seconds(), 0.5);
    // Two seconds were rendered. The limit is the least that is kept, so somewhat more than 0.5 s
    // may remain, but never a full second here.
    EXPECT_LT(kept.seconds(), 1.0);
    // The tone was played last, so finding it at the end shows that the old silence was dropped
    // and not the new sound.
    EXPECT_GT(kept.Slice(kept.seconds() - 0.25, kept.seconds()).Rms(kLeft), 0.1f);
}

TEST(AudioOutputTest, BufferLevelsPerChannel) {
    // Samples are interleaved: the left channel is 0.5, -0.5, 0.5, -0.5 and the right one -1, 0,
    // 0.25, 0.
    AudioBuffer b{kRate, 2, {0.5f, -1.f, -0.5f, 0.f, 0.5f, 0.25f, -0.5f, 0.f}};
    EXPECT_EQ(b.frames(), 4);
    EXPECT_FLOAT_EQ(b.Peak(kLeft), 0.5f);
    EXPECT_FLOAT_EQ(b.Peak(kRight), 1.f);
    EXPECT_FLOAT_EQ(b.Rms(kLeft), 0.5f);
    EXPECT_FLOAT_EQ(b.Rms(kRight), std::sqrt((1.f + 0.0625f) / 4));
    // A channel the buffer does not have reads as silent.
    EXPECT_EQ(b.Peak(2), 0.f);
    // Ten frames are asked for from index 3 of 4, so the slice is cut to the one that exists.
    AudioBuffer tail = b.SliceFrames(3, 10);
    ASSERT_EQ(tail.frames(), 1);
    EXPECT_FLOAT_EQ(tail.At(0, kLeft), -0.5f);
    EXPECT_EQ(b.Slice(-1, 0).frames(), 0);
}

TEST(AudioOutputTest, WritesTheKeptOutputAsWav) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("audio_wav_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "dump.wav";
    {
        testkit::TestWorld t;
        auto& audio = t.world().Service<AudioSystem>();
        auto* source = t.Make<AudioSource>("speaker");
        source->clip = Tone("tone", 1, 1.f, 0.f);  // left channel only
        source->Play();
        t.Frames(30);
        ASSERT_TRUE(audio.WriteWav(file));
        const std::string bytes = *Files::ReadAll(file);
        // A 44-byte header, then 30 game frames of kFrame sample frames, each with 2 channels of 2
        // bytes.
        ASSERT_EQ(bytes.size(), 44u + 30u * kFrame * 2 * 2);
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        // WAV numbers are little-endian. Each byte goes through uint8_t first because a plain char
        // may be signed, and a byte such as 0xFF would then set all the higher bits.
        auto u16 = [&](size_t at) { return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
        auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
        EXPECT_EQ(u16(20), 1);  // integer PCM
        EXPECT_EQ(u16(22), 2);
        EXPECT_EQ(u32(24), uint32_t(kRate));
        EXPECT_EQ(u16(34), 16);
        EXPECT_EQ(u32(40), 30u * kFrame * 2 * 2);
        // The tone is in the left samples only, at the level that was mixed.
        const AudioBuffer mixed = audio.PeekOutput();
        int16_t peakLeft = 0, peakRight = 0;
        // One stereo frame takes 4 bytes, the left sample at i and the right one at i + 2.
        for (size_t i = 44; i + 3 < bytes.size(); i += 4) {
            peakLeft = std::max<int16_t>(peakLeft, static_cast<int16_t>(std::abs(static_cast<int16_t>(u16(i)))));
            peakRight = std::max<int16_t>(peakRight, static_cast<int16_t>(std::abs(static_cast<int16_t>(u16(i + 2)))));
        }
        EXPECT_NEAR(peakLeft / 32767.f, mixed.Peak(kLeft), 1e-3f);
        // Without this floor the comparison above would also pass if both the file and the buffer
        // were silent.
        EXPECT_GT(peakLeft, 10000);
        EXPECT_EQ(peakRight, 0);

        // The parent directory is not created on demand: the call fails and the log names the
        // path.
        EXPECT_FALSE(audio.WriteWav(dir / "missing" / "dump.wav"));
        EXPECT_TRUE(t.log().Contains("missing/dump.wav"));
    }
    std::filesystem::remove_all(dir);
}

TEST(AudioOutputTest, DumpStreamsTheWholeRunBeyondTheKeptWindow) {
    const auto dir = std::filesystem::temp_directory_path() / ("audio_dump_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "run.wav";
    auto u16 = [](const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); };
    auto u32 = [&](const std::string& b, size_t at) { return uint32_t(u16(b, at)) | uint32_t(u16(b, at + 2)) << 16; };
    auto sample = [&](const std::string& b, int64_t frame, int channel) {
        // Maps a frame and channel to its byte offset past the header and scales the 16-bit value
        // back to the -1..1 range of the mix.
        return static_cast<int16_t>(u16(b, 44 + static_cast<size_t>(frame * 4 + channel * 2))) / 32767.f;
    };
    AudioBuffer kept;
    {
        testkit::TestWorld t;
        auto& audio = t.world().Service<AudioSystem>();
        audio.Configure(LoopbackAt(kRate, 0.5));  // keeps half a second; the dump has it all
        t.Frames(6);  // before the dump: not in it
        ASSERT_TRUE(audio.StartDump(file));
        EXPECT_TRUE(audio.dumping());
        auto* source = t.Make<AudioSource>("speaker");
        source->clip = Tone("tone", 3, 0.f, 0.8f);  // right only
        source->Play();
        t.Frames(90);
        // Mid-run the header already counts a whole second or more, so a crash leaves a usable file.
        const std::string partial = *Files::ReadAll(file);
        // A second of stereo 16-bit sound is kRate * 4 bytes. After 90 frames, or 1.5 s, the
        // header on disk must count at least that much, even though the dump is still open.
        EXPECT_GE(u32(partial, 40), uint32_t(kRate) * 4);
        // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus
        // the data.
        EXPECT_EQ(u32(partial, 4), 36 + u32(partial, 40));
        t.Frames(90);
        // The copy is made while the world still exists; the file is complete only after the world
        // has gone.
        kept = audio.PeekOutput();
    }  // the World's end finishes the file
    const std::string bytes = *Files::ReadAll(file);
    // Only the 90 + 90 frames after StartDump count, not the 6 before it.
    const uint32_t dataBytes = 180u * kFrame * 4;
    ASSERT_EQ(bytes.size(), 44u + dataBytes);
    EXPECT_EQ(u32(bytes, 4), 36 + dataBytes);
    EXPECT_EQ(u32(bytes, 40), dataBytes);
    EXPECT_EQ(u16(bytes, 22), 2);
    EXPECT_EQ(u32(bytes, 24), uint32_t(kRate));
    // The tail of the dump is the kept output, sample for sample (to 16 bits).
    const int64_t frames = dataBytes / 4;
    ASSERT_GT(kept.frames(), kRate / 4);
    // Both ends are the same moment, so frames are matched by counting backwards: i = 1 is the
    // last frame of each. Steps of 97 sample the window without checking every frame.
    for (int64_t i = 1; i <= kept.frames(); i += 97) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(sample(bytes, frames - i, kRight), kept.At(kept.frames() - i, kRight), 1e-4f);
        EXPECT_EQ(sample(bytes, frames - i, kLeft), 0.f);
    }
    EXPECT_GT(std::fabs(sample(bytes, 800 + 25, kRight)), 0.3f);  // the tone from the first frame on

    {
        testkit::TestWorld t;
        auto& audio = t.world().Service<AudioSystem>();
        EXPECT_FALSE(audio.StartDump(dir / "missing" / "run.wav"));
        EXPECT_FALSE(audio.dumping());
        EXPECT_TRUE(t.log().Contains("missing/run.wav"));
        t.Frames(3);
    }
    std::filesystem::remove_all(dir);
}

TEST(AudioOutputTest, StopDumpFinishesTheFileAndTheRunGoesOn) {
    const auto file = std::filesystem::temp_directory_path() / ("audio_stop_" + std::to_string(::getpid()) + ".wav");
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    ASSERT_TRUE(audio.StartDump(file));
    t.Frames(30);
    audio.StopDump();
    EXPECT_FALSE(audio.dumping());
    t.Frames(30);
    // The size matches the first 30 frames only; the 30 run after StopDump must not reach the
    // file.
    EXPECT_EQ(Files::ReadAll(file)->size(), 44u + 30u * kFrame * 4);
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 0);
    std::filesystem::remove(file);
}

TEST(AudioOutputTest, UnsupportedOutputRunsSilentlyWithOneWarning) {
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    audio.Configure(LoopbackAt(100));  // no device renders at 100 Hz
    AudioClip* clip = Tone("tone", 0.5f, 0.5f);
    auto* mixer = AudioMixer::CreateStandard("mixer");
    auto* source = t.Make<AudioSource>("speaker");
    source->clip = clip;
    source->outputAudioMixerGroup = mixer->FindGroup("SFX");
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    auto& groups = t.world().Service<SoundGroups>();
    groups.Register("beep", {clip});
    // Starting sounds by group, playlist or source reports success without a device too, so game
    // code needs no separate path for silence.
    EXPECT_TRUE(groups.PlaySound3DAtPoint("beep", {1, 0, 0}));
    auto& playlists = t.world().Service<Playlists>();
    playlists.AddController("Music");
    playlists.RegisterPlaylist("song", {clip});
    EXPECT_TRUE(playlists.StartPlaylist("Music", "song"));
    EXPECT_TRUE(mixer->SetFloat("SFXVolume", -10));

    EXPECT_FALSE(audio.audible());
    EXPECT_TRUE(source->isPlaying());
    t.Frames(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);  // silent sources still keep time
    t.Frames(20);
    // 35 frames are about 0.58 s, past the end of the half-second clip.
    EXPECT_FALSE(source->isPlaying());  // ...and finish
    EXPECT_FALSE(groups.IsPlaying("beep"));
    EXPECT_TRUE(playlists.Controller("Music")->isPlaying());  // the playlist loops

    AudioBuffer out = audio.TakeOutput();
    EXPECT_EQ(out.sampleRate, 100);
    // Silent output is still produced at the requested rate and for the full 35/60 s.
    EXPECT_NEAR(out.seconds(), 35.0 / 60, 0.02);
    EXPECT_EQ(out.Peak(kLeft), 0.f);
    // One warning covers the whole run, however many sounds were started.
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(t.log().Contains("running without sound"));
}

TEST(AudioOutputTest, SoundsBeyondTheSourceLimitKeepTimeSilently) {
    testkit::TestWorld t;
    auto& groups = t.world().Service<SoundGroups>();
    SoundGroupSettings crowd;
    // Equal tones started together add up, so each is kept quiet. A sine of 0.01 has an RMS of
    // about 0.007, so passing 0.1 below takes well over a dozen voices at once.
    crowd.variations = {Tone("tone", 0.5f, 0.01f)};
    crowd.voices = 300;
    groups.Register("Crowd", crowd);
    // Both the group's own limit and this one allow 300, so that the voices meet the limit on AL
    // sources first.
    groups.SetVoiceLimit(300);
    for (int i = 0; i < 300; ++i) groups.PlaySound("Crowd");
    EXPECT_EQ(groups.PlayingCount("Crowd"), 300);
    auto& audio = t.world().Service<AudioSystem>();
    t.Frames(6);
    EXPECT_GT(audio.TakeOutput().Rms(kLeft), 0.1f);
    t.Frames(26);
    // 6 + 26 frames are about 0.53 s, so voices that never got an AL source must also have ended
    // on time.
    EXPECT_EQ(groups.PlayingCount("Crowd"), 0);
    EXPECT_EQ(t.log().Count("every AL source is in use"), 1);
    // Drops what is left of the crowd, so that the peak below can come only from the new sound.
    audio.ClearOutput();
    groups.PlaySound("Crowd");  // the sources came back
    t.Frames(1);
    EXPECT_GT(audio.TakeOutput().Peak(kLeft), 0.f);
}

TEST(AudioOutputTest, ConfigureAfterTheOutputOpenedIsIgnored) {
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    t.Frames(1);
    audio.Configure(LoopbackAt(22050));
    EXPECT_EQ(audio.sampleRate(), kRate);
    EXPECT_TRUE(t.log().Contains("already open"));
}
