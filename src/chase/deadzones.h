#pragma once
// Deadzones: one stretch of the chase spline (TF from start to end) in which a chased bird never
// lays a tunnel, e.g. over a hazard or where the course turns too hard to trick.
#include <string>

struct Deadzones {
    std::string name;  // for whoever edits the course
    float start = 0;   // TF
    float end = 0;     // TF

    Deadzones() = default;
    Deadzones(std::string _name, float _start, float _end) : name(std::move(_name)), start(_start), end(_end) {}

    // start < tf < end, both strict.
    bool Contains(float tf) const { return start < tf && tf < end; }
};
