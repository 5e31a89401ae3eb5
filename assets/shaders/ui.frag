// UI shapes drawn from distance functions, text from the glyph atlas and sprites from their
// RGBA texture, each tinted by the vertex colour. Each kind is its own program (UI_KIND): a
// software rasterizer runs every branch of a shader for every pixel, so one shader for all kinds
// made a plain full-screen fade pay for the star, the arrow and two texture reads.
// Kinds: 0 solid, 1 rounded rect, 2 circle, 3 star, 4 arrow, 5 glyph, 6 sprite, 7 the outline of a
// rounded rect (vRing pixels thick).
#ifndef UI_KIND
#define UI_KIND 0
#endif
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in float vRing;

uniform sampler2D uAtlas;

out vec4 fragColor;

#if UI_KIND == 3
float Star5(vec2 p, float r, float rf) {
    const vec2 k1 = vec2(0.809016994375, -0.587785252292);
    const vec2 k2 = vec2(-k1.x, k1.y);
    p.x = abs(p.x);
    p -= 2.0 * max(dot(k1, p), 0.0) * k1;
    p -= 2.0 * max(dot(k2, p), 0.0) * k2;
    p.x = abs(p.x);
    p.y -= r;
    vec2 ba = rf * vec2(-k1.y, k1.x) - vec2(0, 1);
    float h = clamp(dot(p, ba) / dot(ba, ba), 0.0, r);
    return length(p - ba * h) * sign(p.y * ba.x - p.x * ba.y);
}
#endif

#if UI_KIND == 4
float Arrow(vec2 p, float size) {
    // An arrow pointing along +x: a triangle head and a shaft.
    vec2 q = p / size;
    float head = max(abs(q.y) - (0.5 - q.x) * 0.9, max(-q.x - 0.0, q.x - 0.5));
    float shaft = max(abs(q.y) - 0.16, max(-q.x - 0.5, q.x - 0.05));
    return min(head, shaft) * size;
}
#endif

void main() {
#if UI_KIND == 0
    fragColor = vColor;
#elif UI_KIND == 5
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
#elif UI_KIND == 6
    fragColor = texture(uAtlas, vUv) * vColor;
#else
    vec2 size = vShape.yz;
    vec2 p = (vUv - 0.5) * size;  // pixels from the centre
#if UI_KIND == 1 || UI_KIND == 7
    float r = min(vShape.w, min(size.x, size.y) * 0.5);
    vec2 q = abs(p) - size * 0.5 + r;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
#if UI_KIND == 7
    d = abs(d + vRing * 0.5) - vRing * 0.5;
#endif
#elif UI_KIND == 2
    float d = length(p) - min(size.x, size.y) * 0.5;
#elif UI_KIND == 3
    float d = Star5(vec2(p.x, -p.y), min(size.x, size.y) * 0.5, 0.45);
#else
    float a = radians(vShape.w);
    vec2 q = mat2(cos(a), -sin(a), sin(a), cos(a)) * p;
    float d = Arrow(q, min(size.x, size.y));
#endif
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
#endif
}
