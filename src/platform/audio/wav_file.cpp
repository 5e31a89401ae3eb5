#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/files.h"

namespace engine {
namespace {

void Put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const AudioBuffer& buffer, std::string* error) {
    if (buffer.channels <= 0 || buffer.sampleRate <= 0) {
        if (error) *error = "no channels or sample rate";
        return false;
    }
    const auto channels = static_cast<uint16_t>(buffer.channels);
    const auto dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // integer PCM
    Put16(out, channels);
    Put32(out, static_cast<uint32_t>(buffer.sampleRate));
    Put32(out, static_cast<uint32_t>(buffer.sampleRate) * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : buffer.samples) {
        float clipped = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
        auto v = static_cast<int16_t>(std::lround(clipped * 32767.f));
        Put16(out, static_cast<uint16_t>(v));
    }
    return Files::WriteAtomic(file, out, error);
}

}  // namespace engine
