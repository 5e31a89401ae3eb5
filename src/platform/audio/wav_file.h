#pragma once
// 16-bit WAV files of mixed PCM (what --audio-dump leaves for people to listen to).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "platform/audio/audio_buffer.h"

namespace engine {

// Writes the whole buffer at once. Samples outside -1..1 are clipped. The file is replaced
// atomically. False, with the reason in `error`, when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const AudioBuffer& buffer, std::string* error = nullptr);

// WavWriter: a WAV file written as the audio comes. The header's sizes are brought up to date about
// once a second of audio and on Close, so a run that dies still leaves a playable file. Past the
// format's 4 GiB the rest is dropped.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { Close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (or truncates) `file`. False, with the reason in `error`, when it cannot.
    bool Open(const std::filesystem::path& file, int sampleRate, int channels, std::string* error = nullptr);
    // Appends interleaved samples (whole frames). False, with the reason, once writing fails; the
    // writer is then closed.
    bool Write(std::span<const float> samples, std::string* error = nullptr);
    // Finishes the header and closes the file; false when that fails.
    bool Close(std::string* error = nullptr);

    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }
    int64_t framesWritten() const { return channels_ > 0 ? static_cast<int64_t>(dataBytes_ / 2 / channels_) : 0; }

private:
    bool PatchHeader();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    int sampleRate_ = 0;
    int channels_ = 0;
    uint64_t dataBytes_ = 0;
    uint64_t sincePatch_ = 0;  // bytes since the header was last brought up to date
    std::string block_;        // reused conversion buffer
};

}  // namespace engine
