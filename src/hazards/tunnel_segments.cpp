/*
 * Each late update reads the window back from the material and switches the stretches' renderers
 * to match it.
 */
#include "hazards/tunnel_segments.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"

namespace {
float Read(const engine::Material& m, const char* name, float fallback) {
    const int id = engine::Shader::PropertyToID(name);
    return m.HasProperty(id) ? m.GetFloat(id) : fallback;
}
}  // namespace

bool TunnelSegments::Shows(const Segment& s, float fade, float start, float end) {
    if (fade <= 0.001f) return false;
    // The material holds 1 minus the window's ends.
    const float lo = 1 - std::max(start, end);
    // A start of 0.8 and an end of 0.6 give the window 0.2 to 0.4, in whichever order they come.
    const float hi = 1 - std::min(start, end);
    if (hi - lo <= 0) return false;
    // A stretch that only touches the window's edge is not drawn.
    return s.startDN < hi && s.endDN > lo;
}

void TunnelSegments::Start() { LateUpdate(); }

void TunnelSegments::LateUpdate() {
    if (!tunnelMaterial) return;
    // Without these properties the whole course, 0 to 1, counts as shown.
    const float fade = Read(*tunnelMaterial, "_Fade", 1);
    const float start = Read(*tunnelMaterial, "_Start", 1);
    const float end = Read(*tunnelMaterial, "_End", 0);
    for (Segment& s : segments) {
        if (!s.renderer) continue;
        const bool show = Shows(s, fade, start, end);
        if (s.renderer->enabled() != show) s.renderer->SetEnabled(show);
    }
}
