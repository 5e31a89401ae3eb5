// Cheap depth of field: a 12-tap disc blur whose radius follows the circle of confusion (the same
// as DofRadiusPixels on the CPU). Where the radius is under a tenth of a pixel the taps would all
// land on the centre, so they are skipped: the loop then ends at once for the whole block of
// pixels, which keeps the in-focus part cheap.
in vec2 vUv;
in vec3 vRay;

uniform sampler2D uColor;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ZBufferParams;
uniform vec4 uDof;       // focus distance, aperture, focal length (mm), max radius (uv)
uniform vec3 uDofScale;  // circle of confusion gain, the target's longer side in pixels, least radius in pixels

out vec4 fragColor;

float LinearEyeDepth(float d) {
    float n = _ZBufferParams.x, f = _ZBufferParams.y;
    float z = d * 2.0 - 1.0;
    return 2.0 * n * f / ((f + n) - z * (f - n));
}

void main() {
    ivec2 texel = ivec2(gl_FragCoord.xy);
    float z = LinearEyeDepth(texelFetch(_CameraDepthTexture, texel, 0).r);
    float fl = uDof.z * 0.001;
    float coc = abs(fl * fl * (z - uDof.x) / (z * uDof.y * max(uDof.x - fl, 1e-3)));
    float r = clamp(coc * uDofScale.x, 0.0, 1.0) * uDof.w;
    vec4 sum = texelFetch(uColor, texel, 0);
    const int N = 12;
    int taps = r * uDofScale.y >= uDofScale.z ? N : 0;
    for (int i = 0; i < taps; ++i) {
        float a = float(i) * 6.2831853 / float(N);
        float rr = (i % 2 == 0) ? r : r * 0.5;
        sum += texture(uColor, vUv + vec2(cos(a), sin(a)) * rr);
    }
    fragColor = vec4(sum.rgb / float(taps + 1), 1.0);
}
