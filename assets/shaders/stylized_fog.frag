// The stylized fog, blended over the opaque scene: the fog amount from the scene depth (or, with
// STYLIZEDFOG_DISTANCE, the world-space distance along the frustum ray) by the law the keyword
// names, coloured from _FogGradient. EXCLUDE_SKY (pass 1) leaves the sky unfogged.
in vec2 vUv;
in vec3 vRay;

uniform sampler2D _CameraDepthTexture;
uniform sampler2D _FogGradient;
uniform vec4 _FogParams;  // density, start, end
uniform float _Spread;
uniform vec4 _FogColor;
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
#if defined(STYLIZEDFOG_LINEAR)
    float fog = (dist - _FogParams.y) / max(_FogParams.z - _FogParams.y, 1e-4);
#elif defined(STYLIZEDFOG_EXP)
    float fog = 1.0 - exp(-_FogParams.x * dist);
#else
    float k = _FogParams.x * dist;
    float fog = 1.0 - exp(-k * k);
#endif
    fog = clamp(fog, 0.0, 1.0);
    // _Spread slides the gradient with the screen height, so the fog can shade from horizon up.
    float u = clamp(fog + _Spread * (vUv.y - 0.5), 0.0, 1.0);
    vec4 c = texture(_FogGradient, vec2(u, 0.5)) * _FogColor;
    fragColor = vec4(c.rgb, fog * c.a);
}
