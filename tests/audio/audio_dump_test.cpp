// --audio-dump: a headless run writes what its mixer played, the same every time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/runner.h"
#include "platform/audio/audio_buffer.h"

namespace {

namespace fs = std::filesystem;

// The header numbers stay zero and pcm stays empty until ReadWav finds the chunks that fill them,
// so a dump that is not a RIFF file fails the expectations on format and rate.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    engine::AudioBuffer pcm;
};

// An unopened file gives an empty string, since the first iterator of a failed stream already
// equals the end. Binary mode keeps the bytes as they are on disk.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads a little-endian number from its highest byte down: the bytes 80 BB give 0xBB, then 0xBB80,
// which is 48000. The cast to uint8_t stops a char above 0x7F from sign-extending over the bytes
// already gathered. The caller keeps at + bytes inside the string.
uint32_t Le(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

// The fmt and data chunks of a RIFF WAVE file; empty on anything else.
Wav ReadWav(const fs::path& file) {
    const std::string b = Bytes(file);
    Wav w;
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return w;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const size_t size = Le(b, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            w.format = static_cast<int>(Le(b, body, 2));
            w.channels = static_cast<int>(Le(b, body + 2, 2));
            w.rate = static_cast<int>(Le(b, body + 4, 4));
            w.bits = static_cast<int>(Le(b, body + 14, 2));
        } else if (id == "data" && w.channels > 0 && w.bits == 16) {
            // Reached once an earlier fmt chunk has given a channel count and 16 bits; a data
            // chunk ahead of fmt is passed over.
            w.pcm.sampleRate = w.rate;
            w.pcm.channels = w.channels;
            // The end is clamped to the file, so a chunk size larger than what was written reads
            // just the bytes present, and i + 1 drops an odd last byte. The int16_t cast restores
            // the sign: 0x4000 becomes 0.5 and 0x8000 becomes -1.
            for (size_t i = body; i + 1 < std::min(b.size(), body + size); i += 2)
                w.pcm.samples.push_back(static_cast<int16_t>(Le(b, i, 2)) / 32768.f);
        }
        // RIFF chunks start on even offsets, so a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return w;
}

class AudioDump : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("flockchase-dump-test-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "flockchase");
        std::vector<char*> argv;
        // The pointers are taken after the program name is inserted, as that insertion can move
        // the strings. args must not change again while argv is in use.
        for (std::string& a : args) argv.push_back(a.data());
        app::Options options;
        // A status from the parser ends the run here, so a test sees one exit code whether parsing
        // or running produced it.
        if (auto status = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options)) return *status;
        return app::Run(options);
    }
    int RunScene(const std::string& scene, const fs::path& wav, const std::string& seconds) {
        return Run({"--headless", "--scene", scene, "--seconds", seconds, "--data-dir", (dir / "data").string(),
                    "--audio-dump", wav.string()});
    }
};

}  // namespace

TEST_F(AudioDump, AHeadlessRunWritesWhatItsMixerPlayedTheSameEveryTime) {
    // The title's music alone; a level's music with its ambience.
    for (const char* scene : {"___TITLE", "Forest_1"}) {
        SCOPED_TRACE(scene);
        const fs::path wav = dir / (std::string(scene) + ".wav");
        ASSERT_EQ(RunScene(scene, wav, "4"), 0);
        const Wav a = ReadWav(wav);
        EXPECT_EQ(a.format, 1);
        EXPECT_EQ(a.channels, 2);
        EXPECT_EQ(a.bits, 16);
        EXPECT_EQ(a.rate, 48000);
        // One sixtieth of a second of slack, which is 800 frames at 48000 Hz.
        EXPECT_NEAR(a.pcm.seconds(), 4, 1.0 / 60);
        // Faded in over the first second, then playing on, with room to spare for the effects.
        const engine::AudioBuffer later = a.pcm.Slice(2, 4);
        // The channels are measured apart, so one silent channel cannot hide behind the other.
        EXPECT_GT(later.Rms(0), 0.02f);
        EXPECT_GT(later.Rms(1), 0.02f);
        EXPECT_LT(std::max(later.Peak(0), later.Peak(1)), 0.9f);
    }
    // The first title dump is still on disk, because TearDown runs after the whole test body.
    ASSERT_EQ(RunScene("___TITLE", dir / "again.wav", "4"), 0);
    EXPECT_TRUE(Bytes(dir / "___TITLE.wav") == Bytes(dir / "again.wav")) << "a second run sounds the same";
}

TEST_F(AudioDump, AFileThatCannotBeWrittenStopsTheRunAtOnce) {
    testing::internal::CaptureStderr();
    // Nothing creates the directory "missing", so the dump cannot be opened, and the run has to
    // report that through its status and on stderr.
    EXPECT_EQ(RunScene("___TITLE", dir / "missing" / "x.wav", "1"), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("--audio-dump: cannot write"), std::string::npos) << said;
    EXPECT_NE(said.find("x.wav"), std::string::npos) << said;
}
