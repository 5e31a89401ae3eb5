// The sound-device output and its fallback to the loopback: at start-up when there is no device,
// and mid-run when the device is lost, with every sound going on where it was.
#include <filesystem>

#include "audio_testing.h"

using namespace engine;
using namespace audiotest;

namespace {

AudioConfig DeviceConfig(std::string name = {}) {
    AudioConfig config;
    config.mode = AudioOutputMode::Device;
    config.deviceName = std::move(name);
    return config;
}

// A loopback output that can be made to report itself lost, as an unplugged device does.
class LosableOutput final : public AudioBackend {
public:
    explicit LosableOutput(bool* lost) : inner_(OpenLoopbackBackend(AudioConfig{}, nullptr)), lost_(lost) {}
    bool ok() const { return inner_ != nullptr; }
    bool audible() const override { return inner_->audible(); }
    int sampleRate() const override { return inner_->sampleRate(); }
    bool rendersToMemory() const override { return true; }
    bool connected() const override { return !*lost_; }
    void Render(int frames, float* out) override {
        ++renders;
        inner_->Render(frames, out);
    }
    int renders = 0;

private:
    std::unique_ptr<AudioBackend> inner_;
    bool* lost_;
};

}  // namespace

TEST(AudioDeviceTest, NoDeviceFallsBackToTheLoopbackWithOneWarning) {
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    audio.Configure(DeviceConfig("flockchase test: no such device"));
    auto* source = t.Make<AudioSource>("speaker");
    source->clip = Tone("tone", 1, 0.5f);
    source->Play();
    t.Frames(12);
    EXPECT_TRUE(audio.audible());
    EXPECT_FALSE(audio.onDevice());
    EXPECT_GT(audio.TakeOutput().Rms(kLeft), 0.15f);  // the loopback renders the sound
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(t.log().Contains("no sound device \"flockchase test: no such device\""));
    EXPECT_TRUE(t.log().Contains("loopback"));
    t.Frames(30);
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 1);  // silently from then on
}

TEST(AudioDeviceTest, TheDefaultDevicePlaysOrTheLoopbackStandsIn) {
    // Machines differ: with a sound card the device mixes by itself and nothing is kept in memory;
    // without one the loopback renders as in a headless run.
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    audio.Configure(DeviceConfig());
    auto* source = t.Make<AudioSource>("speaker");
    source->clip = Tone("tone", 0.25f, 0.5f);
    source->Play();
    t.Frames(6);
    const auto dump = std::filesystem::temp_directory_path() / ("device_dump_" + std::to_string(::getpid()) + ".wav");
    if (audio.onDevice()) {
        EXPECT_EQ(audio.TakeOutput().frames(), 0);
        EXPECT_FALSE(audio.StartDump(dump));
        EXPECT_TRUE(t.log().Contains("cannot dump"));
    } else {
        EXPECT_GT(audio.TakeOutput().Rms(kLeft), 0.15f);
        EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 1);
        EXPECT_TRUE(audio.StartDump(dump));
        audio.StopDump();
    }
    EXPECT_NEAR(static_cast<double>(audio.framesRendered()), 0.1 * audio.sampleRate(), 1);
    t.Frames(12);
    EXPECT_FALSE(source->isPlaying());  // time runs on either output
    std::filesystem::remove(dump);
}

TEST(AudioDeviceTest, ALostOutputMovesToTheLoopbackAndSoundsGoOnWhereTheyWere) {
    bool lost = false;
    testkit::TestWorld t;
    auto& audio = t.world().Service<AudioSystem>();
    auto output = std::make_unique<LosableOutput>(&lost);
    ASSERT_TRUE(output->ok());
    audio.Open(std::move(output));

    auto* mixer = AudioMixer::CreateStandard("mixer");
    auto* music = t.Make<AudioSource>("music");
    music->clip = Tone("music", 3, 0.5f, 0.f);  // left
    music->outputAudioMixerGroup = mixer->FindGroup("Music");
    music->Play();
    auto& groups = t.world().Service<SoundGroups>();
    SoundGroupSettings rain;
    rain.variations = {Tone("rain", 0.25f, 0.f, 0.25f)};  // right
    rain.loop = true;
    groups.Register("Rain", rain);
    groups.PlaySound("Rain");
    auto* paused = t.Make<AudioSource>("paused");
    paused->clip = Tone("paused", 2, 0.3f);
    paused->Play();
    t.Frames(30);
    paused->Pause();
    mixer->SetFloat("TimeSlowPitch", 0);
    t.Frames(30);
    audio.ClearOutput();
    t.Frames(6);
    const AudioBuffer before = audio.TakeOutput();
    const float musicTime = music->time();

    lost = true;  // noticed at the next mix, before anything renders through it again
    audio.ClearOutput();
    t.Frames(12);
    const AudioBuffer after = audio.TakeOutput();
    EXPECT_EQ(t.log().Count("the sound output was lost"), 1);
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(audio.audible());

    // The music carries on from its place, still in slow motion; the rain loop goes on.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->time(), musicTime + 0.75f * 0.2f, 0.005f);
    EXPECT_NEAR(Frequency(after, kLeft), 0.75f * kToneHz, 10);
    // (A new OpenAL device eases its sources in over the first few hundred samples.)
    const AudioBuffer settled = after.Slice(1.0 / 60, after.seconds());
    EXPECT_NEAR(settled.Rms(kLeft) / before.Rms(kLeft), 1, 0.01f);
    EXPECT_NEAR(settled.Rms(kRight) / before.Rms(kRight), 1, 0.01f);
    EXPECT_TRUE(groups.IsPlaying("Rain"));
    // The paused source stays paused at its place, and resumes from there.
    EXPECT_FALSE(paused->isPlaying());
    EXPECT_NEAR(paused->time(), 0.5f, 0.01f);
    paused->UnPause();
    t.Frames(6);
    EXPECT_NEAR(paused->time(), 0.6f, 0.01f);

    // New sounds play on the new output: clips load into it again.
    music->Stop();
    groups.StopAll();
    paused->Stop();
    auto* late = t.Make<AudioSource>("late");
    late->clip = Tone("late", 1, 0.5f);
    late->Play();
    auto* again = t.Make<AudioSource>("again");
    again->clip = music->clip;
    again->Play();
    t.Frames(1);
    audio.ClearOutput();
    t.Frames(3);
    const AudioBuffer fresh = audio.TakeOutput();
    EXPECT_GT(fresh.Rms(kLeft), 0.5f);   // both sounds on the left
    EXPECT_GT(fresh.Rms(kRight), 0.2f);  // the mono one on the right too
    EXPECT_EQ(t.log().CountLevel(LogLevel::Warning), 1);
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 0);
}
