/*
 * Converts between event values and sound group names through one table indexed by the enum's
 * number.
 */
#include "audio/audio_event.h"

#include <array>

namespace {
// The order must follow the enum: TrickCloud_Emit is 5 and so the sixth entry. An entry left out
// would still compile, shifting the later names and leaving an empty one at the end.
constexpr std::array<std::string_view, kAudioEventCount> kNames{
    "Bush_Rustle",        "Earthquake",          "FartCloud_Enter",   "FartCloud_Emit",    "FartCloud_Success",
    "TrickCloud_Emit",    "TrickCloud_Enter",    "TrickCloud_Success", "Tree_Falling",     "Rain",
    "Lightning_Flash",    "LevelSelect_Focus",   "LevelSelect_UnFocus", "LevelSelect_Play", "HeroBird_Flap",
    "HeroBird_Swoosh",    "HeroBird_Squack",     "HeroBird_Trick",    "BossBird_Squack",   "RoamingBird_Squack",
    "RoamingBird_Trick",  "BirdPickup_Activate", "UI_Button_Click",   "Boss_Stinger",      "Win_Stinger",
    "Contrail_Enter",     "Victory_Stinger",     "Failure_Stinger",   "NULL",
};
}  // namespace

std::string_view ToString(AudioEvent e) {
    const auto index = static_cast<int32_t>(e);
    return index >= 0 && index < kAudioEventCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

// The match is exact and case-sensitive, so "NULL" gives AudioEvent::Null and "Null" gives none.
std::optional<AudioEvent> AudioEventFromString(std::string_view name) {
    for (int32_t i = 0; i < kAudioEventCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name) return static_cast<AudioEvent>(i);
    return std::nullopt;
}
