// Lit and unlit meshes: the colours come lit from the vertex stage (standard.vert); FORWARD_FOG
// fogs opaque surfaces here, unless FOG_PER_VERTEX did at the vertices.
in vec4 vFront;
#ifndef ONE_SIDED
in vec3 vBack;
#endif
#if defined(FORWARD_FOG) && !defined(FOG_PER_VERTEX)
#include "forward_fog.glsl"
#ifdef STYLIZEDFOG_DISTANCE
in vec3 vFogRay;
#else
in float vFogDepth;
#endif
#endif

out vec4 fragColor;

void main() {
#ifdef ONE_SIDED
    vec3 c = vFront.rgb;
#else
    vec3 c = gl_FrontFacing ? vFront.rgb : vBack;
#endif
#if defined(FORWARD_FOG) && !defined(FOG_PER_VERTEX)
#ifdef STYLIZEDFOG_DISTANCE
    c = ApplyFog(c, length(vFogRay));
#else
    c = ApplyFog(c, vFogDepth);
#endif
#endif
    fragColor = vec4(c, vFront.a);
}
