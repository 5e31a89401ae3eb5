// The boost tunnel: a translucent window along the course. uv.x runs 0..1 along the course and
// uv.y 0..1 around the tunnel. _Start and _End are 1 minus the window's ends in course distance;
// _Fade scales everything; with _IsDirectional, chevrons scroll around the tunnel towards the swipe
// side (_ReverseDirection flips them).
in vec4 vColor;
in vec2 vUv;

uniform vec4 _Color;
uniform float _Fade;
uniform float _Start;
uniform float _End;
uniform int _IsDirectional;
uniform int _ReverseDirection;
uniform float uTime;

out vec4 fragColor;

void main() {
    float d = 1.0 - vUv.x;
    float lo = min(_Start, _End);
    float hi = max(_Start, _End);
    float edge = 0.004;
    float window = smoothstep(lo - edge, lo + edge, d) * (1.0 - smoothstep(hi - edge, hi + edge, d));
    // Bright rims at both ends of the window.
    float rim = max(1.0 - abs(d - lo) / (edge * 4.0), 0.0) + max(1.0 - abs(d - hi) / (edge * 4.0), 0.0);
    float alpha = window * 0.45 + rim * 0.5;
    if (_IsDirectional != 0) {
        float dir = _ReverseDirection != 0 ? -1.0 : 1.0;
        float s = fract(vUv.y * 8.0 * dir - uTime * 1.5 + abs(fract(vUv.x * 40.0) - 0.5));
        alpha += window * smoothstep(0.0, 0.1, s) * (1.0 - smoothstep(0.25, 0.35, s)) * 0.5;
    }
    vec4 c = _Color * vColor;
    fragColor = vec4(c.rgb, clamp(alpha * c.a * _Fade, 0.0, 1.0));
}
