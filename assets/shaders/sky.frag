// The gradient sky: bottom -> horizon -> top by the height of the view ray. FORWARD_FOG (the fog
// without its sky-excluding mode) fogs it as the far plane.
in vec2 vUv;
in vec3 vRay;

uniform vec4 _SkyTop;
uniform vec4 _SkyHorizon;
uniform vec4 _SkyBottom;
uniform float _Exponent;
#ifdef FORWARD_FOG
#include "forward_fog.glsl"
uniform float uFar;
#endif

out vec4 fragColor;

void main() {
    float y = normalize(vRay).y;
    vec3 c = y >= 0.0 ? mix(_SkyHorizon.rgb, _SkyTop.rgb, pow(y, _Exponent))
                      : mix(_SkyHorizon.rgb, _SkyBottom.rgb, pow(-y, _Exponent));
#ifdef FORWARD_FOG
#ifdef STYLIZEDFOG_DISTANCE
    c = ApplyFog(c, length(vRay));
#else
    c = ApplyFog(c, uFar);
#endif
#endif
    fragColor = vec4(c, 1.0);
}
