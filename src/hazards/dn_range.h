#pragma once
// DNRange: a stretch of the chase spline in normalised distance. Neither ordered nor clamped.

struct DNRange {
    float _start = 0;
    float _end = 0;

    DNRange() = default;
    DNRange(float _incStart, float _incEnd) : _start(_incStart), _end(_incEnd) {}
};
