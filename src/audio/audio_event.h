#pragma once
// AudioEvent: the game's named sounds. Each value's name is the name of the sound group it plays.
#include <cstdint>
#include <optional>
#include <string_view>

enum class AudioEvent : int32_t {
    Bush_Rustle = 0,
    Earthquake = 1,
    FartCloud_Enter = 2,
    FartCloud_Emit = 3,
    FartCloud_Success = 4,
    TrickCloud_Emit = 5,
    TrickCloud_Enter = 6,
    TrickCloud_Success = 7,
    Tree_Falling = 8,
    Rain = 9,
    Lightning_Flash = 10,
    LevelSelect_Focus = 11,
    LevelSelect_UnFocus = 12,
    LevelSelect_Play = 13,
    HeroBird_Flap = 14,
    HeroBird_Swoosh = 15,
    HeroBird_Squack = 16,
    HeroBird_Trick = 17,
    BossBird_Squack = 18,
    RoamingBird_Squack = 19,
    RoamingBird_Trick = 20,
    BirdPickup_Activate = 21,
    UI_Button_Click = 22,
    Boss_Stinger = 23,
    Win_Stinger = 24,
    Contrail_Enter = 25,
    Victory_Stinger = 26,
    Failure_Stinger = 27,
    // Named "NULL" in the sound package; NULL itself is a macro in C++.
    Null = 28,
};

inline constexpr int kAudioEventCount = 29;

// The sound group name of `e` ("Bush_Rustle", …, "NULL"); empty for a value outside the table.
std::string_view ToString(AudioEvent e);
// The event whose sound group is named `name`; none for a name outside the table.
std::optional<AudioEvent> AudioEventFromString(std::string_view name);
