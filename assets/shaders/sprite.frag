// Trails and particles. SOFT_DISC fades a particle quad to a round soft spot.
in vec4 vColor;
in vec2 vUv;

uniform vec4 _Color;

out vec4 fragColor;

void main() {
    vec4 c = vColor * _Color;
#ifdef SOFT_DISC
    float r = length(vUv * 2.0 - 1.0);
    c.a *= 1.0 - smoothstep(0.6, 1.0, r);
#endif
    fragColor = c;
}
