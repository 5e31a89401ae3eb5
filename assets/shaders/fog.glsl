// The stylized fog's laws, shared by the full-screen pass and the forward shaders. The law is
// the keyword STYLIZEDFOG_LINEAR, STYLIZEDFOG_EXP or (otherwise) the squared exponential;
// FOG_RAMP reads a two-colour gradient from uniforms instead of the texture.
uniform vec4 _FogParams;  // density, start, end
uniform float _Spread;
uniform vec4 _FogColor;
#ifdef FOG_RAMP
// The gradient is a straight blend: its end colours and where u reaches them.
uniform vec4 _FogRampFrom;
uniform vec4 _FogRampTo;
uniform vec2 _FogRampScale;  // u × x + y
#else
uniform sampler2D _FogGradient;
#endif

float FogAmount(float dist) {
#if defined(STYLIZEDFOG_LINEAR)
    float fog = (dist - _FogParams.y) / max(_FogParams.z - _FogParams.y, 1e-4);
#elif defined(STYLIZEDFOG_EXP)
    float fog = 1.0 - exp2(-1.442695 * _FogParams.x * dist);
#else
    float k = _FogParams.x * dist;
    float fog = 1.0 - exp2(-1.442695 * k * k);
#endif
    return clamp(fog, 0.0, 1.0);
}

// The fog colour (alpha: how much of it shows) for a fog amount at a screen height of 0..1.
// _Spread slides the gradient with the screen height, so the fog can shade from the horizon up.
vec4 FogColour(float fog, float screenV) {
    float u = clamp(fog + _Spread * (screenV - 0.5), 0.0, 1.0);
#ifdef FOG_RAMP
    vec4 c = mix(_FogRampFrom, _FogRampTo, clamp(u * _FogRampScale.x + _FogRampScale.y, 0.0, 1.0)) * _FogColor;
#else
    vec4 c = texture(_FogGradient, vec2(u, 0.5)) * _FogColor;
#endif
    return vec4(c.rgb, fog * c.a);
}
