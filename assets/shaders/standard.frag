// A directional sun plus hemisphere ambient on the main colour times the vertex colour, with
// emission and the boost glow added on top. UNLIT skips the lighting.
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;

uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _BoostGlow;
uniform vec3 uSunDirection;  // towards the light
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;

out vec4 fragColor;

void main() {
    vec4 base = _Color * vColor;
#ifdef UNLIT
    vec3 lit = base.rgb;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float hemi = n.y * 0.5 + 0.5;
    vec3 ambient = mix(uAmbientGround, uAmbientSky, hemi);
    float diffuse = max(dot(n, uSunDirection), 0.0);
    vec3 lit = base.rgb * (ambient + uSunColor * diffuse);
    // The boost glow is a rim light: edges facing away from the camera brighten first.
    vec3 toEye = normalize(uCameraPos - vWorldPos);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 2.0);
    lit += _BoostGlow * rim * vec3(1.0, 0.85, 0.4);
#endif
    lit += _EmissionColor.rgb;
    fragColor = vec4(lit, base.a);
}
