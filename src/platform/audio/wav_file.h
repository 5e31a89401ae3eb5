#pragma once
// Writes PCM as a 16-bit WAV file (what --audio-dump leaves for people to listen to).
#include <filesystem>
#include <string>

#include "platform/audio/audio_buffer.h"

namespace engine {

// Samples outside -1..1 are clipped. The file is replaced atomically. False, with the reason in
// `error`, when it cannot be written.
bool WriteWav(const std::filesystem::path& file, const AudioBuffer& buffer, std::string* error = nullptr);

}  // namespace engine
