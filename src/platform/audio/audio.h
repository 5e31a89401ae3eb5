#pragma once
// The audio engine: clips, sources, the listener, the mixer, sound groups and playlists.
#include "platform/audio/audio_buffer.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/playlists.h"
#include "platform/audio/sound_groups.h"
