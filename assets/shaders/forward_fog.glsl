// The stylized fog worked out in the shader that draws an opaque surface, instead of a
// full-screen pass over the finished image: the same laws and gradient, by the view depth
// interpolated from the vertices (exact: it is linear across a triangle) or, with
// STYLIZEDFOG_DISTANCE, by the length of the interpolated ray from the camera.
#include "fog.glsl"

uniform float uFogInvHeight;  // 1 / render target height

vec3 ApplyFog(vec3 colour, float dist) {
    vec4 f = FogColour(FogAmount(dist), gl_FragCoord.y * uFogInvHeight);
    return mix(colour, f.rgb, f.a);
}
