// The stylized fog as a full-screen pass blended over the opaque scene: the fog amount from the
// scene depth (or, with STYLIZEDFOG_DISTANCE, the world-space distance along the frustum ray).
// EXCLUDE_SKY (pass 1) leaves the sky unfogged.
in vec2 vUv;
in vec3 vRay;

#include "fog.glsl"
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ZBufferParams;  // near, far

out vec4 fragColor;

float LinearEyeDepth(float d) {
    float n = _ZBufferParams.x, f = _ZBufferParams.y;
    float z = d * 2.0 - 1.0;
    return 2.0 * n * f / ((f + n) - z * (f - n));
}

void main() {
    float d = texture(_CameraDepthTexture, vUv).r;
#ifdef EXCLUDE_SKY
    if (d >= 0.999999) discard;
#endif
    float eye = LinearEyeDepth(d);
#ifdef STYLIZEDFOG_DISTANCE
    // vRay reaches the far plane; scale it to this fragment's depth.
    float dist = length(vRay * (eye / _ZBufferParams.y));
#else
    float dist = eye;
#endif
    fragColor = FogColour(FogAmount(dist), vUv.y);
}
