// The boost tunnels: soft, slowly churning smoke inside a window along the course. uv.x runs 0..1
// along the course and uv.y 0..1 around the tunnel. _Start and _End are 1 minus the window's ends
// in course distance; _Fade scales everything. With _IsDirectional, chevrons sweep around the
// tunnel the way the swipe turns the bird (_ReverseDirection flips them).
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec3 vNormal;

uniform vec4 _Color;
uniform float _Fade;
uniform float _Start;
uniform float _End;
uniform int _IsDirectional;
uniform int _ReverseDirection;
uniform float uTime;
uniform vec3 uCameraPos;

out vec4 fragColor;

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + vec3(0.71, 0.113, 0.419));
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Value noise in 0..1.
float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}

void main() {
    if (_Fade <= 0.001) discard;
    float d = 1.0 - vUv.x;
    float lo = min(_Start, _End);
    float hi = max(_Start, _End);
    // The window's ends thin out over a short stretch instead of cutting off.
    float edge = max((hi - lo) * 0.12, 0.0015);
    float window = smoothstep(lo, lo + edge, d) * (1.0 - smoothstep(hi - edge, hi, d));
    if (window <= 0.0) discard;

    // Two octaves of drifting noise: puffs that roll along and around the tunnel.
    vec3 p = vWorld * 0.45 + vec3(0.0, uTime * 0.35, uTime * 0.2);
    float smoke = Noise(p) * 0.65 + Noise(p * 2.3 + vec3(uTime * 0.5, 0.0, 0.0)) * 0.35;
    smoke = smoothstep(0.25, 0.85, smoke);
    // Denser where the view grazes the tunnel's wall, so it reads as a volume, not a sheet.
    vec3 toEye = normalize(uCameraPos - vWorld);
    float graze = 1.0 - abs(dot(normalize(vNormal), toEye));
    float alpha = window * (0.3 + 0.55 * smoke) * (0.55 + 0.9 * graze * graze);
    // Rolling bands of thicker smoke every few metres, so the tunnel's course reads at a glance.
    float band = 0.5 + 0.5 * sin(dot(vWorld, vec3(0.0, 0.35, 0.0)) + length(vWorld.xz) * 0.9 - uTime * 3.0);
    alpha *= 0.75 + 0.35 * band;
    vec3 rgb = mix(_Color.rgb * 0.9, vec3(1.0), smoke * 0.45);

    if (_IsDirectional != 0) {
        // uv.y runs anticlockwise seen from behind: unreversed (a left swipe) the top sweeps left,
        // reversed (right) it sweeps right, clockwise.
        float dir = _ReverseDirection != 0 ? -1.0 : 1.0;
        // Chevrons that point and sweep around the tunnel the way the bird rolls: eight rows along
        // the window, each a V across its row.
        float along = fract((d - lo) / max(hi - lo, 1e-5) * 8.0);
        float s = fract(vUv.y * 4.0 * dir - uTime * 0.8 + abs(along - 0.5) * 0.35);
        float chevron = smoothstep(0.0, 0.04, s) * (1.0 - smoothstep(0.1, 0.16, s));
        alpha += window * chevron * 0.3;
        rgb = mix(rgb, vec3(1.0, 0.93, 0.7), chevron * 0.55);
    }
    vec4 c = _Color * vColor;
    fragColor = vec4(rgb * vColor.rgb, clamp(alpha * c.a * _Fade, 0.0, 1.0));
}
