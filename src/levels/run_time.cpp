#include "levels/run_time.h"

#include <cmath>

#include <fmt/format.h>

std::string FormatRunTime(float seconds) {
    const long long whole = seconds > 0 && std::isfinite(seconds) ? static_cast<long long>(std::floor(seconds)) : 0;
    const long long hours = whole / 3600, minutes = whole / 60 % 60, rest = whole % 60;
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
    return fmt::format("{}:{:02}", minutes, rest);
}
