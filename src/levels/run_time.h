#pragma once
// How the game writes a run's duration: m:ss, or h:mm:ss from an hour on (65.4 s reads 1:05,
// 3725 s reads 1:02:05). Fractions of a second are dropped; a negative or missing time reads 0:00.
#include <string>

std::string FormatRunTime(float seconds);
