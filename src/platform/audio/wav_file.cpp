/*
 * Turns float samples into 16-bit PCM WAV, either in one go from a buffer or piece by piece
 * through WavWriter. Both paths share the same header and sample conversion. A stream starts with
 * a header that claims no data; Write appends behind it and counts the bytes in dataBytes_, from
 * which PatchHeader rewrites the header in place.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/core/files.h"

namespace engine {
namespace {

// The RIFF sizes are 32-bit: the data may not grow past this.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - 36;

// WAV fields are little-endian; writing byte by byte gives that on any host, so 0x1234 becomes 34
// 12.
void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Always 44 bytes, so a later header overwrites an earlier one exactly. The RIFF size leaves out
// its own first 8 bytes, hence 36 plus the data. Stereo at 48000 gives 192000 bytes per second and
// 4 bytes per frame.
std::string Header(int sampleRate, int channels, uint32_t dataBytes) {
    const auto ch = static_cast<uint16_t>(channels);
    std::string out;
    out += "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, ch);
    Put32(out, static_cast<uint32_t>(sampleRate));
    Put32(out, static_cast<uint32_t>(sampleRate) * ch * 2);
    Put16(out, static_cast<uint16_t>(ch * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    return out;
}

void AppendSamples(std::string& out, std::span<const float> samples) {
    for (float s : samples) {
        // NaN and infinities become silence, since clamp lets NaN through and lround has no
        // defined result for it. Scaling by 32767 keeps both ends in range: -1 gives -32767 and
        // 0.5 gives 16384.
        const float clipped = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.f))));
    }
}

void SetError(std::string* error, const char* what) {
    if (error) *error = std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const AudioBuffer& buffer, std::string* error) {
    if (buffer.channels <= 0 || buffer.sampleRate <= 0) {
        if (error) *error = "no channels or sample rate";
        return false;
    }
    const auto dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
    std::string out = Header(buffer.sampleRate, buffer.channels, dataBytes);
    out.reserve(out.size() + dataBytes);
    AppendSamples(out, buffer.samples);
    return Files::WriteAtomic(file, out, error);
}

// ---------------------------------------------------------------- streaming

bool WavWriter::Open(const std::filesystem::path& file, int sampleRate, int channels, std::string* error) {
    Close();
    if (channels <= 0 || sampleRate <= 0) {
        if (error) *error = "no channels or sample rate";
        return false;
    }
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
        SetError(error, "cannot create it");
        return false;
    }
    const std::string header = Header(sampleRate, channels, 0);
    if (std::fwrite(header.data(), 1, header.size(), f) != header.size()) {
        // Called before fclose, which could overwrite errno.
        SetError(error, "cannot write it");
        std::fclose(f);
        return false;
    }
    file_ = f;
    path_ = file;
    sampleRate_ = sampleRate;
    channels_ = channels;
    dataBytes_ = 0;
    sincePatch_ = 0;
    return true;
}

bool WavWriter::Write(std::span<const float> samples, std::string* error) {
    if (!file_) {
        if (error) *error = "not open";
        return false;
    }
    // Rounds down to whole frames: with 10 bytes left in stereo, 5 samples fit but only 4 are
    // taken. Once nothing fits, Write still returns true.
    const uint64_t room = (kMaxDataBytes - dataBytes_) / 2 / static_cast<uint64_t>(channels_) *
                          static_cast<uint64_t>(channels_);
    const size_t count = static_cast<size_t>(std::min<uint64_t>(samples.size(), room));
    block_.clear();
    AppendSamples(block_, samples.first(count));
    if (std::fwrite(block_.data(), 1, block_.size(), file_) != block_.size()) {
        SetError(error, "cannot write it");
        // Called without `error`, so the reason just stored is kept.
        Close();
        return false;
    }
    dataBytes_ += block_.size();
    sincePatch_ += block_.size();
    const uint64_t secondBytes = static_cast<uint64_t>(sampleRate_) * static_cast<uint64_t>(channels_) * 2;
    if (sincePatch_ >= secondBytes && !PatchHeader()) {
        SetError(error, "cannot update its header");
        Close();
        return false;
    }
    return true;
}

bool WavWriter::PatchHeader() {
    sincePatch_ = 0;
    const std::string header = Header(sampleRate_, channels_, static_cast<uint32_t>(dataBytes_));
    // Remembers where the data ends so that the next Write appends there and not over the samples
    // behind the header. The flush hands header and samples to the system together.
    const long end = std::ftell(file_);
    return std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(header.data(), 1, header.size(), file_) == header.size() &&
           std::fseek(file_, end, SEEK_SET) == 0 && std::fflush(file_) == 0;
}

bool WavWriter::Close(std::string* error) {
    if (!file_) return true;
    bool ok = PatchHeader();
    if (!ok) SetError(error, "cannot update its header");
    // Closes the file even when the header failed, so the handle is not leaked; the first error is
    // the one reported.
    if (std::fclose(file_) != 0 && ok) {
        SetError(error, "cannot close it");
        ok = false;
    }
    file_ = nullptr;
    return ok;
}

}  // namespace engine
