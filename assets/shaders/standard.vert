// Lit and unlit meshes: a directional sun plus hemisphere ambient on the main colour times the
// vertex colour, with emission and the boost glow added on top; UNLIT skips the lighting. It is
// lit per vertex: the meshes are low-poly with a normal per face, where that equals lighting per
// pixel, and it keeps the fragment stage (the costly one on a software rasterizer) tiny. Both
// sides are lit, since procedural meshes are not all closed; the fragment stage picks by facing.
// ONE_SIDED (closed meshes drawn with their back faces culled) lights the front side only.
// PRELIT (with ONE_SIDED) takes the vertex colour as lit already (see LitColourCache).
// FORWARD_FOG hands the fog's distance to the fragment stage, or with FOG_PER_VERTEX (meshes
// whose triangles are small next to the fog's length) fogs the colours here already.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;

uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _BoostGlow;
uniform vec3 uSunDirection;  // towards the light
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uCameraForward;

out vec4 vFront;  // front face colour and alpha
#ifndef ONE_SIDED
out vec3 vBack;
#endif
#if defined(FOG_PER_VERTEX)
#include "fog.glsl"
#elif defined(FORWARD_FOG)
#ifdef STYLIZEDFOG_DISTANCE
out vec3 vFogRay;
#else
out float vFogDepth;
#endif
#endif

vec3 Lit(vec3 base, vec3 n, vec3 toEye) {
    float hemi = n.y * 0.5 + 0.5;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, hemi);
    float diffuse = max(dot(n, uSunDirection), 0.0);
    vec3 lit = base * (ambient + uSunColor * diffuse);
    // The boost glow is a rim light: edges facing away from the camera brighten first.
    float rim = 1.0 - max(dot(n, toEye), 0.0);
    return lit + _BoostGlow * rim * rim * vec3(1.0, 0.85, 0.4);
}

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 base = _Color * aColor;
#if defined(PRELIT)
    vFront = aColor;
#elif defined(UNLIT)
    vFront = vec4(base.rgb + _EmissionColor.rgb, base.a);
#ifndef ONE_SIDED
    vBack = vFront.rgb;
#endif
#else
    vec3 n = normalize(uNormalMatrix * aNormal);
    vec3 toEye = normalize(uCameraPos - world.xyz);
    vFront = vec4(Lit(base.rgb, n, toEye) + _EmissionColor.rgb, base.a);
#ifndef ONE_SIDED
    vBack = Lit(base.rgb, -n, toEye) + _EmissionColor.rgb;
#endif
#endif
    gl_Position = uViewProj * world;
#if defined(FOG_PER_VERTEX)
    // Depth fog only (the distance mode and the spread are drawn per pixel).
    vec4 fog = FogColour(FogAmount(dot(world.xyz - uCameraPos, uCameraForward)), 0.5);
    vFront.rgb = mix(vFront.rgb, fog.rgb, fog.a);
#ifndef ONE_SIDED
    vBack = mix(vBack, fog.rgb, fog.a);
#endif
#elif defined(FORWARD_FOG)
#ifdef STYLIZEDFOG_DISTANCE
    vFogRay = world.xyz - uCameraPos;
#else
    vFogDepth = dot(world.xyz - uCameraPos, uCameraForward);
#endif
#endif
}
