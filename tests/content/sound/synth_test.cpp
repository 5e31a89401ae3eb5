// The synthesiser's parts: oscillators, envelopes, filters, the reverb and the loop helpers.
#include "content/sound/synth.h"
#include "sound_testing.h"

using namespace content::sound;
using namespace soundtest;

namespace {
// The tests run the content::sound building blocks at one fixed sample rate and judge the PCM they
// produce by measured properties such as pitch, level, peak and seam roughness, not by stored
// waveforms. Generate turns an oscillator into a buffer, and the soundtest helpers reduce that
// buffer to numbers. Stereo data is interleaved left, right, so buffer sizes and offsets there are
// twice the frame count.
constexpr int kRate = 48000;

// The oscillator is taken by value, so its running state advances in a copy and each call starts
// from the state it was given.
std::vector<float> Generate(Oscillator osc, float hz, float seconds) {
    std::vector<float> out(Samples(seconds, kRate));
    for (float& s : out) s = osc.Next(hz);
    return out;
}
}  // namespace

TEST(SynthTest, OscillatorsPlayTheirPitchWithinRange) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        for (float hz : {110.f, 440.f, 3000.f}) {
            SCOPED_TRACE(testing::Message() << "wave " << static_cast<int>(wave) << " at " << hz);
            const auto pcm = Generate(Oscillator(wave, kRate), hz, 0.5f);
            // Over half a second one sign change more or less moves the reading by 1 Hz, hence the
            // fixed 2 on top of 1%: 440 Hz may read 6.4 Hz off.
            EXPECT_NEAR(Frequency(pcm, kRate), hz, hz * 0.01f + 2);
            EXPECT_LE(Peak(pcm), 1.1f);  // band-limiting overshoots a little at the edges
            EXPECT_GT(Peak(pcm), 0.8f);
        }
    }
    // Half a second holds 220 whole periods of 440 Hz, so no partial period skews the mean.
    EXPECT_NEAR(Rms(Generate(Oscillator(Wave::Sine, kRate), 440, 0.5f)), 1 / std::sqrt(2.f), 0.005f);
}

TEST(SynthTest, NoiseIsCentredAndSeeded) {
    const auto a = Generate(Oscillator(Wave::Noise, kRate, 7), 0, 1);
    const auto b = Generate(Oscillator(Wave::Noise, kRate, 7), 0, 1);
    const auto c = Generate(Oscillator(Wave::Noise, kRate, 8), 0, 1);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    double mean = 0;
    for (float s : a) mean += s;
    // The mean of 48000 uniform samples strays by about 0.0026 (one standard deviation), so 0.01
    // leaves room, and the fixed seed keeps the result repeatable.
    EXPECT_NEAR(mean / static_cast<double>(a.size()), 0, 0.01);
    EXPECT_LE(Peak(a), 1.f);
    EXPECT_NEAR(Rms(a), 1 / std::sqrt(3.f), 0.01f);  // uniform noise
}

TEST(SynthTest, AdsrShape) {
    const Adsr env{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t, gate, level;
    };
    // With the gate at 1, t = 1.2 is halfway through the 0.4 release, and the level is 0.5 · 0.5²
    // = 0.125: the release falls as a square. The last two cases let go during the attack, so the
    // release starts from the 0.5 reached by then, not from the peak.
    for (Case c : {Case{-1, 1, 0}, Case{0, 1, 0}, Case{0.05f, 1, 0.5f}, Case{0.1f, 1, 1}, Case{0.2f, 1, 0.75f},
                   Case{0.5f, 1, 0.5f}, Case{1, 1, 0.5f}, Case{1.2f, 1, 0.125f}, Case{1.4f, 1, 0}, Case{3, 1, 0},
                   Case{0.05f, 0.05f, 0.5f}, Case{0.25f, 0.05f, 0.125f}}) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " gate " << c.gate);
        EXPECT_NEAR(env.At(c.t, c.gate), c.level, 1e-4f);
    }
    EXPECT_FLOAT_EQ(env.Length(1), 1.4f);
}

TEST(SynthTest, FiltersPassAndStopTheirBands) {
    auto through = [](float hz, auto pick) {
        Oscillator osc(Wave::Sine, kRate);
        Svf svf;
        svf.Set(1000, 0.7f, kRate);
        std::vector<float> out(kRate / 2);
        for (float& s : out) s = pick(svf.Process(osc.Next(hz)));
        // The first 0.1 s is dropped while the filter settles. RMS times √2 is a sine's amplitude,
        // so 1 means the tone passes unchanged.
        return Rms(std::vector<float>(out.begin() + kRate / 10, out.end())) * std::sqrt(2.f);
    };
    auto low = [](Svf::Out o) { return o.low; };
    auto band = [](Svf::Out o) { return o.band; };
    auto high = [](Svf::Out o) { return o.high; };
    // The tones lie a decade either side of the cutoff. There a second-order low or high output
    // falls to about 1/100, but a band output only to about 1/10, so its limit is looser.
    EXPECT_GT(through(100, low), 0.95f);
    EXPECT_LT(through(10000, low), 0.02f);
    EXPECT_LT(through(100, high), 0.02f);
    EXPECT_GT(through(10000, high), 0.95f);
    EXPECT_GT(through(1000, band), 0.6f);
    EXPECT_LT(through(100, band), 0.15f);
    EXPECT_LT(through(10000, band), 0.15f);

    OnePole pole;
    pole.SetLowPass(200, kRate);
    Oscillator osc(Wave::Sine, kRate);
    std::vector<float> out(kRate / 2);
    for (float& s : out) s = pole.LowPass(osc.Next(8000));
    EXPECT_LT(Rms(out), 0.05f);
}

TEST(SynthTest, ReverbTailDecays) {
    Stereo impulse(2 * kRate * 3, 0.f);
    impulse[0] = impulse[1] = 1;
    Stereo wet(impulse.size(), 0.f);
    Reverb(kRate, 0.6f, 0.4f).Process(impulse, wet, 1);
    EXPECT_TRUE(AllFinite(wet));
    // Times are in seconds and cover both channels. The figure is an RMS level, so the 0.01 below
    // asks for a drop of at least 40 dB.
    auto energy = [&](double from, double to) {
        return Rms(std::vector<float>(wet.begin() + static_cast<std::ptrdiff_t>(2 * from * kRate),
                                      wet.begin() + static_cast<std::ptrdiff_t>(2 * to * kRate)));
    };
    EXPECT_GT(energy(0, 0.3), 1e-4f);
    EXPECT_LT(energy(2, 3), energy(0, 0.3) * 0.01f);
    EXPECT_NE(Channel(wet, 2, 0), Channel(wet, 2, 1));  // the two sides differ: width
}

TEST(SynthTest, CrossfadeLoopsWithoutASeam) {
    // 10.37 periods of a tone do not loop by themselves; the crossfade makes them.
    const int frames = 4800;
    std::vector<float> longer(static_cast<size_t>(frames + 960));
    Oscillator osc(Wave::Sine, kRate);
    for (float& s : longer) s = osc.Next(103.7f);
    const auto raw = std::vector<float>(longer.begin(), longer.begin() + frames);
    // This sine moves at most about 0.0136 per sample (2π · 103.7 / 48000), so a roughness of 20
    // is a jump of about 0.27.
    EXPECT_GT(SeamRoughness(raw), 20);
    const auto loop = CrossfadeLoop(longer, frames, 960, 1);
    ASSERT_EQ(loop.size(), static_cast<size_t>(frames));
    EXPECT_LT(SeamRoughness(loop), 1.5f);

    // Stereo keeps the channels apart.
    std::vector<float> stereo(2 * static_cast<size_t>(frames + 960));
    // The right side is the left negated, so any mixing between the channels would show in the
    // exact comparison with the mono loop.
    for (size_t i = 0; i < stereo.size() / 2; ++i) stereo[2 * i] = longer[i], stereo[2 * i + 1] = -longer[i];
    const auto loop2 = CrossfadeLoop(stereo, frames, 960, 2);
    EXPECT_EQ(Channel(loop2, 2, 0), loop);
    EXPECT_LT(SeamRoughness(Channel(loop2, 2, 1)), 1.5f);
}

TEST(SynthTest, WrapTailFoldsTheOverhangOntoTheStart) {
    // Five frames are cut to three: the overhanging frames (10, 20) and (30, 40) are added to the
    // first two, and the third keeps its 5, 6.
    Stereo pcm = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40};
    WrapTail(pcm, 3);
    EXPECT_EQ(pcm, (Stereo{11, 22, 33, 44, 5, 6}));
}

TEST(SynthTest, NoteFrequencies) {
    EXPECT_FLOAT_EQ(NoteHz(69), 440);
    EXPECT_NEAR(NoteHz(60), 261.626f, 0.01f);
    EXPECT_NEAR(NoteHz(81), 880, 0.01f);
    for (float semis : {-2.f, -0.5f, 0.f, 0.3f, 1.f, 2.f}) EXPECT_NEAR(BendRatio(semis), std::pow(2.f, semis / 12), 1e-4f);
}
